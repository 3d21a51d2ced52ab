/*
 * Matches one role of a source row against a regular expression. The setters store the new value
 * and bring the cached role or the compiled expression up to date before they emit anything, since
 * a listener may call acceptsRow() from within changed(). For each row, acceptsRow() gets the role
 * id through the cache and the value through the proxy.
 */
#include "app/sortfilter/regexpfilter.h"

#include "app/sortfilter/sortfilterproxymodel.h"

RegExpFilter::RegExpFilter(QObject *parent) : Filter(parent)
{
    compile();
}

QString RegExpFilter::roleName() const
{
    return m_roleName;
}

void RegExpFilter::setRoleName(const QString &roleName)
{
    if (m_roleName == roleName)
        return;
    m_roleName = roleName;
    // The cache checks only the proxy's generation, not the name, so without this the old role's
    // id would stay in use.
    m_role.forget();
    emit roleNameChanged();
    emit changed();
}

QString RegExpFilter::pattern() const
{
    return m_pattern;
}

void RegExpFilter::setPattern(const QString &pattern)
{
    if (m_pattern == pattern)
        return;
    m_pattern = pattern;
    compile();
    emit patternChanged();
    emit changed();
}

Qt::CaseSensitivity RegExpFilter::caseSensitivity() const
{
    return m_caseSensitivity;
}

void RegExpFilter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity)
{
    if (m_caseSensitivity == caseSensitivity)
        return;
    m_caseSensitivity = caseSensitivity;
    compile();
    emit caseSensitivityChanged();
    emit changed();
}

void RegExpFilter::compile()
{
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (m_caseSensitivity == Qt::CaseInsensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    // Compiled once per pattern, not once per row.
    m_expression = QRegularExpression(m_pattern, options);
    // Does the compiling now instead of during the first matches.
    m_expression.optimize();
}

bool RegExpFilter::acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                              const QModelIndex &sourceParent) const
{
    // Leaving early also avoids the warning match() prints for an invalid expression, here once
    // per row.
    if (!m_expression.isValid())
        return false;
    const int role = m_role.roleFor(proxy, m_roleName);
    // The id is negative when the source has no such role; no row passes then.
    if (role < 0)
        return false;
    const QVariant data = proxy.sourceData(sourceRow, sourceParent, role);
    // A list role (addresses of a site, say) matches when one of its items does.
    if (data.metaType() == QMetaType::fromType<QStringList>()) {
        // Items are matched one at a time, so anchors apply to each: "^x" accepts the list "abc",
        // "xyz" through its second item.
        const QStringList items = data.toStringList();
        return std::any_of(items.cbegin(), items.cend(), [this](const QString &item) {
            return m_expression.match(item).hasMatch();
        });
    }
    return m_expression.match(data.toString()).hasMatch();
}

QStringList RegExpFilter::usedRoleNames() const
{
    return { m_roleName };
}
