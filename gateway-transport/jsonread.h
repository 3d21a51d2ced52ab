#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gateway::json {

// The library's rules for JSON it reads: member names match without regard
// to (ASCII) case, of several members naming one field the later in the text
// wins, unknown members are ignored, a member of another type makes the text
// invalid, null reads as absent, integers have no fraction or exponent.
// Nothing here throws.

using Value = nlohmann::ordered_json;

// Parses without exceptions; nullopt for invalid JSON.
std::optional<Value> parse(std::string_view text);

// The member named name (ASCII case aside), the last one in text order;
// null when absent or null.
const Value *member(const Value &object, std::string_view name);

enum class Read { Absent, Ok, WrongType };

Read readString(const Value &object, std::string_view name, std::string &out);
Read readBool(const Value &object, std::string_view name, bool &out);
// Integers only; values beyond int64 saturate.
Read readInt(const Value &object, std::string_view name, std::int64_t &out);
Read readStringArray(const Value &object, std::string_view name, std::vector<std::string> &out);

} // namespace gateway::json
