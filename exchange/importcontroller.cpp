#include "exchange/importcontroller.h"

#include "settings/secureappsettingsrepository.h"
#include "settings/secureserversrepository.h"

using corvane::ErrorCode;

ImportController::ImportController(SecureServersRepository *serversRepository,
                                   SecureAppSettingsRepository *appSettingsRepository,
                                   QObject *parent)
    : QObject(parent), m_serversRepository(serversRepository),
      m_appSettingsRepository(appSettingsRepository)
{
}

ImportController::ImportResult
ImportController::extractConfigFromData(const QString &data, const QString &configFileName) const
{
    Q_UNUSED(data)
    ImportResult result;
    result.configFileName = configFileName;
    result.errorCode = ErrorCode::ImportInvalidConfigError;
    return result;
}

void ImportController::importConfig(const QJsonObject &config)
{
    Q_UNUSED(config)
    emit importErrorOccurred(ErrorCode::ImportInvalidConfigError, false);
}

QJsonObject ImportController::processNativeWireGuardConfig(const QJsonObject &config) const
{
    return config;
}

ImportController::ImportResult ImportController::extractConfigFromQr(const QByteArray &data) const
{
    Q_UNUSED(data)
    ImportResult result;
    result.errorCode = ErrorCode::ImportInvalidConfigError;
    return result;
}

void ImportController::startDecodingQr()
{
    m_qrChunks.clear();
    m_qrChunksTotal = 0;
    m_qrChunksReceived = 0;
    m_isQrDecodingActive = true;
}

bool ImportController::isQrDecodingActive() const
{
    return m_isQrDecodingActive;
}
int ImportController::qrChunksReceived() const
{
    return m_qrChunksReceived;
}
int ImportController::qrChunksTotal() const
{
    return m_qrChunksTotal;
}

ImportController::QrChunkResult ImportController::parseQrCodeChunk(const QString &code)
{
    Q_UNUSED(code)
    QrChunkResult result;
    result.chunksReceived = m_qrChunksReceived;
    result.chunksTotal = m_qrChunksTotal;
    return result;
}
