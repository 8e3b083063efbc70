#pragma once
// The service's secrets: its credential pair, the lockers' keys and the mystery codes.

#include <string>
#include <string_view>

namespace morqi::server {

/// The pair that every call of the game carries.
struct Credentials {
    std::string token;
    std::string secretKey;

    /// From MORQI_TOKEN and MORQI_SECRET_KEY. Throws unless both are set.
    static Credentials fromEnvironment();

    /// Takes the same time wherever an offered text goes wrong.
    bool admit(std::string_view offeredToken, std::string_view offeredSecretKey) const;
};

/// Such as "7KQD-M2XW-9HTA-CE4R": 78 random bits, with no two characters that look alike.
std::string newLockerKey();

/// A typed key in the form in which it was issued. Case, blanks and hyphens do not matter.
std::string tidyKey(std::string_view typed);
/// A typed code in capitals, without blanks and hyphens.
std::string tidyCode(std::string_view typed);

} // namespace morqi::server
