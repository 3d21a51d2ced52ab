#include "configs/sanitizenativeconfig.h"

#include "core/protocolconstants.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <string>
#include <vector>

namespace corvane {

namespace x = protocols::xray;

namespace {

// One key's spelling as the engine compares it. The engine's JSON decoder
// prefers an exact match and otherwise compares names case-insensitively with
// Unicode folding; depending on its Go version the fold is simple case folding
// (U+017F long s is "s", U+212A Kelvin sign is "k") or upper-of-lower (U+0130
// and U+0131 are "i" as well). Lower-casing, upper-casing and case-folding in
// turn puts all of these together, so two keys that any of these engines could
// take for one name fold to the same text here.
char32_t foldCodePoint(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    // Qt keeps U+0130 as it is (its lower case is two characters in full
    // mapping); the engine takes the simple mapping, "i".
    if (c == 0x130)
        return 'i';
    return QChar::toCaseFolded(QChar::toUpper(QChar::toLower(c)));
}

std::u32string foldText(QStringView text)
{
    std::u32string folded;
    folded.reserve(size_t(text.size()));
    for (const char32_t c : text.toUcs4())
        folded.push_back(foldCodePoint(c));
    return folded;
}

bool foldsTo(QStringView key, QLatin1StringView name)
{
    if (key.size() < name.size())
        return false; // a fold never lengthens a name written in ASCII
    const std::u32string folded = foldText(key);
    if (folded.size() != size_t(name.size()))
        return false;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (folded[size_t(i)] != foldCodePoint(char32_t(name[i].unicode())))
            return false;
    return true;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The key of `object` that the engine reads as `name`: the exact spelling when
// present, else the one key that folds to it (two cannot: such documents are
// refused first). Null when there is none.
QString findKey(const QJsonObject &object, QLatin1StringView name)
{
    if (object.contains(name))
        return name.toString();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (foldsTo(it.key(), name))
            return it.key();
    return QString();
}

// Writes the key the engine reads as `name` in that spelling.
bool canonicaliseKey(QJsonObject &object, QLatin1StringView name)
{
    const QString key = findKey(object, name);
    if (key.isNull() || key == name)
        return false;
    const QJsonValue value = object.take(key);
    object.insert(name, value);
    return true;
}

// Decodes the body of a JSON string (without its quotes) that the JSON parser
// has already accepted.
QString decodeJsonString(const char *begin, const char *end)
{
    QString text;
    const char *run = begin;
    const char *p = begin;
    while (p < end) {
        if (*p != '\\') {
            ++p;
            continue;
        }
        text += QString::fromUtf8(run, p - run);
        if (p + 1 >= end)
            break;
        const char escape = p[1];
        p += 2;
        switch (escape) {
        case 'b':
            text += QChar(u'\b');
            break;
        case 'f':
            text += QChar(u'\f');
            break;
        case 'n':
            text += QChar(u'\n');
            break;
        case 'r':
            text += QChar(u'\r');
            break;
        case 't':
            text += QChar(u'\t');
            break;
        case 'u':
            if (end - p >= 4) {
                bool ok = false;
                const ushort unit = QByteArray(p, 4).toUShort(&ok, 16);
                text += QChar(ok ? unit : ushort(0xFFFD));
                p += 4;
            }
            break;
        default:
            text += QLatin1Char(escape);
            break; // \" \\ \/
        }
        run = p;
    }
    text += QString::fromUtf8(run, end - run);
    return text;
}

// Walks JSON text that QJsonDocument has accepted and finds two keys of one
// object that fold to the same name. QJsonDocument keeps only the last of such
// keys, while the engine reads them all (into one field, and merges objects
// given twice), so the parsed document alone cannot show them.
class KeyScanner
{
public:
    explicit KeyScanner(QByteArrayView json) : p(json.data()), end(json.data() + json.size()) { }

    // Empty when no object has two keys of one name; else why the text is refused.
    QString firstAmbiguity()
    {
        // The parser skips a byte-order mark as well.
        if (end - p >= 3 && QByteArrayView(p, 3) == QByteArrayView("\xEF\xBB\xBF"))
            p += 3;
        skipSpace();
        const bool read = p < end && *p == '{' && value(0);
        skipSpace();
        if ((!read || p != end) && problem.isEmpty())
            problem = QStringLiteral("the document could not be read");
        return problem;
    }

private:
    struct Key
    {
        std::string folded; // UTF-8; short ASCII names need no allocation
        const char *begin;
        const char *end;
    };

    static constexpr int maxDepth = 1024;

    void skipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    }

    bool value(int depth)
    {
        if (p >= end || depth > maxDepth)
            return false;
        switch (*p) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string(nullptr);
        default: {
            // Numbers and literals.
            const char *begin = p;
            while (p < end &&
                   ((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || *p == '-' ||
                    *p == '+' || *p == '.' || *p == 'E'))
                ++p;
            return p != begin;
        }
        }
    }

    // At the opening quote; leaves the body's bounds in `key` when given.
    bool string(Key *key)
    {
        const char *begin = ++p;
        bool plain = true; // ASCII without escapes: folded byte by byte
        while (p < end && *p != '"') {
            if (*p == '\\') {
                plain = false;
                ++p;
            } else if (uchar(*p) >= 0x80) {
                plain = false;
            }
            ++p;
        }
        if (p >= end)
            return false;
        if (key) {
            key->begin = begin;
            key->end = p;
            if (plain) {
                key->folded.reserve(size_t(p - begin));
                for (const char *c = begin; c < p; ++c)
                    key->folded.push_back(char(foldCodePoint(char32_t(uchar(*c)))));
            } else {
                const std::u32string folded = foldText(decodeJsonString(begin, p));
                key->folded =
                        QString::fromUcs4(folded.data(), qsizetype(folded.size())).toStdString();
            }
        }
        ++p;
        return true;
    }

    bool array(int depth)
    {
        ++p;
        skipSpace();
        if (p < end && *p == ']') {
            ++p;
            return true;
        }
        while (p < end) {
            if (!value(depth))
                return false;
            skipSpace();
            if (p < end && *p == ',') {
                ++p;
                skipSpace();
                continue;
            }
            if (p < end && *p == ']') {
                ++p;
                return true;
            }
            return false;
        }
        return false;
    }

    bool object(int depth)
    {
        ++p;
        skipSpace();
        std::vector<Key> keys;
        if (p < end && *p == '}') {
            ++p;
            return true;
        }
        while (p < end && *p == '"') {
            keys.emplace_back();
            if (!string(&keys.back()))
                return false;
            skipSpace();
            if (p >= end || *p != ':')
                return false;
            ++p;
            skipSpace();
            if (!value(depth))
                return false;
            if (!problem.isEmpty())
                return false;
            skipSpace();
            if (p < end && *p == ',') {
                ++p;
                skipSpace();
                continue;
            }
            if (p < end && *p == '}') {
                ++p;
                return checkDistinct(keys);
            }
            return false;
        }
        return false;
    }

    bool checkDistinct(std::vector<Key> &keys)
    {
        if (keys.size() < 2)
            return true;
        std::sort(keys.begin(), keys.end(),
                  [](const Key &a, const Key &b) { return a.folded < b.folded; });
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i - 1].folded != keys[i].folded)
                continue;
            const auto shown = [](const Key &key) {
                return QString::fromUtf8(key.begin, std::min<qsizetype>(key.end - key.begin, 64));
            };
            problem = QStringLiteral("two keys in one object are one name to the engine: "
                                     "\"%1\" and \"%2\"")
                              .arg(shown(keys[i - 1]), shown(keys[i]));
            return false;
        }
        return true;
    }

    const char *p;
    const char *end;
    QString problem;
};

// Used on the objects that hold listening addresses and file paths: a
// non-ASCII key there could be one of those keys to some engine version.
QString nonAsciiKeyIn(const QJsonObject &object, const QString &where)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (!isAscii(it.key()))
            return QStringLiteral("a key that is not ASCII in %1").arg(where);
    return QString();
}

// A listen address that is a file system path or an abstract socket name:
// the engine would make a Unix socket there, as root.
bool isDomainSocketListen(const QJsonValue &listen)
{
    const QString text = listen.toString().trimmed();
    return text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('@'));
}

// The API and metrics servers take "host:port": the host becomes 127.0.0.1,
// a valid port is kept.
QString loopbackHostPort(const QJsonValue &listen)
{
    const QString text = listen.toString().trimmed();
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0) {
        const QStringView port = QStringView(text).mid(colon + 1);
        bool ok = false;
        const uint number = port.toUInt(&ok);
        if (ok && number >= 1 && number <= 65535 &&
            std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); }))
            return QStringLiteral("%1:%2")
                    .arg(QLatin1String(x::defaultLocalListenAddr))
                    .arg(number);
    }
    return QString(x::defaultLocalListenAddr);
}

bool repairFingerprint(QJsonObject &stream, QLatin1StringView securityName)
{
    const QString securityKey = findKey(stream, securityName);
    if (securityKey.isNull())
        return false;
    QJsonObject security = stream.value(securityKey).toObject();
    const QString fingerprintKey = findKey(security, QLatin1StringView("fingerprint"));
    if (fingerprintKey.isNull())
        return false;
    const QString fingerprint = security.value(fingerprintKey).toString();
    if (!fingerprint.contains(QLatin1String("Mozilla/5.0"), Qt::CaseInsensitive))
        return false;
    security.insert(fingerprintKey, QString(x::defaultFingerprint));
    stream.insert(securityKey, security);
    return true;
}

bool repairOutbounds(QJsonObject &document)
{
    const QLatin1StringView outboundsKey("outbounds");
    QJsonArray outbounds = document.value(outboundsKey).toArray();
    bool changed = false;
    for (qsizetype i = 0; i < outbounds.size(); ++i) {
        QJsonObject outbound = outbounds.at(i).toObject();
        const QString streamKey = findKey(outbound, QLatin1StringView("streamSettings"));
        if (streamKey.isNull())
            continue;
        QJsonObject stream = outbound.value(streamKey).toObject();
        const bool reality = repairFingerprint(stream, QLatin1StringView("realitySettings"));
        const bool tls = repairFingerprint(stream, QLatin1StringView("tlsSettings"));
        if (reality || tls) {
            outbound.insert(streamKey, stream);
            outbounds.replace(i, outbound);
            changed = true;
        }
    }
    if (changed)
        document.insert(outboundsKey, outbounds);
    return changed;
}

// The inbound keys this check reads or that the callers write after it
// (authentication, port), in the engine's spelling.
const QLatin1StringView inboundKeys[] = {
    QLatin1StringView("listen"),         QLatin1StringView("port"),
    QLatin1StringView("protocol"),       QLatin1StringView("settings"),
    QLatin1StringView("streamSettings"), QLatin1StringView("tag"),
    QLatin1StringView("sniffing"),       QLatin1StringView("allocate"),
};

// Checks and repairs one inbound; a non-empty result refuses the document.
QString checkInbound(QJsonObject &inbound, bool &changed)
{
    const QString nonAscii = nonAsciiKeyIn(inbound, QStringLiteral("an inbound"));
    if (!nonAscii.isEmpty())
        return nonAscii;
    for (QLatin1StringView name : inboundKeys)
        changed |= canonicaliseKey(inbound, name);

    const QLatin1StringView listenKey("listen");
    const QJsonValue listen = inbound.value(listenKey);
    if (isDomainSocketListen(listen))
        return QStringLiteral("an inbound listens on a domain socket");
    const QJsonValue stream = inbound.value(QLatin1StringView("streamSettings"));
    if (stream.isObject()) {
        const QJsonObject settings = stream.toObject();
        const QString networkKey = findKey(settings, QLatin1StringView("network"));
        if (!networkKey.isNull()) {
            const std::u32string network = foldText(settings.value(networkKey).toString());
            if (network == U"ds" || network == U"domainsocket")
                return QStringLiteral("an inbound uses the domain-socket transport");
        }
    }
    // Any other address, or none (every address to the engine), would open
    // the local proxy to the network.
    if (listen.toString() != x::defaultLocalListenAddr || !listen.isString()) {
        inbound.insert(listenKey, QString(x::defaultLocalListenAddr));
        changed = true;
    }
    return QString();
}

QString checkInbounds(QJsonObject &document, bool &changed)
{
    const QLatin1StringView inboundsKey("inbounds");
    if (!document.contains(inboundsKey))
        return QString();
    const QJsonValue value = document.value(inboundsKey);
    if (!value.isArray())
        return QStringLiteral("\"inbounds\" is not an array");
    QJsonArray inbounds = value.toArray();
    bool inboundsChanged = false;
    for (qsizetype i = 0; i < inbounds.size(); ++i) {
        if (!inbounds.at(i).isObject())
            return QStringLiteral("an inbound is not an object");
        QJsonObject inbound = inbounds.at(i).toObject();
        bool inboundChanged = false;
        const QString problem = checkInbound(inbound, inboundChanged);
        if (!problem.isEmpty())
            return problem;
        if (inboundChanged) {
            inbounds.replace(i, inbound);
            inboundsChanged = true;
        }
    }
    if (inboundsChanged) {
        document.insert(inboundsKey, inbounds);
        changed = true;
    }
    return QString();
}

// The engine runs as root: a log path could create or overwrite any file.
// "none" and empty texts are not paths.
QString checkLog(QJsonObject &document, bool &changed)
{
    const QLatin1StringView logKey("log");
    if (!document.contains(logKey))
        return QString();
    if (!document.value(logKey).isObject())
        return QStringLiteral("\"log\" is not an object");
    QJsonObject log = document.value(logKey).toObject();
    const QString nonAscii = nonAsciiKeyIn(log, QStringLiteral("\"log\""));
    if (!nonAscii.isEmpty())
        return nonAscii;
    bool logChanged = false;
    for (QLatin1StringView name : { QLatin1StringView("access"), QLatin1StringView("error") }) {
        const QString key = findKey(log, name);
        if (key.isNull())
            continue;
        const QJsonValue value = log.value(key);
        if (value.isString() &&
            (value.toString().isEmpty() || value.toString() == QLatin1String("none"))) {
            logChanged |= canonicaliseKey(log, name);
        } else {
            log.remove(key);
            logChanged = true;
        }
    }
    if (logChanged) {
        document.insert(logKey, log);
        changed = true;
    }
    return QString();
}

// "api" (and "metrics" of newer engines) can run a server of their own.
QString checkServerSection(QJsonObject &document, QLatin1StringView sectionKey, bool &changed)
{
    if (!document.contains(sectionKey))
        return QString();
    if (!document.value(sectionKey).isObject())
        return QStringLiteral("\"%1\" is not an object").arg(sectionKey);
    QJsonObject section = document.value(sectionKey).toObject();
    const QString nonAscii = nonAsciiKeyIn(section, QStringLiteral("\"%1\"").arg(sectionKey));
    if (!nonAscii.isEmpty())
        return nonAscii;
    const QLatin1StringView listenKey("listen");
    const QString key = findKey(section, listenKey);
    if (key.isNull())
        return QString();
    const QJsonValue listen = section.value(key);
    const QString forced = loopbackHostPort(listen);
    if (key != listenKey || listen != QJsonValue(forced)) {
        section.remove(key);
        section.insert(listenKey, forced);
        document.insert(sectionKey, section);
        changed = true;
    }
    return QString();
}

} // namespace

NativeConfigCheck checkNativeConfig(const QString &config)
{
    NativeConfigCheck result;
    const auto refuse = [&result](const QString &reason) {
        result.text.clear();
        result.changed = false;
        result.error = ErrorCode::ImportInvalidConfigError;
        result.reason = reason;
        return result;
    };

    const QByteArray bytes = config.toUtf8();
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("the text is not JSON (%1 at offset %2)")
                              .arg(parseError.errorString())
                              .arg(parseError.offset));
    if (!parsed.isObject())
        return refuse(QStringLiteral("the document is not a JSON object"));
    const QString ambiguity = KeyScanner(bytes).firstAmbiguity();
    if (!ambiguity.isEmpty())
        return refuse(ambiguity);

    QJsonObject document = parsed.object();
    const QString nonAscii = nonAsciiKeyIn(document, QStringLiteral("the top level"));
    if (!nonAscii.isEmpty())
        return refuse(nonAscii);

    bool changed = false;
    for (QLatin1StringView name :
         { QLatin1StringView("inbounds"), QLatin1StringView("outbounds"), QLatin1StringView("log"),
           QLatin1StringView("api"), QLatin1StringView("metrics") })
        changed |= canonicaliseKey(document, name);
    // Older engines still read these as inbounds, the first one with the
    // top-level port.
    for (QLatin1StringView legacy :
         { QLatin1StringView("inbound"), QLatin1StringView("inboundDetour"),
           QLatin1StringView("port") }) {
        const QString key = findKey(document, legacy);
        if (!key.isNull()) {
            document.remove(key);
            changed = true;
        }
    }

    changed |= repairOutbounds(document);
    for (const QString &problem :
         { checkInbounds(document, changed), checkLog(document, changed),
           checkServerSection(document, QLatin1StringView("api"), changed),
           checkServerSection(document, QLatin1StringView("metrics"), changed) })
        if (!problem.isEmpty())
            return refuse(problem);

    result.changed = changed;
    result.text = QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
    return result;
}

QString sanitizeNativeConfig(const QString &config)
{
    if (config.isEmpty())
        return config;
    const NativeConfigCheck checked = checkNativeConfig(config);
    if (!checked.ok()) {
        qWarning().noquote() << "sanitizeNativeConfig: Xray configuration refused:"
                             << checked.reason;
        return QString();
    }
    return checked.changed ? checked.text : config;
}

} // namespace corvane
