#pragma once

#include "core/errorcode.h"
#include "exchange/importcontroller.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

// The QML adaptor of the import: holds the one configuration the user is about
// to import, from its recognition until the user confirms it, and relays the
// import controller's results. Recognition and storage are the import
// controller's; the calls run on the GUI thread, and the two background
// extractions read and recognise on a worker. The controller is not owned.
class ImportUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString config READ getConfig NOTIFY importConfigChanged)
    Q_PROPERTY(QString configFileName READ getConfigFileName NOTIFY importConfigChanged)
    Q_PROPERTY(QString maliciousWarningText READ getMaliciousWarningText NOTIFY importConfigChanged)
    Q_PROPERTY(bool isNativeWireGuardConfig READ isNativeWireGuardConfig NOTIFY importConfigChanged)
    // What of the pending text was left out (plain text, a line each); empty
    // when everything was carried.
    Q_PROPERTY(QString importNotice READ importNotice NOTIFY importConfigChanged)
    // The message of the last refusal when the reader said why (the line or
    // field at fault), with the code's prefix; empty when the code says all.
    Q_PROPERTY(QString importErrorText READ importErrorText NOTIFY importErrorOccurred)

public:
    ImportUiController(ImportController *importController, QObject *parent = nullptr);

public slots:
    // Each recognises its source and, on success, makes the result the pending
    // configuration. A failure emits importErrorOccurred(code, false) and keeps
    // what was pending before.
    bool extractConfigFromData(QString data);
    bool extractConfigFromFile(QString fileName);
    bool extractConfigFromQr(QByteArray data);
    // The same on a worker, so the window keeps drawing over a large input;
    // the outcome comes as extractionEnded(recognised), after
    // importConfigChanged or importErrorOccurred.
    void extractConfigFromDataInBackground(QString data);
    void extractConfigFromFileInBackground(QString fileName);

    // Stores the pending configuration; the outcome arrives as importFinished
    // or importErrorOccurred before this returns. Nothing is pending afterwards,
    // whatever the outcome.
    void importConfig();
    // The pending plain WireGuard server becomes a CorvaneWG one.
    void processNativeWireGuardConfig();
    void clearConfigFileName();

    // The pending configuration as indented JSON.
    QString getConfig() const;
    QString getConfigFileName() const;
    QString getMaliciousWarningText() const;
    QString importErrorText() const { return m_importErrorText; }
    QString importNotice() const { return m_importNotice; }
    bool isNativeWireGuardConfig() const;

    // The whole file as UTF-8 text; empty when it cannot be read.
    QString readTextFile(const QString &fileName) const;

signals:
    void importConfigChanged();
    void extractionEnded(bool recognised);
    void importFinished();
    void importErrorOccurred(corvane::ErrorCode errorCode, bool goToPageHome);
    void restoreAppConfig(const QByteArray &data);
    // For the camera source; nothing on this platform emits it.
    void qrDecodingFinished();

private:
    // Steps two and three of every extraction: the error, or the new pending state.
    bool takeResult(const ImportController::ImportResult &result);
    template <typename Extract> void extractInBackground(Extract extract);

    ImportController *m_importController;
    QJsonObject m_config;
    QString m_configFileName;
    QString m_maliciousWarningText;
    QString m_importNotice;
    bool m_isNativeWireGuardConfig = false;
    QString m_importErrorText;
};
