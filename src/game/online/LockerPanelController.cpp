/*
 * Switches the locker's pages and the notes over them, and sets their texts. One page and one note
 * at most are shown by these methods, and showing a page clears the notes, so a note that belongs
 * to a page has to be shown after it. The widgets that depend on the key are members of the locker
 * component and are reached through it.
 */
#include "game/online/LockerPanelController.h"

#include "game/online/Locker.h"

namespace morqi {
namespace {

// Pairs the name of a text object in the scene with the key of its wording.
struct Caption {
    std::string_view object;
    std::string_view text;
};

// The size is written out: an entry too many does not compile, while one too few leaves a pair of
// empty names at the end.
constexpr std::array<Caption, 17> kCaptions{{
    {"text_tile", "locker.title"},
    {"text_lockerKey", "locker.key"},
    {"text_researcherName", "locker.name"},
    {"text_finishCreate", "locker.created"},
    {"text_finishUpdate", "locker.updated"},
    {"text_loading", "locker.connecting"},
    {"text_loadingError", "locker.failed"},
    {"text_searchLockerTitle", "locker.migrate"},
    {"text_getLockerTitle", "locker.migrate"},
    {"text_finishGetLockerTitle", "locker.migrate"},
    {"text_searchLockerExplain", "locker.enterKey"},
    {"text_getLockerExplain", "locker.confirmReceive"},
    {"text_finishGetLockerExplain", "locker.received"},
    {"text_finishCheckPresent_update", "locker.parcel"},
    {"text_finishCheckPresent_nun_update", "locker.noParcel"},
    {"text_WarningOpenBrowser", "locker.opensBrowser"},
    {"text_WarningOpenBrowser_help", "locker.opensBrowser"},
}};

} // namespace

LockerPanelController::LockerPanelController(Scene& scene, const Services& services)
    : GameComponent(scene, services) {
    using enum LockerPage;
    // The number in the name is the enum's value and not its place in this list, so the second
    // page is "lockerPage5". A page left out here would make ShowPanel() throw.
    for (const LockerPage id : {Home, EnterKey, ConfirmReceive, Received})
        panelList.try_emplace(id, scene, "lockerPage" + std::to_string(static_cast<int>(id)));
}

void LockerPanelController::ShowPanel(LockerPage id) {
    ClosePanel();
    CloseInfoPanel();
    panelList.at(id).show();
}

void LockerPanelController::ClosePanel() {
    for (const auto& [id, panel] : panelList)
        panel.hide();
}

void LockerPanelController::ShowInfoPanel(LockerInfo id) {
    // One that is up already stays, or it would slide in again.
    const SceneObject& wanted = infoPanelList.at(static_cast<std::size_t>(id));
    for (const SceneObject& panel : infoPanelList)
        panel.setShown(panel == wanted);
}

void LockerPanelController::CloseInfoPanel() {
    for (const SceneObject& panel : infoPanelList)
        panel.hide();
}

void LockerPanelController::SetErrorText(LockerError id) {
    // The value of the error is its index in the language's list. The values skip 1, yet
    // NameTooLong is 4, so each list needs at least five entries.
    _locker->updateLockerErrorText.setText(
        tables.lockerErrors.ErrorTextList[language()].at(static_cast<std::size_t>(id)));
}

void LockerPanelController::showError(LockerError id) {
    // The text is set first, so that the note does not appear with the previous error.
    SetErrorText(id);
    ShowInfoPanel(LockerInfo::Error);
}

// This also gives the error text its general wording, which SetErrorText() later replaces in the
// same object.
void LockerPanelController::LocalizationLockerPanel() {
    for (const Caption& caption : kCaptions)
        Text(scene, caption.object).setText(text(caption.text));
}

void LockerPanelController::resetHomePanel() {
    const std::string lockerKey = store.get(key::transferCode);
    const bool hasKey = !lockerKey.empty();
    // Creating and uploading exclude each other: with a key the key and the upload button are
    // shown, without one the create button.
    _locker->transferCodeButtonObj.setShown(hasKey);
    _locker->transferCodeButtonTxt.setText(lockerKey);
    _locker->createLockerButtonObj.setShown(!hasKey);
    _locker->updeteLockerButtonObj.setShown(hasKey);
    _locker->researcherNameInputField.setText(store.get(key::researcherName));
    _locker->Reset_transferCodeInputField_getLocker();
    ShowPanel(LockerPage::Home);
}

} // namespace morqi
