/*
 * Gives concrete controllers an empty base that starts without a QObject parent.
 */
#include "controllerimpl.h"

ControllerImpl::ControllerImpl() = default;

ControllerImpl::~ControllerImpl() = default;
