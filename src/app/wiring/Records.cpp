/*
 * Binds the record book, its share sheet and the badge pages to their components. Page buttons go
 * through onTap and closes, while the debug entries reach the same components by shortcuts. The
 * stored lambdas refer to components and services rather than to the Wiring, so they depend only
 * on those still being there.
 */
#include "app/wiring/Screens.h"

#include "game/records/AchieveController.h"
#include "game/records/AchievementRule.h"
#include "game/records/CameraScreenShotCapturer.h"
#include "game/records/TwitterShare.h"
#include "game/records/generatinController.h"
#include "game/ui/PanelButton.h"
#include "platform/Files.h"

namespace morqi {

void wireRecordBook(const Wiring& wiring) {
    wiring.onTap("recordsButton", &PanelButton::ShowPanel, Panel::Records);
    // The list hands over the number of the chosen row, which OpenRecord takes unchanged as the
    // record.
    List(wiring.scene, "geneRecordList").onChosen([&book = wiring.get<generatinController>()](int record) {
        book.OpenRecord(record);
    });
    wiring.closes("geneDetailObjectBack", "geneDetailObject");

    wiring.onTap("shareButton", &TwitterShare::ShareGeneImage);
    wiring.onTap("shareCopyPictureButton", &ShareSheet::copyPicture);
    wiring.onTap("shareCopyTextButton", &ShareSheet::copyText);
    wiring.onTap("shareSaveButton", &ShareSheet::save);
    wiring.onTap("sharePanelBack", &ShareSheet::close);

    const DebugSection debug = wiring.debugSection("Records");
    debug.add("Sample book", &generatinController::SetPreData);
    debug.add("Share profile", &TwitterShare::ShareProfileImage);
    debug.add("Share at once", &TwitterShare::ShareToInstagram);
    debug.add("Share next frame", &TwitterShare::ShareToInstagram2);
    // The table is read at the press, not at wiring. at(0) throws if the list is empty, where []
    // would read past its end.
    debug.add("Share an egg", [&share = wiring.get<TwitterShare>(), &tables = wiring.services.tables] {
        share.SNSGeneShare("MorQi", share.ConvertSpriteToTexture(tables.genePanel.EggGrowthList.at(0)));
    });
    // The path is made absolute once, at wiring, so a later change of the working directory does
    // not move the file. The debug objects are hidden before the capture and shown after it, which
    // keeps them out of the picture.
    debug.add("Screenshot",
              [&camera = wiring.get<CameraScreenShotCapturer>(),
               inTheWay = SceneObject(wiring.scene, "debugObjects"),
               file = std::filesystem::absolute(wiring.services.files.folder()) / "screenshot.png"] {
                  inTheWay.hide();
                  camera.CaptureScreenShot(file.string());
                  inTheWay.show();
              });
}

void wireBadges(const Wiring& wiring) {
    wiring.onTap("badgesButton", &AchieveController::ShowAchievement);
    wiring.closes("achievementRewardPanelBack", "achievementRewardPanel");
    wiring.onTap("submitResearchButton", &AchievementRule::CheckAchieve);
    wiring.closes("achievementFailurePanelBack", "achievementFailurePanel");
    wiring.onTap("achievementPanelBack", &AchieveController::CloseAchievePanel);
    // One binding for each reward in the table: three rewards bind achievementRewardObjList0 to
    // achievementRewardObjList2. The row is copied into each binding, so it does not follow the
    // loop variable. The scene's object names have to keep this numbering.
    for (int row = 0; row < std::ssize(wiring.services.tables.achievementRewards.AchievementRewardList);
         ++row)
        wiring.onTap("achievementRewardObjList" + std::to_string(row),
                     &AchieveController::ShowDetailAchievement, row);
    wiring.closes("detailAchievementRewardPanelBack", "detailAchievementRewardPanel");

    const DebugSection debug = wiring.debugSection("Records");
    debug.add("Grant size badges", &AchievementRule::CheckSizeList_void);
    debug.add("Upload badges", &AchieveController::SaveDB_void);
}

} // namespace morqi
