#pragma once
// The game's own share sheet: it shows a picture and its text, and copies or saves them.

#include "game/core/GameComponent.h"
#include "platform/Share.h"

namespace morqi {

class ShareSheet : public GameComponent {
public:
    /// Told on closing: "Shared" and where the last thing went, or "NotShared" and nothing.
    using Listener = std::function<void(std::string_view result, std::string_view target)>;

    using GameComponent::GameComponent;

    /// Without a file the sheet says so, and offers the text alone.
    void open(Shared what, Listener onClosed = {});
    void close();

    void copyPicture();
    void copyText();
    void save();

private:
    void wentTo(std::string_view place, const std::string& message);

    SceneObject sharePanel{scene, "sharePanel"};
    Image shareImage{scene, "shareImage"}; ///< its sprite is the path of a file
    Text shareText{scene, "shareText"};
    Text shareStatus{scene, "shareStatus"};

    Shared shared;
    Listener listener;
    std::string target;
};

} // namespace morqi
