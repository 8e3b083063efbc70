#include "platform/desktop/QuickStart.h"

#include <malloc.h>

#include <condition_variable>
#include <mutex>

namespace morqi::quickStart {
namespace {

/// The threads that build the start, among them the main thread, Qt's loader of the scene and the painters,
/// share out this many heaps, rather than all waiting for the lock of one.
constexpr int kHeaps = 8;
/// Pictures, the largest blocks, are mapped on their own. One that another thread's heap frees goes back
/// to the system at once instead of leaving a hole there, and the heaps stay small.
constexpr int kLargestInHeap = 256 << 10;
/// A heap keeps up to this much of what is freed at its top rather than handing it back at once, so that a
/// reload reuses the memory of the scene that it replaces.
constexpr int kKeptBytes = 30 << 20;

std::mutex lock;
std::condition_variable changed;
bool starting = false;

void setStarting(bool value) {
    const std::scoped_lock locked(lock);
    starting = value;
    changed.notify_all();
}

void shareOutTheHeap() {
    ::mallopt(M_ARENA_MAX, kHeaps);
    ::mallopt(M_MMAP_THRESHOLD, kLargestInHeap);
    ::mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

} // namespace

void begin() {
    shareOutTheHeap();
    setStarting(true);
}

void end() {
    setStarting(false);
}

void await() {
    std::unique_lock locked(lock);
    changed.wait_for(locked, std::chrono::seconds(1), [] { return !starting; });
}

} // namespace morqi::quickStart
