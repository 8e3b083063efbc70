#include "harness/Meetings.h"

#include "harness/Meals.h"
#include "harness/Online.h"
#include "harness/Outside.h"

#include <QQuickItem>

#include <cmath>

namespace morqi {
namespace {

/// A shrimp at work, with so long still to go that it stays through the meeting, and the garden eels on duty,
/// whose watch goes on through every visit: only an enemy or a death sends them home.
Save withShrimpAndEels(const Save& save) {
    return save.with(key::AutoClean, 1)
        .with(key::AutoCleanTime, 400)
        .with(key::currentEbi, 0)
        .with(key::IsChinnanago, 1);
}

/// The first food of the menu, whose plate is as wide as any.
constexpr int kFlakes = 0;
/// The wind-up crabs that the toy box lets out at most.
constexpr int kToyCrabs = 3;

void bringTheBabysitter(Playthrough& game) {
    game.dice.always(100, 50);
    game.object("HotatePanel").show();
    game.tap("comeBabySitterButton");
    game.wait(8s);
}

void dropThePlush(Playthrough& game) {
    game.tap("ToyOffButton");
    game.tap("plushButton");
    game.tap("panel6Back");
    game.wait(4s);
}

void dropTheCrabs(Playthrough& game) {
    game.tap("ToyOffButton");
    for (int crab = 0; crab < kToyCrabs; ++crab)
        game.tap("crabButton");
    game.tap("panel6Back");
    game.wait(5s);
}

/// Every crab on the sand has walked to its place beside the food.
bool crabsSeated(const Playthrough& game) {
    for (int crab = 0; crab < kToyCrabs; ++crab) {
        const std::string number = std::to_string(crab);
        const Vec2 gap =
            game.object("KaniObjList" + number).position() - game.object("kaniRicePoint" + number).position();
        if (game.shown("KaniObjList" + number) && std::hypot(gap.x, gap.y) > 0.001f)
            return false;
    }
    return true;
}

/// The friend with one of his sets, once the truck has gone and he has walked in.
std::function<void(Playthrough&)> inviteWith(int set, void (*toys)(Playthrough&)) {
    return [set, toys](Playthrough& game) {
        toys(game);
        game.tap("hospitalityButton");
        game.tap("hospitalityChoice" + std::to_string(set));
        game.tap("SetButton");
        game.wait(16s);
    };
}

} // namespace

std::vector<Meeting> meetings() {
    const std::vector<std::string> crabs{"KaniObjList0", "KaniObjList1", "KaniObjList2"};
    const Save letter =
        baby().with(key::isBabySitter, 1).with(key::BabySitterTime, 100).with(key::ChangeItem, 2);
    // Crab sticks cost coins, where flakes are free.
    const Save withCoins = adult().points(1000);
    std::vector<Meeting> all{
        // She feeds the baby herself, and while the thief has it there is no one to feed.
        {"babysitter", baby(), bringTheBabysitter, {"YadikashiObj"}, {}},
        {"thief's letter", letter, [](Playthrough& game) { game.wait(2s); }, {"Yokokujyo"}, {}},
        {"plush", adult(), dropThePlush, {"NuiObj"}, kFlakes},
        // The crabs come to wait beside the crab sticks, which they are eaten with.
        {"crabs", withCoins, dropTheCrabs, crabs, foodId::kCrab},
    };
    for (const int set : {0, 1, 2, 3}) {
        all.push_back({"friend with set " + std::to_string(set) + " and plush",
                       adult(),
                       inviteWith(set, dropThePlush),
                       {"morukisuObj", "NuiObj"},
                       kFlakes});
        std::vector<std::string> seen{"morukisuObj"};
        seen.insert(seen.end(), crabs.begin(), crabs.end());
        all.push_back({"friend with set " + std::to_string(set) + " and crabs", withCoins,
                       inviteWith(set, dropTheCrabs), seen, foodId::kCrab});
    }
    return all;
}

std::vector<std::string> meet(Playthrough& game, const Meeting& meeting, Ornaments ornaments) {
    game.start(withShrimpAndEels(meeting.save.with(key::availableOkimonoList, "1,1,1,1")));
    std::vector<std::string> names{"ebiObject"};
    const int owned = ornaments == Ornaments::Four ? 4 : 1;
    for (int ornament = 0; ornament < owned; ++ornament) {
        const std::string name = "置物_" + std::to_string(ornament);
        // Without the service, the fallback stands in once ten seconds of asking have gone unanswered.
        game.waitUntil(
            [&] {
                return game.object("OkimonoParent")
                           .item()
                           .findChild<QQuickItem*>(QString::fromStdString(name)) != nullptr;
            },
            30s);
        outside::waitForPhoto(game, name);
        names.push_back(name);
    }
    names.push_back("ChinnanagoObj");
    meeting.bring(game);
    names.insert(names.end(), meeting.seen.begin(), meeting.seen.end());
    if (meeting.food) {
        serve(game, *meeting.food);
        game.waitUntil([&] { return game.shown("rice2") && crabsSeated(game); });
        names.push_back("rice2");
    }
    return names;
}

void forEveryMeeting(
    Playthrough& game, const TestServer& server,
    const std::function<void(const std::string& who, const std::vector<std::string>& names)>& seen) {
    // Offline first: once connected, the games opened after are.
    for (const Ornaments ornaments : {Ornaments::Offline, Ornaments::Four})
        for (const Meeting& meeting : meetings()) {
            if (ornaments == Ornaments::Four)
                connect(game, server);
            const std::vector<std::string> names = meet(game, meeting, ornaments);
            seen(meeting.who + (ornaments == Ornaments::Four ? ", four ornaments" : ", offline"), names);
        }
}

} // namespace morqi
