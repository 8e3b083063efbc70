import QtQuick
import MorQi

// The page that hands over what a film has earned. Taking it is the only way out, so that no slip loses it.
ConfirmPanel {
    hasBack: false
    confirmTone: ActionButton.Reward
}
