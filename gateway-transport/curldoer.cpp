#include "curldoer.h"

#include "urlutil.h"

#include <curl/curl.h>
#include <openssl/err.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace gateway {

namespace {

// libcurl's process-wide set-up, and one share handle for the DNS cache and
// TLS sessions of every exchange in the process. Connections are not put in
// the share: libcurl 7.88 does not support sharing the connection cache
// between concurrent threads. They live in the pooled multi handles below.
struct Global
{
    CURLSH *share = nullptr;
    std::mutex locks[CURL_LOCK_DATA_LAST];

    Global()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        share = curl_share_init();
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Global::lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Global::unlock);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    }

    static void lock(CURL *, curl_lock_data data, curl_lock_access, void *user)
    {
        static_cast<Global *>(user)->locks[data].lock();
    }
    static void unlock(CURL *, curl_lock_data data, void *user)
    {
        static_cast<Global *>(user)->locks[data].unlock();
    }
};

// Never destroyed: exchanges may still run on other threads while the
// process exits, and the OS reclaims it all.
Global &global()
{
    static Global *g = new Global;
    return *g;
}

// A multi handle checked out by one exchange at a time. Each keeps its own
// cache of idle connections, so a pool of them keeps connections for reuse
// across all clients of the process. Easy handles are made per exchange, so
// nothing of one exchange (an errno, say) is read back by the next.
struct Slot
{
    CURLM *multi = nullptr;
};

class SlotPool
{
public:
    Slot acquire()
    {
        {
            std::lock_guard lock(m_mu);
            if (!m_idle.empty()) {
                Slot s = m_idle.back();
                m_idle.pop_back();
                return s;
            }
        }
        Slot s;
        s.multi = curl_multi_init();
        if (s.multi)
            curl_multi_setopt(s.multi, CURLMOPT_MAXCONNECTS, 8L);
        return s;
    }

    void release(Slot s)
    {
        {
            std::lock_guard lock(m_mu);
            if (m_idle.size() < kMaxIdle) {
                m_idle.push_back(s);
                return;
            }
        }
        curl_multi_cleanup(s.multi);
    }

private:
    static constexpr std::size_t kMaxIdle = 16;
    std::mutex m_mu;
    std::vector<Slot> m_idle;
};

SlotPool &pool()
{
    static SlotPool *p = new SlotPool;
    return *p;
}

// Lets a cancel on another thread wake the transfer; detached before the
// slot goes back to the pool.
struct WakeTarget
{
    std::mutex mu;
    CURLM *multi = nullptr;
};

struct Transfer
{
    const HttpRequest *request = nullptr;
    HttpResponse *response = nullptr;
    bool https = false;
    bool socketOpened = false;
    bool headerSeen = false;
    bool capped = false;
    CURL *easy = nullptr;

    void phase(phaseTracker::Phase p)
    {
        if (request->phases && request->phases->get() < p)
            request->phases->set(p);
    }

    // Moves the phase on from what libcurl has recorded so far.
    void updatePhase(curl_off_t ulnow, curl_off_t ultotal)
    {
        curl_off_t connect = 0, appconnect = 0, pretransfer = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connect);
        curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &appconnect);
        curl_easy_getinfo(easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
        if (headerSeen) {
            phase(phaseTracker::ReadingResponse);
            return;
        }
        if (https && connect > 0 && appconnect == 0 && pretransfer == 0)
            phase(phaseTracker::TlsHandshake);
        if (appconnect > 0)
            phase(phaseTracker::WaitingForResponse);
        if (pretransfer > 0 && (ultotal <= 0 || ulnow >= ultotal))
            phase(phaseTracker::WaitingForResponse);
    }
};

size_t onWrite(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const size_t n = size * count;
    std::string &body = t->response->body;
    const size_t room = t->request->maxBodyBytes - std::min(body.size(), t->request->maxBodyBytes);
    if (n > room) {
        // Counted on decoded bytes: a compressed bomb stops here too.
        body.append(data, room);
        t->capped = true;
        return 0; // ends the transfer; taken as a clean, cut reply
    }
    body.append(data, n);
    return n;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const size_t n = size * count;
    if (!t->headerSeen) {
        t->headerSeen = true;
        t->phase(phaseTracker::ReadingResponse);
    }
    if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0)
        t->response->gotResponse = true;
    return n;
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *t = static_cast<Transfer *>(user);
    t->updatePhase(ulnow, ultotal);
    return t->request->signal.fired() ? 1 : 0;
}

curl_socket_t onOpenSocket(void *user, curlsocktype, struct curl_sockaddr *address)
{
    auto *t = static_cast<Transfer *>(user);
    t->socketOpened = true;
    t->phase(phaseTracker::TcpConnect);
    return ::socket(address->family, address->socktype, address->protocol);
}

// Called when libcurl sets up TLS for a new connection, after TCP connected.
CURLcode onSslContext(CURL *, void *, void *user)
{
    static_cast<Transfer *>(user)->phase(phaseTracker::TlsHandshake);
    return CURLE_OK;
}

bool isIpLiteral(const std::string &host)
{
    return host.find(':') != std::string::npos || std::all_of(host.begin(), host.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == '.';
           });
}

// "error:0A00010B:SSL routines::wrong version number" inside libcurl's text.
void readOpensslError(const std::string &text, TransportError &e)
{
    const auto at = text.find("error:");
    if (at == std::string::npos)
        return;
    const char *hex = text.c_str() + at + 6;
    char *end = nullptr;
    const unsigned long code = std::strtoul(hex, &end, 16);
    if (end == hex || *end != ':')
        return;
    e.sslError = code;
    if (const char *reason = ERR_reason_error_string(code)) {
        e.sslReason = reason;
        return;
    }
    // No table entry: the text after the last "::" up to a comma.
    const auto colons = text.rfind("::");
    if (colons != std::string::npos && colons > at) {
        std::string r = text.substr(colons + 2);
        r = r.substr(0, r.find(','));
        e.sslReason = r;
    }
}

void mapError(CURLcode code, CURL *easy, const char *errbuf, TransportError &e)
{
    using K = TransportError::Kind;
    e.message = errbuf[0] ? errbuf : curl_easy_strerror(code);
    long osErrno = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
    e.sysErrno = static_cast<int>(osErrno);
    readOpensslError(e.message, e);
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        e.kind = K::BadRequest;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        e.kind = K::NameLookup;
        break;
    case CURLE_COULDNT_CONNECT:
        e.kind = K::Connect;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        e.kind = K::Deadline;
        e.timeout = true;
        break;
    case CURLE_PEER_FAILED_VERIFICATION: {
        e.kind = K::Tls;
        long verify = 0;
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verify);
        e.x509Result = verify;
        // libcurl checks the host name itself after OpenSSL accepted the chain.
        if (verify == 0 || e.message.find("subject name") != std::string::npos)
            e.hostnameMismatch = true;
        break;
    }
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: {
        e.kind = K::Tls;
        long verify = 0;
        curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verify);
        e.x509Result = verify;
        break;
    }
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        e.kind = K::Closed;
        break;
    case CURLE_SEND_ERROR:
        e.kind = K::Send;
        break;
    case CURLE_RECV_ERROR:
        e.kind = K::Receive;
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        e.kind = K::Cancelled;
        break;
    default:
        e.kind = K::Other;
        break;
    }
    if ((e.kind == K::Receive || e.kind == K::Tls || e.kind == K::Send) && e.sysErrno == 0 &&
        e.sslReason == "unexpected eof while reading")
        e.kind = K::Closed;
}

// Trust store per exchange: OpenSSL's own variables, which libcurl itself
// does not read; otherwise the system store libcurl was built with.
void setTrust(CURL *easy)
{
    if (const char *file = std::getenv("SSL_CERT_FILE"); file && *file)
        curl_easy_setopt(easy, CURLOPT_CAINFO, file);
    if (const char *dir = std::getenv("SSL_CERT_DIR"); dir && *dir)
        curl_easy_setopt(easy, CURLOPT_CAPATH, dir);
}

} // namespace

CurlDoer::CurlDoer()
{
    global();
}

CurlDoer::~CurlDoer() = default;

HttpResponse CurlDoer::Do(const HttpRequest &request)
{
    using K = TransportError::Kind;
    HttpResponse response;
    auto fail = [&](K kind, std::string message) {
        response.error.kind = kind;
        response.error.message = std::move(message);
        return response;
    };

    const UrlParts parts = parseURL(request.url);
    if (!parts.ok)
        return fail(K::BadRequest, "invalid URL");
    if (request.signal.fired())
        return fail(K::Cancelled, "cancelled");

    Slot slot = pool().acquire();
    CURL *easy = curl_easy_init();
    if (!slot.multi || !easy) {
        curl_easy_cleanup(easy);
        if (slot.multi)
            pool().release(slot);
        return fail(K::Other, "libcurl could not make a handle");
    }

    Transfer t;
    t.request = &request;
    t.response = &response;
    t.https = parts.scheme == "https";
    t.easy = easy;
    if (!isIpLiteral(parts.host))
        t.phase(phaseTracker::DnsLookup);

    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(easy, CURLOPT_SHARE, global().share);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L); // a redirected POST would lose its body
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING,
                     ""); // libcurl decodes; the cap counts decoded bytes
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    setTrust(easy);
    // Our choice of proxy, made from the environment at each exchange; an
    // empty text stops libcurl from reading the environment its own way.
    const std::string proxy = environmentProxyFor(request.url);
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
    // The proxy's own CONNECT reply is not the server's reply.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);

    const std::string method = request.method.empty() ? std::string("GET") : request.method;
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (!request.body.empty()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
    }

    curl_slist *headers = nullptr;
    for (const auto &[name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    headers = curl_slist_append(headers, "Expect:"); // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &onOpenSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &t);
    if (t.https) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &onSslContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &t);
    }

    const auto remaining = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                       request.deadline - std::chrono::steady_clock::now())
                .count();
    };
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max<long long>(1, remaining())));

    auto wake = std::make_shared<WakeTarget>();
    wake->multi = slot.multi;
    const int wakeId = request.signal.subscribe([wake] {
        std::lock_guard lock(wake->mu);
        if (wake->multi)
            curl_multi_wakeup(wake->multi);
    });

    curl_multi_add_handle(slot.multi, easy);
    CURLcode code = CURLE_OK;
    bool done = false;
    bool cancelled = false;
    bool deadlinePassed = false;
    while (!done) {
        int running = 0;
        curl_multi_perform(slot.multi, &running);
        int left = 0;
        while (CURLMsg *msg = curl_multi_info_read(slot.multi, &left)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                code = msg->data.result;
                done = true;
            }
        }
        if (done)
            break;
        if (request.signal.fired()) {
            cancelled = true;
            break;
        }
        const long long ms = remaining();
        if (ms <= 0) {
            deadlinePassed = true;
            break;
        }
        t.updatePhase(0, 0);
        curl_multi_poll(slot.multi, nullptr, 0, static_cast<int>(std::min<long long>(ms, 1000)),
                        nullptr);
    }
    t.updatePhase(0, 0);
    if (cancelled || (code == CURLE_ABORTED_BY_CALLBACK && request.signal.fired())) {
        response.error.kind = K::Cancelled;
        response.error.message = "cancelled";
    } else if (deadlinePassed) {
        response.error.kind = K::Deadline;
        response.error.timeout = true;
        response.error.message = "deadline passed";
    } else if (code == CURLE_WRITE_ERROR && t.capped) {
        response.truncated = true; // cut at the cap: a clean reply
    } else if (code != CURLE_OK) {
        mapError(code, easy, errbuf, response.error);
        // A handshake that ended in an error still ended.
        if (response.error.kind == K::Tls)
            t.phase(phaseTracker::WaitingForResponse);
    }

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = response.gotResponse ? static_cast<int>(status) : 0;
    if (!response.gotResponse)
        response.body.clear();

    curl_off_t v = 0;
    auto timeOf = [&](CURLINFO info) {
        v = -1;
        if (curl_easy_getinfo(easy, info, &v) != CURLE_OK || v <= 0)
            return std::int64_t(-1);
        return static_cast<std::int64_t>(v);
    };
    response.times.nameLookup = timeOf(CURLINFO_NAMELOOKUP_TIME_T);
    response.times.connect = timeOf(CURLINFO_CONNECT_TIME_T);
    response.times.tlsHandshake = timeOf(CURLINFO_APPCONNECT_TIME_T);
    response.times.requestWritten = timeOf(CURLINFO_PRETRANSFER_TIME_T);
    response.times.firstByte = timeOf(CURLINFO_STARTTRANSFER_TIME_T);
    response.times.total = timeOf(CURLINFO_TOTAL_TIME_T);

    request.signal.unsubscribe(wakeId);
    {
        std::lock_guard lock(wake->mu);
        wake->multi = nullptr;
    }
    curl_multi_remove_handle(slot.multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    pool().release(slot);
    return response;
}

std::shared_ptr<Doer> CurlDoer::shared()
{
    static std::shared_ptr<Doer> doer = std::make_shared<CurlDoer>();
    return doer;
}

} // namespace gateway
