#include "exchange/exportcontroller.h"

#include "exchange/qrcodeutils.h"

ExportController::ExportController(SecureServersRepository *serversRepository,
                                   SecureAppSettingsRepository *appSettingsRepository,
                                   QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
}

QString ExportController::generateVpnUrl(const QByteArray &payload)
{
    return QStringLiteral("vpn://%1")
            .arg(QString::fromLatin1(payload.toBase64(QByteArray::Base64UrlEncoding |
                                                      QByteArray::OmitTrailingEquals)));
}

QList<QString> ExportController::generateQrCodesFromConfig(const QByteArray &payload)
{
    return qrCodeUtils::generateQrCodeImageSeries(payload);
}
