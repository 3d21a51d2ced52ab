#pragma once

#include "core/errorcode.h"
#include "exchange/linkparameters.h"
#include "exchange/openvpnprofilefiles.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

class SecureServersRepository;
class SecureAppSettingsRepository;

// Turns a configuration text (pasted, opened from a file, given on the command
// line or scanned) into a server entry and, when the user confirms, stores
// it. Extraction only returns a result; import reports through signals.
class ImportController : public QObject
{
    Q_OBJECT

public:
    struct ImportResult
    {
        corvane::ErrorCode errorCode = corvane::ErrorCode::NoError;
        QJsonObject config;
        QString configFileName;
        QString maliciousWarningText;
        // A value of the source file's ConfigTypes; Invalid (8) until recognised.
        int configType = 8;
        bool isNativeWireGuardConfig = false;
        // Why the text was refused, for the user (names a line, a field, a
        // file or a transport, never a secret); empty when the code says all
        // there is.
        QString errorDetail;
        // What the user reads before importing, plain text, one line each:
        // settings of the text that were left out because they change
        // nothing here, or keys of a file this program does not carry.
        QString notice;
    };

    struct QrChunkResult
    {
        bool isDecoded = false;
        ImportResult importResult;
        int chunksReceived = 0;
        int chunksTotal = 0;
    };

    // What an import reads is bounded, each limit checked before any parsing:
    // configuration text (a key or QR text after inflating, a file) over this
    // many bytes is refused; a server name longer than maxNameLength code
    // points is cut, not refused.
    static constexpr qsizetype maxConfigTextSize = 1024 * 1024;
    static constexpr int maxNameLength = 256;

    // The repositories are not owned and must outlive the controller.
    ImportController(SecureServersRepository *serversRepository,
                     SecureAppSettingsRepository *appSettingsRepository, QObject *parent = nullptr);

    // `profileFolder`: the folder of the file the text was read from, where an
    // OpenVPN profile's files named by a relative path are found.
    ImportResult extractConfigFromData(const QString &data, const QString &configFileName,
                                       const QString &profileFolder = QString()) const;
    void importConfig(const QJsonObject &config);
    QJsonObject processNativeWireGuardConfig(const QJsonObject &config) const;

    ImportResult extractConfigFromQr(const QByteArray &data) const;
    void startDecodingQr();
    bool isQrDecodingActive() const;
    int qrChunksReceived() const;
    int qrChunksTotal() const;
    QrChunkResult parseQrCodeChunk(const QString &code);

signals:
    void importFinished();
    void importErrorOccurred(corvane::ErrorCode errorCode, bool goToPageHome);
    void restoreAppConfig(const QByteArray &data);

private:
    // The format values below (configType) are those of ImportResult::configType.

    // The extractions behind the limits of the public ones.
    ImportResult extractFromDataUnbounded(const QString &data, const QString &configFileName,
                                          const QString &profileFolder) const;
    ImportResult extractFromQrUnbounded(const QByteArray &data) const;

    // The share-link branches: the server entry of a link the readers accept,
    // with its type; empty when no reader takes the text, with the last
    // reader's reason in `reason`.
    // `report` gets the notice lines of the reader that decided, and says
    // whether its refusal was for a setting not carried.
    QJsonObject extractLinkConfig(const QString &data, int &configType, QString &reason,
                                  corvane::serialization::LinkReport &report) const;
    // An own entry as read from a key, a file or a QR code: refuses legacy
    // gateway entries and what processCorvaneConfig refuses (result's code,
    // detail and an empty config; false), else sets the OpenVPN warning.
    bool checkOwnEntry(ImportResult &result) const;
    // Own JSON: fills in the MTU of WireGuard-family client configurations.
    // Refuses (empties config, says why in errorDetail, returns the code) a
    // WireGuard-family client part whose values do not parse (900) and an
    // OpenVPN profile the connection's rewrite refuses (912), every container
    // checked; refuses an Xray document the connection refuses or that would
    // lose an outbound carrying traffic (notice gets the other parts the
    // connection leaves out); drops resolvers that are not address literals.
    // `files` and `dropped` get what an OpenVPN profile of the entry reads at
    // connect and leaves out, for the notice.
    corvane::ErrorCode processCorvaneConfig(QJsonObject &config, QString &errorDetail,
                                            QStringList &notice,
                                            QList<openVpnProfileFiles::NamedFile> *files = nullptr,
                                            QStringList *dropped = nullptr) const;
    QJsonObject extractOpenVpnConfig(const QString &data) const;
    // Sets configType to WireGuard or Cwg on success; on refusal, errorDetail
    // says why, naming the line.
    // `notice` gets a line for each key read and not carried.
    QJsonObject extractWireGuardConfig(const QString &data, int &configType, QString &errorDetail,
                                       QStringList &notice) const;
    // configType ShadowSocks selects the SSXray container, any other the Xray one.
    // A server address that does not parse empties the result and is named in
    // `refusal` (as the link's host when `fromLink`).
    QJsonObject extractXrayConfig(const QString &data, int configType, const QString &prefix,
                                  QString *refusal = nullptr, bool fromLink = false) const;
    // The warning shown before an entry with an OpenVPN profile is imported.
    void checkForMaliciousStrings(const QJsonObject &config, QString &warningText) const;
    // Adds to that warning the files the profile reads from outside its folder,
    // with what each is for, and the directives the connection leaves out.
    void appendOpenVpnNotice(const QList<openVpnProfileFiles::NamedFile> &files,
                             const QStringList &dropped, QString &warningText) const;

    SecureServersRepository *m_serversRepository;
    SecureAppSettingsRepository *m_appSettingsRepository;
    QMap<int, QByteArray> m_qrChunks;
    bool m_isQrDecodingActive = false;
    int m_qrChunksTotal = 0;
    int m_qrChunksReceived = 0;
};
