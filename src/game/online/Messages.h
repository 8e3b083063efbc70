#pragma once
// What the game and its service say to each other: the paths, the records, the result codes and the limits.
// This is all that the two share. docs/SERVER.md describes each call.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morqi::messages {

/// The calls, each a POST of one JSON record to the service host.
namespace path {
inline constexpr auto createLocker = "/zv_locker/php/create_researcher_id.php";
inline constexpr auto uploadLocker = "/zv_locker/php/set_locker_v2_branch.php";
inline constexpr auto receiveLocker = "/zv_locker/php/get_locker_v2_branch.php";
inline constexpr auto checkGifts = "/morqi_app/gift/php/check_present.php";
inline constexpr auto countTickets = "/zv_locker/php/get_TicketPossession.php";
inline constexpr auto useTicket = "/zv_locker/php/use_ticket.php";
inline constexpr auto uploadBadges = "/morqi_app/achievement/php/save_achievement_json.php";
inline constexpr auto downloadBadges = "/morqi_app/achievement/php/get_achievement_json.php";
} // namespace path

/// The `error_code` of a create or an upload. It travels as decimal text.
enum class LockerCode { Ok = 0, Refused = 1, NoSuchLocker = 2 };
/// The `error_code` of the two badge calls, as decimal text too. Only Ok replaces the badges of a device.
enum class BadgeCode { Ok = 1, NoSuchLocker = 2, NoneStored = 3 };
/// The `result_code` of the two ticket calls. Each failure is also the number of its text in
/// EbiErrorTextData. NoAnswer is the game's own: the service never sends it.
enum class TicketCode { Ok = 1, NoneLeft = 2, NoSuchLocker = 3, Refused = 4, NoAnswer = 5 };

/// No record is longer than this as JSON. It is room for over ten thousand generations.
inline constexpr std::size_t kLongestMessage = 8 << 20;

/// A researcher's name fills 1 to 10 UTF-16 units, both where it is typed and where it is stored.
inline constexpr int kLongestName = 10;
/// The length of a UTF-8 text in UTF-16 units: one for each character, two for one of four bytes.
int utf16Length(std::string_view utf8);

/// One member of a record on the wire. Each record lists its own, in the order in which they are sent.
struct Member {
    const char* name;
    std::variant<std::string*, int*> value;
};
using Members = std::vector<Member>;

#define MEMBER(field) Member(#field, &(field))

struct CreateLockers {
    struct Request {
        std::string token, secret_key;
        std::string transfer_code, getGiftList, generationData; ///< always empty
        std::string name;
        int is_wabi = 0; ///< 0 while the apology gift is owed
        std::string utc_now;

        Members members() {
            return {MEMBER(token), MEMBER(secret_key),     MEMBER(transfer_code), MEMBER(getGiftList),
                    MEMBER(name),  MEMBER(generationData), MEMBER(is_wabi),       MEMBER(utc_now)};
        }
    };
    struct Response {
        std::string researcher_id; ///< the new locker's key; empty on failure
        std::string error_code;    ///< a LockerCode

        Members members() { return {MEMBER(researcher_id), MEMBER(error_code)}; }
    };
};

struct UpdateLockers {
    struct Request {
        std::string token, secret_key, researcher_id;
        int MP = 0;
        std::string getGiftList, getOkimonoList; ///< gift costumes and ornaments: "1,0,0", where 1 is owned
        std::string name;
        std::string transfer_json; ///< the text of the record file
        int language_id = 0;
        int is_wabi = 0;
        std::string utc_now;

        Members members() {
            return {MEMBER(token),       MEMBER(MP),
                    MEMBER(secret_key),  MEMBER(researcher_id),
                    MEMBER(getGiftList), MEMBER(getOkimonoList),
                    MEMBER(name),        MEMBER(transfer_json),
                    MEMBER(language_id), MEMBER(is_wabi),
                    MEMBER(utc_now)};
        }
    };
    struct Response {
        std::string researcher_id; ///< empty on failure
        std::string error_code;    ///< a LockerCode
        std::string response_text;

        Members members() { return {MEMBER(researcher_id), MEMBER(error_code), MEMBER(response_text)}; }
    };
};

/// The request of every call that needs no more than a locker's key.
struct KeyRequest {
    std::string token, secret_key, researcher_id;

    Members members() { return {MEMBER(token), MEMBER(secret_key), MEMBER(researcher_id)}; }
};

/// Both the receive and the gift check. For an unknown key every text of the response is empty.
struct ReceivingLockers {
    using Request = KeyRequest;
    struct Response {
        std::string get_gift_list, get_okimono_list, researcherName, transfer_json;
        int is_wabi = 0;
        int mp = 0;

        Members members() {
            return {MEMBER(get_gift_list), MEMBER(get_okimono_list), MEMBER(researcherName),
                    MEMBER(transfer_json), MEMBER(is_wabi),          MEMBER(mp)};
        }
    };
};

/// Both the count and the use of tickets.
struct confirmTicketPossessions {
    using Request = KeyRequest;
    struct Response {
        int ticket_possessions = 0; ///< how many are left
        int result_code = 0;        ///< a TicketCode

        Members members() { return {MEMBER(ticket_possessions), MEMBER(result_code)}; }
    };
};

/// Both the upload and the download of badges. Every list is joined with commas.
struct saveAchieve_ToDB {
    /// Has an entry for every badge: whether it is earned, when it was presented, and whether it was.
    struct Request {
        std::string token, secret_key, researcher_id, flg_list, get_at_list, direction_flg_list;

        Members members() {
            return {MEMBER(token),    MEMBER(secret_key),  MEMBER(researcher_id),
                    MEMBER(flg_list), MEMBER(get_at_list), MEMBER(direction_flg_list)};
        }
    };
    /// Has entries for the earned badges only, and `get_flg_list` holds their numbers, counted from 1.
    struct Response {
        std::string error_code; ///< a BadgeCode
        std::string response_text, get_flg_list, get_get_at_list, get_direction_flg_list;

        Members members() {
            return {MEMBER(error_code), MEMBER(response_text), MEMBER(get_flg_list), MEMBER(get_get_at_list),
                    MEMBER(get_direction_flg_list)};
        }
    };
};

#undef MEMBER

/// What a reader makes of a member that the text leaves out.
enum class Absent { IsEmpty, IsAnError };

std::string writeMembers(const Members& members);
bool readMembers(std::string_view text, const Members& members, Absent absent);

/// Compact JSON, in UTF-8.
template <class Record>
std::string toJson(Record record) {
    return writeMembers(record.members());
}

/// Nothing unless the text is a JSON object whose members have the record's types, numbers being whole and
/// within 32 bits. Members that the record lacks are ignored.
template <class Record>
std::optional<Record> fromJson(std::string_view text, Absent absent = Absent::IsEmpty) {
    Record record;
    if (!readMembers(text, record.members(), absent))
        return std::nullopt;
    return record;
}

} // namespace morqi::messages
