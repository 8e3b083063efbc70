pragma Singleton
import QtQuick
import MorQi

// The catalogue as the rigs see it: which parameters each has, and which drawings show them (docs/ART.md).
QtObject {
    readonly property var table: Tables.of("EquipmentData")

    // The groups that a costume's drawing may have, from back to front.
    readonly property var groups: ["behind", "body", "back", "tail", "front", "head", "fin", "eyes", "face"]
    // A piece's loose part is hidden while the parameter that shows it dropped is on.
    readonly property var droppedBy: ({
        adult: {
            monthly_1: "monthly_1_fude",
            monthly_2: "tebukuro_off",
            monthly_11: "monthly_11_fude_off",
            monthly_12: "monthly_12_star"
        },
        baby: {}
    })
    // These are switched on with a piece and never off, so they are drawn only for as long as it is.
    readonly property var comesWith: ({
        kabutomushi: "monthly_8",
        kuwagata: "monthly_8",
        semi: "monthly_8",
        monthly_9_1: "monthly_9"
    })
    readonly property var masks: [1, 2, 3, 4, 5, 6, 7, 8].map(number => "mask_" + number) // qmllint disable type

    // The parameters of some families and then the extras, each once.
    function parametersOf(families: var, extras: var): var {
        const rows = [].concat(...families.map(family => table[family])); // qmllint disable type
        return Array.from(new Set(rows.map(row => row.parameter).concat(extras)));
    }

    // The layers that show a parameter, each { art, group, bounds }. `worn` lists all that are on.
    function layersOf(stage: string, parameter: string, worn: var): var {
        if (parameter in comesWith && !worn.includes(comesWith[parameter]))
            return [];
        const files = [`costumes/${stage}/${parameter}`];
        const dropped = droppedBy[stage][parameter];
        if (dropped && !worn.includes(dropped))
            files.push(files[0] + "-held"); // qmllint disable type
        return [].concat(...files.map(file => {
            const bounds = Drawings.groupsOf(file, groups);
            return Object.keys(bounds).map(group => ({ art: `${file}#${group}`, group: group, bounds: bounds[group] }));
        })).sort((a, b) => groups.indexOf(a.group) - groups.indexOf(b.group));
    }
}
