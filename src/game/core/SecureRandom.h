#pragma once
// The dice behind every choice that the game leaves to chance.

#include "platform/Log.h"
#include "platform/Random.h"

#include <numeric>
#include <stdexcept>
#include <vector>

namespace morqi {

class SecureRandom {
public:
    explicit SecureRandom(Random& source) : source(source) {}

    /// A whole number from `minValue` up to, but not including, `maxValue`.
    int GetSecureRandomNumber(int minValue, int maxValue) const {
        if (minValue >= maxValue)
            throw std::out_of_range("maxValue must be greater than minValue.");
        const auto span = static_cast<std::uint32_t>(std::int64_t{maxValue} - minValue);
        return static_cast<int>(std::int64_t{minValue} + source.secureBelow(span));
    }

private:
    Random& source;
};

/// Draws items at random, each of them once.
template <class T>
class UniqueItemPicker {
public:
    UniqueItemPicker(SecureRandom dice, std::vector<T> allItems) : dice(dice), AllItems(std::move(allItems)) {
        ResetUsageHistory();
    }

    /// Once every item has been drawn this logs an error and gives `T{}`.
    T GetUniqueItem() {
        if (indexList.empty()) {
            console::error("要素がありません");
            return T{};
        }
        const auto drawn =
            indexList.begin() + dice.GetSecureRandomNumber(0, static_cast<int>(indexList.size()));
        T item = AllItems[*drawn];
        indexList.erase(drawn);
        return item;
    }

    /// Lets every item be drawn once more.
    void ResetUsageHistory() {
        indexList.resize(AllItems.size());
        std::iota(indexList.begin(), indexList.end(), 0);
    }

private:
    SecureRandom dice;
    std::vector<T> AllItems;
    std::vector<std::size_t> indexList; ///< the items not drawn yet
};

} // namespace morqi
