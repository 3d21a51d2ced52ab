/*
 * Converts the persisted state to JSON text and back. The encoder always writes the version, and
 * the other members only when they hold something; the decoder treats those as optional, so an
 * omitted one reads back as empty. The decoder checks member types first and the version number
 * last, and a failure returns a message, never a half-filled state.
 */
#include "persistedstate.h"

#include "jsonread.h"
#include "jsonwriter.h"

namespace gateway {

std::string encodeState(const persistedState &state)
{
    std::string out = "{\"version\":" + std::to_string(state.version);
    if (!state.workingProxy.empty()) {
        out += ",\"working_proxy\":";
        json::appendString(out, state.workingProxy);
    }
    if (!state.proxyLists.empty()) {
        out += ",\"proxy_lists\":{";
        bool firstKey = true;
        for (const auto &[key, list] : state.proxyLists) { // std::map: byte order of keys
            if (!firstKey)
                out += ',';
            firstKey = false;
            json::appendString(out, key);
            out += ':';
            if (list.empty()) {
                // An empty list keeps its key and is written as null, as in
                // {"version":1,"proxy_lists":{"k":null}}; the decoder turns null back into an
                // empty list.
                out += "null";
                continue;
            }
            out += '[';
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i)
                    out += ',';
                json::appendString(out, list[i]);
            }
            out += ']';
        }
        out += '}';
    }
    out += '}';
    return out;
}

Result<persistedState> decodeState(std::string_view text)
{
    using R = Result<persistedState>;
    const auto doc = json::parse(text);
    if (!doc)
        return R::failure("state is not valid JSON");
    persistedState state;
    state.version = 0;
    if (doc->is_null()) // like an empty object: no version
        return R::failure("unsupported state version 0");
    if (!doc->is_object())
        return R::failure("state is not a JSON object");

    // Stays 0 when the member is absent or null, so such a document ends at the version check
    // below as unsupported version 0.
    std::int64_t version = 0;
    if (json::readInt(*doc, "version", version) == json::Read::WrongType)
        return R::failure("state member \"version\" is not an integer");
    if (json::readString(*doc, "working_proxy", state.workingProxy) == json::Read::WrongType)
        return R::failure("state member \"working_proxy\" is not a string");
    // Absent and null both give a null pointer here and leave the map empty.
    if (const json::Value *lists = json::member(*doc, "proxy_lists")) {
        if (!lists->is_object())
            return R::failure("state member \"proxy_lists\" is not an object");
        for (auto it = lists->begin(); it != lists->end(); ++it) {
            std::vector<std::string> relays;
            if (!it.value().is_null()) {
                if (!it.value().is_array())
                    return R::failure("state relay list is not an array");
                for (const json::Value &e : it.value()) {
                    if (e.is_null()) {
                        relays.emplace_back();
                    } else if (e.is_string()) {
                        relays.push_back(e.get_ref<const std::string &>());
                    } else {
                        return R::failure("state relay list holds a non-string");
                    }
                }
            }
            // Keys are taken exactly as written; unlike member names, two that differ only in case
            // stay separate entries.
            state.proxyLists[it.key()] = std::move(relays);
        }
    }
    if (version != 1)
        return R::failure("unsupported state version " + std::to_string(version));
    state.version = 1;
    return state;
}

} // namespace gateway
