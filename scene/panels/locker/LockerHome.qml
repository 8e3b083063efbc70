import QtQuick
import MorQi

// The locker's first page: whose it is, its key, and everything that can be done with it.
PaperPanel {
    component Errand: RoundButton { width: 191 }

    objectName: "lockerPage0"
    titleName: "text_tile"
    length: PaperPanel.Tall

    Icon { name: "locker"; y: -4; size: 200 }
    Paragraph { x: 216; width: 584; height: 190; size: 34; horizontalAlignment: Text.AlignLeft; text: Words.of("locker.about") }

    Heading { y: 212; textName: "text_researcherName" }
    InputField { id: name; objectName: "researcherNameInputField"; x: 40; y: 274; width: 720 }

    Heading { y: 416; textName: "text_lockerKey" }
    Label { y: 478; width: 800; height: 140; visible: !keyTag.visible; size: 34; color: Theme.inkSoft; text: Words.of("locker.noKey") }
    Tappable {
        id: keyTag
        objectName: "transferCodeButtonObj"
        x: 40
        y: 478
        width: 720
        height: 160
        onTapped: copied.restart()

        Picture { art: "ui/tag-wide"; recolor: ({ "#fbf2dc": Theme.sand }); width: 720; height: 120 }
        Icon { name: "key"; x: 22; y: 16; size: 84 }
        // In the Latin font whatever the language, where no two letters of a key look alike.
        Label { objectName: "transferCodeButtonTxt"; x: 116; width: 580; height: 116; font.family: Tables.of("FontData").fontlist[3] }
        Label {
            y: 120
            width: 720
            height: 40
            size: Theme.captionSize - 2
            color: copied.running ? Theme.tealDeep : Theme.inkSoft
            text: Words.of(copied.running ? "locker.copied" : "locker.copy")
        }
        PauseAnimation { id: copied; duration: 2000 }
    }

    ActionButton { objectName: "createLockerButtonObj"; x: 40; y: 660; width: 720; icon: "key"; text: Words.of("locker.create"); onTapped: name.finish() }
    Item {
        objectName: "updeteLockerButtonObj"
        x: 40
        y: 660

        ActionButton { objectName: "UpdateLockerButton"; width: 720; icon: "locker"; text: Words.of("locker.upload"); onTapped: name.finish() }
        Label { objectName: "updateLockerLimitText"; y: 132; width: 720; height: 44; size: Theme.captionSize; color: Theme.inkSoft }
    }
    ActionButton { objectName: "migrateButton"; x: 40; y: 860; width: 720; tone: ActionButton.Quiet; icon: "records"; text: Words.of("locker.migrate") }

    Row {
        y: 1020
        spacing: 12

        Errand { objectName: "checkPresentButton"; enabled: keyTag.visible; icon: "parcel"; text: Words.of("locker.parcels") }
        Errand { objectName: "mysteryCodeButton"; enabled: keyTag.visible; icon: "code"; text: Words.of("locker.code") }
        Errand { objectName: "lockerHelpButton"; icon: "guide"; text: Words.of("locker.help") }
        Errand { objectName: "forgetKeyButton"; enabled: keyTag.visible; icon: "key-forget"; text: Words.of("locker.forget") }
    }
}
