#pragma once

#include <QLatin1String>

// JSON keys of stored configurations. Each constant holds exactly its key text
// and is named after the record member stored under it.
namespace corvane::configKey {

inline constexpr QLatin1String lastConfig("last_config");

} // namespace corvane::configKey
