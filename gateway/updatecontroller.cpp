/*
 * Asks the gateway for a newer release, fetches its installer and starts it, reporting progress
 * through one state value and signals. A check keeps the offer's fields if the version is newer
 * than the running one. Starting the update then fetches the detached signature first and the
 * installer second, streaming it into a temporary file and a digest together; the file gets its
 * final name after the signature verifies. Each download is a shared object compared with the
 * current one, so replies that arrive after the offer changed are dropped. Installing requires a
 * finished download of the version still on offer.
 */
#include "gateway/updatecontroller.h"

#include "core/errorcode.h"
#include "core/logger.h"
#include "gateway/gatewaycontroller.h"
#include "gateway/gatewaypayloadbuilder.h"
#include "gateway/updatesignatureverifier.h"
#include "settings/appversion.h"
#include "settings/builtgateway.h"
#include "settings/secureappsettingsrepository.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QSharedPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using corvane::ErrorCode;
using UpdateState::State;

namespace {

Logger &updateControllerLogger()
{
    static Logger instance(QStringLiteral("UpdateController"));
    return instance;
}

// Limits the gateway's update check alone; the signature and installer transfers use
// m_transferTimeoutMsecs.
constexpr int kUpdateRequestTimeoutMsecs = 6000;
// A DER signature of any key size in use is a few hundred bytes; anything far
// larger is not one and is not kept in memory.
constexpr qint64 kMaxSignatureBytes = 16 * 1024;
// How much of the installer the network layer may hold before we take it:
// the download streams to disk and never sits in memory whole.
constexpr qint64 kReadBufferBytes = 1024 * 1024;
// A quarter of the read buffer: a full buffer of 1 MiB is emptied in four reads of 256 KiB, so one
// step copies little into memory.
constexpr qint64 kWriteChunkBytes = 256 * 1024;
// Grants nothing to group or others: on the file system this is mode 0700, the same as for the
// folder that holds the installer.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
        QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// Each value taken as text, empty texts left out, order kept.
QStringList stringListFromJsonValue(const QJsonValue &value)
{
    // A value that is not an array gives an empty list. For example, ["a", 5, "", "b"] becomes a,
    // b.
    QStringList list;
    if (!value.isArray())
        return list;
    for (const QJsonValue &item : value.toArray()) {
        const QString text = item.toString(); // a non-text reads as empty
        if (!text.isEmpty())
            list.append(text);
    }
    return list;
}

// The installer is started from here, so nobody else may write to it: a
// folder of our own, 0700, and no symbolic link in its place.
bool preparePrivateFolder(const QString &folder, QString &why)
{
    // mkpath also succeeds when the folder is already there, possibly made by someone else or with
    // wider rights, which is why the checks below follow in either case. The texts put into why
    // complete the caller's log line after the folder's name.
    if (!QDir().mkpath(folder)) {
        why = QStringLiteral("cannot be created");
        return false;
    }
    const QByteArray path = QFile::encodeName(folder);
    struct stat info
    {
    };
    // lstat looks at the path itself and does not follow a link, so a symbolic link fails the
    // folder test even when it points to a proper folder; stat would let it through.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = QStringLiteral("is not a folder");
        return false;
    }
    if (info.st_uid != ::geteuid()) {
        why = QStringLiteral("belongs to another user");
        return false;
    }
    // The mask takes in the set-id and sticky bits besides the nine permission bits. A folder made
    // with 0755 is changed to 0700, while one that has exactly 0700 skips the chmod.
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0) {
        why = QStringLiteral("cannot be made private");
        return false;
    }
    return true;
}

// A version text made of numbers and dots only; nothing otherwise.
std::optional<QVersionNumber> parseVersion(const QString &text)
{
    // fromString stops at the first character that does not fit and stores its position. For
    // "2.1.0-beta" that is 5 while the text has 10 characters, so it is rejected; "2.1.0" is read
    // to its end and accepted.
    qsizetype suffix = 0;
    const QVersionNumber version = QVersionNumber::fromString(text, &suffix);
    if (version.isNull() || suffix != text.size())
        return std::nullopt;
    // Trailing zeros are dropped because QVersionNumber ranks 2.1.0 above 2.1. Without this, an
    // offer of 2.1.0 would look newer to a running 2.1.
    return version.normalized();
}

// The signature covers the file, not its version: an older signed installer
// would take the user back to a release with known faults.
bool isNewerThanRunning(const QString &offered, QString &why)
{
    const std::optional<QVersionNumber> version = parseVersion(offered);
    if (!version) {
        // The text comes from the reply, so no more than 32 characters of it are put into the log.
        why = QStringLiteral("\"%1\" is not a version number").arg(offered.left(32));
        return false;
    }
    const std::optional<QVersionNumber> running =
            parseVersion(QString::fromLatin1(corvane::appVersion));
    // The comparison is by number, segment by segment: for a running 4.8.2, an offer of 4.8.10
    // passes, while 4.8.2 and 4.7.9 are refused. If the running version itself cannot be parsed,
    // no offer passes.
    if (!running || QVersionNumber::compare(*version, *running) <= 0) {
        why = QStringLiteral("version %1 is not newer than the running version %2")
                      .arg(offered, QString::fromLatin1(corvane::appVersion));
        return false;
    }
    return true;
}

QNetworkRequest downloadRequest(const QUrl &url, int transferTimeoutMsecs)
{
    QNetworkRequest request(url);
    // This limits the time without any data moving, not the whole transfer, so a large installer
    // on a slow line can take longer than the timeout.
    request.setTransferTimeout(transferTimeoutMsecs);
    // Each redirect is judged by guardRedirects.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

// Follows a redirect only over https to the host the download began on or
// one of its own sub-domains; any other ends the fetch.
void guardRedirects(QNetworkReply *reply, const QUrl &origin)
{
    // The comparison is made with the address the download began on and not with the previous hop,
    // so a chain of redirects cannot wander off step by step. Under this policy the reply waits
    // for redirectAllowed before it goes on.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl &target) {
        if (UpdateController::isRedirectAllowed(origin, target)) {
            emit reply->redirectAllowed();
            return;
        }
        updateControllerLogger().error()
                << "Installer download refused a redirect to another host:" << target.host();
        // Aborting makes the reply finish with an error, so the ordinary finished handler cleans
        // up and sets the state.
        reply->abort();
    });
}

int httpStatusOf(const QNetworkReply *reply)
{
    // Without an HTTP answer the attribute is missing and reads as 0, which the callers treat as
    // not 200.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The network and status lines of a failed fetch; false when the reply is
// a complete 200 over https.
bool logFetchFailure(const QNetworkReply *reply, const char *what)
{
    if (reply->error() != QNetworkReply::NoError) {
        updateControllerLogger().error()
                << what << "failed, network error:" << int(reply->error()) << reply->errorString();
        updateControllerLogger().error() << "HTTP status:" << httpStatusOf(reply);
        return true;
    }
    // A reply without a network error can still be something other than the whole file, such as a
    // 204 or 206. The address tested here is the one reached after any redirects.
    if (httpStatusOf(reply) != 200 || reply->url().scheme() != QLatin1String("https")) {
        updateControllerLogger().error() << what << "failed, HTTP status:" << httpStatusOf(reply);
        return true;
    }
    return false;
}

} // namespace

// One installer download, tied to the version it was started for.
struct UpdateController::Download
{
    // A copy of m_version from the start of the download; isCurrent compares the two to notice
    // that a later check has changed the offer.
    QString version;
    QUrl url;
    QByteArray signature;
    // Empty until fetchInstaller runs, so during the signature stage there is no file yet.
    // QSaveFile writes to a temporary file and gives it the real name on commit.
    std::unique_ptr<QSaveFile> file;
    UpdateSignatureVerifier verifier;
    // These flags carry a failure from the data handlers to the finished handler. After an abort
    // the reply reports just a cancelled operation, so the true reason has to be kept here.
    bool signatureTooLarge = false;
    bool writeFailed = false;
    bool digestFailed = false;
};

UpdateController::UpdateController(SecureAppSettingsRepository *repository,
                                   QNetworkAccessManager *networkManager, QObject *parent)
    : QObject(parent), m_repository(repository), m_networkManager(networkManager),
      m_publicKeyPem(corvane::builtGateway::updatePublicKeyPem())
{
}

UpdateController::~UpdateController() = default;

QString UpdateController::getVersion() const
{
    return m_version;
}

QString UpdateController::getReleaseDate() const
{
    return m_releaseDate;
}

QString UpdateController::getDescription() const
{
    return m_description;
}

QStringList UpdateController::getTags() const
{
    return m_tags;
}

QStringList UpdateController::getNewFeatures() const
{
    return m_newFeatures;
}

QStringList UpdateController::getImprovements() const
{
    return m_improvements;
}

QStringList UpdateController::getBugFixes() const
{
    return m_bugFixes;
}

State UpdateController::getUpdateState() const
{
    return m_updateState;
}

bool UpdateController::isUpdateCheckRunning() const
{
    return m_updateCheckRunning;
}

bool UpdateController::isStoreUpdate() const
{
    return false;
}

void UpdateController::setUpdateState(State state)
{
    // The signal marks a change, not an attempt: a second refusal while the state is already
    // DownloadError emits nothing.
    if (m_updateState == state)
        return;
    m_updateState = state;
    emit updateStateChanged();
}

void UpdateController::setUpdateCheckRunning(bool running)
{
    if (m_updateCheckRunning == running)
        return;
    m_updateCheckRunning = running;
    emit updateCheckRunningChanged();
}

void UpdateController::setCheckDelayForTesting(int msecs)
{
    m_checkDelayMsecs = msecs;
}

void UpdateController::setTransferTimeoutForTesting(int msecs)
{
    m_transferTimeoutMsecs = msecs;
}

void UpdateController::setUpdatePublicKeyForTesting(const QByteArray &publicKeyPem)
{
    m_publicKeyPem = publicKeyPem;
}

QString UpdateController::composeDownloadUrl() const
{
    if (m_downloadBaseUrl.isEmpty() || m_version.isEmpty())
        return {};
    // handleCheckReply strips a trailing slash from the base, so a single slash joins the parts;
    // version 4.9.0 gives the file name VadevodIVE_4.9.0_linux_x64.run. downloadInstaller adds
    // .sig to this same text for the signature.
    return m_downloadBaseUrl + QLatin1Char('/') +
            QStringLiteral("VadevodIVE_%1_linux_x64.run").arg(m_version);
}

QString UpdateController::installerPath()
{
    // The name carries no version, so one installer at most lies here, and m_installerVersion has
    // to record which release it belongs to.
    static const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
            QStringLiteral("/updates/VadevodIVE.run");
    return path;
}

void UpdateController::openStorePage() const { }

bool UpdateController::isRedirectAllowed(const QUrl &origin, const QUrl &target)
{
    if (target.scheme() != QLatin1String("https") || target.host().isEmpty())
        return false;
    const QString from = origin.host().toLower();
    const QString to = target.host().toLower();
    // The added dot makes the match end at a label boundary: from example.org, cdn.example.org is
    // accepted but myexample.org is not. It works downwards alone, so a sub-domain may not
    // redirect to its parent.
    return to == from || to.endsWith(QLatin1Char('.') + from);
}

void UpdateController::checkForUpdates()
{
    if (m_updateCheckRunning || !m_repository)
        return;
    // Set before the delay starts, so a second call made while the timer is still waiting is
    // ignored as well.
    setUpdateCheckRunning(true);

    const bool strict = m_repository->isStrictKillSwitchEnabled();
    // Deleted on the thread that made it, wherever the last copy goes.
    QSharedPointer<GatewayController> gateway(
            new GatewayController(GatewayController::environmentFor(m_repository, false),
                                  kUpdateRequestTimeoutMsecs, strict, m_repository),
            &QObject::deleteLater);
    const QJsonObject body = GatewayPayloadBuilder(m_repository).build();

    // The timer and the continuation both have this object as context, so neither runs once it has
    // been destroyed, and the reply is handled on its thread. Both lambdas hold the gateway
    // pointer, which keeps the gateway alive from the delay until the reply has been handled.
    QTimer::singleShot(m_checkDelayMsecs, Qt::PreciseTimer, this, [this, gateway, body] {
        gateway->postAsync(QStringLiteral("%1v1/app_update"), body)
                .then(this, [this, gateway](const GatewayController::Result &result) {
                    handleCheckReply(int(result.first), result.second);
                });
    });
}

void UpdateController::handleCheckReply(int errorCode, const QByteArray &reply)
{
    // Cleared ahead of every outcome signal, so a slot that reacts to one of them can start a new
    // check at once.
    setUpdateCheckRunning(false);
    // Having no hosted service is a property of the build and not a failure, so it gets a signal
    // of its own and is logged as information.
    if (errorCode == int(ErrorCode::ApiServiceNotInThisBuild)) {
        updateControllerLogger().info()
                << "No update check: this build is not connected to a hosted service";
        emit updateCheckUnavailable();
        return;
    }
    if (errorCode != int(ErrorCode::NoError)) {
        updateControllerLogger().error() << "Gateway request failed, error code:" << errorCode;
        emit updateCheckFailed();
        return;
    }

    const QJsonObject offer = QJsonDocument::fromJson(reply).object();
    const QJsonValue available = offer.value(QLatin1String("update_available"));
    // Just a JSON boolean true counts. A reply that is not an object, a missing field, the text
    // "true" or the number 1 all end as no update found.
    if (!available.isBool() || !available.toBool()) {
        updateControllerLogger().info() << "No application update available";
        emit updateNotFound();
        return;
    }

    // Refused before anything of the offer is kept: it is never shown nor
    // downloaded.
    const QString offered = offer.value(QLatin1String("version")).toString();
    // An empty version is let through on purpose: the check further down then reports it as a
    // failed check, whereas a version that is not newer is reported as no update.
    if (QString why; !offered.isEmpty() && !isNewerThanRunning(offered, why)) {
        updateControllerLogger().error() << "Update refused:" << why;
        emit updateNotFound();
        return;
    }

    // From here on a running download of another version is no longer current, and its handlers
    // will drop it when they finish.
    m_version = offered;
    m_releaseDate = offer.value(QLatin1String("release_date")).toString();
    m_description = offer.value(QLatin1String("description")).toString();
    m_tags = stringListFromJsonValue(offer.value(QLatin1String("tags")));
    m_newFeatures = stringListFromJsonValue(offer.value(QLatin1String("new_features")));
    m_improvements = stringListFromJsonValue(offer.value(QLatin1String("improvements")));
    m_bugFixes = stringListFromJsonValue(offer.value(QLatin1String("bug_fixes")));
    m_downloadBaseUrl = offer.value(QLatin1String("download_base_url")).toString();
    if (m_downloadBaseUrl.endsWith(QLatin1Char('/')))
        m_downloadBaseUrl.chop(1);
    m_releasePageUrl = offer.value(QLatin1String("release_page_url")).toString();

    if (m_version.isEmpty()) {
        updateControllerLogger().error() << "Update response has no version, ignoring";
        emit updateCheckFailed();
        return;
    }
    updateControllerLogger().info() << "Application update available:" << m_version;
    // Idle also replaces ReadyToInstall, so an installer that was ready before this check has to
    // be downloaded again before it can be started.
    setUpdateState(State::Idle);
    emit updateFound();
}

void UpdateController::startUpdate()
{
    if (isStoreUpdate())
        openStorePage();
    else
        downloadInstaller();
}

void UpdateController::downloadInstaller()
{
    // A second request during a transfer is ignored. The tests that follow run from the cheapest
    // on and touch neither the disk nor m_download until the key, version and address have been
    // accepted.
    if (m_updateState == State::Downloading)
        return;
    // Nothing is fetched that could not be checked: without the key, an
    // installer could only be started unverified.
    if (m_publicKeyPem.isEmpty()) {
        updateControllerLogger().error() << "this build has no update key";
        setUpdateState(State::DownloadError);
        return;
    }
    if (!UpdateSignatureVerifier::isUsableKey(m_publicKeyPem)) {
        updateControllerLogger().error() << "the update key of this build cannot be read";
        setUpdateState(State::DownloadError);
        return;
    }
    // Tested again here because m_version may be empty, either before the first check or after an
    // offer without a version; an empty text is not a version number and is refused.
    if (QString why; !isNewerThanRunning(m_version, why)) {
        updateControllerLogger().error() << "Installer download refused:" << why;
        setUpdateState(State::DownloadError);
        return;
    }
    const QString address = composeDownloadUrl();
    if (address.isEmpty()) {
        updateControllerLogger().error() << "Download URL is empty";
        setUpdateState(State::DownloadError);
        return;
    }
    const QUrl url(address, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        updateControllerLogger().error()
                << "Installer download refused, the address is not https:" << address;
        setUpdateState(State::DownloadError);
        return;
    }
    if (!m_networkManager) {
        updateControllerLogger().error() << "Installer download failed: no network manager";
        setUpdateState(State::DownloadError);
        return;
    }
    const QString folder = QFileInfo(installerPath()).path();
    if (QString why; !preparePrivateFolder(folder, why)) {
        updateControllerLogger().error()
                << "Installer download failed: the folder" << folder << why;
        setUpdateState(State::DownloadError);
        return;
    }
    // An installer of an earlier offer must not stay behind to be started.
    QFile::remove(installerPath());

    // Shared because the reply handlers each hold a copy: a download that has been replaced in
    // m_download lives on until its last handler is gone.
    auto download = std::make_shared<Download>();
    download->version = m_version;
    download->url = url;
    m_download = download;
    setUpdateState(State::Downloading);

    // The signature first: without it the installer is not worth fetching.
    QNetworkReply *reply = m_networkManager->get(downloadRequest(
            QUrl(address + QStringLiteral(".sig"), QUrl::TolerantMode), m_transferTimeoutMsecs));
    guardRedirects(reply, url);
    connect(reply, &QNetworkReply::readyRead, this, [download, reply] {
        if (download->signatureTooLarge)
            return;
        download->signature += reply->readAll();
        if (download->signature.size() > kMaxSignatureBytes) {
            // Must be set before the abort, which makes the reply finish; the finished handler
            // reads this flag to name the real cause.
            download->signatureTooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, download, reply] {
        reply->deleteLater();
        // Asked before any error is looked at, so that a replaced download which fails late cannot
        // put DownloadError over the state of its successor.
        if (!isCurrent(download)) {
            dropStaleDownload(download);
            return;
        }
        if (download->signatureTooLarge) {
            updateControllerLogger().error() << "Installer signature download failed: more than"
                                             << kMaxSignatureBytes << "bytes";
            failDownload(download);
            return;
        }
        if (logFetchFailure(reply, "Installer signature download")) {
            failDownload(download);
            return;
        }
        // Picks up whatever arrived after the last readyRead, so the signature is complete before
        // the installer is requested.
        download->signature += reply->readAll();
        fetchInstaller(download);
    });
}

void UpdateController::fetchInstaller(const std::shared_ptr<Download> &download)
{
    const QString path = installerPath();
    download->file = std::make_unique<QSaveFile>(path);
    if (!download->file->open(QIODevice::WriteOnly)) {
        updateControllerLogger().error() << "Failed to open installer file for writing:" << path
                                         << "Error:" << download->file->errorString();
        failDownload(download);
        return;
    }
    // The verifier must have the key before the first piece arrives, because the digest is built
    // while the data streams in and the file is not read again later.
    if (!download->verifier.begin(m_publicKeyPem)) {
        updateControllerLogger().error() << "the update key of this build cannot be read";
        failDownload(download);
        return;
    }

    QNetworkReply *reply =
            m_networkManager->get(downloadRequest(download->url, m_transferTimeoutMsecs));
    guardRedirects(reply, download->url);
    reply->setReadBufferSize(kReadBufferBytes);
    // Each piece goes to the file and the digest as it arrives; a piece the
    // file refuses ends the download.
    auto drain = [download, reply] {
        // The body of an error page or of a redirect answer must not end up in the installer or
        // the digest, so nothing is taken unless the status is 200.
        if (download->writeFailed || httpStatusOf(reply) != 200)
            return;
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kWriteChunkBytes);
            // A short write counts as a failure too: the file would lack bytes that the digest had
            // already been given, and the signature would then vouch for something other than what
            // is on disk.
            if (download->file->write(chunk) != chunk.size()) {
                download->writeFailed = true;
                reply->abort();
                return;
            }
            // A failed digest does not stop the transfer; it is remembered, and finishDownload
            // rejects the file at the end.
            if (!download->digestFailed && !download->verifier.update(chunk))
                download->digestFailed = true;
        }
    };
    connect(reply, &QNetworkReply::readyRead, this, drain);
    connect(reply, &QNetworkReply::finished, this, [this, download, reply, drain] {
        reply->deleteLater();
        if (!isCurrent(download)) {
            dropStaleDownload(download);
            return;
        }
        // Data may still be waiting when the reply finishes, so the rest is drained here. This can
        // itself fail to write, which is why writeFailed is tested after it and not before.
        if (!download->writeFailed && reply->error() == QNetworkReply::NoError)
            drain();
        if (download->writeFailed) {
            updateControllerLogger().error()
                    << "Failed to write installer data to file:" << installerPath()
                    << "Error:" << download->file->errorString();
            failDownload(download);
            return;
        }
        if (logFetchFailure(reply, "Installer download")) {
            failDownload(download);
            return;
        }
        finishDownload(download);
    });
}

void UpdateController::finishDownload(const std::shared_ptr<Download> &download)
{
    const QString path = installerPath();
    // The signature is checked while the data is still in the temporary file. Committing first
    // would place an unverified installer under the name that installUpdate starts.
    if (download->digestFailed || !download->verifier.verify(download->signature)) {
        updateControllerLogger().error()
                << "Installer signature does not verify; the download of version"
                << download->version << "is discarded";
        failDownload(download);
        return;
    }
    if (!download->file->commit()) {
        updateControllerLogger().error() << "Failed to write installer data to file:" << path
                                         << "Error:" << download->file->errorString();
        failDownload(download);
        return;
    }
    download->file.reset();
    // The committed file needs the execute right to be started. If this fails, the file already
    // has its final name, and failDownload removes it from there.
    if (!QFile::setPermissions(path, kOwnerOnly)) {
        updateControllerLogger().error() << "Failed to make the installer executable:" << path;
        failDownload(download);
        return;
    }
    updateControllerLogger().info()
            << "Installer of version" << download->version << "downloaded and verified";
    // Set before the state changes, because a slot of updateStateChanged may call installUpdate
    // straight away, and that compares this version with the offered one.
    m_installerVersion = download->version;
    setUpdateState(State::ReadyToInstall);
}

void UpdateController::failDownload(const std::shared_ptr<Download> &download)
{
    // An unfinished save file is discarded with its object; a committed one
    // is removed by name.
    download->file.reset();
    QFile::remove(installerPath());
    setUpdateState(State::DownloadError);
}

bool UpdateController::isCurrent(const std::shared_ptr<Download> &download) const
{
    // The pointer catches a newer download, the version a newer offer. If 5.0.0 is offered while
    // 4.9.0 is still loading, the pointer is unchanged but the versions differ, so the download
    // counts as stale.
    return download == m_download && download->version == m_version;
}

void UpdateController::dropStaleDownload(const std::shared_ptr<Download> &download)
{
    // Its bytes never reach the installer's name.
    download->file.reset();
    // A new offer has set Idle, or a newer download runs: nothing more to
    // change. Only an offer without a version leaves this download's state
    // behind, and nothing can be installed for it.
    if (download == m_download && m_updateState == State::Downloading) {
        updateControllerLogger().error() << "Installer download of version" << download->version
                                         << "dropped: the offer has changed";
        m_download.reset();
        setUpdateState(State::DownloadError);
    }
}

void UpdateController::installUpdate()
{
    // The file on disk is of the version it was verified for; an offer that
    // changed the version since (one without a version sets no state) must
    // not start it.
    if (m_updateState != State::ReadyToInstall || m_installerVersion != m_version) {
        updateControllerLogger().error() << "Installer is not downloaded yet";
        return;
    }
    runLinuxInstaller(installerPath());
}

int UpdateController::runLinuxInstaller(const QString &path)
{
    // Adds the owner's execute right to whatever rights the file has, so the method also works for
    // a path that did not come from finishDownload.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeUser);
    qint64 pid = 0;
    // Started detached, so the installer keeps running after this application has quit. The result
    // 0 says that the process was started, not that the installation succeeded.
    if (!QProcess::startDetached(path, {}, QString(), &pid)) {
        updateControllerLogger().error() << "Failed to start installation process";
        return -1;
    }
    updateControllerLogger().info() << "Installation process started with PID:" << pid;
    return 0;
}
