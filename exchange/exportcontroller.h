#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class SecureServersRepository;
class SecureAppSettingsRepository;

// Exports stored servers as keys, native client files, links and QR images.
class ExportController : public QObject
{
    Q_OBJECT

public:
    // The repositories are not owned and must outlive the controller.
    ExportController(SecureServersRepository *serversRepository,
                     SecureAppSettingsRepository *appSettingsRepository, QObject *parent = nullptr);

    // "vpn://" and the payload in URL-safe base64 without padding; the caller
    // compresses.
    static QString generateVpnUrl(const QByteArray &payload);
    // The QR series of the payload, as SVG data URLs in chunk order.
    static QList<QString> generateQrCodesFromConfig(const QByteArray &payload);

private:
    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
};
