/*
 * Passes each log line to one program-wide sink, or to the standard error stream, without its
 * level, while no sink is set.
 */
#include "platform/Log.h"

#include <iostream>

namespace morqi::console {
namespace {

Sink currentSink;

void write(Level level, std::string_view line) {
    if (currentSink)
        currentSink(level, line);
    else
        std::cerr << line << '\n';
}

} // namespace

void info(std::string_view line) {
    write(Level::Info, line);
}

void error(std::string_view line) {
    write(Level::Error, line);
}

void redirect(Sink sink) {
    currentSink = std::move(sink);
}

} // namespace morqi::console
