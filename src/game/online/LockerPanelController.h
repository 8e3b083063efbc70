#pragma once
// The locker's pages, the notes that are laid over them, and their texts.

#include "game/core/GameComponent.h"

namespace morqi {

class Locker;

/// The scene calls each "lockerPage" + its number.
enum class LockerPage { Home = 0, EnterKey = 5, ConfirmReceive = 6, Received = 7 };

/// The scene calls each "lockerInfo" + its number.
enum class LockerInfo {
    Connecting,
    Error,
    Created,
    Updated,
    ConfirmForget,
    ConfirmHelpPage,
    ConfirmCodePage,
    ParcelArrived,
    NoParcel,
    Count,
};

/// The entries of LockerErrorTextData.
enum class LockerError { Failed = 0, Refused = 2, NoName = 3, NameTooLong = 4 };

class LockerPanelController : public GameComponent {
public:
    LockerPanelController(Scene& scene, const Services& services);

    /// Hides every other page, and every note.
    void ShowPanel(LockerPage id);
    void ClosePanel();
    /// Hides every other note.
    void ShowInfoPanel(LockerInfo id);
    void CloseInfoPanel();

    void SetErrorText(LockerError id);
    /// Sets that text and shows its note.
    void showError(LockerError id);

    void LocalizationLockerPanel();
    /// Shows the home page as it is for a device with or without a key.
    void resetHomePanel();

private:
    std::map<LockerPage, SceneObject> panelList;
    std::vector<SceneObject> infoPanelList =
        scene.list<SceneObject>("lockerInfo", static_cast<int>(LockerInfo::Count));

    Peer<Locker> _locker{scene};
};

} // namespace morqi
