#pragma once

#include <optional>
#include <variant>

#include <QElapsedTimer>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "app/app_title.h"
#include "app/machine.h"
#include "exec/command_step.h"
#include "exec/post_queue.h"
#include "exec/runner.h"
#include "probe/boot_order.h"
#include "probe/disk_probes.h"
#include "probe/internal_systems.h"

struct FirmwareEntry;
struct GuardVerdict;
struct PortableInstallOutcome;
struct WindowsMenuFix;
class QAction;
class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

// The one window: the actions panel, the log view, the runner, and every action
// handler, probe and privileged-execution step as a method.
class Ostrel : public QWidget, public RunnerHost {
    Q_OBJECT

public:
    explicit Ostrel(Machine machine = {}, QWidget *parent = nullptr);
    ~Ostrel() override;

    // Log view. `log` may be called from any thread; it always goes through the
    // post queue, so lines appear in the order of the calls.
    void log(const QString &text, const QString &tag = QStringLiteral("out"));
    void clear_log();
    // Asks where to, then writes the log view's text to that file.
    void save_log();
    // Diagnose's findings and the listings they rest on, for a forum post,
    // onto the clipboard (diagnosis/forum_report.h).
    void copy_report();
    void set_buttons_enabled(bool enabled) override;

    Runner &runner() { return runner_; }
    const Machine &machine() const { return machine_; }
    const QList<QPushButton *> &buttons() const { return buttons_; }

    // Confirmed privileged execution.
    bool confirm(const QString &title, const QList<QStringList> &argv_list, const QString &extra = {});
    // The same, with the steps that keep their script under "Show Details…" (CommandStep).
    bool confirm(const QString &title, const CommandSequence &commands, const QString &extra = {});
    void announce_done(bool all_ok);
    // Logs a warning the user must act on after a changing sequence (the GRUB
    // answers not set, the ESP not switched): like a failure, it keeps the
    // window open when a close waits for the commands.
    void log_attention(const QString &text, const QString &tag = QStringLiteral("warn"));
    void run_privileged(const CommandSequence &commands, OnDone on_done = {});
    // The same, for an action that needs to know how each command went.
    void run_privileged_reported(const CommandSequence &commands, OnReport on_report);
    // `on_report` preceded by noting whether the changing sequence succeeded.
    OnReport noting_outcome(OnReport on_report);

    // Probes: synchronous, on the UI thread, under a busy cursor.
    QString device_of(const QString &mountpoint);
    // What `dev` is built on; stack_transport() and device_with_partitions()
    // read the transport and the name the dialogs show from it.
    DeviceAncestry device_ancestry(const QString &dev);
    // The device mounted at `mountpoint`, named and judged as the dialogs do.
    ShownDevice shown_device_of(const QString &mountpoint);
    // The running system as the dialogs show it, and whether it is on
    // soldered eMMC storage (which lsblk calls "mmc", as it does a card).
    RunningSystem running_system();
    QString device_transport(const QString &dev);
    QList<PartitionCandidate> vfat_partitions_on_disk_of(const QString &dev);
    QList<PartitionCandidate> vfat_partitions_on_disks(const DeviceAncestry &stack);
    std::optional<QString> esp_mountpoint();
    NvramSnapshot get_nvram_boot_order();
    std::optional<QList<BlockDevice>> attached_block_devices();
    // True when "/", whose stack has the transport `root_transport`, is a live
    // session's overlay (probe/live_session.h).
    bool live_session(const QString &root_transport);
    // The Linux systems on the internal drives, seen from `running`; or why
    // the drives could not be listed.
    std::variant<InternalSystemSurvey, QString> internal_systems(const RunningSystem &running);
    // The mounts at `dir` or under it; or why the mount table could not be read.
    std::variant<QStringList, QString> mounts_under(const QString &dir);

    // The eight actions.
    void action_diagnose();
    void action_show_menu();
    void action_update_grub();
    void action_reinstall_internal();
    void action_install_removable();
    void action_boot_order();
    void action_deep_clean();
    void action_post_upgrade();
    // Button 4 run from outside the internal Mint: its repair through a chroot.
    void rescue_internal(const RunningSystem &running, const QString &running_name);
    // Diagnose's offer, after its summary, to bring Windows back into the GRUB menu.
    void offer_windows_menu_fix(const WindowsMenuFix &fix);
    // Mint's loader also as the internal ESP's fallback loader, confirmed:
    // offered after Diagnose for `reason`, or asked for in the log's menu.
    void offer_fallback_loader_fix(const QString &reason);
    void action_fallback_loader_fix();
    // The firmware's BootNext set to Windows' entry, confirmed, then a restart offered.
    void action_restart_into_windows_once();
    // Dead and duplicate firmware entries removed, each after its variable was saved.
    void action_remove_dead_entries();

    // RunnerHost
    PostQueuePtr post_queue() const override { return queue_; }
    void append_log(const QString &text, const QString &tag) override;
    void inform(const QString &text) override;
    void step_started(int index, int count, const CommandStep &step) override;
    void sequence_ended() override;

    void show_error(const QString &title, const QString &text);
    // Shows a guard's refusal, if it has one, and says whether it did: the
    // handler then ends with nothing run.
    bool refused(const GuardVerdict &verdict);

    // A request to end the program from outside the window (SIGTERM at logout,
    // SIGINT, SIGHUP): honoured at once when nothing changes the system,
    // otherwise as soon as the running commands have ended, if they succeeded.
    void request_quit(int signal_number);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _build_ui();
    void _startup_checks();
    void btn(const QString &text, void (Ostrel::*command)(), bool danger = false);
    void run_handler(void (Ostrel::*command)());
    void report_restore(const PortableInstallOutcome &outcome, const NvramSnapshot &snapshot);
    bool changing_commands_running() const;
    QString chain_program() const;
    CommandStep pkexec_route_step(const CommandSequence &commands) const;
    void stay_open_after_failure();
    bool ended_well() const { return changes_succeeded_ && !attention_needed_; }
    bool tool_available(const QString &tool) const;
    QWidget *build_progress_panel();
    void show_log_menu(const QPoint &pos);
    void offer_restart(const FirmwareEntry &windows);
    void update_danger_text(QPushButton *button);
    void update_elapsed();

    Machine machine_;
    PostQueuePtr queue_;
    Runner runner_;
    QList<QPushButton *> buttons_;
    QTextEdit *logbox_ = nullptr;
    class QVBoxLayout *actions_layout_ = nullptr;
    QWidget *actions_panel_ = nullptr;
    QAction *save_log_action_ = nullptr;
    QAction *copy_report_action_ = nullptr;
    QAction *windows_once_action_ = nullptr;
    QAction *fallback_fix_action_ = nullptr;
    QAction *dead_entries_action_ = nullptr;
    QList<QPushButton *> danger_buttons_;
    // What runs now, shown under the note while a sequence runs.
    QWidget *progress_panel_ = nullptr;
    QLabel *progress_command_ = nullptr;
    QLabel *progress_elapsed_ = nullptr;
    QLabel *progress_step_ = nullptr;
    QProgressBar *progress_bar_ = nullptr;
    QTimer *elapsed_timer_ = nullptr;
    QElapsedTimer step_clock_;
    // The command that runs now, and whether its sequence changes the system
    // (one started through run_privileged): closing is then held back.
    std::optional<CommandStep> running_step_;
    bool sequence_changes_system_ = false;
    // How the last sequence that changes the system ended, as its report said;
    // a pending close waits for it and is kept only when it succeeded.
    bool changes_succeeded_ = true;
    // A completion callback logged a warning the user must act on
    // (log_attention): for a pending close it counts as a failure.
    bool attention_needed_ = false;
    bool close_when_done_ = false;
    // The pending close came from outside the window (a signal at logout),
    // where a dialog may never be seen.
    bool quit_requested_ = false;
};
