#pragma once

#include "server/scriptvars.h"

// The values the server scripts take from the program itself rather than from
// a container's configuration: the images the Dockerfiles start from, the
// places they download from, the services they ask for the server's public
// address, the messaging service's hosts and the resolvers of the DNS
// container. They are chosen here once; the scripts name them by placeholder,
// and genBaseVars ends every base list with them, so any text filled the way
// the installer fills it gets them.
namespace corvane::ScriptDefaults {

// Image names carry no tag: the Dockerfiles name the tag they build on.
ScriptVars vars();

} // namespace corvane::ScriptDefaults
