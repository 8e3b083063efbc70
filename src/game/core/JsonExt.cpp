#include "game/core/JsonExt.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace morqi::JsonExt {

nlohmann::ordered_json parseObject(const std::string& text) {
    // Copying or printing a value takes stack for each level.
    constexpr int kDeepest = 32;
    auto value = nlohmann::ordered_json::parse(text, [](int depth, auto, auto&) {
        if (depth > kDeepest)
            throw std::invalid_argument("the JSON is nested too deeply");
        return true;
    });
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
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(key + " is not a whole number");
    return number;
}

std::string GET_String(const nlohmann::ordered_json& node, const std::string& key, const std::string&) {
    return GET(node, key, "");
}

} // namespace morqi::JsonExt
