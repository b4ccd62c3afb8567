#pragma once
// Gives the heap's free pages back to the system (glibc; elsewhere nothing).
// Called after a step that freed much at once (a project load, a Run whose
// worker threads left their heaps), so that the program's resident size
// shows what it keeps.

namespace halvo::core {

void returnFreedMemoryToSystem();

}  // namespace halvo::core
