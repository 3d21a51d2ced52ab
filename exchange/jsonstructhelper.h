#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

// The two container shapes the typed Xray objects hold: a list of texts and a
// map from text to a list of texts. Map keys come out in QMap's ascending order.
namespace corvane::serialization::JsonStructHelper {

template <typename T> QJsonValue Serialize(const QList<T> &list)
{
    QJsonArray array;
    for (const T &item : list)
        array.append(item);
    return array;
}

template <typename T> QJsonValue Serialize(const QMap<QString, T> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), Serialize(it.value()));
    return object;
}

} // namespace corvane::serialization::JsonStructHelper
