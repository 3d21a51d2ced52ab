#pragma once

#include <QObject>
#include <QStringList>

class QModelIndex;
class SortFilterProxyModel;

// One key of a SortFilterProxyModel's order. Like a filter, a sorter keeps no
// state of a proxy and may sit in several at once.
class Sorter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)

public:
    explicit Sorter(QObject *parent = nullptr);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    Qt::SortOrder sortOrder() const;
    void setSortOrder(Qt::SortOrder sortOrder);

    // Negative, zero or positive as the left source row comes before, ties
    // with or comes after the right one, in this sorter's order.
    int compareRows(const SortFilterProxyModel &proxy, const QModelIndex &left,
                    const QModelIndex &right) const;
    virtual QStringList usedRoleNames() const = 0;

signals:
    void enabledChanged();
    void sortOrderChanged();
    // Anything that can change the order.
    void changed();

protected:
    // The ascending comparison.
    virtual int compare(const SortFilterProxyModel &proxy, const QModelIndex &left,
                        const QModelIndex &right) const = 0;

private:
    bool m_enabled = true;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
