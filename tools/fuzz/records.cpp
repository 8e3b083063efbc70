// The record book, generations.json.

#include "Target.h"
#include "game/records/GenerationData.h"

namespace morqi {

void tryInput(const std::string& text) {
    std::vector<GenerationData> records;
    try {
        records = parseGenerations(text);
    } catch (const std::exception&) {
        return;
    }
    // Stays outside the `try`, so that an exception while rereading our own output counts as a
    // finding.
    require(parseGenerations(serialiseGenerations(records)) == records, "a saved book reads back the same");
}

} // namespace morqi
