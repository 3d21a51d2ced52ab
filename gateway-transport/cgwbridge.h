#pragma once

#include "cgw.h"

// Internal to the library, never exported: the one place where the
// caller's before-request callback is called, with host and user pointer in
// this order; nothing when fn is NULL.
extern "C" void cgw_bridge_before_request(cgw_before_request_fn fn, const char *host,
                                          void *user_data);
