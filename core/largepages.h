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
template <typename T> void reserveMapped(QList<T> &list, qsizetype count)
{
    list.reserve(count);
    if (count > list.size())
        mapNow(list.data() + list.size(), (count - list.size()) * qsizetype(sizeof(T)));
}

} // namespace largePages
