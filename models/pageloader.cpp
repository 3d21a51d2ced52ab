/*
 * Passes the parent to QObject, which ties the lifetime to it.
 */
#include "models/pageloader.h"

PageLoader::PageLoader(QObject *parent) : QObject(parent) { }
