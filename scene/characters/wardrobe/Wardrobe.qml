import QtQuick
import MorQi

// A rig's costumes. It fills the rig's frame, and its children lie in front of the body. A layer goes
// elsewhere with `parent: behind` or `parent: overBody`, and bends with the tail with `wave: swim`.
Item {
    required property CreatureRig rig

    // Under everything.
    readonly property Item behind: rig.behind
    // On the skin, under the head shield, the fin and the face.
    readonly property Item overBody: rig.overBody
    readonly property Wave swim: rig.wave
    // True while the creature is flipped to face right, when lettering must flip back.
    readonly property bool mirrored: rig.mirrored
}
