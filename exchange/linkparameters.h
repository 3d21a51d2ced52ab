#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <span>

// What each share-link reader does with each parameter of a link: carry it
// into the stored configuration (and back into a link on export), refuse the
// link naming it, or leave out a mere hint with a line in the import's
// notice. A parameter that changes how the connection works is never dropped
// without a word.
namespace corvane::serialization {

// What a reader reports beside the configuration it returns.
struct LinkReport
{
    // Lines for the import's notice: hints and unknown parameters left out.
    QStringList notice;
    // The refusal was for a setting this program does not carry (rather than
    // for a link it cannot read).
    bool settingNotCarried = false;
};

namespace linkParameters {

enum class Use {
    Carried,
    // Read only under conditions the reader checks itself; refused or noted
    // there when they do not hold.
    Conditional,
    // Changes the connection and is not carried: the link is refused.
    Refused,
    // Changes nothing this program does: left out with a notice line.
    Hint,
};

struct Parameter
{
    const char *name;
    Use use;
    // For Refused: what the link uses ("Encrypted Client Hello (ech)"), for
    // the reason; marked for translation in the "QObject" context, where the
    // readers' other messages are.
    const char *what = nullptr;
};

// A link's parameters in the readings the readers use: Q and F percent-decoded
// once (so "%2C", "%3A" and "%2B" arrive as ",", ":" and "+"), D Qt's
// pretty-decoded form percent-decoded once more (paths, keys and names that
// other writers encode twice).
//
// Every parameter read is recorded, so what a link names and nothing read is
// left out with a word rather than in silence.
class RecordingQuery
{
public:
    explicit RecordingQuery(const QUrl &url);

    const QUrlQuery &query() const { return m_query; }
    bool has(const char *key) const;
    QString q(const char *key) const;
    QString d(const char *key) const;
    // For JSON too, whose text may hold "%", "&", "#" and "+".
    QString f(const char *key) const;
    // Missing or empty gives the default.
    QString qOr(const char *key, const QString &fallback) const;
    QString dOr(const char *key, const QString &fallback) const;
    // "true", "1", "yes" or "y" in any case, fully decoded.
    bool flag(const char *key) const;
    // The parameters the link names that nothing has read, in link order.
    QStringList unread() const;

private:
    QUrlQuery m_query;
    mutable QSet<QString> m_read;
};

// The first refused parameter of `query` gives the reason, naming it; unknown
// parameters and hints become notice lines. Names are matched exactly.
std::optional<QString> check(const QUrlQuery &query, std::span<const Parameter> table,
                             LinkReport *report);

// The reason for a setting that is not carried: "The link uses %1, which this
// program does not carry." with `what` translated.
QString notCarried(const QString &what, LinkReport *report);

// The notice line for a parameter that was left out.
QString leftOut(const QString &name);

// Why `authority` ("user@host:port", or "host:port") names no usable port, or
// nothing when its port is a number in 1..65535 or absent. Never quotes the
// text, which may hold a user id or a password.
std::optional<QString> portProblem(const QString &authority);

// The authority of a "scheme://authority/path?query#name" text.
QString authorityOf(const QString &link);

// The host of `authority` as the link writes it, percent escapes decoded,
// an IPv6 address's brackets removed and a name in lower case. Unlike a URL
// reader it keeps "1.1.1" and "010.0.0.1" as written, and a zone as "%eth0",
// so the import types the text the link holds.
QString hostOf(const QString &authority);

} // namespace linkParameters

} // namespace corvane::serialization
