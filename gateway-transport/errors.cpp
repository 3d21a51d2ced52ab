/*
 * Both endings of a request are built here: a last line is added to the trace, which then moves
 * into the returned value together with the code or the cancel signal's cause.
 */
#include "errors.h"

namespace gateway {

Error codeError(ErrorCode code, Trace trace)
{
    trace.add(std::string("result: ") + errorText(code));
    return Error{ code, std::move(trace) };
}

CancelledError cancelledError(const CancelSignal &signal, Trace trace, Duration sinceStart)
{
    trace.add("cancelled after " + durationText(roundTo100ms(sinceStart)));
    return CancelledError{ signal.cause(), std::move(trace) };
}

CancelledError cancelledError(const CancelSignal &signal, Trace trace,
                              std::chrono::steady_clock::time_point start)
{
    return cancelledError(signal, std::move(trace), std::chrono::steady_clock::now() - start);
}

} // namespace gateway
