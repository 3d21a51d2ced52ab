#include "app/ui/languageuicontroller.h"

LanguageUiController::LanguageUiController(SettingsController *settingsController,
                                           LanguageModel *languageModel, QObject *parent)
    : QObject(parent), m_settingsController(settingsController), m_languageModel(languageModel)
{
}
