#pragma once

#include <QObject>
#include <QStringList>

class QAbstractItemModel;
class QModelIndex;
class SortFilterProxyModel;

// A condition a source row must meet to show in a SortFilterProxyModel. One
// filter object may sit in several proxies at once: it keeps no state of any
// proxy and asks the proxy for the role ids of its source.
class Filter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit Filter(QObject *parent = nullptr);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    // Whether the source row passes; a proxy asks only enabled filters.
    virtual bool acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                            const QModelIndex &sourceParent) const = 0;
    // The role names whose change can change the answer.
    virtual QStringList usedRoleNames() const = 0;

signals:
    void enabledChanged();
    // Anything that can change which rows pass.
    void changed();

private:
    bool m_enabled = true;
};
