#include "game/ui/PageTurner.h"

namespace morqi {

PageTurner::PageTurner(Scene& scene, const Services& services, const std::string& name)
    : GameComponent(scene, services), pager(scene, name + "Pager"), backButton(scene, name + "Back"),
      nextButton(scene, name + "Next"), name(name) {
    backButton.onTap([this] { BackPage(); });
    nextButton.onTap([this] { NextPage(); });
}

void PageTurner::onStart() {
    // A closed panel's pages may not be built yet; they are turned to the first as they are.
    pager.whenBuilt([this](const SceneObject&) { Initialize(); });
}

const std::vector<SceneObject>& PageTurner::pages() {
    // Building the pager turns it to its first page, which asks for the pages: they are found then.
    pager.item();
    if (PanelObjList.empty()) {
        const auto nextName = [&] { return name + "Page" + std::to_string(PanelObjList.size()); };
        do
            PanelObjList.push_back(pager.child(nextName()));
        while (pager.holds(nextName()));
        if (pager.holds(name + "Text"))
            pageText = Text(pager.child(name + "Text"));
    }
    return PanelObjList;
}

void PageTurner::Initialize() {
    pageNum = 0;
    SetPage();
}

void PageTurner::NextPage() {
    ++pageNum;
    SetPage();
}

void PageTurner::BackPage() {
    --pageNum;
    SetPage();
}

void PageTurner::SetPage() {
    const std::vector<SceneObject>& all = pages();
    const int lastPage = static_cast<int>(all.size()) - 1;
    pageNum = std::clamp(pageNum, 0, lastPage);
    for (int page = 0; page <= lastPage; ++page)
        all[page].setShown(page == pageNum);
    backButton.setShown(pageNum > 0);
    nextButton.setShown(pageNum < lastPage);
    if (pageText)
        pageText.setText(std::to_string(pageNum + 1));
}

void PageTurner::hideSideButtons() {
    backButton.hide();
    nextButton.hide();
}

} // namespace morqi
