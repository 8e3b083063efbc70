import QtQuick
import MorQi

// The pages of a living creature, from the lowest to the topmost. All start hidden.
Item {
    id: panels

    property bool babysat: false
    property string babysitterTime
    property bool eelsOnDuty: false

    width: 1080
    height: 1920

    Noticeboard {}
    WaterPanel {}
    FoodPanel {}
    FoodCard {}
    CostumePanel { id: wardrobe }
    CostumeCard { offer: wardrobe.offer }
    TakeOffPanel { offer: wardrobe.offer }
    TicketPanel {}
    NoticePanel { objectName: "panel17"; title: Words.of("ticket.title"); picture: "warning"; textName: "Ebi_ticket_error_txt" }
    SettingsPanel {}
    LockerPanel {}
    ProfilePanel {}
    RecordPanels {}
    ToysPanel {}
    HospitalityPanel {}
    BabysitterPanel { staying: panels.babysat; timeLeft: panels.babysitterTime }
    EelPanel { guarding: panels.eelsOnDuty }
    EelsUnavailablePanel {}
    RewardPanel {
        objectName: "HotatePanel"
        title: Words.of("scallop.title")
        picture: "scallop"
        text: Words.of("scallop.about")
        confirmName: "comeBabySitterButton"
        confirmText: Words.of("scallop.call")
        confirmIcon: "babysitter"
    }
    RewardPanel {
        objectName: "EbiPanel"
        title: Words.of("shrimp.title")
        picture: "shrimp"
        text: Words.of("shrimp.about")
        confirmName: "autoCleanWaterButton"
        confirmText: Words.of("shrimp.letIn")
        confirmIcon: "water"
    }
    ConfirmPanel {
        objectName: "SuicidePanel"
        title: Words.of("reset.title")
        picture: "warning"
        text: Words.of("reset.about")
        confirmName: "suicideButton"
        confirmText: Words.of("reset.confirm")
        confirmIcon: "egg"
    }
    HowToPanel {}
}
