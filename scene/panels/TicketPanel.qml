import QtQuick
import MorQi

// The shrimp tickets in the player's locker. Their number is stamped on the ticket once it is known.
PaperPanel {
    objectName: "panel16"
    title: Words.of("ticket.title")

    page: Item {
        Picture { art: "ui/plate"; x: 208; width: 384; height: 320 }
        Icon { name: "ticket"; x: 255; y: 12; size: 290 }
        Picture {
            art: "ui/round"
            recolor: ({ "#fbf2dc": Theme.paperLight })
            x: 520
            y: 200
            width: 130
            height: 130
            opacity: count.text ? 1 : 0

            Label { id: count; objectName: "Ebi_ticket_remaining_count_txt"; x: 16; y: 14; width: 98; height: 92; size: Theme.titleSize }
        }
        Paragraph { y: 340; width: 800; height: 170; text: Words.of("ticket.about") }
        Note { y: 524; icon: "code"; text: Words.of("ticket.where") }
        ActionButton { objectName: "UseEbiTicketButton"; x: 80; y: 756; width: 640; tone: ActionButton.Reward; icon: "shrimp"; text: Words.of("ticket.use") }
        Cover { objectName: "EbiTicketCoverButton"; x: 80; y: 756; width: 640; height: 130 }
    }
}
