import QtQuick
import MorQi

// What joins a costume, falls off it or is bitten out of it.
FittingSheet {
    adultOutfits: [
        "monthly_8 + kabutomushi", "monthly_8 + kuwagata", "monthly_8 + semi",
        "monthly_9 + monthly_9_1", "monthly_10 + monthly_10_10", "monthly_10 + monthly_10_50",
        "monthly_1 + monthly_1_fude", "monthly_2 + tebukuro_off", "monthly_11 + monthly_11_fude_off",
        "monthly_12 + monthly_12_star", "headphones + DJ_moji_1", "headphones + DJ_moji_2",
        "headphones + DJ_moji_1 + DJ_moji_motion"
    ]
    babyOutfits: ["monthly_10 + monthly_10_1", "monthly_10 + monthly_10_1 + monthly_10_2"]
}
