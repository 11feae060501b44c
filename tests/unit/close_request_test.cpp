#include <gtest/gtest.h>

#include "app/close_request.h"

TEST(CloseRequest, StayedOpenTextsSayWhereTheLogIsOrWhyItIsNot)
{
    const QString head = QStringLiteral("The commands did not all succeed, so Ostrel stayed open instead of "
                                        "closing.\n\nReview the log before rebooting: the system may not boot until "
                                        "the failure is repaired.");
    const QString path = QStringLiteral("/home/ann/ostrel-log-2026-12-15-141503.txt");
    EXPECT_EQ(stayed_open_text({}, {}), head);
    EXPECT_EQ(stayed_open_text(path, {}), head + QStringLiteral("\n\nThe log was saved to ") + path);
    EXPECT_EQ(stayed_open_text(path, QStringLiteral("No space left on device")),
              head + QStringLiteral("\n\nThe log could not be saved to ") + path +
                  QStringLiteral(": No space left on device"));
    EXPECT_EQ(stayed_open_stderr_line(path, {}),
              QStringLiteral("ostrel: the commands did not all succeed, so Ostrel stayed open; the log was saved to ") +
                  path + QLatin1Char('\n'));
    EXPECT_EQ(stayed_open_stderr_line(path, QStringLiteral("No space left on device")),
              QStringLiteral("ostrel: the commands did not all succeed, so Ostrel stayed open; the log could not be "
                             "saved to ") +
                  path + QStringLiteral(": No space left on device\n"));
}
