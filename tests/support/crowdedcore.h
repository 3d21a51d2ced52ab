#pragma once

#include <QtGlobal>

#include <atomic>
#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

// The CPU time the calling thread has used, in ms.
inline qint64 threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Keeps the calling thread busy until it has used `ms` of CPU time.
inline void spendCpuMs(qint64 ms)
{
    const qint64 start = threadCpuMs();
    volatile quint64 sink = 0;
    while (threadCpuMs() - start < ms)
        sink = sink + 1;
}

// Keeps the calling thread and a few busy threads on one CPU for its life, so
// the caller gets about a fifth of it.
class CrowdedCore
{
public:
    explicit CrowdedCore(int others = 4)
    {
        pthread_getaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
        int cpu = 0;
        while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &m_saved))
            ++cpu;
        CPU_ZERO(&m_one);
        CPU_SET(cpu, &m_one);
        pthread_setaffinity_np(pthread_self(), sizeof m_one, &m_one);
        for (int i = 0; i < others; ++i)
            m_busy.emplace_back([this] {
                pthread_setaffinity_np(pthread_self(), sizeof m_one, &m_one);
                volatile quint64 sink = 0;
                while (!m_stop.load(std::memory_order_relaxed))
                    sink = sink + 1;
            });
    }
    ~CrowdedCore()
    {
        m_stop = true;
        for (std::thread &thread : m_busy)
            thread.join();
        pthread_setaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
    }

private:
    cpu_set_t m_saved{};
    cpu_set_t m_one{};
    std::atomic<bool> m_stop{ false };
    std::vector<std::thread> m_busy;
};
