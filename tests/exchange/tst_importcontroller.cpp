#include "exchange/importcontroller.h"

#include <QTest>

class TestImportController : public QObject
{
    Q_OBJECT

private slots:
    void qrReadingIsOffAtStart()
    {
        ImportController controller(nullptr, nullptr);
        QVERIFY(!controller.isQrDecodingActive());
    }
};

QTEST_GUILESS_MAIN(TestImportController)
#include "tst_importcontroller.moc"
