#pragma once
// The developer's screenshots.

#include "game/core/GameComponent.h"

namespace morqi {

class CameraScreenShotCapturer : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Writes the screen as a PNG. A relative path starts in the data folder.
    void CaptureScreenShot(const std::string& filePath);
};

} // namespace morqi
