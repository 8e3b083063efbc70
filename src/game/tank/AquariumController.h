#pragma once
// The tank's theme: its backdrop, its sand, and the colour of its water by the hour.

#include "game/core/GameComponent.h"

namespace morqi {

class Equipment;
class Growth;

class AquariumController : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The deep is lit while the creature is awake and wears a light.
    static constexpr int kDarkDeep = 2;
    static constexpr int kLitDeep = 3;

    void StartMethod_AquariumController() { ReloadTheme(); }
    /// Applies the saved theme again, after a change of light, sleep or hour.
    void ReloadTheme();
    /// A number outside the table gives the first theme.
    void ChangeTheme(int _num);
    /// The theme that a number stands for: itself, or the first theme when it is outside the table.
    static int knownTheme(const Tables& tables, int number);
    /// From 19:00 to 05:59 the water is dark and the moon is up.
    static bool isNight(int hour);
    /// The colour of the water of a theme at an hour.
    static const std::string& waterColour(const Aquarium& theme, int hour);

    /// Whether a costume that gives light is worn.
    bool CheckLight() const;
    bool isLit() const { return ThemeID == kLitDeep; }

    // The steps of a change of theme.
    void ChangeBackgroundImage(int _num);
    void ChangeSandImage(int _num);
    void ChangeWaterImage(int _num);
    /// The shapes that cover the moon's dark part take the colour of the night's water.
    void ChangeMoonImage(int _num);

    int ThemeID = 0;

private:
    const Aquarium& theme(int number) const;

    Peer<Equipment> _Equipment{scene};
    Peer<Growth> _Growth{scene};

    Image HeaderSpace{scene, "HeaderSpace"};
    Image WaterColorImage{scene, "WaterColorImage"};
    Image BackgroundImage{scene, "BackgroundImage"};
    Image SandImage{scene, "SandImage"};
    Image FooderSpace{scene, "FooderSpace"}; ///< the feeding strip
    std::array<Image, 4> moonCovers{Image{scene, "CoverLeft_MoonImage"}, Image{scene, "CoverRight_MoonImage"},
                                    Image{scene, "CoverAll_MoonImage"}, Image{scene, "UnmaskAll_MoonImage"}};
    /// The ticks in the settings. The lit deep has none of its own.
    std::vector<SceneObject> themeChosen = scene.list<SceneObject>("themeChosen", kLitDeep);
};

} // namespace morqi
