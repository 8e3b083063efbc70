/*
 * Shows a picture with its words and remembers in `target` where the last successful copy or save
 * put something. `open` forgets the earlier target, the copy and save methods set it through
 * `wentTo`, and `close` reports it to the listener. A failed attempt changes just the status line,
 * so an earlier success still counts as shared.
 */
#include "game/records/ShareSheet.h"

#include "game/core/Wording.h"
#include "platform/Device.h"

namespace morqi {

void ShareSheet::open(Shared what, Listener onClosed) {
    shared = std::move(what);
    listener = std::move(onClosed);
    target.clear();
    // Every picture has the same path, so the last one has to be let go first.
    shareImage.setSprite("");
    shareImage.setSprite(shared.file.string());
    shareText.setText(shared.words());
    shareStatus.setText(text(shared.file.empty() ? "share.noPicture" : "share.about"));
    sharePanel.show();
}

void ShareSheet::close() {
    sharePanel.hide();
    shareImage.setSprite("");
    // The listener is taken out before it is called, so a second `close` tells nobody.
    if (const Listener tell = std::exchange(listener, {}))
        tell(target.empty() ? "NotShared" : "Shared", target);
}

void ShareSheet::copyPicture() {
    if (services.share.copyPicture(shared))
        wentTo("clipboard", text("share.pictureCopied"));
    else
        shareStatus.setText(text("share.noPicture"));
}

void ShareSheet::copyText() {
    services.device.setClipboard(shared.words());
    wentTo("clipboard", text("share.textCopied"));
}

void ShareSheet::save() {
    if (const auto file = services.share.save(shared))
        wentTo("pictures", filled(text("share.saved"), {file->string()}));
    else
        shareStatus.setText(text("share.notSaved"));
}

void ShareSheet::wentTo(std::string_view place, const std::string& message) {
    target = place;
    shareStatus.setText(message);
}

} // namespace morqi
