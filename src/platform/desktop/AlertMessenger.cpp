#include "platform/desktop/AlertMessenger.h"

#include "platform/FileDescriptor.h"
#include "platform/desktop/NotificationDaemon.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/timerfd.h>

#include <algorithm>
#include <array>

namespace morqi {
namespace {

/// Sleeps until a time of day, or until a file of the folder is replaced or removed.
class Alarm {
public:
    explicit Alarm(const std::filesystem::path& folder) {
        checked(::inotify_add_watch(changes.get(), folder.c_str(), IN_MOVED_TO | IN_DELETE | IN_MOVE_SELF));
    }

    void sleepUntil(Instant due) const {
        // A moment of the wall clock, not a span: a span would not count the time that the machine is asleep.
        const auto whole = std::chrono::floor<std::chrono::seconds>(due);
        const itimerspec ring{
            .it_value{whole.time_since_epoch().count(), std::chrono::nanoseconds(due - whole).count()}};
        checked(::timerfd_settime(timer.get(), TFD_TIMER_ABSTIME, &ring, nullptr));

        std::array<pollfd, 2> either{{{timer.get(), POLLIN}, {changes.get(), POLLIN}}};
        ::poll(either.data(), either.size(), -1);
        for (std::array<char, 4096> events; ::read(changes.get(), events.data(), events.size()) > 0;) {
        }
    }

private:
    FileDescriptor timer{::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC)};
    FileDescriptor changes{::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)};
};

template <class Entry>
bool lists(const std::vector<Entry>& entries, const std::string& key) {
    return std::ranges::find(entries, key, &Entry::key) != entries.end();
}

class Messenger {
public:
    explicit Messenger(AlertBook& book) : book(book), alarm(book.folder()), receipts(book.receipts()) {}

    /// Gives the plan that it has carried out.
    std::vector<Alert> work() {
        for (;;) {
            std::vector<Alert> plan = book.plan();
            withdrawAllBut(plan);
            const Alert* next = firstPending(plan);
            if (!next)
                return plan;
            if (next->due > std::chrono::floor<Instant::duration>(std::chrono::system_clock::now())) {
                alarm.sleepUntil(next->due);
            } else {
                receipts.push_back(notificationDaemon::post(*next));
                book.write(receipts);
            }
        }
    }

private:
    void withdrawAllBut(const std::vector<Alert>& plan) {
        const auto isCancelled = [&plan](const AlertReceipt& receipt) { return !lists(plan, receipt.key); };
        for (const AlertReceipt& receipt : receipts)
            if (isCancelled(receipt))
                notificationDaemon::withdraw(receipt);
        if (std::erase_if(receipts, isCancelled) > 0)
            book.write(receipts);
    }

    const Alert* firstPending(const std::vector<Alert>& plan) const {
        const Alert* first = nullptr;
        for (const Alert& alert : plan)
            if (!lists(receipts, alert.key) && (!first || alert.due < first->due))
                first = &alert;
        return first;
    }

    AlertBook& book;
    Alarm alarm;
    std::vector<AlertReceipt> receipts;
};

} // namespace

void deliverAlerts(const std::filesystem::path& dataFolder) {
    AlertBook book(dataFolder);
    while (auto post = book.claimPost()) {
        const std::vector<Alert> done = Messenger(book).work();
        // The game starts no messenger while the post is held, so one last look must follow its release.
        post.reset();
        if (book.plan() == done)
            return;
    }
}

} // namespace morqi
