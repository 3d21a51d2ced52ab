#pragma once

// The baseline of a request that fails over across dead peers: the same
// waits made bare, one after the other, each a single libcurl POST to the
// peer with that wait as its whole limit. Against a hanging peer this is the
// sum of the limits plus what a bare connection costs; against a refusing one,
// what a bare refused connection costs.
#include <curl/curl.h>

#include <chrono>
#include <string>
#include <vector>

// Milliseconds the whole sequence took; `answered` counts the peers that
// answered (none should).
inline double bareWaitsMs(const std::string &url, const std::vector<long> &limitsMs, int &answered)
{
    const auto start = std::chrono::steady_clock::now();
    for (const long limit : limitsMs) {
        CURL *curl = curl_easy_init();
        if (!curl) {
            ++answered;
            continue;
        }
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "{}");
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limit);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        answered += curl_easy_perform(curl) == CURLE_OK ? 1 : 0;
        curl_easy_cleanup(curl);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
}
