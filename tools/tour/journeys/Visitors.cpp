/*
 * Plays scripted visits to the game: the babysitter, toys, and hospitality. Each function drives a
 * Tour through one journey by starting from a prepared save, tapping named buttons and taking
 * single shots or timed strips. The small helpers hold the tap sequences that the journeys share.
 * The Journey constants at the end tie each function to a name, under which the tour's main
 * program picks it.
 */
#include "tour/Tour.h"

namespace morqi {
namespace {

/// The last step of calling the babysitter. A roll below 10 brings the thief.
void offerScallop(Tour& tour, unsigned roll) {
    // The die is set before the tap, so a draw made by the tap already gets the chosen roll. The
    // panel is shown directly, so the journey need not wait for it to turn up.
    tour.dice.always(100, roll);
    tour.object("HotatePanel").show();
    tour.tap("comeBabySitterButton");
}

void order(Tour& tour, int set, const Save& save = adult()) {
    tour.start(save);
    tour.tap("hospitalityButton");
    tour.tap("hospitalityChoice" + std::to_string(set));
    tour.tap("SetButton");
}

void serve(Tour& tour, int food) {
    tour.tap("tab1");
    tour.tap("foodChoice" + std::to_string(food));
    tour.tap("eatButton");
}

void pages(Tour& tour) {
    tour.start(adult());
    tour.tap("ToyOffButton");
    tour.tap("crabButton");
    tour.shot("toys");
    tour.tap("panel6Back");
    tour.tap("hospitalityButton");
    // Set 2 comes last because the tap on SetButton below confirms the last choice, and the wait
    // after it is for the marshmallow hint.
    for (const std::string set : {"0", "1", "3", "2"}) {
        tour.tap("hospitalityChoice" + set);
        tour.shot("set" + set);
    }
    tour.tap("SetButton");
    tour.waitUntil([&] { return tour.shown("marshmallowHint"); });
    tour.shot("roasting");

    tour.start(baby());
    tour.tap("BabySitterButtonObj_ON");
    tour.shot("babysitter");
    tour.tap("panel8Back");
    tour.object("HotatePanel").show();
    tour.shot("scallop");
    // Roll 0 is below 10, so this visit brings the thief; babysitting passes 50 and gets the
    // ordinary arrival.
    offerScallop(tour, 0);
    tour.wait(7s);
    tour.tap("BabySitterButtonObj_OFF");
    tour.shot("stay");
    tour.restart();
    tour.shot("letter");
}

void babysitting(Tour& tour) {
    tour.start(baby());
    offerScallop(tour, 50);
    tour.strip("arrival", 12, 0.55s);

    tour.start(baby().with(key::isBabySitter, 1).with(key::BabySitterTime, 1));
    // The strip must already be running when the minute is up: 12 pictures at 0.85 s cover about
    // ten seconds, from 59 s to roughly 69 s.
    tour.wait(59s);
    tour.strip("departure", 12, 0.85s);

    tour.start(baby().with(key::isBabySitter, 1).with(key::BabySitterTime, 1).with(key::ChangeItem, 2));
    tour.wait(58s);
    tour.strip("thief-returns", 6, 1.5s);
}

void playing(Tour& tour) {
    tour.start(adult().hunger(200).points(1000).with(key::personality, 10));
    tour.tap("ToyOffButton");
    for (int i = 0; i < 3; ++i)
        tour.tap("crabButton");
    tour.tap("panel6Back");
    tour.strip("crabs", 6, 1.5s);
    serve(tour, 5);
    tour.strip("crabs-eaten", 6, 2.2s);
    tour.wait(5s);
    serve(tour, 0);
    tour.waitUntil([&] { return tour.shown("KaniObjList0"); });
    tour.strip("crabs-go-home", 6, 0.5s);

    tour.wait(5s);
    tour.tap("ToyOffButton");
    tour.tap("plushButton");
    tour.tap("panel6Back");
    tour.strip("plush", 6, 0.6s);
    tour.minimiseFor(100min);
    tour.shot("plush-worn-out");
}

void entertaining(Tour& tour) {
    order(tour, 0);
    tour.strip("drink", 18, 3.6s);
    order(tour, 1);
    tour.strip("beer", 12, 4s);
    order(tour, 2);
    tour.strip("marshmallow-burnt", 12, 3.4s);
    order(tour, 2);
    // The five seconds count from the hint, not from the order, so the tap falls at the same point
    // of the roasting. The order before this one is never tapped and burns.
    tour.waitUntil([&] { return tour.shown("marshmallowHint"); });
    tour.wait(5s);
    tour.tap("creatureTap");
    tour.strip("marshmallow-golden", 6, 1s);
    order(tour, 3);
    tour.strip("sushi", 12, 2.6s);
    order(tour, 2, adult().growth(3100).with(key::isMaximumMorQiSize, 1).with(key::MaximumMorQiSize, 15));
    tour.waitUntil([&] { return tour.shown("marshmallowHint"); });
    tour.shot("with-a-giant");
}

const Journey visitorPages{"visitors", pages};
const Journey babysitter{"babysitter", babysitting, Journey::Shows::Scenes};
const Journey toys{"toys", playing, Journey::Shows::Scenes};
const Journey hospitality{"hospitality", entertaining, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
