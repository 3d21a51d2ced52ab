/*
 * Sorts a share link's parameters against a caller's table and cuts the authority, host and port
 * out of the link's text. In both the table check and the port check, a translated reason means
 * refusal and an empty optional means no objection. Hints and unknown names go into the caller's
 * LinkReport, which may be null. RecordingQuery notes each name as its value is read, so its list
 * of unread names is meaningful only once the reads are done.
 */
#include "exchange/linkparameters.h"

#include <QCoreApplication>
#include <QUrl>

namespace corvane::serialization::linkParameters {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// The result points into the caller's table; null marks a name the table lacks, which check()
// treats like a hint.
const Parameter *find(std::span<const Parameter> table, const QString &name)
{
    for (const Parameter &row : table) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

} // namespace

QString notCarried(const QString &what, LinkReport *report)
{
    if (report)
        report->settingNotCarried = true;
    return tr("The link uses %1, which this program does not carry.").arg(what);
}

QString leftOut(const QString &name)
{
    return tr("The link's setting \"%1\" was left out.").arg(name);
}

std::optional<QString> check(const QUrlQuery &query, std::span<const Parameter> table,
                             LinkReport *report)
{
    QStringList seen;
    const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        const Parameter *row = find(table, name);
        // Ends the loop at once, but notice lines already added for earlier parameters stay in the
        // report. A Refused row needs its `what`, from which the reason is built.
        if (row && row->use == Use::Refused)
            return notCarried(tr(row->what), report);
        // Carried and Conditional rows pass without a line. `seen` holds a repeated name to one
        // line: "x=1&x=2" with x unknown gives a single notice.
        if ((!row || row->use == Use::Hint) && !seen.contains(name)) {
            seen << name;
            if (report)
                report->notice << leftOut(name);
        }
    }
    return std::nullopt;
}

QString authorityOf(const QString &link)
{
    const qsizetype start = link.indexOf(QLatin1String("://"));
    if (start < 0)
        return QString();
    const QString rest = link.mid(start + 3);
    qsizetype end = rest.size();
    for (const QChar stop : { u'/', u'?', u'#' }) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0 && at < end)
            end = at;
    }
    return rest.left(end);
}

QString hostOf(const QString &authority)
{
    QString host = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        host = close < 0 ? QString() : host.mid(1, close - 1);
    } else {
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0)
            host.truncate(colon);
    }
    // Decoding follows the cuts, so an escaped "@" or ":" is not taken for a separator.
    // "[FE80::1%25Eth0]:443" is "FE80::1%Eth0" here and "fe80::1%Eth0" when returned.
    host = QUrl::fromPercentEncoding(host.toUtf8());
    // Names are read without regard to case; an interface name is not.
    const qsizetype zone = host.indexOf(QLatin1Char('%'));
    // Without a zone the index is -1, for which left() returns the whole text.
    return host.left(zone).toLower() + (zone < 0 ? QString() : host.mid(zone));
}

std::optional<QString> portProblem(const QString &authority)
{
    // The host starts after the last "@": a password may hold "@" itself.
    QString host = authority.mid(authority.lastIndexOf(QLatin1Char('@')) + 1);
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return tr("The link's IPv6 address has no closing bracket.");
        host = host.mid(close + 1);
        if (host.isEmpty())
            return std::nullopt;
        if (!host.startsWith(QLatin1Char(':')))
            return tr("The link's address is followed by something other than a port.");
    }
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QString port = host.mid(colon + 1);
    // A bare trailing colon, as in "h:", counts as no port.
    if (port.isEmpty())
        return std::nullopt;
    // toLongLong() would accept a sign, so "+443" has to be stopped here.
    for (const QChar c : port) {
        if (c < u'0' || c > u'9')
            return tr("The link's port is not a number.");
    }
    bool ok = false;
    // Ten or more digits are not parsed and `ok` stays false, so even "0000000443" is refused.
    const qint64 value = port.size() > 9 ? -1 : port.toLongLong(&ok);
    if (!ok || value < 1 || value > 65535)
        return tr("The port must lie between 1 and 65535");
    return std::nullopt;
}

RecordingQuery::RecordingQuery(const QUrl &url) : m_query(url.query(QUrl::PrettyDecoded)) { }

bool RecordingQuery::has(const char *key) const
{
    // Does not record the name: a parameter only tested here still shows up in unread().
    return m_query.hasQueryItem(QLatin1String(key));
}

QString RecordingQuery::q(const char *key) const
{
    m_read.insert(QLatin1String(key));
    return m_query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

QString RecordingQuery::d(const char *key) const
{
    m_read.insert(QLatin1String(key));
    return QUrl::fromPercentEncoding(m_query.queryItemValue(QLatin1String(key)).toUtf8());
}

QString RecordingQuery::f(const char *key) const
{
    m_read.insert(QLatin1String(key));
    return m_query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

QString RecordingQuery::qOr(const char *key, const QString &fallback) const
{
    // The key is recorded as read even when the caller ends up with the fallback.
    const QString value = q(key);
    return value.isEmpty() ? fallback : value;
}

QString RecordingQuery::dOr(const char *key, const QString &fallback) const
{
    const QString value = d(key);
    return value.isEmpty() ? fallback : value;
}

bool RecordingQuery::flag(const char *key) const
{
    static const QStringList trueWords{ QStringLiteral("true"), QStringLiteral("1"),
                                        QStringLiteral("yes"), QStringLiteral("y") };
    // A missing or empty value, or another word such as "on", gives false.
    return trueWords.contains(f(key).toLower());
}

QStringList RecordingQuery::unread() const
{
    QStringList names;
    for (const auto &item : m_query.queryItems()) {
        // Walks the link's own items, so a key that was read but is absent from the link does not
        // appear, and a repeated name is listed once.
        if (!m_read.contains(item.first) && !names.contains(item.first))
            names << item.first;
    }
    return names;
}

} // namespace corvane::serialization::linkParameters
