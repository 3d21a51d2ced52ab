/*
 * Holds one description per server, answers questions about the default, the processed or a given
 * server from those rows, and carries out changes to them. A change goes to ServersController
 * first; after it succeeds, one row is rebuilt, or the whole list where that is not possible, and
 * the list and container models and the signals follow. At start only the default server's row may
 * exist, so a lookup that misses builds the rest on the spot. Full builds can also run on a pool
 * thread, and a revision counter discards results that a newer build has overtaken.
 */
#include "app/ui/serversuicontroller.h"

#include "app/services/settingscontroller.h"
#include "configs/apiutils.h"
#include "configs/containerconfig.h"
#include "configs/wireguardclientvalues.h"
#include "core/containerutils.h"
#include "core/cryptoutils.h"
#include "core/errorcode.h"
#include "core/protocolconstants.h"
#include "models/containersmodel.h"
#include "models/serversmodel.h"
#include "server/knownhosts.h"
#include "settings/serverscontroller.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <algorithm>

using corvane::ContainerConfig;
using corvane::DockerContainer;
using corvane::ServerDescription;
namespace ContainerUtils = corvane::ContainerUtils;

namespace {

// Gives lookups that return a reference something that outlives the call when no row matches, so
// callers can read fields without a null check.
const ServerDescription &emptyDescription()
{
    static const ServerDescription empty;
    return empty;
}

// A copy of the rows that shares nothing with them: the model's, so that a
// row changed later in either list copies that row alone.
QList<ServerDescription> unsharedCopy(const QList<ServerDescription> &rows)
{
    // Plain assignment would share the list's buffer until the first write, and that write would
    // then copy every row. Appending to a list that has reserved its own storage pays for the copy
    // here, which buildOnWorker does off the GUI thread.
    QList<ServerDescription> copy;
    copy.reserve(rows.size());
    copy.append(rows);
    return copy;
}

// False for an empty list. Callers take this answer before and after a change and signal only when
// the two differ.
bool anyFromGateway(const QList<ServerDescription> &descriptions)
{
    return std::any_of(descriptions.cbegin(), descriptions.cend(),
                       [](const ServerDescription &d) { return d.isServerFromGatewayApi; });
}

// A CWG container runs the current protocol generation only when its server
// settings record "3.1"; no record counts as an older one.
bool isOutdatedCwg(const QMap<DockerContainer, ContainerConfig> &containers,
                   DockerContainer container)
{
    // Looks up without inserting. A container that is absent, or has no CWG config, is not
    // outdated; one whose config records no version is, because the empty text differs from the
    // current version.
    const auto it = containers.constFind(container);
    if (it == containers.cend())
        return false;
    const corvane::CwgProtocolConfig *cwg = it->getCwgProtocolConfig();
    return cwg && cwg->serverConfig.protocolVersion != corvane::protocols::cwg::cwgV3;
}

// Judged from the parsed ranges, as the connection judges them: a full
// tunnel written in any order or spacing is one.
template <typename Client> bool routesOnlyPart(const Client &client)
{
    // The parsed list and the config text are two sources, and either is enough to show a partial
    // tunnel. An empty list says nothing, so the text decides then.
    if (!client.allowedIps.isEmpty() && !corvane::routesEverything(client.allowedIps))
        return true;
    if (client.config.isEmpty())
        return false;
    const std::optional<QString> written =
            corvane::wireGuardTextValue(client.config, u"AllowedIPs");
    return written && !corvane::routesEverything(QStringList{ *written });
}

// These names are not translated. An empty result means the container has no name to show, and
// getAllInstalledServicesName leaves it out.
QString serviceName(DockerContainer container)
{
    switch (container) {
    case DockerContainer::TorWebSite:
        return QStringLiteral("TOR");
    case DockerContainer::Dns:
        return QStringLiteral("DNS");
    case DockerContainer::Sftp:
        return QStringLiteral("SFTP");
    case DockerContainer::Socks5Proxy:
        return QStringLiteral("SOCKS5");
    case DockerContainer::MtProxy:
        return QStringLiteral("MTProxy");
    case DockerContainer::Telemt:
        return QStringLiteral("Telemt");
    case DockerContainer::TProxy:
        return QStringLiteral("TProxy");
    default:
        return QString();
    }
}

} // namespace

// Only stores the pointers: no row is built and no signal is connected here. The rows arrive with
// the first update, or with the first getter that needs them once they are marked provisional.
ServersUiController::ServersUiController(ServersController *serversController,
                                         SettingsController *settingsController,
                                         ServersModel *serversModel,
                                         ContainersModel *containersModel,
                                         ContainersModel *defaultServerContainersModel,
                                         QObject *parent)
    : QObject(parent), m_serversController(serversController),
      m_settingsController(settingsController), m_serversModel(serversModel),
      m_containersModel(containersModel),
      m_defaultServerContainersModel(defaultServerContainersModel)
{
}

// --- lookups ----------------------------------------------------------------

const ServerDescription *ServersUiController::findDescription(const QString &serverId) const
{
    // An empty id can match no server, so it must not set off the full build below.
    if (serverId.isEmpty())
        return nullptr;
    // The pointer leads into m_descriptions and holds only until the rows next change, so callers
    // must not keep it across an update.
    const auto find = [this, &serverId]() -> const ServerDescription * {
        for (const ServerDescription &d : m_descriptions) {
            if (d.serverId == serverId)
                return &d;
        }
        return nullptr;
    };
    // A hit is answered at once even while the rows are provisional, so questions about the
    // default server do not force the whole list to be built.
    if (const ServerDescription *found = find())
        return found;
    // With complete rows a miss is final. With provisional ones the server may just not have its
    // row yet, so the list is built and searched once more.
    if (!m_rowsProvisional)
        return nullptr;
    ensureRows();
    return find();
}

// Never fails: an unknown or empty id yields the empty description, so the getters built on it
// return that description's default values. Where "unknown" must be told apart, use isListed or
// findDescription.
const ServerDescription &ServersUiController::description(const QString &serverId) const
{
    const ServerDescription *found = findDescription(serverId);
    return found ? *found : emptyDescription();
}

// Builds on the calling thread and, through applyDescriptions, updates the models and emits
// signals, so a plain getter can have these effects while the rows are provisional. Afterwards the
// flag is clear and the call costs nothing.
void ServersUiController::ensureRows() const
{
    // Asked from getters; the controller itself is never const.
    if (m_rowsProvisional)
        const_cast<ServersUiController *>(this)->updateModel();
}

// The id comes from the stored settings, not from the rows, so it may name a server that has no
// row; the empty description stands in for it.
const ServerDescription &ServersUiController::defaultDescription() const
{
    const QString id = getDefaultServerId();
    return id.isEmpty() ? emptyDescription() : description(id);
}

// For an id not found among provisional rows this builds the full list before answering no.
bool ServersUiController::isListed(const QString &serverId) const
{
    return findDescription(serverId) != nullptr;
}

// All three conditions are needed: a gateway server flagged for country selection but with an
// empty country list offers nothing to choose. The answer decides whether the country model or the
// container model is refreshed.
bool ServersUiController::offersCountries(const ServerDescription &description)
{
    return description.isServerFromGatewayApi && description.isCountrySelectionAvailable &&
            !description.availableCountries.isEmpty();
}

// --- the default server -----------------------------------------------------

QString ServersUiController::getDefaultServerId() const
{
    return m_serversController->getDefaultServerId();
}

QString ServersUiController::getDefaultServerName() const
{
    return defaultDescription().name;
}

QString ServersUiController::getDefaultServerDefaultContainerName() const
{
    const QString id = getDefaultServerId();
    if (id.isEmpty())
        return QString();
    return ContainerUtils::containerHumanNames().value(description(id).defaultContainer);
}

QString ServersUiController::getDefaultServerDescriptionCollapsed() const
{
    return defaultDescription().collapsedDescription;
}

QString ServersUiController::getDefaultServerImagePathCollapsed() const
{
    const ServerDescription &d = defaultDescription();
    // Free services carry no country codes, so they get no flag.
    if (!d.isServerFromGatewayApi)
        return QString();
    const QString code = apiUtils::getCountryFlagCode(d.serverCountryCodeL10n, d.serverCountryCode);
    if (code.isEmpty())
        return QString();
    // A code of "DE" gives "qrc:/countriesFlags/images/flagKit/DE.svg".
    return QStringLiteral("qrc:/countriesFlags/images/flagKit/%1.svg").arg(code);
}

QString ServersUiController::getDefaultServerDescriptionExpanded() const
{
    return defaultDescription().expandedDescription;
}

// Reads the stored container config rather than the row. A container type not handled below, or
// one without a client config, counts as having no split tunneling.
bool ServersUiController::isDefaultServerDefaultContainerHasSplitTunneling() const
{
    const QString id = getDefaultServerId();
    if (id.isEmpty())
        return false;
    const DockerContainer container = m_serversController->getDefaultContainer(id);
    const ContainerConfig config = m_serversController->getContainerConfig(id, container);

    switch (container) {
    case DockerContainer::Cwg: {
        const corvane::CwgProtocolConfig *cwg = config.getCwgProtocolConfig();
        return cwg && cwg->clientConfig && routesOnlyPart(*cwg->clientConfig);
    }
    case DockerContainer::WireGuard: {
        const corvane::WireGuardProtocolConfig *wg = config.getWireGuardProtocolConfig();
        return wg && wg->clientConfig && routesOnlyPart(*wg->clientConfig);
    }
    case DockerContainer::OpenVpn: {
        const corvane::OpenVpnProtocolConfig *ovpn = config.getOpenVpnProtocolConfig();
        // Without the check for an empty text, the search below would find no directive in it and
        // report split tunneling for a config that says nothing.
        if (!ovpn || !ovpn->clientConfig || ovpn->clientConfig->config.isEmpty())
            return false;
        // Only a redirect-gateway directive of its own routes everything: a
        // line that names it in its arguments (a pull-filter) or a comment
        // does not.
        const QStringList lines = ovpn->clientConfig->config.split(QLatin1Char('\n'));
        // True when no line is the directive. "  --redirect-gateway def1" is trimmed, cut at the
        // first blank to "--redirect-gateway" and stripped of the dashes, so it matches.
        // "pull-filter ignore redirect-gateway" is cut to "pull-filter" and does not. Trimming
        // also drops the carriage return of a Windows line end.
        return std::none_of(lines.begin(), lines.end(), [](const QString &line) {
            QStringView name = QStringView(line).trimmed();
            const auto blank =
                    std::find_if(name.begin(), name.end(), [](QChar c) { return c.isSpace(); });
            // On a line without blanks the search stops at its end, so the whole line is taken as
            // the name.
            name = name.first(blank - name.begin());
            if (name.startsWith(u"--"))
                name = name.sliced(2);
            return name == u"redirect-gateway";
        });
    }
    default:
        return false;
    }
}

bool ServersUiController::isDefaultServerFromApi() const
{
    return defaultDescription().isServerFromGatewayApi;
}

bool ServersUiController::getDefaultServerHasOutdatedCwgContainer() const
{
    const QString id = getDefaultServerId();
    return !id.isEmpty() && serverHasOutdatedCwgContainer(id);
}

bool ServersUiController::isAdVisible() const
{
    return defaultDescription().isAdVisible;
}

QString ServersUiController::adHeader() const
{
    return defaultDescription().adHeader;
}

QString ServersUiController::adDescription() const
{
    return defaultDescription().adDescription;
}

// --- the processed server and per-server questions ---------------------------

bool ServersUiController::getProcessedServerIsPremium() const
{
    return !m_processedServerId.isEmpty() && description(m_processedServerId).isPremium;
}

// Looks at the rows held now and does not build missing ones. When a later build changes the
// answer, hasServersFromGatewayApiChanged tells the listeners.
bool ServersUiController::hasServersFromGatewayApi() const
{
    return anyFromGateway(m_descriptions);
}

// Also judged from the rows held now, which may be the default server's alone shortly after the
// start.
bool ServersUiController::hasServerWithWriteAccess() const
{
    return std::any_of(m_descriptions.cbegin(), m_descriptions.cend(),
                       [](const ServerDescription &d) { return d.hasWriteAccess; });
}

QString ServersUiController::serverName(const QString &serverId) const
{
    return description(serverId).name;
}

QString ServersUiController::serverHostName(const QString &serverId) const
{
    return description(serverId).hostName;
}

int ServersUiController::serverDefaultContainer(const QString &serverId) const
{
    // Without this check an unknown id would report the empty description's container as if it
    // were a real one.
    if (!isListed(serverId))
        return -1;
    return static_cast<int>(description(serverId).defaultContainer);
}

bool ServersUiController::isServerFromApi(const QString &serverId) const
{
    return description(serverId).isServerFromGatewayApi;
}

bool ServersUiController::isServerCountrySelectionAvailable(const QString &serverId) const
{
    return description(serverId).isCountrySelectionAvailable;
}

bool ServersUiController::isServerHasWriteAccess(const QString &serverId) const
{
    return description(serverId).hasWriteAccess;
}

bool ServersUiController::serverHasInstalledContainers(const QString &serverId) const
{
    return description(serverId).hasInstalledContainers;
}

QString ServersUiController::serverAdEndpoint(const QString &serverId) const
{
    return description(serverId).adEndpoint;
}

bool ServersUiController::isServerRenewalAvailable(const QString &serverId) const
{
    return description(serverId).isRenewalAvailable;
}

bool ServersUiController::isServerSubscriptionExpired(const QString &serverId) const
{
    return description(serverId).isSubscriptionExpired;
}

bool ServersUiController::isServerSubscriptionExpiringSoon(const QString &serverId) const
{
    return description(serverId).isSubscriptionExpiringSoon;
}

bool ServersUiController::isProcessedServerHasWriteAccess() const
{
    return isServerHasWriteAccess(m_processedServerId);
}

bool ServersUiController::isDefaultServerCurrentlyProcessed() const
{
    return getDefaultServerId() == m_processedServerId;
}

bool ServersUiController::serverHasOutdatedCwgContainer(const QString &serverId) const
{
    // A server without write access is never reported as outdated, whatever its containers record.
    // An unknown id ends here too, if the empty description grants no write access.
    if (!isServerHasWriteAccess(serverId))
        return false;
    const auto containers = m_serversController->getServerContainersMap(serverId);
    return isOutdatedCwg(containers, DockerContainer::Cwg) ||
            isOutdatedCwg(containers, DockerContainer::Cwg2);
}

bool ServersUiController::isContainerOutdatedCwg(int containerIndex) const
{
    // The index is a DockerContainer value in integer form, not a row number, and it is judged for
    // the processed server.
    const auto container = static_cast<DockerContainer>(containerIndex);
    if (!isProcessedServerHasWriteAccess() || !ContainerUtils::isCwgContainer(container))
        return false;
    return isOutdatedCwg(m_serversController->getServerContainersMap(m_processedServerId),
                         container);
}

bool ServersUiController::isProcessedContainerOutdatedCwg() const
{
    return isContainerOutdatedCwg(m_processedContainerIndex);
}

QString ServersUiController::getServerId(int index) const
{
    // Provisional rows hold at most the default server, so an index into them would mean another
    // server than the same index into the full list.
    ensureRows();
    if (index < 0 || index >= m_descriptions.size())
        return QString();
    return m_descriptions.at(index).serverId;
}

int ServersUiController::getServerIndexById(const QString &serverId) const
{
    if (serverId.isEmpty())
        return -1;
    // The index must count every server, so the full list comes first. The empty id is turned away
    // before that, to spare the build.
    ensureRows();
    for (int i = 0; i < m_descriptions.size(); ++i) {
        if (m_descriptions.at(i).serverId == serverId)
            return i;
    }
    return -1;
}

int ServersUiController::getServersCount() const
{
    // Provisional rows would give a count of one or none.
    ensureRows();
    return m_descriptions.size();
}

QStringList ServersUiController::getAllInstalledServicesName(int serverIndex) const
{
    const QString id = getServerId(serverIndex);
    if (id.isEmpty())
        return {};
    QStringList names;
    const auto containers = m_serversController->getServerContainersMap(id);
    for (auto it = containers.cbegin(); it != containers.cend(); ++it) {
        // Skips containers that are not extra services, such as the VPN protocols. The name check
        // further down then drops services that serviceName does not know.
        if (ContainerUtils::containerService(it.key()) != corvane::ServiceType::Other)
            continue;
        const QString name = serviceName(it.key());
        if (!name.isEmpty())
            names.append(name);
    }
    // The map yields its containers in enum order, so the names are sorted here. The comparison
    // goes by character code, capitals first: "TOR", "TProxy", "Telemt".
    names.sort(Qt::CaseSensitive);
    return names;
}

// --- actions ----------------------------------------------------------------

void ServersUiController::setDefaultServer(const QString &serverId)
{
    if (serverId.isEmpty())
        return;
    // The repository's change signal comes back through onDefaultServerChanged.
    if (m_serversController->setDefaultServer(serverId))
        return;
    // Reached only when the default could not be stored. Nothing has changed, yet the page may
    // already show the new choice, so the stored id is announced once more to put it back.
    emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
    // The list and the home page read the stored default again.
    onDefaultServerChanged(m_serversController->getDefaultServerId());
}

void ServersUiController::setDefaultServerAtIndex(int index)
{
    // An index outside the list gives an empty id, and the call then does nothing.
    const QString id = getServerId(index);
    if (!id.isEmpty())
        setDefaultServer(id);
}

void ServersUiController::setProcessedServerId(const QString &serverId)
{
    // An id that is not listed is treated as empty, so asking for an unknown server clears the
    // choice. The field therefore never takes an id without a row, and the updates clear it when
    // its row goes.
    const QString target = isListed(serverId) ? serverId : QString();
    if (target == m_processedServerId)
        return;
    // Has to be stored before the refresh below, since refreshProcessedContainers reads this
    // field. The change signal comes last, so its listeners find the containers already in place.
    m_processedServerId = target;
    if (!target.isEmpty()) {
        if (offersCountries(description(target)))
            emit updateApiCountryModel();
        else
            refreshProcessedContainers();
    }
    emit processedServerIdChanged(m_processedServerId);
}

void ServersUiController::setProcessedContainerIndex(int index)
{
    if (index == m_processedContainerIndex)
        return;
    // Field and containers model get the same value here, before the signal, so a listener reading
    // either sees the new index.
    m_processedContainerIndex = index;
    m_containersModel->setProcessedContainerIndex(index);
    emit processedContainerIndexChanged(index);
}

void ServersUiController::removeServer(const QString &serverId)
{
    if (serverId.isEmpty())
        return;
    // Must be read before the removal: afterwards the controller no longer has the server to take
    // them from, and the known hosts entry could not be matched.
    const corvane::ServerCredentials credentials =
            m_serversController->getServerCredentials(serverId);
    // Builds any missing rows while the server still exists, so that the removal can afterwards be
    // applied as a single row.
    ensureRows();
    // When the removal cannot be saved, the method stops here: the rows and the known hosts stay
    // as they are.
    if (!m_serversController->removeServer(serverId)) {
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return;
    }
    corvane::KnownHosts::forgetRemovedServer(credentials, *m_serversController);
    onServerRemoved(serverId);
}

void ServersUiController::removeServerAtIndex(int index)
{
    const QString id = getServerId(index);
    if (!id.isEmpty())
        removeServer(id);
}

void ServersUiController::editServerName(const QString &serverId, const QString &name)
{
    // An id that is not listed is no refusal to report.
    if (serverId.isEmpty() || !isListed(serverId))
        return;
    const corvane::ErrorCode result = m_serversController->renameServer(serverId, name);
    if (result == corvane::ErrorCode::NoError) {
        onServerEdited(serverId);
        return;
    }
    // Any failure but the legacy one gets the general "not saved" message. A legacy config cannot
    // be renamed at all, so the user is told to remove it instead.
    if (result != corvane::ErrorCode::LegacyApiV1NotSupportedError) {
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return;
    }
    emit errorOccurred(
            tr("Legacy API v1 configs are no longer supported. Remove this server to continue."));
    emit finished(tr("Use the remove action to delete this legacy config."));
}

void ServersUiController::setDefaultContainer(const QString &serverId, int containerIndex)
{
    if (serverId.isEmpty())
        return;
    // The chosen container is part of the server's description, so success must be followed by a
    // rebuild of its row. A failure leaves the rows alone.
    if (!m_serversController->setDefaultContainer(serverId,
                                                  static_cast<DockerContainer>(containerIndex))) {
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return;
    }
    onServerEdited(serverId);
}

void ServersUiController::setDefaultContainerAtIndex(int index, int containerIndex)
{
    const QString id = getServerId(index);
    if (!id.isEmpty())
        setDefaultContainer(id, containerIndex);
}

void ServersUiController::toggleCorvaneDns(bool enabled)
{
    // When the setting cannot be saved, the rows stay as built with the old value and need no
    // rebuild.
    if (!m_settingsController->toggleCorvaneDns(enabled)) {
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
        return;
    }
    // The descriptions tell whether the own DNS service is used.
    updateModel();
}

void ServersUiController::onDefaultServerChanged(const QString &defaultServerId)
{
    // The new default's row is needed by everything told below.
    ensureRows();
    // The list model and the default server's containers are updated before the signal, so pages
    // that read them in response see the new default.
    m_serversModel->setDefaultServerId(defaultServerId);
    refreshDefaultContainers();
    emit defaultServerIdChanged(defaultServerId);
}

void ServersUiController::onServerAdded(const QString &serverId)
{
    // The same step serves added, edited and removed servers: updateRow finds out which it is by
    // itself, and its false means that only a full rebuild will do.
    if (!updateRow(serverId))
        updateModel();
}

void ServersUiController::onServerEdited(const QString &serverId)
{
    if (!updateRow(serverId))
        updateModel();
}

void ServersUiController::onServerRemoved(const QString &serverId)
{
    if (!updateRow(serverId))
        updateModel();
}

// Searches the rows as they are and never builds any. updateRow relies on this after it has turned
// provisional rows away.
int ServersUiController::rowOf(const QString &serverId) const
{
    for (int i = 0; i < m_descriptions.size(); ++i) {
        if (m_descriptions.at(i).serverId == serverId)
            return i;
    }
    return -1;
}

// Brings a single row in line with the stored server. True means done, including when there was
// nothing to do; false means nothing was changed and the caller must rebuild the whole list.
bool ServersUiController::updateRow(const QString &serverId)
{
    // Rows still to come from the start or a worker would not hold the change.
    if (m_rowsProvisional || m_rowsOnWorker || serverId.isEmpty())
        return false;
    // Has to be taken before the rows change, as afterRowChange compares it with the new state.
    const bool hadGateway = anyFromGateway(m_descriptions);
    const int row = rowOf(serverId);
    // The existing row and the freshly built description decide together: both present is an edit,
    // a row alone is a removal, a description alone is an addition.
    std::optional<ServerDescription> built = m_serversController->buildServerDescription(
            serverId, m_settingsController->isCorvaneDnsEnabled());
    if (row >= 0 && built) {
        // m_descriptions and the model's own copy must change at the same row in the same step,
        // since row numbers are used for both.
        m_descriptions[row] = *built;
        m_serversModel->replaceDescription(row, *built);
    } else if (row >= 0) {
        m_descriptions.removeAt(row);
        m_serversModel->removeDescription(row);
    } else if (built) {
        // Servers are added at the end of the list; anywhere else its place
        // among the rows is not known here.
        const int count = m_serversController->getServersCount();
        // With three stored servers the new one must be the one at index 2. If it is not, this
        // returns before touching either list, and the caller's full rebuild finds the right
        // place.
        if (count < 1 || m_serversController->getServerId(count - 1) != serverId)
            return false;
        m_descriptions.append(*built);
        m_serversModel->insertDescription(int(m_descriptions.size()) - 1, *built);
    } else {
        return true; // neither listed nor shown: nothing to do
    }
    afterRowChange(serverId, hadGateway);
    return true;
}

void ServersUiController::afterRowChange(const QString &serverId, bool hadGateway)
{
    const QString defaultId = m_serversController->getDefaultServerId();
    m_serversModel->setDefaultServerId(defaultId);
    // A processed server whose row is gone is cleared, which also emits its signal. The other
    // branch runs when the changed row is the processed server itself, whose containers or
    // countries may now differ.
    if (!m_processedServerId.isEmpty() && !isListed(m_processedServerId)) {
        setProcessedServerId(QString());
    } else if (serverId == m_processedServerId) {
        const ServerDescription &processed = description(m_processedServerId);
        if (processed.isServerFromGatewayApi) {
            if (offersCountries(processed))
                emit updateApiCountryModel();
        } else {
            refreshProcessedContainers();
        }
    }
    if (serverId == defaultId)
        refreshDefaultContainers();
    if (hadGateway != anyFromGateway(m_descriptions))
        emit hasServersFromGatewayApiChanged();
    // Sent even when the id is the same, because the default server's name or description may have
    // changed with the row.
    emit defaultServerIdChanged(defaultId);
}

void ServersUiController::updateModel()
{
    // The new revision makes the result of a build still running on a worker outdated. That result
    // will be dropped, so the worker flag is cleared and single-row updates work again at once.
    ++m_modelRevision;
    m_rowsOnWorker = false;
    applyDescriptions(m_serversController->buildServerDescriptions(
            m_settingsController->isCorvaneDnsEnabled()));
}

void ServersUiController::updateModelInBackground(std::function<void()> then)
{
    const quint64 revision = ++m_modelRevision;
    // The entries and the DNS setting are taken here, on the calling thread, so the worker does
    // not need the controllers.
    const QList<SecureServersRepository::Entry> entries = m_serversController->serverEntries();
    const bool useCorvaneDns = m_settingsController->isCorvaneDnsEnabled();
    // The worker reads only its own copy: nothing it touches can go away.
    buildOnWorker(
            revision,
            [entries, useCorvaneDns] {
                return ServersController::buildServerDescriptions(entries, useCorvaneDns);
            },
            std::move(then));
}

void ServersUiController::updateModelAtStart(std::function<void()> then)
{
    // With the list already loaded there is nothing to wait for: the rows are built directly, and
    // `then` runs before this method returns.
    if (m_serversController->isServerListLoaded()) {
        updateModel();
        if (then)
            then();
        return;
    }
    // What the home page shows first is the default server: its row now.
    const quint64 revision = ++m_modelRevision;
    const bool useCorvaneDns = m_settingsController->isCorvaneDnsEnabled();
    // Taken before the rows are cleared, so that the signal below reflects a real change.
    const bool hadGateway = anyFromGateway(m_descriptions);
    m_descriptions.clear();
    if (auto row = m_serversController->buildDefaultServerDescription(useCorvaneDns))
        m_descriptions.append(std::move(*row));
    // From here on a lookup that misses builds the full list, and updateRow refuses to work on
    // single rows. applyDescriptions takes the mark away.
    m_rowsProvisional = true;
    const QString defaultId = m_serversController->getDefaultServerId();
    // The list model gets only the default id for now; its rows come with the full build.
    m_serversModel->setDefaultServerId(defaultId);
    refreshDefaultContainers();
    if (hadGateway != anyFromGateway(m_descriptions))
        emit hasServersFromGatewayApiChanged();
    emit defaultServerIdChanged(defaultId);

    // The rows are built once the event loop runs. The worker waits for the
    // repository's reading thread (not a pool task) and takes the entries
    // there. The servers controller outlives it: its owner waits for the pool
    // before freeing it.
    ServersController *servers = m_serversController;
    const auto start = [this, servers, revision, useCorvaneDns, then = std::move(then)] {
        // A getter may have forced a full build before the event loop got here. `then` is still
        // called, so a caller waiting for the rows is not left waiting.
        if (revision != m_modelRevision) {
            // Rebuilt meanwhile: nothing left to build.
            if (then)
                then();
            return;
        }
        buildOnWorker(
                revision,
                [servers, useCorvaneDns] {
                    // Putting the list in place may write the settings, which
                    // enciphers on this thread.
                    const CryptoUtils::ThreadStateRelease release;
                    // The entries are fetched inside the worker, unlike in
                    // updateModelInBackground, so that waiting for them does not block the GUI
                    // thread.
                    return ServersController::buildServerDescriptions(servers->serverEntries(),
                                                                      useCorvaneDns);
                },
                then);
    };
    // Queued even though the caller is on the same thread, so the method returns and the first
    // page can show before the build begins. The call is dropped if this object is destroyed
    // first.
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

// Runs `build` on a pool thread and hands its rows over on this object's thread. `build` must
// therefore not touch the fields here; `then` may, as it runs after the hand-over.
void ServersUiController::buildOnWorker(quint64 revision,
                                        std::function<QList<ServerDescription>()> build,
                                        std::function<void()> then)
{
    using Rows = QList<ServerDescription>;
    using RowsAndModelCopy = std::pair<Rows, Rows>;
    auto *watcher = new QFutureWatcher<RowsAndModelCopy>(this);
    m_rowsOnWorker = true;
    // Connected before the future is set, so a build that finishes quickly cannot be missed. The
    // watcher is a child of this object, and the callback ends with either of them.
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, revision, then = std::move(then)] {
                watcher->deleteLater();
                // If this build has revision 4 and updateModel has since raised the counter to 5,
                // the rows are dropped. The worker flag is then left alone, as it may belong to a
                // newer build. `then` runs in both cases.
                if (revision == m_modelRevision) {
                    m_rowsOnWorker = false;
                    auto [rows, forModel] = watcher->result();
                    applyDescriptions(std::move(rows), std::move(forModel));
                }
                if (then)
                    then();
            });
    watcher->setFuture(QtConcurrent::run([build = std::move(build)] {
        RowsAndModelCopy rows{ build(), {} };
        // The model's copy is made here as well, so the GUI thread only has to move both lists
        // into place.
        rows.second = unsharedCopy(rows.first);
        return rows;
    }));
}

void ServersUiController::applyDescriptions(QList<ServerDescription> descriptions,
                                            std::optional<QList<ServerDescription>> forModel)
{
    // Cleared first: the lookups below, and the listeners of the signals, would otherwise find
    // provisional rows and start another full build from within this one.
    m_rowsProvisional = false;
    const QString defaultId = m_serversController->getDefaultServerId();

    // Both answers are needed before the move, which replaces the old rows and empties the
    // argument.
    const bool hadGateway = anyFromGateway(m_descriptions);
    const bool hasGateway = anyFromGateway(descriptions);
    m_descriptions = std::move(descriptions);

    // A processed server missing from the new rows is cleared before the list model changes, so
    // what follows works with a listed server or none.
    if (!m_processedServerId.isEmpty() && !isListed(m_processedServerId))
        setProcessedServerId(QString());

    // A build on the calling thread brings no copy for the model, so it is made here; a worker has
    // already made one.
    if (!forModel)
        forModel = unsharedCopy(m_descriptions);
    m_serversModel->updateModel(std::move(*forModel), defaultId);

    if (!m_processedServerId.isEmpty()) {
        const ServerDescription &processed = description(m_processedServerId);
        if (processed.isServerFromGatewayApi) {
            // A gateway server without countries has nothing to refresh.
            if (offersCountries(processed))
                emit updateApiCountryModel();
        } else {
            refreshProcessedContainers();
        }
    }
    refreshDefaultContainers();

    if (hadGateway != hasGateway)
        emit hasServersFromGatewayApiChanged();
    // Sent last and even for an unchanged id: by now the rows and all three models are current, so
    // pages can read anything again.
    emit defaultServerIdChanged(defaultId);
}

void ServersUiController::refreshProcessedContainers()
{
    if (m_processedServerId.isEmpty())
        return;
    m_containersModel->updateModel(
            m_serversController->getServerContainersMap(m_processedServerId));
}

void ServersUiController::refreshDefaultContainers()
{
    // Both the id and the containers come from the servers controller, not from the rows, so this
    // also works while the rows are provisional.
    const QString id = getDefaultServerId();
    if (id.isEmpty())
        return;
    m_defaultServerContainersModel->updateModel(m_serversController->getServerContainersMap(id));
}
