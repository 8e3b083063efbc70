#pragma once
// The screens that have controls to wire.

#include "app/wiring/Wiring.h"

namespace morqi {

// The main screen and its pages
void wireMainScreen(const Wiring& wiring);
void wireSettings(const Wiring& wiring);

// Care

// Costumes and the calendar

// Enemies, alerts and rewards

// Visitors

// Records and online

} // namespace morqi
