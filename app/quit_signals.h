#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM (logout, shutdown), SIGINT and SIGHUP into a call on the UI
// thread, instead of the default of dying on the spot: a root command that
// runs one step at a time as root would otherwise lose its later steps.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    QuitSignals(std::function<void(int signal_number)> on_signal, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    void read_signal();

    std::function<void(int)> on_signal_;
    QSocketNotifier *notifier_ = nullptr;
};
