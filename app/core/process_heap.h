#pragma once
// The process's heap (glibc's malloc; elsewhere these do nothing).

namespace halvo::core {

// At most kHeapArenas heaps for the whole process, set before any thread
// starts. Each worker thread of a Run would otherwise take a heap of its own
// and keep its pages afterwards: with 300 nodes the program grew by some
// 30 MB over a few Runs, and a Run takes no longer with two heaps.
inline constexpr int kHeapArenas = 2;
void limitHeapArenas();

// Gives the heap's free pages back to the system. Called after a step that
// freed much at once and is not soon done again (a project load), so that
// the program's resident size shows what it keeps. Not after a Run: the next
// one would take the same pages again, each at the cost of a page fault.
void returnFreedMemoryToSystem();

}  // namespace halvo::core
