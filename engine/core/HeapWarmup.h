#pragma once
#include <cstddef>

namespace eng {

// Makes the next `bytes` the main heap grows by memory the process has already touched, and keeps
// the heap from handing that much back: otherwise a frame that first needs more heap (a new
// record of objects or effects) pays a page fault for every 4 KB of it. For a scene's load, after
// what the load itself allocated; nothing on heaps other than glibc's. Once per process: the heap
// keeps that much from then on, and warming again at every load cost the load frame (a game's
// hand-over to the menu) about half a millisecond, mostly faults for pages it had not needed.
void WarmHeap(std::size_t bytes);

}  // namespace eng
