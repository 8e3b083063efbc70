import QtQuick
import MorQi

// The bamboo slide of the noodle day. "soumen_on" runs the whole scene from 0 to 30: the slide
// appears, the noodles ride it down to the feeding spot, and it fades away again.
Rig {
    id: slide

    readonly property real progress: Math.max(0, flow.value / 30)
    // The noodles' way: how far through the scene they pass each point, and their tilt there.
    readonly property var course: [
        { at: 0, x: 730, y: 76, tilt: -24 },
        { at: 0.32, x: 160, y: 330, tilt: -24 },
        { at: 0.4, x: 120, y: 474, tilt: 19 },
        { at: 0.68, x: 660, y: 660, tilt: 19 },
        { at: 0.75, x: 700, y: 798, tilt: -29 },
        { at: 0.88, x: 440, y: 944, tilt: -29 },
        { at: 1, x: 400, y: 1160, tilt: -70 }
    ]

    function along(measure: string, moment: real): real {
        const next = Math.max(1, course.findIndex(point => point.at >= Math.min(1, moment)));
        const from = course[next - 1];
        const to = course[next];
        return from[measure] + (to[measure] - from[measure]) * (moment - from.at) / (to.at - from.at);
    }

    width: 800
    height: 1260

    Param { id: flow; name: "soumen_on" }

    Item {
        anchors.fill: parent
        visible: slide.progress > 0 && slide.progress < 1

        Picture {
            art: "food/noodle-slide"
            anchors.fill: parent
            opacity: Math.min(1, 14 * slide.progress, 14 * (1 - slide.progress))
        }
        Picture {
            art: "food/noodles"
            x: slide.along("x", slide.progress) - width / 2
            y: slide.along("y", slide.progress) - height / 2
            width: 200
            height: 100
            rotation: slide.along("tilt", slide.progress)
            opacity: Math.min(1, 14 * slide.progress)
        }
    }
}
