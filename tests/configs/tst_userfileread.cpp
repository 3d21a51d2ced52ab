// Files a profile names, read with the user's rights: through which links,
// from whose folders and of which kinds. The tests run as root, so "another
// account" is nobody; the folders live in /run, root's own, whose folders no
// other account can write, unlike /tmp (where a build tree may lie too).
#include "configs/userfileread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace corvane::UserFileRead;

namespace {

constexpr uid_t kNobody = 65534;

QByteArray bytesOf(const QString &path)
{
    return QFile::encodeName(path);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class tst_UserFileRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void absolute_data();
    void absolute();
    void debianCertificateLinks();
    void beneath_data();
    void beneath();

private:
    std::unique_ptr<QTemporaryDir> m_closed; // in /run
    QTemporaryDir m_underTmp; // below /tmp, which everyone may write
    QString m_secret;
};

void tst_UserFileRead::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("the links and files of another account need root to make");
    m_closed = std::make_unique<QTemporaryDir>(QStringLiteral("/run/userfileread-XXXXXX"));
    QVERIFY(m_closed->isValid() && m_underTmp.isValid());
    const QDir closed(m_closed->path());
    // The user's own secret, and the ways another account might point at it.
    m_secret = closed.filePath("home/.git-credentials");
    QVERIFY(closed.mkpath("home") && writeFile(m_secret, "https://alice:token@git.example\n"));
    QVERIFY(closed.mkpath("own") && QFile::link(m_secret, closed.filePath("own/login.txt")));
    QVERIFY(QFile::link("../home/.git-credentials", closed.filePath("own/relative-link.txt")));
    // A folder of another account (as /srv/drop would be).
    QVERIFY(closed.mkpath("drop"));
    QVERIFY(QFile::link(m_secret, closed.filePath("drop/provider-login.txt")));
    QCOMPARE(::chown(bytesOf(closed.filePath("drop")).constData(), kNobody, kNobody), 0);
    // A folder of the user that anyone may write in.
    QVERIFY(closed.mkpath("open"));
    QVERIFY(QFile::link(m_secret, closed.filePath("open/login.txt")));
    QCOMPARE(::chmod(bytesOf(closed.filePath("open")).constData(), 0777), 0);
    // A link of another account in the user's closed folder.
    QVERIFY(QFile::link(m_secret, closed.filePath("own/theirs-link.txt")));
    QCOMPARE(
            ::lchown(bytesOf(closed.filePath("own/theirs-link.txt")).constData(), kNobody, kNobody),
            0);
    QVERIFY(writeFile(closed.filePath("own/theirs.txt"), "alice\nsecret\n"));
    QCOMPARE(::chown(bytesOf(closed.filePath("own/theirs.txt")).constData(), kNobody, kNobody), 0);
    QCOMPARE(::mkfifo(bytesOf(closed.filePath("own/fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link(closed.filePath("own/fifo"), closed.filePath("own/fifo-link")));
    QVERIFY(writeFile(closed.filePath("own/big.key"), QByteArray(2000, 'k')));
    QVERIFY(QFile::link("loop-b", closed.filePath("own/loop-a")));
    QVERIFY(QFile::link("loop-a", closed.filePath("own/loop-b")));
    // Below /tmp: a link the user made, in a folder of the user.
    QVERIFY(QFile::link(m_secret, m_underTmp.filePath("login.txt")));
}

void tst_UserFileRead::absolute_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure");
    // Empty: the path as given.
    QTest::addColumn<QString>("resolved");
    const QDir closed(m_closed ? m_closed->path() : QString());

    QTest::newRow("the user's own file")
            << closed.filePath("home/.git-credentials") << int(Failure::None) << "";
    QTest::newRow("the user's link in a closed folder")
            << closed.filePath("own/login.txt") << int(Failure::None) << m_secret;
    QTest::newRow("a relative link in a closed folder")
            << closed.filePath("own/relative-link.txt") << int(Failure::None) << m_secret;
    QTest::newRow("dot and dot-dot on the way")
            << closed.filePath("own/./../home/.git-credentials") << int(Failure::None) << m_secret;
    QTest::newRow("a link in another account's folder")
            << closed.filePath("drop/provider-login.txt") << int(Failure::Link) << "";
    QTest::newRow("a link in a folder anyone may write")
            << closed.filePath("open/login.txt") << int(Failure::Link) << "";
    QTest::newRow("another account's link")
            << closed.filePath("own/theirs-link.txt") << int(Failure::Link) << "";
    QTest::newRow("a link below /tmp")
            << m_underTmp.filePath("login.txt") << int(Failure::Link) << "";
    QTest::newRow("another account's file")
            << closed.filePath("own/theirs.txt") << int(Failure::OtherOwner) << "";
    QTest::newRow("a FIFO") << closed.filePath("own/fifo") << int(Failure::NotRegular) << "";
    QTest::newRow("a link to a FIFO") << closed.filePath("own/fifo-link")
                                      << int(Failure::NotRegular) << closed.filePath("own/fifo");
    QTest::newRow("a device") << "/dev/null" << int(Failure::NotRegular) << "";
    QTest::newRow("a folder") << closed.filePath("own") << int(Failure::NotRegular) << "";
    QTest::newRow("the root folder") << "/" << int(Failure::NotRegular) << "";
    QTest::newRow("too large") << closed.filePath("own/big.key") << int(Failure::TooLarge) << "";
    QTest::newRow("a loop of links")
            << closed.filePath("own/loop-a") << int(Failure::Unreadable) << "";
    QTest::newRow("missing") << closed.filePath("own/nothing") << int(Failure::Unreadable) << "";
    QTest::newRow("relative") << "own/login.txt" << int(Failure::Unreadable) << "";
}

void tst_UserFileRead::absolute()
{
    QFETCH(QString, path);
    QFETCH(int, failure);
    QFETCH(QString, resolved);
    const Result result = readAbsolute(bytesOf(path), 1024);
    QCOMPARE(int(result.failure), failure);
    if (result.ok()) {
        QCOMPARE(result.resolvedPath, resolved.isEmpty() ? QDir::cleanPath(path) : resolved);
        QCOMPARE(result.bytes, QByteArray("https://alice:token@git.example\n"));
    } else {
        QVERIFY(result.bytes.isEmpty());
        if (!resolved.isEmpty())
            QCOMPARE(result.resolvedPath, resolved);
    }
}

// Debian's certificate folder is links to links owned by root: usable, and
// shown as the file they lead to.
void tst_UserFileRead::debianCertificateLinks()
{
    const QDir certs("/etc/ssl/certs");
    const QStringList hashed = certs.entryList({ "*.0" }, QDir::System | QDir::Files);
    if (hashed.isEmpty())
        QSKIP("no hashed certificate links in /etc/ssl/certs");
    const QString link = certs.filePath(hashed.first());
    const Result result = readAbsolute(bytesOf(link), 1024 * 1024);
    QCOMPARE(int(result.failure), int(Failure::None));
    QCOMPARE(result.resolvedPath, QFileInfo(link).canonicalFilePath());
    QVERIFY(result.bytes.contains("BEGIN CERTIFICATE"));
}

void tst_UserFileRead::beneath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("failure");
    QTest::newRow("a file") << "home/.git-credentials" << int(Failure::None);
    QTest::newRow("dot on the way") << "./home/./.git-credentials" << int(Failure::None);
    QTest::newRow("climbing out") << "home/../../x" << int(Failure::Outside);
    QTest::newRow("a link, even the user's own") << "own/login.txt" << int(Failure::Link);
    QTest::newRow("a folder that is a link") << "linked/.git-credentials" << int(Failure::Link);
    QTest::newRow("a FIFO") << "own/fifo" << int(Failure::NotRegular);
    QTest::newRow("another account's file") << "own/theirs.txt" << int(Failure::OtherOwner);
    QTest::newRow("a file on the way") << "home/.git-credentials/x" << int(Failure::Unreadable);
    QTest::newRow("absolute") << "/etc/passwd" << int(Failure::Unreadable);
}

void tst_UserFileRead::beneath()
{
    QFETCH(QString, path);
    QFETCH(int, failure);
    const QString folder = m_closed->path();
    if (!QFileInfo::exists(folder + "/linked"))
        QVERIFY(QFile::link(folder + "/home", folder + "/linked"));
    const Result result = readBeneath(bytesOf(folder), bytesOf(path), 1024);
    QCOMPARE(int(result.failure), failure);
    if (result.ok()) {
        QCOMPARE(result.resolvedPath, m_secret);
        QCOMPARE(result.bytes, QByteArray("https://alice:token@git.example\n"));
    }
}

QTEST_GUILESS_MAIN(tst_UserFileRead)
#include "tst_userfileread.moc"
