import QtQuick
import MorQi

// A bulletin from the Research Headquarters: a title, an experiment that goes wrong, and a stamp of approval.
// Everything in it is a function of `time`, which the ad service runs from 0 to `length`.
Rig {
    id: film

    property real reel: 0
    property real time: 0
    property real length: 6

    readonly property real titleEnds: 0.9
    readonly property real findingAt: 4
    readonly property real stampAt: 5.1

    // How far the film is from one moment to another, 0 to 1; and the same, eased at both ends.
    function span(from: real, to: real): real { return Math.max(0, Math.min(1, (time - from) / (to - from))); }
    function glide(from: real, to: real): real { return (1 - Math.cos(Math.PI * span(from, to))) / 2; }
    function line(name: string): string { return Words.of(`bulletin.film${reel}.${name}`); }

    width: 1080
    height: 1320

    Label { x: 60; width: 960; height: 100; size: Theme.titleSize; color: Theme.gold; text: Words.of("bulletin.title") }
    Item {
        x: 40
        y: 182
        width: 1000
        height: 780
        clip: true

        Picture { art: "bulletin/laboratory"; anchors.fill: parent }
        Loader { sourceComponent: [measuring, sleepStudy, census][film.reel] }
        Picture {
            art: "bulletin/verdict"
            visible: film.time > film.stampAt
            x: 560
            y: 580
            width: 340
            height: 150
            rotation: -9
            scale: 2 - film.span(film.stampAt, film.stampAt + 0.12)

            Label { x: 36; y: 28; width: 268; height: 94; size: 64; color: Theme.coralShade; text: Words.of("bulletin.approved") }
        }
        Picture {
            art: "bulletin/title-card"
            visible: y > -height
            y: -height * film.glide(film.titleEnds, film.titleEnds + 0.3)
            width: 1000
            height: 780

            Picture { art: "bulletin/crest"; x: 320; y: 120; width: 360; height: 360; rotation: -25 * (1 - film.glide(0, 0.35)) }
            Label { x: 90; y: 530; width: 820; height: 130; size: 68; text: film.line("title") }
        }
    }
    Picture { art: "bulletin/celluloid"; y: 120; width: 1080; height: 904 }
    Paragraph {
        visible: film.time > film.titleEnds
        x: 60
        y: 1050
        width: 960
        height: 190
        size: 52
        color: Theme.paper
        text: film.line(film.time < film.findingAt ? "premise" : "finding")
    }
    Rectangle {
        x: 200
        y: 1290
        width: 680
        height: 14
        radius: 7
        color: Theme.indigo

        Rectangle { width: Math.max(height, parent.width * film.span(0, film.length)); height: 14; radius: 7; color: Theme.gold }
    }

    Component { id: measuring; MeasuringReel { clock: film } }
    Component { id: sleepStudy; SleepReel { clock: film } }
    Component { id: census; CensusReel { clock: film } }
}
