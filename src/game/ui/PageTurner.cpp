#include "game/ui/PageTurner.h"

namespace morqi {

PageTurner::PageTurner(Scene& scene, const Services& services, const std::string& name)
    : GameComponent(scene, services), backButton(scene, name + "Back"), nextButton(scene, name + "Next") {
    const auto nextName = [&] { return name + "Page" + std::to_string(PanelObjList.size()); };
    do
        PanelObjList.emplace_back(scene, nextName());
    while (scene.has(nextName()));
    if (scene.has(name + "Text"))
        pageText = Text(scene, name + "Text");

    backButton.onTap([this] { BackPage(); });
    nextButton.onTap([this] { NextPage(); });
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
    const int lastPage = static_cast<int>(PanelObjList.size()) - 1;
    pageNum = std::clamp(pageNum, 0, lastPage);
    for (int page = 0; page <= lastPage; ++page)
        PanelObjList[page].setShown(page == pageNum);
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
