#pragma once

#include <QtGlobal>

#include <cstdint>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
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

} // namespace largePages
