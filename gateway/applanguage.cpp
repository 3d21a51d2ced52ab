/*
 * Cuts the locale name at its first underscore, so "pt_BR" gives "pt" and a name without one, such
 * as "C", passes whole.
 */
#include "gateway/applanguage.h"

#include "settings/secureappsettingsrepository.h"

#include <QLocale>

namespace apiUtils {

QString getAppLanguageCode(const SecureAppSettingsRepository *repository)
{
    if (!repository) {
        return {};
    }
    const QString name = repository->getAppLanguage().name();
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    return underscore < 0 ? name : name.left(underscore);
}

} // namespace apiUtils
