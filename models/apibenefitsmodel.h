#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QList>
#include <QString>

// The benefit cards of the selected catalogue service. The gateway names
// icons by short keys; they are mapped onto images compiled into the
// program, so a gateway reply never chooses a file. Lives on the GUI thread.
class ApiBenefitsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        IconRole = Qt::UserRole + 1,
        TitleRole,
        BodyRole,
        LinkRole,
    };

    struct ServiceBenefitItem
    {
        QString icon;
        QString title;
        QString body;
        bool link = false;
    };

    explicit ApiBenefitsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Elements that are not objects, and benefits without title and body,
    // are left out.
    void updateModel(const QJsonArray &benefits);
    void clear();

    // A "qrc:" address as it is; a known key as its image; anything else as
    // the information image.
    static QString gatewayIconKeyToUrl(const QString &key);

private:
    QList<ServiceBenefitItem> m_benefits;
};
