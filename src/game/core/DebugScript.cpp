/*
 * Decides once per scene whether debugging is on, and serves the log and the frame rate display
 * from that decision. onSceneLoad sets the static IsDebug, which update and DebugLog both test
 * before doing anything.
 */
#include "game/core/DebugScript.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace morqi {
namespace {

/// "step" from "void morqi::Engine::step(morqi::Seconds)".
std::string_view methodName(std::string_view signature) {
    // Without a colon or space the search gives npos, and npos + 1 is 0, so the whole name is
    // kept.
    const std::string_view qualified = signature.substr(0, signature.find('('));
    return qualified.substr(qualified.find_last_of(": ") + 1);
}

} // namespace

void DebugScript::onSceneLoad() {
    scene.engine.targetFrameRate = setFrameRate;
    const bool debugging = checkDebug();
    for (const SceneObject& object : DebugGameObjList)
        object.setShown(debugging);
}

bool DebugScript::checkDebug() {
    const Settings& settings = services.settings;
    IsDebug =
        settings.debugMode && std::ranges::count(settings.debugAccounts, store.get(key::transferCode)) > 0;
    return IsDebug;
}

void DebugScript::update() {
    // A frame with no elapsed time would divide by zero below.
    if (!IsDebug || deltaTime() <= 0s)
        return;
    IsEasy = services.settings.easyMode;
    _time_mn -= deltaTime();
    _time_cnt += 1s / deltaTime();
    ++_frames;
    if (_time_mn > 0s)
        return;
    std::ostringstream rate;
    // Averages the frames' rates. Three frames of 0.04 s add 25 each and use up the 0.1 s, so 75 /
    // 3 shows 25.00. Both sums restart at 0.
    rate << "FPS: " << std::fixed << std::setprecision(2)
         << std::exchange(_time_cnt, 0) / std::exchange(_frames, 0);
    _tex.setText(rate.str());
    _time_mn = Interval;
}

// The default argument is evaluated at the call, so the line names the caller's file and method.
void DebugScript::DebugLog(std::string_view logText, std::source_location where) {
    const std::string_view filePath = where.file_name();
    const std::string_view fileName = filePath.substr(filePath.rfind('/') + 1);
    if (!IsDebug || (IsEasy && fileName.starts_with("GameManager")))
        return;
    // The anchor lets a log viewer jump to the source line.
    std::ostringstream line;
    line << logText << "\n[<a href=\"" << filePath << "\" line=\"" << where.line() << "\">" << fileName
         << "</a>] " << fileName << ' ' << methodName(where.function_name()) << "()";
    console::info(line.str());
}

} // namespace morqi
