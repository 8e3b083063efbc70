import QtQuick
import MorQi

// The hatchling: mostly head, with a quick little tail.
CreatureRig {
    id: baby

    width: 600
    height: 560

    stage: "baby"
    bodyBounds: Qt.rect(192, 170, 284, 206)
    neckX: 362
    tailTipX: 480
    finRoot: Qt.point(346, 324)
    nearEyePath: [Qt.point(300, 288), Qt.point(326, 290)]
    farEyePath: [Qt.point(232, 288), Qt.point(250, 290)]
    mouthPath: [Qt.point(261, 314), Qt.point(288, 316)]
    pearlPath: [Qt.point(252, 216), Qt.point(290, 214)]
    farEyeSlant: 0.72
    trimScale: 0.7
    strokeRate: 1.5
    wardrobe: BabyWardrobe { rig: baby }
}
