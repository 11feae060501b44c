#include <gtest/gtest.h>

#include "app/danger_colour.h"

namespace {

Rgb grey(int level)
{
    return {level, level, level};
}

} // namespace

TEST(DangerColour, RelativeLuminanceFollowsWcag)
{
    const struct {
        Rgb colour;
        double luminance;
    } cases[] = {
        {grey(0), 0.0},        {grey(255), 1.0},       {{255, 0, 0}, 0.2126}, {{0, 255, 0}, 0.7152},
        {{0, 0, 255}, 0.0722}, {{0x8b, 0, 0}, 0.0549}, {grey(0x77), 0.1845},  {grey(0x35), 0.0356},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(relative_luminance(c.colour), c.luminance, 0.0005) << colour_name(c.colour).toStdString();
}

TEST(DangerColour, ContrastRatio)
{
    EXPECT_NEAR(contrast_ratio(grey(0), grey(255)), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(grey(255), grey(0)), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(grey(0x80), grey(0x80)), 1.0, 1e-9);
    // The well-known limit case: #777 on white just misses 4.5.
    EXPECT_NEAR(contrast_ratio(grey(0x77), grey(255)), 4.48, 0.01);
    EXPECT_NEAR(contrast_ratio(DANGER_RED, grey(255)), 10.0, 0.1);
}

TEST(DangerColour, KeepsDarkRedOnLightFacesAndLightensItOnDarkOnes)
{
    const struct {
        Rgb background;
        const char *text;
    } cases[] = {
        {grey(255), "#8b0000"},  {grey(0xef), "#8b0000"}, {{0xe1, 0xe1, 0xe1}, "#8b0000"},
        {grey(0x35), "#ff7070"}, {grey(0x40), "#ff8a8a"}, {grey(0x1e), "#ff2e2e"},
        {grey(0), "#eb0000"},    {grey(0x8a), "#4d0000"}, // a mid grey: darker, not lighter
    };
    for (const auto &c : cases) {
        const Rgb text = danger_text_colour(c.background);
        EXPECT_EQ(colour_name(text), QLatin1String(c.text)) << colour_name(c.background).toStdString();
        EXPECT_GE(contrast_ratio(text, c.background), MIN_TEXT_CONTRAST) << colour_name(c.background).toStdString();
        EXPECT_EQ(text.g, text.b) << "stays a red";
    }
}

TEST(DangerColour, WhereNoRedReachesTheMinimumTheBestOneIsTaken)
{
    // No red reaches 4.5 on a saturated red face; the result is still a red
    // and no other red does better.
    const Rgb face{0xcc, 0x00, 0x00};
    const Rgb text = danger_text_colour(face);
    EXPECT_EQ(text.g, text.b);
    EXPECT_GE(contrast_ratio(text, face), contrast_ratio(DANGER_RED, face));
}

TEST(DangerColour, Names)
{
    EXPECT_EQ(colour_name(DANGER_RED), QStringLiteral("#8b0000"));
    EXPECT_EQ(colour_name({255, 107, 107}), QStringLiteral("#ff6b6b"));
}
