#pragma once
// The locker room: all that the service keeps, in one SQLite file.

#include "server/Ledger.h"
#include "server/Lists.h"

#include <filesystem>
#include <optional>
#include <string>

namespace morqi::server {

/// What a player puts into a locker and takes out on another device.
struct Belongings {
    std::string name;
    int points = 0;
    int wabi = 0; ///< 0 while the apology gift is owed
    std::string gifts;
    std::string ornaments;
    std::string record; ///< the text of the record file, which the service never looks into
};

/// What a mystery code gives.
struct Prize {
    enum class Kind { Gift, Ornament, Tickets };
    Kind kind = Kind::Gift;
    int number = 0; ///< which gift costume or ornament, or how many tickets
};

/// Each operation lands whole, and is on the disk when it returns. Threads may share one object, and
/// processes one folder. Keys and codes must be tidy; a key of no locker gives nothing, or false.
class Lockers {
public:
    explicit Lockers(const std::filesystem::path& folder);

    /// Returns the new locker's key.
    std::string create(const std::string& name, int wabi);
    /// Replaces the contents, but takes no gift or ornament away.
    bool put(const std::string& key, const Belongings& belongings);
    enum class Record { Included, LeftOut };
    std::optional<Belongings> look(const std::string& key, Record record);

    // Badges
    bool putBadges(const std::string& key, const EarnedBadges& badges);
    std::optional<EarnedBadges> badges(const std::string& key);

    // Tickets
    std::optional<int> tickets(const std::string& key);
    /// Returns how many the locker held before: none is spent when that is 0.
    std::optional<int> spendTicket(const std::string& key);
    bool grantTickets(const std::string& key, int count);

    // Mystery codes
    /// False when the code exists already.
    bool addCode(const std::string& code, Prize prize);
    struct Redemption {
        enum class Outcome { Redeemed, AlreadyRedeemed, NoSuchCode, NoSuchLocker };
        Outcome outcome = Outcome::NoSuchLocker;
        Prize prize;
    };
    /// Each locker can redeem each code once.
    Redemption redeem(const std::string& key, const std::string& code);

private:
    Ledger ledger;
};

} // namespace morqi::server
