#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>

namespace LanguageSettings {
Q_NAMESPACE

// The user-interface languages, in the order the language page lists them.
enum class AvailableLanguageEnum {
    English,
    Russian,
    China_cn,
    Ukrainian,
    Persian,
    Arabic,
    Burmese,
    Urdu,
    Hindi,
    Spanish,
    Korean,
    French,
    Thai,
    Indonesian,
};
Q_ENUM_NS(AvailableLanguageEnum)

} // namespace LanguageSettings

struct LanguageModelData
{
    QString languageName;
    int languageIndex = 0;
};

// The languages of the user interface, each named in its own script.
class LanguageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        IndexRole,
    };

    explicit LanguageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Empty for a value outside the enumeration.
    QString getLocalLanguageName(LanguageSettings::AvailableLanguageEnum language) const;

private:
    QList<LanguageModelData> m_languages;
};
