/*
 * Turns JSON text into an object and reads its members as text or whole numbers. parseObject
 * checks the nesting on the raw text before the parser builds anything. GET does the lookup for
 * both other getters, which is why 5 and "5" read alike. No state is kept between calls, and bad
 * input ends in an exception.
 */
#include "game/core/JsonExt.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace morqi::JsonExt {
namespace {

/// Copying or printing a value takes stack for each level. The parser's own callback could count them, but
/// with one its time grows with the square of a list's length.
bool isNestedTooDeeply(std::string_view json) {
    constexpr int kDeepest = 32;
    std::ptrdiff_t depth = 0;
    bool inText = false;
    // Stops at the first level past the limit, so a long run of opening brackets is not read to
    // its end.
    for (std::size_t i = 0; i < json.size() && depth <= kDeepest; ++i) {
        const char letter = json[i];
        // Brackets inside a string do not count. A backslash there skips the next character, so an
        // escaped quote does not end the string early.
        if (letter == '"')
            inText = !inText;
        else if (inText)
            i += letter == '\\' ? 1 : 0;
        else if (letter == '{' || letter == '[')
            ++depth;
        else if (letter == '}' || letter == ']')
            --depth;
    }
    return depth > kDeepest;
}

} // namespace

nlohmann::ordered_json parseObject(std::string_view text) {
    if (isNestedTooDeeply(text))
        throw std::invalid_argument("the JSON is nested too deeply");
    auto value = nlohmann::ordered_json::parse(text);
    if (!value.is_object())
        throw std::invalid_argument("the JSON is no object");
    return value;
}

std::string GET(const nlohmann::ordered_json& node, const std::string& key, const std::string& defaultValue) {
    const auto member = node.find(key);
    if (member == node.end())
        return defaultValue;
    return member->is_string() ? member->get<std::string>() : member->dump();
}

int GET_Int(const nlohmann::ordered_json& node, const std::string& key, int defaultValue) {
    const std::string text = GET(node, key, std::to_string(defaultValue));
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12" passes, while "12a", "1.5", an empty text, a null
    // member or a number too big for int throws.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(key + " is not a whole number");
    return number;
}

std::string GET_String(const nlohmann::ordered_json& node, const std::string& key, const std::string&) {
    return GET(node, key, "");
}

} // namespace morqi::JsonExt
