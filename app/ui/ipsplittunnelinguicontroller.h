#pragma once

#include "core/settingchange.h"

#include <QObject>
#include <QString>

class IpSplitTunnelingController;
class IpSplitTunnelingModel;

// The QML face of site split tunnelling: keeps the site model in step with the
// current mode's stored sites, turns the page's edits into calls of the tunnel
// runtime's site controller, and reports each outcome as a translated text. It
// holds the objects it works on; none of them is owned. GUI thread only.
class IpSplitTunnelingUiController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int routeMode READ getRouteMode WRITE setRouteMode NOTIFY routeModeChanged)
    Q_PROPERTY(bool isSplitTunnelingEnabled READ isSplitTunnelingEnabled NOTIFY
                       isSplitTunnelingEnabledChanged)

public:
    // Fills the model once; the shell calls updateModel on every later change.
    IpSplitTunnelingUiController(IpSplitTunnelingController *ipSplitTunnelingController,
                                 IpSplitTunnelingModel *ipSplitTunnelingModel,
                                 QObject *parent = nullptr);

public slots:
    void updateModel();

    void toggleSplitTunneling(bool enabled);
    bool isSplitTunnelingEnabled() const;
    // The stored list of that mode becomes the current one.
    void setRouteMode(int routeMode);
    int getRouteMode() const;

    // A refused entry (invalid, or listed already) gives no message.
    void addSite(const QString &hostname);
    void removeSite(int index);
    void removeSites();

    void importSites(const QString &fileName, bool replaceExisting);
    // An empty name is a cancelled dialog and stays silent.
    void exportSites(const QString &fileName);

signals:
    void routeModeChanged();
    void isSplitTunnelingEnabledChanged();
    void finished(const QString &message);
    void errorOccurred(const QString &errorMessage);
    // Emitted on other platforms only.
    void saveFile(const QString &fileName, const QString &data);

private:
    void tell(corvane::SettingChange change, const QString &done);
    QString withIpv6Note(const QString &message, bool ipv6) const;
    static bool holdsIpv6(const QStringList &sites);

    IpSplitTunnelingController *m_ipSplitTunnelingController;
    IpSplitTunnelingModel *m_ipSplitTunnelingModel;
};
