/*
 * Turns a JSON array of news into a list model, newest first, and tracks which entries have been
 * read. setNewsList parses into m_newsList and updateModel sorts that into m_items, which rows,
 * indexes and the unread state refer to. The read ids are kept apart from the entries, so they
 * outlast a change of list.
 */
#include "models/newsmodel.h"

#include "settings/secureappsettingsrepository.h"

#include <QJsonObject>

#include <algorithm>
#include <utility>

NewsModel::NewsModel(SecureAppSettingsRepository *settings, QObject *parent)
    : QAbstractListModel(parent), m_settings(settings)
{
    // The settings pointer is used at once and again in markAsRead, so it must be valid here and
    // outlive those calls.
    loadReadIds();
}

int NewsModel::rowCount(const QModelIndex &) const
{
    return int(m_items.size());
}

QVariant NewsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_items.size())
        return {};

    const NewsItem &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case TitleRole:
        return item.title;
    case ContentRole:
        return item.content;
    case TimestampRole:
        // Converted to the user's local time; a time that did not parse gives an empty string.
        return item.timestamp.isValid() ? item.timestamp.toLocalTime().toString(Qt::ISODate)
                                        : QString();
    case ReadRole:
        return m_readIds.contains(item.id);
    case IsProcessedRole:
        return index.row() == m_processedIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> NewsModel::roleNames() const
{
    return {
        { IdRole, "id" },           { TitleRole, "title" },
        { ContentRole, "content" }, { TimestampRole, "timestamp" },
        { ReadRole, "read" },       { IsProcessedRole, "isProcessed" },
    };
}

void NewsModel::setNewsList(const QJsonArray &newsList)
{
    QList<NewsItem> parsed;
    parsed.reserve(newsList.size());
    for (const QJsonValue &value : newsList) {
        // An unusable entry is skipped by itself and the rest of the list still loads.
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        NewsItem item;
        item.id = object.value(QLatin1String("id")).toString();
        // Without an id an item could never be marked read.
        if (item.id.isEmpty())
            continue;
        item.title = object.value(QLatin1String("title")).toString();
        item.content = object.value(QLatin1String("content")).toString();
        item.timestamp = QDateTime::fromString(object.value(QLatin1String("timestamp")).toString(),
                                               Qt::ISODate);
        parsed.append(std::move(item));
    }
    // The old list is replaced even if nothing was parsed, so an empty array clears the news.
    m_newsList = std::move(parsed);
    updateModel();
}

void NewsModel::updateModel()
{
    // Each time is turned into one number first: comparing local date-times
    // converts them again on every comparison, which a long list feels.
    struct Key
    {
        bool valid;
        qint64 msecs;
        qsizetype position;
    };
    QList<Key> keys;
    keys.reserve(m_newsList.size());
    for (qsizetype i = 0; i < m_newsList.size(); ++i) {
        const QDateTime &time = m_newsList.at(i).timestamp;
        // The 0 for an invalid time is only a filler; the flag decides its place.
        keys.append({ time.isValid(), time.isValid() ? time.toMSecsSinceEpoch() : 0, i });
    }
    // Newest first; an unreadable time sorts below every readable one.
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        // The flag is compared first because a time before 1970 has negative milliseconds and
        // would otherwise sort below the filler 0 of an unreadable one.
        if (a.valid != b.valid)
            return a.valid;
        return a.msecs > b.msecs;
    });

    // Sorting is already done, so the reset spans only the replacement of the rows.
    beginResetModel();
    m_items.clear();
    m_items.reserve(keys.size());
    for (const Key &key : keys)
        m_items.append(m_newsList.at(key.position));
    endResetModel();
    emit hasUnreadChanged();
}

void NewsModel::markAsRead(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const QString &id = m_items.at(index).id;
    if (id.isEmpty() || m_readIds.contains(id))
        return;
    // Read only once stored: a refusal (which the store tells the user of
    // itself) leaves the item unread, as the next start would show it.
    QSet<QString> readIds = m_readIds;
    readIds.insert(id);
    if (!m_settings->setReadNewsIds(QStringList(readIds.cbegin(), readIds.cend())))
        return;
    m_readIds = std::move(readIds);
    // The parameter hides the model's own index method, hence the explicit this.
    const QModelIndex changed = this->index(index, 0);
    emit dataChanged(changed, changed, { ReadRole });
    emit hasUnreadChanged();
}

void NewsModel::setProcessedIndex(int index)
{
    // Values out of range are ignored, so the initial -1 cannot be set again once an entry is
    // chosen.
    if (index < 0 || index >= m_items.size() || index == m_processedIndex)
        return;
    m_processedIndex = index;
    emit processedIndexChanged(index);
}

bool NewsModel::hasUnread() const
{
    // Worked out afresh on each call; an empty list has nothing unread.
    return std::any_of(m_items.cbegin(), m_items.cend(),
                       [this](const NewsItem &item) { return !m_readIds.contains(item.id); });
}

void NewsModel::loadReadIds()
{
    // Replaces the set in memory and emits nothing itself.
    const QStringList ids = m_settings->getReadNewsIds();
    m_readIds = QSet<QString>(ids.cbegin(), ids.cend());
}
