/*
 * Finds relay base URLs for a service type and country code by reading lists from object storage.
 * Client::resolveProxyList drives the work: it shuffles copies of the two endpoint sets, has
 * buildStorageURLs turn them into an ordered list of URLs, and passes each usable reply to
 * decodeProxyList. Outside development that decoding goes through base64 and AES-CBC, with key and
 * IV derived from the public key text. The first list that decodes ends the loop and replaces the
 * one stored under proxyListKey; if no URL yields a list, the stored one is returned.
 */
#include "relaylists.h"

#include "envelope.h"
#include "urlutil.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <array>

namespace gateway {

std::string proxyListKey(std::string_view serviceType, std::string_view userCountryCode)
{
    // Type "a" with code "de" gives "service_a_country_de".
    std::string key = "service_";
    key += serviceType;
    key += "_country_";
    key += userCountryCode;
    return key;
}

namespace {

// Each 3 bytes become 4 characters, and a rest of 1 or 2 bytes becomes 2 or 3 characters. The
// alphabet ends in "-" and "_", so the result holds no "/" that would split the object name in a
// URL.
std::string base64UrlNoPadding(std::string_view in)
{
    static constexpr char alphabet[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // Rounded up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters, of which 6 get
    // written.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over the
        // neighbouring bits.
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 |
                (unsigned char)in[i + 2];
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
        out += alphabet[v & 63];
    }
    const std::size_t rest = in.size() - i;
    if (rest == 1) {
        // One byte fills 8 of the 12 bits that two characters carry; the low 4 stay zero.
        const unsigned v = (unsigned char)in[i] << 16;
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
    } else if (rest == 2) {
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        out += alphabet[v >> 6 & 63];
    }
    return out;
}

// Reads the standard alphabet, not the URL one used for object names: "-" and "_" give -1. So does
// "=", which the decoder must handle itself where padding is allowed.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string serviceListObjectName(std::string_view serviceType, std::string_view userCountryCode)
{
    std::string name = "endpoints-";
    name += serviceType;
    name += '-';
    name += userCountryCode;
    return base64UrlNoPadding(name) + ".json";
}

std::vector<std::string> buildStorageURLs(const std::vector<std::string> &primary,
                                          const std::vector<std::string> &fallback,
                                          std::string_view serviceType,
                                          std::string_view userCountryCode)
{
    std::vector<std::string> urls;
    // Computed once, since the object name is the same for every base URL.
    const std::string serviceObject = serviceType.empty()
            ? std::string()
            : serviceListObjectName(serviceType, userCountryCode);
    // With primary bases A and B, fallback base C and a service type, the order is: service list
    // of A, of B, general list of A, of B, then service and general list of C, 6 URLs in all.
    for (const auto *set : { &primary, &fallback }) {
        if (!serviceType.empty()) {
            for (const std::string &base : *set)
                urls.push_back(joinURL(base, serviceObject));
        }
        for (const std::string &base : *set)
            urls.push_back(joinURL(base, kGeneralListObjectName));
    }
    return urls;
}

ProxyListKeyIV deriveProxyListKeyIV(std::string_view publicKeyPem)
{
    // The peer forms the digest as hex and reads key and IV back from hex
    // digits 1-64 and 65-96: the same bytes as taking them directly.
    std::array<unsigned char, 64> digest{};
    unsigned int len = 0;
    EVP_Digest(publicKeyPem.data(), publicKeyPem.size(), digest.data(), &len, EVP_sha512(),
               nullptr);
    ProxyListKeyIV out;
    // Lengths are given explicitly because digest bytes may be zero, which would end a plain C
    // string early. The last 16 of the 64 bytes stay unused.
    out.key.assign(reinterpret_cast<const char *>(digest.data()), 32);
    out.iv.assign(reinterpret_cast<const char *>(digest.data()) + 32, 16);
    return out;
}

Result<std::string> decodeStdBase64SkippingNewlines(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n')
            clean += c;
    }
    // Tested after the line breaks are gone, so wrapped text passes, while text without its
    // padding, such as 6 characters, fails. Empty input passes and decodes to an empty string.
    if (clean.size() % 4 != 0)
        return Result<std::string>::failure("illegal base64 data: length");
    std::string out;
    out.reserve(clean.size() / 4 * 3);
    for (std::size_t i = 0; i < clean.size(); i += 4) {
        // Padding may stand only in the last group, as its third or fourth character.
        const bool last = i + 4 == clean.size();
        int v[4];
        int pad = 0;
        // The position in the error text counts characters after the line breaks were removed, not
        // those of the original input.
        for (int k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // "=" anywhere else, or a character after "=", is malformed.
            if (pad > 0 || (v[k] = base64Value(c)) < 0)
                return Result<std::string>::failure("illegal base64 data at input byte " +
                                                    std::to_string(i + k));
        }
        // Padding characters count as zero bits here, and pad then tells how many bytes to leave
        // out. "QQ==" gives 16, 16, 0, 0, so n is 0x410000 and pad is 2: only the byte 0x41 is
        // written.
        const unsigned n =
                unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
        out += char(n >> 16 & 0xff);
        if (pad < 2)
            out += char(n >> 8 & 0xff);
        if (pad < 1)
            out += char(n & 0xff);
    }
    return out;
}

Result<std::vector<std::string>> decodeProxyList(std::string_view raw, bool development,
                                                 std::string_view publicKeyPem)
{
    using R = Result<std::vector<std::string>>;
    std::string text;
    if (development) {
        text.assign(raw);
    } else {
        auto cipher = decodeStdBase64SkippingNewlines(raw);
        if (!cipher)
            return R::failure(cipher.error());
        const ProxyListKeyIV kiv = deriveProxyListKeyIV(publicKeyPem);
        auto plain = aesDecryptCBC(cipher.value(), kiv.key, kiv.iv);
        if (!plain)
            return R::failure(plain.error());
        text = std::move(plain).value();
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and can be reported through Result.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded())
        return R::failure("list is not JSON");
    std::vector<std::string> relays;
    // A success with no relays, not a failure: resolveProxyList stores this empty list and stops
    // looking.
    if (doc.is_null())
        return relays;
    if (!doc.is_array())
        return R::failure("list is not a JSON array");
    for (const auto &element : doc) {
        if (element.is_string())
            relays.push_back(element.get<std::string>());
    }
    return relays;
}

} // namespace gateway

#include "client.h"

namespace gateway {

std::vector<std::string> Client::resolveProxyList(const CancelSignal &signal, Trace &trace,
                                                  std::string_view serviceType,
                                                  std::string_view userCountryCode,
                                                  ShuffleEngine &engine)
{
    // Shuffled copies spread the load over the buckets; the configuration keeps its order.
    std::vector<std::string> primary = cfg.S3PrimaryEndpoints;
    std::vector<std::string> fallback = cfg.S3FallbackEndpoints;
    engine.shuffle(primary);
    engine.shuffle(fallback);
    const std::string key = proxyListKey(serviceType, userCountryCode);
    const std::vector<std::string> urls =
            buildStorageURLs(primary, fallback, serviceType, userCountryCode);
    const std::size_t n = urls.size();
    for (std::size_t i = 0; i < n; ++i) {
        // On cancellation the result is empty even if a stored list exists, and the stored list is
        // left as it is.
        if (signal.fired())
            return {};
        const sendResult r = send(signal, "GET", urls[i], cfg.ProxyStorageTimeout, {}, {});
        const std::string at =
                "storage " + std::to_string(i + 1) + "/" + std::to_string(n) + ": " + r.describe();
        // No reply, a TLS failure or a status from 300 up leads to the next URL, with the reason
        // kept in the trace.
        if (r.outcome != sendResult::Response || r.tls || r.status >= 300) {
            trace.add(at);
            continue;
        }
        auto list = decodeProxyList(r.body, cfg.IsDevEnvironment, cfg.PublicKeyPEM);
        if (!list) {
            trace.add(at + ", undecodable list");
            continue;
        }
        trace.add(at + ", " + std::to_string(list.value().size()) + " proxies");
        // Replaced whole, an empty list too: the storage side decides.
        setProxyList(key, list.value());
        // The move comes last, because the trace line and setProxyList above still need the list.
        return std::move(list).value();
    }
    // Reached when no URL gave a list, or when there were no URLs at all; a key with nothing
    // stored counts as an empty list.
    std::vector<std::string> cached = proxyList(key).value_or(std::vector<std::string>{});
    trace.add("proxy list: " + std::to_string(cached.size()) + " proxies from cache");
    return cached;
}

} // namespace gateway
