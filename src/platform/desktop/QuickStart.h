#pragma once
// What gets the first frame on the screen sooner.

namespace morqi::quickStart {

/// Call it first of all. It shares a few heaps out among the threads, and holds back whoever calls `await`.
void begin();
/// The first frame is on the screen.
void end();

/// For threads with libraries of their own to load, which would slow the main thread down meanwhile. It
/// waits a second at most, and not at all unless a start has begun.
void await();

} // namespace morqi::quickStart
