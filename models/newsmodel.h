#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QJsonArray>
#include <QList>
#include <QSet>
#include <QString>

class SecureAppSettingsRepository;

// One news entry as the gateway sent it.
struct NewsItem
{
    QString id;
    QString title;
    // Kept as sent: the pages open its links only through their https check.
    QString content;
    // Invalid when the gateway's text does not parse.
    QDateTime timestamp;
};

// The hosted service's news, newest first, with the ids the user has opened
// kept under "News/readIds" across runs. Lives on the GUI thread.
class NewsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int processedIndex READ processedIndex WRITE setProcessedIndex NOTIFY
                       processedIndexChanged)
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY hasUnreadChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        ContentRole,
        TimestampRole,
        ReadRole,
        IsProcessedRole,
    };

    explicit NewsModel(SecureAppSettingsRepository *settings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setNewsList(const QJsonArray &newsList);
    void updateModel();
    Q_INVOKABLE void markAsRead(int index);

    int processedIndex() const { return m_processedIndex; }
    void setProcessedIndex(int index);
    bool hasUnread() const;

    void loadReadIds();

signals:
    void processedIndexChanged(int index);
    void hasUnreadChanged();

private:
    SecureAppSettingsRepository *m_settings;
    QList<NewsItem> m_newsList;
    QList<NewsItem> m_items;
    QSet<QString> m_readIds;
    int m_processedIndex = -1;
};
