import QtQuick

// Makes Escape tap the back button of the topmost open page under `scope`. A scene needs just one.
Shortcut {
    required property Item scope

    function topmostPage(item) {
        for (let i = item.children.length - 1; i >= 0; --i) {
            const child = item.children[i];
            const page = child.visible ? topmostPage(child) : null;
            if (page)
                return page;
        }
        return item.goBack ? item : null;
    }

    sequences: ["Escape", "Back"]
    context: Qt.ApplicationShortcut
    autoRepeat: false
    onActivated: topmostPage(scope)?.goBack()
}
