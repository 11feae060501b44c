#include "app/danger_colour.h"

#include <algorithm>
#include <cmath>

namespace {

double linear_channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int channel(double value)
{
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// Pure red (hue 0, saturation 100 %) at `lightness` per cent: 50 is #ff0000,
// above it white is mixed in, below it black.
Rgb red_at(int lightness)
{
    if (lightness <= 50)
        return {channel(lightness * 255.0 / 50.0), 0, 0};
    const int grey = channel((lightness - 50) * 255.0 / 50.0);
    return {255, grey, grey};
}

// The lightness of DANGER_RED (#8b0000 = 139 / 255 * 50, about 27 %).
constexpr int DANGER_LIGHTNESS = 27;
// Lighter than this it reads as pink-white rather than as a warning.
constexpr int LIGHTEST = 85;
constexpr int DARKEST = 5;

} // namespace

double relative_luminance(Rgb colour)
{
    return 0.2126 * linear_channel(colour.r) + 0.7152 * linear_channel(colour.g) + 0.0722 * linear_channel(colour.b);
}

double contrast_ratio(Rgb a, Rgb b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb danger_text_colour(Rgb background)
{
    if (contrast_ratio(DANGER_RED, background) >= MIN_TEXT_CONTRAST)
        return DANGER_RED;
    // A face darker than the red needs a lighter red, a lighter face a darker one.
    const bool go_lighter = relative_luminance(background) < relative_luminance(DANGER_RED) ||
                            contrast_ratio(red_at(LIGHTEST), background) > contrast_ratio(red_at(DARKEST), background);
    const int step = go_lighter ? 1 : -1;
    const int last = go_lighter ? LIGHTEST : DARKEST;
    Rgb best = DANGER_RED;
    for (int lightness = DANGER_LIGHTNESS + step; lightness != last + step; lightness += step) {
        const Rgb candidate = red_at(lightness);
        if (contrast_ratio(candidate, background) >= MIN_TEXT_CONTRAST)
            return candidate;
        if (contrast_ratio(candidate, background) > contrast_ratio(best, background))
            best = candidate;
    }
    return best;
}

QString colour_name(Rgb colour)
{
    return QStringLiteral("#%1%2%3")
        .arg(colour.r, 2, 16, QLatin1Char('0'))
        .arg(colour.g, 2, 16, QLatin1Char('0'))
        .arg(colour.b, 2, 16, QLatin1Char('0'));
}
