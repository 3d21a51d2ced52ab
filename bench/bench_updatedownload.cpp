// The update installer's road for a 200 MB file: the signature check alone
// (read in pieces from disk), next to `openssl dgst -sha256 -verify` on the
// same file; and the whole download from nginx over loopback TLS, streamed to
// the private folder and verified, next to curl fetching the same file. The
// issue's figures: verification at least 300 MB/s, peak memory growth of the
// download at most 16 MiB (VmHWM, reset before each run).
#include "baselinereporter.h"
#include "fakeapigateway.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/updatecontroller.h"
#include "gateway/updatesignatureverifier.h"
#include "nginxpeer.h"

#include "core/secureqsettings.h"
#include "settings/secureappsettingsrepository.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Decimal megabytes, to match the MB/s figures. The size is not a multiple of the 1 MiB pieces
// used below, so the last piece is a partial one.
constexpr qint64 kInstallerBytes = 200LL * 1000 * 1000;
// The version appears in the offer, in the name of the served file and in the address given to
// curl; these have to agree.
const QString kVersion = QStringLiteral("9.9.9");

// These pointers refer to locals of main(), which outlive the benchmark run.
NginxPeer *g_nginx = nullptr;
FakeApiGateway *g_gateway = nullptr;
SecureAppSettingsRepository *g_repository = nullptr;
QString g_installer; // the file nginx serves
// This is the path of the key file, as the openssl program wants it; g_publicKeyPem holds the text
// of the same key for the verifier and the controller.
QString g_publicKey;
QByteArray g_publicKeyPem;

// VmHWM of this process in KiB; writing 5 to clear_refs starts a new peak.
qint64 peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The six characters of "VmHWM:" are cut off, then the blanks: "VmHWM:   52000 kB" gives
        // 52000.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The resident size now, as opposed to the peak. It is the starting point from which the growth of
// a download is counted.
qint64 currentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The byte is handed to the kernel at the latest when the file object closes on return, so a
// download started afterwards counts from the new peak.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void BM_VerifyInstaller(benchmark::State &state)
{
    // One buffer serves all reads, so memory use does not depend on the size of the installer.
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    QFile sigFile(g_installer + QStringLiteral(".sig"));
    sigFile.open(QIODevice::ReadOnly);
    const QByteArray signature = sigFile.readAll();
    for (auto _ : state) {
        // File and verifier are new in each round, because a verification runs once from begin()
        // through update() to verify(). Opening the file and loading the key are therefore part of
        // the time.
        QFile file(g_installer);
        UpdateSignatureVerifier verifier;
        if (!file.open(QIODevice::ReadOnly) || !verifier.begin(g_publicKeyPem)) {
            state.SkipWithError("cannot open");
            return;
        }
        // read() gives 0 at the end of the file and -1 on an error, and both end the loop. A file
        // cut short by an error fails at the signature check below, since the digest then covers
        // other data.
        for (qint64 n; (n = file.read(piece.data(), piece.size())) > 0;)
            (void)verifier.update(piece.constData(), n);
        if (!verifier.verify(signature)) {
            state.SkipWithError("does not verify");
            return;
        }
    }
    // Lets the library print a throughput: five rounds count as 1,000,000,000 bytes.
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}
BENCHMARK(BM_VerifyInstaller)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VerifyInstaller_OpensslProgram(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      { QStringLiteral("dgst"), QStringLiteral("-sha256"),
                        QStringLiteral("-verify"), g_publicKey, QStringLiteral("-signature"),
                        g_installer + QStringLiteral(".sig"), g_installer });
        // The wait also returns false if the program could not be started or takes longer than two
        // minutes. openssl exits with 0 only if the signature matches.
        if (!openssl.waitForFinished(120000) || openssl.exitCode() != 0) {
            state.SkipWithError("openssl failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}
// Real time is needed because the work happens in a child process, whose processor time is not
// counted for this one. The time includes starting the program.
BENCHMARK(BM_VerifyInstaller_OpensslProgram)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);

// Asks for the update once, outside the timing, and then downloads the offered file in every round
// with the same controller. An update must therefore be startable again from the state
// ReadyToInstall.
void BM_DownloadAndVerify(benchmark::State &state)
{
    QNetworkAccessManager manager;
    UpdateController controller(g_repository, &manager);
    controller.setCheckDelayForTesting(0);
    // The release key was made for this run by main(), so the controller has to check against its
    // public half.
    controller.setUpdatePublicKeyForTesting(g_publicKeyPem);
    {
        QEventLoop loop;
        // Both outcomes end the loop, or a failed check would leave it running forever. Which one
        // it was shows afterwards: without an offer the download address is empty.
        QObject::connect(&controller, &UpdateController::updateFound, &loop, &QEventLoop::quit);
        QObject::connect(&controller, &UpdateController::updateCheckFailed, &loop,
                         &QEventLoop::quit);
        controller.checkForUpdates();
        loop.exec();
        if (controller.composeDownloadUrl().isEmpty()) {
            state.SkipWithError("no offer");
            return;
        }
    }
    qint64 worstGrowthKiB = 0;
    for (auto _ : state) {
        // Read before the download starts, so memory already in use is not charged to it. From
        // 60000 KiB to a peak of 70240 KiB the growth is 10240 KiB, or 10 MiB.
        const qint64 before = currentKiB();
        resetPeak();
        QEventLoop loop;
        // The change to Downloading keeps the loop running; any other state, good or bad, ends it.
        // The result is judged after the loop.
        const auto done =
                QObject::connect(&controller, &UpdateController::updateStateChanged, &loop, [&] {
                    if (controller.getUpdateState() != UpdateState::State::Downloading)
                        loop.quit();
                });
        controller.startUpdate();
        loop.exec();
        // The handler refers to this round's loop, which is about to go out of scope, and the next
        // round connects its own.
        QObject::disconnect(done);
        worstGrowthKiB = qMax(worstGrowthKiB, peakKiB() - before);
        if (controller.getUpdateState() != UpdateState::State::ReadyToInstall) {
            state.SkipWithError("download failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
    state.counters["peak_growth_MiB"] = double(worstGrowthKiB) / 1024.0;
}
BENCHMARK(BM_DownloadAndVerify)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Fetches the same file over the same TLS server as the controller but does not check the
// signature, so the comparison sets download plus verification against download alone.
void BM_Download_CurlProgram(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString url = g_nginx->httpsUrl() + QStringLiteral("/rel/VadevodIVE_") + kVersion +
            QStringLiteral("_linux_x64.run");
    for (auto _ : state) {
        QProcess curl;
        // With -f an HTTP error gives a non-zero exit code instead of a saved error page. The test
        // server's certificate comes from its own authority, which curl is told to accept through
        // --cacert.
        curl.start(QStringLiteral("curl"),
                   { QStringLiteral("-sSf"), QStringLiteral("--cacert"), g_nginx->ca().caFile(),
                     QStringLiteral("-o"), dir.filePath(QStringLiteral("out")), url });
        if (!curl.waitForFinished(120000) || curl.exitCode() != 0) {
            state.SkipWithError("curl failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * kInstallerBytes);
}
BENCHMARK(BM_Download_CurlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Runs a setup step and reports true only for a normal exit with code 0 within five minutes. The
// exit status is asked first because the code means nothing after a crash.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// The steps build on each other: the servers come first, then the key, the installer and its
// signature, then the TLS trust and the offer that names the nginx address. The benchmarks run
// when all of it is in place.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // A proxy from the caller's environment would stand between the client and the loopback
    // servers. curl inherits this environment too, so both sides of the comparison connect
    // directly.
    for (const char *n : { "HTTP_PROXY", "http_proxy", "HTTPS_PROXY", "https_proxy" })
        qunsetenv(n);

    NginxPeer nginx;
    NginxPeer::Options options;
    options.locations = QStringLiteral("location / { }");
    if (!nginx.start(options)) {
        std::fprintf(stderr, "nginx: %s\n", qPrintable(nginx.errorString()));
        return 1;
    }
    g_nginx = &nginx;
    FakeApiGateway gateway;
    if (!gateway.start()) {
        std::fprintf(stderr, "gateway: %s\n", qPrintable(gateway.errorString()));
        return 1;
    }
    g_gateway = &gateway;

    // The release side: a key, the installer (written in pieces, so the
    // setup itself sets no memory peak) and its signature.
    QTemporaryDir keys;
    const QString key = keys.filePath(QStringLiteral("release.key"));
    g_publicKey = keys.filePath(QStringLiteral("release.pub"));
    // The second command reads the private key that the first one wrote; if the first fails, the
    // || stops there and the second does not run.
    if (!run(QStringLiteral("openssl"),
             { QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
               QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:3072"),
               QStringLiteral("-out"), key }) ||
        !run(QStringLiteral("openssl"),
             { QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"),
               QStringLiteral("-out"), g_publicKey })) {
        std::fprintf(stderr, "openssl key failed\n");
        return 1;
    }
    QFile pub(g_publicKey);
    pub.open(QIODevice::ReadOnly);
    g_publicKeyPem = pub.readAll();

    QDir().mkpath(nginx.prefix() + QStringLiteral("/www/rel"));
    // Others get read and execute permission so that an nginx worker running under a different
    // user can pass through the directory.
    QFile::setPermissions(nginx.prefix() + QStringLiteral("/www/rel"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
    // The name must be the one the controller forms from the offered base address and version, and
    // the one curl asks for.
    g_installer = nginx.prefix() + QStringLiteral("/www/rel/VadevodIVE_") + kVersion +
            QStringLiteral("_linux_x64.run");
    {
        // The inner block matters: leaving it closes the file and flushes the last bytes, so that
        // openssl signs the complete installer.
        QFile out(g_installer);
        out.open(QIODevice::WriteOnly);
        QByteArray piece(1024 * 1024, Qt::Uninitialized);
        for (qint64 written = 0; written < kInstallerBytes; written += piece.size()) {
            // The value depends on the position in the whole file, so the content is not one
            // repeated byte, and it comes out the same in each run.
            for (int i = 0; i < piece.size(); ++i)
                piece[i] = char((written + i) * 2654435761u >> 13);
            // The last piece is cut to fit: after 190 full pieces, 199,229,440 bytes, there are
            // 770,560 left to write.
            out.write(piece.constData(), qMin<qint64>(piece.size(), kInstallerBytes - written));
        }
    }
    if (!run(QStringLiteral("openssl"),
             { QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), key,
               QStringLiteral("-out"), g_installer + QStringLiteral(".sig"), g_installer })) {
        std::fprintf(stderr, "openssl sign failed\n");
        return 1;
    }
    // Makes both files readable for others, for the same reason as the directory above.
    for (const QString &file : { g_installer, g_installer + QStringLiteral(".sig") })
        QFile::setPermissions(
                file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    // Adds the test server's authority to the system's own and makes the result the default, so
    // requests without a configuration of their own accept the nginx certificate. This comes
    // before the benchmark creates its network manager.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(tls.caCertificates() + QSslCertificate::fromPath(nginx.ca().caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);

    const corvane::GatewayEnvironment fake{ gateway.baseUrl() + QStringLiteral("/"),
                                            gateway.publicKeyPem(), QString(), QString(), true };
    GatewayController::setEnvironmentSourceForTesting([fake](bool) { return fake; });
    // The base address ends in a slash because the file name is appended to it. The status is
    // repeated inside the body, as in the gateway's other replies.
    QJsonObject offer{ { QStringLiteral("http_status"), 200 },
                       { QStringLiteral("update_available"), true },
                       { QStringLiteral("version"), kVersion },
                       { QStringLiteral("download_base_url"),
                         nginx.httpsUrl() + QStringLiteral("/rel/") } };
    gateway.setRoute(QStringLiteral("/v1/app_update"),
                     FakeApiGateway::Reply::json(QJsonDocument(offer).toJson()));

    SecureQSettings settings(QStringLiteral("BenchUpdate"), QStringLiteral("bench_updatedownload"));
    SecureAppSettingsRepository repository(&settings);
    g_repository = &repository;

    BaselineReporter reporter;
    // The names must match the registered ones letter for letter, suffixes included, so a changed
    // iteration count has to be changed here as well.
    reporter.compare("BM_VerifyInstaller/iterations:5/real_time",
                     "BM_VerifyInstaller_OpensslProgram/iterations:5/real_time");
    reporter.compare("BM_DownloadAndVerify/iterations:3/real_time",
                     "BM_Download_CurlProgram/iterations:3/real_time");
    // At least 300 MB/s: the installer's bytes in at most this many seconds.
    reporter.bound({ "BM_VerifyInstaller/iterations:5/real_time", nullptr,
                     double(kInstallerBytes) / 300e6 });
    // With a counter name the limit applies to that counter, here in MiB. The bound before it
    // passes nullptr and limits the time of the run instead: 200e6 / 300e6 is about 0.667 seconds.
    reporter.bound({ "BM_DownloadAndVerify/iterations:3/real_time", "peak_growth_MiB", 16 });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Runs while the fake gateway and the application object still exist, as they are destroyed
    // only when main() returns.
    GatewayController::shutdown();
    // The last download leaves its verified file in the private folder, and 200 MB should not stay
    // behind after the run.
    QFile::remove(UpdateController::installerPath());
    // A missed bound makes the program fail, so a script can act on the exit code.
    return reporter.limitMissed() ? 1 : 0;
}
