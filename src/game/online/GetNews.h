#pragma once
// Asks the service whether there is a newer notice or newer ornaments, and keeps the news panel.

#include "game/core/GameComponent.h"

namespace morqi {

class Okimono;
class WebViewSample;
class generationSave;

/// A row of the panel's list. The news is a web page, so the game itself adds none.
struct MorQiNewsRecords {
    SceneObject row;
    Text date{row.child("date")};
    Text value{row.child("value")};
};

class GetNews : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_GetNews() { start(GetText()); }
    /// By hand. From then on no notice opens by itself in this scene.
    void OpenNews();

    // The list.
    void addRow(std::string_view date, std::string_view value);
    void resetTable() { start(DeleteNewsCoroutine()); }

private:
    /// The version check.
    Routine GetText();
    Routine OpenPanel();
    Routine OpenNewsCoroutine();
    void SetHeight();
    Routine DeleteNewsCoroutine();

    Peer<generationSave> _generationSave{scene};
    Peer<Okimono> _okimono{scene};
    Peer<WebViewSample> _webViewSample{scene};

    SceneObject NewsButton{scene, "newsButton"};
    SceneObject NewsPanel{scene, "NewsPanel"};
    SceneObject newsDataPositionObj{scene, "newsDataPositionObj"}; ///< holds the list and its row template
    SceneObject newsDataPosition{scene, "newsDataPosition"};       ///< where rows go
    std::vector<MorQiNewsRecords> newsRecordList;

    bool Flg = false; ///< the panel has been opened by hand
};

} // namespace morqi
