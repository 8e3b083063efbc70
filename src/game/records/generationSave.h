#pragma once
// The record book's file: one record for each finished life, oldest first.

#include "game/core/GameComponent.h"
#include "game/records/GenerationData.h"

namespace morqi {

class GameManager;
class generatinController;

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
    /// The reload that follows the making of a file.
    Routine SaveReloadScene();

    std::vector<GenerationData> records;
    std::string jsonData;          ///< the file's text as the start-up read it
    bool completeSaveJson = false; ///< the last `saveJson` wrote the whole file
    bool isReloadDue = false;      ///< `SaveReloadScene` is under way

private:
    void checkJson();
    /// False when the file is missing or damaged.
    bool decodingJson();
    /// Moves a damaged file aside. False when it is still there.
    bool clearTheWay();
    void InitializeJson();
    void undoInterruptedRebirth();
    GenerationData recordOfThisLife() const;
    std::string freshID() const;
    std::string idForARecord() const;

    Peer<GameManager> _GameManager{scene};
    Peer<generatinController> _generatinController{scene};
};

} // namespace morqi
