/*
 * Builds the list of interface languages once, in the constructor, by walking the enumeration
 * through Qt's meta-object system, then serves the stored rows through the model interface. Each
 * row pairs the name from getLocalLanguageName with the position of its key. Nothing changes the
 * list after construction, so no reset or change signal is needed.
 */
#include "models/languagemodel.h"

#include <QMetaEnum>

using LanguageSettings::AvailableLanguageEnum;

LanguageModel::LanguageModel(QObject *parent) : QAbstractListModel(parent)
{
    // Works because the enumeration is registered with Q_ENUM_NS; an enumerator added there
    // becomes a row without a change to this loop.
    const QMetaEnum languages = QMetaEnum::fromType<AvailableLanguageEnum>();
    m_languages.reserve(languages.keyCount());
    // The stored index is the key's position, not its value. The two agree while the enumerators
    // keep their implicit numbering from 0: Russian is 1 either way.
    for (int position = 0; position < languages.keyCount(); ++position)
        m_languages.append({ getLocalLanguageName(AvailableLanguageEnum(languages.value(position))),
                             position });
}

int LanguageModel::rowCount(const QModelIndex &) const
{
    return int(m_languages.size());
}

QVariant LanguageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_languages.size())
        return {};
    const LanguageModelData &language = m_languages.at(index.row());
    switch (role) {
    case NameRole:
        return language.languageName;
    case IndexRole:
        return language.languageIndex;
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageModel::roleNames() const
{
    return { { NameRole, "languageName" }, { IndexRole, "languageIndex" } };
}

QString LanguageModel::getLocalLanguageName(AvailableLanguageEnum language) const
{
    // Native names, never translated: a user must find their own language
    // whatever language the interface is in.
    switch (language) {
    case AvailableLanguageEnum::English:
        return QStringLiteral("English");
    case AvailableLanguageEnum::Russian:
        return QStringLiteral("Русский");
    case AvailableLanguageEnum::China_cn:
        return QStringLiteral("简体中文");
    case AvailableLanguageEnum::Ukrainian:
        return QStringLiteral("Українська");
    case AvailableLanguageEnum::Persian:
        return QStringLiteral("فارسی");
    case AvailableLanguageEnum::Arabic:
        return QStringLiteral("العربية");
    case AvailableLanguageEnum::Burmese:
        return QStringLiteral("မြန်မာဘာသာ");
    case AvailableLanguageEnum::Urdu:
        return QStringLiteral("اُرْدُوْ");
    case AvailableLanguageEnum::Hindi:
        return QStringLiteral("हिन्दी");
    case AvailableLanguageEnum::Spanish:
        return QStringLiteral("Español");
    case AvailableLanguageEnum::Korean:
        return QStringLiteral("한국어");
    case AvailableLanguageEnum::French:
        return QStringLiteral("Français");
    case AvailableLanguageEnum::Thai:
        return QStringLiteral("ไทย");
    case AvailableLanguageEnum::Indonesian:
        return QStringLiteral("Bahasa Indonesia");
    }
    // Reached only by a value without a case above. A new enumerator needs its own case, or its
    // row gets an empty name.
    return {};
}
