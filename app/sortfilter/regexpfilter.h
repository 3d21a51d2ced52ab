#pragma once

#include "app/sortfilter/filter.h"
#include "app/sortfilter/rolecache.h"

#include <QRegularExpression>

// Keeps the rows whose role, as text, matches the pattern anywhere in it. An
// empty pattern keeps every row; one that does not compile keeps none (a
// search field half-way through typing "(" shows an empty list, not a wrong
// one).
class RegExpFilter : public Filter
{
    Q_OBJECT
    Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                       NOTIFY caseSensitivityChanged)

public:
    explicit RegExpFilter(QObject *parent = nullptr);

    QString roleName() const;
    void setRoleName(const QString &roleName);
    QString pattern() const;
    void setPattern(const QString &pattern);
    Qt::CaseSensitivity caseSensitivity() const;
    void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

    bool acceptsRow(const SortFilterProxyModel &proxy, int sourceRow,
                    const QModelIndex &sourceParent) const override;
    QStringList usedRoleNames() const override;

signals:
    void roleNameChanged();
    void patternChanged();
    void caseSensitivityChanged();

private:
    void compile();

    QString m_roleName;
    RoleCache m_role;
    QString m_pattern;
    Qt::CaseSensitivity m_caseSensitivity = Qt::CaseSensitive;
    QRegularExpression m_expression;
};
