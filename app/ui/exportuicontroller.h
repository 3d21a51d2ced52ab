#pragma once

#include "core/errorcode.h"
#include "exchange/exportcontroller.h"

#include <QList>
#include <QObject>
#include <QString>

// The QML adaptor of the export: holds the result of the last export for the
// share pages (the exported text, the link form of an Xray export and the QR
// images), reports failures, writes the text to a file the user chose and
// forwards the share page's client-management requests. Exports run
// synchronously on the GUI thread for as long as the SSH work behind them
// takes. The controller is not owned.
class ExportUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QString> qrCodes READ getQrCodes NOTIFY exportConfigChanged)
    Q_PROPERTY(int qrCodesCount READ getQrCodesCount NOTIFY exportConfigChanged)
    Q_PROPERTY(QString config READ getConfig NOTIFY exportConfigChanged)
    Q_PROPERTY(QString nativeConfigString READ getNativeConfigString NOTIFY exportConfigChanged)
    // What the config string leaves out, for the user; empty when nothing.
    Q_PROPERTY(QString nativeConfigNotice READ getNativeConfigNotice NOTIFY exportConfigChanged)

public:
    ExportUiController(ExportController *exportController, QObject *parent = nullptr);

    // Empties the three fields and notifies.
    void clearPreviousConfig();
    // A failure is emitted and leaves the fields as they were; a success
    // replaces all three and notifies. serverId names the server the result
    // came from, for a changed key (serverKeyChanged).
    void applyExportResult(const ExportController::ExportResult &result,
                           const QString &serverId = QString());

public slots:
    // Each clears the previous result (one notification), then holds the new
    // one (a second) or emits exportErrorOccurred and stays empty.
    void generateFullAccessConfig(const QString &serverId);
    void generateConnectionConfig(const QString &serverId, int containerIndex,
                                  const QString &clientName);
    void generateOpenVpnConfig(const QString &serverId, const QString &clientName);
    void generateWireGuardConfig(const QString &serverId, const QString &clientName);
    void generateCwgConfig(const QString &serverId, int containerIndex, const QString &clientName);
    void generateXrayConfig(const QString &serverId, const QString &clientName);

    // The text and its chunked QR series.
    void generateQrFromString(const QString &text);
    // The text and one plain code of it (an empty image when it does not fit).
    void generateQrFromStringRaw(const QString &text);

    // Holds the text and, when a file name is given, writes it there. True only
    // when the file was written; a write that fails emits
    // exportErrorOccurred(OpenError), so the page can hold back its success text.
    bool setConfigFromString(const QString &config, const QString &fileName);
    // Writes the held text to the file. False when no name was given (the
    // dialog was cancelled) or the write failed; the latter also emits
    // exportErrorOccurred(OpenError).
    bool exportConfig(const QString &fileName);

    QString getConfig() const;
    QString getNativeConfigString() const;
    QString getNativeConfigNotice() const;
    QList<QString> getQrCodes() const;
    int getQrCodesCount() const;

    void updateClientManagementModel(const QString &serverId, int containerIndex);
    void revokeConfig(int row, const QString &serverId, int containerIndex);
    void renameClient(int row, const QString &clientName, const QString &serverId,
                      int containerIndex);

signals:
    void exportConfigChanged();
    // For pages that report a text; nothing here emits it. Declared first:
    // QML handlers by name bind the last overload, which must be the code.
    void exportErrorOccurred(const QString &errorMessage);
    void exportErrorOccurred(corvane::ErrorCode errorCode);
    void revokeConfigFinished();
    // The server's SSH key is not the saved one: emitted instead of
    // exportErrorOccurred, for the window to show both keys and the way to
    // forget the saved one.
    void serverKeyChanged(const QString &serverId);
    // The share page's request to itself to export the chosen format.
    void generateConfig(int type);
    // Declared for the pages; nothing here emits it.
    void saveFile(const QString &fileName, const QString &data);

private:
    // Writes the held text; a failed write emits exportErrorOccurred(OpenError).
    bool writeFile(const QString &fileName);

    // Reports a failure of an operation on serverId.
    void reportError(corvane::ErrorCode errorCode, const QString &serverId);

    ExportController *m_exportController;
    // The server of the revocation under way: its result comes back later.
    QString m_revokingServerId;
    QString m_config;
    QString m_nativeConfigString;
    QString m_nativeConfigNotice;
    QList<QString> m_qrCodes;
};
