#pragma once
// The fixture of every test that plays the game.

#include "harness/Playthrough.h"

#include <gmock/gmock.h>

namespace morqi {

/// Guards swallow errors by design, so a test fails on any catch or QML warning that it has not taken
/// with `takeProblems`.
class GameTest : public testing::Test, public Playthrough {
protected:
    void TearDown() override {
        close();
        EXPECT_THAT(takeProblems(), testing::IsEmpty());
    }
};

} // namespace morqi
