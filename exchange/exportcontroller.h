#pragma once

#include "configs/containerconfig.h"
#include "core/containerenum.h"
#include "core/errorcode.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

class SecureServersRepository;
class SecureAppSettingsRepository;

// Exports stored servers as keys, native client files, links and QR images.
//
// Every operation reads the stored self-hosted admin entry afresh and works on
// a copy: the stored entry never changes. The exports that issue a client do
// so over their own SSH session, synchronously on the caller's (GUI) thread,
// and announce the new client through appendClientRequested, which the shell
// connects directly to client management so the client's name is on the
// server before the operation returns.
class ExportController : public QObject
{
    Q_OBJECT

public:
    struct ExportResult
    {
        corvane::ErrorCode errorCode = corvane::ErrorCode::NoError;
        QString config; // a vpn:// key, .ovpn or .conf text, or Xray client JSON
        QString nativeConfigString; // the vless:// link of the Xray export
        // What the link leaves out of the Xray client JSON, for the user.
        QString nativeConfigNotice;
        QList<QString> qrCodes; // SVG data URLs, in order
    };

    struct NativeConfigResult
    {
        corvane::ErrorCode errorCode = corvane::ErrorCode::NoError;
        QJsonObject config;
    };

    // The repositories are not owned and must outlive the controller.
    ExportController(SecureServersRepository *serversRepository,
                     SecureAppSettingsRepository *appSettingsRepository, QObject *parent = nullptr);

    // "vpn://" and the payload in URL-safe base64 without padding; the caller
    // compresses.
    static QString generateVpnUrl(const QByteArray &payload);
    // The QR series of the payload, as SVG data URLs in chunk order.
    static QList<QString> generateQrCodesFromConfig(const QByteArray &payload);

    // The whole entry with its SSH credentials, every issued client part
    // dropped: for another administrator.
    ExportResult generateFullAccessConfig(const QString &serverId);
    // A new client of one container, in an entry reduced to that container,
    // with the DNS pair and without SSH credentials.
    ExportResult generateConnectionConfig(const QString &serverId, int container,
                                          const QString &clientName);
    ExportResult generateOpenVpnConfig(const QString &serverId, const QString &clientName);
    ExportResult generateWireGuardConfig(const QString &serverId, const QString &clientName);
    // container is Cwg or Cwg2; anything else is InternalError.
    ExportResult generateCwgConfig(const QString &serverId, int container,
                                   const QString &clientName);
    // The Xray client JSON, and its vless:// link in nativeConfigString.
    ExportResult generateXrayConfig(const QString &serverId, const QString &clientName);

public slots:
    void updateClientManagementModel(const QString &serverId, int containerIndex);
    void revokeConfig(int row, const QString &serverId, int containerIndex);
    void renameClient(int row, const QString &clientName, const QString &serverId,
                      int containerIndex);

signals:
    void appendClientRequested(const QString &serverId, const QString &clientId,
                               const QString &clientName, corvane::DockerContainer container);
    void updateClientsRequested(const QString &serverId, corvane::DockerContainer container);
    void revokeClientRequested(const QString &serverId, int row,
                               corvane::DockerContainer container);
    // Emitted by the shell's signal-to-signal connection, never by this class.
    void revokeFinished(corvane::ErrorCode errorCode);
    void renameClientRequested(const QString &serverId, int row, const QString &clientName,
                               corvane::DockerContainer container);

private:
    // Issues a client of `container` over SSH and returns its native client
    // text as an object ({"config": text}, or the Xray document itself).
    NativeConfigResult generateNativeConfig(const QString &serverId,
                                            corvane::DockerContainer container,
                                            const corvane::ContainerConfig &containerConfig,
                                            const QString &clientName);
    // The three text exports: OpenVPN, WireGuard and CWG.
    ExportResult generateTextConfig(const QString &serverId, corvane::DockerContainer container,
                                    const QString &clientName);

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
};
