/*
 * Holds the benefit cards of one service as a flat list for a view. updateModel turns the
 * gateway's array into ServiceBenefitItem values inside one model reset and resolves the icon key
 * of each kept card through gatewayIconKeyToUrl as it goes. After that, data just reads stored
 * items by role, so nothing is parsed or looked up while a view scrolls.
 */
#include "models/apibenefitsmodel.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>

namespace {

const QString infoIcon = QStringLiteral("qrc:/images/controls/info.svg");

// Built on first use and kept; the keys are compared exactly.
const QHash<QString, QString> &iconTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> icons;
        for (const char *key : { "globe-2", "smartphone", "gauge", "infinity", "tag", "history",
                                 "info", "app", "download", "help-circle" }) {
            const QString name = QString::fromLatin1(key);
            icons.insert(name, QStringLiteral("qrc:/images/controls/%1.svg").arg(name));
        }
        return icons;
    }();
    return table;
}

} // namespace

ApiBenefitsModel::ApiBenefitsModel(QObject *parent) : QAbstractListModel(parent) { }

int ApiBenefitsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_benefits.size());
}

QVariant ApiBenefitsModel::data(const QModelIndex &index, int role) const
{
    // The index must come from this very model: one from a proxy would carry row numbers that mean
    // something else here.
    if (!index.isValid() || index.model() != this || index.column() != 0 || index.row() < 0 ||
        index.row() >= m_benefits.size())
        return {};

    const ServiceBenefitItem &benefit = m_benefits.at(index.row());
    switch (role) {
    case IconRole:
        return benefit.icon;
    case TitleRole:
        return benefit.title;
    case BodyRole:
        return benefit.body;
    case LinkRole:
        return benefit.link;
    default:
        return {};
    }
}

QHash<int, QByteArray> ApiBenefitsModel::roleNames() const
{
    return {
        { IconRole, "icon" },
        { TitleRole, "title" },
        { BodyRole, "body" },
        { LinkRole, "link" },
    };
}

void ApiBenefitsModel::updateModel(const QJsonArray &benefits)
{
    beginResetModel();
    m_benefits.clear();
    for (const QJsonValue &value : benefits) {
        if (!value.isObject())
            continue;
        const QJsonObject benefit = value.toObject();
        ServiceBenefitItem item;
        item.title = benefit.value(QLatin1String("title")).toString();
        item.body = benefit.value(QLatin1String("body")).toString();
        item.link = benefit.value(QLatin1String("link")).toBool(false);
        // Trimming comes before the empty check below: a link body of "  " without a title becomes
        // empty and is dropped, while a non-link body of "  " is kept as it came.
        if (item.link)
            item.body = item.body.trimmed();
        if (item.title.isEmpty() && item.body.isEmpty())
            continue;
        // A missing or non-text icon gives an empty key, which the table does not have, so the
        // card gets the information image.
        item.icon = gatewayIconKeyToUrl(benefit.value(QLatin1String("icon")).toString());
        m_benefits.append(item);
    }
    endResetModel();
}

void ApiBenefitsModel::clear()
{
    beginResetModel();
    m_benefits.clear();
    endResetModel();
}

QString ApiBenefitsModel::gatewayIconKeyToUrl(const QString &key)
{
    if (key.startsWith(QLatin1String("qrc:")))
        return key;
    return iconTable().value(key, infoIcon);
}
