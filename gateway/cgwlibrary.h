#pragma once

#include "gateway-transport/cgw.h"

// The gateway transport library (libcgw.so), loaded at the first call of any
// of these rather than with the program: it brings libcurl and the twenty or
// so libraries under it (TLS, LDAP, SSH, HTTP/2, IDN), which a start that
// sends no gateway request never uses. Each function is the cgw_ function of
// the same name. When the library cannot be loaded, or is of another
// interface version, that is logged once and it stays unloaded: no client can
// be made, and the other calls do what the library does for an invalid
// handle.
namespace cgwLibrary {

bool isLoaded();

cgw_handle clientCreate(const char *configJson, const cgw_client_options *options);
void clientDestroy(cgw_handle client);
cgw_result post(cgw_handle client, const char *path, const char *bodyJson, const char *optionsJson,
                cgw_handle cancel);
void resultFree(cgw_result *result);
cgw_handle cancelCreate();
void cancelCancel(cgw_handle cancel);
void cancelDestroy(cgw_handle cancel);
char *exportState(cgw_handle client);
int importState(cgw_handle client, const char *stateJson);
void stringFree(char *text);

} // namespace cgwLibrary
