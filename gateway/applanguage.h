#pragma once

#include <QString>

class SecureAppSettingsRepository;

namespace apiUtils {

// The language part of the application's locale ("ru" for ru_RU), as the
// gateway expects it; empty without a repository.
QString getAppLanguageCode(const SecureAppSettingsRepository *repository);

} // namespace apiUtils
