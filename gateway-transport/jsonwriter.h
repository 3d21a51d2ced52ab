#pragma once

#include <string>
#include <string_view>

namespace gateway::json {

// Our own writer so exported bytes never depend on a library's choices:
// a JSON string literal with "<", ">" and "&" escaped as \u003c, \u003e, \u0026.
void appendString(std::string &out, std::string_view text);

// True when every byte of text belongs to a well-formed UTF-8 sequence.
bool isUtf8(std::string_view text);

} // namespace gateway::json
