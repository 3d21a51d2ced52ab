/*
 * Looks a role name up again only when the asking proxy's generation differs from the remembered
 * one.
 */
#include "app/sortfilter/rolecache.h"

#include "app/sortfilter/sortfilterproxymodel.h"

int RoleCache::roleFor(const SortFilterProxyModel &proxy, const QString &roleName) const
{
    const quint64 generation = proxy.roleGeneration();
    // Proxy generations start at 1, so a stored 0 forces a lookup.
    if (generation != m_generation) {
        m_role = proxy.roleForName(roleName);
        m_generation = generation;
    }
    return m_role;
}
