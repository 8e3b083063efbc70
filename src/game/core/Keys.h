#pragma once
// Every saved key, with its type and default. A key's name in code is its name in the store, where old
// saves rely on it, odd spellings and all.
//
// Flags are 0 or 1 unless a comment says more. A name that ends in _at holds a local time as text.

#include "platform/Store.h"

#include <array>

namespace morqi::key {

// The install
inline constexpr TextKey uuid{"uuid"};                      // its absence marks the first start
inline constexpr TextKey install_ver{"install_ver"};        // the version at the first start
inline constexpr IntKey FirstPlay{"FirstPlay"};             // 1 until the how-to panel has been closed once
inline constexpr IntKey ver1_6_4{"ver1_6_4"};               // the death counters have been migrated
inline constexpr IntKey ver1_6_9{"ver1_6_9"};               // the painting score has been migrated
inline constexpr IntKey SaveReloadScene{"SaveReloadScene"}; // an empty record file has had its reload
inline constexpr TextKey deeplinkURL{"deeplinkURL"};        // the last deep link that carried a query

// Time and points
inline constexpr TextKey Last_at{"Last_at"};      // the last pass of the main loop
inline constexpr IntKey MorqiPoint{"MorqiPoint"}; // the player's points (MP)
inline constexpr IntKey isSleep{"isSleep"};
inline constexpr TextKey AutoCleanLast_at{"AutoCleanLast_at"}; // when the current sleep began

// Growth
inline constexpr IntKey GrowthPoint{"GrowthPoint"}; // minutes spent alive and awake
inline constexpr IntKey GrowthRank{"GrowthRank"};   // stage 0 to 6, or 10 + the enemy's kind during an attack
inline constexpr IntKey isReincarnation{"isReincarnation"};       // the life is over; rebirth awaits
inline constexpr IntKey isMaximumMorQiSize{"isMaximumMorQiSize"}; // the adult size has been fixed
inline constexpr IntKey MaximumMorQiSize{"MaximumMorQiSize"};     // that size, 1 to 15
inline constexpr IntKey reverse{"reverse"};                       // 1 while the creature faces right

// Birth and traits
inline constexpr IntKey BeBorn{"BeBorn"}; // a new creature is born at the next start-up
inline constexpr IntKey ReincarnationAfter{"ReincarnationAfter"}; // that birth follows a rebirth
inline constexpr TextKey BeBron_at{"BeBron_at"};                  // when this life began
inline constexpr IntKey generation{"generation"};                 // lives in the record book
inline constexpr TextKey morqiName{"morqiName", "MorQi"};
inline constexpr IntKey like_food{"like_food"};     // taste group 1 to 3, or 0 before it is drawn
inline constexpr IntKey unlike_food{"unlike_food"}; // likewise, and never the liked one
inline constexpr IntKey isAlbino{"isAlbino"};       // 0 normal, 1 albino, 2 melanin
inline constexpr IntKey personality{"personality"}; // 1 to 10, or 0 before it is drawn
inline constexpr IntKey pictureID{"pictureID"};     // this life's picture in the record book
inline constexpr TextKey morqiID{"morqiID"};        // never written, so each record gets a fresh id
inline constexpr TextKey Reincarnation_at{"Reincarnation_at"}; // never written, but copied into each record

// Hunger
inline constexpr IntKey hungerPoint{"hungerPoint"}; // minutes of hunger, 0 when full
inline constexpr IntKey fatPoint{"fatPoint"};       // meals taken while nearly full
inline constexpr IntKey isFat{"isFat"};             // overfed
inline constexpr IntKey isGessori{"isGessori"};     // emaciated
inline constexpr IntKey isHoppe{"isHoppe"};         // roe on the cheek
/// Meals in this life, by food id.
inline constexpr std::array EatFood{IntKey{"EatFood_0"}, IntKey{"EatFood_1"}, IntKey{"EatFood_2"},
                                    IntKey{"EatFood_3"}, IntKey{"EatFood_4"}, IntKey{"EatFood_5"},
                                    IntKey{"EatFood_6"}, IntKey{"EatFood_7"}, IntKey{"EatFood_8"}};

// Water and shrimp
inline constexpr IntKey dirtPoint{"dirtPoint"};         // minutes of dirt
inline constexpr IntKey AutoClean{"AutoClean"};         // a cleaner shrimp is at work
inline constexpr IntKey AutoCleanTime{"AutoCleanTime"}; // its minutes left
inline constexpr IntKey currentEbi{"currentEbi"};       // the kind of the last shrimp called

// Conditions
inline constexpr IntKey isHeat{"isHeat"};                      // 0 healthy, 1 fever, 2 chill
inline constexpr TextKey Cold_Last_at{"Cold_Last_at"};         // when the last fever or chill was caught
inline constexpr IntKey isGiragira{"isGiragira"};              // glaring eyes
inline constexpr TextKey Giragira_Last_at{"Giragira_Last_at"}; // when the glare began
inline constexpr IntKey isKuma{"isKuma"};                      // dark circles
inline constexpr TextKey Kuma_Last_at{"Kuma_Last_at"};         // when the creature last fell asleep with them
inline constexpr IntKey isYopparai{"isYopparai"};              // tipsy

// Death. The counters run until the generation ends, through any revivals.
inline constexpr IntKey isDead{"isDead"};
inline constexpr IntKey NumberOfDeaths{"NumberOfDeaths"};
inline constexpr IntKey NumberOfDeaths_adult{"NumberOfDeaths_adult"};
inline constexpr IntKey NumberOfDeaths_baby{"NumberOfDeaths_baby"};

// Costumes: for each family, whether one is worn and its number
inline constexpr IntKey isEquipment{"isEquipment"};
inline constexpr IntKey EquipmentID{"EquipmentID"};
inline constexpr IntKey isNightEquipment{"isNightEquipment"};
inline constexpr IntKey NightEquipmentID{"NightEquipmentID"};
inline constexpr IntKey isBabyEquipment{"isBabyEquipment"};
inline constexpr IntKey BabyEquipmentID{"BabyEquipmentID"};
inline constexpr IntKey isOverlapEquipment{"isOverlapEquipment"}; // two normal costumes combined
inline constexpr IntKey OverlapEquipmentID{"OverlapEquipmentID"};
inline constexpr IntKey isNekoEquipment{"isNekoEquipment"}; // a cat costume
inline constexpr IntKey NekoEquipmentID{"NekoEquipmentID"};
inline constexpr IntKey isGiftEquipment{"isGiftEquipment"};
inline constexpr IntKey GiftEquipmentID{"GiftEquipmentID"};
inline constexpr IntKey isFebruaryEquipment{"isFebruaryEquipment"};
inline constexpr IntKey FebruaryEquipmentID{"FebruaryEquipmentID"};
inline constexpr IntKey isMarchEquipment{"isMarchEquipment"};
inline constexpr IntKey MarchEquipmentID{"MarchEquipmentID"};
inline constexpr IntKey isAprilEquipment{"isAprilEquipment"}; // the April costume has been bought

// Costumes that come in several forms
inline constexpr IntKey NightEquipmentRandom{"NightEquipmentRandom", 1}; // mask 1 to 8
inline constexpr IntKey BabyTakoEquipmentID{"BabyTakoEquipmentID"};      // 0 octopus, 1 ink
inline constexpr IntKey BabySushiEquipmentID{"BabySushiEquipmentID"};    // topping 0 to 4
inline constexpr IntKey FlowerCount{"FlowerCount"};           // cleared when the normal costume comes off
inline constexpr IntKey FlowerRandom_num{"FlowerRandom_num"}; // likewise

// The jingle, a secret of the lit tank
inline constexpr IntKey isJaraFlg{"isJaraFlg"}; // 0 idle, 1 armed by a light, 2 ready after an absence
inline constexpr IntKey isJara{"isJara"};       // it is on, and turns the next enemy away

// The tank's theme
inline constexpr IntKey ThemeID{"ThemeID"};
inline constexpr IntKey BackgroundTheme{"BackgroundTheme"}; // the theme last applied to the background
inline constexpr IntKey SandTheme{"SandTheme"};             // and to the sand

// Calendar events
inline constexpr IntKey isWhiteDay{"isWhiteDay"};               // the White Day picture has been earned
inline constexpr IntKey WhiteDayID{"WhiteDayID"};               // which picture
inline constexpr IntKey isRose{"isRose"};                       // the rose stands in the tank
inline constexpr IntKey DropFude{"DropFude"};                   // January's brush has been dropped
inline constexpr IntKey DropFude_February{"DropFude_February"}; // February's mitten has been dropped
inline constexpr IntKey OctoberEquipment_EatCount{"OctoberEquipment_EatCount"}; // bites of pumpkin
inline constexpr IntKey isDecember_NonStar{"isDecember_NonStar"};               // December's star has fallen

// The older picture games of single months. The keys of the current ones are in ArtworkConfigData.
inline constexpr IntKey JanuaryTimer_Flg{"JanuaryTimer_Flg"};
inline constexpr IntKey kakizome_Score{"kakizome_Score"};
inline constexpr IntKey completion_kakizome{"completion_kakizome"};
inline constexpr TextKey Last_JanuaryEquipment_at{"Last_JanuaryEquipment_at"};
inline constexpr IntKey FebruaryTimer_Flg{"FebruaryTimer_Flg"};
inline constexpr IntKey yuki_Score{"yuki_Score"};
inline constexpr IntKey completion_yuki{"completion_yuki"};
inline constexpr TextKey Last_FebruaryEquipment_at{"Last_FebruaryEquipment_at"};
inline constexpr IntKey MarchTimer_Flg{"MarchTimer_Flg"};
inline constexpr IntKey momo_Score{"momo_Score"};
inline constexpr IntKey completion_momo{"completion_momo"};
inline constexpr TextKey Last_MarchEquipment_at{"Last_MarchEquipment_at"};
inline constexpr IntKey AprilTimer_Flg{"AprilTimer_Flg"};
inline constexpr IntKey Easter_Score{"Easter_Score"};
inline constexpr IntKey completion_Easter{"completion_Easter"};
inline constexpr TextKey Last_AprilEquipment_at{"Last_AprilEquipment_at"};

// The first painting game, which only the start-up's migration still touches
inline constexpr IntKey completion_kaiga{"completion_kaiga", 1};
inline constexpr IntKey kaiga_houchi_jikan{"kaiga_houchi_jikan"}; // minutes left to paint alone
inline constexpr IntKey kaiga_Score{"kaiga_Score"};

// Enemies and the eel security
inline constexpr IntKey isEnemy{"isEnemy"};                   // 0, or the attacker's kind + 1
inline constexpr TextKey EnemyNotice_at{"EnemyNotice_at"};    // when the next enemy is due
inline constexpr IntKey ScheduledEnemyID{"ScheduledEnemyID"}; // its kind
inline constexpr IntKey IsChinnanago{"IsChinnanago"};         // the garden eels keep watch
/// Enemies repelled in this life, by kind 0 to 3. The names count from 1.
inline constexpr std::array BleakEnemy{IntKey{"BleakEnemy_1"}, IntKey{"BleakEnemy_2"}, IntKey{"BleakEnemy_3"},
                                       IntKey{"BleakEnemy_4"}};

// The counters that go into a life's record
inline constexpr auto recordedMeals = std::span(EatFood).first<6>();
inline constexpr auto recordedRepels = std::span(BleakEnemy).first<3>();
inline constexpr std::array deathCounts{NumberOfDeaths, NumberOfDeaths_adult, NumberOfDeaths_baby};

// Toys
inline constexpr IntKey isNui{"isNui"};                  // the plush is in the tank
inline constexpr TextKey SetNuiLast_at{"SetNuiLast_at"}; // when it was dropped
inline constexpr IntKey NuiNum{"NuiNum"};                // the picture it last showed
/// Whether each toy crab has been eaten.
inline constexpr std::array isKani{IntKey{"isKani_0"}, IntKey{"isKani_1"}, IntKey{"isKani_2"}};

// The babysitter
inline constexpr IntKey isBabySitter{"isBabySitter"};
inline constexpr IntKey BabySitterTime{"BabySitterTime"}; // minutes left of the stay
inline constexpr IntKey isYokokujyo{"isYokokujyo"};       // the thief's letter is up
inline constexpr IntKey ChangeItem{"ChangeItem"};         // the outfit: 0 plain, 1 pants, 2 thief
inline constexpr IntKey ChangeMorQi{"ChangeMorQi"};       // the scene in the shell

// Hospitality
inline constexpr IntKey isSetMorukisu{"isSetMorukisu"};         // a set is placed
inline constexpr IntKey setMorukisuID{"setMorukisuID"};         // 0 drink, 1 beer, 2 marshmallow, 3 sushi
inline constexpr TextKey SetMorukisu_at{"SetMorukisu_at"};      // when it was placed
inline constexpr IntKey BeerMorukisuCount{"BeerMorukisuCount"}; // glasses filled

// Rewarded videos
inline constexpr IntKey RewardTypeID{"RewardTypeID"};       // 1 revival, 2 shrimp, 3 scallop, 4 eels
inline constexpr IntKey isRefreshReward{"isRefreshReward"}; // the game has just reloaded its own scene

// Volumes, in tenths
inline constexpr FloatKey mainVolumeSlider{"mainVolumeSlider", 6}; // music
inline constexpr FloatKey subVolumeSlider{"subVolumeSlider", 10};  // effects

// The locker and what it carries
inline constexpr TextKey transferCode{"transferCode"}; // the locker key
inline constexpr TextKey researcherName{"researcherName"};
inline constexpr IntKey updateLocker_limit{"updateLocker_limit", 3}; // uploads left today
inline constexpr TextKey LastUpdateLocker_at{"LastUpdateLocker_at"};
inline constexpr IntKey goldShrimpOwed{"goldShrimpOwed"}; // a ticket is spent and its shrimp yet to come
inline constexpr IntKey wabi{"wabi"}; // while it is 0 the first ornament is granted, as an apology
inline constexpr TextKey availableGiftList{"availableGiftList", "0,0,0"};     // 1 for each gift costume owned
inline constexpr TextKey availableOkimonoList{"availableOkimonoList", "0,0"}; // 1 for each ornament owned

// The latest versions of the service's notice file that were acted on
inline constexpr IntKey NewsVersion{"NewsVersion"};       // the notice that opened by itself
inline constexpr IntKey OkimonoVersion{"OkimonoVersion"}; // the ornament file that was fetched

// Ornament layout. Never written: only the debug text shows these.
inline constexpr TextKey okimonoAnchorList_minX{"okimonoAnchorList_minX", "err"};
inline constexpr TextKey okimonoAnchorList_maxX{"okimonoAnchorList_maxX", "err"};
inline constexpr TextKey okimonoAnchorList_minY{"okimonoAnchorList_minY", "err"};
inline constexpr TextKey okimonoAnchorList_maxY{"okimonoAnchorList_maxY", "err"};
inline constexpr TextKey okimono_AspectRate{"okimono_AspectRate", "err"};

} // namespace morqi::key
