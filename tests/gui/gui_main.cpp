#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char **argv)
{
    // Offscreen unless a test that needs a real X server asks for xcb.
    const QByteArray platform = qgetenv("OSTREL_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
