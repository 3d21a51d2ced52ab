#pragma once

#include <QString>

class SortFilterProxyModel;

// The role id of one filter's or sorter's role name in the proxy that asked
// last, so a filter or sort pass looks the name up once rather than per row.
// The proxy's role generation (unique across proxies, new after every reset)
// tells when the id is stale; a filter shared by two proxies looks up again
// when the other one asks.
class RoleCache
{
public:
    int roleFor(const SortFilterProxyModel &proxy, const QString &roleName) const;
    void forget() { m_generation = 0; }

private:
    mutable quint64 m_generation = 0;
    mutable int m_role = -1;
};
