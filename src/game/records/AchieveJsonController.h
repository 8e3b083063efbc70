#pragma once
// Which badges are earned and presented, and the file that remembers it.

#include "game/core/GameComponent.h"
#include "game/records/AchieveData.h"

namespace morqi {

class generationSave;

class AchieveJsonController : public GameComponent {
public:
    static constexpr std::string_view FileName = "badges.json";

    using GameComponent::GameComponent;

    /// Loads the file. One that is missing or damaged is made anew, and the scene reloads.
    void loadOrCreate();
    /// Sets whether a badge is earned, optionally stamps it and marks it as presented, and writes the file.
    void ChangeFlgJsonData(int jsonID, int flg, bool isGetAt, bool isDirection);
    /// Writes `badges` to the file. After a failure they are still there for the next write.
    void UpdateLockerJson();

    /// One for each row of the badge table, from the very first start on.
    std::vector<AchieveData> badges = std::vector<AchieveData>(tables.achievements.AchievementList.size());

private:
    void create();

    Peer<generationSave> _generationSave{scene};

    /// The file's text. Nothing until the file is known to be ours to replace.
    std::optional<std::string> jsonData;
};

} // namespace morqi
