import QtQuick
import MorQi

// Why the eels cannot be hired: the system shows no notifications.
PaperPanel {
    objectName: "panel24"
    title: Words.of("eels.title")

    page: Item {
        Picture {
            art: "ui/vignette"
            x: 40
            y: -6
            width: 720
            height: 396

            EelRig { x: 210; y: 30; pose: ({ chin: -2, nishiki: -10, zebura: -13 }) }
        }
        Paragraph { y: 410; width: 800; height: 220; text: Words.of("eels.unavailable") }
        Note { y: 660; icon: "settings"; text: Words.of("eels.howToEnable") }
    }
}
