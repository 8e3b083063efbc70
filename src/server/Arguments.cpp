/*
 * Reads the words after a command in pairs into one map, then looks them up as text or as a
 * bounded number. What fails a check throws.
 */
#include "server/Arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace morqi::server {

Arguments::Arguments(std::span<char* const> words, std::initializer_list<std::string_view> known) {
    for (; !words.empty(); words = words.subspan(2)) {
        const std::string name = words[0];
        if (std::ranges::count(known, name) == 0)
            throw std::runtime_error("unknown option " + name + "; try --help");
        // An empty value is refused too, so an empty string from optional() can only mean that the
        // option was not given.
        if (words.size() < 2 || !*words[1])
            throw std::runtime_error(name + " needs a value");
        // A repeated option keeps its last value.
        values[name] = words[1];
    }
}

std::string Arguments::required(const std::string& name) const {
    if (!has(name))
        throw std::runtime_error(name + " is missing; try --help");
    return values.at(name);
}

std::string Arguments::optional(const std::string& name) const {
    return has(name) ? values.at(name) : "";
}

int Arguments::number(const std::string& name, int lowest, int highest) const {
    const std::string text = required(name);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text must be used up to its terminating null: "80x" stops at the x and is refused.
    if (error != std::errc() || *end || value < lowest || value > highest)
        throw std::runtime_error(name + " takes a number from " + std::to_string(lowest) + " to " +
                                 std::to_string(highest));
    return value;
}

} // namespace morqi::server
