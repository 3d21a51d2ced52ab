// Journeys over the hosted VPN service with the fake API gateway answering
// slowly, on a virtual display and by the keyboard: the location of a stored
// service and its native files, and a free sign-up followed by a protocol
// change. Every call to the gateway runs under the busy overlay, which must
// be on screen while the window stays live.
#include "realusedriver.h"

#include "configs/apiv2serverconfig.h"
#include "fakeapigateway.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <time.h>

namespace {

qint64 monotonicUs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The busy overlay: the whole window dimmed to half its brightness but for a
// box in the middle, where the spinner's spokes are bright.
bool busyOverlayShown(const QImage &image)
{
    if (image.isNull())
        return false;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QPoint centre(pixels.width() / 2, pixels.height() / 2);
    const QRect box(centre - QPoint(52, 52), QSize(104, 104));
    const QRect spinner(centre - QPoint(22, 22), QSize(44, 44));
    int spokes = 0;
    int brightOutside = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int value = qMax(qRed(line[x]), qMax(qGreen(line[x]), qBlue(line[x])));
            if (spinner.contains(x, y))
                spokes += value > 170;
            else if (!box.contains(x, y))
                brightOutside += value > 150;
        }
    }
    return spokes >= 8 && brightOutside == 0;
}

QString runX(const QString &display, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("xdotool"), arguments);
    const bool finished = process.waitForStarted(10000) && process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Times the busy overlay of a key press: the key goes out from xdotool, then
// the window is read as fast as the X server gives it until the overlay is
// in a picture.
class OverlayClock
{
public:
    bool attach(RealUse &use)
    {
        // The display's number, as the driver's Xvfb wrote it.
        QFile number(QDir(use.root()).filePath(QStringLiteral("display")));
        if (!number.open(QIODevice::ReadOnly))
            return false;
        m_display = QLatin1Char(':') + QString::fromLatin1(number.readAll().trimmed());
        m_window = runX(m_display,
                        { QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^VadevodIVE$") })
                           .split(QLatin1Char('\n'))
                           .value(0);
        return !m_window.isEmpty() && m_reader.open(m_display);
    }

    // Keys before the last one go out as a user types them; the last one is
    // the one timed. False when it could not be sent or no overlay came in
    // `limitMs`. With `dialog`, the one key goes to that window (the file
    // dialog) while the overlay is awaited in the main one.
    bool press(RealUse &use, const QStringList &keys, const QString &dialog = {},
               int limitMs = 30000)
    {
        m_shownAfterMs = -1;
        if (keys.size() > 1 && !use.keys(keys.mid(0, keys.size() - 1)))
            return false;
        bool ok = false;
        runX(m_display,
             { QStringLiteral("windowfocus"), QStringLiteral("--sync"),
               dialog.isEmpty() ? m_window : dialog },
             &ok);
        if (!ok)
            return false;
        // The key goes out between these two readings of the clock.
        const qint64 before = monotonicUs();
        runX(m_display,
             { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"), keys.last() },
             &ok);
        const qint64 sent = monotonicUs();
        if (!ok)
            return false;
        m_sendMs = double(sent - before) / 1000;
        qint64 previousRead = sent;
        while (monotonicUs() - sent < qint64(limitMs) * 1000) {
            const qint64 readFrom = monotonicUs();
            const QImage frame = m_reader.read(m_window);
            const qint64 at = monotonicUs();
            if (busyOverlayShown(frame)) {
                // Drawn after the previous read began and before this one ended.
                m_shownAfterMs = double(at - sent) / 1000;
                m_resolutionMs = double(at - previousRead) / 1000;
                return true;
            }
            previousRead = readFrom;
            // The program's output is read meanwhile, so its pipe never fills.
            use.programOutput();
            QTest::qSleep(2);
        }
        return false;
    }

    // From the key's going out to the first picture with the overlay.
    double shownAfterMs() const { return m_shownAfterMs; }
    // How long xdotool took: the key went out at most this long before.
    double sendMs() const { return m_sendMs; }
    // The overlay came at most this long before the picture that showed it.
    double resolutionMs() const { return m_resolutionMs; }

private:
    QString m_display;
    QString m_window;
    WindowReader m_reader;
    double m_shownAfterMs = -1;
    double m_sendMs = 0;
    double m_resolutionMs = 0;
};

// The journey's overlay figures, "<journey>-overlay.txt" beside the probe's.
QString figuresFile(RealUse &use, const QString &journey)
{
    return QDir(use.shotsFolder()).filePath(journey + QStringLiteral("-overlay.txt"));
}

void writeFigure(RealUse &use, const QString &journey, const QString &line)
{
    qInfo().noquote() << "figure:" << line;
    QFile file(figuresFile(use, journey));
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

struct Location
{
    const char *code;
    const char *name;
};

const QList<Location> kLocations = {
    { "nl", "Netherlands" }, { "fi", "Finland" }, { "se", "Sweden" }, { "de", "Germany" },
    { "fr", "France" },      { "pl", "Poland" },  { "es", "Spain" },  { "jp", "Japan" },
    { "sg", "Singapore" },   { "br", "Brazil" },  { "ca", "Canada" }, { "za", "South Africa" },
};

QJsonArray availableCountries()
{
    QJsonArray countries;
    for (const Location &location : kLocations)
        countries.append(QJsonObject{ { "server_country_code", location.code },
                                      { "server_country_name", location.name },
                                      { "available_protocols", QJsonArray{ "vless" } } });
    return countries;
}

// An Xray client configuration as the gateway issues it.
QString xrayClient()
{
    const QJsonObject client{
        { "outbounds",
          QJsonArray{ QJsonObject{
                  { "protocol", "vless" },
                  { "settings",
                    QJsonObject{
                            { "vnext",
                              QJsonArray{ QJsonObject{
                                      { "address", "203.0.113.5" },
                                      { "port", 443 },
                                      { "users",
                                        QJsonArray{ QJsonObject{
                                                { "id", "0b7c3a52-4e0f-4f59-9d1b-6a2f3c4d5e6f" },
                                                { "encryption", "none" } } } } } } } } } } } },
        { "inbounds",
          QJsonArray{ QJsonObject{
                  { "listen", "127.0.0.1" }, { "port", 1080 }, { "protocol", "socks" } } } }
    };
    return QString::fromUtf8(QJsonDocument(client).toJson(QJsonDocument::Compact));
}

// A premium service located in `country`, as the gateway issues it.
QJsonObject premiumEntry(const QString &country)
{
    QString name;
    for (const Location &location : kLocations) {
        if (country == QLatin1String(location.code))
            name = QString::fromLatin1(location.name);
    }
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.7" },
        { "name", "Corvane Premium" },
        { "description", "Hosted service" },
        { "defaultContainer", "corvane-xray" },
        { "containers",
          QJsonArray{ QJsonObject{ { "container", "corvane-xray" },
                                   { "xray",
                                     QJsonObject{ { "port", "443" },
                                                  { "transport_proto", "tcp" },
                                                  { "last_config", xrayClient() } } } } } },
        { "api_config",
          QJsonObject{ { "service_type", "corvane-premium" },
                       { "service_protocol", "vless" },
                       { "user_country_code", "de" },
                       { "server_country_code", country },
                       { "server_country_name", name },
                       { "available_countries", availableCountries() },
                       { "vpn_key", "vpn://issued-premium" } } },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// The free service in one of its protocols; both are offered.
QJsonObject freeEntry(const QString &protocol)
{
    const bool cwg = protocol == QLatin1String("cwg");
    // The client key is the gateway's placeholder: the program puts in the
    // key it made for the request.
    const QString cwgClient = QString::fromUtf8(compact(
            QJsonObject{ { "config", "[Interface]\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\n" },
                         { "Jc", "4" } }));
    const QJsonObject container = cwg
            ? QJsonObject{ { "container", "corvane-cwg" },
                           { "cwg",
                             QJsonObject{ { "port", "51820" }, { "last_config", cwgClient } } } }
            : QJsonObject{ { "container", "corvane-xray" },
                           { "xray",
                             QJsonObject{ { "port", "443" },
                                          { "transport_proto", "tcp" },
                                          { "last_config", xrayClient() } } } };
    return QJsonObject{
        { "config_version", 2 },
        { "hostName", "203.0.113.5" },
        { "name", "Corvane Free" },
        { "description", "Hosted service" },
        { "defaultContainer", cwg ? "corvane-cwg" : "corvane-xray" },
        { "containers", QJsonArray{ container } },
        { "api_config",
          QJsonObject{ { "service_type", "corvane-free" },
                       { "service_protocol", protocol },
                       { "user_country_code", "de" },
                       { "available_countries",
                         QJsonArray{ QJsonObject{
                                 { "available_protocols", QJsonArray{ "vless", "cwg" } } } } },
                       { "vpn_key", "vpn://issued-free" } } },
        { "auth_data", QJsonObject{ { "api_key", "gateway-api-key" } } },
    };
}

// The reply of v1/config that issues `entry`: vpn:// and base64url of the
// compressed JSON.
QByteArray configReply(const QJsonObject &entry)
{
    const QByteArray bytes = qCompress(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    return compact(QJsonObject{
            { "http_status", 200 },
            { "config",
              QStringLiteral("vpn://") +
                      QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding |
                                                         QByteArray::OmitTrailingEquals)) } });
}

// The account with every location and these native files issued.
QByteArray accountReply(const QStringList &issued)
{
    QJsonArray configs;
    for (const QString &code : issued)
        configs.append(QJsonObject{ { "source_type", "country_config" },
                                    { "server_country_code", code } });
    QJsonArray countries;
    for (const Location &location : kLocations)
        countries.append(QJsonObject{ { "server_country_code", location.code },
                                      { "server_country_name", location.name } });
    return compact(QJsonObject{ { "available_countries", countries },
                                { "issued_configs", configs },
                                { "active_device_count", 1 },
                                { "max_device_count", 5 },
                                { "subscription_end_date", "2099-01-01T00:00:00Z" } });
}

// The catalogue of the sign-up: the premium service and the free one.
QByteArray catalogueReply()
{
    const QJsonObject premium{
        { "service_type", "corvane-premium" },
        { "service_protocol", "vless" },
        { "service_description",
          QJsonObject{
                  { "service_name", "Premium" },
                  { "description", "Every location, every protocol" },
                  { "card_description", "For everyday use" },
                  { "min_price_label", "from $4" },
                  { "terms_of_use_url", "https://terms.example/" },
                  { "privacy_policy_url", "https://privacy.example/" },
                  { "subscription_plans",
                    QJsonArray{ QJsonObject{
                            { "billing_period", "month" },
                            { "price_label", "$5" },
                            { "checkout_url", "https://shop.example/checkout/month" } } } } } },
    };
    const QJsonObject free{
        { "service_type", "corvane-free" },
        { "service_protocol", "vless" },
        { "is_available", true },
        { "store_endpoint", "https://store.example/app" },
        { "service_description",
          QJsonObject{ { "service_name", "Free" },
                       { "description", "A few locations, no cost" },
                       { "card_description", "Try it out" },
                       { "terms_of_use_url", "https://terms.example/free" },
                       { "privacy_policy_url", "https://privacy.example/free" },
                       { "benefits", QJsonArray{ QJsonObject{ { "title", "No cost" } } } } } },
    };
    return compact(QJsonObject{ { "user_country_code", "de" },
                                { "services", QJsonArray{ premium, free } } });
}

// Stores the service as a restored backup leaves it, the default server.
void storeService(RealUse &use, const QJsonObject &entry)
{
    QJsonObject stored = corvane::ApiV2ServerConfig::fromJson(entry).toJson();
    stored.insert(QStringLiteral("storageServerId"), QStringLiteral("hosted-service"));
    use.setSetting(
            QStringLiteral("Servers/serversList"),
            QString::fromUtf8(QJsonDocument(QJsonArray{ stored }).toJson(QJsonDocument::Compact)));
    use.setSetting(QStringLiteral("Servers/defaultServerId"), QStringLiteral("hosted-service"));
}

QJsonObject apiConfigOf(const RealUse &use)
{
    return use.storedServers().at(0).toObject().value(QStringLiteral("api_config")).toObject();
}

QList<FakeApiGateway::Request> requestsTo(const FakeApiGateway &gateway, const QString &path)
{
    QList<FakeApiGateway::Request> out;
    for (const FakeApiGateway::Request &request : gateway.requests()) {
        if (request.path == path)
            out << request;
    }
    return out;
}

QJsonObject bodyOf(const FakeApiGateway::Request &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

int modeOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The public half of a WireGuard private key, as wg derives it.
QString wgPublicKey(const QString &privateKey)
{
    QProcess wg;
    wg.start(QStringLiteral("wg"), { QStringLiteral("pubkey") });
    if (!wg.waitForStarted(10000))
        return {};
    wg.write(privateKey.toLatin1() + '\n');
    wg.closeWriteChannel();
    wg.waitForFinished(10000);
    return QString::fromLatin1(wg.readAllStandardOutput()).trimmed();
}

// The first "PrivateKey = <key>" in a text.
QString privateKeyIn(const QString &text)
{
    const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("PrivateKey = ([A-Za-z0-9+/]{43}=)")).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The outcome on screen of a gateway call: the busy overlay gone for a while
// and the window settled on a picture other than `before`. A picture taken
// between the overlay's closing and a page's push looks settled, so the
// overlay must have stayed away longer than the settling takes.
class OverlayGone
{
public:
    OverlayGone(RealUse &use, const QImage &before) : m_use(use), m_before(before) { }

    bool operator()()
    {
        // A screenshot is a process of its own: a few a second.
        if (!m_polled.isValid() || m_polled.elapsed() >= 200) {
            m_polled.start();
            if (busyOverlayShown(m_use.grabNow()))
                m_gone.invalidate();
            else if (!m_gone.isValid())
                m_gone.start();
        }
        return m_gone.isValid() && m_gone.elapsed() >= 600 && m_use.changedAndSettled(m_before);
    }

private:
    RealUse &m_use;
    QImage m_before;
    QElapsedTimer m_polled;
    QElapsedTimer m_gone;
};

// A step whose last key starts a gateway call: the key is timed until the
// busy overlay shows, a screenshot with the overlay is kept, and the step
// ends when `outcome` holds and the overlay has gone. The overlay's time
// goes under the journey's figures.
bool gatewayStep(RealUse &use, OverlayClock &clock, const QString &journey, const QString &name,
                 const QStringList &keys, const std::function<bool()> &outcome,
                 bool toDialog = false)
{
    OverlayGone gone(use, use.lastShot());
    const bool passed = use.longStep(
            name, [&] { return clock.press(use, keys, toDialog ? use.dialogWindow() : QString()); },
            [&] { return outcome() && gone(); }, busyOverlayShown);
    writeFigure(use, journey,
                QStringLiteral("%1 %2: busy overlay on screen %3 ms after the key (drawn within "
                               "the %4 ms before; xdotool sent the key within %5 ms before)")
                        .arg(journey, name)
                        .arg(clock.shownAfterMs(), 0, 'f', 1)
                        .arg(clock.resolutionMs(), 0, 'f', 1)
                        .arg(clock.sendMs(), 0, 'f', 1));
    return passed;
}

} // namespace

class TestGatewayJourneys : public QObject
{
    Q_OBJECT

private slots:
    void hostedLocationAndFiles();
    void freeSignUpAndProtocol();
};

// A premium service stored as a backup restores it, located in the
// Netherlands, with every gateway answer 2 s late. Its location is changed to
// Finland; then a native file for Sweden is issued into the documents folder
// and revoked. Each gateway call runs under the busy overlay.
void TestGatewayJourneys::hostedLocationAndFiles()
{
    constexpr int slowMs = 2000;
    const QString journey = QStringLiteral("hosted-location-files");
    RealUse use(journey);
    QFile::remove(figuresFile(use, journey));
    QVERIFY2(use.startGateway(), qPrintable(use.errorString()));
    FakeApiGateway &gateway = *use.gateway();
    const auto slow = [&](const char *path, const FakeApiGateway::Reply &reply) {
        gateway.setRoute(QLatin1String(path), reply.withDelay(slowMs));
    };
    // What the program asks at its start is slow too, and answered alike.
    slow("/v1/news", FakeApiGateway::Reply::echo());
    slow("/v1/app_update", FakeApiGateway::Reply::echo());
    slow("/v1/config", FakeApiGateway::Reply::json(configReply(premiumEntry("fi"))));
    slow("/v1/account_info", FakeApiGateway::Reply::json(accountReply({})));
    slow("/v1/native_config",
         FakeApiGateway::Reply::json(compact(QJsonObject{
                 { "http_status", 200 },
                 { "config",
                   "[Interface]\nPrivateKey = $WIREGUARD_CLIENT_PRIVATE_KEY\nAddress = "
                   "10.8.1.5/32\n\n[Peer]\nEndpoint = 203.0.113.7:51820\n" } })));
    slow("/v1/revoke_native_config", FakeApiGateway::Reply::json(R"({"http_status":200})"));
    storeService(use, premiumEntry(QStringLiteral("nl")));
    const QString documents = use.homeDir() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(documents));
    // The name the dialog proposes, with the format's suffix (the home folder
    // has a dot in its path, where Qt's own dialog would leave it out).
    QString saved;
    const auto savedFile = [&] {
        if (QFile::exists(documents + QStringLiteral("/se.conf")))
            saved = documents + QStringLiteral("/se.conf");
        return saved;
    };

    QVERIFY2(use.startDisplay() && use.startFakes() && use.start(), qPrintable(use.errorString()));
    OverlayClock clock;
    QVERIFY(clock.attach(use));
    const auto keysStep = [&](const QString &name, const QStringList &keys) {
        const QImage before = use.lastShot();
        return use.step(
                name, [&] { return use.keys(keys); },
                [&] { return use.changedAndSettled(before); });
    };

    // The home page's Tab order: the developer-gateway note, Connect, split
    // tunnelling, the chevron, then the location pill, which opens the
    // location page.
    const QStringList toLocationPill{ "Tab", "Tab", "Tab", "Tab", "Tab", "Return" };
    QVERIFY2(keysStep(QStringLiteral("locations"), toLocationPill), qPrintable(use.errorString()));
    // Past the back and settings buttons to the search field.
    const QImage picker = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("search"),
                     [&] {
                         return use.keys({ "Tab", "Tab", "Tab" }) && use.type("finland");
                     },
                     [&] { return use.changedAndSettled(picker); }),
             qPrintable(use.errorString()));
    // Past the sort button to the one row found.
    QVERIFY2(gatewayStep(use, clock, journey, QStringLiteral("location-changed"),
                         { "Tab", "Tab", "Return" },
                         [&] {
                             return apiConfigOf(use).value("server_country_code").toString() ==
                                     QLatin1String("fi");
                         }),
             qPrintable(use.errorString()));
    const auto configRequests = requestsTo(gateway, QStringLiteral("/v1/config"));
    QCOMPARE(configRequests.size(), 1);
    QCOMPARE(bodyOf(configRequests.first()).value("server_country_code").toString(),
             QStringLiteral("fi"));
    QCOMPARE(apiConfigOf(use).value("server_country_name").toString(), QStringLiteral("Finland"));

    // The service's information, from the settings button of the location
    // page: the account is asked first.
    QVERIFY2(keysStep(QStringLiteral("locations-again"), toLocationPill),
             qPrintable(use.errorString()));
    QVERIFY2(gatewayStep(
                     use, clock, journey, QStringLiteral("service-info"),
                     { "Tab", "Tab", "Return" },
                     [&] {
                         return requestsTo(gateway, QStringLiteral("/v1/account_info")).size() == 1;
                     }),
             qPrintable(use.errorString()));
    // Past the rename button, the local proxy and the subscription key.
    QVERIFY2(keysStep(QStringLiteral("files"), { "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    const QImage files = use.lastShot();
    QVERIFY2(use.step(
                     QStringLiteral("search-sweden"),
                     [&] {
                         return use.keys({ "Tab", "Tab" }) && use.type("sweden");
                     },
                     [&] { return use.changedAndSettled(files); }),
             qPrintable(use.errorString()));
    // Past the sort button and the two chips to the row: a location without
    // a file issues one, after the save dialog.
    QVERIFY2(
            use.openDialog(QStringLiteral("save-dialog"), { "Tab", "Tab", "Tab", "Tab", "Return" }),
            qPrintable(use.errorString()));
    // The account that follows the issue lists the new file.
    slow("/v1/account_info", FakeApiGateway::Reply::json(accountReply({ "se" })));
    // The dialog, a window of its own, proposes "se" in the documents folder
    // in its name field, where Return saves.
    QVERIFY2(gatewayStep(
                     use, clock, journey, QStringLiteral("file-issued"), { "Return" },
                     [&] {
                         return modeOf(savedFile()) == 0600 &&
                                 requestsTo(gateway, QStringLiteral("/v1/account_info")).size() ==
                                 2;
                     },
                     true),
             qPrintable(use.errorString()));
    const auto issued = requestsTo(gateway, QStringLiteral("/v1/native_config"));
    QCOMPARE(issued.size(), 1);
    QCOMPARE(bodyOf(issued.first()).value("server_country_code").toString(), QStringLiteral("se"));
    // The file holds the key made for the request, whose public half went to
    // the gateway.
    const QString key = privateKeyIn(fileText(saved));
    QVERIFY2(!key.isEmpty(), qPrintable(fileText(saved)));
    QCOMPARE(wgPublicKey(key), bodyOf(issued.first()).value("public_key").toString());
    qInfo("native file written to %s", qPrintable(saved));

    // The account's reload brought the same locations, so the row stays and
    // the focus with it, on the download button that Return pressed. The row
    // now has a file, and its options button after it. Past "Generate a new
    // configuration file" to "Revoke", then Continue in the question.
    slow("/v1/account_info", FakeApiGateway::Reply::json(accountReply({})));
    QVERIFY2(keysStep(QStringLiteral("options"), { "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(keysStep(QStringLiteral("revoke-question"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(gatewayStep(
                     use, clock, journey, QStringLiteral("file-revoked"), { "Tab", "Return" },
                     [&] {
                         return requestsTo(gateway, QStringLiteral("/v1/account_info")).size() == 3;
                     }),
             qPrintable(use.errorString()));
    const auto revoked = requestsTo(gateway, QStringLiteral("/v1/revoke_native_config"));
    QCOMPARE(revoked.size(), 1);
    QCOMPARE(bodyOf(revoked.first()).value("server_country_code").toString(), QStringLiteral("se"));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    qInfo("worst lateness of the journey: %lld ms", use.worstLatenessMs());
}

// With nothing stored and every gateway answer 5 s late: the hosted service's
// card, the free service, Continue; then on the home page of the new service
// its protocol is changed from VLESS to CorvaneWG. Each gateway call runs
// under the busy overlay, timed from the key press to its first picture.
void TestGatewayJourneys::freeSignUpAndProtocol()
{
    constexpr int slowMs = 5000;
    const QString journey = QStringLiteral("free-signup-protocol");
    RealUse use(journey);
    QFile::remove(figuresFile(use, journey));
    QVERIFY2(use.startGateway(), qPrintable(use.errorString()));
    FakeApiGateway &gateway = *use.gateway();
    const auto slow = [&](const char *path, const FakeApiGateway::Reply &reply) {
        gateway.setRoute(QLatin1String(path), reply.withDelay(slowMs));
    };
    slow("/v1/news", FakeApiGateway::Reply::echo());
    slow("/v1/app_update", FakeApiGateway::Reply::echo());
    slow("/v1/services", FakeApiGateway::Reply::json(catalogueReply()));
    slow("/v1/config", FakeApiGateway::Reply::json(configReply(freeEntry("vless"))));

    QVERIFY2(use.startDisplay() && use.startFakes() && use.start(), qPrintable(use.errorString()));
    OverlayClock clock;
    QVERIFY(clock.attach(use));
    const auto keysStep = [&](const QString &name, const QStringList &keys) {
        const QImage before = use.lastShot();
        return use.step(
                name, [&] { return use.keys(keys); },
                [&] { return use.changedAndSettled(before); });
    };

    QVERIFY2(keysStep(QStringLiteral("get-started"), { "Return" }), qPrintable(use.errorString()));
    // Past the key field and its Continue to the hosted service's card: the
    // catalogue is asked.
    QVERIFY2(gatewayStep(use, clock, journey, QStringLiteral("catalogue"),
                         { "Tab", "Tab", "Return" },
                         [&] {
                             return requestsTo(gateway, QStringLiteral("/v1/services")).size() == 1;
                         }),
             qPrintable(use.errorString()));
    // The premium card, then the free one.
    QVERIFY2(keysStep(QStringLiteral("free-service"), { "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(gatewayStep(use, clock, journey, QStringLiteral("imported"), { "Tab", "Return" },
                         [&] { return use.storedServers().size() == 1; }),
             qPrintable(use.errorString()));
    const auto imports = requestsTo(gateway, QStringLiteral("/v1/config"));
    QCOMPARE(imports.size(), 1);
    const QJsonObject importBody = bodyOf(imports.first());
    QCOMPARE(importBody.value("service_type").toString(), QStringLiteral("corvane-free"));
    QCOMPARE(importBody.value("service_protocol").toString(), QStringLiteral("vless"));
    QCOMPARE(apiConfigOf(use).value("service_protocol").toString(), QStringLiteral("vless"));

    // The home page of the new service: past the developer-gateway note,
    // Connect, split tunnelling and the chevron to the protocol pill (the
    // free service's description takes no focus); in the sheet past VLESS to
    // CorvaneWG.
    slow("/v1/config", FakeApiGateway::Reply::json(configReply(freeEntry("cwg"))));
    QVERIFY2(keysStep(QStringLiteral("protocols"), { "Tab", "Tab", "Tab", "Tab", "Tab", "Return" }),
             qPrintable(use.errorString()));
    QVERIFY2(gatewayStep(use, clock, journey, QStringLiteral("protocol-changed"),
                         { "Tab", "Tab", "Return" },
                         [&] {
                             return apiConfigOf(use).value("service_protocol").toString() ==
                                     QLatin1String("cwg");
                         }),
             qPrintable(use.errorString()));
    const auto changes = requestsTo(gateway, QStringLiteral("/v1/config"));
    QCOMPARE(changes.size(), 2);
    const QJsonObject changeBody = bodyOf(changes.last());
    QCOMPARE(changeBody.value("service_protocol").toString(), QStringLiteral("cwg"));
    QVERIFY2(use.quit(), qPrintable(use.errorString()));
    // The stored configuration holds the key made for the change, whose
    // public half went to the gateway.
    const QJsonObject stored = use.storedServers().at(0).toObject();
    QCOMPARE(stored.value("defaultContainer").toString(), QStringLiteral("corvane-cwg"));
    const QString key =
            privateKeyIn(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact))
                                 .replace(QLatin1String("\\n"), QLatin1String("\n")));
    QVERIFY2(!key.isEmpty(), qPrintable(QJsonDocument(stored).toJson()));
    QCOMPARE(wgPublicKey(key), changeBody.value("public_key").toString());
    qInfo("worst lateness of the journey: %lld ms", use.worstLatenessMs());
}

QTEST_GUILESS_MAIN(TestGatewayJourneys)
#include "tst_gatewayjourneys.moc"
