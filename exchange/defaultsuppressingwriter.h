#pragma once

#include "exchange/jsonstructhelper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QMap>
#include <QString>

namespace corvane::serialization {

// Writes the members of one typed object that differ from a default-made one
// of the same type. A nested object is written by its own toJson(), so it
// carries only its own changed fields; a changed map is written whole.
template <typename Object> class DefaultSuppressingWriter
{
public:
    explicit DefaultSuppressingWriter(const Object &object) : m_object(object) { }

    template <typename Member> void put(const char *key, Member Object::*member)
    {
        const Member &value = m_object.*member;
        if (value == defaults().*member)
            return;
        m_json.insert(QLatin1String(key), toValue(value));
    }

    void putAlways(const char *key, const QString &value)
    {
        m_json.insert(QLatin1String(key), value);
    }

    QJsonObject result() const { return m_json; }

private:
    // One default object per type, made once: the writers run per link read.
    static const Object &defaults()
    {
        static const Object object;
        return object;
    }

    static QJsonValue toValue(const QString &value) { return value; }
    static QJsonValue toValue(int value) { return value; }
    static QJsonValue toValue(bool value) { return value; }
    static QJsonValue toValue(const QList<QString> &value)
    {
        return JsonStructHelper::Serialize<QString>(value);
    }
    static QJsonValue toValue(const QMap<QString, QList<QString>> &value)
    {
        return JsonStructHelper::Serialize<QList<QString>>(value);
    }
    static QJsonValue toValue(const QMap<QString, QString> &value)
    {
        QJsonObject object;
        for (auto it = value.cbegin(); it != value.cend(); ++it)
            object.insert(it.key(), it.value());
        return object;
    }
    template <typename Nested> static QJsonValue toValue(const Nested &value)
    {
        return value.toJson();
    }
    template <typename Nested> static QJsonValue toValue(const QList<Nested> &value)
    {
        QJsonArray array;
        for (const Nested &item : value)
            array.append(item.toJson());
        return array;
    }

    const Object &m_object;
    QJsonObject m_json;
};

} // namespace corvane::serialization
