/*
 * Declares an editor that keeps a Tor configuration by value and exposes its site as a property to
 * read and write.
 */
#pragma once

#include "configs/torprotocolconfig.h"
#include "core/containerenum.h"

#include <QObject>
#include <QString>

// The editor behind the Tor web-site page: the onion address of the site.
class TorConfigModel : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY changed)

public:
    explicit TorConfigModel(QObject *parent = nullptr);

    QString site() const { return m_protocolConfig.serverConfig.site; }
    void setSite(const QString &value);

public slots:
    void updateModel(corvane::DockerContainer container,
                     const corvane::TorProtocolConfig &protocolConfig);
    // Returns a copy, so later edits in the model do not reach a caller that holds it.
    corvane::TorProtocolConfig getProtocolConfig() const { return m_protocolConfig; }

signals:
    void changed();

private:
    corvane::TorProtocolConfig m_protocolConfig;
};
