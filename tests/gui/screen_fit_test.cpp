// Runs on an offscreen screen of the size OSTREL_TEST_SCREEN names ("1366x768"),
// given to Qt's offscreen platform by tests/CMakeLists.txt, in the language
// OSTREL_TEST_LANGUAGE names ("de"; English without it): translations make
// the confirmations longer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "actions/deep_clean_plan.h"
#include "actions/menu_rebuild_plan.h"
#include "actions/portable_install_plan.h"
#include "app/ui_language.h"
#include "exec/privileged_plan.h"
#include "guards/bitlocker_warning.h"
#include "guards/guard_verdict.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

QSize configured_screen()
{
    const QStringList parts = qEnvironmentVariable("OSTREL_TEST_SCREEN").split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

bool inside(const QRect &outer, const QRect &inner)
{
    return outer.contains(inner.topLeft()) && outer.contains(inner.bottomRight());
}

// What the user can reach with the mouse in one open confirmation.
struct Reach {
    QRect screen;
    QRect dialog;
    QList<QRect> buttons; // Yes and No
    QList<QRect> buttons_with_details;
    QString text;
    bool scrolls = false;
};

// The texts of the confirmation's buttons, as the language shows them.
QString yes_text()
{
    return QCoreApplication::translate("Ostrel", "Yes");
}
QString no_text()
{
    return QCoreApplication::translate("Ostrel", "No");
}
QString details_text()
{
    return QCoreApplication::translate("QMessageBox", "Show Details...");
}

QAbstractButton *button_of(QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (button->text().remove(QLatin1Char('&')).startsWith(text))
            return button;
    }
    return nullptr;
}

QList<QRect> yes_and_no(QMessageBox &box)
{
    QList<QRect> rects;
    for (const QString &text : {yes_text(), no_text()}) {
        if (QAbstractButton *button = button_of(box, text))
            rects << QRect(button->mapToGlobal(QPoint()), button->size());
    }
    return rects;
}

// Opens the confirmation, looks at it, opens its details when it has them,
// looks again, then answers No.
Reach reach_of(Ostrel &window, const CommandSequence &commands, const QString &explanation)
{
    Reach reach;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (clock.elapsed() > 10'000 && QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        poll.stop();
        reach.screen = box->screen()->availableGeometry();
        reach.dialog = QRect(box->mapToGlobal(QPoint()), box->size());
        reach.buttons = yes_and_no(*box);
        reach.text = box->text();
        reach.scrolls = box->findChild<QWidget *>(QStringLiteral("message_scroll")) != nullptr;
        if (QAbstractButton *details = button_of(*box, details_text())) {
            details->click();
            QApplication::processEvents();
            QApplication::processEvents();
            reach.buttons_with_details = yes_and_no(*box);
        }
        button_of(*box, no_text())->click();
    });
    poll.start();
    EXPECT_FALSE(window.confirm(QStringLiteral("Test"), commands, explanation));
    return reach;
}

QStringList foreign_scripts(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/etc/grub.d/%1_boot_repair_leftover").arg(10 + i);
    return paths;
}

struct FitCase {
    const char *name;
    CommandSequence commands;
    QString explanation;
    std::optional<bool> scrolls; // nullopt: whichever the screen needs
};

TEST(ScreenFit, ConfirmationsKeepYesAndNoOnTheScreen)
{
    ASSERT_TRUE(configured_screen().isValid()) << "OSTREL_TEST_SCREEN is not set";
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), configured_screen());
    const QString language = qEnvironmentVariable("OSTREL_TEST_LANGUAGE");
    if (!language.isEmpty()) {
        ASSERT_EQ(install_ui_translations(QLocale(language), {QStringLiteral(OSTREL_QM_DIR)}), language);
    }

    const NvramSnapshot snapshot{QStringLiteral("0001,0000,2001"), QStringLiteral("0001")};
    const std::optional<QString> by_id =
        QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1");
    const QString bitlocker_unchecked = bitlocker_warning(BitLockerScan{});
    const FitCase cases[] = {
        {"5 install", portable_install_sequence(QStringLiteral("/boot/efi"), snapshot, by_id),
         with_guard_notes(portable_install_explanation(QStringLiteral("/dev/sdb2"), QStringLiteral("usb"),
                                                       QStringLiteral("/dev/sdb1"), QStringLiteral("usb"), by_id),
                          {{std::nullopt, bitlocker_unchecked}}),
         std::nullopt},
        {"7 deep clean of 80 foreign scripts",
         deep_clean_sequence(foreign_scripts(80), QStringLiteral("/boot/efi"), OldGrub::Present),
         deep_clean_explanation(foreign_scripts(80), {}, OldGrub::Present,
                                {QStringLiteral("/dev/nvme0n1p2"), QStringLiteral("nvme")},
                                {QStringLiteral("/dev/nvme0n1p1"), QStringLiteral("nvme")}),
         true},
        // A short confirmation keeps the message box's own layout.
        {"3 rebuild menu", menu_rebuild_sequence(), menu_rebuild_tip(), false},
    };
    ScenarioMachine m;
    m.use();
    Ostrel window(m.machine(1000));
    window.show();
    settle();
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Reach reach = reach_of(window, c.commands, c.explanation);
        ASSERT_EQ(reach.buttons.size(), 2);
        EXPECT_TRUE(inside(reach.screen, reach.dialog)) << reach.dialog.height() << " px tall";
        for (const QRect &button : reach.buttons)
            EXPECT_TRUE(inside(reach.screen, button));
        for (const QRect &button : reach.buttons_with_details)
            EXPECT_TRUE(inside(reach.screen, button)) << "with the details open";
        // The text is the confirmation's own, whole, whether it scrolls or not.
        EXPECT_EQ(reach.text, confirmation_of(c.commands, c.explanation).text);
        if (c.scrolls) {
            EXPECT_EQ(reach.scrolls, *c.scrolls);
        }
    }
}

} // namespace
