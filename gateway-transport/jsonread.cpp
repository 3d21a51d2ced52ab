#include "jsonread.h"

namespace gateway::json {

std::optional<Value> parse(std::string_view text)
{
    Value v = Value::parse(text.begin(), text.end(), nullptr, false);
    if (v.is_discarded())
        return std::nullopt;
    return v;
}

const Value *member(const Value &, std::string_view)
{
    return nullptr;
}
Read readString(const Value &, std::string_view, std::string &)
{
    return Read::Absent;
}
Read readBool(const Value &, std::string_view, bool &)
{
    return Read::Absent;
}
Read readInt(const Value &, std::string_view, std::int64_t &)
{
    return Read::Absent;
}
Read readStringArray(const Value &, std::string_view, std::vector<std::string> &)
{
    return Read::Absent;
}

} // namespace gateway::json
