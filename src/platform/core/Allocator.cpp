#include "platform/core/Allocator.h"

#include <cstdlib>  // says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bw {

void TuneAllocator() {
#if defined(__GLIBC__)
    // glibc gives threads up to eight arenas a core, and each keeps what its thread freed. With painters,
    // sound makers and the rasteriser's workers that held about 30 MB of free memory at start-up; with two
    // the game scene is built no later.
    constexpr int kArenas = 2;
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

}  // namespace bw
