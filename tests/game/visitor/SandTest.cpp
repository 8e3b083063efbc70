// Where the shrimp, the visitors and the toys stand on the sand: none hides another.

#include "harness/CompanyTest.h"

#include <QImage>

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

    void order(int set) {
        tap("hospitalityButton");
        tap("hospitalityChoice" + std::to_string(set));
        tap("SetButton");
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

TEST_F(Sand, TheBabysitterAndHerLetterStandClearOfTheShrimp) {
    // Where she walks to, and where she stands again after a restart.
    start(withShrimp(baby()));
    dice.always(100, 50);
    object("HotatePanel").show();
    tap("comeBabySitterButton");
    wait(8s);
    expectApart({"ebiObject", "YadikashiObj"});
    restart();
    wait(2s);
    expectApart({"ebiObject", "YadikashiObj"});

    start(withShrimp(baby())
              .with(key::isBabySitter, 1)
              .with(key::BabySitterTime, 100)
              .with(key::ChangeItem, 2));
    wait(2s);
    expectApart({"ebiObject", "Yokokujyo"});
}

TEST_F(Sand, TheFriendAndEachOfHisSetsStandClearOfTheShrimpAndThePlush) {
    for (const int set : {0, 1, 2, 3}) {
        SCOPED_TRACE(set);
        start(withShrimp(adult()));
        tap("ToyOffButton");
        tap("plushButton");
        tap("panel6Back");
        order(set);
        // The truck has gone and the friend has walked in.
        wait(16s);
        expectApart({"ebiObject", "morukisuObj", "NuiObj"});
    }
}

} // namespace
} // namespace morqi
