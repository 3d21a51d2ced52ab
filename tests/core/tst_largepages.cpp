/*
 * Checks that reserving room through largePages brings the pages of a QList into memory before
 * anything is written there, and that its elements survive. Residency is read from the kernel with
 * mincore(). Where the kernel cannot map in advance, that test is skipped.
 */
#include "core/largepages.h"

#include <QString>
#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace {

// How many of the whole pages in [data, data + size) are in memory.
qsizetype residentPages(const void *data, qsizetype size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    // Rounds the start up and the end down, as mincore() needs an aligned start. With 4096-byte
    // pages, 12288 bytes at address 4112 hold two whole pages, not three.
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + std::uintptr_t(size)) & ~(page - 1);
    std::vector<unsigned char> states((end - begin) / page);
    if (mincore(reinterpret_cast<void *>(begin), end - begin, states.data()) != 0)
        return -1;
    // Only the lowest bit of a state byte means "resident".
    return std::count_if(states.cbegin(), states.cend(), [](unsigned char s) { return s & 1; });
}

} // namespace

class tst_LargePages : public QObject
{
    Q_OBJECT

private slots:
    void reservedRoomIsMappedBeforeItIsFilled();
    void listKeepsItsElements();
};

void tst_LargePages::reservedRoomIsMappedBeforeItIsFilled()
{
    // Large enough to come from pages of its own that nothing wrote yet.
    constexpr qsizetype count = 1 << 20;
    QList<qint64> plain;
    plain.reserve(count);
    // One page less, because an unaligned buffer loses one at its edges.
    const qsizetype wholePages = count * qsizetype(sizeof(qint64)) / sysconf(_SC_PAGESIZE) - 1;
    // The control: if a plain reserve were resident too, the check below would prove nothing.
    QVERIFY(residentPages(plain.constData(), count * qsizetype(sizeof(qint64))) < wholePages);

    QList<qint64> mapped;
    largePages::reserveMapped(mapped, count);
    QVERIFY(mapped.capacity() >= count);
    QVERIFY(mapped.isEmpty());
    const qsizetype resident = residentPages(mapped.constData(), count * qsizetype(sizeof(qint64)));
    // Skips only if mapNow() fails as well; otherwise the shortfall is a failure.
    if (resident < wholePages && !largePages::mapNow(mapped.data(), sizeof(qint64) * count))
        QSKIP("this kernel does not map pages in advance");
    QCOMPARE_GE(resident, wholePages);
}

void tst_LargePages::listKeepsItsElements()
{
    QList<QString> list{ QStringLiteral("a"), QStringLiteral("b") };
    largePages::reserveMapped(list, 100000);
    QCOMPARE(list, (QList<QString>{ QStringLiteral("a"), QStringLiteral("b") }));
    QVERIFY(list.capacity() >= 100000);
    // Asking for less than it holds changes nothing.
    largePages::reserveMapped(list, 1);
    QCOMPARE(list.size(), 2);
    QVERIFY(!largePages::mapNow(list.data(), 0));
}

QTEST_GUILESS_MAIN(tst_LargePages)
#include "tst_largepages.moc"
