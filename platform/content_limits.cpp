/*
 * Words the content limits for messages and checks a raster's size against them, per side first
 * and then in all.
 */
#include "platform/content_limits.h"

#include <cmath>

namespace ge {

std::string ContentLimit::text() const {
    const std::string unit_text = unit;
    // Only exact multiples shorten: 64 << 20 bytes reads "64 MB", 2000 stays "2000 bytes".
    if (unit_text == "bytes" && value >= (1 << 20) && value % (1 << 20) == 0)
        return std::to_string(value >> 20) + " MB";
    return std::to_string(value) + " " + unit_text;
}

std::string raster_problem(double width, double height) {
    auto whole = [](double v) {
        return std::isfinite(v) && v < 1e15 ? std::to_string(static_cast<long long>(std::ceil(v)))
                                            : std::string("endless");
    };
    const std::string size = whole(width) + " x " + whole(height) + " pixels";
    const auto side = static_cast<double>(kLimits.raster_side.value);
    // Negated so that a NaN side, which fails any comparison, is refused too.
    if (!(width <= side && height <= side))
        return size + ": wider or taller than the limit of " + kLimits.raster_side.text();
    if (!(width * height <= static_cast<double>(kLimits.raster_pixels.value)))
        return size + ": more than the limit of " + kLimits.raster_pixels.text();
    return {};
}

}  // namespace ge
