// QML modules of the program's own that the pages import, registered as the
// application object is made, before any engine exists.
#include "app/services/linkopener.h"
#include "app/sortfilter/sortfilterqml.h"

#include <QCoreApplication>

namespace {

void registerProgramQmlTypes()
{
    SortFilterQml::registerTypes();
    LinkOpener::registerQmlType();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerProgramQmlTypes)
