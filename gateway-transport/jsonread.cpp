/*
 * Turns JSON text into a document and looks up typed members in it. The parser reports values,
 * names and brackets to Builder; put attaches each value to the innermost open container, and the
 * pointer it returns becomes the next stack entry when that value is itself a container. Names
 * repeated exactly are settled while building, names differing only in case later, in member. The
 * read functions go through member and write to their output only when they return Ok, so a
 * caller's default survives the other results.
 */
#include "jsonread.h"

#include <limits>
#include <unordered_map>

namespace gateway::json {

namespace {

// Builds the document keeping every member in text order; of two members with
// the same name the later one stays, at its later place. nlohmann's own DOM
// parser would keep the first place, which hides which member came last.
// Members are appended to the object's storage directly and duplicates found
// through an index of the open object: the ordered object's own lookups are
// linear, which made an object of n members cost n squared.
class Builder : public nlohmann::json_sax<Value>
{
public:
    Value root;

    bool null() override { return put(Value(nullptr)); }
    bool boolean(bool v) override { return put(Value(v)); }
    bool number_integer(number_integer_t v) override { return put(Value(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Value(v)); }
    bool number_float(number_float_t v, const string_t &) override { return put(Value(v)); }
    bool string(string_t &v) override { return put(Value(std::move(v))); }
    // JSON text has no binary values; false would stop the parse.
    bool binary(binary_t &) override { return false; }
    bool start_object(std::size_t) override
    {
        Value *v = put(Value::object());
        m_stack.push_back({ v, {}, {} });
        return v != nullptr;
    }
    bool key(string_t &k) override
    {
        m_key = std::move(k);
        return true;
    }
    bool end_object() override
    {
        // Overridden members go only now: the index holds positions, and erasing a member earlier
        // would shift those behind it.
        dropReplacedMembers(m_stack.back());
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override
    {
        Value *v = put(Value::array());
        m_stack.push_back({ v, {}, {} });
        return v != nullptr;
    }
    bool end_array() override
    {
        m_stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        m_failed = true;
        return false;
    }
    bool failed() const { return m_failed; }

private:
    using Members = Value::object_t::Container;

    // An open object or array; `value` stays put while it is open, as its
    // parent gets no member until it ends.
    struct Open
    {
        Value *value;
        std::unordered_map<std::string, std::size_t> index; // member name -> place
        std::vector<std::size_t> replaced; // places of overridden members
    };

    static Members &members(Value &object) { return object.get_ref<Value::object_t &>(); }

    Value *put(Value v)
    {
        if (m_stack.empty()) {
            root = std::move(v);
            return &root;
        }
        Open &open = m_stack.back();
        Value &top = *open.value;
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        Members &list = members(top);
        // The index is given the place the new member is about to take. In {"a":1,"b":2,"a":3} the
        // second a finds place 0, which goes to replaced, and its entry becomes 2; closing the
        // object leaves b, then a with 3.
        const auto [at, fresh] = open.index.try_emplace(m_key, list.size());
        if (!fresh) {
            open.replaced.push_back(at->second);
            at->second = list.size();
        }
        // The name may be moved away only now, after try_emplace has copied it into the index.
        list.emplace_back(std::move(m_key), std::move(v));
        m_key.clear();
        return &list.back().second;
    }

    // One pass over an object that named a member twice or more.
    static void dropReplacedMembers(Open &open)
    {
        if (open.replaced.empty() || !open.value->is_object())
            return;
        Members &list = members(*open.value);
        std::vector<bool> gone(list.size(), false);
        for (const std::size_t place : open.replaced)
            gone[place] = true;
        Value::object_t kept;
        Members &keptList = kept;
        keptList.reserve(list.size() - open.replaced.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Names are const inside the stored pairs, so they are copied; only the values move.
            if (!gone[i])
                keptList.emplace_back(list[i].first, std::move(list[i].second));
        }
        open.value->get_ref<Value::object_t &>() = std::move(kept);
    }

    std::vector<Open> m_stack;
    std::string m_key;
    bool m_failed = false;
};

// Folds only A to Z, so the result does not depend on the locale, and bytes of non-ASCII names
// must match exactly.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

std::optional<Value> parse(std::string_view text)
{
    Builder builder;
    // The last two arguments are strict and ignore_comments: further text after the value fails
    // the parse, and so does a comment.
    const bool ok = Value::sax_parse(text.begin(), text.end(), &builder,
                                     nlohmann::detail::input_format_t::json, true, false);
    if (!ok || builder.failed())
        return std::nullopt;
    return std::move(builder.root);
}

// Scans to the end instead of stopping at a match, since a later spelling overrides an earlier
// one: {"Version":1,"version":2} gives 2. The result points into object, so it is usable only
// while object lives and is not changed.
const Value *member(const Value &object, std::string_view name)
{
    if (!object.is_object())
        return nullptr;
    const Value *found = nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (equalsIgnoringAsciiCase(it.key(), name))
            found = &it.value();
    }
    // Null is tested after the scan, so a last null hides an earlier value:
    // {"version":1,"VERSION":null} counts as absent.
    if (found && found->is_null())
        return nullptr;
    return found;
}

Read readString(const Value &object, std::string_view name, std::string &out)
{
    const Value *v = member(object, name);
    if (!v)
        return Read::Absent;
    if (!v->is_string())
        return Read::WrongType;
    out = v->get_ref<const std::string &>();
    return Read::Ok;
}

Read readBool(const Value &object, std::string_view name, bool &out)
{
    const Value *v = member(object, name);
    if (!v)
        return Read::Absent;
    if (!v->is_boolean())
        return Read::WrongType;
    out = v->get<bool>();
    return Read::Ok;
}

Read readInt(const Value &object, std::string_view name, std::int64_t &out)
{
    const Value *v = member(object, name);
    if (!v)
        return Read::Absent;
    // Must come before the is_number_integer test, which is also true for unsigned values. Above
    // the int64 maximum the result is clamped: 9223372036854775808 gives 9223372036854775807.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        out = u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                ? std::numeric_limits<std::int64_t>::max()
                : static_cast<std::int64_t>(u);
        return Read::Ok;
    }
    if (v->is_number_integer()) {
        out = v->get<std::int64_t>();
        return Read::Ok;
    }
    return Read::WrongType; // a float ("2000.0", "2e3") included
}

Read readStringArray(const Value &object, std::string_view name, std::vector<std::string> &out)
{
    const Value *v = member(object, name);
    if (!v)
        return Read::Absent;
    if (!v->is_array())
        return Read::WrongType;
    // Collected aside so that a wrong element halfway through leaves out untouched.
    std::vector<std::string> list;
    for (const Value &e : *v) {
        if (e.is_null()) {
            // A null element becomes an empty string, which keeps the others at their positions:
            // ["a",null,"b"] gives three entries.
            list.emplace_back();
            continue;
        }
        if (!e.is_string())
            return Read::WrongType;
        list.push_back(e.get_ref<const std::string &>());
    }
    out = std::move(list);
    return Read::Ok;
}

} // namespace gateway::json
