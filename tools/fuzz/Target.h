#pragma once
// What makes a source file a fuzz target: it includes this and defines `tryInput`.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace morqi {

/// Hands the text to a reader. An exception that gets out is a finding.
void tryInput(const std::string& text);

inline void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

} // namespace morqi

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    morqi::tryInput({bytes, bytes + count});
    return 0;
}
