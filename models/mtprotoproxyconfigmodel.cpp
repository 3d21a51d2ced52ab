/*
 * Edits a proxy configuration that is owned by a derived class: getters and setters work through
 * the pointers in m_fields, which bind must fill before any of them is called. Setters with a rule
 * check the input first and ignore what fails, and changed is emitted only when a set value
 * differs from the stored one. The load templates assign into the same configuration object, so
 * the pointers stay valid, and run fillDefaults and normaliseTag before they announce the change.
 * The remaining methods mostly hand the page's questions to proxyFieldRules and fieldChecks.
 */
#include "models/mtprotoproxyconfigmodel.h"

#include "core/protocolconstants.h"
#include "exchange/qrcodeutils.h"
#include "models/fieldchecks.h"
#include "models/proxyfieldrules.h"

#include <string_view>

using namespace corvane;
namespace mtProxy = corvane::protocols::mtProxy;
namespace telemt = corvane::protocols::telemt;

namespace {

// Both editors answer their defaults from the MTProxy constants; the Telemt
// group must never drift from them.
constexpr bool same(QLatin1String a, QLatin1String b)
{
    // The string_view comparison covers length and characters and can run at compile time, as the
    // static_assert below requires.
    return std::string_view(a.data(), size_t(a.size())) ==
            std::string_view(b.data(), size_t(b.size()));
}
// Changing one of these constants in a single group stops the build here, so both groups must be
// edited together.
static_assert(same(mtProxy::defaultPort, telemt::defaultPort) &&
              same(mtProxy::defaultWorkers, telemt::defaultWorkers) &&
              same(mtProxy::transportModeStandard, telemt::transportModeStandard) &&
              same(mtProxy::transportModeFakeTLS, telemt::transportModeFakeTLS) &&
              same(mtProxy::workersModeAuto, telemt::workersModeAuto) &&
              same(mtProxy::workersModeManual, telemt::workersModeManual) &&
              same(mtProxy::defaultTlsDomain, telemt::defaultTlsDomain));

// The QR library's own quiet zone, in modules.
constexpr int kQrBorder = 1;

// The fallback is applied on reading and never stored, so an empty field stays empty in the
// configuration.
QString orDefault(const QString &value, QLatin1String fallback)
{
    return value.isEmpty() ? QString(fallback) : value;
}

// Null is accepted because fieldsOf leaves userName unbound for a configuration that has no such
// member.
void fillIfEmpty(QString *field, QLatin1String value)
{
    if (field && field->isEmpty())
        *field = value;
}

} // namespace

// The field pointers are still null here. This constructor runs before the derived class's members
// are constructed, so binding is left to the derived constructor's body.
MtProtoProxyConfigModel::MtProtoProxyConfigModel(const Traits &traits, QObject *parent)
    : QObject(parent), m_traits(traits)
{
}

QString MtProtoProxyConfigModel::port() const
{
    return orDefault(*m_fields.port, mtProxy::defaultPort);
}

QString MtProtoProxyConfigModel::publicHost() const
{
    // The fallback is read from the object that loadConfigObject last kept; without a hostName
    // there the result is empty. getPublicHost returns the bare field, so a page can tell a set
    // host from the fallback.
    if (!m_fields.publicHost->isEmpty())
        return *m_fields.publicHost;
    return m_config.value(QLatin1String("hostName")).toString();
}

QString MtProtoProxyConfigModel::transportMode() const
{
    return orDefault(*m_fields.transportMode, mtProxy::transportModeStandard);
}

QString MtProtoProxyConfigModel::workersMode() const
{
    return orDefault(*m_fields.workersMode, mtProxy::workersModeAuto);
}

QString MtProtoProxyConfigModel::workers() const
{
    return orDefault(*m_fields.workers, mtProxy::defaultWorkers);
}

// Falls back to the default domain, whereas the tlsDomain property returns the stored text even
// when it is empty.
QString MtProtoProxyConfigModel::getTlsDomain() const
{
    return orDefault(*m_fields.tlsDomain, mtProxy::defaultTlsDomain);
}

void MtProtoProxyConfigModel::setText(QString *field, const QString &value)
{
    // One signal serves all the properties, so each emit makes every binding read again. Skipping
    // equal values also keeps a control that writes back what it has just read from causing
    // another round.
    if (*field == value)
        return;
    *field = value;
    emit changed();
}

void MtProtoProxyConfigModel::setFlag(bool *field, bool value)
{
    if (*field == value)
        return;
    *field = value;
    emit changed();
}

void MtProtoProxyConfigModel::setAdditionalSecrets(const QStringList &secrets)
{
    if (*m_fields.additionalSecrets == secrets)
        return;
    *m_fields.additionalSecrets = secrets;
    emit changed();
}

void MtProtoProxyConfigModel::setPort(const QString &port)
{
    // A text with an error message leaves the old port in place. An accepted empty text is stored
    // as it is, and port() then answers the default.
    if (fieldChecks::optionalPortError(port).isEmpty())
        setText(m_fields.port, port);
}

void MtProtoProxyConfigModel::setSecret(const QString &secret)
{
    // An empty text never replaces the stored secret.
    if (secret.isEmpty())
        return;
    setText(m_fields.secret, secret);
}

void MtProtoProxyConfigModel::setTag(const QString &tag)
{
    // Cleaning comes before the check, so that what is checked is exactly what would be stored. If
    // the cleaned text still fails, the earlier tag stays and no signal is sent.
    const QString sanitized = proxyFieldRules::sanitizeTagFieldText(tag);
    if (proxyFieldRules::isValidTag(sanitized))
        setText(m_fields.tag, sanitized);
}

void MtProtoProxyConfigModel::setEnabled(bool enabled)
{
    setFlag(m_fields.isEnabled, enabled);
}

void MtProtoProxyConfigModel::setPublicHost(const QString &host)
{
    // Refused as a whole, never trimmed; stored in its ASCII form, which is
    // what the shared links carry.
    const fieldChecks::HostCheck check = fieldChecks::checkOptionalPublicHost(host);
    // The setter compares and stores the checked form, so typing another spelling of the stored
    // host that has the same ASCII form changes nothing.
    if (check.error.isEmpty())
        setText(m_fields.publicHost, check.host);
}

void MtProtoProxyConfigModel::setTransportMode(const QString &mode)
{
    setText(m_fields.transportMode, mode);
}

void MtProtoProxyConfigModel::setTlsDomain(const QString &domain)
{
    // Trimmed only: the page normalises pasted addresses while the user types.
    const QString trimmed = domain.trimmed();
    if (proxyFieldRules::isValidFakeTlsDomain(trimmed))
        setText(m_fields.tlsDomain, trimmed);
}

void MtProtoProxyConfigModel::setWorkersMode(const QString &mode)
{
    setText(m_fields.workersMode, mode);
}

void MtProtoProxyConfigModel::setWorkers(const QString &workers)
{
    setText(m_fields.workers, workers);
}

void MtProtoProxyConfigModel::setNatEnabled(bool enabled)
{
    setFlag(m_fields.natEnabled, enabled);
}

void MtProtoProxyConfigModel::setNatInternalIp(const QString &ip)
{
    // Trimmed before the check, so spaces around a pasted address do not count against it.
    const QString trimmed = ip.trimmed();
    if (proxyFieldRules::isValidOptionalIpv4(trimmed))
        setText(m_fields.natInternalIp, trimmed);
}

void MtProtoProxyConfigModel::setNatExternalIp(const QString &ip)
{
    const QString trimmed = ip.trimmed();
    if (proxyFieldRules::isValidOptionalIpv4(trimmed))
        setText(m_fields.natExternalIp, trimmed);
}

void MtProtoProxyConfigModel::generateSecret()
{
    *m_fields.secret = proxyFieldRules::generateSecret();
    // Emitted without the comparison setText makes, because generating replaces the secret in any
    // case.
    emit changed();
}

bool MtProtoProxyConfigModel::validateAndSetSecret(const QString &rawSecret)
{
    // The result says whether the text passed the check, not whether anything changed: entering
    // the current secret again returns true but emits nothing.
    if (!proxyFieldRules::isHex32(rawSecret))
        return false;
    setSecret(rawSecret);
    return true;
}

void MtProtoProxyConfigModel::addAdditionalSecret()
{
    // The append goes straight into the bound configuration, past the setter, so the signal has to
    // be sent by hand.
    m_fields.additionalSecrets->append(proxyFieldRules::generateSecret());
    emit changed();
}

void MtProtoProxyConfigModel::removeAdditionalSecret(int idx)
{
    // The index counts the stored list, empty entries included. With two entries 0 and 1 are
    // accepted, while -1 and 2 are ignored without a signal.
    if (idx < 0 || idx >= m_fields.additionalSecrets->size())
        return;
    m_fields.additionalSecrets->removeAt(idx);
    emit changed();
}

QVariantList MtProtoProxyConfigModel::additionalSecretsList() const
{
    QVariantList list;
    // The method being const does not make the list behind the pointer const; as_const keeps the
    // loop from detaching the shared list and copying it.
    for (const QString &secret : std::as_const(*m_fields.additionalSecrets)) {
        if (!secret.isEmpty())
            list << secret;
    }
    return list;
}

QString MtProtoProxyConfigModel::generateQrCode(const QString &text) const
{
    if (text.isEmpty())
        return {};
    // The code holds UTF-8 bytes, so text outside ASCII fills it sooner than its length suggests:
    // a Cyrillic letter takes two bytes.
    const std::optional<qrcodegen::QrCode> code = qrCodeUtils::generateQrCode(text.toUtf8());
    // A text beyond the largest code has no image.
    if (!code)
        return {};
    return qrCodeUtils::svgToBase64(QString::fromStdString(code->toSvgString(kQrBorder)));
}

// This and the next methods hand C++ constants to QML as slots, so the page works with the same
// texts the getters fall back to.
QString MtProtoProxyConfigModel::defaultTlsDomain() const
{
    return mtProxy::defaultTlsDomain;
}

QString MtProtoProxyConfigModel::defaultPort() const
{
    return mtProxy::defaultPort;
}

QString MtProtoProxyConfigModel::defaultWorkers() const
{
    return mtProxy::defaultWorkers;
}

QString MtProtoProxyConfigModel::transportModeStandard() const
{
    return mtProxy::transportModeStandard;
}

QString MtProtoProxyConfigModel::transportModeFakeTLS() const
{
    return mtProxy::transportModeFakeTLS;
}

QString MtProtoProxyConfigModel::workersModeAuto() const
{
    return mtProxy::workersModeAuto;
}

QString MtProtoProxyConfigModel::workersModeManual() const
{
    return mtProxy::workersModeManual;
}

int MtProtoProxyConfigModel::mtProxyBotTagHexLength() const
{
    return proxyFieldRules::botTagHexLength;
}

bool MtProtoProxyConfigModel::isValidPublicHost(const QString &host) const
{
    return proxyFieldRules::isValidPublicHost(host);
}

QString MtProtoProxyConfigModel::publicHostError(const QString &text) const
{
    // Runs the same check as setPublicHost, so a text that gets an empty message here is one the
    // setter accepts.
    return fieldChecks::checkOptionalPublicHost(text).error;
}

QString MtProtoProxyConfigModel::publicHostAsciiForm(const QString &text) const
{
    return fieldChecks::changedAsciiForm(text, fieldChecks::checkOptionalPublicHost(text));
}

QString MtProtoProxyConfigModel::portError(const QString &text) const
{
    // The same rule as in setPort: an empty message means that the setter takes the text.
    return fieldChecks::optionalPortError(text);
}

bool MtProtoProxyConfigModel::isValidMtProxyTag(const QString &tag) const
{
    // Judges the text as it stands, without the cleaning setTag does first.
    return proxyFieldRules::isValidTag(tag);
}

bool MtProtoProxyConfigModel::isMtProxyTagTypingIncomplete(const QString &text) const
{
    return proxyFieldRules::isTagTypingIncomplete(text);
}

QString MtProtoProxyConfigModel::sanitizeMtProxyTagFieldText(const QString &input) const
{
    return proxyFieldRules::sanitizeTagFieldText(input);
}

bool MtProtoProxyConfigModel::isValidFakeTlsDomain(const QString &domain) const
{
    // The text is not trimmed here, as it is in setTlsDomain.
    return proxyFieldRules::isValidFakeTlsDomain(domain);
}

bool MtProtoProxyConfigModel::isFakeTlsDomainTypingIncomplete(const QString &text) const
{
    return proxyFieldRules::isFakeTlsDomainTypingIncomplete(text);
}

bool MtProtoProxyConfigModel::isFakeTlsDomainInputAllowed(const QString &text) const
{
    return proxyFieldRules::isFakeTlsDomainInputAllowed(text);
}

QString MtProtoProxyConfigModel::normalizeFakeTlsDomainInput(const QString &input)
{
    return proxyFieldRules::normalizeFakeTlsDomainInput(input);
}

QString MtProtoProxyConfigModel::sanitizeFakeTlsDomainFieldText(const QString &input) const
{
    return proxyFieldRules::sanitizeFakeTlsDomainFieldText(input);
}

QString MtProtoProxyConfigModel::sanitizePortFieldText(const QString &input) const
{
    return proxyFieldRules::sanitizePortFieldText(input);
}

QString MtProtoProxyConfigModel::sanitizeOptionalIpv4FieldText(const QString &input) const
{
    return proxyFieldRules::sanitizeOptionalIpv4FieldText(input);
}

bool MtProtoProxyConfigModel::isValidOptionalIpv4(const QString &ip) const
{
    return proxyFieldRules::isValidOptionalIpv4(ip);
}

void MtProtoProxyConfigModel::fillDefaults()
{
    // Unlike the getters, this writes the defaults into the configuration, so writeConfigObject
    // saves them. The TLS domain is not filled: it stays empty in the configuration and only
    // getTlsDomain answers the default.
    fillIfEmpty(m_fields.port, mtProxy::defaultPort);
    fillIfEmpty(m_fields.transportMode, mtProxy::transportModeStandard);
    fillIfEmpty(m_fields.workersMode, mtProxy::workersModeAuto);
    fillIfEmpty(m_fields.workers, mtProxy::defaultWorkers);
    fillIfEmpty(m_fields.userName, telemt::defaultUserName);
}

// Writes the field directly, because setTag would keep a tag that fails the check where this must
// clear it. It sends no signal; loadConfigObject emits changed afterwards.
void MtProtoProxyConfigModel::normaliseTag()
{
    // A stored partial tag would be written back as if it were one.
    const QString sanitized = proxyFieldRules::sanitizeTagFieldText(*m_fields.tag);
    *m_fields.tag = proxyFieldRules::isValidTag(sanitized) ? sanitized : QString();
}
