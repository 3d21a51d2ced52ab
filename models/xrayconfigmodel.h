/*
 * Exposes one Xray configuration as flat string and bool properties, though it is stored as nested
 * structs: the xhttp settings hold the xmux and padding ones, and mkcp stands beside them. Getters
 * read the working copy; setters write it through assignField, or through code of their own for
 * transport and SNI, so an equal value is silent and a real change ends in changed(). The editable
 * properties share that one signal, so a binding on one of them is evaluated again after an edit
 * to another. A round runs from updateModel through edits and checks to getProtocolConfig.
 */
#pragma once

#include "configs/xrayprotocolconfig.h"
#include "core/containerenum.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

// The editor behind the Xray settings pages: a working copy of one Xray
// configuration, the copy taken when it was loaded, the option lists and
// placeholders the pages show, and the judgement of what a save would do.
// Lives on the GUI thread.
class XrayConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString transport READ transport WRITE setTransport NOTIFY changed)
    Q_PROPERTY(QString security READ security WRITE setSecurity NOTIFY changed)
    Q_PROPERTY(QString flow READ flow WRITE setFlow NOTIFY changed)
    Q_PROPERTY(QString fingerprint READ fingerprint WRITE setFingerprint NOTIFY changed)
    Q_PROPERTY(QString sni READ sni WRITE setSni NOTIFY changed)
    Q_PROPERTY(QString alpn READ alpn WRITE setAlpn NOTIFY changed)

    Q_PROPERTY(QString xhttpMode READ xhttpMode WRITE setXhttpMode NOTIFY changed)
    Q_PROPERTY(QString xhttpHost READ xhttpHost WRITE setXhttpHost NOTIFY changed)
    Q_PROPERTY(QString xhttpPath READ xhttpPath WRITE setXhttpPath NOTIFY changed)
    Q_PROPERTY(QString xhttpUplinkMethod READ xhttpUplinkMethod WRITE setXhttpUplinkMethod NOTIFY
                       changed)
    Q_PROPERTY(bool xhttpDisableGrpc READ xhttpDisableGrpc WRITE setXhttpDisableGrpc NOTIFY changed)
    Q_PROPERTY(bool xhttpDisableSse READ xhttpDisableSse WRITE setXhttpDisableSse NOTIFY changed)
    Q_PROPERTY(QString xhttpSessionPlacement READ xhttpSessionPlacement WRITE
                       setXhttpSessionPlacement NOTIFY changed)
    Q_PROPERTY(QString xhttpSessionKey READ xhttpSessionKey WRITE setXhttpSessionKey NOTIFY changed)
    Q_PROPERTY(QString xhttpSeqPlacement READ xhttpSeqPlacement WRITE setXhttpSeqPlacement NOTIFY
                       changed)
    Q_PROPERTY(QString xhttpSeqKey READ xhttpSeqKey WRITE setXhttpSeqKey NOTIFY changed)
    Q_PROPERTY(QString xhttpUplinkDataPlacement READ xhttpUplinkDataPlacement WRITE
                       setXhttpUplinkDataPlacement NOTIFY changed)
    Q_PROPERTY(QString xhttpUplinkDataKey READ xhttpUplinkDataKey WRITE setXhttpUplinkDataKey NOTIFY
                       changed)
    Q_PROPERTY(QString xhttpUplinkChunkSize READ xhttpUplinkChunkSize WRITE setXhttpUplinkChunkSize
                       NOTIFY changed)
    Q_PROPERTY(QString xhttpScMaxBufferedPosts READ xhttpScMaxBufferedPosts WRITE
                       setXhttpScMaxBufferedPosts NOTIFY changed)
    Q_PROPERTY(QString xhttpScMaxEachPostBytesMin READ xhttpScMaxEachPostBytesMin WRITE
                       setXhttpScMaxEachPostBytesMin NOTIFY changed)
    Q_PROPERTY(QString xhttpScMaxEachPostBytesMax READ xhttpScMaxEachPostBytesMax WRITE
                       setXhttpScMaxEachPostBytesMax NOTIFY changed)
    Q_PROPERTY(QString xhttpScMinPostsIntervalMsMin READ xhttpScMinPostsIntervalMsMin WRITE
                       setXhttpScMinPostsIntervalMsMin NOTIFY changed)
    Q_PROPERTY(QString xhttpScMinPostsIntervalMsMax READ xhttpScMinPostsIntervalMsMax WRITE
                       setXhttpScMinPostsIntervalMsMax NOTIFY changed)
    Q_PROPERTY(QString xhttpScStreamUpServerSecsMin READ xhttpScStreamUpServerSecsMin WRITE
                       setXhttpScStreamUpServerSecsMin NOTIFY changed)
    Q_PROPERTY(QString xhttpScStreamUpServerSecsMax READ xhttpScStreamUpServerSecsMax WRITE
                       setXhttpScStreamUpServerSecsMax NOTIFY changed)

    Q_PROPERTY(QString mkcpTti READ mkcpTti WRITE setMkcpTti NOTIFY changed)
    Q_PROPERTY(QString mkcpMtu READ mkcpMtu WRITE setMkcpMtu NOTIFY changed)
    Q_PROPERTY(QString mkcpUplinkCapacity READ mkcpUplinkCapacity WRITE setMkcpUplinkCapacity NOTIFY
                       changed)
    Q_PROPERTY(QString mkcpDownlinkCapacity READ mkcpDownlinkCapacity WRITE setMkcpDownlinkCapacity
                       NOTIFY changed)
    Q_PROPERTY(QString mkcpCwndMultiplier READ mkcpCwndMultiplier WRITE setMkcpCwndMultiplier NOTIFY
                       changed)
    Q_PROPERTY(QString mkcpMaxSendingWindow READ mkcpMaxSendingWindow WRITE setMkcpMaxSendingWindow
                       NOTIFY changed)

    Q_PROPERTY(
            QString xPaddingBytesMin READ xPaddingBytesMin WRITE setXPaddingBytesMin NOTIFY changed)
    Q_PROPERTY(
            QString xPaddingBytesMax READ xPaddingBytesMax WRITE setXPaddingBytesMax NOTIFY changed)
    Q_PROPERTY(bool xPaddingObfsMode READ xPaddingObfsMode WRITE setXPaddingObfsMode NOTIFY changed)
    Q_PROPERTY(QString xPaddingKey READ xPaddingKey WRITE setXPaddingKey NOTIFY changed)
    Q_PROPERTY(QString xPaddingHeader READ xPaddingHeader WRITE setXPaddingHeader NOTIFY changed)
    Q_PROPERTY(QString xPaddingPlacement READ xPaddingPlacement WRITE setXPaddingPlacement NOTIFY
                       changed)
    Q_PROPERTY(QString xPaddingMethod READ xPaddingMethod WRITE setXPaddingMethod NOTIFY changed)

    Q_PROPERTY(bool xmuxEnabled READ xmuxEnabled WRITE setXmuxEnabled NOTIFY changed)
    Q_PROPERTY(QString xmuxMaxConcurrencyMin READ xmuxMaxConcurrencyMin WRITE
                       setXmuxMaxConcurrencyMin NOTIFY changed)
    Q_PROPERTY(QString xmuxMaxConcurrencyMax READ xmuxMaxConcurrencyMax WRITE
                       setXmuxMaxConcurrencyMax NOTIFY changed)
    Q_PROPERTY(QString xmuxMaxConnectionsMin READ xmuxMaxConnectionsMin WRITE
                       setXmuxMaxConnectionsMin NOTIFY changed)
    Q_PROPERTY(QString xmuxMaxConnectionsMax READ xmuxMaxConnectionsMax WRITE
                       setXmuxMaxConnectionsMax NOTIFY changed)
    Q_PROPERTY(QString xmuxCMaxReuseTimesMin READ xmuxCMaxReuseTimesMin WRITE
                       setXmuxCMaxReuseTimesMin NOTIFY changed)
    Q_PROPERTY(QString xmuxCMaxReuseTimesMax READ xmuxCMaxReuseTimesMax WRITE
                       setXmuxCMaxReuseTimesMax NOTIFY changed)
    Q_PROPERTY(QString xmuxHMaxRequestTimesMin READ xmuxHMaxRequestTimesMin WRITE
                       setXmuxHMaxRequestTimesMin NOTIFY changed)
    Q_PROPERTY(QString xmuxHMaxRequestTimesMax READ xmuxHMaxRequestTimesMax WRITE
                       setXmuxHMaxRequestTimesMax NOTIFY changed)
    Q_PROPERTY(QString xmuxHMaxReusableSecsMin READ xmuxHMaxReusableSecsMin WRITE
                       setXmuxHMaxReusableSecsMin NOTIFY changed)
    Q_PROPERTY(QString xmuxHMaxReusableSecsMax READ xmuxHMaxReusableSecsMax WRITE
                       setXmuxHMaxReusableSecsMax NOTIFY changed)
    Q_PROPERTY(QString xmuxHKeepAlivePeriod READ xmuxHKeepAlivePeriod WRITE setXmuxHKeepAlivePeriod
                       NOTIFY changed)

    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)

public:
    // Holds default settings until updateModel is called. As with other QObjects, a parent takes
    // over deletion.
    explicit XrayConfigModel(QObject *parent = nullptr);

    // The getters return copies. QString shares its data until one side is written, so this costs
    // little, and a later edit does not alter a text already handed out.
    QString site() const { return server().site; }
    // Writes the site alone, so site and SNI can come to differ; setSni brings them back together.
    void setSite(const QString &value) { assignField(server().site, value); }
    QString port() const { return server().port; }
    // Stores the text as given; the port rules are applied by validationErrors, not here.
    void setPort(const QString &value) { assignField(server().port, value); }
    QString transport() const { return server().xrayTransport; }
    // Choosing XHTTP also fills its empty settings with their defaults.
    void setTransport(const QString &value);
    // The stored choice. The SNI check goes by what xrayEffective::security makes of the whole
    // server config, not by this text alone.
    QString security() const { return server().xraySecurity; }
    void setSecurity(const QString &value) { assignField(server().xraySecurity, value); }
    // An empty text is a valid choice, the first of flowOptions. Loading leaves an empty flow as
    // it is, while resetToDefaults asks for the flow's default too.
    QString flow() const { return server().xrayFlow; }
    void setFlow(const QString &value) { assignField(server().xrayFlow, value); }
    // A client-side setting: when nothing on the server side changes with it, getProtocolConfig
    // first tries to rebuild the issued profile and drops it only if that fails.
    QString fingerprint() const { return server().xrayFingerprint; }
    void setFingerprint(const QString &value) { assignField(server().xrayFingerprint, value); }
    QString sni() const { return server().xraySni; }
    // The page edits one camouflage name: it is both the SNI and the site.
    void setSni(const QString &value);
    // One text even when it offers several protocols: "h2,http/1.1" is a single value.
    QString alpn() const { return server().xrayAlpn; }
    void setAlpn(const QString &value) { assignField(server().xrayAlpn, value); }

    // The xhttp settings can be edited under another transport and keep their values, but they
    // count as unsaved changes only while XHTTP is chosen. An edit made under another transport
    // still sends changed().
    QString xhttpMode() const { return xhttp().xhttpMode; }
    void setXhttpMode(const QString &value) { assignField(xhttp().xhttpMode, value); }
    // May be empty. A text that is neither an address nor a domain name is accepted by the setter
    // and reported by validationErrors while XHTTP is the transport.
    QString xhttpHost() const { return xhttp().xhttpHost; }
    void setXhttpHost(const QString &value) { assignField(xhttp().xhttpHost, value); }
    QString xhttpPath() const { return xhttp().xhttpPath; }
    void setXhttpPath(const QString &value) { assignField(xhttp().xhttpPath, value); }
    QString xhttpUplinkMethod() const { return xhttp().xhttpUplinkMethod; }
    void setXhttpUplinkMethod(const QString &value)
    {
        assignField(xhttp().xhttpUplinkMethod, value);
    }
    // The flags go through the bool overload of assignField, picked by the type of the referenced
    // field.
    bool xhttpDisableGrpc() const { return xhttp().xhttpDisableGrpc; }
    void setXhttpDisableGrpc(bool value) { assignField(xhttp().xhttpDisableGrpc, value); }
    bool xhttpDisableSse() const { return xhttp().xhttpDisableSse; }
    void setXhttpDisableSse(bool value) { assignField(xhttp().xhttpDisableSse, value); }
    // The setter takes any text: the option list guides the page, and validationErrors does not
    // look at this value.
    QString xhttpSessionPlacement() const { return xhttp().xhttpSessionPlacement; }
    void setXhttpSessionPlacement(const QString &value)
    {
        assignField(xhttp().xhttpSessionPlacement, value);
    }
    QString xhttpSessionKey() const { return xhttp().xhttpSessionKey; }
    void setXhttpSessionKey(const QString &value) { assignField(xhttp().xhttpSessionKey, value); }
    // Shares its option list with the session placement but is a field of its own, so the two can
    // be set differently.
    QString xhttpSeqPlacement() const { return xhttp().xhttpSeqPlacement; }
    void setXhttpSeqPlacement(const QString &value)
    {
        assignField(xhttp().xhttpSeqPlacement, value);
    }
    QString xhttpSeqKey() const { return xhttp().xhttpSeqKey; }
    void setXhttpSeqKey(const QString &value) { assignField(xhttp().xhttpSeqKey, value); }
    QString xhttpUplinkDataPlacement() const { return xhttp().xhttpUplinkDataPlacement; }
    void setXhttpUplinkDataPlacement(const QString &value)
    {
        assignField(xhttp().xhttpUplinkDataPlacement, value);
    }
    QString xhttpUplinkDataKey() const { return xhttp().xhttpUplinkDataKey; }
    void setXhttpUplinkDataKey(const QString &value)
    {
        assignField(xhttp().xhttpUplinkDataKey, value);
    }
    // Numbers are held as text throughout, so an empty field can be told from a typed "0" and a
    // half-typed entry is kept as it is.
    QString xhttpUplinkChunkSize() const { return xhttp().xhttpUplinkChunkSize; }
    void setXhttpUplinkChunkSize(const QString &value)
    {
        assignField(xhttp().xhttpUplinkChunkSize, value);
    }
    // A single value, unlike the min and max pairs that follow.
    QString xhttpScMaxBufferedPosts() const { return xhttp().xhttpScMaxBufferedPosts; }
    void setXhttpScMaxBufferedPosts(const QString &value)
    {
        assignField(xhttp().xhttpScMaxBufferedPosts, value);
    }
    // The two ends of a pair are separate edits, each with its own changed(). While 10 to 20
    // becomes 30 to 40, a receiver may see 30 to 20 in between, so it must not rely on the ends
    // being in order.
    QString xhttpScMaxEachPostBytesMin() const { return xhttp().xhttpScMaxEachPostBytesMin; }
    void setXhttpScMaxEachPostBytesMin(const QString &value)
    {
        assignField(xhttp().xhttpScMaxEachPostBytesMin, value);
    }
    QString xhttpScMaxEachPostBytesMax() const { return xhttp().xhttpScMaxEachPostBytesMax; }
    void setXhttpScMaxEachPostBytesMax(const QString &value)
    {
        assignField(xhttp().xhttpScMaxEachPostBytesMax, value);
    }
    QString xhttpScMinPostsIntervalMsMin() const { return xhttp().xhttpScMinPostsIntervalMsMin; }
    void setXhttpScMinPostsIntervalMsMin(const QString &value)
    {
        assignField(xhttp().xhttpScMinPostsIntervalMsMin, value);
    }
    QString xhttpScMinPostsIntervalMsMax() const { return xhttp().xhttpScMinPostsIntervalMsMax; }
    void setXhttpScMinPostsIntervalMsMax(const QString &value)
    {
        assignField(xhttp().xhttpScMinPostsIntervalMsMax, value);
    }
    QString xhttpScStreamUpServerSecsMin() const { return xhttp().xhttpScStreamUpServerSecsMin; }
    void setXhttpScStreamUpServerSecsMin(const QString &value)
    {
        assignField(xhttp().xhttpScStreamUpServerSecsMin, value);
    }
    QString xhttpScStreamUpServerSecsMax() const { return xhttp().xhttpScStreamUpServerSecsMax; }
    void setXhttpScStreamUpServerSecsMax(const QString &value)
    {
        assignField(xhttp().xhttpScStreamUpServerSecsMax, value);
    }

    // The mkcp settings behave like the xhttp ones. Changing the MTU while another transport is
    // chosen stores the value and sends changed(), but the unsaved flag stays as it was until mKCP
    // is chosen.
    QString mkcpTti() const { return mkcp().mkcpTti; }
    void setMkcpTti(const QString &value) { assignField(mkcp().mkcpTti, value); }
    QString mkcpMtu() const { return mkcp().mkcpMtu; }
    void setMkcpMtu(const QString &value) { assignField(mkcp().mkcpMtu, value); }
    QString mkcpUplinkCapacity() const { return mkcp().mkcpUplinkCapacity; }
    void setMkcpUplinkCapacity(const QString &value)
    {
        assignField(mkcp().mkcpUplinkCapacity, value);
    }
    QString mkcpDownlinkCapacity() const { return mkcp().mkcpDownlinkCapacity; }
    void setMkcpDownlinkCapacity(const QString &value)
    {
        assignField(mkcp().mkcpDownlinkCapacity, value);
    }
    QString mkcpCwndMultiplier() const { return mkcp().mkcpCwndMultiplier; }
    void setMkcpCwndMultiplier(const QString &value)
    {
        assignField(mkcp().mkcpCwndMultiplier, value);
    }
    // The one mKCP setting without a placeholder method below, so the page gets no default text
    // for it from this model.
    QString mkcpMaxSendingWindow() const { return mkcp().mkcpMaxSendingWindow; }
    void setMkcpMaxSendingWindow(const QString &value)
    {
        assignField(mkcp().mkcpMaxSendingWindow, value);
    }

    // The padding settings sit inside the xhttp ones, so they too drop out of the comparison when
    // another transport is chosen.
    QString xPaddingBytesMin() const { return padding().xPaddingBytesMin; }
    void setXPaddingBytesMin(const QString &value)
    {
        assignField(padding().xPaddingBytesMin, value);
    }
    QString xPaddingBytesMax() const { return padding().xPaddingBytesMax; }
    void setXPaddingBytesMax(const QString &value)
    {
        assignField(padding().xPaddingBytesMax, value);
    }
    // Switching this leaves the key, header, placement and method as entered, so turning it off
    // and on again loses nothing.
    bool xPaddingObfsMode() const { return padding().xPaddingObfsMode; }
    void setXPaddingObfsMode(bool value) { assignField(padding().xPaddingObfsMode, value); }
    QString xPaddingKey() const { return padding().xPaddingKey; }
    void setXPaddingKey(const QString &value) { assignField(padding().xPaddingKey, value); }
    QString xPaddingHeader() const { return padding().xPaddingHeader; }
    void setXPaddingHeader(const QString &value) { assignField(padding().xPaddingHeader, value); }
    QString xPaddingPlacement() const { return padding().xPaddingPlacement; }
    void setXPaddingPlacement(const QString &value)
    {
        assignField(padding().xPaddingPlacement, value);
    }
    QString xPaddingMethod() const { return padding().xPaddingMethod; }
    void setXPaddingMethod(const QString &value) { assignField(padding().xPaddingMethod, value); }

    // validationErrors looks at the limits below only while this is true. The setter leaves them
    // as entered, so a clash between them can surface when XMux is turned on.
    bool xmuxEnabled() const { return xmux().xmuxEnabled; }
    void setXmuxEnabled(bool value) { assignField(xmux().xmuxEnabled, value); }
    // For the check against maxConnections a range counts as set when either end is limited, so a
    // lone max of "16" is enough.
    QString xmuxMaxConcurrencyMin() const { return xmux().xmuxMaxConcurrencyMin; }
    void setXmuxMaxConcurrencyMin(const QString &value)
    {
        assignField(xmux().xmuxMaxConcurrencyMin, value);
    }
    QString xmuxMaxConcurrencyMax() const { return xmux().xmuxMaxConcurrencyMax; }
    void setXmuxMaxConcurrencyMax(const QString &value)
    {
        assignField(xmux().xmuxMaxConcurrencyMax, value);
    }
    // Moving the limit from concurrency to connections may pass through a state with both set. The
    // setters allow that and validationErrors reports it, so the two can be edited in either
    // order.
    QString xmuxMaxConnectionsMin() const { return xmux().xmuxMaxConnectionsMin; }
    void setXmuxMaxConnectionsMin(const QString &value)
    {
        assignField(xmux().xmuxMaxConnectionsMin, value);
    }
    QString xmuxMaxConnectionsMax() const { return xmux().xmuxMaxConnectionsMax; }
    void setXmuxMaxConnectionsMax(const QString &value)
    {
        assignField(xmux().xmuxMaxConnectionsMax, value);
    }
    // This range and the two after it may be combined with either of the limits above; the check
    // for a clash does not look at them.
    QString xmuxCMaxReuseTimesMin() const { return xmux().xmuxCMaxReuseTimesMin; }
    void setXmuxCMaxReuseTimesMin(const QString &value)
    {
        assignField(xmux().xmuxCMaxReuseTimesMin, value);
    }
    QString xmuxCMaxReuseTimesMax() const { return xmux().xmuxCMaxReuseTimesMax; }
    void setXmuxCMaxReuseTimesMax(const QString &value)
    {
        assignField(xmux().xmuxCMaxReuseTimesMax, value);
    }
    QString xmuxHMaxRequestTimesMin() const { return xmux().xmuxHMaxRequestTimesMin; }
    void setXmuxHMaxRequestTimesMin(const QString &value)
    {
        assignField(xmux().xmuxHMaxRequestTimesMin, value);
    }
    QString xmuxHMaxRequestTimesMax() const { return xmux().xmuxHMaxRequestTimesMax; }
    void setXmuxHMaxRequestTimesMax(const QString &value)
    {
        assignField(xmux().xmuxHMaxRequestTimesMax, value);
    }
    QString xmuxHMaxReusableSecsMin() const { return xmux().xmuxHMaxReusableSecsMin; }
    void setXmuxHMaxReusableSecsMin(const QString &value)
    {
        assignField(xmux().xmuxHMaxReusableSecsMin, value);
    }
    QString xmuxHMaxReusableSecsMax() const { return xmux().xmuxHMaxReusableSecsMax; }
    void setXmuxHMaxReusableSecsMax(const QString &value)
    {
        assignField(xmux().xmuxHMaxReusableSecsMax, value);
    }
    // Not a range: an empty text here is not turned into "0" for the comparison, as the ends of
    // the ranges above are.
    QString xmuxHKeepAlivePeriod() const { return xmux().xmuxHKeepAlivePeriod; }
    void setXmuxHKeepAlivePeriod(const QString &value)
    {
        assignField(xmux().xmuxHKeepAlivePeriod, value);
    }

    // Fixed option lists of the pages' choosers.
    Q_INVOKABLE QStringList flowOptions() const;
    // Returns the same constants the SNI check compares with, so a chosen entry can be stored
    // without mapping.
    Q_INVOKABLE QStringList securityOptions() const;
    // These are the constants setTransport and the comparison test for, so a chosen entry has to
    // be passed on unchanged. Another spelling would not match XHTTP, and its defaults would not
    // be filled in.
    Q_INVOKABLE QStringList transportOptions() const;
    Q_INVOKABLE QStringList fingerprintOptions() const;
    Q_INVOKABLE QStringList alpnOptions() const;
    Q_INVOKABLE QStringList xhttpModeOptions() const;
    Q_INVOKABLE QStringList xhttpUplinkMethodOptions() const;
    Q_INVOKABLE QStringList xhttpSessionPlacementOptions() const;
    // Follows the session placement list: an entry added there shows up here too.
    Q_INVOKABLE QStringList xhttpSeqPlacementOptions() const;
    // Offers Body and Auto, which the session and sequence lists lack, and has no Path, Query or
    // None.
    Q_INVOKABLE QStringList xhttpUplinkDataPlacementOptions() const;
    Q_INVOKABLE QStringList xPaddingPlacementOptions() const;
    Q_INVOKABLE QStringList xPaddingMethodOptions() const;

    // Placeholders of the input fields: what Xray uses for an empty field.
    // Never written into the settings.
    Q_INVOKABLE QString mkcpDefaultTti() const;
    Q_INVOKABLE QString mkcpDefaultUplinkCapacity() const;
    Q_INVOKABLE QString mkcpDefaultDownlinkCapacity() const;
    Q_INVOKABLE QString mkcpDefaultMtu() const;
    Q_INVOKABLE QString mkcpDefaultCwndMultiplier() const;
    // The same constant the reinstall question falls back on, so typing the shown port into a
    // field that was loaded empty does not call for a reinstall.
    Q_INVOKABLE QString portDefault() const;
    Q_INVOKABLE QString xhttpHostDefault() const;
    Q_INVOKABLE QString xhttpUplinkChunkSizeDefault() const;
    // Min and Max have a placeholder each, since the two ends are edited as separate fields.
    Q_INVOKABLE QString scMaxEachPostBytesMinDefault() const;
    Q_INVOKABLE QString scMaxEachPostBytesMaxDefault() const;
    Q_INVOKABLE QString scMinPostsIntervalMsMinDefault() const;
    Q_INVOKABLE QString scMinPostsIntervalMsMaxDefault() const;
    Q_INVOKABLE QString scStreamUpServerSecsMinDefault() const;
    Q_INVOKABLE QString scStreamUpServerSecsMaxDefault() const;
    Q_INVOKABLE QString xPaddingKeyDefault() const;
    Q_INVOKABLE QString xPaddingHeaderDefault() const;
    Q_INVOKABLE QString xPaddingBytesMinDefault() const;
    Q_INVOKABLE QString xPaddingBytesMaxDefault() const;

    // Change analysis. `pendingPort` is the text of the page's port field,
    // which may run ahead of the `port` property; empty means `port` applies.
    Q_INVOKABLE bool hasUnsavedChanges() const;
    // Returns a full copy; changing it has no effect on the model.
    Q_INVOKABLE corvane::XrayServerConfig pendingServerConfig(const QString &pendingPort) const;
    // Edits to client-side settings alone give false, and saveDescription then says that the
    // server stays as it is.
    Q_INVOKABLE bool pendingChangeTouchesServer(const QString &pendingPort) const;
    // Asks whether connections already shared would stop working. saveDescription uses the answer
    // when the server settings change as well.
    Q_INVOKABLE bool pendingChangeBreaksIssuedConfigs(const QString &pendingPort) const;
    // The port alone decides this: other server changes, however large, do not make it true.
    Q_INVOKABLE bool pendingChangeRequiresReinstall(const QString &pendingPort) const;
    // Puts the three questions above with the same pendingPort and picks one of four texts. The
    // result is a plain string, not a property with a signal, so it has to be asked for again
    // after the port text or a setting changes.
    Q_INVOKABLE QString saveDescription(const QString &pendingPort) const;

    // Validation of the working settings; empty when they may be saved.
    Q_INVOKABLE static bool isValidSni(const QString &sni);
    // Differs from isValidSni in accepting an empty text. Both are static, so they can check a
    // text that is still being typed, before it reaches the model.
    Q_INVOKABLE static bool isValidHost(const QString &host);
    // Neither changes the settings nor stops getProtocolConfig, so the caller has to look at the
    // list before saving. An imported config with an empty port gets no port message.
    Q_INVOKABLE QStringList validationErrors() const;
    // The message the port field shows for text (empty when it may be saved).
    Q_INVOKABLE static QString portError(const QString &text);

    // Fills the empty fields of the settings, flow excluded: what every load
    // and apply of settings that are not imported does.
    static void applyDefaultsToServerConfig(corvane::XrayServerConfig &config);

public slots:
    // The one call that sets the baseline. After a save it has to be given the saved config, or
    // later comparisons go on against the old one and the changes still count as unsaved.
    void updateModel(corvane::DockerContainer container,
                     const corvane::XrayProtocolConfig &protocolConfig);
    // Meant for saving, not for peeking at values: it may drop or rebuild the client profile in
    // the working settings on the way. The properties serve for reading.
    corvane::XrayProtocolConfig getProtocolConfig();
    // An edit like the others: the baseline still holds what was loaded, so the questions above
    // compare the defaults with it.
    void resetToDefaults();
    // For settings that arrive as a whole. It replaces the server part and leaves the client part
    // of the working config for getProtocolConfig to settle.
    void applyServerConfig(const corvane::XrayServerConfig &serverConfig);
    // Goes by the working settings. A port text not yet stored through setPort is missed here;
    // pendingChangeTouchesServer takes it into account.
    bool isServerSettingsEqual() const;

signals:
    // Sent once the working settings are written and the unsaved flag is refreshed. A receiver
    // that edits again nests another changed() inside this one, so it needs an end to that, such
    // as writing a value that is already set.
    void changed();
    // Sent when the flag ends up different from what it was before the edit, so a second edit to
    // an already changed config does not repeat it.
    void hasUnsavedChangesChanged();

private:
    // Writing through this reference sends no signal and leaves the flag stale. A writer has to
    // read hasUnsavedChanges before the write and call emitChanged after it.
    corvane::XrayServerConfig &server() { return m_config.serverConfig; }
    const corvane::XrayServerConfig &server() const { return m_config.serverConfig; }
    corvane::XrayXhttpConfig &xhttp() { return m_config.serverConfig.xhttp; }
    const corvane::XrayXhttpConfig &xhttp() const { return m_config.serverConfig.xhttp; }
    // Part of the xhttp settings: assigning a new XrayXhttpConfig replaces these and the padding
    // settings as well.
    corvane::XrayXmuxConfig &xmux() { return m_config.serverConfig.xhttp.xmux; }
    const corvane::XrayXmuxConfig &xmux() const { return m_config.serverConfig.xhttp.xmux; }
    corvane::XrayXPaddingConfig &padding() { return m_config.serverConfig.xhttp.xPadding; }
    const corvane::XrayXPaddingConfig &padding() const
    {
        return m_config.serverConfig.xhttp.xPadding;
    }
    corvane::XrayMkcpConfig &mkcp() { return m_config.serverConfig.mkcp; }
    const corvane::XrayMkcpConfig &mkcp() const { return m_config.serverConfig.mkcp; }

    // The common path of the plain setters. A setter that writes more than one field, as setSni
    // does, cannot use it twice without sending changed() with half the edit done.
    void assignField(QString &field, const QString &value);
    void assignField(bool &field, bool value);
    bool differsFromBaseline() const;
    // hadUnsavedChanges has to be the state before the write. With the state after it, a flip
    // would look like no change and hasUnsavedChangesChanged would not be sent.
    void emitChanged(bool hadUnsavedChanges);

    corvane::DockerContainer m_container = corvane::DockerContainer::None;
    // The working copy. Its serverConfig is what gets compared for unsaved changes; the client
    // part is not looked at for that.
    corvane::XrayProtocolConfig m_config;
    // Has to stay declared before m_baselineComparable: members are initialised in the order of
    // declaration, and the constructor builds the comparable form from this one.
    corvane::XrayProtocolConfig m_baseline;
    // The baseline changes only in updateModel: its comparable form is kept
    // rather than rebuilt on every keystroke. The working settings change only
    // through emitChanged's callers, so the answer is kept from the last one.
    QJsonObject m_baselineComparable;
    bool m_hasUnsavedChanges = false;
};
