import QtQuick
import MorQi

// Pages with a button to each side and a row of dots. The pages are NAMEPage0…, the buttons NAMEBack and NAMENext.
Item {
    id: pager

    required property string name
    property int count: 1
    // Makes each page, and is given its `index`.
    property alias page: pages.delegate
    // True for pages that no rule cares about. Otherwise a rule shows and hides the pages and the buttons.
    property bool turnsItself: false
    // Shows the text NAMEText, in which a rule writes the page's number, in place of the dots.
    property bool numbered: false
    // The page that is shown.
    property int current: 0

    function turnTo(number) {
        for (let i = 0; i < count; ++i)
            pages.itemAt(i).visible = i === number;
        back.visible = number > 0;
        next.visible = number < count - 1;
    }

    objectName: name + "Pager"
    Component.onCompleted: turnTo(0)

    Repeater {
        id: pages
        model: pager.count
        onItemAdded: (index, item) => {
            item.objectName = pager.name + "Page" + index;
            item.visibleChanged.connect(() => {
                // A page also changes while the scene is taken down, when the pager has gone.
                if (pager && item.visible)
                    pager.current = index;
            });
        }
    }
    RoundButton {
        id: back
        objectName: pager.name + "Back"
        anchors { left: parent.left; leftMargin: 90; bottom: parent.bottom }
        icon: "previous"
        onTapped: if (pager.turnsItself) pager.turnTo(pager.current - 1)
    }
    Label {
        objectName: pager.numbered ? pager.name + "Text" : ""
        visible: pager.numbered
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        width: 200
        height: 80
        size: Theme.titleSize
        color: Theme.tealDeep
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        spacing: 16
        visible: pager.count > 1 && !pager.numbered

        Repeater {
            model: pager.count

            Picture {
                required property int index

                art: "ui/dot"
                recolor: index === pager.current ? { "#fffdf5": Theme.coral } : {}
                width: 32
                height: 32
            }
        }
    }
    RoundButton {
        id: next
        objectName: pager.name + "Next"
        anchors { right: parent.right; rightMargin: 90; bottom: parent.bottom }
        icon: "next"
        onTapped: if (pager.turnsItself) pager.turnTo(pager.current + 1)
    }
}
