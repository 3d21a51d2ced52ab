#pragma once

#include "gateway/updatestate.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QJsonValue;
class QUrl;
class QNetworkAccessManager;
class SecureAppSettingsRepository;

// The application update offer: asks the gateway whether a newer release
// exists, keeps the offer's texts for the update page, downloads the
// installer with its detached signature into a private folder and starts it
// once the signature has verified against the key this build was made with.
// One object on the GUI thread for the life of the process; every step (the
// delayed request, its continuation, the download's handlers) runs there.
class UpdateController : public QObject
{
    Q_OBJECT

public:
    // The repository and the manager are not owned. A null repository refuses
    // checks; a null manager fails every download.
    UpdateController(SecureAppSettingsRepository *repository, QNetworkAccessManager *networkManager,
                     QObject *parent = nullptr);
    ~UpdateController() override;

    QString getVersion() const;
    QString getReleaseDate() const;
    QString getDescription() const;
    QStringList getTags() const;
    QStringList getNewFeatures() const;
    QStringList getImprovements() const;
    QStringList getBugFixes() const;
    UpdateState::State getUpdateState() const;
    bool isUpdateCheckRunning() const;
    bool isStoreUpdate() const;

    void setUpdateState(UpdateState::State state);
    void setUpdateCheckRunning(bool running);

    // The installer's address, or empty while the base address or the
    // version is empty.
    QString composeDownloadUrl() const;
    // Where the installer is kept: "VadevodIVE.run" in the private "updates"
    // folder of the cache location.
    static QString installerPath();
    // Makes the file executable for its owner and starts it detached without
    // arguments; 0 when it started, -1 otherwise.
    int runLinuxInstaller(const QString &path);
    void openStorePage() const;
    // Whether a download that began at `origin` may follow a redirect to
    // `target`: https, and the same host or one of its sub-domains.
    static bool isRedirectAllowed(const QUrl &origin, const QUrl &target);

    // Test seams; they change nothing else. The wait before a check's
    // request (1000 ms), the download's transfer limit (30000 ms), and the
    // public key downloads are checked against (PEM; by default the one this
    // build was made with, CORVANE_UPDATE_PUBLIC_KEY).
    void setCheckDelayForTesting(int msecs);
    void setTransferTimeoutForTesting(int msecs);
    void setUpdatePublicKeyForTesting(const QByteArray &publicKeyPem);

public slots:
    void checkForUpdates();
    void startUpdate();
    void installUpdate();

signals:
    void updateFound();
    void updateNotFound();
    void updateCheckFailed();
    // This build has no hosted service to ask (no gateway key): nothing failed.
    void updateCheckUnavailable();
    void updateStateChanged();
    void updateCheckRunningChanged();

private:
    struct Download;

    void downloadInstaller();
    void handleCheckReply(int errorCode, const QByteArray &reply);
    void fetchInstaller(const std::shared_ptr<Download> &download);
    void finishDownload(const std::shared_ptr<Download> &download);
    void failDownload(const std::shared_ptr<Download> &download);
    bool isCurrent(const std::shared_ptr<Download> &download) const;
    void dropStaleDownload(const std::shared_ptr<Download> &download);

    SecureAppSettingsRepository *m_repository;
    QNetworkAccessManager *m_networkManager;
    QString m_version;
    QString m_releaseDate;
    QString m_description;
    QStringList m_tags;
    QStringList m_newFeatures;
    QStringList m_improvements;
    QStringList m_bugFixes;
    QString m_downloadBaseUrl;
    QString m_releasePageUrl; // kept with the offer; nothing opens it on this platform
    UpdateState::State m_updateState = UpdateState::State::Idle;
    bool m_updateCheckRunning = false;

    QByteArray m_publicKeyPem;
    int m_checkDelayMsecs = 1000;
    int m_transferTimeoutMsecs = 30000;
    // The newest download; an older one still running ends without a trace.
    std::shared_ptr<Download> m_download;
    QString m_installerVersion; // of the verified file on disk
};
