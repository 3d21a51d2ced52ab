#pragma once

// A scripted HTTP client for the gateway client's tests: each URL answers as
// the test says (a reply, possibly sealed under the request's envelope key, or
// a transport failure), an exchange can be made to last any time on a fake
// clock, and every request is recorded. Plus the test key pair the envelope
// is sealed for.

#include "doer.h"
#include "envelope.h"
#include "relaylists.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;

// A steady clock that only moves when told to; exchanges of the scripted
// client move it by the time they are said to last.
class FakeClock
{
public:
    std::chrono::steady_clock::time_point now() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_ns.load()));
    }
    void advance(std::chrono::nanoseconds d) { m_ns += d.count(); }
    std::function<std::chrono::steady_clock::time_point()> fn()
    {
        return [this] { return now(); };
    }

private:
    // Far from zero, so "start" is never the epoch.
    std::atomic<std::int64_t> m_ns{ std::int64_t(1000) * 1000 * 1000 * 1000 };
};

// An RSA key pair made once per test program.
class TestKeyPair
{
public:
    static TestKeyPair &instance()
    {
        static TestKeyPair k;
        return k;
    }
    const std::string &publicPem() const { return m_pem; }

    // The AES key and IV inside an envelope's key payload; false when it does not open.
    bool openEnvelope(const std::string &outerJson, std::string &key, std::string &iv) const
    {
        const auto outer = nlohmann::json::parse(outerJson, nullptr, false);
        if (!outer.is_object() || !outer.contains("key_payload"))
            return false;
        auto sealed =
                gateway::decodeStdBase64SkippingNewlines(outer["key_payload"].get<std::string>());
        if (!sealed)
            return false;
        std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
                EVP_PKEY_CTX_new(m_key.get(), nullptr), EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(ctx.get());
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
        const auto &in = sealed.value();
        size_t len = 4096;
        std::string plain(len, '\0');
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &len,
                             reinterpret_cast<const unsigned char *>(in.data()), in.size()) != 1)
            return false;
        plain.resize(len);
        const auto keys = nlohmann::json::parse(plain, nullptr, false);
        if (!keys.is_object())
            return false;
        key = gateway::decodeStdBase64SkippingNewlines(keys["aes_key"].get<std::string>()).value();
        iv = gateway::decodeStdBase64SkippingNewlines(keys["aes_iv"].get<std::string>()).value();
        return key.size() == 32 && iv.size() == 32;
    }

private:
    TestKeyPair() : m_key(EVP_RSA_gen(2048), EVP_PKEY_free)
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), m_key.get());
        char *data = nullptr;
        const long n = BIO_get_mem_data(bio.get(), &data);
        m_pem.assign(data, std::size_t(n));
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_key;
    std::string m_pem;
};

// What one exchange with a URL gives.
struct Exchange
{
    bool gotResponse = true;
    int status = 200;
    std::string body;
    bool seal = false; // body encrypted under the request's envelope key
    // body is an HTML page whose last block is varied, in printable letters,
    // until it passes the padding check under the request's envelope key.
    bool decryptablePage = false;
    gateway::TransportError error;
    int phase = gateway::phaseTracker::ReadingResponse;
    std::chrono::nanoseconds lasts{ 0 };
    // Runs inside the exchange (to block, or to fire a signal).
    std::function<void(const gateway::HttpRequest &)> during;

    static Exchange reply(int status, std::string body, std::chrono::nanoseconds lasts = 0ms)
    {
        Exchange e;
        e.status = status;
        e.body = std::move(body);
        e.lasts = lasts;
        return e;
    }
    // A reply sealed under the request's key, as the gateway answers.
    static Exchange answer(std::string plain, int status = 200,
                           std::chrono::nanoseconds lasts = 0ms)
    {
        Exchange e = reply(status, std::move(plain), lasts);
        e.seal = true;
        return e;
    }
    // A plain page of size bytes (a multiple of 16) that, read as ciphertext,
    // happens to carry valid padding under the request's key.
    static Exchange pageThatDecrypts(std::size_t size, std::chrono::nanoseconds lasts = 0ms)
    {
        Exchange e =
                reply(200, "<html>" + std::string(size - 6 - 16, 'x') + "abcdefghi</html>", lasts);
        e.decryptablePage = true;
        return e;
    }
    static Exchange failure(gateway::TransportError::Kind kind, int phase,
                            std::chrono::nanoseconds lasts = 0ms)
    {
        Exchange e;
        e.gotResponse = false;
        e.status = 0;
        e.error.kind = kind;
        e.phase = phase;
        e.lasts = lasts;
        return e;
    }
    static Exchange refused(std::chrono::nanoseconds lasts = 0ms)
    {
        Exchange e = failure(gateway::TransportError::Kind::Connect,
                             gateway::phaseTracker::TcpConnect, lasts);
        e.error.sysErrno = ECONNREFUSED;
        e.error.message = "connection refused";
        return e;
    }
    static Exchange timeout(int phase, std::chrono::nanoseconds lasts)
    {
        Exchange e = failure(gateway::TransportError::Kind::Deadline, phase, lasts);
        e.error.timeout = true;
        e.error.message = "deadline passed";
        return e;
    }
    static Exchange untrusted()
    {
        Exchange e =
                failure(gateway::TransportError::Kind::Tls, gateway::phaseTracker::TlsHandshake);
        e.error.x509Result = 18; // self-signed leaf
        e.error.message = "certificate verify failed";
        return e;
    }
};

struct SeenRequest
{
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

class ScriptedDoer : public gateway::Doer
{
public:
    explicit ScriptedDoer(FakeClock *clock = nullptr) : m_clock(clock) { }

    // The n-th exchange with url gets steps[n], the last one repeating.
    void script(const std::string &url, std::vector<Exchange> steps)
    {
        std::lock_guard lock(m_mu);
        m_script[url] = std::move(steps);
        m_calls[url] = 0;
    }
    void script(const std::string &url, Exchange step) { script(url, std::vector{ step }); }
    // Requests to URLs that start with prefix and have no script of their
    // own take the steps in the order they arrive, the last one repeating.
    void scriptInOrder(const std::string &prefix, std::vector<Exchange> steps)
    {
        std::lock_guard lock(m_mu);
        m_ordered.push_back({ prefix, std::move(steps), 0 });
    }

    std::vector<SeenRequest> seen() const
    {
        std::lock_guard lock(m_mu);
        return m_seen;
    }
    std::vector<std::string> urls() const
    {
        std::vector<std::string> out;
        for (const auto &s : seen())
            out.push_back(s.method + " " + s.url);
        return out;
    }

    gateway::HttpResponse Do(const gateway::HttpRequest &request) override
    {
        Exchange step;
        {
            std::lock_guard lock(m_mu);
            m_seen.push_back({ request.method, request.url, request.headers, request.body });
            auto it = m_script.find(request.url);
            if (it == m_script.end() || it->second.empty()) {
                step = Exchange::refused();
                for (auto &o : m_ordered) {
                    if (request.url.rfind(o.prefix, 0) == 0 && !o.steps.empty()) {
                        step = o.steps[std::min(o.next, o.steps.size() - 1)];
                        ++o.next;
                        break;
                    }
                }
            } else {
                std::size_t &n = m_calls[request.url];
                step = it->second[std::min(n, it->second.size() - 1)];
                ++n;
            }
        }
        if (step.during)
            step.during(request);
        if (m_clock)
            m_clock->advance(step.lasts);
        if (request.phases)
            request.phases->set(gateway::phaseTracker::Phase(step.phase));

        gateway::HttpResponse response;
        if (request.signal.fired()) {
            response.error.kind = gateway::TransportError::Kind::Cancelled;
            response.error.message = "cancelled";
            return response;
        }
        response.gotResponse = step.gotResponse;
        response.status = step.status;
        response.error = step.error;
        response.body = step.body;
        if (step.seal) {
            std::string key, iv;
            if (TestKeyPair::instance().openEnvelope(request.body, key, iv))
                response.body = gateway::aesEncryptCBC(step.body, key, iv).value();
        }
        if (step.decryptablePage) {
            std::string key, iv;
            // Without the key the page could not be forged: answer with a
            // transport error so the case fails instead of passing unforged.
            if (!TestKeyPair::instance().openEnvelope(request.body, key, iv)) {
                response.gotResponse = false;
                response.error.kind = gateway::TransportError::Kind::Closed;
                response.error.message = "test gateway: envelope not readable";
                return response;
            }
            forgePadding(response.body, key, iv);
        }
        return response;
    }

private:
    // Counts through the nine letters before "</html>" until the page decrypts.
    static void forgePadding(std::string &page, const std::string &key, const std::string &iv)
    {
        const std::size_t first = page.size() - 16;
        for (unsigned long n = 0; !gateway::aesDecryptCBC(page, key, iv); ++n) {
            unsigned long v = n;
            for (std::size_t i = 0; i < 9; ++i, v /= 26)
                page[first + i] = char('a' + v % 26);
        }
    }

    FakeClock *m_clock;
    mutable std::mutex m_mu;
    std::map<std::string, std::vector<Exchange>> m_script;
    std::map<std::string, std::size_t> m_calls;
    std::vector<SeenRequest> m_seen;
    struct Ordered
    {
        std::string prefix;
        std::vector<Exchange> steps;
        std::size_t next;
    };
    std::vector<Ordered> m_ordered;
};

} // namespace testsupport
