#pragma once

#include <QSet>
#include <QString>
#include <QTranslator>

// Marks every text it translates under the context "QObject" with "<T>", so a
// test sees exactly which texts went through the translator. With `only` set,
// just those source texts are translated.
class MarkingTranslator : public QTranslator
{
public:
    QSet<QString> only;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        const QString source = QString::fromUtf8(sourceText);
        if (qstrcmp(context, "QObject") != 0 || disambiguation ||
            (!only.isEmpty() && !only.contains(source)))
            return QString();
        return QStringLiteral("<T>") + source;
    }

    bool isEmpty() const override { return false; }
};
