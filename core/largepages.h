#pragma once

#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace largePages {

// Asks the kernel to back the whole 2 MiB runs inside a buffer of several
// megabytes that is about to be written for the first time with large pages,
// where it gives them only when asked (transparent huge pages set to
// "madvise"). Each fresh page costs a fault the first time it is written: a
// 14 MB settings file read at start spent most of its 70 ms in them, and a
// large page takes one fault for 512 small ones. Only advice: nothing changes
// where the kernel always gives large pages, or never does.
inline void prefer(char *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t run = 2 * 1024 * 1024;
    if (size < qsizetype(2 * run))
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + run - 1) & ~(run - 1);
    const std::uintptr_t end = (first + std::uintptr_t(size)) & ~(run - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

// Has the kernel map the whole pages of a buffer about to be written for the
// first time in one call, instead of one fault at each page's first write:
// filling a list of 10,000 server rows (4 MB) took 10 to 20 ms of faults on
// a virtual machine, and 1 to 2 ms mapped at once. Only advice: false when
// the kernel did not (older than 5.14), and the pages then fault as before.
inline bool mapNow(void *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + std::uintptr_t(std::max<qsizetype>(size, 0))) & ~(page - 1);
    return end > begin &&
            madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    return false;
#endif
}

// Room for `count` elements in `list`, its pages mapped before they are
// filled (see mapNow); for lists of thousands of elements.
// A buffer of several megabytes about to be written for the first time:
// large pages where the kernel gives them, all mapped at once.
inline void preferAndMapNow(char *data, qsizetype size)
{
    prefer(data, size);
    mapNow(data, size);
}

template <typename T> void reserveMapped(QList<T> &list, qsizetype count)
{
    list.reserve(count);
    if (count > list.size())
        mapNow(list.data() + list.size(), (count - list.size()) * qsizetype(sizeof(T)));
}

} // namespace largePages
