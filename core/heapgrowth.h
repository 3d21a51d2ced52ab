#pragma once

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// While it lives, the C library's heaps grow in large steps and keep large
// buffers inside them. By default a heap grows by what one allocation lacks
// and every buffer over 128 KiB is a mapping of its own: while a settings file
// of many megabytes (a list of thousands of servers) is read on several
// threads at once, that is thousands of system calls that each hold up every
// other thread's page faults. With 10,000 servers the window's first frame
// and its rows came some 40 ms sooner (offscreen, 8 cores); with 1,000 servers
// the start gained 5 to 10 ms and kept 2 MiB more at its peak, so a short list
// is read with the defaults. They come back when the object goes: a program
// that runs for days should not keep in its heaps what its start freed. Only
// tuning: a setting the library refuses leaves it as it was.
class LargeHeapSteps
{
public:
    // A settings file from this size on is read with large steps.
    static constexpr qint64 fileSize = 4 * 1024 * 1024;

    LargeHeapSteps()
    {
#if defined(__GLIBC__)
        mallopt(M_TOP_PAD, 16 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    }

    ~LargeHeapSteps()
    {
#if defined(__GLIBC__)
        // The C library's starting values (mallopt(3)); the threshold no
        // longer follows the largest buffer freed, as after any such call.
        mallopt(M_TOP_PAD, 128 * 1024);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    }

    Q_DISABLE_COPY_MOVE(LargeHeapSteps)
};
