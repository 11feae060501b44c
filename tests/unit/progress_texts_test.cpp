#include <gtest/gtest.h>

#include "app/progress_texts.h"

TEST(ProgressTexts, StepCount)
{
    EXPECT_EQ(step_count_text(0, 1), QStringLiteral("1 of 1"));
    EXPECT_EQ(step_count_text(1, 6), QStringLiteral("2 of 6"));
    EXPECT_EQ(step_count_text(5, 6), QStringLiteral("6 of 6"));
}

TEST(ProgressTexts, Elapsed)
{
    const struct {
        qint64 seconds;
        const char *text;
    } cases[] = {
        {0, "running for 0 s"},          {1, "running for 1 s"},
        {12, "running for 12 s"},        {59, "running for 59 s"},
        {60, "running for 1 min 00 s"},  {65, "running for 1 min 05 s"},
        {299, "running for 4 min 59 s"}, {3600, "running for 60 min 00 s"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(elapsed_text(c.seconds), QLatin1String(c.text)) << c.seconds;
}
