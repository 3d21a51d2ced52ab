#pragma once

#include "cancelsignal.h"
#include "handletable.h"

namespace cabi {

// What a cancel handle stands for: the signal every post given the token
// watches. Posts hold their own copy of the signal, so removing the handle
// never pulls it away from a running post.
struct cancelBox
{
    static constexpr HandleKind kKind = HandleKind::Cancel;
    gateway::CancelSignal ctx = gateway::CancelSignal::create();

    // Raises the token; once raised it stays raised.
    void cancel() const { ctx.cancel(); }
};

} // namespace cabi
