/*
 * Runs exports through the export controller and keeps the last result for the pages to read. Each
 * server export clears the held values, makes its call and hands the answer to
 * applyExportResult(), which stores it or reports the code; the QR methods fill the fields
 * directly. Saving writes the held text, so an export or setConfigFromString() has to come first.
 * A revocation is answered by a signal instead of a return value, and m_revokingServerId links
 * that answer to its server.
 */
#include "app/ui/exportuicontroller.h"

#include "app/services/systemcontroller.h"
#include "core/logger.h"
#include "exchange/qrcodeutils.h"

using corvane::ErrorCode;

namespace {

Logger &exportUiControllerLogger()
{
    // Built on first use, so no logger is constructed during static initialisation.
    static Logger instance(QStringLiteral("ExportUiController"));
    return instance;
}

} // namespace

ExportUiController::ExportUiController(ExportController *exportController, QObject *parent)
    : QObject(parent), m_exportController(exportController)
{
    // With this object as the context, the connection ends when it is destroyed, and the lambda
    // cannot run on a deleted adaptor.
    connect(m_exportController, &ExportController::revokeFinished, this,
            [this](ErrorCode errorCode) {
                if (errorCode != ErrorCode::NoError)
                    reportError(errorCode, m_revokingServerId);
                else
                    emit revokeConfigFinished();
            });
}

void ExportUiController::reportError(ErrorCode errorCode, const QString &serverId)
{
    // A changed key can only be shown for a known server. With an empty id, the default of
    // applyExportResult(), it is reported like any other code.
    if (errorCode == ErrorCode::SshHostKeyChangedError && !serverId.isEmpty())
        emit serverKeyChanged(serverId);
    else
        emit exportErrorOccurred(errorCode);
}

void ExportUiController::clearPreviousConfig()
{
    // All the held values are emptied before the one signal, so a page never reads a new text
    // beside old QR codes.
    m_config.clear();
    m_nativeConfigString.clear();
    m_nativeConfigNotice.clear();
    m_qrCodes.clear();
    emit exportConfigChanged();
}

void ExportUiController::applyExportResult(const ExportController::ExportResult &result,
                                           const QString &serverId)
{
    // Returns without exportConfigChanged, as nothing changed. After a generate method the fields
    // are already empty, so a failed export leaves nothing of the former result to be shared or
    // saved.
    if (result.errorCode != ErrorCode::NoError) {
        reportError(result.errorCode, serverId);
        return;
    }
    m_config = result.config;
    m_nativeConfigString = result.nativeConfigString;
    m_nativeConfigNotice = result.nativeConfigNotice;
    m_qrCodes = result.qrCodes;
    emit exportConfigChanged();
}

void ExportUiController::generateFullAccessConfig(const QString &serverId)
{
    // Clearing comes before the call because the export blocks: the old result is gone while the
    // new one is being made.
    clearPreviousConfig();
    applyExportResult(m_exportController->generateFullAccessConfig(serverId), serverId);
}

void ExportUiController::generateConnectionConfig(const QString &serverId, int containerIndex,
                                                  const QString &clientName)
{
    clearPreviousConfig();
    // The server id is used twice: for the export, and again so that a changed key can be reported
    // with its server.
    applyExportResult(
            m_exportController->generateConnectionConfig(serverId, containerIndex, clientName),
            serverId);
}

void ExportUiController::generateOpenVpnConfig(const QString &serverId, const QString &clientName)
{
    clearPreviousConfig();
    applyExportResult(m_exportController->generateOpenVpnConfig(serverId, clientName), serverId);
}

void ExportUiController::generateWireGuardConfig(const QString &serverId, const QString &clientName)
{
    clearPreviousConfig();
    applyExportResult(m_exportController->generateWireGuardConfig(serverId, clientName), serverId);
}

void ExportUiController::generateCwgConfig(const QString &serverId, int containerIndex,
                                           const QString &clientName)
{
    clearPreviousConfig();
    applyExportResult(m_exportController->generateCwgConfig(serverId, containerIndex, clientName),
                      serverId);
}

void ExportUiController::generateXrayConfig(const QString &serverId, const QString &clientName)
{
    clearPreviousConfig();
    applyExportResult(m_exportController->generateXrayConfig(serverId, clientName), serverId);
}

void ExportUiController::generateQrFromString(const QString &text)
{
    clearPreviousConfig();
    m_config = text;
    // The codes carry the UTF-8 bytes, so length counts in bytes: "é" takes two. The native string
    // and its notice stay empty after the clearing above.
    m_qrCodes = qrCodeUtils::generateQrCodeImageSeries(text.toUtf8());
    emit exportConfigChanged();
}

void ExportUiController::generateQrFromStringRaw(const QString &text)
{
    clearPreviousConfig();
    m_config = text;
    // The list has exactly one element, so qrCodesCount is 1 even when the image is empty.
    m_qrCodes = { qrCodeUtils::generatePlainQrCodeImage(text.toUtf8()) };
    emit exportConfigChanged();
}

bool ExportUiController::setConfigFromString(const QString &config, const QString &fileName)
{
    clearPreviousConfig();
    m_config = config;
    emit exportConfigChanged();
    // The text is held and announced whatever happens here. An empty name gives false without an
    // error signal, so false alone does not mean that a write failed.
    return !fileName.isEmpty() && writeFile(fileName);
}

bool ExportUiController::exportConfig(const QString &fileName)
{
    // An empty name is a cancelled dialog: nothing failed, nothing to report.
    if (!fileName.isEmpty() && writeFile(fileName))
        return true;
    // Reached by a cancelled dialog and by a failed write alike; the latter was already signalled
    // in writeFile(), so this only logs.
    exportUiControllerLogger().info()
            << "ExportUiController::exportConfig: save or share was cancelled or failed";
    return false;
}

bool ExportUiController::writeFile(const QString &fileName)
{
    // Only m_config goes into the file; the native string, its notice and the QR images are not
    // written.
    if (SystemController::saveFile(fileName, m_config))
        return true;
    // The pages show their success text only on true; a write that failed
    // must not pass for a saved file.
    emit exportErrorOccurred(ErrorCode::OpenError);
    return false;
}

QString ExportUiController::getConfig() const
{
    return m_config;
}

QString ExportUiController::getNativeConfigString() const
{
    return m_nativeConfigString;
}

QString ExportUiController::getNativeConfigNotice() const
{
    return m_nativeConfigNotice;
}

QList<QString> ExportUiController::getQrCodes() const
{
    return m_qrCodes;
}

int ExportUiController::getQrCodesCount() const
{
    // In Qt 6 a list's size is wider than int, which is the type of the property.
    return int(m_qrCodes.size());
}

void ExportUiController::updateClientManagementModel(const QString &serverId, int containerIndex)
{
    m_exportController->updateClientManagementModel(serverId, containerIndex);
}

void ExportUiController::revokeConfig(int row, const QString &serverId, int containerIndex)
{
    // Stored before the call, so the id is in place even if revokeFinished is emitted from within
    // it. One id is held: a failure is reported for the server of the latest request.
    m_revokingServerId = serverId;
    m_exportController->revokeConfig(row, serverId, containerIndex);
}

void ExportUiController::renameClient(int row, const QString &clientName, const QString &serverId,
                                      int containerIndex)
{
    // Nothing is returned or signalled from here, so a page learns nothing of the outcome through
    // this call.
    m_exportController->renameClient(row, clientName, serverId, containerIndex);
}
