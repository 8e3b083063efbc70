#pragma once
// Pictures that are not drawings of our own: what comes from a download or a file, or is mixed by a rule.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morqi {

struct Bitmap {
    /// A small file can claim to hold a vast picture, so larger ones are never decoded.
    static constexpr int kLongestSide = 2048;

    /// The colour is not multiplied by the alpha.
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
        friend bool operator==(Pixel, Pixel) = default;
    };

    /// Nothing unless `file` is the whole content of a PNG or JPEG that is not too large. Any thread may
    /// call it.
    static std::optional<Bitmap> decode(const std::string& file);
    /// A drawing of assets/art, stretched to that size.
    static Bitmap ofDrawing(std::string_view art, int width, int height);

    std::string png() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< row by row, from the top
};

/// Makes sprites that a `Photo` of the scene can show.
namespace Texture2DExt {

std::string ToSprite(const Bitmap& texture);
/// Reads only the head of the file. Nothing unless it is that of a PNG or JPEG that is not too large.
std::optional<std::string> ToSprite(const std::filesystem::path& file);

} // namespace Texture2DExt

} // namespace morqi
