#include "game/core/DebugScript.h"

#include "platform/Log.h"

#include <sstream>

namespace morqi {
namespace {

/// "step" from "void morqi::Engine::step(morqi::Seconds)".
std::string_view methodName(std::string_view signature) {
    const std::string_view qualified = signature.substr(0, signature.find('('));
    return qualified.substr(qualified.find_last_of(": ") + 1);
}

} // namespace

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
