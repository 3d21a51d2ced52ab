#pragma once

#include <QJsonObject>
#include <QLatin1String>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one implementation behind the MTProxy and Telemt settings editors. The
// two proxies share their fields, properties, slots and rules; what sets them
// apart is handed in as Traits, and each derived editor owns its own working
// configuration, whose shared fields it binds here. Lives on the GUI thread.
class MtProtoProxyConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString secret READ secret WRITE setSecret NOTIFY changed)
    Q_PROPERTY(QString tag READ tag WRITE setTag NOTIFY changed)
    Q_PROPERTY(QString tgLink READ tgLink NOTIFY changed)
    Q_PROPERTY(QString tmeLink READ tmeLink NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(QString publicHost READ publicHost WRITE setPublicHost NOTIFY changed)
    Q_PROPERTY(QString transportMode READ transportMode WRITE setTransportMode NOTIFY changed)
    Q_PROPERTY(QString tlsDomain READ tlsDomain WRITE setTlsDomain NOTIFY changed)
    Q_PROPERTY(QStringList additionalSecrets READ additionalSecrets WRITE setAdditionalSecrets
                       NOTIFY changed)
    Q_PROPERTY(QString workersMode READ workersMode WRITE setWorkersMode NOTIFY changed)
    Q_PROPERTY(QString workers READ workers WRITE setWorkers NOTIFY changed)
    Q_PROPERTY(bool natEnabled READ natEnabled WRITE setNatEnabled NOTIFY changed)
    Q_PROPERTY(QString natInternalIp READ natInternalIp WRITE setNatInternalIp NOTIFY changed)
    Q_PROPERTY(QString natExternalIp READ natExternalIp WRITE setNatExternalIp NOTIFY changed)

public:
    // Where the twins differ.
    struct Traits
    {
        // Key of the protocol object inside a container's configuration object.
        QLatin1String configKey;
        // Upper bound of the page's worker field.
        int maxWorkers;
        // MTProxy drops a stored tag that is not a whole tag when it loads.
        bool normaliseTagOnObjectLoad;
        // Telemt fills the defaults when handed a protocol configuration too.
        bool fillDefaultsOnProtocolLoad;
    };

    QString port() const;
    QString secret() const { return *m_fields.secret; }
    QString tag() const { return *m_fields.tag; }
    QString tgLink() const { return *m_fields.tgLink; }
    QString tmeLink() const { return *m_fields.tmeLink; }
    bool isEnabled() const { return *m_fields.isEnabled; }
    // The public host, or the server's own host name while none is set.
    QString publicHost() const;
    QString transportMode() const;
    QString tlsDomain() const { return *m_fields.tlsDomain; }
    QStringList additionalSecrets() const { return *m_fields.additionalSecrets; }
    void setAdditionalSecrets(const QStringList &secrets);
    QString workersMode() const;
    QString workers() const;
    bool natEnabled() const { return *m_fields.natEnabled; }
    QString natInternalIp() const { return *m_fields.natInternalIp; }
    QString natExternalIp() const { return *m_fields.natExternalIp; }

    // Callable from C++ on both editors; only MTProxy offers it to QML.
    static QString normalizeFakeTlsDomainInput(const QString &input);

public slots:
    void setPort(const QString &port);
    void setSecret(const QString &secret);
    void setTag(const QString &tag);
    void setEnabled(bool enabled);
    void setPublicHost(const QString &host);
    void setTransportMode(const QString &mode);
    void setTlsDomain(const QString &domain);
    void setWorkersMode(const QString &mode);
    void setWorkers(const QString &workers);
    void setNatEnabled(bool enabled);
    void setNatInternalIp(const QString &ip);
    void setNatExternalIp(const QString &ip);

    void generateSecret();
    bool validateAndSetSecret(const QString &rawSecret);

    QString getTransportMode() const { return transportMode(); }
    QString getTlsDomain() const;
    QString getPublicHost() const { return *m_fields.publicHost; }

    void addAdditionalSecret();
    void removeAdditionalSecret(int idx);
    QVariantList additionalSecretsList() const;

    // The text as a QR code: a data URL of its SVG; empty for an empty text.
    QString generateQrCode(const QString &text) const;

    QString defaultTlsDomain() const;
    QString defaultPort() const;
    QString defaultWorkers() const;
    QString transportModeStandard() const;
    QString transportModeFakeTLS() const;
    QString workersModeAuto() const;
    QString workersModeManual() const;
    int maxWorkers() const { return m_traits.maxWorkers; }
    int mtProxyBotTagHexLength() const;

    // The public host as typed: whether it may be saved, the message its
    // field shows (empty when it may) and the ASCII form it is saved as,
    // where that differs from the text.
    bool isValidPublicHost(const QString &host) const;
    QString publicHostError(const QString &text) const;
    QString publicHostAsciiForm(const QString &text) const;
    // Empty stands for the default port.
    QString portError(const QString &text) const;

    bool isValidMtProxyTag(const QString &tag) const;
    bool isMtProxyTagTypingIncomplete(const QString &text) const;
    QString sanitizeMtProxyTagFieldText(const QString &input) const;

    bool isValidFakeTlsDomain(const QString &domain) const;
    bool isFakeTlsDomainTypingIncomplete(const QString &text) const;
    bool isFakeTlsDomainInputAllowed(const QString &text) const;
    QString sanitizeFakeTlsDomainFieldText(const QString &input) const;

    QString sanitizePortFieldText(const QString &input) const;
    QString sanitizeOptionalIpv4FieldText(const QString &input) const;
    bool isValidOptionalIpv4(const QString &ip) const;

signals:
    void changed();

protected:
    // The shared fields of the derived editor's working configuration;
    // userName only where the configuration has one (Telemt).
    struct Fields
    {
        QString *port = nullptr;
        QString *secret = nullptr;
        QString *tag = nullptr;
        QString *tgLink = nullptr;
        QString *tmeLink = nullptr;
        bool *isEnabled = nullptr;
        QString *publicHost = nullptr;
        QString *transportMode = nullptr;
        QString *tlsDomain = nullptr;
        QStringList *additionalSecrets = nullptr;
        QString *workersMode = nullptr;
        QString *workers = nullptr;
        bool *natEnabled = nullptr;
        QString *natInternalIp = nullptr;
        QString *natExternalIp = nullptr;
        QString *userName = nullptr;
    };

    template <class Config> static Fields fieldsOf(Config &c)
    {
        Fields f{
            &c.port,        &c.secret,     &c.tag,           &c.tgLink,        &c.tmeLink,
            &c.isEnabled,   &c.publicHost, &c.transportMode, &c.tlsDomain,     &c.additionalSecrets,
            &c.workersMode, &c.workers,    &c.natEnabled,    &c.natInternalIp, &c.natExternalIp,
            nullptr
        };
        if constexpr (requires { c.userName; })
            f.userName = &c.userName;
        return f;
    }

    MtProtoProxyConfigModel(const Traits &traits, QObject *parent);
    // Called once from the derived constructor; the working copy outlives us
    // as a member of the derived object and never moves.
    void bind(const Fields &fields) { m_fields = fields; }

    // updateModel(container, protocolConfig): a straight copy, then the
    // defaults where the traits ask for them.
    template <class Config> void loadProtocolConfig(Config &working, const Config &given)
    {
        working = given;
        if (m_traits.fillDefaultsOnProtocolLoad)
            fillDefaults();
        emit changed();
    }

    // updateModel(config): the protocol object under the traits' key replaces
    // the working copy, empty fields take their defaults.
    template <class Config> void loadConfigObject(Config &working, const QJsonObject &config)
    {
        m_config = config;
        working = Config::fromJson(config.value(m_traits.configKey).toObject());
        fillDefaults();
        if (m_traits.normaliseTagOnObjectLoad)
            normaliseTag();
        emit changed();
    }

    template <class Config> QJsonObject writeConfigObject(const Config &working)
    {
        m_config.insert(m_traits.configKey, working.toJson());
        return m_config;
    }

    void setText(QString *field, const QString &value);
    void setFlag(bool *field, bool value);

private:
    void fillDefaults();
    void normaliseTag();

    const Traits m_traits;
    QJsonObject m_config;
    Fields m_fields;
};
