/*
 * Takes the screen as a PNG and writes it to the given path, logging only a write that succeeded.
 */
#include "game/records/CameraScreenShotCapturer.h"

#include "engine/Texture.h"
#include "game/core/DebugScript.h"
#include "platform/Files.h"

namespace morqi {

void CameraScreenShotCapturer::CaptureScreenShot(const std::string& filePath) {
    if (services.files.replace(filePath, Texture::ofScreen(scene).png()))
        DebugScript::DebugLog("スクショ保存 ファイル名：" + filePath);
}

} // namespace morqi
