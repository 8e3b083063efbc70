#pragma once
// The game's own ad service: the Research Headquarters. Its banner is a strip of notices, and its rewarded
// videos are short bulletins. It needs no account and no network, and learns nothing of the player.

#include "game/core/GameComponent.h"
#include "platform/AdService.h"

namespace morqi {

class Headquarters final : public GameComponent, public AdService {
public:
    /// How the next requests for a film fare. Only the debug panel makes trouble.
    enum class Projector { Working, Empty, Jamming };

    static constexpr int kFilms = 3;
    static constexpr Seconds kFilmLength = 6s;

    using GameComponent::GameComponent;

    void onSceneLoad() override;

    void initialise(const std::string& appKey) override;
    // Films are drawn on the spot and run on frames, so neither the network nor a pause concerns them.
    void trackNetworkState(bool) override {}
    void setAppPaused(bool) override {}
    void validateIntegration() override;

    void loadBanner(BannerSize size, BannerPosition position, std::string_view placement) override;

    void loadRewardedVideo() override;
    bool isRewardedVideoAvailable() const override { return loaded; }
    void showRewardedVideo(std::string_view placement) override;

    void setProjector(Projector state);

private:
    Routine rotateNotices();
    void showNextNotice();
    void openNoticeboard();
    void closeNoticeboard();
    Routine playFilm();
    void endFilm();
    void setLoaded(bool isLoaded);

    bool initialised = false;
    Projector projector = Projector::Working;
    /// Where the round of films and that of notices begin. By the clock, so that the game's dice are left
    /// alone.
    const int firstTurn = now().day() + now().hour();

    Button strip{scene, "bulletinStrip"};
    Text notice{scene, "bulletinNotice"};
    SceneObject noticeboard{scene, "noticeboard"};
    Text noticeboardText{scene, "noticeboardText"};
    int noticesShown = 0;

    SceneObject cinema{scene, "cinema"};
    Button screen{scene, "cinemaScreen"};
    Model film; ///< built only while it plays
    RoutineHandle screening;
    int filmsShown = 0;
    bool loaded = false;
};

} // namespace morqi
