#include "app/ui/importuicontroller.h"

#include "app/services/pagecontroller.h"
#include "app/services/systemcontroller.h"

#include <QFileInfo>
#include <QJsonDocument>

using corvane::ErrorCode;

ImportUiController::ImportUiController(ImportController *importController, QObject *parent)
    : QObject(parent), m_importController(importController)
{
    connect(m_importController, &ImportController::importFinished, this,
            &ImportUiController::importFinished);
    connect(m_importController, &ImportController::importErrorOccurred, this,
            &ImportUiController::importErrorOccurred);
    connect(m_importController, &ImportController::restoreAppConfig, this,
            &ImportUiController::restoreAppConfig);
}

bool ImportUiController::takeResult(const ImportController::ImportResult &result)
{
    if (result.errorCode != ErrorCode::NoError) {
        if (result.errorMessage.isEmpty()) {
            emit importErrorOccurred(result.errorCode, false);
        } else {
            // The reason may quote the link (a plugin's name): text, not markup.
            emit importRefused(PageController::errorMessageText(result.errorCode) +
                               QLatin1Char(' ') + result.errorMessage.toHtmlEscaped());
        }
        return false;
    }
    m_config = result.config;
    m_configFileName = result.configFileName;
    m_maliciousWarningText = result.maliciousWarningText;
    m_isNativeWireGuardConfig = result.isNativeWireGuardConfig;
    emit importConfigChanged();
    return true;
}

bool ImportUiController::extractConfigFromData(QString data)
{
    return takeResult(m_importController->extractConfigFromData(data, QString()));
}

bool ImportUiController::extractConfigFromFile(QString fileName)
{
    QString content;
    if (!SystemController::readFile(fileName, content)) {
        emit importErrorOccurred(ErrorCode::ImportOpenConfigError, false);
        return false;
    }
    const QFileInfo file(fileName);
    return takeResult(m_importController->extractConfigFromData(content, file.fileName(),
                                                                file.absolutePath()));
}

bool ImportUiController::extractConfigFromQr(QByteArray data)
{
    return takeResult(m_importController->extractConfigFromQr(data));
}

void ImportUiController::importConfig()
{
    m_importController->importConfig(m_config);

    // Cleared whatever the outcome: a failed configuration is not offered twice,
    // and its keys leave memory with it.
    m_config = QJsonObject();
    m_configFileName.clear();
    m_maliciousWarningText.clear();
    m_isNativeWireGuardConfig = false;
    emit importConfigChanged();
}

void ImportUiController::processNativeWireGuardConfig()
{
    m_config = m_importController->processNativeWireGuardConfig(m_config);
    emit importConfigChanged();
}

void ImportUiController::clearConfigFileName()
{
    m_configFileName.clear();
    emit importConfigChanged();
}

QString ImportUiController::getConfig() const
{
    return QString::fromUtf8(QJsonDocument(m_config).toJson(QJsonDocument::Indented));
}

QString ImportUiController::getConfigFileName() const
{
    return m_configFileName;
}

QString ImportUiController::getMaliciousWarningText() const
{
    return m_maliciousWarningText;
}

bool ImportUiController::isNativeWireGuardConfig() const
{
    return m_isNativeWireGuardConfig;
}

QString ImportUiController::readTextFile(const QString &fileName) const
{
    QString text;
    if (!SystemController::readFile(fileName, text))
        return QString();
    return text;
}
