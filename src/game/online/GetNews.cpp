/*
 * Compares the service's version file with the versions saved on the device, and opens the news
 * panel or sets up the ornaments when the service's number is higher. Opening the news by hand
 * starts the same check, but shows the panel without waiting for its result. The rows of the list
 * are added separately and get their heights when the panel is opened that way.
 */
#include "game/online/GetNews.h"

#include "game/online/Fetch.h"
#include "game/online/NoticeVersions.h"
#include "game/online/Okimono.h"
#include "game/online/WebViewSample.h"
#include "game/records/generationSave.h"
#include "platform/Settings.h"

namespace morqi {
namespace {

constexpr auto kNoticeFile = "/morqi_app/notice/json/notice.json";
constexpr std::size_t kLongestNoticeFile = 64 << 10;
constexpr Seconds kPauseBeforeActing = 0.1s;
constexpr Seconds kOpeningDelay = 0.2s;

// What the list adds to the height of each row's text, in pixels.
constexpr float kRowPadding = 200;
constexpr float kRowPitch = 350;
constexpr float kListPadding = 100;

} // namespace

Routine GetNews::GetText() {
    const HttpRequest request{.url = services.settings.serviceHost + kNoticeFile,
                              .longestBody = kLongestNoticeFile};
    HttpReply reply;
    co_await fetch(services.http, request, reply);
    // A failed download is not told apart from an unreadable one: whenever no versions can be
    // read, the news button is hidden.
    const std::optional<NoticeVersions> latest = versionsIn(reply.body);
    if (!latest) {
        NewsButton.hide();
        co_return;
    }
    // The reload would take away what begins here, with its version already saved. The next scene asks again.
    if (_generationSave->isReloadDue)
        co_return;
    // With 4 saved and 5 in the file, the panel opens and 5 is saved, so the next check finds
    // nothing new. While `Flg` is set, the panel is not opened from here and the saved version
    // stays as it is. The ornaments have their own number, so either part can act alone.
    if (latest->notice > store.get(key::NewsVersion) && !Flg) {
        co_await scaledTime(kPauseBeforeActing);
        start(OpenPanel());
        store.save(key::NewsVersion, latest->notice);
    }
    if (latest->ornaments > store.get(key::OkimonoVersion)) {
        co_await scaledTime(kPauseBeforeActing);
        start(_okimono->setInitialOkimonoCroutine(true));
        store.save(key::OkimonoVersion, latest->ornaments);
    }
}

Routine GetNews::OpenPanel() {
    NewsPanel.show();
    _webViewSample->OpenWebView();
    co_await nextFrame();
}

void GetNews::OpenNews() {
    start(OpenNewsCoroutine());
    Flg = true;
}

Routine GetNews::OpenNewsCoroutine() {
    // Started, not awaited, so a slow reply does not hold the panel back; it shows after the fixed
    // delay.
    start(GetText());
    co_await scaledTime(kOpeningDelay);
    NewsPanel.show();
    co_await nextFrame();
    SetHeight();
    // Makes the list lay its rows out again.
    for (const bool shown : std::array{false, true})
        for (const MorQiNewsRecords& record : newsRecordList)
            record.row.setShown(shown);
}

// Each row is its text plus 200, but adds its text plus 350 to the list, which leaves 150 between
// rows. Texts of 100 and 60 give rows of 300 and 260 and a list of 100 + 450 + 410 = 960.
void GetNews::SetHeight() {
    float total = kListPadding;
    for (const MorQiNewsRecords& record : newsRecordList) {
        record.row.setHeight(record.value.height() + kRowPadding);
        total += record.value.height() + kRowPitch;
    }
    newsDataPositionObj.setHeight(total);
}

// The list's height does not follow by itself; `SetHeight` must run after rows are added.
void GetNews::addRow(std::string_view date, std::string_view value) {
    newsRecordList.push_back({newsDataPositionObj.instantiate(newsDataPosition)});
    newsRecordList.back().date.setText(date);
    newsRecordList.back().value.setText(value);
}

Routine GetNews::DeleteNewsCoroutine() {
    // The rows are destroyed while the list still leads to them, and only then is it cleared.
    for (const MorQiNewsRecords& record : newsRecordList)
        record.row.destroy();
    newsRecordList.clear();
    co_await nextFrame();
}

} // namespace morqi
