#pragma once
// A service that supplies a banner and rewarded videos.

#include "platform/Settings.h"
#include "platform/Signal.h"

namespace morqi {

class AdService {
public:
    enum class BannerSize { Standard };
    enum class BannerPosition { Bottom };

    virtual ~AdService() = default;

    // Starting.
    virtual void initialise(const std::string& appKey) = 0;
    virtual void trackNetworkState(bool track) = 0;
    virtual void setAppPaused(bool paused) = 0;
    /// A diagnostic, which reports to the console.
    virtual void validateIntegration() = 0;

    virtual void loadBanner(BannerSize size, BannerPosition position, std::string_view placement) = 0;

    virtual void loadRewardedVideo() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    /// Ends in `closed` or in `showFailed`.
    virtual void showRewardedVideo(std::string_view placement) = 0;

    /// `rewarded` and `closed` may come in either order. A video that is closed early is never rewarded.
    struct {
        Signal<> ready, loadFailed, opened, showFailed, clicked, rewarded, closed;
        Signal<bool> availabilityChanged;
    } rewardedVideo;

    struct {
        Signal<> loaded, loadFailed, clicked, screenPresented, screenDismissed, leftApplication;
    } banner;
};

/// The game's account with the service.
class AdConfig {
public:
    explicit AdConfig(const Settings& settings) : settings(settings) {}

    const std::string& appKey(bool testMode) const {
        return testMode ? settings.adTestAppKey : settings.adAppKey;
    }
    const std::string& bannerAdUnitId() const { return settings.adBannerUnit; }
    const std::string& interstitialAdUnitId() const { return settings.adInterstitialUnit; }
    const std::string& rewardedVideoAdUnitId() const { return settings.adRewardedUnit; }

private:
    const Settings& settings;
};

} // namespace morqi
