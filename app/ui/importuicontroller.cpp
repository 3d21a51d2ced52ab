/*
 * Adapts the import controller to the window: text, a file or QR bytes go to the controller for
 * recognition, and the outcome is held as one pending configuration until importConfig hands it on
 * for storage and clears it. The extractions end in takeResult, which either reports the error and
 * leaves the pending state alone or replaces it and notifies. The background variants run just the
 * reading and recognition on a pool thread; takeResult still runs on this object's thread, so the
 * pending members are used without a lock.
 */
#include "app/ui/importuicontroller.h"

#include "app/services/systemcontroller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QtConcurrent>

using corvane::ErrorCode;

namespace {

// A configuration file, refused before it is read when it is larger than any
// configuration.
ImportController::ImportResult extractFromFile(const ImportController *controller,
                                               const QString &fileName)
{
    ImportController::ImportResult result;
    // QFileInfo gives size 0 for a file that does not exist, so a missing file passes this test
    // and is left to the read below to refuse. A file of exactly maxConfigTextSize is still
    // accepted.
    if (QFileInfo(fileName).size() > ImportController::maxConfigTextSize) {
        result.errorCode = ErrorCode::ImportConfigTooLargeError;
        return result;
    }
    QString content;
    if (!SystemController::readFile(fileName, content)) {
        result.errorCode = ErrorCode::ImportOpenConfigError;
        return result;
    }
    // The profile's folder travels with it: files it names beside itself are read there.
    const QFileInfo file(fileName);
    return controller->extractConfigFromData(content, file.fileName(), file.absolutePath());
}

} // namespace

ImportUiController::ImportUiController(ImportController *importController, QObject *parent)
    : QObject(parent), m_importController(importController)
{
    connect(m_importController, &ImportController::importFinished, this,
            &ImportUiController::importFinished);
    connect(m_importController, &ImportController::importErrorOccurred, this,
            [this](ErrorCode errorCode, bool goToPageHome) {
                // These errors come with a code alone. The text of an earlier refusal has to go
                // before the emit, because importErrorText is notified by that same signal and
                // would show the old detail beside the new code.
                m_importErrorText.clear();
                emit importErrorOccurred(errorCode, goToPageHome);
            });
    connect(m_importController, &ImportController::restoreAppConfig, this,
            &ImportUiController::restoreAppConfig);
}

bool ImportUiController::takeResult(const ImportController::ImportResult &result)
{
    if (result.errorCode != ErrorCode::NoError) {
        // The detail may quote the text (a plugin's or a file's name), and the
        // message is shown as rich text: text, not markup.
        m_importErrorText = result.errorDetail.isEmpty()
                ? QString()
                : QCoreApplication::translate("QObject", "ErrorCode: %1. ")
                                .arg(static_cast<unsigned int>(result.errorCode)) +
                        result.errorDetail.toHtmlEscaped();
        // Emitted after m_importErrorText is set, since bindings read the property while the
        // signal is delivered.
        emit importErrorOccurred(result.errorCode, false);
        return false;
    }
    // The parts of the pending state are replaced together before the one notification, so a
    // binding does not see the new configuration with the old file name or warning.
    m_config = result.config;
    m_configFileName = result.configFileName;
    m_maliciousWarningText = result.maliciousWarningText;
    m_importNotice = result.notice;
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
    return takeResult(extractFromFile(m_importController, fileName));
}

// Extract is run on a pool thread and returns an ImportResult; it must work on its own copies and
// not on this object's members. The result is taken up on this object's thread, where the watcher
// lives.
template <typename Extract> void ImportUiController::extractInBackground(Extract extract)
{
    using Result = ImportController::ImportResult;
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const Result result = watcher->result();
        watcher->deleteLater();
        emit extractionEnded(takeResult(result));
    });
    // Set after the connection is made, so that a task which ends at once still has its finished
    // signal heard.
    watcher->setFuture(QtConcurrent::run(std::move(extract)));
}

void ImportUiController::extractConfigFromDataInBackground(QString data)
{
    // The task captures the controller and not this, which keeps the pending state out of the
    // worker's reach. The controller has to outlive the task.
    const ImportController *controller = m_importController;
    extractInBackground([controller, data = std::move(data)] {
        return controller->extractConfigFromData(data, QString());
    });
}

void ImportUiController::extractConfigFromFileInBackground(QString fileName)
{
    const ImportController *controller = m_importController;
    extractInBackground([controller, fileName = std::move(fileName)] {
        return extractFromFile(controller, fileName);
    });
}

bool ImportUiController::extractConfigFromQr(QByteArray data)
{
    return takeResult(m_importController->extractConfigFromQr(data));
}

void ImportUiController::importConfig()
{
    // The outcome signals arrive during this call, so their listeners still find the pending
    // configuration in place.
    m_importController->importConfig(m_config);

    // Cleared whatever the outcome: a failed configuration is not offered twice,
    // and its keys leave memory with it.
    m_config = QJsonObject();
    m_configFileName.clear();
    m_maliciousWarningText.clear();
    m_importNotice.clear();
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
    // With nothing pending this is the text of an empty JSON object, a pair of braces, and not an
    // empty string.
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
    // An empty file and an unreadable one look the same to the caller.
    if (!SystemController::readFile(fileName, text))
        return QString();
    return text;
}
