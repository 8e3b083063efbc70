#include "app/wiring/Wiring.h"

#include "app/wiring/Screens.h"

namespace morqi {

void wireControls(const Wiring& wiring) {
    // The main screen and its pages
    wireMainScreen(wiring);
    wireSettings(wiring);

    // The course of a life
    wireSleep(wiring);
    wireGuide(wiring);
    wireProfile(wiring);
    wireEndOfLife(wiring);
    wireLinks(wiring);
    wireLifeDebug(wiring);

    // Care
    wireCreature(wiring);
    wireFood(wiring);
    wireWater(wiring);
    wireCareDebug(wiring);

    // Costumes and the calendar
    wireCostumes(wiring);
    wireCalendar(wiring);

    // Enemies, alerts and rewards
    wireEnemies(wiring);
    wireEels(wiring);
    wireRewards(wiring);

    // Visitors
    wireToys(wiring);
    wireBabysitter(wiring);
    wireHospitality(wiring);

    // News and ornaments
    wireNews(wiring);
    wireOrnaments(wiring);
    wireDeveloperScenes(wiring);

    // Records and online
    wireRecordBook(wiring);
    wireBadges(wiring);
    wireLocker(wiring);
}

} // namespace morqi
