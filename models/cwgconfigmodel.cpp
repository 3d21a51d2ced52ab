/*
 * Holds one container's CWG settings while the pages edit them, and hands back the result with the
 * client part adjusted to what changed. updateModel() comes first: it fills the working copy
 * m_protocolConfig, completes it with defaults and keeps the same state as m_loadedConfig. The
 * property setters then write single texts into the working copy through a few shared helpers,
 * which emit changed() when a value really differs. getProtocolConfig() brings the cascade fields
 * into canonical form and compares the server part with the loaded one, which decides whether the
 * client part is cleared, given a new cascade entry or kept.
 */
#include "models/cwgconfigmodel.h"

#include "core/logger.h"
#include "core/protocolconstants.h"
#include "models/cascadefields.h"
#include "server/wireguardconfigurator.h"

using namespace corvane;

namespace {

Logger &cwgConfigModelLogger()
{
    // Built on the first call, so no logger exists until something is to be reported.
    static Logger instance(QStringLiteral("CwgConfigModel"));
    return instance;
}

// The pages' switches: "on" in any case counts, exactly as stored (a blank
// before it does not).
bool isSwitchOn(const QString &text)
{
    return text.compare(protocols::cwg::cwgBoolOn, Qt::CaseInsensitive) == 0;
}

QString switchText(bool on)
{
    // Off is stored as an empty text, not as a word of its own. isSwitchOn() reads every text
    // other than the "on" word as off, so the two functions agree.
    return on ? QString(protocols::cwg::cwgBoolOn) : QString();
}

} // namespace

CwgConfigModel::CwgConfigModel(QObject *parent) : QObject(parent) { }

void CwgConfigModel::updateModel(DockerContainer container, const CwgProtocolConfig &protocolConfig)
{
    // Starts a new edit: whatever was typed since the last load is overwritten, and m_loadedConfig
    // becomes the new basis for comparison. Both parts are copied before the defaults go in, so
    // the caller's object stays as it was.
    m_container = container;
    m_protocolConfig.serverConfig = protocolConfig.serverConfig;
    m_protocolConfig.clientConfig = protocolConfig.clientConfig;

    CwgServerConfig &server = m_protocolConfig.serverConfig;
    if (server.subnetAddress.isEmpty())
        server.subnetAddress = protocols::wireguard::defaultSubnetAddress;

    // The pages always edit a client part, even before one was issued.
    if (!m_protocolConfig.clientConfig)
        m_protocolConfig.clientConfig = CwgClientConfig{};
    // Applies to a client part that came without an MTU as well as to the one just created above.
    // The default is filled in at load time only; a text emptied later by a setter stays empty.
    if (m_protocolConfig.clientConfig->mtu.isEmpty())
        m_protocolConfig.clientConfig->mtu = protocols::cwg::defaultMtu;

    // Taken after the defaults, so that an unedited load compares equal.
    m_loadedConfig = m_protocolConfig;
    // Sent once, after both the working copy and the loaded state are complete, so that a reader
    // woken by it never sees a half-filled model.
    emit changed();
}

CwgProtocolConfig CwgConfigModel::getProtocolConfig()
{
    // Works on the model's own copy, not on a temporary: the canonical texts and any change to the
    // client part remain in m_protocolConfig after the call. m_loadedConfig is left alone, so a
    // second call still compares with the state of the last updateModel().
    auto &client = m_protocolConfig.clientConfig;
    // Has to run before the comparisons, which read the same server part through a reference and
    // should see the final form of the texts. The client part is optional, hence the null pointer
    // when there is none.
    cascadeFields::canonicalise(m_protocolConfig.serverConfig, client ? &*client : nullptr);
    const CwgServerConfig &server = m_protocolConfig.serverConfig;
    const CwgServerConfig &loaded = m_loadedConfig.serverConfig;
    const bool settingsEqual = server.hasEqualServerSettings(loaded);
    // The cascade pair is compared on its own because it leads to a milder step than the other
    // settings. If the rest is equal and only cascadePort differs, the client part is kept and
    // setCascade() gives it the new pair. If that pair is not acceptable, the client part keeps
    // its old entry, while the returned server part still carries the typed texts.
    const bool cascadeSame = server.cascadeEndpoint == loaded.cascadeEndpoint &&
            server.cascadePort == loaded.cascadePort;

    // A profile issued for other server parameters no longer connects; a new
    // cascade entry only moves its Endpoint line.
    if (!settingsEqual)
        m_protocolConfig.clearClientConfig();
    else if (!cascadeSame && m_protocolConfig.clientConfig &&
             cascadeFields::isAcceptable(server.cascadeEndpoint, server.cascadePort))
        m_protocolConfig.clientConfig->setCascade(server.cascadeEndpoint, server.cascadePort);
    return m_protocolConfig;
}

QVariantMap CwgConfigModel::fieldErrors() const
{
    const auto &client = m_protocolConfig.clientConfig;
    // Checks the texts as they stand now, without canonicalising or storing anything, so it can be
    // asked after every edit. A missing client part is passed as null, as in getProtocolConfig().
    return cascadeFields::fieldErrors(m_protocolConfig.serverConfig, client ? &*client : nullptr);
}

QVariantMap CwgConfigModel::asciiForms() const
{
    const auto &client = m_protocolConfig.clientConfig;
    return cascadeFields::asciiForms(m_protocolConfig.serverConfig, client ? &*client : nullptr);
}

bool CwgConfigModel::isServerSettingsEqual() const
{
    // The same test that decides in getProtocolConfig() whether the client part is cleared, but on
    // the texts as typed, before canonicalising. There is no edit flag: a text changed from "4" to
    // "5" and back to "4" matches the loaded one again.
    return m_protocolConfig.serverConfig.hasEqualServerSettings(m_loadedConfig.serverConfig);
}

bool CwgConfigModel::isHeadersEqual(const QString &h1, const QString &h2, const QString &h3,
                                    const QString &h4) const
{
    return CwgProtocolConfig::isHeadersEqual(h1, h2, h3, h4);
}

bool CwgConfigModel::isPacketSizeEqual(int s1, int s2, int s3, int s4) const
{
    // Two padded message sizes coincide: s1 + 148 (initiation), s2 + 92
    // (response), s3 + 64 (cookie reply), s4 + 32 (transport). Wide
    // arithmetic, as the fields can hold any int.
    const qint64 a = s1, b = s2, c = s3, d = s4;
    // Each term is one pair of padded sizes set equal and solved for the later field: s1 + 148 =
    // s2 + 92 gives s2 = s1 + 56. With s1 = 10 and s2 = 66 both messages are 158 long, so the
    // result is true. Four equal fields do not collide, as 148, 92, 64 and 32 differ. A changed
    // message size alters three of the six constants.
    return b == a + 56 || c == a + 84 || d == a + 116 || c == b + 28 || d == b + 60 || d == c + 32;
}

// --- server part ------------------------------------------------------------

void CwgConfigModel::setServerText(ServerText member, const QString &value)
{
    // The member pointer picks the field, so one function serves all server texts. An equal value
    // returns without a signal, which keeps a two-way binding from echoing its own update. The
    // text is stored as typed, with no check here.
    QString &stored = m_protocolConfig.serverConfig.*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void CwgConfigModel::setServerSwitch(ServerText member, bool value)
{
    QString &stored = m_protocolConfig.serverConfig.*member;
    // Compares the meaning, not the spelling: a stored text that differs from the constant only in
    // case already counts as on, so switching on again leaves it untouched and equal to the loaded
    // one. Only a real flip rewrites it.
    if (isSwitchOn(stored) == value)
        return;
    stored = switchText(value);
    emit changed();
}

void CwgConfigModel::setSubnetAddress(const QString &value)
{
    // An empty value is stored as empty; the default subnet comes back with the next updateModel()
    // only.
    setServerText(&CwgServerConfig::subnetAddress, value);
}

void CwgConfigModel::setPort(const QString &value)
{
    setServerText(&CwgServerConfig::port, value);
}

void CwgConfigModel::setCascadeEndpoint(const QString &value)
{
    // Touches the server part alone. The client part gets the new entry later, in
    // getProtocolConfig(), once both halves of the pair are known.
    setServerText(&CwgServerConfig::cascadeEndpoint, value);
}

void CwgConfigModel::setCascadePort(const QString &value)
{
    setServerText(&CwgServerConfig::cascadePort, value);
}

bool CwgConfigModel::serverHeaderProtectionEnabled() const
{
    // The key itself is the switch: there is no separate flag that could disagree with it.
    return !m_protocolConfig.serverConfig.headerProtectionKey.isEmpty();
}

void CwgConfigModel::setServerHeaderProtectionEnabled(bool enabled)
{
    // Without this return, switching on while already on could replace the current key by another
    // one.
    if (serverHeaderProtectionEnabled() == enabled)
        return;
    QString &key = m_protocolConfig.serverConfig.headerProtectionKey;
    if (!enabled) {
        key.clear();
        emit changed();
        return;
    }
    // Switching off and on again between two loads keeps the loaded key, so
    // the issued profiles stay valid.
    const QString &loadedKey = m_loadedConfig.serverConfig.headerProtectionKey;
    // Keys are generated only if the load brought none, and of the new pair just the private key
    // is used. With a loaded key K, off empties the field and on restores K, so the server part
    // equals the loaded one again. Without a loaded key, each off and on gives a fresh one.
    const QString newKey =
            !loadedKey.isEmpty() ? loadedKey : WireguardConfigurator::genClientKeys().clientPrivKey;
    // An empty key would read as off anyway, so nothing is stored and no changed() is sent.
    if (newKey.isEmpty()) {
        cwgConfigModelLogger().warning()
                << "no header protection key could be made; the switch stays off";
        return;
    }
    key = newKey;
    emit changed();
}

bool CwgConfigModel::serverRandomTrailers() const
{
    return isSwitchOn(m_protocolConfig.serverConfig.randomTrailers);
}

void CwgConfigModel::setServerRandomTrailers(bool value)
{
    setServerSwitch(&CwgServerConfig::randomTrailers, value);
}

bool CwgConfigModel::serverDisableCookies() const
{
    return isSwitchOn(m_protocolConfig.serverConfig.disableCookies);
}

void CwgConfigModel::setServerDisableCookies(bool value)
{
    setServerSwitch(&CwgServerConfig::disableCookies, value);
}

bool CwgConfigModel::isCwg2() const
{
    // True for the third version too, so it means the second or a later known version. Code that
    // must tell the two apart asks isCwg3() as well.
    const QString &version = m_protocolConfig.serverConfig.protocolVersion;
    return version == protocols::cwg::cwgV2 || version == protocols::cwg::cwgV3;
}

bool CwgConfigModel::isCwg3() const
{
    return m_protocolConfig.serverConfig.protocolVersion == protocols::cwg::cwgV3;
}

// --- client part ------------------------------------------------------------

QString CwgConfigModel::clientText(ClientText member) const
{
    // A missing client part reads as empty text, so the client getters built on this need no check
    // of their own.
    return m_protocolConfig.clientConfig ? (*m_protocolConfig.clientConfig).*member : QString();
}

void CwgConfigModel::setClientText(ClientText member, const QString &value)
{
    // updateModel() always leaves a client part in place; without one the edit is dropped silently
    // and no signal is sent.
    if (!m_protocolConfig.clientConfig)
        return;
    QString &stored = (*m_protocolConfig.clientConfig).*member;
    if (stored == value)
        return;
    stored = value;
    emit changed();
}

void CwgConfigModel::setClientSwitch(ClientText member, bool value)
{
    if (!m_protocolConfig.clientConfig)
        return;
    QString &stored = (*m_protocolConfig.clientConfig).*member;
    // Same comparison by meaning as in setServerSwitch(), on the client's own field.
    if (isSwitchOn(stored) == value)
        return;
    stored = switchText(value);
    emit changed();
}

QString CwgConfigModel::clientHostName() const
{
    return clientText(&CwgClientConfig::hostName);
}

QString CwgConfigModel::clientPort() const
{
    // The client's port is a number, unlike the server's text. Zero, a negative value and a
    // missing client part all read as empty text, so a page shows a blank field and not "0".
    const int port = m_protocolConfig.clientConfig ? m_protocolConfig.clientConfig->port : 0;
    return port > 0 ? QString::number(port) : QString();
}

QString CwgConfigModel::clientCascadeEndpoint() const
{
    return clientText(&CwgClientConfig::cascadeEndpoint);
}

void CwgConfigModel::setClientCascadeEndpoint(const QString &value)
{
    // The check is needed here although setClientCascadeTexts() has one too, because the argument
    // already reads the client part before that function is entered. The other half of the pair is
    // passed on as it stands.
    if (m_protocolConfig.clientConfig)
        setClientCascadeTexts(value, m_protocolConfig.clientConfig->cascadePort);
}

void CwgConfigModel::setClientCascadeTexts(const QString &endpoint, const QString &port)
{
    // Setting both halves in one call sends at most one changed(), where the two single setters
    // could send two. Whether it is sent depends on what setCascadeTexts() returns.
    if (m_protocolConfig.clientConfig &&
        cascadeFields::setCascadeTexts(*m_protocolConfig.clientConfig, endpoint, port))
        emit changed();
}

QString CwgConfigModel::clientCascadePort() const
{
    return clientText(&CwgClientConfig::cascadePort);
}

void CwgConfigModel::setClientCascadePort(const QString &value)
{
    if (m_protocolConfig.clientConfig)
        setClientCascadeTexts(m_protocolConfig.clientConfig->cascadeEndpoint, value);
}

bool CwgConfigModel::clientHeaderProtectionEnabled() const
{
    // Reads the client's own key. The server switch does not write to it, so the two can differ
    // during an edit.
    return !clientText(&CwgClientConfig::headerProtectionKey).isEmpty();
}

bool CwgConfigModel::clientRandomTrailers() const
{
    return isSwitchOn(clientText(&CwgClientConfig::randomTrailers));
}

void CwgConfigModel::setClientRandomTrailers(bool value)
{
    setClientSwitch(&CwgClientConfig::randomTrailers, value);
}

bool CwgConfigModel::clientDisableCookies() const
{
    return isSwitchOn(clientText(&CwgClientConfig::disableCookies));
}

void CwgConfigModel::setClientDisableCookies(bool value)
{
    setClientSwitch(&CwgClientConfig::disableCookies, value);
}

// The plain text properties: each reads and writes one member of a part.

QString CwgConfigModel::clientMtu() const
{
    return clientText(&CwgClientConfig::mtu);
}
void CwgConfigModel::setClientMtu(const QString &value)
{
    setClientText(&CwgClientConfig::mtu, value);
}

// The client's junk settings are separate from the server fields of the same names further down;
// editing one side leaves the other as it is.
QString CwgConfigModel::clientJunkPacketCount() const
{
    return clientText(&CwgClientConfig::junkPacketCount);
}
void CwgConfigModel::setClientJunkPacketCount(const QString &value)
{
    setClientText(&CwgClientConfig::junkPacketCount, value);
}

QString CwgConfigModel::clientJunkPacketMinSize() const
{
    return clientText(&CwgClientConfig::junkPacketMinSize);
}
void CwgConfigModel::setClientJunkPacketMinSize(const QString &value)
{
    setClientText(&CwgClientConfig::junkPacketMinSize, value);
}

QString CwgConfigModel::clientJunkPacketMaxSize() const
{
    return clientText(&CwgClientConfig::junkPacketMaxSize);
}
void CwgConfigModel::setClientJunkPacketMaxSize(const QString &value)
{
    setClientText(&CwgClientConfig::junkPacketMaxSize, value);
}

// Five independent fields in one pattern. When adding another, the getter and the setter must name
// the same member, as the compiler accepts any text member there.
QString CwgConfigModel::clientSpecialJunk1() const
{
    return clientText(&CwgClientConfig::specialJunk1);
}
void CwgConfigModel::setClientSpecialJunk1(const QString &value)
{
    setClientText(&CwgClientConfig::specialJunk1, value);
}

QString CwgConfigModel::clientSpecialJunk2() const
{
    return clientText(&CwgClientConfig::specialJunk2);
}
void CwgConfigModel::setClientSpecialJunk2(const QString &value)
{
    setClientText(&CwgClientConfig::specialJunk2, value);
}

QString CwgConfigModel::clientSpecialJunk3() const
{
    return clientText(&CwgClientConfig::specialJunk3);
}
void CwgConfigModel::setClientSpecialJunk3(const QString &value)
{
    setClientText(&CwgClientConfig::specialJunk3, value);
}

QString CwgConfigModel::clientSpecialJunk4() const
{
    return clientText(&CwgClientConfig::specialJunk4);
}
void CwgConfigModel::setClientSpecialJunk4(const QString &value)
{
    setClientText(&CwgClientConfig::specialJunk4, value);
}

QString CwgConfigModel::clientSpecialJunk5() const
{
    return clientText(&CwgClientConfig::specialJunk5);
}
void CwgConfigModel::setClientSpecialJunk5(const QString &value)
{
    setClientText(&CwgClientConfig::specialJunk5, value);
}

QString CwgConfigModel::clientContentPaddingAddition() const
{
    return clientText(&CwgClientConfig::contentPaddingAddition);
}
void CwgConfigModel::setClientContentPaddingAddition(const QString &value)
{
    setClientText(&CwgClientConfig::contentPaddingAddition, value);
}

// The timing values are kept as text, so an empty or half-typed entry survives until it is
// completed. No setter here checks one against another.
QString CwgConfigModel::clientRekeyAfterTime() const
{
    return clientText(&CwgClientConfig::rekeyAfterTime);
}
void CwgConfigModel::setClientRekeyAfterTime(const QString &value)
{
    setClientText(&CwgClientConfig::rekeyAfterTime, value);
}

QString CwgConfigModel::clientRekeyTimeout() const
{
    return clientText(&CwgClientConfig::rekeyTimeout);
}
void CwgConfigModel::setClientRekeyTimeout(const QString &value)
{
    setClientText(&CwgClientConfig::rekeyTimeout, value);
}

QString CwgConfigModel::clientRejectAfterTime() const
{
    return clientText(&CwgClientConfig::rejectAfterTime);
}
void CwgConfigModel::setClientRejectAfterTime(const QString &value)
{
    setClientText(&CwgClientConfig::rejectAfterTime, value);
}

QString CwgConfigModel::clientKeepaliveTimeout() const
{
    return clientText(&CwgClientConfig::keepaliveTimeout);
}
void CwgConfigModel::setClientKeepaliveTimeout(const QString &value)
{
    setClientText(&CwgClientConfig::keepaliveTimeout, value);
}

QString CwgConfigModel::clientMaxHandshakeAttempts() const
{
    return clientText(&CwgClientConfig::maxHandshakeAttempts);
}
void CwgConfigModel::setClientMaxHandshakeAttempts(const QString &value)
{
    setClientText(&CwgClientConfig::maxHandshakeAttempts, value);
}

// The server getters read the member directly: unlike the client part, the server part is not
// optional.
QString CwgConfigModel::serverJunkPacketCount() const
{
    return m_protocolConfig.serverConfig.junkPacketCount;
}
void CwgConfigModel::setServerJunkPacketCount(const QString &value)
{
    setServerText(&CwgServerConfig::junkPacketCount, value);
}

QString CwgConfigModel::serverJunkPacketMinSize() const
{
    return m_protocolConfig.serverConfig.junkPacketMinSize;
}
void CwgConfigModel::setServerJunkPacketMinSize(const QString &value)
{
    setServerText(&CwgServerConfig::junkPacketMinSize, value);
}

QString CwgConfigModel::serverJunkPacketMaxSize() const
{
    return m_protocolConfig.serverConfig.junkPacketMaxSize;
}
void CwgConfigModel::setServerJunkPacketMaxSize(const QString &value)
{
    setServerText(&CwgServerConfig::junkPacketMaxSize, value);
}

// This size and the next three belong to the message kinds that isPacketSizeEqual() takes as s1 to
// s4, in the same order. The setters do not run that check; a caller converts the texts to numbers
// and asks for it.
QString CwgConfigModel::serverInitPacketJunkSize() const
{
    return m_protocolConfig.serverConfig.initPacketJunkSize;
}
void CwgConfigModel::setServerInitPacketJunkSize(const QString &value)
{
    setServerText(&CwgServerConfig::initPacketJunkSize, value);
}

QString CwgConfigModel::serverResponsePacketJunkSize() const
{
    return m_protocolConfig.serverConfig.responsePacketJunkSize;
}
void CwgConfigModel::setServerResponsePacketJunkSize(const QString &value)
{
    setServerText(&CwgServerConfig::responsePacketJunkSize, value);
}

QString CwgConfigModel::serverCookieReplyPacketJunkSize() const
{
    return m_protocolConfig.serverConfig.cookieReplyPacketJunkSize;
}
void CwgConfigModel::setServerCookieReplyPacketJunkSize(const QString &value)
{
    setServerText(&CwgServerConfig::cookieReplyPacketJunkSize, value);
}

QString CwgConfigModel::serverTransportPacketJunkSize() const
{
    return m_protocolConfig.serverConfig.transportPacketJunkSize;
}
void CwgConfigModel::setServerTransportPacketJunkSize(const QString &value)
{
    setServerText(&CwgServerConfig::transportPacketJunkSize, value);
}

// The four header texts are likewise stored without being compared with each other;
// isHeadersEqual() works on the values passed to it, not on these fields.
QString CwgConfigModel::serverInitPacketMagicHeader() const
{
    return m_protocolConfig.serverConfig.initPacketMagicHeader;
}
void CwgConfigModel::setServerInitPacketMagicHeader(const QString &value)
{
    setServerText(&CwgServerConfig::initPacketMagicHeader, value);
}

QString CwgConfigModel::serverResponsePacketMagicHeader() const
{
    return m_protocolConfig.serverConfig.responsePacketMagicHeader;
}
void CwgConfigModel::setServerResponsePacketMagicHeader(const QString &value)
{
    setServerText(&CwgServerConfig::responsePacketMagicHeader, value);
}

QString CwgConfigModel::serverUnderloadPacketMagicHeader() const
{
    return m_protocolConfig.serverConfig.underloadPacketMagicHeader;
}
void CwgConfigModel::setServerUnderloadPacketMagicHeader(const QString &value)
{
    setServerText(&CwgServerConfig::underloadPacketMagicHeader, value);
}

QString CwgConfigModel::serverTransportPacketMagicHeader() const
{
    return m_protocolConfig.serverConfig.transportPacketMagicHeader;
}
void CwgConfigModel::setServerTransportPacketMagicHeader(const QString &value)
{
    setServerText(&CwgServerConfig::transportPacketMagicHeader, value);
}

// Server-side counterparts of the client's five fields. A change here does not reach the client
// part, not even in getProtocolConfig(), which copies nothing but the cascade pair.
QString CwgConfigModel::serverSpecialJunk1() const
{
    return m_protocolConfig.serverConfig.specialJunk1;
}
void CwgConfigModel::setServerSpecialJunk1(const QString &value)
{
    setServerText(&CwgServerConfig::specialJunk1, value);
}

QString CwgConfigModel::serverSpecialJunk2() const
{
    return m_protocolConfig.serverConfig.specialJunk2;
}
void CwgConfigModel::setServerSpecialJunk2(const QString &value)
{
    setServerText(&CwgServerConfig::specialJunk2, value);
}

QString CwgConfigModel::serverSpecialJunk3() const
{
    return m_protocolConfig.serverConfig.specialJunk3;
}
void CwgConfigModel::setServerSpecialJunk3(const QString &value)
{
    setServerText(&CwgServerConfig::specialJunk3, value);
}

QString CwgConfigModel::serverSpecialJunk4() const
{
    return m_protocolConfig.serverConfig.specialJunk4;
}
void CwgConfigModel::setServerSpecialJunk4(const QString &value)
{
    setServerText(&CwgServerConfig::specialJunk4, value);
}

QString CwgConfigModel::serverSpecialJunk5() const
{
    return m_protocolConfig.serverConfig.specialJunk5;
}
void CwgConfigModel::setServerSpecialJunk5(const QString &value)
{
    setServerText(&CwgServerConfig::specialJunk5, value);
}

QString CwgConfigModel::serverContentPaddingAddition() const
{
    return m_protocolConfig.serverConfig.contentPaddingAddition;
}
void CwgConfigModel::setServerContentPaddingAddition(const QString &value)
{
    setServerText(&CwgServerConfig::contentPaddingAddition, value);
}

// From here on a server edit is again only stored and signalled. Whether it costs the client part
// is settled in getProtocolConfig() by hasEqualServerSettings(), so a new server field must be
// considered there too.
QString CwgConfigModel::serverRekeyAfterTime() const
{
    return m_protocolConfig.serverConfig.rekeyAfterTime;
}
void CwgConfigModel::setServerRekeyAfterTime(const QString &value)
{
    setServerText(&CwgServerConfig::rekeyAfterTime, value);
}

QString CwgConfigModel::serverRekeyTimeout() const
{
    return m_protocolConfig.serverConfig.rekeyTimeout;
}
void CwgConfigModel::setServerRekeyTimeout(const QString &value)
{
    setServerText(&CwgServerConfig::rekeyTimeout, value);
}

QString CwgConfigModel::serverRejectAfterTime() const
{
    return m_protocolConfig.serverConfig.rejectAfterTime;
}
void CwgConfigModel::setServerRejectAfterTime(const QString &value)
{
    setServerText(&CwgServerConfig::rejectAfterTime, value);
}

QString CwgConfigModel::serverKeepaliveTimeout() const
{
    return m_protocolConfig.serverConfig.keepaliveTimeout;
}
void CwgConfigModel::setServerKeepaliveTimeout(const QString &value)
{
    setServerText(&CwgServerConfig::keepaliveTimeout, value);
}

QString CwgConfigModel::serverMaxHandshakeAttempts() const
{
    return m_protocolConfig.serverConfig.maxHandshakeAttempts;
}
void CwgConfigModel::setServerMaxHandshakeAttempts(const QString &value)
{
    setServerText(&CwgServerConfig::maxHandshakeAttempts, value);
}
