#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QSignalSpy>

#include <map>
#include <memory>

namespace settingstest {

// Records every signal a class declares itself (not QObject's), so a test can
// say both "this one, this often" and "nothing else".
class SignalRecorder
{
public:
    explicit SignalRecorder(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            const QByteArray signature = QByteArray("2") + method.methodSignature();
            m_spies.emplace(QByteArray(method.name()),
                            std::make_unique<QSignalSpy>(object, signature.constData()));
        }
    }

    QSignalSpy &spy(const char *name) { return *m_spies.at(QByteArray(name)); }
    int count(const char *name) const { return int(m_spies.at(QByteArray(name))->count()); }

    int total() const
    {
        int sum = 0;
        for (const auto &entry : m_spies)
            sum += int(entry.second->count());
        return sum;
    }

    // Names of the signals emitted so far, for failure messages.
    QByteArrayList emitted() const
    {
        QByteArrayList names;
        for (const auto &entry : m_spies) {
            if (entry.second->count() > 0)
                names << entry.first + "x" + QByteArray::number(entry.second->count());
        }
        return names;
    }

private:
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace settingstest
