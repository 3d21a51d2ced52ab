/*
 * Presents one configuration to the settings pages as a flat set of properties, split into a
 * server half and a client half. updateModel comes first and supplies the configuration; the
 * setters then edit the working copy while the loaded copy stays as the point of comparison, and
 * getProtocolConfig ends the edit by returning what to store. The private helpers take a pointer
 * to a config field, so one routine can serve many setters. The properties share a single
 * notification, so one emission makes bindings on them read again, including those on derived
 * values such as fieldErrors and isCwg3.
 */
#pragma once

#include "configs/cwgprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

// The editor behind the CWG server and client settings pages: a working copy
// of one CWG configuration and the copy taken when it was loaded. On save,
// getProtocolConfig decides whether the issued profile survives the edit.
class CwgConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString subnetAddress READ subnetAddress WRITE setSubnetAddress NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString cascadeEndpoint READ cascadeEndpoint WRITE setCascadeEndpoint NOTIFY changed)
    Q_PROPERTY(QString cascadePort READ cascadePort WRITE setCascadePort NOTIFY changed)

    Q_PROPERTY(QString clientMtu READ clientMtu WRITE setClientMtu NOTIFY changed)
    Q_PROPERTY(QString clientHostName READ clientHostName NOTIFY changed)
    Q_PROPERTY(QString clientPort READ clientPort NOTIFY changed)
    Q_PROPERTY(QString clientCascadeEndpoint READ clientCascadeEndpoint WRITE
                       setClientCascadeEndpoint NOTIFY changed)
    Q_PROPERTY(QString clientCascadePort READ clientCascadePort WRITE setClientCascadePort NOTIFY
                       changed)
    Q_PROPERTY(QString clientJunkPacketCount READ clientJunkPacketCount WRITE
                       setClientJunkPacketCount NOTIFY changed)
    Q_PROPERTY(QString clientJunkPacketMinSize READ clientJunkPacketMinSize WRITE
                       setClientJunkPacketMinSize NOTIFY changed)
    Q_PROPERTY(QString clientJunkPacketMaxSize READ clientJunkPacketMaxSize WRITE
                       setClientJunkPacketMaxSize NOTIFY changed)
    Q_PROPERTY(QString clientSpecialJunk1 READ clientSpecialJunk1 WRITE setClientSpecialJunk1 NOTIFY
                       changed)
    Q_PROPERTY(QString clientSpecialJunk2 READ clientSpecialJunk2 WRITE setClientSpecialJunk2 NOTIFY
                       changed)
    Q_PROPERTY(QString clientSpecialJunk3 READ clientSpecialJunk3 WRITE setClientSpecialJunk3 NOTIFY
                       changed)
    Q_PROPERTY(QString clientSpecialJunk4 READ clientSpecialJunk4 WRITE setClientSpecialJunk4 NOTIFY
                       changed)
    Q_PROPERTY(QString clientSpecialJunk5 READ clientSpecialJunk5 WRITE setClientSpecialJunk5 NOTIFY
                       changed)
    Q_PROPERTY(QString clientContentPaddingAddition READ clientContentPaddingAddition WRITE
                       setClientContentPaddingAddition NOTIFY changed)
    Q_PROPERTY(QString clientRekeyAfterTime READ clientRekeyAfterTime WRITE setClientRekeyAfterTime
                       NOTIFY changed)
    Q_PROPERTY(QString clientRekeyTimeout READ clientRekeyTimeout WRITE setClientRekeyTimeout NOTIFY
                       changed)
    Q_PROPERTY(QString clientRejectAfterTime READ clientRejectAfterTime WRITE
                       setClientRejectAfterTime NOTIFY changed)
    Q_PROPERTY(QString clientKeepaliveTimeout READ clientKeepaliveTimeout WRITE
                       setClientKeepaliveTimeout NOTIFY changed)
    Q_PROPERTY(QString clientMaxHandshakeAttempts READ clientMaxHandshakeAttempts WRITE
                       setClientMaxHandshakeAttempts NOTIFY changed)
    Q_PROPERTY(bool clientHeaderProtectionEnabled READ clientHeaderProtectionEnabled NOTIFY changed)
    Q_PROPERTY(bool clientRandomTrailers READ clientRandomTrailers WRITE setClientRandomTrailers
                       NOTIFY changed)
    Q_PROPERTY(bool clientDisableCookies READ clientDisableCookies WRITE setClientDisableCookies
                       NOTIFY changed)

    Q_PROPERTY(QString serverJunkPacketCount READ serverJunkPacketCount WRITE
                       setServerJunkPacketCount NOTIFY changed)
    Q_PROPERTY(QString serverJunkPacketMinSize READ serverJunkPacketMinSize WRITE
                       setServerJunkPacketMinSize NOTIFY changed)
    Q_PROPERTY(QString serverJunkPacketMaxSize READ serverJunkPacketMaxSize WRITE
                       setServerJunkPacketMaxSize NOTIFY changed)
    Q_PROPERTY(QString serverInitPacketJunkSize READ serverInitPacketJunkSize WRITE
                       setServerInitPacketJunkSize NOTIFY changed)
    Q_PROPERTY(QString serverResponsePacketJunkSize READ serverResponsePacketJunkSize WRITE
                       setServerResponsePacketJunkSize NOTIFY changed)
    Q_PROPERTY(QString serverCookieReplyPacketJunkSize READ serverCookieReplyPacketJunkSize WRITE
                       setServerCookieReplyPacketJunkSize NOTIFY changed)
    Q_PROPERTY(QString serverTransportPacketJunkSize READ serverTransportPacketJunkSize WRITE
                       setServerTransportPacketJunkSize NOTIFY changed)
    Q_PROPERTY(QString serverInitPacketMagicHeader READ serverInitPacketMagicHeader WRITE
                       setServerInitPacketMagicHeader NOTIFY changed)
    Q_PROPERTY(QString serverResponsePacketMagicHeader READ serverResponsePacketMagicHeader WRITE
                       setServerResponsePacketMagicHeader NOTIFY changed)
    Q_PROPERTY(QString serverUnderloadPacketMagicHeader READ serverUnderloadPacketMagicHeader WRITE
                       setServerUnderloadPacketMagicHeader NOTIFY changed)
    Q_PROPERTY(QString serverTransportPacketMagicHeader READ serverTransportPacketMagicHeader WRITE
                       setServerTransportPacketMagicHeader NOTIFY changed)
    Q_PROPERTY(QString serverSpecialJunk1 READ serverSpecialJunk1 WRITE setServerSpecialJunk1 NOTIFY
                       changed)
    Q_PROPERTY(QString serverSpecialJunk2 READ serverSpecialJunk2 WRITE setServerSpecialJunk2 NOTIFY
                       changed)
    Q_PROPERTY(QString serverSpecialJunk3 READ serverSpecialJunk3 WRITE setServerSpecialJunk3 NOTIFY
                       changed)
    Q_PROPERTY(QString serverSpecialJunk4 READ serverSpecialJunk4 WRITE setServerSpecialJunk4 NOTIFY
                       changed)
    Q_PROPERTY(QString serverSpecialJunk5 READ serverSpecialJunk5 WRITE setServerSpecialJunk5 NOTIFY
                       changed)
    Q_PROPERTY(QString serverContentPaddingAddition READ serverContentPaddingAddition WRITE
                       setServerContentPaddingAddition NOTIFY changed)
    Q_PROPERTY(QString serverRekeyAfterTime READ serverRekeyAfterTime WRITE setServerRekeyAfterTime
                       NOTIFY changed)
    Q_PROPERTY(QString serverRekeyTimeout READ serverRekeyTimeout WRITE setServerRekeyTimeout NOTIFY
                       changed)
    Q_PROPERTY(QString serverRejectAfterTime READ serverRejectAfterTime WRITE
                       setServerRejectAfterTime NOTIFY changed)
    Q_PROPERTY(QString serverKeepaliveTimeout READ serverKeepaliveTimeout WRITE
                       setServerKeepaliveTimeout NOTIFY changed)
    Q_PROPERTY(QString serverMaxHandshakeAttempts READ serverMaxHandshakeAttempts WRITE
                       setServerMaxHandshakeAttempts NOTIFY changed)
    Q_PROPERTY(bool serverHeaderProtectionEnabled READ serverHeaderProtectionEnabled WRITE
                       setServerHeaderProtectionEnabled NOTIFY changed)
    Q_PROPERTY(bool serverRandomTrailers READ serverRandomTrailers WRITE setServerRandomTrailers
                       NOTIFY changed)
    Q_PROPERTY(bool serverDisableCookies READ serverDisableCookies WRITE setServerDisableCookies
                       NOTIFY changed)

    // Property name to the message its field shows; nothing is saved while
    // the map holds a field of the part being saved.
    Q_PROPERTY(QVariantMap fieldErrors READ fieldErrors NOTIFY changed)
    // Property name to the ASCII form a host field will be saved as, where it
    // differs from the text typed.
    Q_PROPERTY(QVariantMap asciiForms READ asciiForms NOTIFY changed)

    Q_PROPERTY(bool isCwg2 READ isCwg2 NOTIFY changed)
    Q_PROPERTY(bool isCwg3 READ isCwg3 NOTIFY changed)

public:
    // A new model has no container and no client part, so the client properties read empty until
    // updateModel has run.
    explicit CwgConfigModel(QObject *parent = nullptr);

    // These four unprefixed properties belong to the server part and read it directly, because
    // serverConfig is a plain member that exists from construction. The client getters cannot do
    // the same, since their part may be absent.
    QString subnetAddress() const { return m_protocolConfig.serverConfig.subnetAddress; }
    void setSubnetAddress(const QString &value);
    // The server's port, kept as text so that an empty or half-typed entry can be held and shown
    // as it stands. clientPort is a separate value read from the client part.
    QString port() const { return m_protocolConfig.serverConfig.port; }
    void setPort(const QString &value);
    QString cascadeEndpoint() const { return m_protocolConfig.serverConfig.cascadeEndpoint; }
    // The server's own cascade entry. The client part has a separate pair, written through
    // setClientCascadeEndpoint and setClientCascadePort.
    void setCascadeEndpoint(const QString &value);
    QString cascadePort() const { return m_protocolConfig.serverConfig.cascadePort; }
    void setCascadePort(const QString &value);

    // While there is no client part (before the first load, or after a save
    // dropped it) the client properties read empty and their setters do nothing.
    QString clientMtu() const;
    void setClientMtu(const QString &value);
    // Host name and port of the client part have no WRITE accessor, so a page can show them but
    // cannot assign them.
    QString clientHostName() const;
    QString clientPort() const;
    QString clientCascadeEndpoint() const;
    // Host and port of the client's cascade arrive in two separate calls, so between them the pair
    // can be half entered. That is why the typed texts are held apart from the Endpoint line; see
    // setClientCascadeTexts.
    void setClientCascadeEndpoint(const QString &value);
    QString clientCascadePort() const;
    void setClientCascadePort(const QString &value);
    QString clientJunkPacketCount() const;
    void setClientJunkPacketCount(const QString &value);
    QString clientJunkPacketMinSize() const;
    // Minimum and maximum come through separate setters, so while a user changes both the two can
    // be out of order for a moment. A check on the pair belongs in fieldErrors, which sees both,
    // rather than in either setter.
    void setClientJunkPacketMinSize(const QString &value);
    QString clientJunkPacketMaxSize() const;
    void setClientJunkPacketMaxSize(const QString &value);
    QString clientSpecialJunk1() const;
    void setClientSpecialJunk1(const QString &value);
    QString clientSpecialJunk2() const;
    void setClientSpecialJunk2(const QString &value);
    QString clientSpecialJunk3() const;
    void setClientSpecialJunk3(const QString &value);
    QString clientSpecialJunk4() const;
    void setClientSpecialJunk4(const QString &value);
    QString clientSpecialJunk5() const;
    void setClientSpecialJunk5(const QString &value);
    QString clientContentPaddingAddition() const;
    void setClientContentPaddingAddition(const QString &value);
    QString clientRekeyAfterTime() const;
    void setClientRekeyAfterTime(const QString &value);
    QString clientRekeyTimeout() const;
    void setClientRekeyTimeout(const QString &value);
    QString clientRejectAfterTime() const;
    void setClientRejectAfterTime(const QString &value);
    QString clientKeepaliveTimeout() const;
    void setClientKeepaliveTimeout(const QString &value);
    QString clientMaxHandshakeAttempts() const;
    void setClientMaxHandshakeAttempts(const QString &value);
    // Read-only here, while serverHeaderProtectionEnabled has a setter: this choice is made on the
    // server page, and the client page can only show it.
    bool clientHeaderProtectionEnabled() const;
    bool clientRandomTrailers() const;
    // The property is a bool but the config field behind it is a QString, as the signature of
    // setClientSwitch shows.
    void setClientRandomTrailers(bool value);
    bool clientDisableCookies() const;
    void setClientDisableCookies(bool value);

    // From here the server half repeats the client's junk, padding and timing properties under its
    // own prefix. The two sets are stored in different structures, so a change to one does not by
    // itself reach the other.
    QString serverJunkPacketCount() const;
    void setServerJunkPacketCount(const QString &value);
    QString serverJunkPacketMinSize() const;
    void setServerJunkPacketMinSize(const QString &value);
    QString serverJunkPacketMaxSize() const;
    void setServerJunkPacketMaxSize(const QString &value);
    // The four packet junk sizes and the four magic headers below exist as server properties only,
    // so this model gives a page no way to edit a client value for them.
    QString serverInitPacketJunkSize() const;
    void setServerInitPacketJunkSize(const QString &value);
    QString serverResponsePacketJunkSize() const;
    void setServerResponsePacketJunkSize(const QString &value);
    QString serverCookieReplyPacketJunkSize() const;
    void setServerCookieReplyPacketJunkSize(const QString &value);
    QString serverTransportPacketJunkSize() const;
    void setServerTransportPacketJunkSize(const QString &value);
    QString serverInitPacketMagicHeader() const;
    void setServerInitPacketMagicHeader(const QString &value);
    QString serverResponsePacketMagicHeader() const;
    void setServerResponsePacketMagicHeader(const QString &value);
    QString serverUnderloadPacketMagicHeader() const;
    void setServerUnderloadPacketMagicHeader(const QString &value);
    QString serverTransportPacketMagicHeader() const;
    void setServerTransportPacketMagicHeader(const QString &value);
    QString serverSpecialJunk1() const;
    void setServerSpecialJunk1(const QString &value);
    QString serverSpecialJunk2() const;
    void setServerSpecialJunk2(const QString &value);
    QString serverSpecialJunk3() const;
    void setServerSpecialJunk3(const QString &value);
    QString serverSpecialJunk4() const;
    void setServerSpecialJunk4(const QString &value);
    QString serverSpecialJunk5() const;
    void setServerSpecialJunk5(const QString &value);
    QString serverContentPaddingAddition() const;
    void setServerContentPaddingAddition(const QString &value);
    QString serverRekeyAfterTime() const;
    void setServerRekeyAfterTime(const QString &value);
    QString serverRekeyTimeout() const;
    void setServerRekeyTimeout(const QString &value);
    QString serverRejectAfterTime() const;
    void setServerRejectAfterTime(const QString &value);
    QString serverKeepaliveTimeout() const;
    void setServerKeepaliveTimeout(const QString &value);
    QString serverMaxHandshakeAttempts() const;
    void setServerMaxHandshakeAttempts(const QString &value);
    bool serverHeaderProtectionEnabled() const;
    // The only way to change header protection through this model, as the client property has no
    // setter.
    void setServerHeaderProtectionEnabled(bool enabled);
    bool serverRandomTrailers() const;
    void setServerRandomTrailers(bool value);
    bool serverDisableCookies() const;
    void setServerDisableCookies(bool value);

    // Neither version flag has a member of its own, so both are worked out from the held state
    // when asked. Whatever changes that state must emit changed(), or a page keeps showing the
    // fields of the former version.
    bool isCwg2() const;
    bool isCwg3() const;

    // No member stores the errors, so the map is built from the current texts at each call and
    // cannot lag behind them. Its keys are property names such as "port"; renaming a property
    // means renaming its key too, or the message no longer finds its field.
    QVariantMap fieldErrors() const;
    // Built on demand like fieldErrors and keyed the same way. A host typed as VPN.Example.com is
    // listed as vpn.example.com, while one typed as vpn.example.com has no entry because the
    // stored form equals the text.
    QVariantMap asciiForms() const;

public slots:
    // Starts an edit. Both the working copy and the loaded copy must come from this same argument,
    // since a difference between them is what counts as an edit later.
    void updateModel(corvane::DockerContainer container,
                     const corvane::CwgProtocolConfig &protocolConfig);
    // Not const, unlike the queries below: a save can drop the client part, after which the client
    // properties read empty. Call it as the save step, not as a getter from a binding. The result
    // is returned by value.
    corvane::CwgProtocolConfig getProtocolConfig();
    // Takes no arguments, so the answer rests on the model's own state. It is const and can be
    // asked repeatedly during an edit without the effects getProtocolConfig may have.
    bool isServerSettingsEqual() const;
    // The four texts are passed in rather than taken from the properties, so a page can ask about
    // values it has not yet written through the setters.
    bool isHeadersEqual(const QString &h1, const QString &h2, const QString &h3,
                        const QString &h4) const;
    // Takes numbers although the size properties are text, so the conversion happens before the
    // call and a text that is no number cannot be represented here.
    bool isPacketSizeEqual(int s1, int s2, int s3, int s4) const;

signals:
    // Carries no hint of what changed, so a listener has to read again whatever it shows.
    void changed();

private:
    using ServerText = QString corvane::CwgServerConfig::*;
    using ClientText = QString corvane::CwgClientConfig::*;

    // Single point where a client field is read, so the missing client part is handled here once
    // and yields an empty text. The server side needs no such helper.
    QString clientText(ClientText member) const;
    // The field is named by a member pointer, for example &corvane::CwgServerConfig::port.
    // ServerText and ClientText are distinct types, so passing a client field here does not
    // compile.
    void setServerText(ServerText member, const QString &value);
    // Does nothing while there is no client part; it must not create one, or an edit would bring
    // back a profile that a save had dropped.
    void setClientText(ClientText member, const QString &value);
    // Takes a ServerText, not a pointer to a bool, because the config keeps its switches as text.
    // The spelling written here has to be one the matching bool getter reads back as the same
    // value.
    void setServerSwitch(ServerText member, bool value);
    // Client counterpart of setServerSwitch, with the same text storage and the same rule about a
    // missing client part as setClientText.
    void setClientSwitch(ClientText member, bool value);
    // Keeps both texts as typed; the Endpoint line moves only to an entry
    // that passes the checks.
    void setClientCascadeTexts(const QString &endpoint, const QString &port);

    // Stays None until updateModel supplies the container along with its configuration.
    corvane::DockerContainer m_container = corvane::DockerContainer::None;
    // The working copy: getters read it and setters write it, so it can hold texts that would not
    // pass the checks.
    corvane::CwgProtocolConfig m_protocolConfig;
    // Setters must leave this copy alone; if it followed the edits, every comparison with it would
    // report no change.
    corvane::CwgProtocolConfig m_loadedConfig;
};
