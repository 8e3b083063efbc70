/*
 * Replaces clock, dice, sound and sharing with versions that a test steers and questions. Time
 * moves only when told to, and whole numbers come from queued faces, fixed ones or a seeded
 * generator. Sounds and pictures are only noted, in lists that can be looked up afterwards.
 */
#include "harness/Fakes.h"

#include "platform/Assets.h"

#include <algorithm>
#include <ranges>

namespace morqi {

// Set to 12:00:00 when 30 s had run, the clock shows 12:00:12.500 at 42.5 s. `shift` moves `setAt`
// back, which puts the shown time forward.
LocalTime FakeClock::now() const {
    return lastSet + std::chrono::round<std::chrono::milliseconds>(running - setAt);
}

void FakeClock::set(std::string_view localTime) {
    lastSet = LocalTime::parse(localTime).value();
    setAt = running;
}

// Queued faces go first, then the fixed one, then the generator. Scripted faces are not checked
// against the span, and they leave the generator where it was.
std::uint32_t LoadedDice::secureBelow(std::uint32_t span) {
    if (auto& faces = queued[span]; !faces.empty()) {
        const std::uint32_t face = faces.front();
        faces.pop_front();
        return face;
    }
    return fixed.contains(span) ? fixed[span] : generator() % span;
}

float LoadedDice::range(float least, float most) {
    return std::uniform_real_distribution(least, most)(generator);
}

std::string LoadedDice::guid() {
    std::string text = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& letter : text)
        if (letter == 'x')
            letter = "0123456789abcdef"[generator() % 16];
    return text;
}

void LoadedDice::next(std::uint32_t sides, std::initializer_list<std::uint32_t> faces) {
    queued[sides].insert(queued[sides].end(), faces);
}

std::string FakeDevice::appVersion() const {
    return MORQI_VERSION;
}

// Enters itself in the list for as long as it lives, so that the queries never follow a dead
// pointer; the `FakeAudio` has to outlive it.
class FakeAudio::Source final : public AudioSource {
public:
    explicit Source(FakeAudio& audio) : audio(audio) { audio.sources.push_back(this); }
    ~Source() override { audio.sources.remove(this); }

    void play(const std::string& clip, bool loop) override {
        playOneShot(clip);
        looped = loop ? clip : "";
    }
    void playOneShot(const std::string& clip) override {
        if (!assets::exists("sound/" + clip + ".ogg"))
            throw std::runtime_error("no clip named " + clip);
        audio.started.emplace_back(clip, volume);
    }
    void stop() override { looped.clear(); }
    void setVolume(float wanted) override { volume = wanted; }

    std::string looped;
    float volume = 1;

private:
    FakeAudio& audio;
};

std::unique_ptr<AudioSource> FakeAudio::effectSource() {
    return std::make_unique<Source>(*this);
}

bool FakeAudio::looping(std::string_view clip) const {
    return std::ranges::find(sources, clip, &Source::looped) != sources.end();
}

long FakeAudio::timesPlayed(std::string_view clip) const {
    return std::ranges::count(started | std::views::keys, clip);
}

// A loop gives its source's present volume. Any other clip gives the volume at its latest start,
// even if the source has been turned up or down since.
float FakeAudio::volumeOf(std::string_view clip) const {
    if (const auto source = std::ranges::find(sources, clip, &Source::looped); source != sources.end())
        return (*source)->volume;
    for (const auto& [name, volume] : started | std::views::reverse)
        if (name == clip)
            return volume;
    throw std::runtime_error(std::string(clip) + " was never played");
}

bool FakeShare::copyPicture(const Shared& shared) {
    if (!exists(shared.file))
        return false;
    copied.push_back(shared);
    return true;
}

std::optional<std::filesystem::path> FakeShare::save(const Shared& shared) {
    if (albumIsFull || !exists(shared.file))
        return std::nullopt;
    // Noted before the name is made, so the numbers begin at 1.
    saved.push_back(shared);
    return "/home/researcher/Pictures/MorQi/MorQi-" + std::to_string(saved.size()) + ".jpg";
}

} // namespace morqi
