#pragma once

#include "client.h"
#include "handletable.h"

#include <memory>

namespace cabi {

// What a client handle stands for. The client is shared so that a post
// keeps it alive when its handle is destroyed meanwhile.
struct clientBox
{
    static constexpr HandleKind kKind = HandleKind::Client;
    std::shared_ptr<gateway::Client> client;
};

} // namespace cabi
