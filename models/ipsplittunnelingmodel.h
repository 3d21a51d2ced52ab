#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QStringList>

// The sites of site-based split tunnelling with the addresses resolved for
// each, in the order the UI controller gives them.
class IpSplitTunnelingModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        UrlRole = Qt::UserRole + 1,
        IpRole,
    };

    // A site text and the addresses resolved for it.
    using Site = QPair<QString, QStringList>;

    explicit IpSplitTunnelingModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void updateModel(const QList<IpSplitTunnelingModel::Site> &sites);

private:
    QList<Site> m_sites;
};
