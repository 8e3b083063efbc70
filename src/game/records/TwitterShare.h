#pragma once
// Shares the picture on the record book's open page.

#include "engine/Texture.h"
#include "game/core/GameComponent.h"
#include "game/records/ShareSheet.h"

namespace morqi {

class generatinController;

class TwitterShare : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// With the game's two hashtags.
    void ShareGeneImage();
    void ShareProfileImage() { ShareGeneImage(); }
    void SNSGeneShare(std::string setText, Texture obj);

    // Each with a subject and a text of its own. They log what the player did on the sheet.
    void ShareToInstagram();
    void ShareToInstagram2();

    /// A whole portrait, at the size in which it is shared.
    Texture TextureFromSprite(const Sprite& sprite) const { return portraitStudio.photograph(sprite); }
    Texture ConvertSpriteToTexture(const Sprite& sprite) const { return TextureFromSprite(sprite); }

private:
    Routine shareAfterThisFrame(std::string setText, Texture obj);
    Routine shareAfterNextFrame();
    Texture openPicture() const;
    /// Writes the JPEG, in place of the last one.
    Shared parcel(const Texture& picture, int quality, std::string subject, std::string text);

    Peer<generatinController> _generatinController{scene};
    Peer<ShareSheet> _ShareSheet{scene};

    Studio portraitStudio{scene, "portraitStudio"};
};

} // namespace morqi
