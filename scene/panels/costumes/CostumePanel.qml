import QtQuick
import MorQi

// The wardrobe. An adult chooses among five shelves; a baby, and a sleeper, have one each.
PaperPanel {
    id: panel

    readonly property alias offer: stock
    readonly property int perPage: 6
    // The adult's month piece has its place on the season's shelf, and the baby's comes last.
    readonly property int monthPiece: Costumes.table.normal.findIndex(row => row.name === "month")
    property string shelf: "everyday"

    // The numbers of a family on one page of its list.
    function pageOf(family: string, page: int): var {
        return Array.from(Costumes.table[family].keys()).filter(number => number !== monthPiece)
            .slice(page * perPage, (page + 1) * perPage);
    }

    function pagesOf(family: string): int {
        return Math.ceil(Costumes.table[family].length / perPage);
    }

    component ShelfButton: RoundButton {
        required property var wardrobe
        required property string shelf

        objectName: shelf + "Shelf"
        width: 152
        size: 112
        colour: wardrobe.shelf === shelf ? Theme.gold : Theme.paper
        text: Words.of("wardrobe.shelf." + shelf)
        onTapped: wardrobe.shelf = shelf
    }

    objectName: "panel2"
    title: Words.of(stock.shelves === "night" ? "wardrobe.title.night" : "wardrobe.title")
    length: PaperPanel.Tall

    CostumeOffer { id: stock }
    WornCostume { offer: stock; baby: babySleeps.visible }
    // Out of the page, since the worn costume reads it: on the night shelf, whether the baby sleeps in these.
    Item {
        y: 290
        visible: stock.shelves === "night"

        Icon { id: babySleeps; objectName: "NightBabyEquipmentPanel"; name: "nightcap-baby"; x: 704; y: -96; visible: false }
    }

    page: Item {
        Item {
            y: 368
            width: 800
            height: 856
            visible: stock.shelves === "normal"

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -168
                spacing: 10

                ShelfButton { wardrobe: panel; shelf: "everyday"; icon: "costume" }
                ShelfButton { wardrobe: panel; shelf: "season"; icon: "blossom" }
                ShelfButton {
                    objectName: "GenteiSoubiMenuBtn"
                    wardrobe: panel
                    shelf: "limited"
                    icon: "star"
                    // The calendar may take this shelf away while it is the chosen one.
                    onVisibleChanged: if (!visible && panel.shelf === shelf) panel.shelf = "everyday"
                }
                ShelfButton { wardrobe: panel; shelf: "gifts"; icon: "gift" }
                ShelfButton { wardrobe: panel; shelf: "cats"; icon: "cat" }
            }

            Pager {
                id: everyday
                name: "costume"
                anchors.fill: parent
                visible: panel.shelf === "everyday"
                count: panel.pagesOf("normal")
                page: CostumeShelf {
                    id: sheet

                    required property int index

                    CostumeTiles { offer: stock; family: "normal"; model: panel.pageOf("normal", sheet.index) }
                }
            }
            CostumeShelf {
                visible: panel.shelf === "season"

                CostumeTile {
                    objectName: "mounthlyBtn"
                    offer: stock; family: "normal"; number: panel.monthPiece
                    dateName: "mounthlyImg"
                    closedText: Words.of("wardrobe.closed.month")
                }
                CostumeTile { offer: stock; family: "march"; number: 0 }
                CostumeTile {
                    objectName: "DollsFestivalBtn"
                    offer: stock; family: "march"; number: 1
                    dateName: "DollsFestivalImg"
                    closedText: Words.of("wardrobe.closed.dolls")
                }
            }
            CostumeShelf {
                x: 136
                visible: panel.shelf === "limited"

                CostumeTiles { offer: stock; family: "february" }
            }
            CostumeShelf {
                x: 136
                columns: 2
                rowSpacing: 20
                visible: panel.shelf === "gifts"

                Repeater {
                    model: Costumes.table.gift.length

                    CostumeTile {
                        id: gift

                        required property int index

                        offer: stock; family: "gift"; number: index

                        Cover {
                            objectName: "giftCover" + gift.index
                            anchors.fill: parent
                            shape: ""
                            visible: true

                            Picture { art: "ui/tile"; anchors.fill: parent; opacity: 0.55 }
                            Icon { name: "lock"; x: 170; y: 116; size: 84 }
                        }
                    }
                }
            }
            CostumeShelf {
                x: 136
                visible: panel.shelf === "cats"

                CostumeTiles { offer: stock; family: "neko" }
            }
            // Each shelf has a word to say where it has room to spare.
            Note {
                y: panel.shelf === "gifts" ? 724 : 440
                height: panel.shelf === "gifts" ? 116 : 200
                visible: panel.shelf !== "everyday" || everyday.current === everyday.count - 1
                icon: ({ everyday: "sparkle", season: "blossom", limited: "star", gifts: "gift", cats: "cat" })[panel.shelf]
                text: Words.of("wardrobe.about." + panel.shelf)
            }
        }

        Item {
            y: 290
            width: 800
            height: 900
            visible: stock.shelves === "baby"

            Heading { y: -76; text: Words.of("wardrobe.shelf.baby") }
            Pager {
                id: nursery
                name: "babyCostume"
                anchors.fill: parent
                count: panel.pagesOf("baby")
                page: CostumeShelf {
                    id: cot

                    required property int index

                    CostumeTiles { offer: stock; family: "baby"; model: panel.pageOf("baby", cot.index) }
                }
            }
            Item {
                visible: nursery.current === nursery.count - 1

                CostumeTile {
                    objectName: "mounthlyBtn_baby"
                    x: 544; y: 14
                    offer: stock; family: "baby"; number: panel.monthPiece
                    dateName: "mounthlyImg_baby"
                    closedText: Words.of("wardrobe.closed.month")
                }
                Note { y: 440; icon: "dummy"; text: Words.of("wardrobe.about.baby") }
            }
        }

        Item {
            y: 290
            visible: stock.shelves === "night"

            Heading { y: -76; text: Words.of("wardrobe.shelf.night") }
            CostumeShelf {
                x: 136
                columns: 2

                CostumeTiles { offer: stock; family: "night"; baby: babySleeps.visible }
            }
            Note { y: 744; height: 160; icon: "moon"; text: Words.of("wardrobe.about.night") }
        }
    }
}
