/*
 * Plays the part of an ad service with the game's own scene objects, and reports each step through
 * the banner and rewarded video events. The banner is a strip whose notices change on an endless
 * timer. A film is a model driven by a per-frame routine; it can be shown while `loaded` is set,
 * and ending one loads the next. Nothing loads before initialise().
 */
#include "game/online/Headquarters.h"

#include "game/core/OpenURLHandler.h"
#include "platform/Log.h"

namespace morqi {
namespace {

constexpr int kNotices = 10;
constexpr Seconds kNoticeStay = 45s;

} // namespace

void Headquarters::onSceneLoad() {
    strip.onTap([this] { openNoticeboard(); });
    Button(scene, "noticeboardBack").onTap([this] { closeNoticeboard(); });

    const Button link(scene, "noticeboardLink");
    link.setShown(!services.settings.links.otherApps.empty());
    link.onTap([this] {
        OpenURLHandler::Open(services.device, services.settings.links.otherApps);
        banner.leftApplication.raise();
    });

    screen.onTap([this] { rewardedVideo.clicked.raise(); });
    Button(scene, "cinemaBack").onTap([this] {
        // The routine is stopped before its model is destroyed, since it sets the model's time on
        // each frame. Stopped here, it never reaches the reward.
        screening.stop();
        endFilm();
    });
}

void Headquarters::initialise(const std::string&) {
    initialised = true;
    loadRewardedVideo();
}

void Headquarters::validateIntegration() {
    if (!initialised)
        console::error("a film was asked for before the ad service was started");
}

// The banner

void Headquarters::loadBanner(BannerSize, BannerPosition, std::string_view) {
    if (!initialised) {
        banner.loadFailed.raise();
        return;
    }
    // Tested before the strip is shown, so that a repeated request does not start a second
    // rotation beside the first.
    if (!strip.isShown())
        start(rotateNotices());
    strip.show();
    banner.loaded.raise();
}

Routine Headquarters::rotateNotices() {
    for (;;) {
        showNextNotice();
        co_await scaledTime(kNoticeStay);
    }
}

void Headquarters::showNextNotice() {
    // On the 26th at 7 o'clock firstTurn is 33, so the notices run 3, 4, 5 and so on, and start
    // over after 9.
    notice.setText(text("bulletin.notice" + std::to_string((firstTurn + noticesShown++) % kNotices)));
}

void Headquarters::openNoticeboard() {
    banner.clicked.raise();
    noticeboardText.setText(notice.text());
    noticeboard.show();
    banner.screenPresented.raise();
}

void Headquarters::closeNoticeboard() {
    noticeboard.hide();
    showNextNotice();
    banner.screenDismissed.raise();
}

// The films

void Headquarters::setProjector(Projector state) {
    projector = state;
    loadRewardedVideo();
}

void Headquarters::loadRewardedVideo() {
    if (film)
        return;
    setLoaded(initialised && projector != Projector::Empty);
    (loaded ? rewardedVideo.ready : rewardedVideo.loadFailed).raise();
}

void Headquarters::setLoaded(bool isLoaded) {
    // Listeners hear of a change only, not of each load that ends as the last one did.
    if (std::exchange(loaded, isLoaded) != isLoaded)
        rewardedVideo.availabilityChanged.raise(isLoaded);
}

void Headquarters::showRewardedVideo(std::string_view) {
    // A jammed projector still counts as loaded, so the failure comes only when a film is asked
    // for.
    if (!loaded || projector == Projector::Jamming) {
        rewardedVideo.showFailed.raise();
        return;
    }
    setLoaded(false);
    screening = start(playFilm());
}

Routine Headquarters::playFilm() {
    film = Model(cinema.instantiate(screen));
    film.setFloat("reel", static_cast<float>((firstTurn + filmsShown++) % kFilms));
    film.setFloat("length", static_cast<float>(kFilmLength.count()));
    cinema.show();
    rewardedVideo.opened.raise();

    for (Seconds played{}; played < kFilmLength; played += deltaTime()) {
        film.setFloat("time", static_cast<float>(played.count()));
        co_await nextFrame();
    }
    rewardedVideo.rewarded.raise();
    endFilm();
}

void Headquarters::endFilm() {
    cinema.hide();
    // The member is emptied before the next load, which does nothing while a film is there.
    // Availability is therefore settled by the time `closed` is raised.
    std::exchange(film, {}).destroy();
    loadRewardedVideo();
    rewardedVideo.closed.raise();
}

} // namespace morqi
