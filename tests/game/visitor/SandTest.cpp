// Where the shrimp, the ornaments, the visitors and the toys stand on the sand: none hides another.

#include "harness/CompanyTest.h"
#include "harness/Meetings.h"
#include "harness/TestServer.h"

#include <QImage>

namespace morqi {
namespace {

/// The pixels that a thing adds to the screen, found by taking it away for one picture.
class Drawn {
public:
    Drawn(const QImage& with, const QImage& without) : pixels(with.width() * with.height()) {
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    pixels.at(y * with.width() + x) = true;
                    bounds |= QRect(x, y, 1, 1);
                }
    }

    int count() const { return static_cast<int>(std::ranges::count(pixels, true)); }
    int sharedWith(const Drawn& other) const {
        int shared = 0;
        for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel)
            shared += pixels[pixel] && other.pixels[pixel];
        return shared;
    }
    QRect bounds;

private:
    std::vector<bool> pixels;
};

class Sand : public CompanyTest {
protected:
    /// Where one of them would be seen if the others were not there, as it would be hidden behind them.
    Drawn drawnAlone(const std::vector<std::string>& names, const std::string& name) {
        for (const std::string& other : names)
            object(other).setShown(other == name);
        const QImage with = screenshot();
        object(name).hide();
        const QImage without = screenshot();
        for (const std::string& other : names)
            object(other).show();
        return {with, without};
    }

    /// Each of them is seen, and no two share more than a sliver of the screen.
    void expectApart(const std::vector<std::string>& names) {
        std::vector<Drawn> things;
        for (const std::string& name : names) {
            things.push_back(drawnAlone(names, name));
            EXPECT_GT(things.back().count(), 500) << name << " is not seen";
        }
        for (std::size_t one = 0; one < things.size(); ++one)
            for (std::size_t other = one + 1; other < things.size(); ++other) {
                const int smaller = std::min(things[one].count(), things[other].count());
                EXPECT_LT(things[one].sharedWith(things[other]), smaller / 50)
                    << names[one] << " at " << bounds(things[one]) << " and " << names[other] << " at "
                    << bounds(things[other]);
            }
    }

    static std::string bounds(const Drawn& thing) {
        const QRect box = thing.bounds;
        return std::to_string(box.left()) + ".." + std::to_string(box.right()) + " × " +
               std::to_string(box.top()) + ".." + std::to_string(box.bottom());
    }
};

TEST_F(Sand, EveryoneWhoCanMeetStandsClearOfTheOthersAndTheOrnaments) {
    const TestServer server;
    forEveryMeeting(*this, server, [&](const std::string& who, const std::vector<std::string>& names) {
        SCOPED_TRACE(who);
        expectApart(names);
    });
}

TEST_F(Sand, WalkingCrabsTurnBeforeTheEelsOnDuty) {
    const std::vector<Meeting> all = meetings();
    const auto crabs = std::ranges::find(all, "crabs", &Meeting::who);
    ASSERT_NE(crabs, all.end());
    start(crabs->save.with(key::IsChinnanago, 1));
    crabs->bring(*this);
    // A crab comes nearest to the eels' corner where it turns at the right end of its walk.
    for (const std::string crab : {"0", "1", "2"}) {
        SCOPED_TRACE("crab " + crab);
        const float turn = object("kaniMovePosition_right" + crab).position().x;
        waitUntil([&] { return std::abs(object("KaniObjList" + crab).position().x - turn) < 0.01f; });
        expectApart({"ChinnanagoObj", "KaniObjList" + crab});
    }
}

TEST_F(Sand, TheEaselOfAPictureMonthStandsClearOfTheEelsOnDuty) {
    clock.set("2025-03-04T12:00:00+09:00");
    start(adult().with(key::IsChinnanago, 1));
    // The eels rise from their burrows as the game opens.
    wait(5s);
    ASSERT_TRUE(shown("easel"));
    expectApart({"ChinnanagoObj", "easel"});
}

TEST_F(Sand, TheBabysitterStandsAtHerPlaceAgainAfterARestart) {
    meet(*this, meetings().front(), Ornaments::Offline);
    const QRectF there = onCanvas("YadikashiObj");
    restart();
    wait(2s);
    EXPECT_LT((onCanvas("YadikashiObj").center() - there.center()).manhattanLength(), 4);
}

} // namespace
} // namespace morqi
