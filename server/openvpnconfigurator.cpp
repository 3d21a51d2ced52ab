#include "server/openvpnconfigurator.h"

#include "configs/openvpnlinereading.h"
#include "core/containerutils.h"
#include "core/logger.h"
#include "core/protocolconstants.h"
#include "core/routemodes.h"
#include "core/utils.h"
#include "server/openvpncrl.h"
#include "server/scriptregistry.h"
#include "server/scriptsplicing.h"
#include "server/scriptvars.h"
#include "server/sshsession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <atomic>
#include <functional>
#include <memory>

using corvane::ErrorCode;
using corvane::OpenVpnProtocolConfig;
using corvane::ProtocolConfig;
namespace ovpn = corvane::protocols::openvpn;

namespace {

Logger &openVpnConfiguratorLogger()
{
    static Logger instance(QStringLiteral("OpenVpnConfigurator"));
    return instance;
}

constexpr int kCheckedSteps = 15;
std::atomic<int> failingStep{ 0 };

// Counts the checked OpenSSL calls of one request so that a test can make any
// one of them fail.
class Steps
{
public:
    bool ok(bool result, const char *what)
    {
        ++m_step;
        if (failingStep.load() == m_step)
            result = false;
        if (!result)
            openVpnConfiguratorLogger().warning() << "OpenSSL failed:" << what;
        return result;
    }

private:
    int m_step = 0;
};

struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *p) const { EVP_PKEY_CTX_free(p); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct ReqFree
{
    void operator()(X509_REQ *p) const { X509_REQ_free(p); }
};
struct BioFree
{
    void operator()(BIO *p) const { BIO_free(p); }
};

// The text of a memory BIO, or a null text when it holds nothing.
QString bioText(BIO *bio, Steps &steps)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    if (!steps.ok(size > 0 && data != nullptr, "BIO_get_mem_data"))
        return {};
    return QString::fromLatin1(data, size);
}

// The profile text of an OpenVPN configuration's client part, if it has one.
OpenVpnProtocolConfig *openVpnWithClient(ProtocolConfig &config)
{
    auto *openVpn = std::get_if<OpenVpnProtocolConfig>(&config.variant);
    return openVpn && openVpn->clientConfig ? openVpn : nullptr;
}

// Empties each directive line that `drop` selects by its words, as OpenVPN
// reads them, and leaves every other line whole: a directive named inside
// another one's argument ("pull-filter ignore "redirect-gateway"") is not
// that directive. The emptied lines stay, so later refusals name the lines
// the user has. Lines inside inline blocks are data, not directives; a line
// whose words are unclear is left for the connection's rewrite to refuse.
QString withoutDirectiveLines(const QString &profile,
                              const std::function<bool(const QStringList &)> &drop)
{
    QStringList lines = profile.split(QLatin1Char('\n'));
    QString blockEnd;
    for (QString &line : lines) {
        const QStringView body = QStringView(line).endsWith(u'\r') ? QStringView(line).chopped(1)
                                                                   : QStringView(line);
        const QStringView trimmed = openVpnLineReading::trimmedBlanks(body);
        if (!blockEnd.isEmpty()) {
            if (trimmed == blockEnd)
                blockEnd.clear();
            continue;
        }
        if (trimmed.startsWith(u'<') && trimmed.endsWith(u'>') && !trimmed.startsWith(u"</")) {
            const QStringView tag = trimmed.mid(1, trimmed.size() - 2);
            if (tag != u"connection")
                blockEnd = QStringLiteral("</%1>").arg(tag);
            continue;
        }
        if (openVpnLineReading::directiveName(body).isEmpty())
            continue;
        bool firstQuoted = false;
        QString reason;
        const std::optional<QStringList> words =
                openVpnLineReading::words(body, firstQuoted, reason);
        if (words && !words->isEmpty() && drop(*words))
            line.clear();
    }
    return lines.join(QLatin1Char('\n'));
}

QString withoutDirective(const QString &profile, QLatin1StringView name)
{
    return withoutDirectiveLines(profile, [name](const QStringList &words) {
        QString first = words.first();
        if (first.startsWith(QLatin1String("--")))
            first.remove(0, 2);
        return first == name;
    });
}

// Steps shared by the connection and the export rewrite: DNS filled in, every
// redirect-gateway line emptied, the secondary DNS line dropped behind the
// DNS container.
QString routedDnsText(const QString &profile, const corvane::DnsSettings &dns)
{
    QString text = profile;
    text.replace(QLatin1String("$PRIMARY_DNS"), dns.primaryDns);
    text.replace(QLatin1String("$SECONDARY_DNS"), dns.secondaryDns);
    text = withoutDirective(text, QLatin1StringView("redirect-gateway"));
    return OpenVpnConfigurator::removeSecondaryDnsLine(text, dns);
}

} // namespace

OpenVpnConfigurator::OpenVpnConfigurator(SshSession *session, QObject *parent)
    : ConfiguratorBase(session, parent)
{
}

int OpenVpnConfigurator::setOpenSslFailureForTesting(int step)
{
    failingStep.store(step);
    return kCheckedSteps;
}

OpenVpnConfigurator::ConnectionData OpenVpnConfigurator::createCertRequest()
{
    ConnectionData data;
    data.clientId = Utils::getRandomString(32);

    // Every failure, allocation included, ends here with no key and no
    // request, which the issuance reports as OpenSslFailed: nothing half made
    // may reach a profile, and no OpenSSL fault may end the program.
    Steps steps;
    std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree> context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr));
    if (!steps.ok(context != nullptr, "EVP_PKEY_CTX_new_id") ||
        !steps.ok(EVP_PKEY_keygen_init(context.get()) > 0, "EVP_PKEY_keygen_init") ||
        !steps.ok(EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), 2048) > 0,
                  "EVP_PKEY_CTX_set_rsa_keygen_bits"))
        return data;
    // The public exponent is OpenSSL's default, 65537.
    EVP_PKEY *rawKey = nullptr;
    const bool generated = EVP_PKEY_keygen(context.get(), &rawKey) > 0;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(rawKey);
    if (!steps.ok(generated && key, "EVP_PKEY_keygen"))
        return data;

    std::unique_ptr<X509_REQ, ReqFree> request(X509_REQ_new());
    if (!steps.ok(request != nullptr, "X509_REQ_new"))
        return data;
    if (!steps.ok(X509_REQ_set_version(request.get(), 0) == 1, "X509_REQ_set_version")) {
        openVpnConfiguratorLogger().warning() << "Could not get X509!";
        return data;
    }
    // The common name alone: the server's PKI knows the client by it.
    const QByteArray commonName = data.clientId.toUtf8();
    if (!steps.ok(X509_NAME_add_entry_by_txt(
                          X509_REQ_get_subject_name(request.get()), "CN", MBSTRING_ASC,
                          reinterpret_cast<const unsigned char *>(commonName.constData()),
                          int(commonName.size()), -1, 0) == 1,
                  "X509_NAME_add_entry_by_txt"))
        return data;
    if (!steps.ok(X509_REQ_set_pubkey(request.get(), key.get()) == 1, "X509_REQ_set_pubkey")) {
        openVpnConfiguratorLogger().warning() << "Could not set pubkey!";
        return data;
    }
    if (!steps.ok(X509_REQ_sign(request.get(), key.get(), EVP_sha256()) > 0, "X509_REQ_sign")) {
        openVpnConfiguratorLogger().warning() << "Could not sign request!";
        return data;
    }

    std::unique_ptr<BIO, BioFree> keyBio(BIO_new(BIO_s_mem()));
    if (!steps.ok(keyBio != nullptr, "BIO_new") ||
        !steps.ok(PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                           nullptr) == 1,
                  "PEM_write_bio_PrivateKey"))
        return data;
    const QString privKey = bioText(keyBio.get(), steps);
    if (privKey.isEmpty())
        return data;

    std::unique_ptr<BIO, BioFree> requestBio(BIO_new(BIO_s_mem()));
    if (!steps.ok(requestBio != nullptr, "BIO_new") ||
        !steps.ok(PEM_write_bio_X509_REQ(requestBio.get(), request.get()) == 1,
                  "PEM_write_bio_X509_REQ"))
        return data;
    const QString requestText = bioText(requestBio.get(), steps);
    if (requestText.isEmpty())
        return data;

    data.privKey = privKey;
    data.request = requestText;
    return data;
}

ErrorCode OpenVpnConfigurator::signCert(corvane::DockerContainer container,
                                        const corvane::ServerCredentials &credentials,
                                        const corvane::DnsSettings &dnsSettings,
                                        const QString &clientId)
{
    Q_UNUSED(dnsSettings)
    // The client id is ours (32 letters and digits) and the container name
    // comes from the enumeration, so both stand in the commands as they are.
    const QString name = corvane::ContainerUtils::containerToString(container);
    const QString import =
            QStringLiteral("sudo docker exec -i %1 bash -c \"cd /opt/corvane/openvpn && easyrsa "
                           "import-req %2/%3.req %3\"")
                    .arg(name, QString(ovpn::clientsDirPath), clientId);
    // The lifetime is given here too: containers of earlier versions carry
    // easy-rsa's default of about two years in their environment.
    const QString sign =
            QStringLiteral("sudo docker exec -i %1 bash -c \"export EASYRSA_BATCH=1 "
                           "EASYRSA_CERT_EXPIRE=%3; cd /opt/corvane/openvpn && easyrsa sign-req "
                           "client %2 && echo corvane_signed=ok\"")
                    .arg(name, clientId, QString::number(corvane::OpenVpnCrl::certificateDays));
    QString output;
    QMutex mutex;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    const ErrorCode run = m_sshSession->runScript(credentials, import + QLatin1Char('\n') + sign,
                                                  collect, nullptr);
    if (run != ErrorCode::NoError)
        return run;
    QMutexLocker lock(&mutex);
    return output.contains(QLatin1String("corvane_signed=ok"))
            ? ErrorCode::NoError
            : ErrorCode::ServerCertificateNotIssued;
}

OpenVpnConfigurator::ConnectionData
OpenVpnConfigurator::prepareOpenVpnConfig(const corvane::ServerCredentials &credentials,
                                          corvane::DockerContainer container,
                                          const corvane::DnsSettings &dnsSettings, ErrorCode &error)
{
    // An RSA-2048 key takes from 50 ms to several hundred: it is made on the
    // pool while this thread's event loop goes on, user input held back, as
    // during the SSH calls around it.
    QFutureWatcher<ConnectionData> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<ConnectionData>::finished, &loop, &QEventLoop::quit);
    // The pool thread gives back OpenSSL's state for it (its random
    // generators, its error queue) with the job: a pool thread that outlives
    // OpenSSL's own clean-up at exit would leave them behind.
    watcher.setFuture(QtConcurrent::run([] {
        ConnectionData made = createCertRequest();
        OPENSSL_thread_stop();
        return made;
    }));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    ConnectionData data = watcher.future().result();
    data.host = credentials.hostName;
    if (data.privKey.isEmpty() || data.request.isEmpty()) {
        error = ErrorCode::OpenSslFailed;
        return data;
    }

    error = m_sshSession->uploadTextFileToContainer(
            container, credentials, data.request,
            QStringLiteral("%1/%2.req").arg(QString(ovpn::clientsDirPath), data.clientId),
            libssh::ScpOverwriteExisting);
    if (error != ErrorCode::NoError)
        return data;

    error = signCert(container, credentials, dnsSettings, data.clientId);
    if (error != ErrorCode::NoError)
        return data;

    // A failed read stops here: its code is the result, whatever the later
    // reads would give.
    data.caCert = QString::fromUtf8(m_sshSession->getTextFileFromContainer(
            container, credentials, QString(ovpn::caCertPath), error));
    if (error != ErrorCode::NoError)
        return data;
    data.clientCert = QString::fromUtf8(m_sshSession->getTextFileFromContainer(
            container, credentials,
            QStringLiteral("%1/%2.crt").arg(QString(ovpn::clientCertPath), data.clientId), error));
    if (error != ErrorCode::NoError)
        return data;
    data.taKey = QString::fromUtf8(m_sshSession->getTextFileFromContainer(
            container, credentials, QString(ovpn::taKeyPath), error));
    if (error != ErrorCode::NoError)
        return data;
    if (data.caCert.isEmpty() || data.clientCert.isEmpty() || data.taKey.isEmpty())
        error = ErrorCode::SshScpFailureError;
    return data;
}

QString OpenVpnConfigurator::taKeyForProfile(const QString &taKey)
{
    QStringList kept;
    for (const QString &line : taKey.split(QLatin1Char('\n')))
        if (!line.trimmed().startsWith(QLatin1Char('#')))
            kept << line;
    QString result = kept.join(QLatin1Char('\n'));
    if (!result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    return result;
}

QString OpenVpnConfigurator::buildProfile(QString text, const ConnectionData &data)
{
    text.replace(QLatin1String("$OPENVPN_CA_CERT"), data.caCert);
    text.replace(QLatin1String("$OPENVPN_CLIENT_CERT"), data.clientCert);
    text.replace(QLatin1String("$OPENVPN_PRIV_KEY"), data.privKey);
    if (text.contains(QLatin1String("$OPENVPN_TA_KEY"))) {
        text.replace(QLatin1String("$OPENVPN_TA_KEY"), taKeyForProfile(data.taKey));
    } else {
        // tls-auth is off: the block is left empty, so its tags go too.
        text.remove(QLatin1String("<tls-auth>"));
        text.remove(QLatin1String("</tls-auth>"));
    }
    text = withoutDirective(text, QLatin1StringView("block-outside-dns"));
    return text;
}

QString OpenVpnConfigurator::removeSecondaryDnsLine(const QString &profile,
                                                    const corvane::DnsSettings &dns)
{
    if (!dns.primaryDns.contains(corvane::protocols::dns::corvaneDnsIp) ||
        dns.secondaryDns.isEmpty())
        return profile;
    // The address literally and whole: 1.1.1.1 must not cut a line naming
    // 1.1.1.10 or 1x1x1x1, nor another directive that quotes the line.
    const QString address = dns.secondaryDns;
    return withoutDirectiveLines(profile, [&address](const QStringList &words) {
        QString first = words.first();
        if (first.startsWith(QLatin1String("--")))
            first.remove(0, 2);
        return words.size() == 3 && first == QLatin1String("dhcp-option") &&
                words.at(1) == QLatin1String("DNS") && words.at(2) == address;
    });
}

ProtocolConfig OpenVpnConfigurator::createConfig(const corvane::ServerCredentials &credentials,
                                                 corvane::DockerContainer container,
                                                 const corvane::ContainerConfig &containerConfig,
                                                 const corvane::DnsSettings &dnsSettings,
                                                 ErrorCode &error)
{
    // A configuration without an OpenVPN part stands for a container at the
    // defaults; left as it is, it would leave the template's placeholders unfilled.
    corvane::ContainerConfig varsConfig = containerConfig;
    if (!std::holds_alternative<OpenVpnProtocolConfig>(varsConfig.protocolConfig.variant))
        varsConfig.protocolConfig = ProtocolConfig(OpenVpnProtocolConfig{});
    const corvane::ScriptVars vars =
            corvane::genBaseVars(credentials, container, dnsSettings.primaryDns,
                                 dnsSettings.secondaryDns) +
            corvane::genProtocolVarsForContainer(container, varsConfig);
    // "$PRIMARY_DNS" and "$SECONDARY_DNS" are not in the list: they stay for
    // the rewrite before a connection or an export. The values are checked
    // before anything is sent, so a refused one leaves no trace on the server.
    QString text = corvane::ScriptSplicing::fillFile(
            corvane::scriptData(corvane::ProtocolScriptType::OpenVpnTemplate, container), vars,
            error);
    if (error != ErrorCode::NoError) {
        openVpnConfiguratorLogger().warning()
                << "a value of the container configuration cannot stand in a profile";
        return ProtocolConfig(OpenVpnProtocolConfig{});
    }

    const ConnectionData data = prepareOpenVpnConfig(credentials, container, dnsSettings, error);
    if (error != ErrorCode::NoError)
        return ProtocolConfig(OpenVpnProtocolConfig{});

    text = buildProfile(text, data);
    // Issuing touches the server's PKI anyway: a list near its end is
    // renewed here, so the profile just issued keeps connecting.
    if (m_sshSession) {
        const ErrorCode renewed = corvane::OpenVpnCrl::renewIfDue(
                *m_sshSession, credentials, container, QDateTime::currentDateTimeUtc());
        if (renewed != ErrorCode::NoError)
            openVpnConfiguratorLogger().warning()
                    << "the revocation list could not be renewed:" << int(renewed);
    }

    OpenVpnProtocolConfig config;
    if (const auto *stored =
                std::get_if<OpenVpnProtocolConfig>(&containerConfig.protocolConfig.variant))
        config.serverConfig = stored->serverConfig;
    config.clientConfig = corvane::OpenVpnClientConfig{ text, data.clientId, false };
    openVpnConfiguratorLogger().info()
            << "issued an OpenVPN profile of" << int(text.size()) << "characters";
    return ProtocolConfig(config);
}

ProtocolConfig
OpenVpnConfigurator::processConfigWithLocalSettings(const corvane::ConnectionSettings &settings,
                                                    ProtocolConfig protocolConfig)
{
    OpenVpnProtocolConfig *openVpn = openVpnWithClient(protocolConfig);
    if (!openVpn)
        return protocolConfig;
    QString text = openVpn->clientConfig->config;
    if (settings.isApiConfig) {
        // A gateway-issued profile keeps its own routing and DNS lines.
        text.replace(QLatin1String("$PRIMARY_DNS"), settings.dnsSettings.primaryDns);
        text.replace(QLatin1String("$SECONDARY_DNS"), settings.dnsSettings.secondaryDns);
    } else {
        text = routedDnsText(text, settings.dnsSettings);
        if (!settings.isSitesSplitTunnelingEnabled)
            text += QLatin1String("\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n");
        else if (settings.routeMode == corvane::route_mode_ns::VpnAllExceptSites)
            text += QLatin1String("\nredirect-gateway ipv6 !ipv4 bypass-dhcp\nblock-ipv6\n");
    }
    text = withoutDirective(text, QLatin1StringView("block-outside-dns"));
    text += QStringLiteral("\nscript-security 2\nup %1/update-resolv-conf.sh\ndown "
                           "%1/update-resolv-conf.sh\n")
                    .arg(QCoreApplication::applicationDirPath());
    openVpn->clientConfig->config = text;
    return protocolConfig;
}

ProtocolConfig
OpenVpnConfigurator::processConfigWithExportSettings(const corvane::ExportSettings &settings,
                                                     ProtocolConfig protocolConfig)
{
    OpenVpnProtocolConfig *openVpn = openVpnWithClient(protocolConfig);
    if (!openVpn)
        return protocolConfig;
    QString text = routedDnsText(openVpn->clientConfig->config, settings.dnsSettings);
    text += QLatin1String("\nredirect-gateway def1 ipv6 bypass-dhcp\nblock-ipv6\n");
    text = withoutDirective(text, QLatin1StringView("block-outside-dns"));
    openVpn->clientConfig->config = text;
    return protocolConfig;
}
