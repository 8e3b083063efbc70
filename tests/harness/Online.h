#pragma once
// The game service, scripted or real, and the player's way to the locker and the tickets.

#include "game/online/Messages.h"
#include "harness/Playthrough.h"

namespace morqi {

class TestServer;

inline constexpr auto kLockerKey = "K7QM-2XWD-9FHT-4RBN";

/// A record book of that many lives, named "Life 1", "Life 2" and so on.
std::string bookOf(int lives);
/// Sayo's, with three lives, 500 MP, gifts 0 and 2, and ornament 1.
messages::ReceivingLockers::Response sayosLocker();
/// Every call succeeds: a new locker gets `kLockerKey`, any key opens `sayosLocker`, and it holds two
/// tickets and badges 1 and 3.
void scriptService(FakeHttp& http);

/// The games opened from now on talk to the real server through the real client.
void connect(Playthrough& game, const TestServer& server);

/// From the tank to the locker's home page.
void openLocker(Playthrough& game);
/// From the home page: types the key and waits for the outcome.
void askForLocker(Playthrough& game, std::string_view lockerKey);
/// Taps a button of the locker and waits until it has stopped connecting.
void tapAndWait(Playthrough& game, std::string_view button);
/// From the tank to the ticket page, and waits until the count is due.
void openTickets(Playthrough& game);

} // namespace morqi
