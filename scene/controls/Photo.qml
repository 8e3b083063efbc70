import QtQuick
import MorQi

// Shows as its `art` either a drawing of ours or the address of a PNG or JPEG, which is decoded off the
// frame and at the size shown.
Node {
    id: photo

    property string art
    readonly property bool isDrawing: !art.includes(":")
    readonly property bool loading: pixels.status === Image.Loading
    readonly property real density: Math.min(Window.width / 1080, Window.height / 1920) * Screen.devicePixelRatio

    Picture { anchors.fill: parent; art: photo.isDrawing ? photo.art : "" }
    Image {
        id: pixels
        anchors.fill: parent
        source: photo.isDrawing ? "" : photo.art
        sourceSize.width: Math.max(1, Math.ceil(width * photo.density))
        asynchronous: true
        cache: false
    }
}
