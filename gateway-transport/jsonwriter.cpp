#include "jsonwriter.h"

namespace gateway::json {

void appendString(std::string &, std::string_view) { }

} // namespace gateway::json
