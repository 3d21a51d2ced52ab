#include "models/pageloader.h"
#include "tests/models/pagekeys.h"

#include <QMetaEnum>
#include <QTest>

// The shell builds page file names from these keys and QML compares values,
// so both the order and the spelling are part of the contract.
class TestPageLoader : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder()
    {
        const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
        QCOMPARE(meta.keyCount(), 74);
        QCOMPARE(QByteArray(meta.name()), QByteArray("PageEnum"));
        for (int i = 0; i < meta.keyCount(); ++i) {
            QCOMPARE(meta.value(i), i);
            QCOMPARE(QByteArray(meta.key(i)), QByteArray(pagekeys::inValueOrder[i]));
        }
    }

    void valuesUsedByTheModels()
    {
        QCOMPARE(int(PageLoader::PageProtocolOpenVpnSettings), 52);
        QCOMPARE(int(PageLoader::PageProtocolCwgClientSettings), 59);
        QCOMPARE(int(PageLoader::PageServiceTProxySettings), 39);
        QCOMPARE(int(PageLoader::PageUpdate), 73);
    }
};

QTEST_GUILESS_MAIN(TestPageLoader)
#include "tst_pageloader.moc"
