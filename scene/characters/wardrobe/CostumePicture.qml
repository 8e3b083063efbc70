import QtQuick
import MorQi

// A still of the creature in one costume, for tiles and cards. It is cropped to what is drawn, fits any size,
// and builds nothing while it is hidden.
Node {
    id: still

    // A family of EquipmentData.json: "normal", "combined", "baby", "night", "neko", "gift", "february" or "march".
    property string family: "normal"
    property int number: 0
    // Whose piece the month costume shows, 1 to 12. With 0 there is none, and a closed calendar stands in.
    property int month: 0
    // Night costumes fit both ages; every other family has its own.
    property bool baby: false
    property bool albino: false
    property bool melanin: false

    // { frame, crop, arts }: the drawings' frame, the part of it to show, and the drawings from back to front.
    readonly property var picture: visible ? compose() : { frame: Qt.size(1, 1), crop: Qt.rect(0, 0, 1, 1), arts: [] }
    // The least share of the frame's height that the still treats as drawn, so that a compact costume is not
    // blown up past the others on a large card.
    property real least: 0
    readonly property real fit: Math.min(width / picture.crop.width, height / Math.max(picture.crop.height, least * picture.frame.height))

    function compose(): var {
        const square = arts => ({ frame: Qt.size(1, 1), crop: Qt.rect(0, 0, 1, 1), arts: arts });
        const row = Costumes.table[family][number];
        if (!row)
            return square([]);
        if (family === "neko")
            return square(["costumes/cats/" + row.name]);
        if (row.name !== "month")
            return dressedIn(row.parameter);
        return month > 0 ? dressedIn("monthly_" + month) : square(["costumes/calendar"]);
    }

    function dressedIn(parameter: string): var {
        const small = family === "night" ? baby : family === "baby";
        const stage = small ? "baby" : "adult";
        // September's piece is never without its dumplings.
        const worn = parameter === "monthly_9" && !small ? [parameter, "monthly_9_1"] : [parameter];
        const layers = [].concat(...worn.map(piece => Costumes.layersOf(stage, piece, worn)));
        const artsOf = wanted => layers.filter(layer => wanted(layer.group)).map(layer => layer.art);
        const bare = Object.values(Drawings.groupsOf("creature/" + stage, ["trunk", "shield"]));
        return {
            frame: small ? Qt.size(600, 560) : Qt.size(800, 720),
            crop: around(bare.concat(layers.map(layer => layer.bounds))),
            arts: [].concat(artsOf(group => group === "behind"), `creature/${stage}#trunk`,
                            artsOf(group => group === "body"), `creature/${stage}#shield`,
                            `creature/${stage}Still#${family === "night" ? "asleep" : "calm"}`,
                            artsOf(group => group !== "behind" && group !== "body"))
        };
    }

    function around(boxes: var): rect {
        const margin = 4;
        const left = Math.min(...boxes.map(box => box.left)) - margin;
        const top = Math.min(...boxes.map(box => box.top)) - margin;
        return Qt.rect(left, top, Math.max(...boxes.map(box => box.right)) + margin - left,
                       Math.max(...boxes.map(box => box.bottom)) + margin - top);
    }

    width: 300
    height: 300

    Repeater {
        model: still.picture.arts

        Picture {
            required property string modelData
            readonly property rect crop: still.picture.crop

            x: still.width / 2 - (crop.x + crop.width / 2) * still.fit
            y: still.height / 2 - (crop.y + crop.height / 2) * still.fit
            width: still.picture.frame.width * still.fit
            height: still.picture.frame.height * still.fit
            art: modelData
            recolor: still.family === "neko" ? ({}) : CreatureLook.colours(still.albino, still.melanin)
        }
    }
}
