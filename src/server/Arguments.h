#pragma once
// The "--name value" pairs that follow a command.

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace morqi::server {

/// Whatever is wrong with them is thrown as one line for the operator.
class Arguments {
public:
    Arguments(std::span<char* const> words, std::initializer_list<std::string_view> known);

    bool has(const std::string& name) const { return values.contains(name); }
    std::string required(const std::string& name) const;
    /// Empty when it is not given.
    std::string optional(const std::string& name) const;
    int number(const std::string& name, int lowest, int highest) const;

private:
    std::map<std::string, std::string> values;
};

} // namespace morqi::server
