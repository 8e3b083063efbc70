#pragma once
// The platform as a test controls it.

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Notifications.h"
#include "platform/Random.h"
#include "platform/Share.h"

#include <deque>
#include <list>
#include <map>
#include <random>

namespace morqi {

class FakeClock final : public Clock {
public:
    LocalTime now() const override;
    Seconds uptime() const override { return running; }

    void pass(Seconds span) { running += span; }
    /// Sets the wall clock, as a player can: "2025-07-07T12:00:00+09:00". No real time passes.
    void set(std::string_view localTime);
    void shift(Seconds span) { setAt -= span; }
    /// Moves to another zone at the same instant.
    void travelTo(std::chrono::seconds utcOffset) { lastSet.utcOffset = utcOffset; }

private:
    /// An ordinary Wednesday morning, with no event in the calendar.
    LocalTime lastSet = *LocalTime::parse("2026-06-10T10:00:00+09:00");
    Seconds setAt{};
    Seconds running{};
};

/// Dice that fall the same way in every run, and as they are told to.
class LoadedDice final : public Random {
public:
    std::uint32_t secureBelow(std::uint32_t span) override;
    float range(float least, float most) override;
    std::string guid() override;

    /// The next draws from a range of `sides` numbers, counted from the range's start: `next(100, {8, 41})`.
    void next(std::uint32_t sides, std::initializer_list<std::uint32_t> faces);
    /// Every later draw from such a range that `next` does not decide.
    void always(std::uint32_t sides, std::uint32_t face) { fixed[sides] = face; }
    void seed(unsigned seed) { generator.seed(seed); }

private:
    std::mt19937 generator;
    std::map<std::uint32_t, std::deque<std::uint32_t>> queued;
    std::map<std::uint32_t, std::uint32_t> fixed;
};

class FakeDevice final : public Device {
public:
    Language language() const override { return spoken; }
    std::string appVersion() const override;
    SafeArea safeArea() const override { return safe; }
    void setClipboard(const std::string& text) override { clipboard = text; }
    void openInBrowser(const std::string& url) override { opened.push_back(url); }
    std::string launchLink() const override { return link; }

    Language spoken = Language::English;
    SafeArea safe;
    std::string link;
    std::string clipboard;
    std::vector<std::string> opened;
};

/// Remembers what was copied and saved.
class FakeShare final : public Share {
public:
    bool copyPicture(const Shared& shared) override;
    std::optional<std::filesystem::path> save(const Shared& shared) override;

    bool albumIsFull = false;
    std::vector<Shared> copied;
    std::vector<Shared> saved;
};

/// Remembers what would have been heard.
class FakeAudio final : public Audio {
public:
    std::unique_ptr<AudioSource> musicSource() override { return effectSource(); }
    std::unique_ptr<AudioSource> effectSource() override;
    void setListenerVolume(float volume) override { listenerVolume = volume; }

    bool looping(std::string_view clip) const;
    /// How often the clip was started.
    long timesPlayed(std::string_view clip) const;
    /// The volume of the source that loops the clip, or else the volume at which it was last started.
    float volumeOf(std::string_view clip) const;

    float listenerVolume = 1;

private:
    class Source;

    std::list<const Source*> sources;
    std::vector<std::pair<std::string, float>> started;
};

class FakeNotifications final : public Notifications {
public:
    bool areEnabled() const override { return enabled; }
    void requestPermission() override { ++permissionRequests; }
    void registerChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int schedule(const Notification& notification) override {
        scheduled.push_back(notification);
        return ++lastId;
    }
    void cancelAll() override { scheduled.clear(); }

    bool enabled = true;
    int permissionRequests = 0;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled; ///< since the last cancel

private:
    int lastId = 0;
};

} // namespace morqi
