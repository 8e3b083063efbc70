#pragma once
// Lookups in a JSON object that do not mind whether a number came as a number or as text.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace morqi::JsonExt {

/// For a text from outside. Throws unless it is an object, nested no deeper than any file of ours.
nlohmann::ordered_json parseObject(std::string_view text);

/// The member as text, or `defaultValue` when there is no such member.
std::string GET(const nlohmann::ordered_json& node, const std::string& key, const std::string& defaultValue);
/// Throws when the member is there but is no whole number.
int GET_Int(const nlohmann::ordered_json& node, const std::string& key, int defaultValue);
/// A missing member is the empty text, whatever the default.
std::string GET_String(const nlohmann::ordered_json& node, const std::string& key,
                       const std::string& defaultValue);

} // namespace morqi::JsonExt
