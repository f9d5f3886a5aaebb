#include "platform/desktop/FreedPages.h"

#include <cstdlib>  // names the C library, so that __GLIBC__ is known below
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrava {

void GiveBigBlocksBackAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void KeepBigBlocksForReuse() {
#if defined(__GLIBC__)
    // glibc's own ceiling for the threshold it would otherwise raise as blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

void GiveFreedPagesBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kestrava
