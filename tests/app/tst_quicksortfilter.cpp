// QtQuickTest cases over the program's QML modules (tests/app/qmltests/),
// with the program's types registered as at start.
#include "programqmltypes.h"

#include <QObject>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { registerProgramQmlTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(quicksortfilter, Setup)
#include "tst_quicksortfilter.moc"
