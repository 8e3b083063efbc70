#include "game/records/AchieveJsonController.h"

#include "game/records/generationSave.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace morqi {

void AchieveJsonController::loadOrCreate() {
    const auto text = services.files.read(FileName);
    auto loaded = text ? parseBadges(*text, badges.size()) : std::nullopt;
    if (!loaded)
        return create();
    badges = std::move(*loaded);
    jsonData = text;
    if (text->empty())
        UpdateLockerJson();
}

void AchieveJsonController::create() {
    if (services.files.exists(FileName)) {
        const auto kept = services.files.moveAside(FileName);
        if (!kept)
            return;
        console::error("the badge file was damaged and is kept as " + kept->string());
    }
    jsonData = "";
    // If no file can be made, a reload would only end up here again.
    if (services.files.replace(FileName, *jsonData))
        start(_generationSave->SaveReloadScene());
}

void AchieveJsonController::ChangeFlgJsonData(int jsonID, int flg, bool isGetAt, bool isDirection) {
    if (jsonID < 0 || jsonID >= std::ssize(badges))
        return;
    AchieveData& badge = badges[jsonID];
    badge.Flg = flg;
    if (isGetAt)
        badge.GetAt = badgeTime(now());
    if (isDirection)
        badge.DirectionFlg = 1;
    UpdateLockerJson();
}

void AchieveJsonController::UpdateLockerJson() {
    // Every start grants the first badge again, which is not worth waiting for the disk.
    std::string text = serialiseBadges(badges);
    if (jsonData && *jsonData != text && services.files.replace(FileName, text))
        jsonData = std::move(text);
}

} // namespace morqi
