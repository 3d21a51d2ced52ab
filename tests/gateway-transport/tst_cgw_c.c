/*
 * The C boundary of libcgw.so as a C11 caller sees it: built with
 * -std=c11 -Wall -Wextra -pedantic -Werror and linked against the shared
 * library, so the header compiles as C and only exported symbols resolve.
 *
 * Posts go to the fake API gateway (tests/support/fakeapigateway.py, path in
 * CGW_TEST_FAKE_GATEWAY), started here with a key pair made per run by the
 * openssl CLI. Closed loopback ports stand in for dead relays and a refused
 * gateway.
 */
#define _POSIX_C_SOURCE 200809L

#include "cgw.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* Plain counters: the checks run on the main thread only, and the callback merely records what it
   sees for a check made later. */
static int g_checks;
static int g_failures;

/* Counts a failure and goes on, so one run reports all of them. It hands the condition back, which
   lets a caller print more detail or guard the steps that follow. */
static int check_at(int ok, const char *what, const char *file, int line)
{
    ++g_checks;
    if (!ok) {
        ++g_failures;
        fprintf(stderr, "FAIL %s:%d: %s\n", file, line, what);
    }
    return ok;
}

/* The comparison with 0 happens in the type of the condition. Passing a 64-bit handle straight to
   the int parameter could cut it to 0, for example 0x100000000, and report a failure. */
#define CHECK(cond) check_at((cond) != 0, #cond, __FILE__, __LINE__)

/* NULL on either side is a failure, even when both are NULL, so an expected NULL has to be tested
   with CHECK instead. */
static int check_str_at(const char *got, const char *want, const char *what, const char *file,
                        int line)
{
    const int ok = got && want && strcmp(got, want) == 0;
    if (!ok)
        fprintf(stderr, "  %s: got \"%s\", want \"%s\"\n", what, got ? got : "(null)",
                want ? want : "(null)");
    return check_at(ok, what, file, line);
}

#define CHECK_STR(got, want) check_str_at((got), (want), #got, __FILE__, __LINE__)

static int check_int_at(long long got, long long want, const char *what, const char *file, int line)
{
    if (got != want)
        fprintf(stderr, "  %s: got %lld, want %lld\n", what, got, want);
    return check_at(got == want, what, file, line);
}

/* Both sides are widened to long long, so an int code and a size_t length can be compared without
   a warning about mixed signs, which -Werror would turn into an error. */
#define CHECK_INT(got, want)                                                                       \
    check_int_at((long long)(got), (long long)(want), #got, __FILE__, __LINE__)

/* ---- small helpers ------------------------------------------------------ */

static char *format(const char *fmt, ...)
{
    /* Two passes: the first only measures, the second writes. The argument list is used up by a
       vsnprintf call, so it has to be started again. "v%d" with 12 measures 3 and allocates 4
       bytes. The caller frees the text. */
    va_list ap;
    va_start(ap, fmt);
    const int n = vsnprintf(NULL, 0, fmt, ap);
    va_end(ap);
    char *text = malloc((size_t)n + 1);
    if (!text)
        abort();
    va_start(ap, fmt);
    vsnprintf(text, (size_t)n + 1, fmt, ap);
    va_end(ap);
    return text;
}

/* Returns the whole file with a NUL added, to be freed by the caller. NULL means that it could not
   be opened; an empty file gives an empty string. */
static char *read_file(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return NULL;
    size_t cap = 4096, len = 0;
    char *data = malloc(cap);
    if (!data)
        abort();
    size_t n;
    /* One byte is held back for the NUL, so the first read asks for at most 4095 of the 4096
       bytes. */
    while ((n = fread(data + len, 1, cap - len - 1, f)) > 0) {
        len += n;
        /* Grows as soon as the buffer is full. Otherwise the next fread would be asked for 0
           bytes, return 0 and look like the end of the file. */
        if (cap - len - 1 == 0) {
            cap *= 2;
            data = realloc(data, cap);
            if (!data)
                abort();
        }
    }
    data[len] = '\0';
    fclose(f);
    return data;
}

/* Replaces whatever the file held, so an empty text truncates it. */
static int write_file(const char *path, const char *text)
{
    FILE *f = fopen(path, "wb");
    if (!f)
        return 0;
    const size_t len = strlen(text);
    const int ok = fwrite(text, 1, len, f) == len;
    /* The close comes first in the expression, so the file is closed even after a short write. Its
       result counts because buffered data may fail only when it is flushed here. */
    return fclose(f) == 0 && ok;
}

/* A JSON string literal of text, quotes included. */
static char *json_string(const char *text)
{
    size_t len = strlen(text);
    char *out = malloc(len * 6 + 3);
    if (!out)
        abort();
    char *p = out;
    *p++ = '"';
    for (; *text; ++text) {
        /* Unsigned, because a UTF-8 byte such as 0xC3 would be negative in a signed char, pass the
           test for control characters below and be escaped wrongly. */
        const unsigned char c = (unsigned char)*text;
        if (c == '"' || c == '\\') {
            *p++ = '\\';
            *p++ = (char)c;
        } else if (c == '\n') {
            *p++ = '\\';
            *p++ = 'n';
        } else if (c < 0x20) {
            /* Moves on by the 6 characters written; the NUL that sprintf adds is overwritten by
               the next character or the closing quote. */
            p += sprintf(p, "\\u%04x", c);
        } else {
            *p++ = (char)c;
        }
    }
    *p++ = '"';
    *p = '\0';
    return out;
}

/* Counts newline characters, so a last line without one is not included. NULL counts as 0, which
   lets the result of a failed read be passed in directly. */
static int count_lines(const char *text)
{
    int n = 0;
    for (; text && *text; ++text)
        n += *text == '\n';
    return n;
}

/* A port on addr that nobody listens on: bound once by us, then closed. */
static int closed_port(const char *addr)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in sa;
    /* The zeroed port asks the system to pick a free one, and getsockname then reads back which it
       was. */
    memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    inet_pton(AF_INET, addr, &sa.sin_addr);
    socklen_t len = sizeof sa;
    if (fd < 0 || bind(fd, (struct sockaddr *)&sa, sizeof sa) != 0 ||
        getsockname(fd, (struct sockaddr *)&sa, &len) != 0) {
        perror("closed_port");
        exit(1);
    }
    /* The socket never listened, so a connection to this port is refused at once instead of
       running into a timeout. */
    close(fd);
    return ntohs(sa.sin_port);
}

/* Runs a command found through PATH and waits for it; argv must end with NULL. Gives 1 only for a
   normal exit with status 0, so a missing program (127) or death by a signal counts as failure. */
static int run(char *const argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        /* Not exit: the child has a copy of the parent's unflushed stdio buffers, which would then
           be written twice. */
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/* ---- the fake API gateway ----------------------------------------------- */

struct fake_gateway
{
    /* Stays 0 until the gateway is forked and is -1 when the fork fails; gateway_stop signals only
       a positive value. */
    pid_t pid;
    int port;
    /* This path and the strings below are allocated by gateway_start and freed by gateway_stop. */
    char *dir;
    char *routes;
    char *records;
    char *public_pem;
};

static struct fake_gateway g_gw;

/* Makes a temporary directory, the key pair and the two files shared with the gateway, then forks
   it and waits until it reports its port. Gives 1 only when the gateway is ready. After a 0,
   gateway_stop must still be called, as main does, because a child and some strings may already
   exist. */
static int gateway_start(void)
{
    const char *script = getenv("CGW_TEST_FAKE_GATEWAY");
    const char *tmp = getenv("TMPDIR");
    if (!script) {
        fprintf(stderr, "CGW_TEST_FAKE_GATEWAY is not set\n");
        return 0;
    }
    char *templ = format("%s/cgwc.XXXXXX", tmp ? tmp : "/tmp");
    /* mkdtemp writes the chosen name over the X characters, so it needs the writable copy that
       format made. */
    if (!mkdtemp(templ))
        return 0;
    g_gw.dir = templ;
    char *key = format("%s/key.pem", templ);
    char *pub = format("%s/pub.pem", templ);
    g_gw.routes = format("%s/routes.json", templ);
    g_gw.records = format("%s/records.jsonl", templ);
    char *genrsa[] = { "openssl", "genrsa", "-out", key, "2048", NULL };
    char *pubout[] = { "openssl", "rsa", "-in", key, "-pubout", "-out", pub, NULL };
    /* The order matters and the chain stops at the first failure: the public key is derived from
       the private key file. Both data files exist before the gateway starts. */
    int ok = run(genrsa) && run(pubout) && write_file(g_gw.routes, "{}") &&
            write_file(g_gw.records, "");
    g_gw.public_pem = ok ? read_file(pub) : NULL;
    ok = ok && g_gw.public_pem;

    int out[2];
    if (ok && pipe(out) == 0) {
        g_gw.pid = fork();
        if (g_gw.pid == 0) {
            /* The child's standard output becomes the write end of the pipe. The original
               descriptors are closed afterwards, as the duplicate is all it needs. */
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            /* The cast gives the end marker its pointer type; in a variadic call a bare NULL may
               be passed as an int. */
            execl("/usr/bin/python3", "python3", script, key, g_gw.routes, g_gw.records,
                  (char *)NULL);
            _exit(127);
        }
        /* As long as the parent held its own write end, fgets would never see EOF and would block
           for good if the child died before its first line. A failed fork is caught the same way:
           nobody holds the write end, so the read ends at once. */
        close(out[1]);
        /* The gateway prints "READY <port>" once bound; EOF means it died. */
        FILE *f = fdopen(out[0], "r");
        char line[64] = { 0 };
        /* Blocks until the line arrives, so once this succeeds the port is known and posts can
           connect. */
        ok = f && fgets(line, sizeof line, f) && sscanf(line, "READY %d", &g_gw.port) == 1;
        if (f)
            fclose(f);
    } else {
        ok = 0;
    }
    free(key);
    free(pub);
    return ok;
}

static void gateway_stop(void)
{
    /* Only a positive pid may reach kill: 0 would signal the whole process group and -1 every
       process that may be signalled. */
    if (g_gw.pid > 0) {
        kill(g_gw.pid, SIGTERM);
        /* Collects the child, so that it has really ended and leaves no zombie. */
        waitpid(g_gw.pid, NULL, 0);
    }
    free(g_gw.routes);
    free(g_gw.records);
    free(g_gw.public_pem);
    free(g_gw.dir);
}

/* Sets the answers by rewriting the file the gateway was started with; nothing else tells the
   running gateway about the change. "{}" leaves no special routes, and posts are echoed. */
static void gateway_routes(const char *json)
{
    if (!write_file(g_gw.routes, json))
        abort();
}

/* Starts the count of requests from zero, for tests that count lines in the records. */
static void gateway_clear_records(void)
{
    if (!write_file(g_gw.records, ""))
        abort();
}

/* One line per request the gateway has seen. The caller frees the text, which is NULL when the
   file cannot be opened. */
static char *gateway_records(void)
{
    return read_file(g_gw.records);
}

/* A configuration for the fake gateway's key; extra members appended. */
static char *config_for(const char *endpoint, const char *extra)
{
    /* A PEM spans several lines, and raw newlines are not allowed inside a JSON string. The
       endpoint is inserted unescaped, so it must not contain quotes or backslashes. */
    char *pem = json_string(g_gw.public_pem);
    char *cfg = format("{\"gateway_endpoint\":\"%s\",\"public_key_pem\":%s%s%s}", endpoint, pem,
                       extra && *extra ? "," : "", extra ? extra : "");
    free(pem);
    return cfg;
}

static char *gateway_url(void)
{
    return format("http://127.0.0.1:%d", g_gw.port);
}

/* ---- cases without a peer ---------------------------------------------- */

static void test_version(void)
{
    /* Pins the number, so a change of the interface version has to be made here as well. */
    CHECK_INT(cgw_abi_version(), 2);
}

static void test_creation(void)
{
    /* The column made says whether a handle is expected. Rows with 0 show what creation refuses:
       missing or empty required members and values of the wrong type. Timeouts out of range are
       not refused but replaced or clamped. */
    static const struct
    {
        const char *name;
        const char *json;
        int made;
    } rows[] = {
        { "empty object", "{}", 0 },
        { "empty text", "", 0 },
        { "not JSON", "gateway_endpoint", 0 },
        { "an array", "[]", 0 },
        { "timeout as a string",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"request_timeout_msecs\":\"6000\"}",
          0 },
        { "timeout with a fraction",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"request_timeout_msecs\":2000.0}",
          0 },
        { "empty endpoint", "{\"gateway_endpoint\":\"\",\"public_key_pem\":\"k\"}", 0 },
        { "empty key", "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"\"}", 0 },
        { "no key", "{\"gateway_endpoint\":\"http://127.0.0.1:1\"}", 0 },
        { "endpoint of another type", "{\"gateway_endpoint\":1,\"public_key_pem\":\"k\"}", 0 },
        { "storage list of another type",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"s3_primary_endpoints\":\"http://127.0.0.1:2\"}",
          0 },
        { "flag as a string",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"is_dev_environment\":\"true\"}",
          0 },
        { "later empty endpoint wins",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"Gateway_Endpoint\":\"\"}",
          0 },
        { "minimal", "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\"}", 1 },
        { "endpoint in capitals",
          "{\"GATEWAY_ENDPOINT\":\"http://127.0.0.1:1\",\"Public_Key_PEM\":\"k\"}", 1 },
        { "later endpoint wins",
          "{\"gateway_endpoint\":\"\",\"public_key_pem\":\"k\","
          "\"gateway_endpoint\":\"http://127.0.0.1:1\"}",
          1 },
        { "null members read as absent",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"request_timeout_msecs\":null,\"s3_primary_endpoints\":null,"
          "\"is_dev_environment\":null}",
          1 },
        { "all members as the gateway controller sends them",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"s3_primary_endpoints\":[\"http://127.0.0.1:2\"],\"s3_fallback_endpoints\":[],"
          "\"is_dev_environment\":false,\"request_timeout_msecs\":6000,"
          "\"proxy_request_timeout_msecs\":6000,\"proxy_storage_timeout_msecs\":6000,"
          "\"proxy_health_timeout_msecs\":1000}",
          1 },
        { "negative and zero timeouts take defaults",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"request_timeout_msecs\":0,\"proxy_request_timeout_msecs\":-5}",
          1 },
        { "huge timeout is clamped, not refused",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\","
          "\"request_timeout_msecs\":10000000000000}",
          1 },
        { "unknown members ignored",
          "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\",\"x\":[{}]}", 1 },
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        const cgw_handle h = cgw_client_create(rows[i].json, NULL);
        /* The handle is reduced to 0 or 1 before it is compared with the expected value. */
        if (!check_at((h != 0) == rows[i].made, rows[i].name, __FILE__, __LINE__))
            fprintf(stderr, "  config %s\n", rows[i].json);
        /* Refused rows have handle 0 here, for which destroying does nothing. */
        cgw_client_destroy(h);
    }
    CHECK(cgw_client_create(NULL, NULL) == 0);
}

/* Expects a completely empty result with code 2, without even a trace. It takes a copy and frees
   that one, so the caller must not use or free the original afterwards. */
static void check_invalid_result(cgw_result r, const char *what)
{
    const int ok =
            r.code == 2 && r.body == NULL && r.body_len == 0 && r.trace == NULL && r.trace_len == 0;
    if (!check_at(ok, what, __FILE__, __LINE__))
        fprintf(stderr, "  code %d body %p/%zu trace %p/%zu\n", r.code, (void *)r.body, r.body_len,
                (void *)r.trace, r.trace_len);
    cgw_result_free(&r);
}

static void test_invalid_handles(void)
{
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\"}";
    /* Made and destroyed straight away, to obtain a number that was once valid. */
    const cgw_handle destroyed = cgw_client_create(cfg, NULL);
    CHECK(destroyed != 0);
    cgw_client_destroy(destroyed);
    const cgw_handle token = cgw_cancel_create();
    CHECK(token != 0);

    /* Not static like the other tables, because the handles are known only at run time. */
    const struct
    {
        const char *name;
        cgw_handle handle;
    } rows[] = {
        { "handle 0", 0 },
        { "destroyed client", destroyed },
        { "cancel handle", token },
        { "never issued", destroyed + 1000000 },
    };
    /* The number that was never issued lies a million above a real one. Handles grow by one, so
       this run cannot get there. */
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        check_invalid_result(cgw_post(rows[i].handle, "v1/x", "{}", "", 0), rows[i].name);
        check_at(cgw_export_state(rows[i].handle) == NULL, rows[i].name, __FILE__, __LINE__);
        /* The text is one that a live client accepts, so the code 2 is due to the handle and not
           to the state. */
        check_at(cgw_import_state(rows[i].handle, "{\"version\":1}") == 2, rows[i].name, __FILE__,
                 __LINE__);
    }

    /* Destroying 0, a destroyed handle or one of the other kind does nothing. */
    cgw_client_destroy(0);
    cgw_client_destroy(destroyed);
    cgw_client_destroy(token);
    cgw_cancel_destroy(0);
    cgw_cancel_cancel(0);
    const cgw_handle client = cgw_client_create(cfg, NULL);
    CHECK(client != 0 && client != destroyed && client != token);
    /* Cancel calls on a client handle find no token under that number; the export below shows that
       the client is still there. */
    cgw_cancel_destroy(client);
    cgw_cancel_cancel(client);
    char *state = cgw_export_state(client);
    CHECK_STR(state, "{\"version\":1}");
    cgw_string_free(state);
    cgw_string_free(NULL);

    /* The token survived cgw_client_destroy(token): a post given it after it
       is raised ends as cancelled. */
    cgw_cancel_cancel(token);
    /* Nothing listens on the endpoint, so without a working token this post would fail for another
       reason. Code 1 proves that the token was found and was raised. */
    cgw_result r = cgw_post(client, "v1/x", "{}", "", token);
    CHECK_INT(r.code, 1);
    cgw_result_free(&r);
    cgw_cancel_destroy(token);
    cgw_client_destroy(client);
}

static void test_result_free(void)
{
    cgw_result_free(NULL);
    /* The key is no PEM, so the post fails with code 3 before it needs a peer and still leaves a
       trace to free. */
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"x\"}";
    const cgw_handle client = cgw_client_create(cfg, NULL);
    cgw_result r = cgw_post(client, "v1/x", "{}", NULL, 0);
    CHECK(r.trace != NULL);
    cgw_result_free(&r);
    /* Freeing clears pointers and lengths but keeps the code, so a caller may release the buffers
       first and look at the outcome later. */
    CHECK(r.body == NULL && r.body_len == 0 && r.trace == NULL && r.trace_len == 0);
    CHECK_INT(r.code, 3);
    /* A second free is harmless, because the first left only NULL pointers behind. */
    cgw_result_free(&r);
    CHECK_INT(r.code, 3);
    cgw_client_destroy(client);
}

static void test_error_strings(void)
{
    /* The index is the error code, so the order of the texts is part of what is tested. */
    static const char *const texts[] = {
        "no error",
        "cancelled",
        "invalid argument",
        "gateway public key missing or invalid",
        "request timed out",
        "tls error",
        "gateway unreachable",
        "response decryption failed",
    };
    for (int code = 0; code < 8; ++code)
        CHECK_STR(cgw_error_string(code), texts[code]);
    CHECK_STR(cgw_error_string(6), "gateway unreachable");
    CHECK_STR(cgw_error_string(8), "unknown error");
    CHECK_STR(cgw_error_string(-1), "unknown error");
    CHECK_STR(cgw_error_string(2147483647), "unknown error");
    /* Looked up, not made per call. */
    CHECK(cgw_error_string(6) == cgw_error_string(6));
    /* Pointers are compared, not texts: unknown codes share one string, and none of these strings
       is the caller's to free. */
    CHECK(cgw_error_string(8) == cgw_error_string(-1));
}

/* A key that cannot be decoded passes creation, where only an empty one is refused, and shows up
   with the first post. */
static void test_one_letter_key(void)
{
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"x\"}";
    const cgw_handle client = cgw_client_create(cfg, NULL);
    CHECK(client != 0);
    cgw_result r = cgw_post(client, "v1/x", "{}", NULL, 0);
    CHECK_INT(r.code, 3);
    CHECK(r.body == NULL && r.body_len == 0);
    /* One line for the step that failed, then one for the outcome, which repeats the text of error
       3. There is no newline at the end. */
    CHECK_STR(r.trace,
              "envelope: invalid gateway public key: pem decode failed\n"
              "result: gateway public key missing or invalid");
    /* The length excludes the NUL. The guard keeps strlen away from NULL when the check above has
       already failed. */
    CHECK_INT(r.trace_len, r.trace ? strlen(r.trace) : 0);
    cgw_result_free(&r);
    cgw_client_destroy(client);
}

static void test_raised_token(void)
{
    /* The key is as bad as in test_one_letter_key, where the post gives 3. Here it must give 1, so
       a raised token is noticed before the key is looked at. */
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"x\"}";
    const cgw_handle client = cgw_client_create(cfg, NULL);
    const cgw_handle token = cgw_cancel_create();
    cgw_cancel_cancel(token);
    cgw_cancel_cancel(token); /* raised stays raised */
    cgw_result r = cgw_post(client, "v1/x", "{}", NULL, token);
    CHECK_INT(r.code, 1);
    CHECK(r.body == NULL);
    /* The cancelled trace is this single line, without the "result:" line of other failures. */
    CHECK_STR(r.trace, "cancelled after 0s");
    CHECK_INT(r.trace_len, strlen("cancelled after 0s"));
    cgw_result_free(&r);
    cgw_cancel_destroy(token);
    cgw_client_destroy(client);
}

static void test_state(void)
{
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\"}";
    const cgw_handle client = cgw_client_create(cfg, NULL);
    char *s = cgw_export_state(client);
    CHECK_STR(s, "{\"version\":1}");
    cgw_string_free(s);

    /* The input differs from the canonical form on purpose: a capital in a member name, the lists
       out of order and one of them empty. */
    CHECK_INT(cgw_import_state(client,
                               "{\"Version\":1,\"working_proxy\":\"http://r/?a&b\","
                               "\"proxy_lists\":{\"b\":[\"http://b\"],\"a\":[]}}"),
              0);
    s = cgw_export_state(client);
    CHECK_STR(s,
              "{\"version\":1,\"working_proxy\":\"http://r/?a\\u0026b\","
              "\"proxy_lists\":{\"a\":null,\"b\":[\"http://b\"]}}");
    /* The export reads back to the same text. */
    const cgw_handle other = cgw_client_create(cfg, NULL);
    /* The exported null list must be accepted on import, or a saved state could not be loaded
       again. */
    CHECK_INT(cgw_import_state(other, s), 0);
    char *again = cgw_export_state(other);
    CHECK_STR(again, s);
    cgw_string_free(again);
    cgw_client_destroy(other);

    /* Refused texts leave the state as it was. */
    static const char *const refused[] = {
        NULL,
        "",
        "not json",
        "{\"version\":2}",
        "{\"version\":\"1\"}",
        "{\"version\":1,\"proxy_lists\":[]}",
    };
    for (size_t i = 0; i < sizeof refused / sizeof refused[0]; ++i) {
        check_at(cgw_import_state(client, refused[i]) == 2, refused[i] ? refused[i] : "NULL",
                 __FILE__, __LINE__);
        char *kept = cgw_export_state(client);
        /* Compared after each refusal with the text exported before the loop, so the row that
           damaged the state is the one that fails. */
        CHECK_STR(kept, s);
        cgw_string_free(kept);
    }
    cgw_string_free(s);

    /* An import replaces the state and does not merge into it: a text with only the version clears
       the relay and the lists. */
    CHECK_INT(cgw_import_state(client, "{\"version\":1}"), 0);
    s = cgw_export_state(client);
    CHECK_STR(s, "{\"version\":1}");
    cgw_string_free(s);
    cgw_client_destroy(client);
}

static void test_handle_numbers(void)
{
    /* One counter for both kinds, growing by one, never reused. */
    const char *cfg = "{\"gateway_endpoint\":\"http://127.0.0.1:1\",\"public_key_pem\":\"k\"}";
    /* The exact differences below hold because no other thread is creating handles while this test
       runs. */
    const cgw_handle a = cgw_client_create(cfg, NULL);
    const cgw_handle b = cgw_cancel_create();
    cgw_client_destroy(a);
    cgw_cancel_destroy(b);
    const cgw_handle c = cgw_client_create(cfg, NULL);
    CHECK(a != 0);
    CHECK(b == a + 1);
    /* Both earlier handles are already destroyed, yet their numbers stay used up. */
    CHECK(c == b + 1);
    /* A refused creation issues no number. */
    CHECK(cgw_client_create("{}", NULL) == 0);
    const cgw_handle d = cgw_cancel_create();
    /* Were a number spent on the refused creation, d would be c + 2. */
    CHECK(d == c + 1);
    cgw_cancel_destroy(d);
    cgw_client_destroy(c);
}

/* ---- cases against the fake gateway ------------------------------------- */

static void test_replies(void)
{
    char *url = gateway_url();
    char *cfg = config_for(url, NULL);
    const cgw_handle client = cgw_client_create(cfg, NULL);
    CHECK(client != 0);

    /* A reply of n bytes: body_len n and a NUL right after them. */
    gateway_routes("{}"); /* echo */
    const char *body = "{\"n\":\"a reply of some bytes\"}";
    cgw_result r = cgw_post(client, "v1/echo", body, NULL, 0);
    CHECK_INT(r.code, 0);
    CHECK_INT(r.body_len, strlen(body));
    /* The NUL lies just behind the counted bytes, so the body can be used both by length and as a
       C string. */
    CHECK(r.body && memcmp(r.body, body, strlen(body)) == 0 && r.body[r.body_len] == '\0');
    CHECK(r.trace != NULL && r.trace_len == strlen(r.trace));
    cgw_result_free(&r);

    /* An empty decrypted reply with code 0: body NULL. A NULL body is sent as
       the empty body, which the echo route sends back. */
    r = cgw_post(client, "v1/echo", NULL, NULL, 0);
    CHECK_INT(r.code, 0);
    CHECK(r.body == NULL && r.body_len == 0);
    cgw_result_free(&r);

    /* A NULL or empty path posts to the endpoint itself. */
    gateway_clear_records();
    r = cgw_post(client, NULL, "{}", NULL, 0);
    CHECK_INT(r.code, 0);
    cgw_result_free(&r);
    r = cgw_post(client, "", "{}", NULL, 0);
    CHECK_INT(r.code, 0);
    cgw_result_free(&r);
    char *records = gateway_records();
    /* One record for each of the two posts. The path checks below then show that the root was used
       and that no default path under /v1 was put in. */
    CHECK_INT(count_lines(records), 2);
    CHECK(records && strstr(records, "\"path\":\"/\"") != NULL);
    CHECK(records && strstr(records, "\"path\":\"/v1") == NULL);
    free(records);

    /* The handle of a destroyed token: the post runs without cancellation. */
    const cgw_handle token = cgw_cancel_create();
    cgw_cancel_destroy(token);
    r = cgw_post(client, "v1/echo", "{}", NULL, token);
    CHECK_INT(r.code, 0);
    CHECK_STR(r.body, "{}");
    cgw_result_free(&r);

    cgw_client_destroy(client);
    free(cfg);
    free(url);
}

/* What the before-request callback saw, one entry per call. */
struct callback_log
{
    /* Counts all calls, also those beyond the 16 that the arrays can hold. */
    int calls;
    char hosts[16][64];
    int same_thread[16];
    int records_before[16];
    pthread_t poster;
};

/* Runs in the middle of cgw_post and stores plain values only; the checks follow once the post has
   returned. */
static void record_host(const char *host, void *user_data)
{
    struct callback_log *log = user_data;
    if (log->calls < 16) {
        /* Copied, because the host pointer is not kept beyond the call, and cut to 63 characters
           and a NUL. */
        snprintf(log->hosts[log->calls], sizeof log->hosts[0], "%s", host);
        log->same_thread[log->calls] = pthread_equal(pthread_self(), log->poster);
        /* How many requests the gateway had seen when this one was about to go:
           the callback runs before its request reaches the peer. */
        char *records = gateway_records();
        log->records_before[log->calls] = count_lines(records);
        free(records);
    }
    /* Outside the bounds check, so an excess of calls still shows in the count. */
    ++log->calls;
}

static void test_before_request_failover(void)
{
    /* Saved relay and gateway are closed ports on their own loopback
       addresses; the storage and the relay are the fake gateway, reached once
       as "localhost" (storage) and once as 127.0.0.1 (health and relay). */
    const int dead_relay = closed_port("127.0.0.2");
    const int dead_gateway = closed_port("127.0.0.3");
    char *relay = gateway_url();
    char *routes =
            format("{\"/endpoints.json\":{\"kind\":\"text\",\"text\":\"[\\\"%s\\\"]\"}}", relay);
    gateway_routes(routes);
    gateway_clear_records();

    char *endpoint = format("http://127.0.0.3:%d", dead_gateway);
    char *extra = format("\"s3_primary_endpoints\":[\"http://localhost:%d\"],"
                         "\"is_dev_environment\":true",
                         g_gw.port);
    char *cfg = config_for(endpoint, extra);

    struct callback_log log;
    /* Clears the counter before the client can call back. */
    memset(&log, 0, sizeof log);
    log.poster = pthread_self();
    /* The client holds a pointer to the local log, which therefore has to outlive it; the client
       is destroyed before this function returns. */
    cgw_client_options options = { 0, record_host, &log };
    const cgw_handle client = cgw_client_create(cfg, &options);
    CHECK(client != 0);
    char *state = format("{\"version\":1,\"working_proxy\":\"http://127.0.0.2:%d\"}", dead_relay);
    /* The imported relay is the first peer to be tried, so the post begins with a dead one. */
    CHECK_INT(cgw_import_state(client, state), 0);

    /* Options that are not JSON: empty service type and country. */
    cgw_result r = cgw_post(client, "v1/config", "{\"q\":1}", "not json", 0);
    CHECK_INT(r.code, 0);
    CHECK_STR(r.body, "{\"q\":1}");
    if (r.code != 0)
        fprintf(stderr, "  trace:\n%s\n", r.trace ? r.trace : "(none)");
    cgw_result_free(&r);

    /* The saved relay is refused, then the gateway. The storage delivers the list, the relay from
       it passes its health check, and the post goes through that relay. */
    static const char *const want[] = { "127.0.0.2", "127.0.0.3", "localhost", "127.0.0.1",
                                        "127.0.0.1" };
    /* The two dead peers record nothing, so the storage request still sees 0. The health check
       sees the storage request (1), and the post sees both (2). */
    static const int requests_before[] = { 0, 0, 0, 1, 2 };
    CHECK_INT(log.calls, 5);
    /* The second condition keeps the loop off entries that were never filled when there were fewer
       calls. */
    for (int i = 0; i < 5 && i < log.calls; ++i) {
        CHECK_STR(log.hosts[i], want[i]);
        CHECK(log.same_thread[i]);
        CHECK_INT(log.records_before[i], requests_before[i]);
    }

    char *exported = cgw_export_state(client);
    /* The relay that worked replaces the dead one, and the fetched list is kept. With service type
       and country empty, the key is "service_" plus nothing, then "_country_" plus nothing. */
    char *want_state = format("{\"version\":1,\"working_proxy\":\"%s\","
                              "\"proxy_lists\":{\"service__country_\":[\"%s\"]}}",
                              relay, relay);
    CHECK_STR(exported, want_state);
    free(want_state);
    cgw_string_free(exported);
    cgw_client_destroy(client);

    free(state);
    free(cfg);
    free(extra);
    free(endpoint);
    free(routes);
    free(relay);
}

static void test_options(void)
{
    /* The options pick the relay list; the list key in the exported state
       shows what was read. The gateway is refused, so every post fails over. */
    const int dead_gateway = closed_port("127.0.0.1");
    char *relay = gateway_url();
    /* Both storage files answer with a valid list, one holding the relay and the other empty. An
       empty list is still stored under its key, and the key is all this test looks at. */
    char *routes = format("{\"/endpoints.json\":{\"kind\":\"text\",\"text\":\"[\\\"%s\\\"]\"},"
                          "\"/ZW5kcG9pbnRzLWJhc2ljLWRl.json\":{\"kind\":\"text\",\"text\":\"[]\"}}",
                          relay);
    gateway_routes(routes);
    char *endpoint = format("http://127.0.0.1:%d", dead_gateway);
    char *extra = format("\"s3_primary_endpoints\":[\"%s\"],\"is_dev_environment\":true", relay);
    char *cfg = config_for(endpoint, extra);

    static const struct
    {
        const char *options;
        const char *key;
    } rows[] = {
        { NULL, "service__country_" },
        { "", "service__country_" },
        { "not json", "service__country_" },
        { "[\"basic\"]", "service__country_" },
        { "{\"service_type\":\"basic\",\"user_country_code\":\"de\"}", "service_basic_country_de" },
        { "{\"SERVICE_TYPE\":\"basic\",\"user_country_code\":\"de\"}", "service_basic_country_de" },
        { "{\"service_type\":5,\"user_country_code\":\"de\"}", "service__country_de" },
        { "{\"service_type\":\"basic\",\"user_country_code\":null}", "service_basic_country_" },
    };
    /* A fresh client for each row, as lists kept from an earlier row could otherwise supply the
       key being searched for. */
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        const cgw_handle client = cgw_client_create(cfg, NULL);
        cgw_result r = cgw_post(client, "v1/x", "{}", rows[i].options, 0);
        /* The outcome of the post is left unchecked, since it depends on whether a relay was
           listed; the exported state carries the answer. */
        cgw_result_free(&r);
        char *exported = cgw_export_state(client);
        /* The closing quote and the colon make the match exact: service__country_ alone would also
           be found inside service__country_de. */
        char *key = format("\"%s\":", rows[i].key);
        if (!check_at(exported && strstr(exported, key) != NULL,
                      rows[i].options ? rows[i].options : "NULL", __FILE__, __LINE__))
            fprintf(stderr, "  state %s\n", exported ? exported : "(null)");
        free(key);
        cgw_string_free(exported);
        cgw_client_destroy(client);
    }
    free(cfg);
    free(extra);
    free(endpoint);
    free(routes);
    free(relay);
}

static void test_no_callback(void)
{
    /* A NULL callback in options, and NULL options, call nothing: the posts
       simply go through. */
    char *url = gateway_url();
    char *cfg = config_for(url, NULL);
    gateway_routes("{}");
    /* Passed as user data without a function, to show that the library leaves the value it points
       to alone. */
    int untouched = 0;
    cgw_client_options options = { 0, NULL, &untouched };
    const cgw_handle with_null_fn = cgw_client_create(cfg, &options);
    const cgw_handle without = cgw_client_create(cfg, NULL);
    CHECK(with_null_fn != 0 && without != 0);
    cgw_result r = cgw_post(with_null_fn, "v1/x", "{}", NULL, 0);
    CHECK_INT(r.code, 0);
    cgw_result_free(&r);
    r = cgw_post(without, "v1/x", "{}", NULL, 0);
    CHECK_INT(r.code, 0);
    cgw_result_free(&r);
    CHECK_INT(untouched, 0);
    cgw_client_destroy(with_null_fn);
    cgw_client_destroy(without);
    free(cfg);
    free(url);
}

/* The cases that need no peer run first, so they still report when the gateway cannot be started.
   The exit status is 0 only without a failed check. */
int main(void)
{
    test_version();
    test_creation();
    test_invalid_handles();
    test_result_free();
    test_error_strings();
    test_one_letter_key();
    test_raised_token();
    test_state();
    test_handle_numbers();

    if (!gateway_start()) {
        fprintf(stderr, "FAIL: the fake API gateway did not start\n");
        /* A start that failed half way may have left a child process and strings, so it is cleaned
           up like a full one. */
        gateway_stop();
        return 1;
    }
    test_replies();
    test_before_request_failover();
    test_options();
    test_no_callback();
    /* Stopped only after the last case that posts to it. It also frees the key and the file names,
       so none of the gateway helpers may be used from here on. */
    gateway_stop();

    printf("cgw C boundary: %d checks, %d failed\n", g_checks, g_failures);
    return g_failures == 0 ? 0 : 1;
}
