/*
 * cgw.h: the C interface of the gateway transport library (libcgw.so).
 *
 * Interface version 2. Every function may be called from any thread; every
 * call blocks its caller until it has finished (cgw_post runs the whole
 * request, every attempt and relay-list download, on the calling thread).
 *
 * Texts passed in are NUL-terminated UTF-8; NULL counts as the empty text.
 * Clients and cancel tokens are known only by handles; 0 is never issued and
 * means "none". A handle of the wrong kind counts as an invalid handle.
 *
 * Ownership: body and trace of a cgw_result belong to the caller until it
 * passes the record to cgw_result_free; the text of cgw_export_state belongs
 * to the caller until cgw_string_free; the texts of cgw_error_string belong
 * to the library and are never freed.
 */
#ifndef CGW_H
#define CGW_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define CGW_API __attribute__((visibility("default")))
#else
#define CGW_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A client or cancel-token handle; 0 means none. */
typedef uintptr_t cgw_handle;

/* What cgw_post returns, by value. */
typedef struct cgw_result
{
    int code; /* 0 no error, 1 cancelled, 2 invalid argument, 3..7 request failures */
    char *body; /* reply bytes followed by one NUL; NULL when the reply is empty */
    size_t body_len; /* reply length without the NUL */
    char *trace; /* trace lines joined by line feeds, NUL-terminated; NULL when none */
    size_t trace_len; /* trace length without the NUL */
} cgw_result;

/* Runs on the posting thread before every HTTP request, which waits for it.
 * host is valid only during the call: copy it to keep it. */
typedef void (*cgw_before_request_fn)(const char *host, void *user_data);

typedef struct cgw_client_options
{
    uintptr_t reserved; /* not read by the library */
    cgw_before_request_fn before_request; /* NULL for none */
    void *user_data; /* handed back to before_request unchanged */
} cgw_client_options;

/* Always 2. */
CGW_API int cgw_abi_version(void);

/* Makes a client from the configuration JSON; options may be NULL.
 * Returns 0 when the configuration is refused. */
CGW_API cgw_handle cgw_client_create(const char *config_json, const cgw_client_options *options);

/* Removes the handle; a post running on it finishes with the client it holds.
 * Nothing for an invalid handle. */
CGW_API void cgw_client_destroy(cgw_handle client);

/* Performs one gateway request and blocks until it has ended. cancel may be 0.
 * Free the result with cgw_result_free. */
CGW_API cgw_result cgw_post(cgw_handle client, const char *path, const char *body_json,
                            const char *options_json, cgw_handle cancel);

/* Frees body and trace, sets them to NULL and both lengths to 0, keeps code.
 * Nothing for NULL; a second call does nothing. */
CGW_API void cgw_result_free(cgw_result *result);

/* A new live cancel token. */
CGW_API cgw_handle cgw_cancel_create(void);

/* Raises the token; nothing for an invalid handle. */
CGW_API void cgw_cancel_cancel(cgw_handle cancel);

/* Raises the token, then removes the handle; nothing for an invalid handle. */
CGW_API void cgw_cancel_destroy(cgw_handle cancel);

/* The client's state JSON; NULL for an invalid handle.
 * Free it with cgw_string_free. */
CGW_API char *cgw_export_state(cgw_handle client);

/* Replaces the client's working relay and relay lists: 0 done, 2 refused. */
CGW_API int cgw_import_state(cgw_handle client, const char *state_json);

/* Frees a text of cgw_export_state; nothing for NULL. */
CGW_API void cgw_string_free(char *text);

/* The text of a result code; "unknown error" for any other code.
 * Owned by the library, never freed. */
CGW_API const char *cgw_error_string(int code);

#ifdef __cplusplus
}
#endif

#endif /* CGW_H */
