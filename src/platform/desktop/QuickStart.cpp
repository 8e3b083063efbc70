#include "platform/desktop/QuickStart.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace morqi::quickStart {
namespace {

/// About what the scene and its pictures take.
constexpr int kHeapBytes = 30 << 20;

std::mutex lock;
std::condition_variable changed;
bool starting = false;

void setStarting(bool value) {
    const std::scoped_lock locked(lock);
    starting = value;
    changed.notify_all();
}

/// Grows the one heap that all threads then share, and marks it. Nothing is used until it is touched, and
/// a system without large pages ignores the advice. A heap for each thread would cost some 13 MB more.
void useLargePages() {
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, kHeapBytes + (1 << 20));
    ::mallopt(M_TRIM_THRESHOLD, kHeapBytes + (1 << 20));
    auto* const block = static_cast<char*>(std::malloc(kHeapBytes));
    ::madvise(block - reinterpret_cast<std::uintptr_t>(block) % ::getpagesize(), kHeapBytes, MADV_HUGEPAGE);
    std::free(block);
}

} // namespace

void begin() {
    useLargePages();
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
