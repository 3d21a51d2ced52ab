#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <concepts>
#include <type_traits>
#include <utility>

// Setting one value deep inside a JSON document: the share-link readers fill
// an Xray client configuration member by member, at paths whose objects and
// arrays do not exist yet. Every level missing on the path is created, every
// member beside the path is kept, and a value of the wrong kind on the path
// is replaced by the object or array the path needs.

enum class QJsonIOPathType { ArrayIndex = 0, ObjectKey = 1 };

// A path of two or more object keys and array indices, built in path order
// from texts (keys) and ints (indices), as in
// QJsonIOPath("settings", "vnext", 0, "port"). It starts with a key.
class QJsonIOPath
{
public:
    using Component = std::pair<QString, QJsonIOPathType>;

    template <typename Second, typename... Rest>
    QJsonIOPath(const char *first, Second second, Rest... rest)
    {
        components.reserve(qsizetype(2 + sizeof...(Rest)));
        append(first);
        append(second);
        (append(rest), ...);
    }

    QList<Component> components;

private:
    void append(const char *key)
    {
        components.append({ QString::fromUtf8(key), QJsonIOPathType::ObjectKey });
    }
    void append(const QString &key) { components.append({ key, QJsonIOPathType::ObjectKey }); }
    template <typename T>
    requires std::same_as<T, int>
    void append(T index)
    {
        components.append({ QString::number(index), QJsonIOPathType::ArrayIndex });
    }
};

namespace QJsonIO {

namespace detail {

// An index component as a position. Text that is no number, and a negative
// number, both give 0: a negative position would write outside the array.
inline qsizetype indexOf(const QString &text)
{
    bool ok = false;
    const int index = text.toInt(&ok, 10);
    return ok && index > 0 ? index : 0;
}

inline QJsonArray placedAt(QJsonArray array, qsizetype index, const QJsonValue &value)
{
    while (array.size() <= index)
        array.append(QJsonValue::Null);
    array.replace(index, value);
    return array;
}

inline QJsonObject placedAt(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

// Stores `value` below `node` at the components from `at` on and returns the
// new node. Each level on the path is taken out of its parent before it is
// changed, so it has no second owner and is changed in place instead of
// being copied; it is put back once changed.
inline QJsonValue placedBelow(QJsonValue node, const QJsonIOPath &path, qsizetype at,
                              const QJsonValue &value)
{
    if (at == path.components.size())
        return value;
    const QJsonIOPath::Component &component = path.components.at(at);
    if (component.second == QJsonIOPathType::ObjectKey) {
        QJsonObject object = node.toObject();
        node = QJsonValue();
        QJsonValue child = object.take(component.first);
        object.insert(component.first, placedBelow(std::move(child), path, at + 1, value));
        return object;
    }
    const qsizetype index = indexOf(component.first);
    QJsonArray array = node.toArray();
    node = QJsonValue();
    while (array.size() <= index)
        array.append(QJsonValue::Null);
    QJsonValue child = array.at(index);
    array.replace(index, QJsonValue());
    array.replace(index, placedBelow(std::move(child), path, at + 1, value));
    return array;
}

inline void setValue(QJsonObject &parent, const QJsonValue &value, const QJsonIOPath &path)
{
    QJsonValue root = std::exchange(parent, QJsonObject());
    parent = placedBelow(std::move(root), path, 0, value).toObject();
}

} // namespace detail

// Stores `value` (a QString, QJsonArray, bool, int, or anything a QJsonValue
// is made from) at `path` inside `parent`.
template <typename T> void SetValue(QJsonObject &parent, const T &value, const QJsonIOPath &path)
{
    detail::setValue(parent, QJsonValue(value), path);
}

// The same for the path key1 / index1 / key2 / index2 / key3 given directly,
// without a path object.
inline void SetValue(QJsonObject &parent, const QString &value, const QString &key1, int index1,
                     const QString &key2, int index2, const QString &key3)
{
    const qsizetype at1 = index1 > 0 ? index1 : 0;
    const qsizetype at2 = index2 > 0 ? index2 : 0;
    const QJsonArray array1 = parent.value(key1).toArray();
    const QJsonObject element1 = array1.at(at1).toObject();
    const QJsonArray array2 = element1.value(key2).toArray();
    const QJsonObject element2 = array2.at(at2).toObject();

    const QJsonObject newElement2 = detail::placedAt(element2, key3, value);
    const QJsonArray newArray2 = detail::placedAt(array2, at2, newElement2);
    const QJsonObject newElement1 = detail::placedAt(element1, key2, newArray2);
    const QJsonArray newArray1 = detail::placedAt(array1, at1, newElement1);
    parent.insert(key1, newArray1);
}

} // namespace QJsonIO
