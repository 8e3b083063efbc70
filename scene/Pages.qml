import QtQuick
import MorQi

// The pages that open in front of the tank. They come from a file of their own, built once the tank has been
// shown, so that neither their types nor their objects keep the first frame waiting. The holder passes on
// what the pages need of the screen under them.
Item {
    id: pages

    readonly property var holder: parent

    Panels {
        visible: !urgent.mourning
        babysat: pages.holder.babysat
        babysitterTime: pages.holder.babysitterTime
        eelsOnDuty: pages.holder.eelsOnDuty
    }
    UrgentPanels { id: urgent }
    NewsPanel {}
    DeveloperScenes {}
}
