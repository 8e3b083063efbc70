/*
 * Checks a caller's two secrets against those from the environment, and makes and tidies locker
 * keys. New and typed keys go through the same tidyKey(), so both take one form, such as
 * "ABCD-EFGH-2345-6789", and can be compared as text.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace morqi::server {
namespace {

constexpr std::string_view kKeyAlphabet = "23456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kKeyLength = 16;
constexpr std::size_t kKeyGroupLength = 4;

std::string requiredVariable(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, because an empty secret would match an empty offer.
    if (!value || !*value)
        throw std::runtime_error(std::string(name) + " is not set");
    return value;
}

auto digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> result;
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), result.data());
    return result;
}

/// Compares digests, so that not even the secret's length shows.
bool matches(std::string_view secret, std::string_view offered) {
    return CRYPTO_memcmp(digest(secret).data(), digest(offered).data(), SHA256_DIGEST_LENGTH) == 0;
}

char randomKeyCharacter() {
    // Drawing again, rather than taking a remainder, keeps every character equally likely.
    unsigned char draw = 0;
    // 256 is no multiple of the 30 characters: a remainder would give the first 16 of them 9
    // chances in 256 and the others 8. One character takes about 8.5 draws on average.
    do {
        if (RAND_bytes(&draw, 1) != 1)
            throw std::runtime_error("the secure random source failed");
    } while (draw >= kKeyAlphabet.size());
    return kKeyAlphabet[draw];
}

} // namespace

Credentials Credentials::fromEnvironment() {
    return {requiredVariable("MORQI_TOKEN"), requiredVariable("MORQI_SECRET_KEY")};
}

bool Credentials::admit(std::string_view offeredToken, std::string_view offeredSecretKey) const {
    // Both are worked out before the &&, so that the time taken does not show which one was wrong.
    const bool tokenMatches = matches(token, offeredToken);
    const bool secretKeyMatches = matches(secretKey, offeredSecretKey);
    return tokenMatches && secretKeyMatches;
}

std::string newLockerKey() {
    std::string characters(kKeyLength, ' ');
    for (char& character : characters)
        character = randomKeyCharacter();
    return tidyKey(characters);
}

std::string tidyKey(std::string_view typed) {
    const std::string characters = tidyCode(typed);
    std::string key;
    // The last group may be shorter: "ab cdef" becomes "ABCD-EF". A key that is already tidy comes
    // out unchanged.
    for (std::size_t start = 0; start < characters.size(); start += kKeyGroupLength)
        key += (start > 0 ? "-" : "") + characters.substr(start, kKeyGroupLength);
    return key;
}

std::string tidyCode(std::string_view typed) {
    std::string code;
    // Unsigned, because isspace() and toupper() are undefined for most negative values.
    for (const unsigned char character : typed)
        if (character != '-' && !std::isspace(character))
            code += static_cast<char>(std::toupper(character));
    return code;
}

} // namespace morqi::server
