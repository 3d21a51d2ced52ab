#include "settings/backupcheck.h"

#include "core/utils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace backupCheck {

namespace {

// What a repository reads under a key of a backup, and so what the backup
// must hold there: anything else would be stored, then read as damage or as
// an empty list in place of the user's.
enum class Form {
    Map, // an object: the site lists
    Array, // a list of objects: the application lists
    Texts, // a list of texts, or its one text
    Favorites, // an object of lists, or the older single list or text
    Mode, // one of three modes, as a number or its text
    Text,
};

struct KeyForm
{
    QLatin1StringView key;
    Form form;
};

constexpr KeyForm keyForms[] = {
    { QLatin1StringView("Conf/ForwardSites"), Form::Map },
    { QLatin1StringView("Conf/ExceptSites"), Form::Map },
    { QLatin1StringView("Conf/AllSites"), Form::Map },
    { QLatin1StringView("Conf/ForwardApps"), Form::Array },
    { QLatin1StringView("Conf/ExceptApps"), Form::Array },
    { QLatin1StringView("Conf/AllApps"), Form::Array },
    { QLatin1StringView("Conf/allowedDnsServers"), Form::Texts },
    { QLatin1StringView("Conf/favoriteLocations"), Form::Favorites },
    { QLatin1StringView("Conf/routeMode"), Form::Mode },
    { QLatin1StringView("Conf/appsRouteMode"), Form::Mode },
    { QLatin1StringView("Servers/defaultServerId"), Form::Text },
};

bool allOf(const QJsonArray &array, bool (QJsonValue::*is)() const)
{
    return std::all_of(array.begin(), array.end(),
                       [is](const QJsonValue &item) { return (item.*is)(); });
}

bool fits(const QJsonValue &value, Form form)
{
    // An empty list is stored as no value, and its backup holds null.
    if (value.isNull() && form != Form::Mode && form != Form::Text)
        return true;
    switch (form) {
    case Form::Map:
        return value.isObject();
    case Form::Array:
        return value.isArray() && allOf(value.toArray(), &QJsonValue::isObject);
    case Form::Texts:
        // A list of one is stored, and backed up, as its one text.
        return value.isString() ||
                (value.isArray() && allOf(value.toArray(), &QJsonValue::isString));
    case Form::Favorites: {
        if (value.isString())
            return true;
        if (value.isArray())
            return allOf(value.toArray(), &QJsonValue::isString);
        if (!value.isObject())
            return false;
        const QJsonObject services = value.toObject();
        return std::all_of(services.begin(), services.end(), [](const QJsonValue &list) {
            return list.isArray() && allOf(list.toArray(), &QJsonValue::isString);
        });
    }
    case Form::Mode: {
        bool ok = false;
        const int mode = value.isString() ? value.toString().toInt(&ok)
                                          : (ok = value.isDouble(), value.toInt(-1));
        return ok && mode >= 0 && mode <= 2 && (!value.isDouble() || value.toDouble() == mode);
    }
    case Form::Text:
        return value.isString();
    }
    return false;
}

// Every value of the backup in the form its reader reads: the keys above in
// theirs, every other setting one plain value (no list, no object).
bool everyValueFits(const QJsonObject &backup)
{
    for (auto it = backup.begin(); it != backup.end(); ++it) {
        if (it.key() == QLatin1String("Servers/serversList"))
            continue; // checked with its entries
        const auto known = std::find_if(std::begin(keyForms), std::end(keyForms),
                                        [&](const KeyForm &k) { return k.key == it.key(); });
        const bool ok = known != std::end(keyForms)
                ? fits(it.value(), known->form)
                : !it.value().isArray() && !it.value().isObject();
        if (!ok) {
            qWarning().noquote() << "The backup's" << it.key()
                                 << "is not of the form the program reads; the backup is refused";
            return false;
        }
    }
    return true;
}

} // namespace

CheckedBackup readFile(const QString &fileName)
{
    if (QFileInfo(fileName).size() > maxSize)
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {}, {} };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return { corvane::ErrorCode::OpenError, {}, {} };
    // Asked again of the open file: it may have grown since.
    if (file.size() > maxSize)
        return { corvane::ErrorCode::RestoreBackupTooLargeError, {}, {} };
    return check(file.readAll());
}

CheckedBackup check(const QByteArray &data)
{
    using corvane::ErrorCode;
    if (data.size() > maxSize)
        return { ErrorCode::RestoreBackupTooLargeError, {}, {} };
    QJsonObject backup = QJsonDocument::fromJson(data).object();
    if (backup.isEmpty() || !everyValueFits(backup))
        return { ErrorCode::RestoreBackupInvalidError, {}, {} };

    // The list is kept as JSON text (or, in some backups, as the array
    // itself, which is stored as text, the form the server list is read in).
    // Anything else would be stored as it is and read as no list at all.
    const QString listKey = QStringLiteral("Servers/serversList");
    const QJsonValue list = backup.value(listKey);
    QJsonArray servers;
    bool rewrite = false;
    if (list.isArray()) {
        servers = list.toArray();
        rewrite = true;
    } else if (list.isString() && !list.toString().isEmpty()) {
        const QJsonDocument document = QJsonDocument::fromJson(list.toString().toUtf8());
        if (!document.isArray())
            return { ErrorCode::RestoreBackupInvalidError, {}, {} };
        servers = document.array();
    } else if (!list.isUndefined() && !list.isString()) {
        return { ErrorCode::RestoreBackupInvalidError, {}, {} };
    }
    if (servers.size() > maxServers)
        return { ErrorCode::RestoreBackupTooLargeError, {}, {} };
    // An entry that is no object is no server of any version: such a list
    // would replace the user's servers and list none.
    if (!allOf(servers, &QJsonValue::isObject))
        return { ErrorCode::RestoreBackupInvalidError, {}, {} };

    bool cut = false;
    for (qsizetype i = 0; i < servers.size(); ++i) {
        QJsonObject server = servers.at(i).toObject();
        bool cutHere = false;
        for (const QString &key : { QStringLiteral("description"), QStringLiteral("name") }) {
            const QJsonValue name = server.value(key);
            if (name.isString() && name.toString().size() > maxServerNameLength) {
                server.insert(key, Utils::cutToCodePoints(name.toString(), maxServerNameLength));
                cutHere = true;
            }
        }
        if (cutHere) {
            servers.replace(i, server);
            cut = true;
        }
    }
    if (!cut && !rewrite)
        return { ErrorCode::NoError, data, backup };
    backup.insert(listKey,
                  QString::fromUtf8(QJsonDocument(servers).toJson(QJsonDocument::Indented)));
    return { ErrorCode::NoError, QJsonDocument(backup).toJson(QJsonDocument::Indented), backup };
}

} // namespace backupCheck
