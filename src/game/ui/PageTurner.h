#pragma once
// Turns the pages of the food, costume and badge panels.

#include "game/core/GameComponent.h"

namespace morqi {

/// Drives the scene's pager of one name, NAMEPager: the pages NAMEPage0, NAMEPage1… in it, the buttons
/// NAMEBack and NAMENext, and the page number NAMEText if there is one.
class PageTurner : public GameComponent {
public:
    PageTurner(Scene& scene, const Services& services, const std::string& name);

    void onStart() override;

    /// Goes to the first page.
    void Initialize();
    void NextPage();
    void BackPage();
    /// Shows the page `pageNum`, and the buttons that lead on from it.
    void SetPage();
    void hideSideButtons();

    int pageNum = 0;

private:
    /// The pages, found the first time that they are needed.
    const std::vector<SceneObject>& pages();

    std::vector<SceneObject> PanelObjList;
    SceneObject pager;
    Button backButton;
    Button nextButton;
    Text pageText;
    std::string name;
};

} // namespace morqi
