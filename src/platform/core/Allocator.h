#pragma once

namespace bw {

// How the C allocator shares memory between threads. Call once at the top of main(), before any
// thread starts.
void TuneAllocator();

}  // namespace bw
