// How the process uses the C library's allocator.
#pragma once

#include <malloc.h>

namespace vaultmere::desktop {

/// Left alone, glibc soon serves even screen-sized blocks from its heap, where they leave tens of MiB of holes.
inline void returnLargeBlocksToTheSystem() {
    constexpr int largeBlock = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
}

}  // namespace vaultmere::desktop
