#pragma once

#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace pieceWork {

// How many threads `count` pieces of work get: every core but two, and the
// caller's own among them; the two stay with the window's thread and the
// threads Qt runs for it. With every core, a long list's read at start
// slowed the window's first frame by a fifth; with half of them, the home
// page of 10,000 servers was whole a fifth later.
inline qsizetype threadsFor(qsizetype count)
{
    return std::clamp<qsizetype>(QThread::idealThreadCount() - 2, 1, std::max<qsizetype>(count, 1));
}

// Runs work(i) for every piece i of [0, count) and gives the results in the
// order of the pieces, on threadsFor(count) threads, the calling thread
// among them; a thread that cannot be had leaves its share to the others.
// The first exception a piece throws is thrown here, after every thread has
// ended.
template <typename Work>
auto map(qsizetype count, Work work) -> std::vector<decltype(work(qsizetype()))>
{
    using Result = decltype(work(qsizetype()));
    std::vector<std::optional<Result>> results(static_cast<size_t>(std::max<qsizetype>(count, 0)));
    std::atomic<qsizetype> next{ 0 };
    std::exception_ptr failure;
    std::atomic_flag failed = ATOMIC_FLAG_INIT;
    const auto takePieces = [&] {
        for (qsizetype i = next++; i < count; i = next++) {
            try {
                results[static_cast<size_t>(i)].emplace(work(i));
            } catch (...) {
                if (!failed.test_and_set())
                    failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (qsizetype i = 1; i < threadsFor(count); ++i) {
            try {
                helpers.emplace_back(takePieces);
            } catch (const std::system_error &) {
                break;
            }
        }
        takePieces();
    }
    if (failure)
        std::rethrow_exception(failure);
    std::vector<Result> ordered;
    ordered.reserve(results.size());
    for (std::optional<Result> &result : results)
        ordered.push_back(std::move(*result));
    return ordered;
}

} // namespace pieceWork
