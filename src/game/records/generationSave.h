#pragma once
// The record book's file: one record for each finished life, oldest first.

#include "game/core/GameComponent.h"
#include "game/records/GenerationData.h"

namespace morqi {

class generationSave : public GameComponent {
public:
    static constexpr std::string_view FileName = "generations.json";

    using GameComponent::GameComponent;

    /// Loads the file. One that is missing or damaged is made anew, and the scene reloads.
    void StartMethod_GenerationSave();
    /// The number of records in the file, which is read anew.
    int decodingJsonRecordCount() const;
    /// Records the life that has ended. Its counters are cleared once the file is written.
    void addRecordJson();
    /// Replaces the file with `records`.
    void saveJson();

    std::vector<GenerationData> records;
    std::string jsonData;          ///< the file's text as the start-up read it
    bool completeSaveJson = false; ///< the last `saveJson` wrote the whole file
};

} // namespace morqi
