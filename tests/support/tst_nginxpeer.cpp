/*
 * Starts a real nginx through NginxPeer and fetches from it with the curl program, comparing
 * bodies, status codes and access log lines. Each test has its own server, and the curl() helper
 * turns a failed run into a text that no expected body equals, so the comparison fails and shows
 * the reason.
 */
#include "nginxpeer.h"

#include <QProcess>
#include <QTest>

// The nginx fixture itself: both servers answer, the CA verifies the https
// leaf, the access log records the headers, files under www/ are served.
class TestNginxPeer : public QObject
{
    Q_OBJECT

    static QByteArray curl(const QStringList &arguments)
    {
        QProcess p;
        // The silent mode hides the progress meter but keeps error messages, and proxies set in
        // the environment are bypassed for all hosts.
        p.start(QStringLiteral("curl"),
                QStringList{ QStringLiteral("-sS"), QStringLiteral("--noproxy"),
                             QStringLiteral("*") } +
                        arguments);
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return "curl failed: " + p.readAllStandardError();
        return p.readAllStandardOutput();
    }

private slots:
    void servesHttpAndHttps()
    {
        NginxPeer nginx;
        QVERIFY2(nginx.start(), qPrintable(nginx.errorString()));
        QCOMPARE(curl({ nginx.httpUrl() + QStringLiteral("/") }), QByteArray("ok\n"));
        QCOMPARE(curl({ QStringLiteral("--cacert"), nginx.ca().caFile(),
                        nginx.httpsUrl() + QStringLiteral("/"), QStringLiteral("-H"),
                        QStringLiteral("X-Client-Request-ID: abc") }),
                 QByteArray("ok\n"));
        // The log line may be written after curl already has its answer, so the log is polled
        // before its second entry is read.
        QTRY_COMPARE_WITH_TIMEOUT(nginx.accessLog().size(), 2, 10000);
        QVERIFY(nginx.accessLog().at(1).contains(QLatin1String("rid=\"abc\"")));
        QVERIFY(nginx.accessLog().at(1).contains(QLatin1String("reqs=1")));
    }

    void servesFilesAndExtraLocations()
    {
        NginxPeer nginx;
        NginxPeer::Options options;
        options.https = false;
        options.locations = QStringLiteral("location /files/ { alias www/; }\n"
                                           "location = /teapot { return 418; }");
        QVERIFY2(nginx.start(options), qPrintable(nginx.errorString()));
        // Written after the start: nginx opens the file when it is requested, so no reload is
        // needed.
        QVERIFY(nginx.writeFile(QStringLiteral("www/blob.bin"), QByteArray(5000, 'x')));
        QCOMPARE(curl({ nginx.httpUrl() + QStringLiteral("/files/blob.bin") }),
                 QByteArray(5000, 'x'));
        // The body is thrown away and only the code printed. Without its fail option curl exits
        // with 0 on a 418, so the helper does not report a failure.
        QCOMPARE(curl({ QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-w"),
                        QStringLiteral("%{http_code}"),
                        nginx.httpUrl() + QStringLiteral("/teapot") }),
                 QByteArray("418"));
    }
};

QTEST_GUILESS_MAIN(TestNginxPeer)
#include "tst_nginxpeer.moc"
