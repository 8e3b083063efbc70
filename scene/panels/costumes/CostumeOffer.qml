import QtQuick
import MorQi

// What the wardrobe offers just now. The rules write `text`; the shelves and the card read the rest.
Item {
    // JSON: shelves ("normal", "baby" or "night"), points, month, monthPieceShows, prices by family where a rule
    // sets some, worn { family, number } if anything is, and partners: the normal costumes that combine with it.
    property string text: '{ "shelves": "", "points": 0, "month": 1, "prices": {}, "partners": [] }'
    readonly property var facts: JSON.parse(text)

    readonly property string shelves: facts.shelves
    readonly property int month: facts.month
    readonly property var worn: facts.worn ? describe(facts.worn.family, facts.worn.number) : null

    // All that a tile or a card says of one costume.
    function describe(family: string, number: int): var {
        const row = Costumes.table[family][number];
        const isMonthPiece = row.name === "month";
        // The month's piece has words for its place in the catalogue, and words for what fills it this month.
        const place = `costume.${family}.${row.name}`;
        const words = isMonthPiece ? "costume.month." + Costumes.table.monthPieces[facts.month - 1].name : place;
        const onAdult = isMonthPiece && family === "normal";
        return {
            family, number,
            name: Words.of(words + ".name"),
            plainName: Words.of(place + ".name"),
            about: Words.of(words + ".about") + (isMonthPiece ? "\n" + Words.of(place + ".about") : ""),
            price: facts.prices[family]?.[number] ?? row.price,
            // The sushi's price is only the least that it may cost.
            potLuck: row.name === "sushi",
            minutes: onAdult ? Costumes.table.MounthlyDefenseList[facts.month] : row.defence,
            unseen: onAdult && !facts.monthPieceShows,
            isWorn: family === facts.worn?.family && number === facts.worn?.number,
            combines: family === "normal" && facts.partners.includes(number)
        };
    }

    objectName: "costumeOffer"
}
