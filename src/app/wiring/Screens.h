#pragma once
// The screens that have controls to wire.

#include "app/wiring/Wiring.h"

namespace morqi {

// The main screen and its pages
void wireMainScreen(const Wiring& wiring);
void wireSettings(const Wiring& wiring);

// Care
void wireCreature(const Wiring& wiring);
void wireFood(const Wiring& wiring);
void wireWater(const Wiring& wiring);
void wireCareDebug(const Wiring& wiring);

// Costumes and the calendar

// Enemies, alerts and rewards

// Visitors

// Records and online

} // namespace morqi
