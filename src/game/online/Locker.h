#pragma once
// The researcher's locker at headquarters, which carries the record book, the points, the gifts and the
// badges from one device to another. Locker.cpp fills it and LockerReceive.cpp empties it.

#include "game/core/GameComponent.h"
#include "game/online/Api.h"
#include "game/online/ReceivedLocker.h"

namespace morqi {

class AchieveController;
class GameManager;
class generationSave;
class Gift;
class LockerPanelController;

class Locker : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onStart() override;

    // Filling a locker.
    /// Gets a key for the typed name, and makes the first upload.
    void CreateLocker();
    void UpdateLocker();

    // Receiving one.
    /// Fetches the locker of the typed key and asks whether to take it.
    void GetLocker();
    /// Takes it, in place of this device's records.
    void GenerationReflection();
    void GenerationReflectionFinish();
    void Reset_transferCodeInputField_getLocker();

    // The other buttons. The key is called "transfer code".
    void openHowToLoker();
    /// Opens the page on which a mystery code is entered.
    void GetGift();
    void CheckPresent();
    void copyTransferCode();
    /// Forgets the key. Nothing else of the game changes.
    void retetData();

    SceneObject transferCodeButtonObj{scene, "transferCodeButtonObj"};
    Text transferCodeButtonTxt{scene, "transferCodeButtonTxt"};
    SceneObject createLockerButtonObj{scene, "createLockerButtonObj"};
    SceneObject updeteLockerButtonObj{scene, "updeteLockerButtonObj"}; ///< the upload button and its limit
    InputField researcherNameInputField{scene, "researcherNameInputField"};
    Text updateLockerErrorText{scene, "text_loadingError"};

private:
    void checkLockerLimit();
    /// Shows the error if the name will not do.
    bool acceptsName(const std::string& name);
    /// A late reply must not undo a key that was created, received or forgotten since its request.
    bool keyHasChanged(const std::string& before) const { return store.get(key::transferCode) != before; }
    Routine CreateLockerCoroutine(std::string name);
    Routine CreateLockerCoroutine2(std::string name);
    Routine CreateLocker_Communicate(std::string name);
    Routine UpdateLockerCoroutine(std::string name);
    Routine UpdateLocker_Communicate(std::string name);
    /// Shows the error if it did not.
    bool uploadSucceeded();
    void countUpload(int uploadsLeft);

    Routine GetLockerCoroutine(std::string lockerKey);
    Routine GetLocker_Communicate(std::string lockerKey);
    void setLocker_information();
    Routine WaitGenerationReflectionCoroutine();
    Routine GenerationReflectionCoroutine();
    bool replaceRecordBook();
    void adoptAccount();
    void failReceive();

    InputField transferCodeInputField_getLocker{scene, "transferCodeInputField_getLocker"};
    Button UpdateLockerButton{scene, "UpdateLockerButton"};
    Text updateLockerLimitText{scene, "updateLockerLimitText"};
    Text ContentsConfirmationText_1{scene, "ContentsConfirmationText_1"}; ///< a received locker's name
    Text ContentsConfirmationText_2{scene, "ContentsConfirmationText_2"}; ///< and its generations

    // What the replies have left. A flow waits a fixed time and then looks here.
    bool isFinish_createLocker = false;
    int CreateLocker_ErrorCode = 0;
    bool isFinish_updeteLocker = false;
    int UpdateLocker_ErrorCode = 0;
    std::string UpdateLocker_researcherID;
    bool isFinish_getLocker = false;
    bool isUpdateGeneration = false; ///< the received locker was taken

    // A received locker, until the player takes it, and the key that was typed for it.
    ReceivedLocker temporaryStorage;
    std::string temporaryStorage_transferCode;

    LockerApi::CreateLockers apiCreateLockers{scene, services};
    LockerApi::UpdateLockers apiUpdateLockers{scene, services};
    LockerApi::ReceivingLockers apiReceivingLockers{scene, services};

    Peer<AchieveController> _AchieveController{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<generationSave> _generationSave{scene};
    Peer<Gift> _gift{scene};
    Peer<LockerPanelController> _LockerPanelController{scene};
};

} // namespace morqi
