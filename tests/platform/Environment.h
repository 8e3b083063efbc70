/*
 * Changes variables for the whole process and remembers what they held, so that the destructor can
 * restore them.
 */
#pragma once
// Environment variables that a test changes and gives back.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace morqi {

class Environment {
public:
    Environment() = default;
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : originals)
            apply(name, value ? value->c_str() : nullptr);
    }

    /// A null value unsets the variable.
    void set(const std::string& name, const char* value) {
        const char* original = std::getenv(name.c_str());
        // The first call for a name decides: after "a" is set to "b" and then "c", "a" comes back.
        // The copy is taken before the change, which may invalidate getenv's pointer.
        originals.try_emplace(name, original ? std::optional<std::string>(original) : std::nullopt);
        apply(name, value);
    }

private:
    static void apply(const std::string& name, const char* value) {
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> originals;
};

} // namespace morqi
