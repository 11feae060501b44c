#include "diagnosis/forum_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "diagnosis/diagnose_summary.h"
#include "exec/shell_quote.h"
#include "exec/text_decode.h"
#include "exec/tool_query.h"
#include "guards/secure_boot_guard.h"
#include "probe/grub_defaults.h"

namespace {

// Files of a few lines; a bigger one is cut, not read to its end.
constexpr qint64 REPORT_FILE_MAX_BYTES = 1024 * 1024;

QString replaced_word(QString text, const QString &word, const QString &placeholder)
{
    if (word.size() < 2)
        return text;
    const QRegularExpression whole(QStringLiteral("(?<![\\w.-])") + QRegularExpression::escape(word) +
                                   QStringLiteral("(?![\\w-])"));
    return text.replace(whole, placeholder);
}

ReportSection query_section(const QString &title, const QStringList &argv)
{
    ReportSection section{title, render_argv(argv), {}};
    const std::optional<ProcessResult> result =
        query_tool(argv, {{QByteArrayLiteral("LC_ALL"), QByteArrayLiteral("C")}});
    if (!result)
        //: %1 is a program such as lsblk
        section.text = QStringLiteral("(%1)\n").arg(
            QCoreApplication::translate("ForumReport", "%1 is not installed").arg(argv.front()));
    else if (result->code != 0 && result->out.isEmpty())
        //: %1 is the program's exit status, a number
        section.text = QStringLiteral("(%1) %2").arg(
            QCoreApplication::translate("ForumReport", "exit status %1").arg(result->code), result->err);
    else
        section.text = result->out;
    return section;
}

QString read_text(const QString &root, const QString &path)
{
    QFile file(root + path);
    if (!file.open(QIODevice::ReadOnly))
        // In parentheses whatever the language: menu_section tells it from the file by them.
        //: %1 is a file such as /boot/grub/grub.cfg, %2 the system's reason
        return QStringLiteral("(%1)\n").arg(
            QCoreApplication::translate("ForumReport", "%1 could not be read: %2").arg(path, file.errorString()));
    return decode_locale(file.read(REPORT_FILE_MAX_BYTES));
}

ReportSection menu_section(const QString &root)
{
    const QString title = QCoreApplication::translate("ForumReport", "GRUB menu entries");
    const QString path = QStringLiteral("/boot/grub/grub.cfg");
    const QString text = read_text(root, path);
    if (text.startsWith(QLatin1Char('(')))
        return {title, path, text};
    QStringList entries;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("menuentry ")) || trimmed.startsWith(QLatin1String("submenu ")))
            entries << line;
    }
    return {title, path, entries.join(QLatin1Char('\n')) + QLatin1Char('\n')};
}

ReportSection settings_section(const QString &root)
{
    const GrubDefaultsFiles read = read_grub_defaults_files(root);
    QString text;
    for (const GrubDefaultsFile &file : read.files)
        text += QStringLiteral("--- %1\n").arg(file.path) + file.text;
    if (read.unreadable)
        text += QStringLiteral("(%1)\n").arg(*read.unreadable);
    return {QCoreApplication::translate("ForumReport", "GRUB settings"),
            GRUB_DEFAULTS_FILE + QStringLiteral(", ") + GRUB_DEFAULTS_DIR, text};
}

ReportSection secure_boot_section(const QString &root)
{
    const SecureBootReading reading = read_secure_boot_reading(root);
    using State = SecureBootReading::State;
    //: Whether Secure Boot is on, under the report's "Secure Boot" heading
    const QString on = QCoreApplication::translate("ForumReport", "on", "Secure Boot state");
    //: Whether Secure Boot is on, under the report's "Secure Boot" heading
    const QString off = QCoreApplication::translate("ForumReport", "off", "Secure Boot state");
    //: %1 is why the Secure Boot variable could not be read
    const QString unknown = QCoreApplication::translate("ForumReport", "unknown (%1)", "Secure Boot state");
    const QString text = reading.state == State::On    ? on
                         : reading.state == State::Off ? off
                                                       : unknown.arg(reading.unreadable);
    return {QCoreApplication::translate("ForumReport", "Secure Boot"),
            QStringLiteral("/sys/firmware/efi/efivars/SecureBoot-*"), text + QLatin1Char('\n')};
}

void collect_serials(const QJsonArray &nodes, QStringList &serials)
{
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonObject node = nodes.at(i).toObject();
        const QString serial = node.value(QLatin1String("serial")).toString().trimmed();
        if (serial.size() >= 4 && !serials.contains(serial))
            serials << serial;
        collect_serials(node.value(QLatin1String("children")).toArray(), serials);
    }
}

} // namespace

QString report_replaced_note()
{
    //: %1 to %4 are the placeholders the report carries instead: keep each where its name is
    return QCoreApplication::translate("ForumReport", "Replaced: the host name by %1, the user name by %2, the disks' "
                                                      "serial numbers by %3, network addresses (MAC) by %4.")
        .arg(QStringLiteral("<host>"), QStringLiteral("<user>"), QStringLiteral("<serial>"), QStringLiteral("<mac>"));
}

QString copy_report_label()
{
    return QCoreApplication::translate("ForumReport", "Copy report");
}

QString report_copied_note()
{
    // The space leaves room for the replaced note after it.
    return QLatin1Char('\n') +
           QCoreApplication::translate("ForumReport",
                                       "The report is on the clipboard, wrapped for a forum post: paste it there "
                                       "(Ctrl+V).") +
           QLatin1Char(' ');
}

QString redacted(const QString &text, const Redaction &redaction)
{
    QString out = text;
    for (const QString &serial : redaction.serials)
        out.replace(serial, QStringLiteral("<serial>"));
    out = replaced_word(out, redaction.host, QStringLiteral("<host>"));
    if (redaction.user != QLatin1String("root"))
        out = replaced_word(out, redaction.user, QStringLiteral("<user>"));
    static const QRegularExpression mac(QStringLiteral("MAC\\([0-9A-Fa-f]{12}"));
    return out.replace(mac, QStringLiteral("MAC(<mac>"));
}

QString forum_report(const QString &title, const QList<LogLine> &findings, const QList<ReportSection> &sections,
                     const Redaction &redaction)
{
    //: %1 is the program's name and version, such as "Ostrel 3.2.0"
    QString text = QStringLiteral("[code]\n") + QCoreApplication::translate("ForumReport", "%1 report.").arg(title) +
                   QLatin1Char(' ') + report_replaced_note() + QLatin1Char('\n') + summary_header();
    for (const LogLine &line : findings)
        text += line.text;
    for (const ReportSection &section : sections) {
        text += QStringLiteral("\n### %1 (%2)\n").arg(section.title, section.command) + section.text;
        if (!section.text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
    }
    return redacted(text, redaction) + QStringLiteral("[/code]\n");
}

QList<ReportSection> gather_report_sections(const QString &root)
{
    return {
        query_section(QCoreApplication::translate("ForumReport", "Block devices"),
                      {QStringLiteral("lsblk"), QStringLiteral("-o"),
                       QStringLiteral("NAME,TRAN,TYPE,FSTYPE,SIZE,PARTUUID,PARTTYPE,MOUNTPOINT")}),
        query_section(QCoreApplication::translate("ForumReport", "Firmware boot entries"),
                      {QStringLiteral("efibootmgr"), QStringLiteral("-v")}),
        query_section(QCoreApplication::translate("ForumReport", "Mounts"),
                      {QStringLiteral("findmnt"), QStringLiteral("-o"), QStringLiteral("TARGET,SOURCE,FSTYPE,OPTIONS"),
                       QStringLiteral("-t"), QStringLiteral("ext4,btrfs,xfs,vfat,ntfs,ntfs3,fuseblk")}),
        menu_section(root),
        settings_section(root),
        secure_boot_section(root),
    };
}

Redaction gather_redaction(const QString &root)
{
    Redaction redaction;
    QFile host(root + QStringLiteral("/proc/sys/kernel/hostname"));
    if (host.open(QIODevice::ReadOnly))
        redaction.host = QString::fromUtf8(host.read(256)).trimmed();
    redaction.user = qEnvironmentVariable("SUDO_USER", qEnvironmentVariable("USER"));
    const std::optional<ProcessResult> lsblk = query_tool(
        {QStringLiteral("lsblk"), QStringLiteral("-J"), QStringLiteral("-o"), QStringLiteral("NAME,SERIAL")});
    if (lsblk && lsblk->code == 0) {
        collect_serials(
            QJsonDocument::fromJson(lsblk->out.toUtf8()).object().value(QLatin1String("blockdevices")).toArray(),
            redaction.serials);
    }
    return redaction;
}
