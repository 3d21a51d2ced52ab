#pragma once

#include "settings/serverdescription.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class ContainersModel;
class ServersController;
class ServersModel;
class SettingsController;

// The QML adaptor of the servers list, published by the composition root. It
// holds the objects it works on; none of them is owned.
//
// It keeps the display-ready descriptions of the stored servers as the last
// rebuild left them, feeds the server list and the two container models, and
// tracks the default server and the server (and container) being edited.
// Lookups of an id that is not listed answer from an empty description.
//
// At start a long list first gets only the default server's row, the rest on
// a worker (updateModelAtStart). Meanwhile the default server's properties,
// hasServersFromGatewayApi and hasServerWithWriteAccess answer from that row
// (and tell of their change when the rows come); a question about another
// server, an index or the count builds the rows at once.
class ServersUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString defaultServerId READ getDefaultServerId NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString defaultServerName READ getDefaultServerName NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString defaultServerDefaultContainerName READ getDefaultServerDefaultContainerName
                       NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString defaultServerDescriptionCollapsed READ getDefaultServerDescriptionCollapsed
                       NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString defaultServerImagePathCollapsed READ getDefaultServerImagePathCollapsed
                       NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString defaultServerDescriptionExpanded READ getDefaultServerDescriptionExpanded
                       NOTIFY defaultServerIdChanged)
    Q_PROPERTY(
            bool isDefaultServerDefaultContainerHasSplitTunneling READ
                    isDefaultServerDefaultContainerHasSplitTunneling NOTIFY defaultServerIdChanged)
    Q_PROPERTY(
            bool isDefaultServerFromApi READ isDefaultServerFromApi NOTIFY defaultServerIdChanged)
    Q_PROPERTY(bool defaultServerHasOutdatedCwgContainer READ
                       getDefaultServerHasOutdatedCwgContainer NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString processedServerId READ getProcessedServerId WRITE setProcessedServerId NOTIFY
                       processedServerIdChanged)
    Q_PROPERTY(int processedContainerIndex READ getProcessedContainerIndex WRITE
                       setProcessedContainerIndex NOTIFY processedContainerIndexChanged)
    Q_PROPERTY(bool processedServerIsPremium READ getProcessedServerIsPremium NOTIFY
                       processedServerIdChanged)
    Q_PROPERTY(bool hasServersFromGatewayApi READ hasServersFromGatewayApi NOTIFY
                       hasServersFromGatewayApiChanged)
    Q_PROPERTY(bool isAdVisible READ isAdVisible NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString adHeader READ adHeader NOTIFY defaultServerIdChanged)
    Q_PROPERTY(QString adDescription READ adDescription NOTIFY defaultServerIdChanged)

public:
    ServersUiController(ServersController *serversController,
                        SettingsController *settingsController, ServersModel *serversModel,
                        ContainersModel *containersModel,
                        ContainersModel *defaultServerContainersModel, QObject *parent = nullptr);

public slots:
    // Properties of the default server.
    QString getDefaultServerId() const;
    QString getDefaultServerName() const;
    QString getDefaultServerDefaultContainerName() const;
    QString getDefaultServerDescriptionCollapsed() const;
    QString getDefaultServerImagePathCollapsed() const;
    QString getDefaultServerDescriptionExpanded() const;
    bool isDefaultServerDefaultContainerHasSplitTunneling() const;
    bool isDefaultServerFromApi() const;
    bool getDefaultServerHasOutdatedCwgContainer() const;
    bool isAdVisible() const;
    QString adHeader() const;
    QString adDescription() const;

    // The server and container being edited.
    QString getProcessedServerId() const { return m_processedServerId; }
    int getProcessedContainerIndex() const { return m_processedContainerIndex; }
    bool getProcessedServerIsPremium() const;
    bool hasServersFromGatewayApi() const;

    // Questions about one server.
    bool hasServerWithWriteAccess() const;
    QString serverName(const QString &serverId) const;
    QString serverHostName(const QString &serverId) const;
    int serverDefaultContainer(const QString &serverId) const;
    bool isServerFromApi(const QString &serverId) const;
    bool isServerCountrySelectionAvailable(const QString &serverId) const;
    bool isServerHasWriteAccess(const QString &serverId) const;
    bool serverHasInstalledContainers(const QString &serverId) const;
    QString serverAdEndpoint(const QString &serverId) const;
    bool isServerRenewalAvailable(const QString &serverId) const;
    bool isServerSubscriptionExpired(const QString &serverId) const;
    bool isServerSubscriptionExpiringSoon(const QString &serverId) const;
    bool isProcessedServerHasWriteAccess() const;
    bool isDefaultServerCurrentlyProcessed() const;
    bool serverHasOutdatedCwgContainer(const QString &serverId) const;
    bool isContainerOutdatedCwg(int containerIndex) const;
    bool isProcessedContainerOutdatedCwg() const;
    QString getServerId(int index) const;
    int getServerIndexById(const QString &serverId) const;
    int getServersCount() const;
    QStringList getAllInstalledServicesName(int serverIndex) const;

    // Actions.
    void setDefaultServer(const QString &serverId);
    void setDefaultServerAtIndex(int index);
    void setProcessedServerId(const QString &serverId);
    void setProcessedContainerIndex(int index);
    void removeServer(const QString &serverId);
    void removeServerAtIndex(int index);
    void editServerName(const QString &serverId, const QString &name);
    void setDefaultContainer(const QString &serverId, int containerIndex);
    void setDefaultContainerAtIndex(int index, int containerIndex);
    void toggleCorvaneDns(bool enabled);
    void onDefaultServerChanged(const QString &defaultServerId);
    // One server of the list was added, changed or removed: its row alone is
    // built again, inserted or dropped, and the list model changes by that
    // row (a long list is never rebuilt for one server). Each may be told
    // more than once of the same change.
    void onServerAdded(const QString &serverId);
    void onServerEdited(const QString &serverId);
    void onServerRemoved(const QString &serverId);
    void updateModel();
    // As updateModel, the rows built on a worker from a copy of the stored
    // entries (a restored list of a thousand servers would hold the window);
    // the model takes them unless a rebuild on this thread came meanwhile.
    // `then` runs on this thread once the model is current either way.
    void updateModelInBackground(std::function<void()> then = {});
    // The first build, at start. A list the repository is still reading gets
    // the default server's row now and its whole rows from a worker; a later
    // rebuild wins over them. `then` runs on this thread once the rows are
    // all there.
    void updateModelAtStart(std::function<void()> then = {});

signals:
    // From editServerName: the refusal of an entry of the retired first
    // gateway format, as an error and then as a hint; and a default server
    // or DNS switch the settings store refused.
    void errorOccurred(const QString &errorMessage);
    void finished(const QString &message);
    void defaultServerIdChanged(const QString &serverId);
    void processedServerIdChanged(const QString &serverId);
    void processedContainerIndexChanged(int index);
    void hasServersFromGatewayApiChanged();
    // Asks the wiring to refill the service countries of the processed server.
    void updateApiCountryModel();

private:
    const corvane::ServerDescription &description(const QString &serverId) const;
    // Null when the id is not listed.
    const corvane::ServerDescription *findDescription(const QString &serverId) const;
    // Builds the whole rows now when only the default server's row is there.
    void ensureRows() const;
    // Rows built by `build` on a worker, taken unless a rebuild of a later
    // revision came meanwhile; then `then`, either way.
    void buildOnWorker(quint64 revision, std::function<QList<corvane::ServerDescription>()> build,
                       std::function<void()> then);
    const corvane::ServerDescription &defaultDescription() const;
    bool isListed(const QString &serverId) const;
    // A gateway server whose location can be chosen: its countries come from
    // the wiring, not from a container map.
    static bool offersCountries(const corvane::ServerDescription &description);
    // `forModel` is the model's own copy of the rows, made by the worker that
    // built them (made here when none is given): the rows and the model never
    // share one list, so the first change of a row copies no whole list on
    // the window's thread.
    void applyDescriptions(QList<corvane::ServerDescription> descriptions,
                           std::optional<QList<corvane::ServerDescription>> forModel = {});
    // The row of `serverId` made to match the repository; false when only a
    // whole rebuild can (rows not all there yet, or a place not at the end).
    bool updateRow(const QString &serverId);
    // What a whole rebuild tells besides the rows, after one row changed.
    void afterRowChange(const QString &serverId, bool hadGateway);
    int rowOf(const QString &serverId) const;
    void refreshProcessedContainers();
    void refreshDefaultContainers();

    ServersController *m_serversController;
    SettingsController *m_settingsController;
    ServersModel *m_serversModel;
    ContainersModel *m_containersModel;
    ContainersModel *m_defaultServerContainersModel;

    QList<corvane::ServerDescription> m_descriptions;
    // Counts the rebuilds asked for: a worker's rows older than the last one
    // are dropped.
    quint64 m_modelRevision = 0;
    // Only the default server's row is there (see updateModelAtStart).
    bool m_rowsProvisional = false;
    // Rows of the current revision are being built on a worker.
    bool m_rowsOnWorker = false;
    QString m_processedServerId;
    int m_processedContainerIndex = -1;
};
