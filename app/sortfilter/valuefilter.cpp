#include "app/sortfilter/valuefilter.h"

#include "app/sortfilter/sortfilterproxymodel.h"

ValueFilter::ValueFilter(QObject *parent) : Filter(parent) { }

QString ValueFilter::roleName() const
{
    return m_roleName;
}

void ValueFilter::setRoleName(const QString &roleName)
{
    if (m_roleName == roleName)
        return;
    m_roleName = roleName;
    m_role.forget();
    emit roleNameChanged();
    emit changed();
}

QVariant ValueFilter::value() const
{
    return m_value;
}

void ValueFilter::setValue(const QVariant &value)
{
    // QML hands a JS value over wrapped; compare what it holds.
    const QVariant plain = value.metaType() == QMetaType::fromType<QJSValue>()
            ? value.value<QJSValue>().toVariant()
            : value;
    if (m_value == plain && m_value.metaType() == plain.metaType())
        return;
    m_value = plain;
    emit valueChanged();
    emit changed();
}

bool ValueFilter::acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                             const QModelIndex &sourceParent) const
{
    const int role = m_role.roleFor(proxy, m_roleName);
    // A role the source does not have matches nothing, so a misspelt name
    // shows as an empty list rather than an unfiltered one.
    if (role < 0)
        return false;
    return proxy.sourceData(sourceRow, sourceParent, role) == m_value;
}

QStringList ValueFilter::usedRoleNames() const
{
    return { m_roleName };
}
