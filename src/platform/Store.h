#pragma once
// The saved state: a key-value store that lives in memory and is committed at the end of a frame.

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace morqi {

/// A saved key with its type and default. The name is a view: for a name that is built at run time,
/// keep the text alive for as long as the key.
template <class T>
struct Key {
    std::string_view name;
    std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T> fallback{};
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using TextKey = Key<std::string>;

class Store {
public:
    /// Opens or creates the file. A damaged one is moved aside and the store starts empty.
    explicit Store(const std::filesystem::path& file);
    /// Commits nothing: what the last frame did not commit is gone, as after a kill.
    ~Store();

    // Reading. An absent key, or a value of another type, reads as the key's default.
    int get(IntKey key) const;
    float get(FloatKey key) const;
    std::string get(TextKey key) const;

    // Writing. A value that is set reaches the disk with the next save of any key.
    void set(IntKey key, int value);
    void set(FloatKey key, float value);
    void set(TextKey key, std::string_view value);
    /// Asks for a commit at the end of this frame.
    void save();
    /// Sets each of the keys to 0, and saves.
    void clear(std::initializer_list<IntKey> keys) { clear(std::span(keys)); }
    void clear(std::span<const IntKey> keys);
    /// Sets and saves.
    template <class T, class Value>
    void save(Key<T> key, const Value& value) {
        set(key, value);
        save();
    }

    /// While any hold lives nothing is committed, so work that spans frames lands whole or not at all.
    using Hold = std::shared_ptr<void>;
    [[nodiscard]] Hold hold();
    bool held() const;

    /// The frame's end: writes the changed keys in one transaction, if a save was asked for and nothing
    /// holds it. After a failure the values stay in memory, and the next save or a call about
    /// a second later tries again.
    void commit();

    /// Where a damaged file was moved when the store was opened; empty if the file was sound.
    const std::filesystem::path& damagedFile() const;
    /// Whether the last attempt to commit failed.
    bool failing() const;

    struct Statistics {
        long commits = 0;
        long keysWritten = 0;
    };
    Statistics statistics() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace morqi
