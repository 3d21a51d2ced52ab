#pragma once

namespace corvane {

// What became of a change to a stored setting or list. Refused: the settings
// store would not keep it (a damaged value of which no copy could be kept, or
// a file it may not write); nothing changed, and the store has told the user
// why. Whoever made the change must not tell it as done.
enum class SettingChange { Unchanged, Stored, Refused };

} // namespace corvane
