/*
 * Switches the application palette between a light and a dark one and reads back the palettes of
 * the window's numbered buttons. Buttons 4 to 8 must carry a red that stands out from the button
 * face, while buttons 1 to 3 and disabled buttons keep the theme's own text colour. One test
 * changes the palette while the window is open, the other before it is built. The palette is
 * shared by the whole application, so a guard made first in each test restores it last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QPushButton>

#include "app/danger_colour.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// By the WCAG formula, #8b0000 on this grey has a contrast of only about 1.2, so the red of the
// light theme cannot pass the 4.5 check here.
const QColor DARK_FACE(0x35, 0x35, 0x35);
// Its three channels are equal, so it can be mistaken neither for a red nor for the white of
// enabled text.
const QColor DARK_DISABLED_TEXT(0x7f, 0x7f, 0x7f);

// Colours as a dark desktop theme sets them.
QPalette dark_palette()
{
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, DARK_FACE);
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Button, DARK_FACE);
        palette.setColor(group, QPalette::ButtonText, Qt::white);
        palette.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    // Must follow the loop, which has just written white into the Disabled group too.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, DARK_DISABLED_TEXT);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, DARK_DISABLED_TEXT);
    return palette;
}

QPalette light_palette()
{
    QPalette palette;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(0xef, 0xef, 0xef));
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Button, QColor(0xef, 0xef, 0xef));
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xbe, 0xbe, 0xbe));
    return palette;
}

Rgb rgb(const QColor &colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

// Puts the application's palette back however the test ends.
struct PaletteGuard {
    // Copied when the guard is built, so the guard has to come before the first setPalette().
    // Declared first, it is also destroyed last, after the window.
    QPalette saved = QApplication::palette();
    ~PaletteGuard() { QApplication::setPalette(saved); }
};

void expect_readable_danger_text(const Ostrel &window, const QColor &face)
{
    for (int number = 4; number <= 8; ++number) {
        const QPalette palette = action_button(window, number)->palette();
        // Disabled is left out: its text is the theme's grey, which is not red and need not reach
        // the ratio.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor background = palette.color(group, QPalette::Button);
            const QColor text = palette.color(group, QPalette::ButtonText);
            EXPECT_EQ(background, face) << "button " << number << ": the face follows the theme";
            EXPECT_GE(contrast_ratio(rgb(text), rgb(background)), 4.5)
                << "button " << number << ": " << text.name().toStdString() << " on "
                << background.name().toStdString();
            // White fails the strict comparison (255 > 255), so plain theme text does not count as
            // red even though its contrast is high.
            EXPECT_TRUE(text.red() > text.green() && text.green() == text.blue())
                << "button " << number << " stays red: " << text.name().toStdString();
        }
    }
}

} // namespace

TEST(DangerText, ADarkThemeSwitchedAtRunTimeGetsARedThatReadsAndBackAgain)
{
    PaletteGuard guard;
    // Sets the starting colours explicitly, so the result does not depend on the desktop the test
    // runs on.
    QApplication::setPalette(light_palette());
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    window.show();
    settle();
    for (int number = 4; number <= 8; ++number)
        EXPECT_EQ(action_button(window, number)->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(QStringLiteral("#8b0000")));

    QApplication::setPalette(dark_palette());
    settle();
    expect_readable_danger_text(window, DARK_FACE);
    for (int number = 4; number <= 8; ++number) {
        QPushButton *button = action_button(window, number);
        EXPECT_NE(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(QStringLiteral("#8b0000")));
        EXPECT_EQ(button->palette().color(QPalette::Disabled, QPalette::ButtonText), DARK_DISABLED_TEXT)
            << "button " << number << ": a disabled button still looks disabled";
    }
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(action_button(window, number)->palette().color(QPalette::Active, QPalette::ButtonText),
                  QColor(Qt::white))
            << "button " << number << " keeps the theme's colour";
    // Disabled while a sequence runs: the theme's disabled look, not red.
    window.set_buttons_enabled(false);
    settle();
    for (int number = 4; number <= 8; ++number) {
        QPushButton *button = action_button(window, number);
        // A widget's palette reports the group it is being drawn with, so this also fails if the
        // buttons were not really disabled.
        EXPECT_EQ(button->palette().color(button->palette().currentColorGroup(), QPalette::ButtonText),
                  DARK_DISABLED_TEXT);
    }
    window.set_buttons_enabled(true);

    QApplication::setPalette(light_palette());
    settle();
    // Going back must give the exact first colour again, not a red still adjusted for the dark
    // face.
    for (int number = 4; number <= 8; ++number) {
        const QPalette palette = action_button(window, number)->palette();
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(QStringLiteral("#8b0000")));
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::ButtonText), QColor(QStringLiteral("#8b0000")));
        EXPECT_GE(contrast_ratio(DANGER_RED, rgb(palette.color(QPalette::Active, QPalette::Button))), 4.5);
    }
}

// Here the palette is set before the window exists, so the red must be right from construction,
// without a later palette change to trigger it.
TEST(DangerText, AWindowOpenedUnderADarkThemeStartsReadable)
{
    PaletteGuard guard;
    QApplication::setPalette(dark_palette());
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(0));
    window.show();
    settle();
    expect_readable_danger_text(window, DARK_FACE);
}
