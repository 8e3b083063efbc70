/*
 * Builds the settings in layers, where the later one wins: the defaults of the struct, the members
 * of the JSON file, and three environment variables. Each type has a `read` overload that supplies
 * the wording of its error, while `readMember` does the lookup. Problems with the file are thrown
 * as a bare reason, and `load` puts the path in front.
 */
#include "platform/Settings.h"

#include "platform/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace morqi {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "settings.json";

/// Leaves `value` as it is when the member is absent.
template <class T>
void readMember(const Json& object, const std::string& name, T& value, std::string_view expected) {
    try {
        // The present value serves as the fallback, which is how an absent member keeps its
        // default. A member of the wrong type, null included, throws instead.
        value = object.value(name, value);
    } catch (const Json::type_error&) {
        throw std::runtime_error('"' + name + "\" must be " + std::string(expected));
    }
}

void read(const Json& object, const std::string& name, std::string& value) {
    readMember(object, name, value, "a text");
}

void read(const Json& object, const std::string& name, bool& value) {
    readMember(object, name, value, "true or false");
}

void read(const Json& object, const std::string& name, std::vector<std::string>& value) {
    readMember(object, name, value, "a list of texts");
}

void read(const Json& object, const std::string& name, Settings::Links& links) {
    // Fetched as an object first, so that a text or a list here is reported under the group's own
    // name. When the group is absent the map stays empty and every link keeps its value.
    Json::object_t members;
    readMember(object, name, members, "an object");
    const Json group = members;
    read(group, "review", links.review);
    read(group, "otherApps", links.otherApps);
    read(group, "shop", links.shop);
    read(group, "goods", links.goods);
    read(group, "x", links.x);
    read(group, "weibo", links.weibo);
    read(group, "facebook", links.facebook);
    read(group, "xiaohongshu", links.xiaohongshu);
    read(group, "hospitality", links.hospitality);
}

Json parseObject(std::string_view text) {
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // Only the line: the parser's own message quotes the file, which holds credentials.
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw std::runtime_error("line " + std::to_string(line) + " is not valid JSON");
    }
    // A bare number or list is valid JSON too. Looking up a member in one is a type error, which
    // `readMember` would blame on the first member it reads.
    if (!file.is_object())
        throw std::runtime_error("it must hold a JSON object");
    return file;
}

Settings readFile(const Files& files) {
    const auto text = files.read(kFileName);
    // The caller has seen that the file exists, so failing to read it is an error and no reason to
    // run on defaults.
    if (!text)
        throw std::runtime_error("it cannot be read");
    const Json file = parseObject(*text);

    Settings settings;
    read(file, "serviceHost", settings.serviceHost);
    read(file, "webHost", settings.webHost);
    read(file, "token", settings.token);
    read(file, "secretKey", settings.secretKey);
    read(file, "caFile", settings.caFile);
    read(file, "probeAddresses", settings.probeAddresses);
    read(file, "links", settings.links);
    read(file, "adAppKey", settings.adAppKey);
    read(file, "adTestAppKey", settings.adTestAppKey);
    read(file, "adBannerUnit", settings.adBannerUnit);
    read(file, "adInterstitialUnit", settings.adInterstitialUnit);
    read(file, "adRewardedUnit", settings.adRewardedUnit);
    read(file, "adTestMode", settings.adTestMode);
    read(file, "debugMode", settings.debugMode);
    read(file, "easyMode", settings.easyMode);
    read(file, "debugAccounts", settings.debugAccounts);
    return settings;
}

void overrideFrom(const char* variable, std::string& value) {
    // A variable that is set but empty counts as unset, so it cannot blank a value from the file.
    if (const char* text = std::getenv(variable); text && *text)
        value = text;
}

} // namespace

Settings Settings::load(const std::filesystem::path& dataFolder) {
    Settings settings;
    try {
        // Without a file the defaults stand, and the environment alone can still supply the host
        // and the credentials.
        if (const Files files(dataFolder); files.exists(kFileName))
            settings = readFile(files);
    } catch (const std::exception& error) {
        throw std::runtime_error((dataFolder / kFileName).string() + ": " + error.what());
    }
    overrideFrom("MORQI_SERVICE_HOST", settings.serviceHost);
    overrideFrom("MORQI_TOKEN", settings.token);
    overrideFrom("MORQI_SECRET_KEY", settings.secretKey);
    return settings;
}

} // namespace morqi
