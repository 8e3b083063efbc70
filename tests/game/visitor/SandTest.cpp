// Where the shrimp, the visitors and the toys stand on the sand: none hides another.

#include "game/visitor/ToyController.h"
#include "harness/CompanyTest.h"
#include "harness/Online.h"
#include "harness/Outside.h"
#include "harness/TestServer.h"

#include <QImage>
#include <QQuickItem>

namespace morqi {
namespace {

/// The pixels that a thing adds to the screen, found by taking it away for one picture.
class Drawn {
public:
    Drawn(const QImage& with, const QImage& without)
        : width(with.width()), pixels(with.width() * with.height()) {
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    pixels.at(y * width + x) = true;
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
    int width;
    std::vector<bool> pixels;
};

class Sand : public CompanyTest {
public:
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

/// A shrimp at work, with so long still to go that it stays through the test.
Save withShrimp(const Save& save) {
    return save.with(key::AutoClean, 1).with(key::AutoCleanTime, 400).with(key::currentEbi, 0);
}

/// The ornaments that stand on the sand: the service's four, or the one that stands in when it cannot be had.
enum class Ornaments { Four, Offline };

/// Someone who comes to the sand, how the player brings them and who they are on the screen.
struct Visit {
    std::string who;
    Save save;
    std::function<void(Sand&)> bring;
    std::vector<std::string> seen;
};

void bringTheBabysitter(Sand& game) {
    game.dice.always(100, 50);
    game.object("HotatePanel").show();
    game.tap("comeBabySitterButton");
    game.wait(8s);
}

void dropThePlush(Sand& game) {
    game.tap("ToyOffButton");
    game.tap("plushButton");
    game.tap("panel6Back");
    game.wait(4s);
}

/// The three crabs wait beside the food, as they do while it sinks.
void seatTheCrabs(Sand& game) {
    game.tap("ToyOffButton");
    for (int crab = 0; crab < 3; ++crab)
        game.tap("crabButton");
    game.tap("panel6Back");
    for (kani& crab : game.component<ToyController>().KaniObjList)
        crab.goCenter();
    game.wait(5s);
}

/// The friend with one of his sets, once the truck has gone and he has walked in.
std::function<void(Sand&)> inviteWith(int set, void (*toys)(Sand&)) {
    return [set, toys](Sand& game) {
        toys(game);
        game.tap("hospitalityButton");
        game.tap("hospitalityChoice" + std::to_string(set));
        game.tap("SetButton");
        game.wait(16s);
    };
}

const std::vector<std::string> kCrabs{"KaniObjList0", "KaniObjList1", "KaniObjList2"};

std::vector<Visit> visits() {
    const Save letter =
        baby().with(key::isBabySitter, 1).with(key::BabySitterTime, 100).with(key::ChangeItem, 2);
    std::vector<Visit> all{
        {"babysitter", baby(), bringTheBabysitter, {"YadikashiObj"}},
        {"thief's letter", letter, [](Sand& game) { game.wait(2s); }, {"Yokokujyo"}},
        {"plush", adult(), dropThePlush, {"NuiObj"}},
        {"crabs", adult(), seatTheCrabs, kCrabs},
    };
    for (const int set : {0, 1, 2, 3}) {
        all.push_back({"friend with set " + std::to_string(set) + " and plush",
                       adult(),
                       inviteWith(set, dropThePlush),
                       {"morukisuObj", "NuiObj"}});
        all.push_back({"friend with set " + std::to_string(set) + " and crabs",
                       adult(),
                       inviteWith(set, seatTheCrabs),
                       {"morukisuObj", "KaniObjList0", "KaniObjList1", "KaniObjList2"}});
    }
    return all;
}

TEST_F(Sand, EveryoneWhoCanMeetStandsClearOfTheOthersAndTheOrnaments) {
    const TestServer server;
    // Offline first: once connected, the games opened after are.
    for (const Ornaments ornaments : {Ornaments::Offline, Ornaments::Four})
        for (const Visit& visit : visits()) {
            SCOPED_TRACE(visit.who + (ornaments == Ornaments::Four ? ", four ornaments" : ", offline"));
            if (ornaments == Ornaments::Four)
                connect(*this, server);
            start(withShrimp(visit.save.with(key::availableOkimonoList, "1,1,1,1")));
            std::vector<std::string> names{"ebiObject"};
            const int owned = ornaments == Ornaments::Four ? 4 : 1;
            for (int ornament = 0; ornament < owned; ++ornament) {
                names.push_back("置物_" + std::to_string(ornament));
                // Without the service, the fallback stands in once ten seconds of asking have gone
                // unanswered.
                waitUntil(
                    [&] {
                        return object("OkimonoParent")
                                   .item()
                                   .findChild<QQuickItem*>(QString::fromStdString(names.back())) != nullptr;
                    },
                    30s);
                outside::waitForPhoto(*this, names.back());
            }
            visit.bring(*this);
            names.insert(names.end(), visit.seen.begin(), visit.seen.end());
            expectApart(names);
        }
}

TEST_F(Sand, TheBabysitterStandsAtHerPlaceAgainAfterARestart) {
    start(withShrimp(baby()));
    bringTheBabysitter(*this);
    const QRectF there = onCanvas("YadikashiObj");
    restart();
    wait(2s);
    EXPECT_LT((onCanvas("YadikashiObj").center() - there.center()).manhattanLength(), 4);
}

} // namespace
} // namespace morqi
