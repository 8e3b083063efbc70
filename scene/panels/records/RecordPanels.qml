import QtQuick
import MorQi

// The record book and the pages that open from it, from the lowest to the topmost.
Item {
    RecordBookPanel {}
    RecordDetailPanel {}
    BadgeListPanel {}
    BadgePanel { objectName: "detailAchievementRewardPanel"; name: "achievementDetail" }
    SubmissionPanel { objectName: "achievementLoadingPanel"; textName: "achievementLoadingTitle"; compiling: true }
    SubmissionPanel {
        id: nothing
        objectName: "achievementFailurePanel"
        textName: "achievementLoadingErrTitle"

        // It is shown before the check has ended, and taken away again if a badge turns up. So it holds back.
        NumberAnimation { target: nothing; property: "opacity"; running: nothing.visible; from: -3; to: 1; duration: 400 }
    }
    BadgePanel { objectName: "achievementPanel"; name: "achievement"; isNew: true; backText: Words.of("ui.close"); backIcon: "check" }
    SharePanel {}
}
