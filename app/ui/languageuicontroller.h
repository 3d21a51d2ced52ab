#pragma once

#include <QObject>

class LanguageModel;
class SettingsController;

// The QML adaptor of the interface language, published by the composition root. It
// holds the objects it works on; none of them is owned.
class LanguageUiController : public QObject
{
    Q_OBJECT

public:
    LanguageUiController(SettingsController *settingsController, LanguageModel *languageModel,
                         QObject *parent = nullptr);

private:
    SettingsController *m_settingsController;
    LanguageModel *m_languageModel;
};
