#pragma once
// Turns the pages of the food, costume and badge panels.

#include "game/core/GameComponent.h"

namespace morqi {

/// Drives the scene's pager of one name: the pages NAMEPage0, NAMEPage1…, the buttons NAMEBack and
/// NAMENext, and the page number NAMEText if there is one.
class PageTurner : public GameComponent {
public:
    PageTurner(Scene& scene, const Services& services, const std::string& name);

    void onStart() override { Initialize(); }

    /// Goes to the first page.
    void Initialize();
    void NextPage();
    void BackPage();
    /// Shows the page `pageNum`, and the buttons that lead on from it.
    void SetPage();
    void hideSideButtons();

    int pageNum = 0;

private:
    std::vector<SceneObject> PanelObjList;
    Button backButton;
    Button nextButton;
    Text pageText;
};

} // namespace morqi
