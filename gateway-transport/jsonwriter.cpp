/*
 * Writes text as a JSON string literal and checks text for valid UTF-8. Both public functions use
 * utf8Length to size one sequence at a time; on 0 isUtf8 gives up, while appendString writes a
 * replacement and moves on one byte. The literal is appended, so a caller can build a whole
 * document in one string.
 */
#include "jsonwriter.h"

namespace gateway::json {

namespace {

// Length of a valid UTF-8 sequence at s[i], 0 when it is not one.
std::size_t utf8Length(std::string_view s, std::size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        // The bounds test comes first, so a sequence cut off by the end of the text is refused
        // without reading past it.
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (c < 0x80)
        return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start an overlong form;
    // all of them fall through to 0.
    if (c >= 0xC2 && c <= 0xDF)
        return cont(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        const auto c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) // overlong, surrogate
            return 0;
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        const auto c1 = static_cast<unsigned char>(s[i + 1]);
        // Keeps the value within U+10000 to U+10FFFF: anything lower is overlong, anything higher
        // is outside Unicode.
        if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

} // namespace

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

void appendString(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '<':
            case '>':
            case '&':
            default:
                if (c < 0x20 || c == '<' || c == '>' || c == '&') {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            out += "\\ufffd"; // one replacement per invalid byte: output stays valid UTF-8
            ++i;
            continue;
        }
        // U+2028 and U+2029 end lines in JavaScript; escaped like the others.
        if (n == 3 && c == 0xE2 && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xA8) {
            // The mask ignores the lowest bit, so last bytes 0xA8 and 0xA9 both arrive here.
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    out += '"';
}

} // namespace gateway::json
