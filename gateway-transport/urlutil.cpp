/*
 * Joins and splits URLs and decides, from the proxy environment variables, whether a request goes
 * through a proxy. The proxy lookup parses the URL, picks the variable that belongs to its scheme,
 * then walks the NO_PROXY list and gives the proxy up at the first entry that matches. Host names
 * and list entries are lower-cased first, and addresses are compared in binary, so different
 * spellings of one address agree. Nothing is kept between calls, and failure shows as an empty
 * string or as ok being false.
 */
#include "urlutil.h"

#include <curl/curl.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace gateway {

std::string joinURL(std::string_view base, std::string_view path)
{
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    std::string out(base);
    if (!path.empty()) {
        out += '/';
        out += path;
    }
    return out;
}

namespace {

struct UrlFree
{
    void operator()(CURLU *u) const { curl_url_cleanup(u); }
};

// libcurl allocates the text and hands over its ownership, hence the copy and the curl_free. A
// part the URL lacks gives an empty string, the same as a failed call.
std::string part(CURLU *u, CURLUPart which)
{
    char *text = nullptr;
    if (curl_url_get(u, which, &text, 0) != CURLUE_OK || !text)
        return {};
    std::string out(text);
    curl_free(text);
    return out;
}

// Maps A to Z only, whatever the locale; bytes from 0x80 up pass unchanged.
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return s;
}

std::string trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

// The upper-case variable first, then the lower-case one, as most programs do.
std::string env(const char *upper, const char *lowerName)
{
    for (const char *name : { upper, lowerName }) {
        const char *v = std::getenv(name);
        // A variable that is set but empty counts as unset, so the lower-case name still gets its
        // turn.
        if (v && *v)
            return v;
    }
    return {};
}

// An address in network byte order: IPv4 fills the first four bytes, IPv6 all sixteen. The rest
// must stay zero, since equality is tested over all sixteen.
struct Address
{
    int family = 0;
    unsigned char bytes[16] = {};
};

bool parseAddress(const std::string &text, Address &out)
{
    if (inet_pton(AF_INET, text.c_str(), out.bytes) == 1) {
        out.family = AF_INET;
        return true;
    }
    if (inet_pton(AF_INET6, text.c_str(), out.bytes) == 1) {
        out.family = AF_INET6;
        return true;
    }
    return false;
}

bool inNetwork(const Address &a, const Address &net, int prefix)
{
    if (a.family != net.family)
        return false;
    const int bits = a.family == AF_INET ? 32 : 128;
    if (prefix < 0 || prefix > bits)
        return false;
    for (int i = 0; i < prefix; ++i) {
        // Bits count from the most significant one of the first byte: i = 10 gives byte 1 and
        // shift 5. A prefix of 0 compares nothing and fits every address of the family.
        const int byte = i / 8, bit = 7 - i % 8;
        if (((a.bytes[byte] >> bit) & 1) != ((net.bytes[byte] >> bit) & 1))
            return false;
    }
    return true;
}

// One NO_PROXY entry against host and port: "*", an address, a CIDR block,
// "name" (the name and its subdomains), ".name" or "*.name" (subdomains
// only), each optionally with ":port".
bool noProxyMatches(std::string entry, const std::string &host, int port)
{
    entry = lower(trim(entry));
    if (entry.empty())
        return false;
    if (entry == "*")
        return true;
    Address hostAddr;
    const bool hostIsAddress = parseAddress(host, hostAddr);
    // Host names are not resolved for this: a CIDR block can only match a URL whose host is itself
    // an address.
    if (const auto slash = entry.find('/'); slash != std::string::npos) {
        Address net;
        if (!hostIsAddress || !parseAddress(entry.substr(0, slash), net))
            return false;
        char *end = nullptr;
        const long prefix = std::strtol(entry.c_str() + slash + 1, &end, 10);
        return end && *end == '\0' && inNetwork(hostAddr, net, static_cast<int>(prefix));
    }
    Address entryAddr;
    // This has to come before the port split, which would take the last group of an address such
    // as ::1 for a port.
    if (parseAddress(entry, entryAddr)) // a bare address (IPv6 without brackets)
        return hostIsAddress && entryAddr.family == hostAddr.family &&
                std::memcmp(entryAddr.bytes, hostAddr.bytes, 16) == 0;
    // Split off a port: "[v6]:port" or "name:port".
    std::string name = entry;
    int entryPort = 0;
    if (name.front() == '[') {
        const auto close = name.find(']');
        if (close == std::string::npos)
            return false;
        const std::string rest = name.substr(close + 1);
        // For "[::1]:8080" close is 4, so the three characters from index 1 are the address and
        // rest is ":8080".
        name = name.substr(1, close - 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return false;
            entryPort = std::atoi(rest.c_str() + 1);
        }
    } else if (const auto colon = name.rfind(':'); colon != std::string::npos) {
        entryPort = std::atoi(name.c_str() + colon + 1);
        name = name.substr(0, colon);
    }
    if (entryPort && entryPort != port)
        return false;
    if (parseAddress(name, entryAddr))
        return hostIsAddress && entryAddr.family == hostAddr.family &&
                std::memcmp(entryAddr.bytes, hostAddr.bytes, 16) == 0;
    // "*.example.com" becomes ".example.com", so both spellings share the suffix test below.
    if (name.rfind("*.", 0) == 0)
        name = name.substr(1);
    if (name.front() == '.')
        return host.size() > name.size() &&
                host.compare(host.size() - name.size(), name.size(), name) == 0;
    // The character before the suffix must be a dot: the name example.com fits a.example.com but
    // not badexample.com. The size test keeps that index inside the string.
    return host == name ||
            (host.size() > name.size() + 1 &&
             host.compare(host.size() - name.size(), name.size(), name) == 0 &&
             host[host.size() - name.size() - 1] == '.');
}

} // namespace

UrlParts parseURL(std::string_view url)
{
    UrlParts parts;
    // No embedded NUL or control bytes: they would cut or bend the text that
    // reaches the HTTP client.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7F)
            return parts;
    }
    std::unique_ptr<CURLU, UrlFree> u(curl_url());
    if (!u)
        return parts;
    const std::string text(url);
    // The flag admits schemes this libcurl cannot transfer, leaving the choice to the caller. Text
    // without a scheme is refused, since no flag asks for a default or a guess.
    if (curl_url_set(u.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return parts;
    parts.scheme = lower(part(u.get(), CURLUPART_SCHEME));
    std::string host = part(u.get(), CURLUPART_HOST);
    // libcurl returns an IPv6 host in brackets, which inet_pton would not accept later.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    parts.host = lower(host);
    const std::string port = part(u.get(), CURLUPART_PORT);
    parts.port = port.empty() ? 0 : std::atoi(port.c_str());
    parts.ok = !parts.scheme.empty() && !parts.host.empty();
    return parts;
}

std::string environmentProxyFor(std::string_view url)
{
    const UrlParts parts = parseURL(url);
    if (!parts.ok)
        return {};
    std::string proxy;
    if (parts.scheme == "https")
        proxy = env("HTTPS_PROXY", "https_proxy");
    else if (parts.scheme == "http")
        proxy = env("HTTP_PROXY", "http_proxy");
    if (proxy.empty())
        return {};
    const int port = parts.port ? parts.port : (parts.scheme == "https" ? 443 : 80);
    const std::string noProxy = env("NO_PROXY", "no_proxy");
    std::size_t start = 0;
    // The bound is inclusive because start may equal the size, after a closing comma or with an
    // empty list; that pass sees an empty entry, which matches nothing.
    while (start <= noProxy.size()) {
        const auto comma = noProxy.find(',', start);
        const std::string entry = noProxy.substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
        if (noProxyMatches(entry, parts.host, port))
            return {};
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // A bare "host:port" means plain HTTP to the proxy.
    if (proxy.find("://") == std::string::npos)
        proxy = "http://" + proxy;
    return proxy;
}

bool usesEnvironmentProxy(std::string_view url)
{
    return !environmentProxyFor(url).empty();
}

} // namespace gateway
