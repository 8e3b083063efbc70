#pragma once
// What differs from one installation to the next. docs/SETTINGS.md describes the file.

#include <filesystem>
#include <string>
#include <vector>

namespace morqi {

/// Every text is empty unless it is set.
struct Settings {
    /// Reads settings.json, if the folder has one, and then the environment's overrides. Throws one line
    /// for the player when the file is malformed.
    static Settings load(const std::filesystem::path& dataFolder);

    // The game service. With no host the game runs its own.
    std::string serviceHost;
    std::string webHost; ///< where the locker's help page lies
    std::string token;
    std::string secretKey;
    std::string caFile; ///< certificates to trust beside the system's, for a service with its own authority
    /// What the connectivity probe asks, in order. With none it asks the two hosts.
    std::vector<std::string> probeAddresses;

    /// The pages behind the link buttons. A button without an address is dimmed.
    struct Links {
        std::string review;
        std::string otherApps;
        std::string shop;
        std::string goods;
        std::string x;
        std::string weibo;
        std::string facebook;
        std::string xiaohongshu;
        std::string hospitality;
    } links;

    // Ads
    std::string adAppKey;
    std::string adTestAppKey;
    std::string adBannerUnit;
    std::string adInterstitialUnit;
    std::string adRewardedUnit;
    bool adTestMode = false; ///< chooses the test key

    // Debugging
    bool debugMode = false;
    bool easyMode = false;                  ///< leaves the main loop's lines out of the debug log
    std::vector<std::string> debugAccounts; ///< the locker keys that may debug
};

} // namespace morqi
