import QtQuick
import MorQi

// The locker: one of its pages at a time, and over that one of its notes. They are built when it first opens.
LazyItem {
    objectName: "lockerPanel"
    width: 1080
    height: 1920
    visible: false
    holdsNames: true

    look: Item {
        LockerHome {}
        PaperPanel {
            objectName: "lockerPage5"
            titleName: "text_searchLockerTitle"
            length: PaperPanel.Short

            Icon { name: "key"; x: 320; size: 160 }
            Paragraph { objectName: "text_searchLockerExplain"; y: 176; width: 800; height: 90 }
            InputField { id: typedKey; objectName: "transferCodeInputField_getLocker"; x: 20; y: 284; width: 760 }
            ActionButton { objectName: "getLockerButton"; x: 80; y: 440; width: 640; icon: "locker"; text: Words.of("locker.open"); onTapped: typedKey.finish() }
    }
    PaperPanel {
        objectName: "lockerPage6"
        titleName: "text_getLockerTitle"

        Icon { name: "locker"; x: 310; y: -6; size: 180 }
        Label { objectName: "ContentsConfirmationText_1"; y: 190; width: 800; height: 70; color: Theme.tealDeep; elide: Text.ElideRight }
        Label { objectName: "ContentsConfirmationText_2"; y: 260; width: 800; height: 70; color: Theme.tealDeep }
        Picture { art: "ui/rule"; y: 348; width: 800; height: 16 }
        Paragraph { objectName: "text_getLockerExplain"; y: 376; width: 800; height: 130 }
        Note { y: 520; icon: "warning"; text: Words.of("locker.replaces") }
        ActionButton { objectName: "generationReflectionButton"; x: 80; y: 756; width: 640; icon: "check"; text: Words.of("locker.receive") }
    }
    ConfirmPanel {
        objectName: "lockerPage7"
        titleName: "text_finishGetLockerTitle"
        hasBack: false
        picture: "heart"
        textName: "text_finishGetLockerExplain"
        confirmName: "generationReflectionFinishButton"
        confirmText: Words.of("locker.toTank")
        confirmIcon: "home"
        confirmTone: ActionButton.Reward
    }

    NoticePanel {
        objectName: "lockerInfo0"
        title: Words.of("locker.title")
        hasBack: false
        picture: "news"
        textName: "text_loading"

        Beat { id: pulse; rate: 4 }
        Row {
            x: 316
            y: 490
            spacing: 30

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    color: Theme.coral
                    border { color: Theme.ink; width: Theme.outline - 1 }
                    radius: 18
                    width: 36
                    height: 36
                    opacity: Math.floor(pulse.time * 4) % 4 > index ? 1 : 0.25
                }
            }
        }
    }
    NoticePanel { objectName: "lockerInfo1"; title: Words.of("locker.title"); picture: "warning"; textName: "text_loadingError" }
    NoticePanel {
        objectName: "lockerInfo2"
        title: Words.of("locker.title")
        picture: "key"
        textName: "text_finishCreate"
        hint: Words.of("locker.keepKey")
        backText: Words.of("locker.showKey")
        backIcon: "key"
    }
    NoticePanel { objectName: "lockerInfo3"; title: Words.of("locker.title"); picture: "locker"; textName: "text_finishUpdate" }
    ConfirmPanel {
        objectName: "lockerInfo4"
        title: Words.of("locker.forget")
        picture: "warning"
        text: Words.of("locker.forgetAbout")
        confirmName: "confirmForgetKey"
        confirmText: Words.of("locker.forgetConfirm")
        confirmIcon: "key"
    }
    BrowserWarning {
        objectName: "lockerInfo5"
        title: Words.of("locker.help")
        picture: "guide"
        text: Words.of("locker.helpAbout")
        warningName: "text_WarningOpenBrowser_help"
        confirmName: "confirmLockerHelp"
    }
    BrowserWarning {
        objectName: "lockerInfo6"
        title: Words.of("locker.code")
        picture: "code"
        text: Words.of("locker.codeAbout")
        warningName: "text_WarningOpenBrowser"
        confirmName: "confirmMysteryCode"
    }
    NoticePanel { objectName: "lockerInfo7"; title: Words.of("locker.parcels"); picture: "parcel"; textName: "text_finishCheckPresent_update" }
    NoticePanel { objectName: "lockerInfo8"; title: Words.of("locker.parcels"); picture: "parcel-empty"; textName: "text_finishCheckPresent_nun_update" }
    }

    component BrowserWarning: ConfirmPanel {
        property alias warningName: warning.objectName

        confirmText: Words.of("locker.openPage")
        confirmIcon: "check"

        Label { id: warning; y: 384; width: 800; height: 44; size: Theme.captionSize; color: Theme.inkSoft }
    }
}
