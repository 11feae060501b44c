#include <QApplication>

#include "app/main_window.h"
#include "app/quit_signals.h"
#include "app/ui_language.h"

int main(int argc, char *argv[])
{
    // The program takes no arguments, and none reach Qt: a "-name" option would
    // otherwise change the window's class hint.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ostrel.Ostrel"));
    install_ui_translations(QLocale::system(), translation_dirs(QCoreApplication::applicationDirPath()));
    Ostrel window;
    QuitSignals quit_signals([&window](int signal_number) { window.request_quit(signal_number); });
    window.show();
    return app.exec();
}
