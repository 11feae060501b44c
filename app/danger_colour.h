#pragma once

#include <QString>

// The text colour of the buttons that change the system: dark red, made
// lighter only where the theme's button face is too dark for it to be read.

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb &) const = default;
};

inline constexpr Rgb DANGER_RED{0x8b, 0x00, 0x00};
// WCAG 2.x level AA for normal text.
inline constexpr double MIN_TEXT_CONTRAST = 4.5;

// Relative luminance of an sRGB colour as WCAG 2.x defines it, 0 to 1.
double relative_luminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrast_ratio(Rgb a, Rgb b);

// DANGER_RED when it reaches MIN_TEXT_CONTRAST on `background`; otherwise the
// nearest red (same hue, full saturation) that does, lighter on a dark face
// and darker on a light one; where none does, the red with the best contrast.
Rgb danger_text_colour(Rgb background);

// "#rrggbb"
QString colour_name(Rgb colour);
