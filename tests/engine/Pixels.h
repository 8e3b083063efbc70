#pragma once
// Comparing pictures pixel by pixel.

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace morqi {

/// The largest difference of any channel of any pixel of two images of one size.
inline int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
        }
    return largest;
}

} // namespace morqi
