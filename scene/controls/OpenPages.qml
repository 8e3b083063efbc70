pragma Singleton
import QtQuick

// The pages that are open. The rules keep a page open under the next, but only the topmost is seen.
QtObject {
    property var pages: []
    readonly property var topmost: pages.reduce((top, page) => !top || liesOver(page, top) ? page : top, null)

    function setOpen(page: Item, open: bool) {
        if (open !== pages.includes(page))
            pages = open ? pages.concat(page) : pages.filter(other => other !== page);
    }

    function covers(page: Item): bool {
        return topmost !== page && pages.includes(page);
    }

    // An item's place among its siblings, after those of its ancestors.
    function placeOf(item: Item): var {
        return item.parent ? placeOf(item.parent).concat(Array.from(item.parent.children).indexOf(item)) : [];
    }

    function liesOver(page: Item, other: Item): bool {
        const mine = placeOf(page), theirs = placeOf(other);
        const fork = mine.findIndex((place, depth) => place !== theirs[depth]);
        return fork >= theirs.length || mine[fork] > theirs[fork];
    }
}
