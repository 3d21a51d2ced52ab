/*
 * Holds one TProxy configuration and filters the text written to it before setText stores it. A
 * configuration comes in either as a typed struct or as a JSON object. Only the JSON route writes
 * defaults into empty fields and remembers the surrounding object, which getConfig returns with
 * the edited part put back. The getters supply the same defaults on reading, so after a typed load
 * an empty port, carrier mode or worker count still shows a value.
 */
#include "models/tproxyconfigmodel.h"

#include "core/protocolconstants.h"
#include "models/fieldchecks.h"
#include "models/proxyfieldrules.h"

#include <QRegularExpression>

using namespace corvane;
namespace tProxy = corvane::protocols::tProxy;

namespace {

// A whole-text pattern (\A…\z: a trailing line break never passes), built
// with the program, before any editor call.
const QRegularExpression kEmailRe(QRegularExpression::anchoredPattern(
        QStringLiteral(R"([A-Za-z0-9._+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})")));

// sanitizeWorkersFieldText cuts to this bound and maxWorkers reports it, so the page and the
// stored value share one limit.
constexpr int kMaxWorkers = 32;
const QLatin1String kConfigKey("tproxy");

// Compares ranges because QChar::isLetterOrNumber would also accept letters such as é, which
// kEmailRe refuses.
bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString tProxyOrDefault(const QString &value, QLatin1String fallback)
{
    return value.isEmpty() ? QString(fallback) : value;
}

// Unlike tProxyOrDefault, writes the fallback into the field, so that getConfig and
// getProtocolConfig carry it.
void fillTProxyIfEmpty(QString &field, QLatin1String value)
{
    if (field.isEmpty())
        field = value;
}

} // namespace

TProxyConfigModel::TProxyConfigModel(QObject *parent) : QObject(parent) { }

void TProxyConfigModel::setText(QString *field, const QString &value)
{
    if (*field == value)
        return;
    *field = value;
    emit changed();
}

QString TProxyConfigModel::getPort() const
{
    return tProxyOrDefault(m_protocolConfig.port, tProxy::defaultPort);
}

void TProxyConfigModel::setPort(const QString &port)
{
    // Empty stands for the default; anything else must be a whole port.
    if (fieldChecks::optionalPortError(port).isEmpty())
        setText(&m_protocolConfig.port, port);
}

QString TProxyConfigModel::getHttpPort() const
{
    return tProxyOrDefault(m_protocolConfig.httpPort, tProxy::defaultHttpPort);
}

void TProxyConfigModel::setHttpPort(const QString &port)
{
    if (fieldChecks::optionalPortError(port).isEmpty())
        setText(&m_protocolConfig.httpPort, port);
}

void TProxyConfigModel::setSecret(const QString &secret)
{
    // An empty text is ignored, so this setter cannot clear a stored secret.
    if (secret.isEmpty())
        return;
    setText(&m_protocolConfig.secret, secret);
}

void TProxyConfigModel::setHostname(const QString &hostname)
{
    // Refused as a whole, never trimmed or cut into another name; stored in
    // the ASCII form the certificate is issued for.
    const fieldChecks::HostCheck check = fieldChecks::checkCertificateHost(hostname);
    if (check.error.isEmpty())
        setText(&m_protocolConfig.hostname, check.host);
}

void TProxyConfigModel::setAcmeEmail(const QString &email)
{
    // Cleaned first, then checked: blanks around an address do not get it refused, while an empty
    // text fails the check and leaves the stored address as it was.
    const QString sanitized = sanitizeAcmeEmailFieldText(email);
    if (isValidAcmeEmail(sanitized))
        setText(&m_protocolConfig.acmeEmail, sanitized);
}

QString TProxyConfigModel::getCarrierMode() const
{
    return tProxyOrDefault(m_protocolConfig.carrierMode, tProxy::carrierModeHttps);
}

void TProxyConfigModel::setCarrierMode(const QString &mode)
{
    if (isValidCarrierMode(mode))
        setText(&m_protocolConfig.carrierMode, mode);
}

QString TProxyConfigModel::getWorkers() const
{
    return tProxyOrDefault(m_protocolConfig.workers, tProxy::defaultWorkers);
}

void TProxyConfigModel::setWorkers(const QString &workers)
{
    // Any text becomes a number from 1 to 32, so an emptied field is stored as "1" and not as the
    // empty text that reads as the default.
    setText(&m_protocolConfig.workers, sanitizeWorkersFieldText(workers));
}

void TProxyConfigModel::setEnabled(bool enabled)
{
    if (m_protocolConfig.isEnabled == enabled)
        return;
    m_protocolConfig.isEnabled = enabled;
    emit changed();
}

void TProxyConfigModel::updateModel(DockerContainer, const TProxyProtocolConfig &protocolConfig)
{
    // m_config is left alone, so a following getConfig puts these values into the object of the
    // last JSON load.
    m_protocolConfig = protocolConfig;
    emit changed();
}

void TProxyConfigModel::updateModel(const QJsonObject &config)
{
    // Kept whole so that getConfig can return the other keys unchanged.
    m_config = config;
    // A missing or non-object value converts to an empty object; the fills below then supply the
    // ports, carrier mode and workers.
    m_protocolConfig = TProxyProtocolConfig::fromJson(config.value(kConfigKey).toObject());
    fillTProxyIfEmpty(m_protocolConfig.port, tProxy::defaultPort);
    fillTProxyIfEmpty(m_protocolConfig.httpPort, tProxy::defaultHttpPort);
    fillTProxyIfEmpty(m_protocolConfig.carrierMode, tProxy::carrierModeHttps);
    fillTProxyIfEmpty(m_protocolConfig.workers, tProxy::defaultWorkers);
    emit changed();
}

QJsonObject TProxyConfigModel::getConfig()
{
    m_config.insert(kConfigKey, m_protocolConfig.toJson());
    return m_config;
}

void TProxyConfigModel::generateSecret()
{
    m_protocolConfig.secret = proxyFieldRules::generateSecret();
    emit changed();
}

bool TProxyConfigModel::validateAndSetSecret(const QString &rawSecret)
{
    // The result tells whether the text was acceptable, not whether anything changed: a secret
    // equal to the stored one also gives true.
    if (!proxyFieldRules::isHex32(rawSecret))
        return false;
    setText(&m_protocolConfig.secret, rawSecret);
    return true;
}

QString TProxyConfigModel::defaultPort() const
{
    return tProxy::defaultPort;
}

QString TProxyConfigModel::defaultHttpPort() const
{
    return tProxy::defaultHttpPort;
}

QString TProxyConfigModel::defaultWorkers() const
{
    return tProxy::defaultWorkers;
}

QString TProxyConfigModel::carrierModeHttps() const
{
    return tProxy::carrierModeHttps;
}

int TProxyConfigModel::maxWorkers() const
{
    return kMaxWorkers;
}

bool TProxyConfigModel::isValidHostname(const QString &host) const
{
    return hostnameError(host).isEmpty();
}

QString TProxyConfigModel::hostnameError(const QString &text) const
{
    // The certificate is issued for this name: an address cannot have one.
    return fieldChecks::checkCertificateHost(text).error;
}

QString TProxyConfigModel::hostnameAsciiForm(const QString &text) const
{
    return fieldChecks::changedAsciiForm(text, fieldChecks::checkCertificateHost(text));
}

QString TProxyConfigModel::portError(const QString &text) const
{
    return fieldChecks::portError(text);
}

bool TProxyConfigModel::isValidAcmeEmail(const QString &email) const
{
    return kEmailRe.match(email.trimmed()).hasMatch();
}

bool TProxyConfigModel::isAcmeEmailTypingIncomplete(const QString &text) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    for (const QChar c : { u'.', u'@', u'-', u'+', u'_' }) {
        if (t.endsWith(c))
            return true;
    }
    const qsizetype at = t.indexOf(QLatin1Char('@'));
    // Only the part after the "@" is searched, since the dot in "first.last@host" says nothing
    // about the domain.
    return at < 0 || !QStringView(t).mid(at + 1).contains(QLatin1Char('.'));
}

QString TProxyConfigModel::sanitizeAcmeEmailFieldText(const QString &input) const
{
    QString kept;
    for (const QChar c : input.trimmed()) {
        if (isAsciiLetterOrDigit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'@' ||
            c == u'_')
            kept += c;
    }
    // A second "@" is a slip of the finger; only that one is taken back.
    if (const qsizetype first = kept.indexOf(QLatin1Char('@')); first >= 0) {
        // "a@b@c" becomes "a@bc"; "a@b@c@d" keeps one extra sign and is then refused by kEmailRe.
        if (const qsizetype second = kept.indexOf(QLatin1Char('@'), first + 1); second >= 0)
            kept.remove(second, 1);
    }
    return kept;
}

bool TProxyConfigModel::isValidCarrierMode(const QString &mode) const
{
    return mode == tProxy::carrierModeHttps || mode == tProxy::carrierModeHttpsLanes ||
            mode == tProxy::carrierModeWebsocket || mode == tProxy::carrierModeWebsocketLanes;
}

QString TProxyConfigModel::carrierModeLabel(const QString &mode) const
{
    // Names of the transports, the same in every language.
    if (mode == tProxy::carrierModeHttpsLanes)
        return QStringLiteral("HTTPS lanes");
    if (mode == tProxy::carrierModeWebsocket)
        return QStringLiteral("WebSocket");
    if (mode == tProxy::carrierModeWebsocketLanes)
        return QStringLiteral("WebSocket lanes");
    // Reached by the plain HTTPS mode and by an unknown or empty text, in line with
    // getCarrierMode, which reads an empty mode as HTTPS.
    return QStringLiteral("HTTPS");
}

QString TProxyConfigModel::sanitizeWorkersFieldText(const QString &input) const
{
    // The platform's digit test keeps non-ASCII decimal digits, which the
    // integer reading then refuses: such a text falls back to one worker.
    QString digits;
    // Signs and separators are dropped, not interpreted: "-5" gives 5 and "1.5" gives 15.
    for (const QChar c : input) {
        if (c.isDigit())
            digits += c;
    }
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    if (!ok || value <= 0)
        return QStringLiteral("1");
    // "100" fits an int and is cut to 32 here; a number too large for int has already become 1
    // above.
    if (value > kMaxWorkers)
        return QString::number(kMaxWorkers);
    // Written anew from the number, which drops leading zeros: "007" becomes "7".
    return QString::number(value);
}
