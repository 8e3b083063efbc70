#pragma once
// The screens that have controls to wire.

#include "app/wiring/Wiring.h"

namespace morqi {

// The main screen and its pages
void wireMainScreen(const Wiring& wiring);
void wireSettings(const Wiring& wiring);

// The course of a life
void wireSleep(const Wiring& wiring);
void wireGuide(const Wiring& wiring);
void wireProfile(const Wiring& wiring);
void wireEndOfLife(const Wiring& wiring);
void wireLinks(const Wiring& wiring);
void wireLifeDebug(const Wiring& wiring);

// Care
void wireCreature(const Wiring& wiring);
void wireFood(const Wiring& wiring);
void wireWater(const Wiring& wiring);
void wireCareDebug(const Wiring& wiring);

// Costumes and the calendar
void wireCostumes(const Wiring& wiring);
void wireCalendar(const Wiring& wiring);

// Enemies, alerts and rewards
void wireEnemies(const Wiring& wiring);
void wireEels(const Wiring& wiring);
void wireRewards(const Wiring& wiring);

// Visitors
void wireToys(const Wiring& wiring);
void wireBabysitter(const Wiring& wiring);
void wireHospitality(const Wiring& wiring);

// News and ornaments
void wireNews(const Wiring& wiring);
void wireOrnaments(const Wiring& wiring);
void wireDeveloperScenes(const Wiring& wiring);

// Records and online
void wireRecordBook(const Wiring& wiring);
void wireBadges(const Wiring& wiring);
void wireLocker(const Wiring& wiring);

} // namespace morqi
