#pragma once

#include "app/services/linkopener.h"
#include "app/sortfilter/sortfilterqml.h"

// The program's own QML modules, registered as the program does at start: for
// a QtQuickTest set-up's applicationAvailable() and for in-process engines.
inline void registerProgramQmlTypes()
{
    SortFilterQml::registerTypes();
    LinkOpener::registerQmlType();
}
