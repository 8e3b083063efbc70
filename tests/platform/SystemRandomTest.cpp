/*
 * Draws repeatedly from the system's random source to check the bounds and spread of its numbers
 * and the form of its GUIDs.
 */
#include "platform/desktop/SystemRandom.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace morqi {
namespace {

TEST(SystemRandomTest, DrawsCoverTheirRangeAndStayInIt) {
    SystemRandom random;
    std::set<std::uint32_t> secure;
    std::set<float> ordinary;
    for (int draw = 0; draw < 1000; ++draw) {
        secure.insert(random.secureBelow(3));
        // Rounding sorts the floats into four whole numbers: 1.7 counts as 2, while 2.6 would give
        // 3 and fail. A draw of -0.3 gives -0, which the set treats as 0.
        ordinary.insert(std::round(random.range(-1, 2)));
    }
    EXPECT_THAT(secure, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(ordinary, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(SystemRandomTest, AGuidIsFreshAndHyphenated) {
    SystemRandom random;
    EXPECT_THAT(random.guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(random.guid(), random.guid());
}

} // namespace
} // namespace morqi
