<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppTitle</name>
    <message>
        <source>Ostrel vers %1</source>
        <extracomment>The window&apos;s title; %1 is the version, such as 3.2.0.</extracomment>
        <translation>Ostrel Version %1</translation>
    </message>
</context>
<context>
    <name>Bitlocker</name>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk hat kein Blockgerät aufgelistet</translation>
    </message>
</context>
<context>
    <name>BitlockerFindings</name>
    <message>
        <source>the block devices could not be read</source>
        <translation>die Blockgeräte konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk hat kein Blockgerät aufgelistet</translation>
    </message>
    <message>
        <source>Before that: whether Windows uses BitLocker was not checked; if it does, have its recovery key at hand and suspend BitLocker in Windows first.</source>
        <translation>Vorher: Ob Windows BitLocker verwendet, wurde nicht geprüft; falls ja, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker zuerst in Windows an.</translation>
    </message>
    <message>
        <source>Before that: %1 is encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 is a partition such as sda3</extracomment>
        <translation>Vorher: %1 ist mit BitLocker verschlüsselt, halten Sie daher den Wiederherstellungsschlüssel bereit und halten Sie BitLocker zuerst in Windows an.</translation>
    </message>
    <message numerus="yes">
        <source>Before that: %1 are encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;</extracomment>
        <translation>
            <numerusform>Vorher: %1 ist mit BitLocker verschlüsselt, halten Sie daher den Wiederherstellungsschlüssel bereit und halten Sie BitLocker zuerst in Windows an.</numerusform>
            <numerusform>Vorher: %1 sind mit BitLocker verschlüsselt, halten Sie daher den Wiederherstellungsschlüssel bereit und halten Sie BitLocker zuerst in Windows an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whether a partition is encrypted with BitLocker was not checked (%1).</source>
        <extracomment>%1 is why the partitions could not be listed</extracomment>
        <translation>Ob eine Partition mit BitLocker verschlüsselt ist, wurde nicht geprüft (%1).</translation>
    </message>
    <message>
        <source>%1 is encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 is a partition such as sda3, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>%1 ist mit BitLocker verschlüsselt: Eine Änderung daran, wie dieser Rechner startet (Knöpfe 4 bis 8), kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt. → Bevor Sie diese Knöpfe drücken, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 are encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>
            <numerusform>%1 ist mit BitLocker verschlüsselt: Eine Änderung daran, wie dieser Rechner startet (Knöpfe 4 bis 8), kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt. → Bevor Sie diese Knöpfe drücken, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2).</numerusform>
            <numerusform>%1 sind mit BitLocker verschlüsselt: Eine Änderung daran, wie dieser Rechner startet (Knöpfe 4 bis 8), kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt. → Bevor Sie diese Knöpfe drücken, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BitlockerWarning</name>
    <message>
        <source>&quot;Suspend protection&quot; in Windows&apos; BitLocker settings</source>
        <translation>„Schutz anhalten“ in den BitLocker-Einstellungen von Windows</translation>
    </message>
    <message>
        <source>BitLocker: whether a partition of this machine is encrypted with BitLocker could not be checked (%1). If Windows uses BitLocker, this change to how the machine starts can make it ask for its recovery key at the next start: have the key at hand and suspend BitLocker in Windows first (%2).</source>
        <extracomment>%1 is why lsblk could not be read, %2 where BitLocker is suspended (&quot;Suspend protection&quot; in ...)</extracomment>
        <translation>BitLocker: Ob eine Partition dieses Rechners mit BitLocker verschlüsselt ist, konnte nicht geprüft werden (%1). Falls Windows BitLocker verwendet, kann diese Änderung daran, wie der Rechner startet, dazu führen, dass Windows beim nächsten Start nach seinem Wiederherstellungsschlüssel fragt: Halten Sie den Schlüssel bereit und halten Sie BitLocker zuerst in Windows an (%2).</translation>
    </message>
    <message>
        <source>BitLocker: %1 is encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 is a partition such as /dev/nvme0n1p3, %2 where BitLocker is suspended</extracomment>
        <translation>BitLocker: %1 ist mit BitLocker verschlüsselt. Diese Änderung daran, wie der Rechner startet, kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt, und ohne den Schlüssel bleiben Windows und seine Dateien gesperrt. Bevor Sie fortfahren, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2). Ostrel ändert keine Secure-Boot- oder TPM-Einstellung.</translation>
    </message>
    <message numerus="yes">
        <source>BitLocker: %1 are encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 lists the partitions (&quot;/dev/nvme0n1p3 and /dev/sda2&quot;), %2 where BitLocker is suspended</extracomment>
        <translation>
            <numerusform>BitLocker: %1 ist mit BitLocker verschlüsselt. Diese Änderung daran, wie der Rechner startet, kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt, und ohne den Schlüssel bleiben Windows und seine Dateien gesperrt. Bevor Sie fortfahren, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2). Ostrel ändert keine Secure-Boot- oder TPM-Einstellung.</numerusform>
            <numerusform>BitLocker: %1 sind mit BitLocker verschlüsselt. Diese Änderung daran, wie der Rechner startet, kann dazu führen, dass Windows beim nächsten Start nach seinem BitLocker-Wiederherstellungsschlüssel fragt, und ohne den Schlüssel bleiben Windows und seine Dateien gesperrt. Bevor Sie fortfahren, halten Sie den Wiederherstellungsschlüssel bereit und halten Sie BitLocker in Windows an (%2). Ostrel ändert keine Secure-Boot- oder TPM-Einstellung.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BootCurrentFinding</name>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, not from Boot%3 %4, which the boot order puts first: it was picked by hand in the firmware&apos;s boot menu or for this one start, or this firmware does not follow its boot order. → nothing to do if it was picked; if every start goes this way, put Mint first in the firmware&apos;s own set-up screen as well.</source>
        <extracomment>%1 and %2 are the number and label of the entry this start came from, %3 and %4 Mint&apos;s</extracomment>
        <translation>Dieser Start erfolgte über Boot%1 %2, nicht über Boot%3 %4, den die Startreihenfolge an die erste Stelle setzt: Der Eintrag wurde im Boot-Menü der Firmware von Hand oder nur für diesen einen Start gewählt, oder diese Firmware hält sich nicht an ihre Startreihenfolge. → Nichts zu tun, falls er gewählt wurde; falls jeder Start so verläuft, setzen Sie Mint zusätzlich in den Firmware-Einstellungen (BIOS/UEFI-Setup) selbst an die erste Stelle.</translation>
    </message>
    <message>
        <source>The firmware did not say which entry started this boot (efibootmgr lists no BootCurrent), so whether it keeps its boot order was not checked.</source>
        <translation>Die Firmware hat nicht angegeben, über welchen Eintrag dieser Start erfolgte (efibootmgr zeigt kein BootCurrent an), daher wurde nicht geprüft, ob sie sich an ihre Startreihenfolge hält.</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, but the firmware&apos;s boot order begins with Boot%3 %4: Mint was picked by hand in the firmware&apos;s boot menu, or the order was changed since this start. If you had put Mint first (button 6) before this start, this firmware did not keep that order. → put Mint first in the firmware&apos;s own set-up screen as well: some firmware keeps only an order set there.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, which this start came from, %3 and %4 the first entry&apos;s</extracomment>
        <translation>Dieser Start erfolgte über Boot%1 %2, aber die Startreihenfolge der Firmware beginnt mit Boot%3 %4: Mint wurde im Boot-Menü der Firmware von Hand gewählt, oder die Reihenfolge wurde seit diesem Start geändert. Falls Sie Mint vor diesem Start an die erste Stelle gesetzt hatten (Knopf 6), hat diese Firmware diese Reihenfolge nicht beibehalten. → Setzen Sie Mint zusätzlich in den Firmware-Einstellungen (BIOS/UEFI-Setup) selbst an die erste Stelle: Manche Firmware behält nur eine dort eingestellte Reihenfolge bei.</translation>
    </message>
</context>
<context>
    <name>BootEntryFindings</name>
    <message>
        <source>USB ESP (%1)</source>
        <extracomment>%1 is a partition such as sdb1</extracomment>
        <translation>USB-ESP (%1)</translation>
    </message>
    <message>
        <source>USB partition (%1)</source>
        <extracomment>%1 is a partition such as sdb2</extracomment>
        <translation>USB-Partition (%1)</translation>
    </message>
    <message>
        <source>internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>interne ESP (%1)</translation>
    </message>
    <message>
        <source>internal partition (%1)</source>
        <extracomment>%1 is a partition such as sda2</extracomment>
        <translation>interne Partition (%1)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (the entry names no file)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points, such as &quot;internal ESP (sda1)&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (der Eintrag nennt keine Datei)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: only root can read that ESP)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (nicht geprüft: Nur root kann diese ESP lesen)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 present</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 vorhanden</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: this entry cannot boot. → press 4%5 (it reinstalls GRUB and renews the entry).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file; %5 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>Boot%1 %2 → %3, aber %4 fehlt dort: Dieser Eintrag kann nicht starten. → Drücken Sie Knopf 4%5 (er installiert GRUB neu und erneuert den Eintrag).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: a stale entry that cannot boot. → harmless while it does not boot first (see the boot order below).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file</extracomment>
        <translation>Boot%1 %2 → %3, aber %4 fehlt dort: ein veralteter Eintrag, der nicht starten kann. → Harmlos, solange er nicht als Erster startet (siehe die Startreihenfolge unten).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → eine Partition (nicht geprüft: Die Blockgeräte konnten nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 the loader file it names</extracomment>
        <translation>Boot%1 %2 → %3 (nicht geprüft: Die Blockgeräte konnten nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition that is not attached (stale, unless that drive is unplugged now). → plug that drive in, or leave it: the firmware skips it.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → eine Partition, die nicht angeschlossen ist (veraltet, es sei denn, das Laufwerk ist gerade abgezogen). → Schließen Sie das Laufwerk an oder lassen Sie den Eintrag: Die Firmware überspringt ihn.</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the mount table could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (nicht geprüft: Die Einhängetabelle konnte nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: that ESP is not mounted)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (nicht geprüft: Diese ESP ist nicht eingehängt)</translation>
    </message>
    <message>
        <source>The firmware has no boot order. → press 6 and enter %1</source>
        <extracomment>%1 is the number of Mint&apos;s firmware entry, such as 0001</extracomment>
        <translation>Die Firmware hat keine Startreihenfolge. → Drücken Sie Knopf 6 und geben Sie %1 ein</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first: Mint on the internal drive.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 startet zuerst: Mint auf dem internen Laufwerk.</translation>
    </message>
    <message>
        <source>Windows Boot Manager (Boot%1) boots first, before %2 (Boot%3): the machine starts Windows without showing the GRUB menu, as after a Windows update. → press 6 and enter %4</source>
        <extracomment>%1 is Windows&apos; entry number, %2 and %3 Mint&apos;s entry label and number, %4 a boot order such as 0001,0000,0002</extracomment>
        <translation>Windows Boot Manager (Boot%1) startet zuerst, vor %2 (Boot%3): Der Rechner startet Windows, ohne das GRUB-Menü anzuzeigen, wie nach einem Windows-Update. → Drücken Sie Knopf 6 und geben Sie %4 ein</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). → press 6 and enter %5</source>
        <extracomment>%1 and %2 are the first entry&apos;s number and label, %3 and %4 Mint&apos;s, %5 a boot order such as 0001,0000</extracomment>
        <translation>Boot%1 %2 startet zuerst, nicht Mint auf dem internen Laufwerk (Boot%3 %4). → Drücken Sie Knopf 6 und geben Sie %5 ein</translation>
    </message>
    <message>
        <source>Boot%1 %2 is this Mint&apos;s entry (it starts the ESP at /boot/efi, %3); Boot%4 %5 starts the GRUB on %6, another ESP (another system&apos;s, or an old copy).</source>
        <extracomment>%1 and %2 are Mint&apos;s entry number and label, %3 its ESP such as sda1; %4 and %5 the other entry&apos;s number and label, %6 the other ESP</extracomment>
        <translation>Boot%1 %2 ist der Eintrag dieses Mint (er startet die ESP unter /boot/efi, %3); Boot%4 %5 startet das GRUB auf %6, einer anderen ESP (der eines anderen Systems oder einer alten Kopie).</translation>
    </message>
    <message>
        <source>→ press 6</source>
        <extracomment>Must read exactly as &quot;→ press 6&quot; does in this context&apos;s &quot;→ press 6 and enter %1&quot; advice: the BitLocker caution goes after every line that holds it</extracomment>
        <translation>→ Drücken Sie Knopf 6</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so the &quot;ubuntu&quot; entry and the boot order were not checked.</source>
        <extracomment>%1 is why efibootmgr could not list them</extracomment>
        <translation>Die Booteinträge der Firmware konnten nicht gelesen werden (%1), daher wurden der „ubuntu“-Eintrag und die Startreihenfolge nicht geprüft.</translation>
    </message>
    <message>
        <source> from the internal Mint</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence</extracomment>
        <translation> im internen Mint</translation>
    </message>
    <message>
        <source>The firmware has no &quot;ubuntu&quot; entry for Mint on the internal drive, so it cannot start GRUB from there. → press 4%1 (it creates the entry).</source>
        <extracomment>%1 says where to press 4 from: &quot; from the internal Mint&quot;, or &quot;, which from here repairs ...&quot;</extracomment>
        <translation>Die Firmware hat keinen „ubuntu“-Eintrag für Mint auf dem internen Laufwerk und kann GRUB daher nicht von dort starten. → Drücken Sie Knopf 4%1 (er erstellt den Eintrag).</translation>
    </message>
</context>
<context>
    <name>BootLoaderFile</name>
    <message>
        <source>its .sbat section is larger than %1 bytes</source>
        <extracomment>Why a boot loader file could not be judged; %1 is a number of bytes</extracomment>
        <translation>sein .sbat-Abschnitt ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>its .sbat section could not be read (%1)</source>
        <extracomment>%1 is why the file could not be read</extracomment>
        <translation>sein .sbat-Abschnitt konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>its .sbat section is not of the expected form</source>
        <translation>sein .sbat-Abschnitt hat nicht die erwartete Form</translation>
    </message>
</context>
<context>
    <name>BootOrder</name>
    <message>
        <source>Restoring internal drive boot priority</source>
        <translation>Startpriorität des internen Laufwerks wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. Use button 6 if needed.</source>
        <translation>Der interne „ubuntu“-Eintrag im NVRAM konnte nicht ermittelt werden -- die Startreihenfolge wurde nicht angepasst. Verwenden Sie bei Bedarf Knopf 6.</translation>
    </message>
    <message>
        <source>%1 not found.</source>
        <extracomment>%1 is the program efibootmgr</extracomment>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 Internal drive (%2) restored to boot priority 1.
Full boot order: %3</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;, %2 a firmware entry such as Boot0001, %3 the firmware&apos;s boot order such as 0001,0000</extracomment>
        <translation>%1 Internes Laufwerk (%2) wieder auf Startpriorität 1 gesetzt.
Vollständige Startreihenfolge: %3</translation>
    </message>
    <message>
        <source>%1 exited %2 -- check boot order manually with button 6.</source>
        <extracomment>%1 is the command efibootmgr -o, %2 its exit status</extracomment>
        <translation>%1 wurde mit Status %2 beendet -- prüfen Sie die Startreihenfolge von Hand mit Knopf 6.</translation>
    </message>
</context>
<context>
    <name>BootOrderChangePlan</name>
    <message>
        <source>Change boot order</source>
        <translation>Startreihenfolge ändern</translation>
    </message>
    <message>
        <source>Change UEFI boot order</source>
        <translation>UEFI-Startreihenfolge ändern</translation>
    </message>
    <message>
        <source>Current UEFI entries</source>
        <translation>Aktuelle UEFI-Einträge</translation>
    </message>
    <message>
        <source>efibootmgr is not installed.</source>
        <translation>efibootmgr ist nicht installiert.</translation>
    </message>
    <message>
        <source>Current entries are shown in the log.

Enter the new BootOrder as comma-separated 4-digit numbers,
first = highest priority. Example:  0001,0000,0003</source>
        <extracomment>BootOrder is the firmware variable&apos;s name; the numbers are what the user types.</extracomment>
        <translation>Die aktuellen Einträge werden im Protokoll angezeigt.

Geben Sie die neue BootOrder als kommagetrennte 4-stellige Nummern ein,
erste = höchste Priorität. Beispiel:  0001,0000,0003</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a valid BootOrder (expected comma-separated 4-digit hex numbers).</source>
        <translation>Das sieht nicht nach einer gültigen BootOrder aus (erwartet werden kommagetrennte 4-stellige Hexadezimalzahlen).</translation>
    </message>
    <message>
        <source>efibootmgr failed:
%1</source>
        <extracomment>%1 is efibootmgr&apos;s own error message, on the lines below.</extracomment>
        <translation>efibootmgr ist fehlgeschlagen:
%1</translation>
    </message>
</context>
<context>
    <name>ChainFollower</name>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>%1 fehlt</translation>
    </message>
</context>
<context>
    <name>CloseRequest</name>
    <message>
        <source>Keep Ostrel open</source>
        <translation>Ostrel geöffnet lassen</translation>
    </message>
    <message>
        <source>Close when done</source>
        <translation>Schließen, wenn fertig</translation>
    </message>
    <message>
        <source>A command that changes how this computer boots is still running:

    %1
    $ %2

Closing now could leave the system unable to boot, so the commands go on either way and their output keeps coming into the log.

Choose &quot;%3&quot; to have Ostrel close by itself as soon as they have ended; if one of them fails, it stays open to show the failure.</source>
        <extracomment>%1 is what the running command does, %2 its command line, %3 the label of the button &quot;Close when done&quot;</extracomment>
        <translation>Ein Befehl, der ändert, wie dieser Computer startet, läuft noch:

    %1
    $ %2

Wenn Sie jetzt schließen, könnte das System danach nicht mehr starten, daher laufen die Befehle in jedem Fall weiter, und ihre Ausgabe erscheint weiterhin im Protokoll.

Wählen Sie „%3“, damit Ostrel sich von selbst schließt, sobald sie beendet sind; schlägt einer von ihnen fehl, bleibt es geöffnet, um den Fehler anzuzeigen.</translation>
    </message>
    <message>
        <source>Ostrel will close as soon as the running commands have ended, unless one of them fails.</source>
        <translation>Ostrel wird geschlossen, sobald die laufenden Befehle beendet sind, es sei denn, einer von ihnen schlägt fehl.</translation>
    </message>
    <message>
        <source>Asked to quit (signal %1) while commands that change the system are running -- Ostrel quits as soon as they have ended, unless one of them fails.</source>
        <extracomment>%1 is a signal&apos;s number, such as 15</extracomment>
        <translation>Aufforderung zum Beenden (Signal %1), während Befehle laufen, die das System ändern -- Ostrel wird beendet, sobald sie fertig sind, es sei denn, einer von ihnen schlägt fehl.</translation>
    </message>
    <message>
        <source>Ostrel stays open when the running commands have ended.</source>
        <translation>Ostrel bleibt geöffnet, wenn die laufenden Befehle beendet sind.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands ended with a warning that needs your attention -- review the log above before rebooting.</source>
        <translation>Ostrel ist geöffnet geblieben, statt sich zu schließen: Die Befehle endeten mit einer Warnung, die Ihre Aufmerksamkeit erfordert -- lesen Sie das Protokoll oben, bevor Sie neu starten.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands did not all succeed -- review the log above before rebooting.</source>
        <translation>Ostrel ist geöffnet geblieben, statt sich zu schließen: Nicht alle Befehle waren erfolgreich -- lesen Sie das Protokoll oben, bevor Sie neu starten.</translation>
    </message>
    <message>
        <source>The commands ended with a warning that needs your attention, so Ostrel stayed open instead of closing.

Review the log before rebooting: the warning says what to do.</source>
        <translation>Die Befehle endeten mit einer Warnung, die Ihre Aufmerksamkeit erfordert, daher ist Ostrel geöffnet geblieben, statt sich zu schließen.

Lesen Sie das Protokoll, bevor Sie neu starten: Die Warnung sagt, was zu tun ist.</translation>
    </message>
    <message>
        <source>The commands did not all succeed, so Ostrel stayed open instead of closing.

Review the log before rebooting: the system may not boot until the failure is repaired.</source>
        <translation>Nicht alle Befehle waren erfolgreich, daher ist Ostrel geöffnet geblieben, statt sich zu schließen.

Lesen Sie das Protokoll, bevor Sie neu starten: Das System startet möglicherweise nicht, bis der Fehler behoben ist.</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>Das Protokoll konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The log was saved to %1</source>
        <extracomment>%1 is a file</extracomment>
        <translation>Das Protokoll wurde unter %1 gespeichert</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>die Befehle endeten mit einer Warnung, die Aufmerksamkeit erfordert, daher ist Ostrel geöffnet geblieben; das Protokoll konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>nicht alle Befehle waren erfolgreich, daher ist Ostrel geöffnet geblieben; das Protokoll konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>die Befehle endeten mit einer Warnung, die Aufmerksamkeit erfordert, daher ist Ostrel geöffnet geblieben; das Protokoll wurde unter %1 gespeichert</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>nicht alle Befehle waren erfolgreich, daher ist Ostrel geöffnet geblieben; das Protokoll wurde unter %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>DeadEntriesPlan</name>
    <message>
        <source>this start came from it</source>
        <extracomment>Why a firmware entry stays: the running system was started from it.</extracomment>
        <translation>dieser Start erfolgte über ihn</translation>
    </message>
    <message>
        <source>the firmware starts it next (BootNext)</source>
        <extracomment>Why a firmware entry stays; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>die Firmware startet ihn als Nächstes (BootNext)</translation>
    </message>
    <message>
        <source>it is this Mint&apos;s entry</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>er ist der Eintrag dieses Mint</translation>
    </message>
    <message>
        <source>it starts Windows on an attached drive</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>er startet Windows auf einem angeschlossenen Laufwerk</translation>
    </message>
    <message>
        <source>%1: an exact copy of Boot%2 (the same label, partition, file and data), which stays and starts the same.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001.</extracomment>
        <translation>%1: eine exakte Kopie von Boot%2 (gleiche Bezeichnung, Partition, Datei und Daten), einem Eintrag, der bleibt und dasselbe startet.</translation>
    </message>
    <message>
        <source>%1 (%2): its partition %3 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the file it starts, %3 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1 (%2): Seine Partition %3 liegt auf keinem angeschlossenen Laufwerk, daher startet er nichts.</translation>
    </message>
    <message>
        <source>%1: its partition %2 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1: Seine Partition %2 liegt auf keinem angeschlossenen Laufwerk, daher startet er nichts.</translation>
    </message>
    <message>
        <source>Remove dead firmware entries…</source>
        <translation>Tote Firmware-Einträge entfernen…</translation>
    </message>
    <message>
        <source>Remove dead firmware entries?</source>
        <translation>Tote Firmware-Einträge entfernen?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Dieses System wurde nicht über UEFI gestartet, daher können die Booteinträge der Firmware von hier aus nicht verwendet werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so none can be judged. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>Die Booteinträge der Firmware konnten nicht gelesen werden (%1), daher kann keiner beurteilt werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Die Blockgeräte konnten nicht gelesen werden (%1), daher ist nicht bekannt, ob die Partition eines Eintrags auf einem angeschlossenen Laufwerk liegt, und es wird kein Eintrag entfernt. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>lsblk listed no partition with a PARTUUID, so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <translation>lsblk hat keine Partition mit einer PARTUUID aufgelistet, daher ist nicht bekannt, ob die Partition eines Eintrags auf einem angeschlossenen Laufwerk liegt, und es wird kein Eintrag entfernt. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 stays although it is an exact copy of Boot%2: %3.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001, %3 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 bleibt, obwohl er eine exakte Kopie von Boot%2 ist: %3.</translation>
    </message>
    <message>
        <source>%1 stays although its partition is on no attached drive: %2.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 bleibt, obwohl seine Partition auf keinem angeschlossenen Laufwerk liegt: %2.</translation>
    </message>
    <message>
        <source>No firmware entry needs removing: every entry that names a partition starts one on an attached drive, and no two entries are exact copies of each other. Nothing was changed.</source>
        <translation>Kein Firmware-Eintrag muss entfernt werden: Jeder Eintrag, der eine Partition nennt, startet eine auf einem angeschlossenen Laufwerk, und keine zwei Einträge sind exakte Kopien voneinander. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>No firmware entry can be removed. %1 Nothing was changed.</source>
        <extracomment>%1 is one sentence or more, each telling why an entry stays.</extracomment>
        <translation>Kein Firmware-Eintrag kann entfernt werden. %1 Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Make the backup folder&apos;s parent</source>
        <translation>Übergeordneten Ordner des Sicherungsordners anlegen</translation>
    </message>
    <message>
        <source>Make a new backup folder</source>
        <translation>Neuen Sicherungsordner anlegen</translation>
    </message>
    <message>
        <source>Save %1</source>
        <extracomment>%1 is a firmware variable&apos;s file, such as Boot0004-8be4df61-93ca-11d2-aa0d-00e098032b8c.</extracomment>
        <translation>%1 sichern</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;.</extracomment>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>To write an entry back, in a terminal (dd hands the saved variable to the firmware in one piece, which creates it again; conv=excl stops it when an entry of that number exists by then):
%1
then put it back into the boot order with button 6.</source>
        <extracomment>%1 is one command line or more, each on its own line; dd and conv=excl are the commands&apos; own words.</extracomment>
        <translation>Um einen Eintrag zurückzuschreiben, in einem Terminal (dd übergibt die gesicherte Variable in einem Stück an die Firmware, die sie dadurch neu anlegt; conv=excl bricht ab, wenn bis dahin ein Eintrag mit dieser Nummer existiert):
%1
Setzen Sie ihn danach mit Knopf 6 wieder in die Startreihenfolge.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable, and BootOrder&apos;s, is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. BootOrder is the firmware variable&apos;s name; efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Warum jeder Eintrag entfernt wird:
%1

Zuerst wird die Firmware-Variable jedes Eintrags sowie die von BootOrder nach %2 kopiert; kein Eintrag wird entfernt, solange nicht jede Kopie angelegt wurde. efibootmgr -B nimmt die Nummer des Eintrags außerdem aus der Startreihenfolge. Der Eintrag eines Laufwerks, das gerade nur abgezogen ist, sieht genauso aus wie ein toter: Falls einer davon zu einem solchen Laufwerk gehört (zum Beispiel dem Laufwerk des USB-Mint), antworten Sie mit Nein und schließen Sie dieses Laufwerk zuerst an.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Warum jeder Eintrag entfernt wird:
%1

Zuerst wird die Firmware-Variable jedes Eintrags nach %2 kopiert; kein Eintrag wird entfernt, solange nicht jede Kopie angelegt wurde. efibootmgr -B nimmt die Nummer des Eintrags außerdem aus der Startreihenfolge. Der Eintrag eines Laufwerks, das gerade nur abgezogen ist, sieht genauso aus wie ein toter: Falls einer davon zu einem solchen Laufwerk gehört (zum Beispiel dem Laufwerk des USB-Mint), antworten Sie mit Nein und schließen Sie dieses Laufwerk zuerst an.</translation>
    </message>
    <message>
        <source>The firmware&apos;s own entries, Windows&apos; entry on an attached drive, this Mint&apos;s entry, the entry this start came from and the one the firmware starts next are never removed.</source>
        <translation>Die eigenen Einträge der Firmware, der Eintrag von Windows auf einem angeschlossenen Laufwerk, der Eintrag dieses Mint, der Eintrag, über den dieser Start erfolgte, und der, den die Firmware als Nächstes startet, werden nie entfernt.</translation>
    </message>
    <message>
        <source>The removed entries&apos; firmware variables are saved in %1.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Die Firmware-Variablen der entfernten Einträge sind in %1 gesichert.</translation>
    </message>
</context>
<context>
    <name>DebconfConfig</name>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>%1 ist größer als %2 MiB</translation>
    </message>
</context>
<context>
    <name>DeepCleanPlan</name>
    <message>
        <source>Repair the package database first (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press the button again.</source>
        <extracomment>apt install --reinstall is the command&apos;s own words.</extracomment>
        <translation>Reparieren Sie zuerst die Paketdatenbank (eine fehlende Dateiliste kehrt zurück, wenn ihr Paket mit apt install --reinstall neu installiert wird), und drücken Sie dann den Knopf erneut.</translation>
    </message>
    <message>
        <source>7. Deep clean GRUB (undo Boot-Repair mess)</source>
        <translation>7. Tiefenreinigung von GRUB (Boot-Repair-Chaos beseitigen)</translation>
    </message>
    <message>
        <source>Deep clean GRUB?</source>
        <translation>Tiefenreinigung von GRUB durchführen?</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.</source>
        <translation>Unter /boot/efi ist keine ESP eingehängt, daher kann GRUB nach der Reinigung nicht neu installiert werden. Bringen Sie zuerst das Einhängen der ESP in Ordnung.</translation>
    </message>
    <message>
        <source>dpkg is not installed, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <translation>dpkg ist nicht installiert, daher können die Skripte in /etc/grub.d, die keinem Paket gehören, nicht von denen aus Paketen unterschieden werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>GRUB rebuilt from scratch. Reboot to verify the menu.</source>
        <translation>GRUB wurde von Grund auf neu aufgebaut. Starten Sie neu, um das Menü zu überprüfen.</translation>
    </message>
    <message>
        <source>Cannot read /etc/grub.d: %1</source>
        <extracomment>%1 is the system&apos;s error, such as &quot;[Errno 13] Permission denied: &apos;/etc/grub.d&apos;&quot;.</extracomment>
        <translation>/etc/grub.d kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown as \xNN), so the deep clean cannot name them in its commands:
    %1
Rename them by hand and press the button again. Nothing was changed.</source>
        <extracomment>%1 is a list of file paths, one a line, each indented by four spaces.</extracomment>
        <translation>Die Namen dieser Dateien in /etc/grub.d sind kein gültiges UTF-8 (die ungewöhnlichen Bytes werden als \xNN angezeigt), daher kann die Tiefenreinigung sie in ihren Befehlen nicht benennen:
    %1
Benennen Sie sie von Hand um und drücken Sie den Knopf erneut. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>dpkg printed no error message.</source>
        <translation>dpkg hat keine Fehlermeldung ausgegeben.</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s own error message.</extracomment>
        <translation>dpkg meldete: %1</translation>
    </message>
    <message>
        <source>%1, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <extracomment>%1 tells how dpkg -S failed, such as &quot;dpkg -S failed with exit status 2&quot;.</extracomment>
        <translation>%1, daher können die Skripte in /etc/grub.d, die keinem Paket gehören, nicht von denen aus Paketen unterschieden werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Create backup folder</source>
        <translation>Sicherungsordner anlegen</translation>
    </message>
    <message>
        <source>Quarantine %1</source>
        <extracomment>%1 is the name of a script in /etc/grub.d, such as 25_custom_efi.</extracomment>
        <translation>%1 in Quarantäne verschieben</translation>
    </message>
    <message>
        <source>Set aside the old /boot/grub</source>
        <translation>Das alte /boot/grub beiseitelegen</translation>
    </message>
    <message>
        <source>Reinstall GRUB (recreates /boot/grub)</source>
        <translation>GRUB neu installieren (legt /boot/grub neu an)</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Boot-Menü neu erzeugen</translation>
    </message>
    <message>
        <source>No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.</source>
        <translation>Keine fremden Skripte in /etc/grub.d gefunden -- es wird nur /boot/grub neu aufgebaut.</translation>
    </message>
    <message>
        <source>Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair leftovers):</source>
        <extracomment>A heading; the scripts&apos; names follow it, one a line.</extracomment>
        <translation>Fremde Skripte in /etc/grub.d gefunden (sie gehören zu keinem Paket -- typischerweise Überbleibsel von Boot-Repair):</translation>
    </message>
    <message>
        <source>NOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if the mess persists:</source>
        <extracomment>A heading; the files&apos; paths follow it, one a line.</extracomment>
        <translation>HINWEIS: Diese Standarddateien enthalten eigene Menüeinträge und werden NICHT angefasst -- prüfen Sie sie von Hand, falls das Durcheinander bestehen bleibt:</translation>
    </message>
    <message>
        <source>NOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was reinstalled), so there is nothing to set aside; GRUB recreates it.</source>
        <translation>HINWEIS: /boot/grub existiert nicht (ein früherer Lauf wurde möglicherweise abgebrochen, bevor GRUB neu installiert wurde), daher gibt es nichts beiseitezulegen; GRUB legt es neu an.</translation>
    </message>
    <message>
        <source>FACTORY RESET of GRUB for the currently booted system.</source>
        <translation>ZURÜCKSETZEN von GRUB auf den Auslieferungszustand für das aktuell gestartete System.</translation>
    </message>
    <message>
        <source>Everything moved is kept in %1/ -- nothing is deleted. After the clean, GRUB is reinstalled and the menu rebuilt, so you should reboot and verify before doing anything else.

WARNING: if this fails partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on battery power.</source>
        <extracomment>%1 is the backup folder, /var/backups/ostrel.</extracomment>
        <translation>Alles Verschobene wird in %1/ aufbewahrt -- nichts wird gelöscht. Nach der Reinigung wird GRUB neu installiert und das Menü neu erstellt, daher sollten Sie neu starten und das Ergebnis prüfen, bevor Sie irgendetwas anderes tun.

WARNUNG: Wenn dies mittendrin fehlschlägt (z. B. durch einen Stromausfall während des Laufs), startet das System möglicherweise nicht mehr, bis es von einem Live-USB-Laufwerk aus repariert wurde. Führen Sie dies nicht im Akkubetrieb aus.</translation>
    </message>
</context>
<context>
    <name>DeviceAncestry</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A device and what it is built on: &quot;/dev/mapper/vg-root on /dev/nvme0n1p3, /dev/sda1&quot;</extracomment>
        <translation>%1 auf %2</translation>
    </message>
</context>
<context>
    <name>DiagnoseSummary</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Nothing wrong found: this machine should start the GRUB menu.</source>
        <translation>Kein Fehler gefunden: Dieser Rechner sollte das GRUB-Menü starten.</translation>
    </message>
    <message>
        <source>The summary could not be made: %1</source>
        <extracomment>%1 is why a query tool could not be started</extracomment>
        <translation>Die Zusammenfassung konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>DpkgSearchErrors</name>
    <message>
        <source>%1 printed a warning or an error besides its answer</source>
        <extracomment>%1 is the command dpkg -S</extracomment>
        <translation>%1 hat neben seiner Antwort eine Warnung oder einen Fehler ausgegeben</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <extracomment>%1 is the command dpkg -S, %2 its exit status</extracomment>
        <translation>%1 ist mit Exit-Status %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <extracomment>%1 is the command dpkg -S, %2 a signal&apos;s number</extracomment>
        <translation>%1 wurde durch Signal %2 beendet</translation>
    </message>
</context>
<context>
    <name>EfiVariableFile</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a firmware variable was not read; %1 is a number of bytes</extracomment>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
</context>
<context>
    <name>EfivarsSpace</name>
    <message>
        <source>%1 does not exist</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be listed</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>%1 kann nicht aufgelistet werden</translation>
    </message>
</context>
<context>
    <name>EspFindings</name>
    <message>
        <source>This USB system mounts the internal drive&apos;s ESP at /boot/efi, so it boots only on this machine. → press 5 (it switches /etc/fstab to the USB drive&apos;s own ESP), then press 5 again.</source>
        <translation>Dieses USB-System hängt die ESP des internen Laufwerks unter /boot/efi ein und startet daher nur auf diesem Rechner. → Drücken Sie Knopf 5 (er stellt /etc/fstab auf die eigene ESP des USB-Laufwerks um) und danach erneut Knopf 5.</translation>
    </message>
    <message>
        <source>GRUB with shim (EFI/ubuntu)</source>
        <translation>GRUB mit shim (EFI/ubuntu)</translation>
    </message>
    <message>
        <source>GRUB (EFI/ubuntu)</source>
        <translation>GRUB (EFI/ubuntu)</translation>
    </message>
    <message>
        <source>Windows Boot Manager (EFI/Microsoft)</source>
        <translation>Windows Boot Manager (EFI/Microsoft)</translation>
    </message>
    <message>
        <source>the fallback loader (EFI/BOOT/BOOTX64.EFI)</source>
        <translation>der Fallback-Loader (EFI/BOOT/BOOTX64.EFI)</translation>
    </message>
    <message>
        <source>The ESP holds no boot loader. → press %1.</source>
        <extracomment>%1 is the button to press, 4 or 5</extracomment>
        <translation>Die ESP enthält keinen Bootloader. → Drücken Sie Knopf %1.</translation>
    </message>
    <message>
        <source>The ESP holds: %1.</source>
        <extracomment>%1 lists the boot loaders, such as &quot;GRUB with shim (EFI/ubuntu), Windows Boot Manager (EFI/Microsoft)&quot;</extracomment>
        <translation>Die ESP enthält: %1.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), so other machines cannot boot it. → press 5.</source>
        <translation>Die ESP des USB-Laufwerks hat keinen Fallback-Loader (EFI/BOOT/BOOTX64.EFI), daher können andere Rechner nicht von ihm starten. → Drücken Sie Knopf 5.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader (EFI/BOOT/BOOTX64.EFI) is older than GRUB&apos;s modules in /boot/grub/x86_64-efi: after the GRUB upgrade the drive may no longer boot. → press 5 again.</source>
        <translation>Der Fallback-Loader des USB-Laufwerks (EFI/BOOT/BOOTX64.EFI) ist älter als die GRUB-Module in /boot/grub/x86_64-efi: Nach dem GRUB-Upgrade startet das Laufwerk möglicherweise nicht mehr. → Drücken Sie erneut Knopf 5.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader is as new as GRUB&apos;s modules.</source>
        <translation>Der Fallback-Loader des USB-Laufwerks ist so neu wie die GRUB-Module.</translation>
    </message>
    <message>
        <source>The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start from it. → press 4.</source>
        <translation>Die interne ESP enthält kein GRUB in EFI/ubuntu, daher kann Mint nicht von ihr starten. → Drücken Sie Knopf 4.</translation>
    </message>
    <message>
        <source>EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so the firmware cannot start GRUB from it. → press 4%1.</source>
        <extracomment>%1 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>EFI/ubuntu/grubx64.efi auf der ESP ist beschädigt (es ist kein EFI-Programm), daher kann die Firmware GRUB nicht davon starten. → Drücken Sie Knopf 4%1.</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk hat kein Blockgerät aufgelistet</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked, and whether a drive has one was not checked (%1).</source>
        <extracomment>%1 is why the drives could not be listed</extracomment>
        <translation>Unter /boot/efi ist keine ESP eingehängt, daher können die Bootloader nicht geprüft werden, und ob ein Laufwerk eine hat, wurde nicht geprüft (%1).</translation>
    </message>
    <message>
        <source>No drive of this machine has an EFI System Partition (ESP), so there is nowhere to install a UEFI boot loader: this system starts in legacy BIOS mode, and buttons 4, 5, 7 and 8 cannot help it. → to start it through UEFI, an ESP must be created first (a FAT32 partition of at least 100 MiB, flagged &quot;esp&quot;, e.g. with GParted), mounted at /boot/efi, then press 4.</source>
        <translation>Kein Laufwerk dieses Rechners hat eine EFI-Systempartition (ESP), daher gibt es keinen Ort, an dem ein UEFI-Bootloader installiert werden könnte: Dieses System startet im Legacy-BIOS-Modus, und die Knöpfe 4, 5, 7 und 8 können ihm nicht helfen. → Um es über UEFI zu starten, muss zuerst eine ESP angelegt (eine FAT32-Partition mit mindestens 100 MiB und der Markierung „esp“, z. B. mit GParted) und unter /boot/efi eingehängt werden; drücken Sie dann Knopf 4.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 is an ESP, but it is not mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>Unter /boot/efi ist keine ESP eingehängt, daher können die Bootloader nicht geprüft werden (%1 ist eine ESP, ist dort aber nicht eingehängt). → Hängen Sie sie ein (sudo mount /boot/efi) und drücken Sie erneut Knopf 1.</translation>
    </message>
    <message numerus="yes">
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 are ESPs, but none is mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 lists partitions, such as &quot;sda1, sdb1&quot;</extracomment>
        <translation>
            <numerusform>Unter /boot/efi ist keine ESP eingehängt, daher können die Bootloader nicht geprüft werden (%1 ist eine ESP, ist dort aber nicht eingehängt). → Hängen Sie sie ein (sudo mount /boot/efi) und drücken Sie erneut Knopf 1.</numerusform>
            <numerusform>Unter /boot/efi ist keine ESP eingehängt, daher können die Bootloader nicht geprüft werden (%1 sind ESPs, aber keine davon ist dort eingehängt). → Hängen Sie sie ein (sudo mount /boot/efi) und drücken Sie erneut Knopf 1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mount table could not be read (%1), so where the running system and the ESP are was not checked.</source>
        <extracomment>%1 is why findmnt could not list the mounts</extracomment>
        <translation>Die Einhängetabelle konnte nicht gelesen werden (%1), daher wurde nicht geprüft, wo das laufende System und die ESP liegen.</translation>
    </message>
    <message>
        <source>on a drive that was not identified</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>auf einem nicht identifizierten Laufwerk</translation>
    </message>
    <message>
        <source>on the external USB drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sdb1&quot;) in the lines about it</extracomment>
        <translation>auf dem externen USB-Laufwerk</translation>
    </message>
    <message>
        <source>on the internal drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>auf dem internen Laufwerk</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a GRUB install. → make room on it before pressing 4, 5, 7 or 8.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>Die ESP unter /boot/efi (%1, %2) hat nur %3 MiB frei, zu wenig für eine GRUB-Installation. → Schaffen Sie darauf Platz, bevor Sie Knopf 4, 5, 7 oder 8 drücken.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2, %3 MiB free.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>Die ESP unter /boot/efi ist %1 %2, %3 MiB frei.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;)</extracomment>
        <translation>Die ESP unter /boot/efi ist %1 %2.</translation>
    </message>
    <message>
        <source>Only root can read the files on the ESP at /boot/efi, so its boot loaders were not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <translation>Nur root kann die Dateien auf der ESP unter /boot/efi lesen, daher wurden ihre Bootloader nicht geprüft. → Für eine vollständige Prüfung starten Sie Ostrel als root (sudo ostrel in einem Terminal) und drücken Sie Knopf 1.</translation>
    </message>
</context>
<context>
    <name>FallbackFixJudgement</name>
    <message>
        <source>This system was not started through UEFI, so it has no fallback loader to set.</source>
        <translation>Dieses System wurde nicht über UEFI gestartet, daher hat es keinen Fallback-Loader, der gesetzt werden könnte.</translation>
    </message>
    <message>
        <source>This is not the internal Mint: run this from the internal Mint, whose loader in EFI/ubuntu it copies.</source>
        <translation>Dies ist nicht das interne Mint: Führen Sie dies im internen Mint aus, dessen Loader aus EFI/ubuntu kopiert wird.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;lsblk -f&apos;), then retry.</source>
        <translation>Unter /boot/efi ist keine ESP eingehängt. Hängen Sie zuerst Ihre EFI-Systempartition dort ein (prüfen Sie dies mit &apos;lsblk -f&apos;) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The drive of the ESP at /boot/efi could not be told, so whether it is the internal drive&apos;s is unknown.</source>
        <translation>Das Laufwerk der ESP unter /boot/efi konnte nicht ermittelt werden, daher ist unbekannt, ob sie die des internen Laufwerks ist.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is on a USB drive: button 5 sets a USB drive&apos;s fallback loader.</source>
        <translation>Die ESP unter /boot/efi liegt auf einem USB-Laufwerk: Knopf 5 setzt den Fallback-Loader eines USB-Laufwerks.</translation>
    </message>
    <message>
        <source>The boot order begins with Boot%1 %2, but this start came from Boot%3: this firmware may not follow its boot order.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, %3 the number of the entry this start came from</extracomment>
        <translation>Die Startreihenfolge beginnt mit Boot%1 %2, aber dieser Start erfolgte über Boot%3: Diese Firmware hält sich möglicherweise nicht an ihre Startreihenfolge.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFinding</name>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is %1.</source>
        <extracomment>%1 is the loader&apos;s name, such as shim or GRUB</extracomment>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist %1.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu. → press 5.</source>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist Windows Boot Manager, nicht shim oder GRUB: Eine Firmware, die den „ubuntu“-Eintrag verliert oder überspringt, startet darüber Windows, ohne das GRUB-Menü. → Drücken Sie Knopf 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu.</source>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist Windows Boot Manager, nicht shim oder GRUB: Eine Firmware, die den „ubuntu“-Eintrag verliert oder überspringt, startet darüber Windows, ohne das GRUB-Menü.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is neither shim, GRUB nor Windows Boot Manager.</source>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist weder shim noch GRUB noch Windows Boot Manager.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program). → press 5.</source>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist beschädigt (er ist kein EFI-Programm). → Drücken Sie Knopf 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program).</source>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, ist beschädigt (er ist kein EFI-Programm).</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI could not be read (%1), so which loader it is was not checked.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Der Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, konnte nicht gelesen werden (%1), daher wurde nicht geprüft, welcher Loader es ist.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFixPlan</name>
    <message>
        <source>Start Mint by the fallback path…</source>
        <translation>Mint über den Fallback-Pfad starten…</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the fallback loader?</source>
        <translation>Mints Loader als Fallback-Loader installieren?</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the ESP&apos;s fallback loader</source>
        <translation>Mints Loader als Fallback-Loader der ESP installieren</translation>
    </message>
    <message>
        <source>Many firmwares (HP, some Lenovo and MSI machines) start only the ESP&apos;s fallback loader, EFI/BOOT/BOOTX64.EFI, or put Windows back first after its updates. This copies Mint&apos;s own loader from EFI/ubuntu (shim, GRUB, MokManager and GRUB&apos;s small grub.cfg, the files the &quot;ubuntu&quot; entry starts) into EFI/BOOT, BOOTX64.EFI being shim (or GRUB without shim). Such a firmware then starts the GRUB menu, which offers Windows too. Nothing is deleted: what EFI/BOOT holds now (often Windows&apos; own copy of its boot manager) is first copied to %1, and no firmware entry changes.

To undo it, copy that folder back:
    %2

Windows can also be told to start Mint itself: in an administrator&apos;s command prompt in Windows,
    %3
(Ostrel does not run that.)</source>
        <extracomment>%1 is the folder EFI/BOOT is kept in, such as EFI/BOOT-kept-by-ostrel-&lt;number&gt;; %2 is the Linux command that copies it back, %3 the Windows command that makes Windows start Mint, each on a line of its own.</extracomment>
        <translation>Die Firmware vieler Rechner (HP, einige Lenovo- und MSI-Rechner) startet nur den Fallback-Loader der ESP, EFI/BOOT/BOOTX64.EFI, oder setzt Windows nach dessen Updates wieder an die erste Stelle. Dies kopiert Mints eigenen Loader aus EFI/ubuntu (shim, GRUB, MokManager und die kleine grub.cfg von GRUB, also die Dateien, die der „ubuntu“-Eintrag startet) nach EFI/BOOT, wobei BOOTX64.EFI shim ist (oder GRUB, wenn es kein shim gibt). Eine solche Firmware startet dann das GRUB-Menü, das auch Windows anbietet. Nichts wird gelöscht: Was EFI/BOOT jetzt enthält (oft die eigene Kopie des Windows-Boot-Managers), wird zuerst nach %1 kopiert, und kein Firmware-Eintrag wird verändert.

Um dies rückgängig zu machen, kopieren Sie diesen Ordner zurück:
    %2

Windows kann auch angewiesen werden, selbst Mint zu starten: in einer Administrator-Eingabeaufforderung in Windows
    %3
(Ostrel führt das nicht aus.)</translation>
    </message>
</context>
<context>
    <name>ForumReport</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as lsblk</extracomment>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>%1 is the program&apos;s exit status, a number</extracomment>
        <translation>Exit-Status %1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>%1 is a file such as /boot/grub/grub.cfg, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>GRUB menu entries</source>
        <translation>GRUB-Menüeinträge</translation>
    </message>
    <message>
        <source>GRUB settings</source>
        <translation>GRUB-Einstellungen</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>off</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <comment>Secure Boot state</comment>
        <extracomment>%1 is why the Secure Boot variable could not be read</extracomment>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>Secure Boot</source>
        <translation>Secure Boot</translation>
    </message>
    <message>
        <source>Replaced: the host name by %1, the user name by %2, the disks&apos; serial numbers by %3, network addresses (MAC) by %4.</source>
        <extracomment>%1 to %4 are the placeholders the report carries instead: keep each where its name is</extracomment>
        <translation>Ersetzt: der Rechnername durch %1, der Benutzername durch %2, die Seriennummern der Datenträger durch %3, Netzwerkadressen (MAC) durch %4.</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>The report is on the clipboard, wrapped for a forum post: paste it there (Ctrl+V).</source>
        <translation>Der Bericht liegt in der Zwischenablage, umbrochen für einen Forumsbeitrag: Fügen Sie ihn dort ein (Strg+V).</translation>
    </message>
    <message>
        <source>%1 report.</source>
        <extracomment>%1 is the program&apos;s name and version, such as &quot;Ostrel 3.2.0&quot;</extracomment>
        <translation>Bericht von %1.</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Blockgeräte</translation>
    </message>
    <message>
        <source>Firmware boot entries</source>
        <translation>Booteinträge der Firmware</translation>
    </message>
    <message>
        <source>Mounts</source>
        <translation>Eingehängte Dateisysteme</translation>
    </message>
</context>
<context>
    <name>GrubAnswersStep</name>
    <message>
        <source>Keep the GRUB package&apos;s answers in the log, then set them for this USB drive</source>
        <translation>Die Antworten des GRUB-Pakets im Protokoll festhalten und sie dann für dieses USB-Laufwerk setzen</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry, renew the fallback loader and install only to this drive&apos;s ESP.</source>
        <translation>Außerdem werden die Antworten des GRUB-Pakets so gesetzt, dass GRUB-Updates auf diesem USB-System keinen Booteintrag der Firmware schreiben, den Fallback-Loader erneuern und nur auf die ESP dieses Laufwerks installieren.</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry and renew the fallback loader. This ESP has no /dev/disk/by-id name that Ostrel can use, so %1 is left as it is.</source>
        <extracomment>%1 is the package&apos;s question, grub-efi/install_devices.</extracomment>
        <translation>Außerdem werden die Antworten des GRUB-Pakets so gesetzt, dass GRUB-Updates auf diesem USB-System keinen Booteintrag der Firmware schreiben und den Fallback-Loader erneuern. Diese ESP hat keinen /dev/disk/by-id-Namen, den Ostrel verwenden kann, daher bleibt %1 unverändert.</translation>
    </message>
    <message>
        <source>The answers as they were go into the log first (%1). Of these lines, each is set only where this system&apos;s GRUB package has its question:</source>
        <extracomment>%1 is the command that lists the answers, debconf-show grub-efi-amd64; the lines follow, one a line.</extracomment>
        <translation>Die bisherigen Antworten kommen zuerst ins Protokoll (%1). Von diesen Zeilen wird jede nur dort gesetzt, wo das GRUB-Paket dieses Systems die zugehörige Frage hat:</translation>
    </message>
    <message>
        <source>If they cannot be set, the log says so, and the commands after this one still run.</source>
        <translation>Falls sie nicht gesetzt werden können, steht das im Protokoll, und die Befehle nach diesem laufen trotzdem.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers were not set (see above), so GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Press button 5 again while no package manager runs (it holds the answers locked).</source>
        <translation>Die Antworten des GRUB-Pakets wurden nicht gesetzt (siehe oben), daher können GRUB-Updates auf diesem USB-System weiterhin auf die interne ESP installieren und die Booteinträge der Firmware schreiben. Drücken Sie erneut Knopf 5, während keine Paketverwaltung läuft (sie hält die Antworten gesperrt).</translation>
    </message>
    <message>
        <source>None of the GRUB package&apos;s answers were set (see above): this USB system&apos;s GRUB package has none of their questions, so it is not %1, or no GRUB package is installed. GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Check which GRUB packages it has (%2) before its next GRUB update.</source>
        <extracomment>%1 is the package that has these questions, grub-efi-amd64; %2 a command that lists the GRUB packages.</extracomment>
        <translation>Keine der Antworten des GRUB-Pakets wurde gesetzt (siehe oben): Das GRUB-Paket dieses USB-Systems hat keine ihrer Fragen, es ist also nicht %1, oder es ist kein GRUB-Paket installiert. GRUB-Updates auf diesem USB-System können weiterhin auf die interne ESP installieren und die Booteinträge der Firmware schreiben. Prüfen Sie vor dem nächsten GRUB-Update, welche GRUB-Pakete es hat (%2).</translation>
    </message>
</context>
<context>
    <name>GrubDefaults</name>
    <message>
        <source>line %1 of %2</source>
        <extracomment>Where a setting is: %1 is a line&apos;s number, %2 a file such as /etc/default/grub</extracomment>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>%1 goes on over the lines after it: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 setzt sich über die folgenden Zeilen fort: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain setting: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 ist keine einfache Einstellung: %2</translation>
    </message>
    <message>
        <source>%1 needs the shell to work out its value: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 braucht die Shell, um ihren Wert zu ermitteln: %2</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1 is a file, %2 why it could not be read</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (it is larger than %2 MiB)</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>%1 konnte nicht gelesen werden (die Datei ist größer als %2 MiB)</translation>
    </message>
    <message>
        <source>%1 could not be listed (%2)</source>
        <extracomment>%1 is a folder, %2 why it could not be listed</extracomment>
        <translation>%1 konnte nicht aufgelistet werden (%2)</translation>
    </message>
</context>
<context>
    <name>GrubUpdateFindings</name>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries was not checked: the GRUB package has no %1 answer here.</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram</extracomment>
        <translation>Ob ein GRUB-Update auf diesem USB-System die Booteinträge der Firmware schreibt, wurde nicht geprüft: Das GRUB-Paket hat hier keine Antwort für %1.</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) was not checked: the GRUB package has no %1 or %2 answer here.</source>
        <extracomment>%1 and %2 are debconf questions such as grub2/force_efi_extra_removable</extracomment>
        <translation>Ob GRUB-Updates auf diesem USB-System seinen Fallback-Loader (EFI/BOOT/BOOTX64.EFI) erneuern, wurde nicht geprüft: Das GRUB-Paket hat hier keine Antwort für %1 oder %2.</translation>
    </message>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>Ob ein GRUB-Update auf diesem USB-System die Booteinträge der Firmware schreibt, bleibt der Voreinstellung des GRUB-Pakets überlassen: %1 hat keine eigene Antwort. → Drücken Sie Knopf 5 (er setzt diese Antwort auf %2).</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/no_efi_extra_removable, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>Ob GRUB-Updates auf diesem USB-System seinen Fallback-Loader (EFI/BOOT/BOOTX64.EFI) erneuern, bleibt der Voreinstellung des GRUB-Pakets überlassen: %1 hat keine eigene Antwort. → Drücken Sie Knopf 5 (er setzt diese Antwort auf %2).</translation>
    </message>
    <message>
        <source>Where a GRUB update on this USB system would install (%1, in the GRUB package&apos;s answer %2) was not checked: the block devices could not be read.</source>
        <extracomment>%1 lists devices as the answer names them, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>Wohin ein GRUB-Update auf diesem USB-System installieren würde (%1, in der Antwort %2 des GRUB-Pakets), wurde nicht geprüft: Die Blockgeräte konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1, named %2</source>
        <extracomment>%1 is a partition such as sda1, %2 the name the answer gives it (such as /dev/disk/by-id/...)</extracomment>
        <translation>%1, benannt als %2</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would install to the internal ESP (%1, in the GRUB package&apos;s answer %2): the internal Mint would then start this drive&apos;s GRUB, and not start at all without the drive. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 lists partitions with their names in the answer, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>Ein GRUB-Update auf diesem USB-System würde auf die interne ESP installieren (%1, in der Antwort %2 des GRUB-Pakets): Das interne Mint würde dann das GRUB dieses Laufwerks starten und ohne das Laufwerk überhaupt nicht mehr starten. → Drücken Sie Knopf 5 (er setzt diese Antwort auf die ESP dieses USB-Laufwerks).</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answer %1 names %2, which could not be matched to an attached drive (unknown, not necessarily internal), so where a GRUB update on this USB system would install is not known. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 is the debconf question grub-efi/install_devices, %2 the devices it names</extracomment>
        <translation>Die Antwort %1 des GRUB-Pakets nennt %2, was keinem angeschlossenen Laufwerk zugeordnet werden konnte (unbekannt, nicht unbedingt intern), daher ist nicht bekannt, wohin ein GRUB-Update auf diesem USB-System installieren würde. → Drücken Sie Knopf 5 (er setzt diese Antwort auf die ESP dieses USB-Laufwerks).</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would also write the firmware&apos;s boot entries and can take the internal Mint&apos;s &quot;ubuntu&quot; entry: %1 is &quot;%2&quot;. → press 5 (it sets that answer to false).</source>
        <extracomment>%1 is the debconf question grub2/update_nvram, %2 its answer</extracomment>
        <translation>Ein GRUB-Update auf diesem USB-System würde auch die Booteinträge der Firmware schreiben und kann den „ubuntu“-Eintrag des internen Mint übernehmen: %1 ist „%2“. → Drücken Sie Knopf 5 (er setzt diese Antwort auf false).</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system would not renew its fallback loader (EFI/BOOT/BOOTX64.EFI), so after one the drive may no longer boot other machines: %1 is &quot;%2&quot;. → press 5 (it sets that answer to %3).</source>
        <extracomment>%1 is a debconf question, %2 its answer, %3 the answer button 5 sets (false or true)</extracomment>
        <translation>GRUB-Updates auf diesem USB-System würden seinen Fallback-Loader (EFI/BOOT/BOOTX64.EFI) nicht erneuern, sodass das Laufwerk nach einem solchen Update auf anderen Rechnern möglicherweise nicht mehr startet: %1 ist „%2“. → Drücken Sie Knopf 5 (er setzt diese Antwort auf %3).</translation>
    </message>
    <message>
        <source>Only root can read the GRUB package&apos;s answers (%1), so what GRUB updates on this USB system do was not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is debconf&apos;s file, /var/cache/debconf/config.dat</extracomment>
        <translation>Nur root kann die Antworten des GRUB-Pakets lesen (%1), daher wurde nicht geprüft, was GRUB-Updates auf diesem USB-System tun. → Für eine vollständige Prüfung starten Sie Ostrel als root (sudo ostrel in einem Terminal) und drücken Sie Knopf 1.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers could not be read (%1), so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is why debconf&apos;s file could not be read</extracomment>
        <translation>Die Antworten des GRUB-Pakets konnten nicht gelesen werden (%1), daher wurde nicht geprüft, was GRUB-Updates auf diesem USB-System tun.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers hold none of %1&apos;s settings, so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is a package such as grub-efi-amd64</extracomment>
        <translation>Die Antworten des GRUB-Pakets enthalten keine der Einstellungen von %1, daher wurde nicht geprüft, was GRUB-Updates auf diesem USB-System tun.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system write no firmware boot entry and renew its fallback loader.</source>
        <translation>GRUB-Updates auf diesem USB-System schreiben keinen Booteintrag der Firmware und erneuern seinen Fallback-Loader.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system install only to USB drives (%1), write no firmware boot entry and renew its fallback loader.</source>
        <extracomment>%1 lists partitions such as sdb1</extracomment>
        <translation>GRUB-Updates auf diesem USB-System installieren nur auf USB-Laufwerke (%1), schreiben keinen Booteintrag der Firmware und erneuern seinen Fallback-Loader.</translation>
    </message>
</context>
<context>
    <name>InspectionsPlan</name>
    <message>
        <source>Block devices and filesystems</source>
        <translation>Blockgeräte und Dateisysteme</translation>
    </message>
    <message>
        <source>UEFI boot entries and order</source>
        <translation>UEFI-Booteinträge und -Startreihenfolge</translation>
    </message>
    <message>
        <source>Where is the ESP mounted?</source>
        <translation>Wo ist die ESP eingehängt?</translation>
    </message>
    <message>
        <source>Which install owns EFI/ubuntu on this ESP?</source>
        <translation>Welche Installation besitzt EFI/ubuntu auf dieser ESP?</translation>
    </message>
    <message>
        <source>Currently booted root filesystem</source>
        <translation>Aktuell gestartetes Wurzeldateisystem</translation>
    </message>
    <message>
        <source>Menu entries in current grub.cfg</source>
        <translation>Menüeinträge in der aktuellen grub.cfg</translation>
    </message>
</context>
<context>
    <name>InternalRepairPlan</name>
    <message>
        <source>4. Reinstall GRUB -&gt; internal ESP</source>
        <translation>4. GRUB neu installieren -&gt; interne ESP</translation>
    </message>
    <message>
        <source>Reinstall GRUB to internal ESP</source>
        <translation>GRUB auf der internen ESP neu installieren</translation>
    </message>
    <message>
        <source>8. Post-upgrade GRUB repair</source>
        <translation>8. GRUB-Reparatur nach einem Upgrade</translation>
    </message>
    <message>
        <source>Post-upgrade GRUB repair</source>
        <translation>GRUB-Reparatur nach einem Upgrade</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;%1&apos;), then retry.</source>
        <extracomment>%1 is a command that lists the partitions, &apos;lsblk -f&apos;.</extracomment>
        <translation>Unter /boot/efi ist keine ESP eingehängt. Hängen Sie zuerst Ihre EFI-Systempartition dort ein (prüfen Sie dies mit &apos;%1&apos;) und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Run this while booted into your INTERNAL Mint.</source>
        <translation>Führen Sie dies aus, während Ihr INTERNES Mint gestartet ist.</translation>
    </message>
    <message>
        <source>It reinstalls GRUB&apos;s EFI binary to the ESP at %1 and refreshes the NVRAM &apos;ubuntu&apos; entry so the internal drive boots on its own again. Then the menu is rebuilt.</source>
        <extracomment>%1 is the ESP&apos;s mount point, such as /boot/efi; &apos;ubuntu&apos; is the firmware entry&apos;s label.</extracomment>
        <translation>Dies installiert die EFI-Datei von GRUB erneut auf die ESP unter %1 und erneuert den &apos;ubuntu&apos;-Eintrag im NVRAM, damit das interne Laufwerk wieder von allein startet. Anschließend wird das Menü neu erstellt.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi.

Make sure you are booted into the INTERNAL Mint and that the EFI System Partition is mounted, then retry.</source>
        <translation>Unter /boot/efi ist keine ESP eingehängt.

Stellen Sie sicher, dass Sie das INTERNE Mint gestartet haben und die EFI-Systempartition eingehängt ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>To repair the internal Mint from here, press button 4: it repairs it through a chroot.</source>
        <extracomment>The last paragraph of button 8&apos;s refusals, after the reason it refuses.</extracomment>
        <translation>Um das interne Mint von hier aus zu reparieren, drücken Sie Knopf 4: Er repariert es über chroot.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade. Boot into the internal Mint first, then run this action.

To restore the external drive&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/sdb2.</extracomment>
        <translation>Sie haben anscheinend von einem USB-Laufwerk gestartet (%1).

Knopf 8 ist dafür gedacht, das GRUB des INTERNEN Laufwerks nach einem Upgrade zu reparieren. Starten Sie zuerst das interne Mint und führen Sie dann diese Aktion aus.

Um den portablen Loader des externen Laufwerks wiederherzustellen, verwenden Sie stattdessen Knopf 5.</translation>
    </message>
    <message>
        <source>You appear to be booted from a memory card (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade, and a card can be pulled out. Boot into the internal Mint first, then run this action.

If this is the machine&apos;s built-in eMMC storage rather than a card, use button 4 instead: it makes the same repair without this check.

To restore the card&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/mmcblk0p2.</extracomment>
        <translation>Sie haben anscheinend von einer Speicherkarte gestartet (%1).

Knopf 8 ist dafür gedacht, das GRUB des INTERNEN Laufwerks nach einem Upgrade zu reparieren, und eine Karte kann herausgezogen werden. Starten Sie zuerst das interne Mint und führen Sie dann diese Aktion aus.

Falls dies der eingebaute eMMC-Speicher des Rechners und keine Karte ist, verwenden Sie stattdessen Knopf 4: Er führt dieselbe Reparatur ohne diese Prüfung durch.

Um den portablen Loader der Karte wiederherzustellen, verwenden Sie stattdessen Knopf 5.</translation>
    </message>
    <message>
        <source>Run this from the INTERNAL Mint with the external drive connected (so all systems appear in the rebuilt menu).</source>
        <translation>Führen Sie dies im INTERNEN Mint aus, während das externe Laufwerk angeschlossen ist (damit alle Systeme im neu erstellten Menü erscheinen).</translation>
    </message>
    <message>
        <source>This will:
  1. Reinstall GRUB to the internal ESP
  2. Rebuild the boot menu

AFTER rebooting and verifying the internal menu is clean,
boot into the external Mint and press button 5 to restore
its portable self-boot loader.</source>
        <translation>Dabei wird:
  1. GRUB auf der internen ESP neu installiert
  2. das Boot-Menü neu erstellt

NACH dem Neustart und der Prüfung, dass das interne Menü sauber ist,
starten Sie das externe Mint und drücken Sie Knopf 5, um
dessen portablen, selbststartenden Loader wiederherzustellen.</translation>
    </message>
    <message>
        <source>Internal GRUB repaired and menu rebuilt.

NEXT STEP: reboot, verify the menu looks correct,
then boot into the external Mint and press button 5
to restore its portable boot loader.</source>
        <translation>Internes GRUB repariert und Menü neu erstellt.

NÄCHSTER SCHRITT: Starten Sie neu, prüfen Sie, ob das Menü richtig aussieht,
starten Sie dann das externe Mint und drücken Sie Knopf 5,
um dessen portablen Bootloader wiederherzustellen.</translation>
    </message>
    <message>
        <source>%1 (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 (interne ESP)</translation>
    </message>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Boot-Menü neu erstellen</translation>
    </message>
</context>
<context>
    <name>InternalRescuePlan</name>
    <message>
        <source>Bind %1 into it</source>
        <extracomment>A step&apos;s name; %1 is a folder of the running system, such as /dev, bound into the mounted internal system.</extracomment>
        <translation>%1 darin einbinden</translation>
    </message>
    <message>
        <source>%1 of the internal Mint (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 des internen Mint (interne ESP)</translation>
    </message>
    <message>
        <source>Create the mount point</source>
        <translation>Einhängepunkt anlegen</translation>
    </message>
    <message>
        <source>Mount the internal root</source>
        <translation>Internes Wurzeldateisystem einhängen</translation>
    </message>
    <message>
        <source>Check that it is a Mint with GRUB and an ESP in its fstab</source>
        <translation>Prüfen, ob es ein Mint mit GRUB und einer ESP in seiner fstab ist</translation>
    </message>
    <message>
        <source>Mount its /boot, if its fstab has one</source>
        <translation>Sein /boot einhängen, falls seine fstab eines nennt</translation>
    </message>
    <message>
        <source>Mount its ESP as its fstab says</source>
        <translation>Seine ESP so einhängen, wie seine fstab es angibt</translation>
    </message>
    <message>
        <source>Show what is mounted</source>
        <translation>Anzeigen, was eingehängt ist</translation>
    </message>
    <message>
        <source>Check that its ESP is on an internal drive</source>
        <translation>Prüfen, ob seine ESP auf einem internen Laufwerk liegt</translation>
    </message>
    <message>
        <source>%1 of the internal Mint</source>
        <extracomment>A step&apos;s name; %1 is the command, update-grub.</extracomment>
        <translation>%1 des internen Mint</translation>
    </message>
    <message>
        <source>Unmount the internal system</source>
        <translation>Internes System aushängen</translation>
    </message>
    <message>
        <source>Repair the internal Mint</source>
        <translation>Internes Mint reparieren</translation>
    </message>
    <message>
        <source>Choose the internal Mint</source>
        <translation>Internes Mint auswählen</translation>
    </message>
    <message>
        <source>the system on %1 (%2)</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;: %1 is a device such as /dev/sdb2, %2 its drive&apos;s transport such as usb.</extracomment>
        <translation>das System auf %1 (%2)</translation>
    </message>
    <message>
        <source>a live session</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;.</extracomment>
        <translation>eine Live-Sitzung</translation>
    </message>
    <message>
        <source>You are running %1, not the internal Mint. This repairs the internal Mint from here:

    %2

It is mounted at %3, with its /boot and its ESP as its own /etc/fstab mounts them. Inside it (chroot), its own grub-install reinstalls GRUB to its ESP under the id &apos;ubuntu&apos; and refreshes the firmware&apos;s &apos;ubuntu&apos; entry; its own update-grub rebuilds its menu. The checks stop the repair before grub-install when the mounted system is not a Mint with GRUB or its ESP is not on an internal drive. Everything is unmounted at the end, whatever happens before. The running system&apos;s own boot loader is not touched.</source>
        <extracomment>%1 is what the user is running (&quot;the system on /dev/sdb2 (usb)&quot; or &quot;a live session&quot;), %2 the internal system as the picker shows it, %3 the mount point, /run/ostrel/internal; &apos;ubuntu&apos; is GRUB&apos;s id and the firmware entry&apos;s label.</extracomment>
        <translation>Sie verwenden gerade %1, nicht das interne Mint. Dies repariert das interne Mint von hier aus:

    %2

Es wird unter %3 eingehängt, mit seinem /boot und seiner ESP so, wie seine eigene /etc/fstab sie einhängt. Darin (chroot) installiert sein eigenes grub-install GRUB unter der Kennung &apos;ubuntu&apos; erneut auf seine ESP und erneuert den &apos;ubuntu&apos;-Eintrag der Firmware; sein eigenes update-grub erstellt sein Menü neu. Die Prüfungen halten die Reparatur vor grub-install an, wenn das eingehängte System kein Mint mit GRUB ist oder seine ESP nicht auf einem internen Laufwerk liegt. Am Ende wird alles ausgehängt, was auch immer vorher geschieht. Der Bootloader des laufenden Systems wird nicht angerührt.</translation>
    </message>
    <message>
        <source>label &quot;%1&quot;</source>
        <extracomment>One of the properties of a file system in the picker&apos;s list; %1 is its label as the file system holds it.</extracomment>
        <translation>Bezeichnung „%1“</translation>
    </message>
    <message>
        <source>More than one Linux file system is on the internal drives. Which one is the internal Mint&apos;s root?
(A separate /boot is mounted from the root&apos;s own /etc/fstab; do not choose it.)</source>
        <translation>Auf den internen Laufwerken liegt mehr als ein Linux-Dateisystem. Welches ist das Wurzeldateisystem des internen Mint?
(Ein separates /boot wird anhand der eigenen /etc/fstab des Wurzeldateisystems eingehängt; wählen Sie es nicht aus.)</translation>
    </message>
    <message>
        <source>This system was not started through UEFI (legacy BIOS mode), so the internal Mint&apos;s firmware entry cannot be written from here. Start it again through the firmware&apos;s boot menu, choosing the drive&apos;s UEFI entry, then press 4.

Nothing was changed.</source>
        <translation>Dieses System wurde nicht über UEFI gestartet (Legacy-BIOS-Modus), daher kann der Firmware-Eintrag des internen Mint von hier aus nicht geschrieben werden. Starten Sie es erneut über das Boot-Menü der Firmware, wählen Sie dabei den UEFI-Eintrag des Laufwerks, und drücken Sie dann Knopf 4.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked:
    %1

If the internal Mint is in it, unlock it first: click it in the file manager, which asks for its passphrase, or run
    %2
Then press 4 again. Ostrel never asks for the passphrase itself.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; %2 the command that unlocks the first.</extracomment>
        <translation>Eine verschlüsselte Partition auf den internen Laufwerken ist gesperrt:
    %1

Falls das interne Mint darin liegt, entsperren Sie sie zuerst: Klicken Sie sie in der Dateiverwaltung an, die nach ihrer Passphrase fragt, oder führen Sie Folgendes aus:
    %2
Drücken Sie dann erneut Knopf 4. Ostrel fragt nie selbst nach der Passphrase.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives these are on:
    %1

Whether the internal Mint is among them is unknown, so nothing is repaired from here. Check with &apos;lsblk&apos; and try again.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; lsblk is the command that lists them.</extracomment>
        <translation>lsblk hat nicht angegeben, auf welchen Laufwerken diese liegen:
    %1

Ob das interne Mint darunter ist, ist unbekannt, daher wird von hier aus nichts repariert. Prüfen Sie dies mit &apos;lsblk&apos; und versuchen Sie es erneut.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives: no ext4, btrfs or xfs file system lies on a drive other than the one this system runs from and the removable ones.

If the internal Mint is on LVM, activate its volume group first (%1), then press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is the command that activates LVM&apos;s volume groups.</extracomment>
        <translation>Auf den internen Laufwerken wurde kein Linux-System gefunden: Kein ext4-, btrfs- oder xfs-Dateisystem liegt auf einem anderen Laufwerk als dem, von dem dieses System läuft, und den Wechseldatenträgern.

Falls das interne Mint auf LVM liegt, aktivieren Sie zuerst seine Volume-Gruppe (%1) und drücken Sie dann erneut Knopf 4.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The drives could not be listed (%1), so the internal Mint cannot be found from here.

Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Die Laufwerke konnten nicht aufgelistet werden (%1), daher kann das interne Mint von hier aus nicht gefunden werden.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Something is already mounted at Ostrel&apos;s own mount point:
    %1

An earlier repair may have left it there. Close whatever uses it, then unmount it (%2) and press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is a list of mount points, one a line, each indented by four spaces; %2 the command that unmounts them.</extracomment>
        <translation>Am eigenen Einhängepunkt von Ostrel ist bereits etwas eingehängt:
    %1

Eine frühere Reparatur hat es möglicherweise dort zurückgelassen. Schließen Sie alles, was es verwendet, hängen Sie es dann aus (%2) und drücken Sie erneut Knopf 4.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Whether anything is mounted at %1 could not be read (%2), so the repair does not start.

Nothing was changed.</source>
        <extracomment>%1 is Ostrel&apos;s mount point, /run/ostrel/internal; %2 says why, as findmnt or the system told it.</extracomment>
        <translation>Ob unter %1 etwas eingehängt ist, konnte nicht gelesen werden (%2), daher beginnt die Reparatur nicht.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The repair of the internal Mint did not finish. Its last step unmounts it whatever happened before; see its lines above. To check that nothing of it is still mounted:
    %1</source>
        <extracomment>%1 is the command that lists what is mounted under Ostrel&apos;s mount point.</extracomment>
        <translation>Die Reparatur des internen Mint wurde nicht abgeschlossen. Ihr letzter Schritt hängt es aus, was auch immer vorher geschehen ist; siehe ihre Zeilen oben. Um zu prüfen, dass nichts davon noch eingehängt ist:
    %1</translation>
    </message>
</context>
<context>
    <name>InternalSystems</name>
    <message>
        <source>lsblk listed no devices</source>
        <translation>lsblk hat keine Geräte aufgelistet</translation>
    </message>
</context>
<context>
    <name>JoinedNames</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 is &quot;a&quot; or &quot;a, b&quot;, %2 the last item</extracomment>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>LiveSessionGuard</name>
    <message>
        <source>You are running a live session (its &quot;/&quot; is an overlay in memory).

&quot;%1&quot; works on the GRUB of the running system, and a live session has none to install: run from here, it would write a boot loader for a system that is gone at the next start.

To repair the internal Mint from here, press button 4: it repairs it through a chroot.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s label, such as &quot;5. Make external drive self-booting&quot;</extracomment>
        <translation>Sie verwenden gerade eine Live-Sitzung (ihr „/“ ist ein Overlay im Arbeitsspeicher).

„%1“ arbeitet mit dem GRUB des laufenden Systems, und eine Live-Sitzung hat keines, das installiert werden könnte: Von hier aus ausgeführt, würde es einen Bootloader für ein System schreiben, das beim nächsten Start nicht mehr da ist.

Um das interne Mint von hier aus zu reparieren, drücken Sie Knopf 4: Er repariert es über chroot.

Es wurde nichts verändert.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>%1 is a symbolic link; Ostrel does not write through one. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 ist eine symbolische Verknüpfung; Ostrel schreibt nicht über eine solche. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 ist keine reguläre Datei. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Protokoll speichern…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Could not save the log to %1:
%2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>Das Protokoll konnte nicht unter %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
</context>
<context>
    <name>MachineFacts</name>
    <message>
        <source>the variable holds no value</source>
        <translation>die Variable enthält keinen Wert</translation>
    </message>
    <message>
        <source>dpkg is not installed</source>
        <translation>dpkg ist nicht installiert</translation>
    </message>
    <message>
        <source>it printed no error message</source>
        <translation>es wurde keine Fehlermeldung ausgegeben</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s error message</extracomment>
        <translation>dpkg meldete: %1</translation>
    </message>
</context>
<context>
    <name>MenuRebuildPlan</name>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Boot-Menü neu erstellen</translation>
    </message>
    <message>
        <source>Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. This action rewrites the menu only; it does not touch the EFI bootloader.</source>
        <translation>Tipp: Wenn Sie das externe Mint im Menü haben möchten, schließen Sie das externe Laufwerk an, BEVOR Sie dies ausführen. Diese Aktion schreibt nur das Menü neu; den EFI-Bootloader rührt sie nicht an.</translation>
    </message>
</context>
<context>
    <name>NvramFindings</name>
    <message>
        <source>the firmware reports %1 free</source>
        <extracomment>The NVRAM&apos;s room, said after how many crash dumps it holds; %1 is a size such as &quot;12 KiB&quot;</extracomment>
        <translation>die Firmware meldet %1 frei</translation>
    </message>
    <message>
        <source>the firmware does not say how much room is left</source>
        <translation>die Firmware gibt nicht an, wie viel Platz noch frei ist</translation>
    </message>
    <message>
        <source>%1; %2: buttons 4, 7 and 8 refuse to run until they are gone, since a full NVRAM can lose the &quot;ubuntu&quot; entry. → delete them (%3), restart the computer, then press 1 again.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1; %2: Die Knöpfe 4, 7 und 8 verweigern die Ausführung, bis diese entfernt sind, da ein volles NVRAM den „ubuntu“-Eintrag verlieren kann. → Löschen Sie sie (%3), starten Sie den Computer neu und drücken Sie dann erneut Knopf 1.</translation>
    </message>
    <message>
        <source>%1; %2, enough for now. → to free their space: %3, then restart.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1; %2, für den Moment genug. → Um ihren Platz freizugeben: %3, danach neu starten.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM: buttons 4, 7 and 8 refuse to run. → delete the firmware entries you no longer use (as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the computer, then press 1 again.</source>
        <extracomment>%1 is a size such as &quot;4 KiB&quot;</extracomment>
        <translation>Die Firmware meldet nur %1 frei in ihrem NVRAM: Die Knöpfe 4, 7 und 8 verweigern die Ausführung. → Löschen Sie die Firmware-Einträge, die Sie nicht mehr verwenden (als root löscht efibootmgr -b XXXX -B den Eintrag XXXX), starten Sie den Computer neu und drücken Sie dann erneut Knopf 1.</translation>
    </message>
</context>
<context>
    <name>NvramGuard</name>
    <message>
        <source>This action runs grub-install, which rewrites the &quot;ubuntu&quot; firmware entry: when the NVRAM is full the new entry cannot be written, and the old one may already be deleted, so that the firmware would find no &quot;ubuntu&quot; entry at the next start.</source>
        <extracomment>A sentence placed inside the refusals when the NVRAM is full or nearly so</extracomment>
        <translation>Diese Aktion führt grub-install aus, das den „ubuntu“-Firmware-Eintrag neu schreibt: Wenn das NVRAM voll ist, kann der neue Eintrag nicht geschrieben werden, und der alte ist möglicherweise bereits gelöscht, sodass die Firmware beim nächsten Start keinen „ubuntu“-Eintrag fände.</translation>
    </message>
    <message>
        <source>The firmware&apos;s NVRAM holds 1 crash dump that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dump, such as &quot;12.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>Das NVRAM der Firmware enthält 1 Absturzabbild, das Linux dort gespeichert hat (dump-type0-..., insgesamt %1)</translation>
    </message>
    <message numerus="yes">
        <source>The firmware&apos;s NVRAM holds %n crash dumps that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dumps, such as &quot;48.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>
            <numerusform>Das NVRAM der Firmware enthält %n Absturzabbild, das Linux dort gespeichert hat (dump-type0-..., insgesamt %1)</numerusform>
            <numerusform>Das NVRAM der Firmware enthält %n Absturzabbilder, die Linux dort gespeichert hat (dump-type0-..., insgesamt %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the firmware reports only %2 free. Crash dumps are the usual reason an NVRAM runs full. %3

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %4

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the risk of a rewrite, %4 a command</extracomment>
        <translation>%1; die Firmware meldet nur %2 frei. Absturzabbilder sind der übliche Grund, warum ein NVRAM vollläuft. %3

Löschen Sie die Absturzabbilder (Protokolle früherer Kernel-Abstürze), starten Sie den Computer neu, damit die Firmware ihren Platz freigibt, und drücken Sie dann erneut diesen Knopf. In einem Terminal:
    %4

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1, and the firmware does not say how much room is left. Crash dumps are the usual reason an NVRAM runs full. %2

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %3

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the risk of a rewrite, %3 a command</extracomment>
        <translation>%1, und die Firmware gibt nicht an, wie viel Platz noch frei ist. Absturzabbilder sind der übliche Grund, warum ein NVRAM vollläuft. %2

Löschen Sie die Absturzabbilder (Protokolle früherer Kernel-Abstürze), starten Sie den Computer neu, damit die Firmware ihren Platz freigibt, und drücken Sie dann erneut diesen Knopf. In einem Terminal:
    %3

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM. %2

Make room first: delete the firmware entries you no longer use (%3 lists them; as root, %4 deletes entry XXXX), restart the computer so that the firmware frees their space, then press this button again.

Nothing was changed.</source>
        <extracomment>%1 is the free room, such as &quot;12.0 KiB&quot;, %2 the risk of a rewrite, %3 the program efibootmgr, %4 its command that deletes the entry numbered XXXX</extracomment>
        <translation>Die Firmware meldet nur %1 frei in ihrem NVRAM. %2

Schaffen Sie zuerst Platz: Löschen Sie die Firmware-Einträge, die Sie nicht mehr verwenden (%3 listet sie auf; als root löscht %4 den Eintrag XXXX), starten Sie den Computer neu, damit die Firmware ihren Platz freigibt, und drücken Sie dann erneut diesen Knopf.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size: %1 is a number such as 12.0</extracomment>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>NVRAM: whether the firmware&apos;s NVRAM has room for the &quot;ubuntu&quot; entry that grub-install writes could not be checked (%1).</source>
        <extracomment>%1 is why the firmware&apos;s variables could not be read</extracomment>
        <translation>NVRAM: Ob das NVRAM der Firmware Platz für den „ubuntu“-Eintrag hat, den grub-install schreibt, konnte nicht geprüft werden (%1).</translation>
    </message>
    <message>
        <source>NVRAM: %1; the firmware reports %2 free, enough for the &quot;ubuntu&quot; entry. To free their space anyway: %3, then restart.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the command that deletes them</extracomment>
        <translation>NVRAM: %1; die Firmware meldet %2 frei, genug für den „ubuntu“-Eintrag. Um ihren Platz trotzdem freizugeben: %3, danach neu starten.</translation>
    </message>
</context>
<context>
    <name>Ostrel</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>1. Diagnose (safe, read-only)</source>
        <translation>1. Diagnose (sicher, nur lesend)</translation>
    </message>
    <message>
        <source>2. Show boot menu entries (grub.cfg)</source>
        <translation>2. Boot-Menü-Einträge anzeigen (grub.cfg)</translation>
    </message>
    <message>
        <source>3. Rebuild boot menu (update-grub)</source>
        <translation>3. Boot-Menü neu erstellen (update-grub)</translation>
    </message>
    <message>
        <source>6. Change UEFI boot order</source>
        <translation>6. UEFI-Startreihenfolge ändern</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Red actions modify the system.
Each one shows its command and
asks for confirmation first.</source>
        <translation>Rote Aktionen verändern das System.
Jede zeigt zuerst ihren Befehl an
und bittet um Bestätigung.</translation>
    </message>
    <message>
        <source>Read it before you post it.</source>
        <translation>Lesen Sie ihn, bevor Sie ihn veröffentlichen.</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Whatever was saved before the failure is in %1; the log above shows which entries were removed.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Was vor dem Fehler gesichert wurde, liegt in %1; das Protokoll oben zeigt, welche Einträge entfernt wurden.</translation>
    </message>
    <message>
        <source>You asked for Mint&apos;s loader as the fallback loader.</source>
        <translation>Sie haben Mints Loader als Fallback-Loader angefordert.</translation>
    </message>
</context>
<context>
    <name>OutputLines</name>
    <message>
        <source>[%1 more bytes of standard error were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[%1 weitere Bytes der Standardfehlerausgabe wurden nicht angezeigt: Ostrel behält die ersten %2 MiB der Ausgabe jedes Befehls.]</translation>
    </message>
    <message>
        <source>[%1 more bytes of standard output were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[%1 weitere Bytes der Standardausgabe wurden nicht angezeigt: Ostrel behält die ersten %2 MiB der Ausgabe jedes Befehls.]</translation>
    </message>
</context>
<context>
    <name>PeSections</name>
    <message>
        <source>the headers are longer than the file</source>
        <translation>die Header sind länger als die Datei</translation>
    </message>
    <message>
        <source>not an EFI program (no MZ header)</source>
        <translation>kein EFI-Programm (kein MZ-Header)</translation>
    </message>
    <message>
        <source>the PE header lies past the end of the headers</source>
        <translation>der PE-Header liegt hinter dem Ende der Header</translation>
    </message>
    <message>
        <source>not an EFI program (no PE signature)</source>
        <translation>kein EFI-Programm (keine PE-Signatur)</translation>
    </message>
    <message>
        <source>the header claims %1 sections</source>
        <extracomment>%1 is a number of sections, more than any EFI program has</extracomment>
        <translation>der Header gibt %1 Abschnitte an</translation>
    </message>
    <message>
        <source>not an EFI program (unknown optional header)</source>
        <translation>kein EFI-Programm (unbekannter optionaler Header)</translation>
    </message>
    <message>
        <source>the section table lies past the end of the headers</source>
        <translation>die Abschnittstabelle liegt hinter dem Ende der Header</translation>
    </message>
    <message>
        <source>section %1 lies past the end of the file (cut short?)</source>
        <extracomment>%1 is a section&apos;s name, such as .sbat</extracomment>
        <translation>Abschnitt %1 liegt hinter dem Ende der Datei (abgeschnitten?)</translation>
    </message>
    <message>
        <source>the signature lies past the end of the file (cut short?)</source>
        <translation>die Signatur liegt hinter dem Ende der Datei (abgeschnitten?)</translation>
    </message>
</context>
<context>
    <name>PortableInstallPlan</name>
    <message>
        <source>No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition mounted there.</source>
        <translation>Unter /boot/efi ist keine ESP eingehängt. Das externe Laufwerk braucht dort seine eigene kleine FAT32-EFI-Partition eingehängt.</translation>
    </message>
    <message>
        <source>5. Make external drive self-booting</source>
        <translation>5. Externes Laufwerk selbststartend machen</translation>
    </message>
    <message>
        <source>Wrong system for this action</source>
        <translation>Falsches System für diese Aktion</translation>
    </message>
    <message>
        <source>Install portable GRUB (--removable)</source>
        <extracomment>--removable is grub-install&apos;s option.</extracomment>
        <translation>Portables GRUB installieren (--removable)</translation>
    </message>
    <message>
        <source>Could not snapshot NVRAM before install -- verify boot order with button 6.</source>
        <translation>Vor der Installation konnte keine Momentaufnahme des NVRAM erstellt werden -- prüfen Sie die Startreihenfolge mit Knopf 6.</translation>
    </message>
    <message>
        <source>A command failed (see above), so the boot order may not have been restored: the restore runs only after a successful install and menu rebuild. Check the boot order with button 6.</source>
        <translation>Ein Befehl ist fehlgeschlagen (siehe oben), daher wurde die Startreihenfolge möglicherweise nicht wiederhergestellt: Die Wiederherstellung läuft nur nach einer erfolgreichen Installation und Neuerstellung des Menüs. Prüfen Sie die Startreihenfolge mit Knopf 6.</translation>
    </message>
    <message>
        <source>The boot order was not restored: the command before it did not end normally (see above). Check the boot order with button 6.</source>
        <translation>Die Startreihenfolge wurde nicht wiederhergestellt: Der Befehl davor wurde nicht normal beendet (siehe oben). Prüfen Sie die Startreihenfolge mit Knopf 6.</translation>
    </message>
    <message>
        <source>Fix ESP configuration?</source>
        <translation>ESP-Konfiguration korrigieren?</translation>
    </message>
    <message>
        <source>ESP switched to the external drive. Press button 5 again to install the portable loader.</source>
        <translation>ESP auf das externe Laufwerk umgestellt. Drücken Sie erneut Knopf 5, um den portablen Loader zu installieren.</translation>
    </message>
    <message>
        <source>External drive has no EFI partition</source>
        <translation>Das externe Laufwerk hat keine EFI-Partition</translation>
    </message>
    <message>
        <source>The administrator password was not given (pkexec exited %1: the request was dismissed or refused), so nothing ran and the boot order was not changed.</source>
        <extracomment>%1 is pkexec&apos;s exit status, such as 126.</extracomment>
        <translation>Das Administratorpasswort wurde nicht eingegeben (pkexec wurde mit Status %1 beendet: Die Anfrage wurde abgebrochen oder abgelehnt), daher lief nichts, und die Startreihenfolge wurde nicht geändert.</translation>
    </message>
    <message>
        <source>You are currently booted from an INTERNAL drive (%1, %2).

This action makes an external USB drive self-booting, and must be run from the Mint installed ON that external drive.

Reboot, choose the external Mint in the GRUB menu, then press this button again.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/nvme0n1p2, %2 its drive&apos;s transport, such as nvme.</extracomment>
        <translation>Sie haben derzeit von einem INTERNEN Laufwerk gestartet (%1, %2).

Diese Aktion macht ein externes USB-Laufwerk selbststartend und muss in dem Mint ausgeführt werden, das AUF diesem externen Laufwerk installiert ist.

Starten Sie neu, wählen Sie im GRUB-Menü das externe Mint und drücken Sie dann erneut diesen Knopf.</translation>
    </message>
    <message>
        <source>Detected setup:
    Running system:  %1  (%2)
    ESP partition:   %3  (%4)
Both should be on the external USB drive.

Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive self-contained: bootable from any UEFI machine&apos;s firmware boot menu (F12).

The internal drive&apos;s NVRAM boot priority will be automatically preserved so it still boots on its own when the external drive is unplugged.</source>
        <extracomment>%1 and %3 are devices, such as /dev/sdb2 and /dev/sdb1, %2 and %4 their drives&apos; transports, such as usb.</extracomment>
        <translation>Erkannte Konfiguration:
    Laufendes System:  %1  (%2)
    ESP-Partition:     %3  (%4)
Beide sollten auf dem externen USB-Laufwerk liegen.

Installiert GRUB in den Fallback-Pfad EFI/BOOT/BOOTX64.EFI auf dieser ESP und macht das Laufwerk damit eigenständig: startfähig über das Boot-Menü der Firmware (F12) jedes UEFI-Rechners.

Die NVRAM-Startpriorität des internen Laufwerks wird automatisch beibehalten, sodass es weiterhin von allein startet, wenn das externe Laufwerk abgezogen ist.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Shown in the snapshot&apos;s line for a value that could not be read.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>NVRAM snapshot: BootOrder=%1  ubuntu=Boot%2</source>
        <extracomment>BootOrder= and ubuntu=Boot are the firmware&apos;s names; %1 is the boot order, such as 0001,0000, %2 an entry&apos;s number, such as 0001.</extracomment>
        <translation>NVRAM-Momentaufnahme: BootOrder=%1  ubuntu=Boot%2</translation>
    </message>
    <message>
        <source>Back up fstab</source>
        <translation>fstab sichern</translation>
    </message>
    <message>
        <source>Point /boot/efi at the external ESP in fstab</source>
        <translation>/boot/efi in der fstab auf die externe ESP zeigen lassen</translation>
    </message>
    <message>
        <source>Unmount the internal ESP</source>
        <translation>Interne ESP aushängen</translation>
    </message>
    <message>
        <source>Mount the external ESP</source>
        <translation>Externe ESP einhängen</translation>
    </message>
    <message>
        <source>Verify the new mount</source>
        <translation>Neue Einhängung überprüfen</translation>
    </message>
    <message>
        <source>(Other FAT32 partitions also found: %1 -- using the first one.)</source>
        <extracomment>%1 is a list of partitions, such as &quot;/dev/sdb3, /dev/sdb4&quot;.</extracomment>
        <translation>(Weitere FAT32-Partitionen gefunden: %1 -- die erste wird verwendet.)</translation>
    </message>
    <message>
        <source>This system is booted from a USB drive but mounts an INTERNAL drive&apos;s EFI partition (%1) at /boot/efi.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1.</extracomment>
        <translation>Dieses System wurde von einem USB-Laufwerk gestartet, hängt aber die EFI-Partition eines INTERNEN Laufwerks (%1) unter /boot/efi ein.</translation>
    </message>
    <message>
        <source>Ostrel can fix this by switching /boot/efi to the external drive&apos;s own EFI partition:
    %1  (UUID=%2)

Your current fstab will be backed up to /etc/fstab.ostrel.bak first.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 its file-system UUID; UUID= is how /etc/fstab names it.</extracomment>
        <translation>Ostrel kann dies beheben, indem /boot/efi auf die eigene EFI-Partition des externen Laufwerks umgestellt wird:
    %1  (UUID=%2)

Ihre aktuelle fstab wird zuvor nach /etc/fstab.ostrel.bak gesichert.</translation>
    </message>
    <message>
        <source>You are booted from a USB drive, but this system&apos;s EFI partition is on an INTERNAL drive (%1), and no FAT32 partition exists on the external drive to use instead.

The external drive needs a small (~300 MB) FAT32 partition with the &apos;boot&apos; and &apos;esp&apos; flags. Creating one requires resizing partitions, which this tool will not do automatically -- use GParted, then run this action again.

Nothing has been changed.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1; &apos;boot&apos; and &apos;esp&apos; are the partition flags&apos; names.</extracomment>
        <translation>Sie haben von einem USB-Laufwerk gestartet, aber die EFI-Partition dieses Systems liegt auf einem INTERNEN Laufwerk (%1), und auf dem externen Laufwerk gibt es keine FAT32-Partition, die stattdessen verwendet werden könnte.

Das externe Laufwerk braucht eine kleine (~300 MB) FAT32-Partition mit den Markierungen &apos;boot&apos; und &apos;esp&apos;. Um eine anzulegen, muss die Größe von Partitionen geändert werden, was dieses Werkzeug nicht automatisch tut -- verwenden Sie GParted und führen Sie diese Aktion dann erneut aus.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>Shown in place of a UUID that is empty.</extracomment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>The FAT32 partition %1 on the external drive reports a file-system UUID that holds characters a UUID is not made of (only letters, digits and &apos;-&apos; are accepted):
    %2

Ostrel will not write it into /etc/fstab. Nothing has been changed.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 the UUID it reports.</extracomment>
        <translation>Die FAT32-Partition %1 auf dem externen Laufwerk meldet eine Dateisystem-UUID mit Zeichen, aus denen keine UUID besteht (nur Buchstaben, Ziffern und &apos;-&apos; werden akzeptiert):
    %2

Ostrel schreibt sie nicht in /etc/fstab. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name /boot/efi in a line this tool does not rewrite. Check /etc/fstab (the previous one is /etc/fstab.ostrel.bak) before pressing button 5 again.</source>
        <extracomment>%1 is the device now mounted at /boot/efi, %2 the partition chosen for it, such as /dev/sdb1.</extracomment>
        <translation>/boot/efi ist weiterhin von %1 eingehängt, nicht von %2 -- /etc/fstab nennt /boot/efi möglicherweise in einer Zeile, die dieses Werkzeug nicht umschreibt. Prüfen Sie /etc/fstab (die vorherige Fassung ist /etc/fstab.ostrel.bak), bevor Sie erneut Knopf 5 drücken.</translation>
    </message>
</context>
<context>
    <name>PrivilegedPlan</name>
    <message>
        <source>As root (pkexec): %1</source>
        <extracomment>A step&apos;s description: %1 lists what the steps do, separated by semicolons</extracomment>
        <translation>Als root (pkexec): %1</translation>
    </message>
    <message>
        <source>This will run:</source>
        <translation>Folgendes wird ausgeführt:</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source> -- a script of Ostrel&apos;s own, shown exactly under &quot;Show Details…&quot;</source>
        <extracomment>Follows a step&apos;s description in the list of what will run; &quot;Show Details…&quot; is the button of the message box that shows the script</extracomment>
        <translation> -- ein eigenes Skript von Ostrel, genau angezeigt unter „Details einblenden...“</translation>
    </message>
    <message>
        <source>Ostrel&apos;s command runner is missing or cannot be run:
    %1

Without it a closed window could stop a repair half-way, so nothing was run. Reinstall Ostrel.</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>Der Befehlsausführer von Ostrel fehlt oder kann nicht ausgeführt werden:
    %1

Ohne ihn könnte ein geschlossenes Fenster eine Reparatur mittendrin abbrechen, daher wurde nichts ausgeführt. Installieren Sie Ostrel neu.</translation>
    </message>
    <message>
        <source>%1 Changes written, process complete.</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;</extracomment>
        <translation>%1 Änderungen geschrieben, Vorgang abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 Finished, but with errors -- review the log above before rebooting.</source>
        <extracomment>%1 is the mark &quot;[ !! ]&quot;</extracomment>
        <translation>%1 Fertig, aber mit Fehlern -- lesen Sie das Protokoll oben, bevor Sie neu starten.</translation>
    </message>
    <message>
        <source>pkexec is not installed and you are not root.
Either install %1 or launch this tool with sudo.</source>
        <extracomment>%1 is the package policykit-1</extracomment>
        <translation>pkexec ist nicht installiert, und Sie sind nicht root.
Installieren Sie entweder %1, oder starten Sie dieses Werkzeug mit sudo.</translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>still running %1 ms after its deadline; left running, not stopped</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>läuft %1 ms nach Ablauf seiner Frist noch; weiterlaufen gelassen, nicht beendet</translation>
    </message>
    <message>
        <source>cannot kill the timed-out child %1</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>der Kindprozess %1 mit Zeitüberschreitung kann nicht beendet werden</translation>
    </message>
    <message>
        <source>the timed-out child %1 was killed but has not ended after %2 ms</source>
        <extracomment>%1 is a process id, %2 a number of milliseconds</extracomment>
        <translation>der Kindprozess %1 mit Zeitüberschreitung wurde abgebrochen (kill), ist aber nach %2 ms noch nicht beendet</translation>
    </message>
    <message>
        <source>empty command</source>
        <translation>leerer Befehl</translation>
    </message>
    <message>
        <source>cannot create output files</source>
        <translation>Ausgabedateien können nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>%1 kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which of a sequence&apos;s commands runs now: &quot;2 of 6&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>running for %1 s</source>
        <extracomment>How long the running command has run: &quot;running for 12 s&quot;</extracomment>
        <translation>läuft seit %1 s</translation>
    </message>
    <message>
        <source>running for %1 min %2 s</source>
        <extracomment>How long the running command has run: &quot;running for 4 min 05 s&quot;</extracomment>
        <translation>läuft seit %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>QueryFailure</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as efibootmgr</extracomment>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed no error message</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status</extracomment>
        <translation>%1 wurde mit Status %2 beendet und hat keine Fehlermeldung ausgegeben</translation>
    </message>
    <message>
        <source>%1 exited with status %2, saying: %3</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status, %3 the first line of its error output</extracomment>
        <translation>%1 wurde mit Status %2 beendet und meldete: %3</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
</context>
<context>
    <name>RescueFindings</name>
    <message>
        <source>this live session</source>
        <extracomment>Where Ostrel runs, said after &quot;from&quot; in the lines about repairing the internal Mint</extracomment>
        <translation>dieser Live-Sitzung</translation>
    </message>
    <message>
        <source>this USB system</source>
        <translation>diesem USB-System</translation>
    </message>
    <message>
        <source>the firmware has no &quot;ubuntu&quot; entry for it</source>
        <translation>die Firmware hat keinen „ubuntu“-Eintrag dafür</translation>
    </message>
    <message>
        <source>its firmware entry Boot%1 &quot;%2&quot; starts %3</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 a partition such as sda1 or &quot;a partition no drive has&quot;</extracomment>
        <translation>sein Firmware-Eintrag Boot%1 „%2“ startet %3</translation>
    </message>
    <message>
        <source>a partition no drive has</source>
        <translation>eine Partition, die kein Laufwerk hat</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives, so button 4 has no internal Mint to repair from %1.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>Auf den internen Laufwerken wurde kein Linux-System gefunden, daher hat Knopf 4 kein internes Mint, das er von %1 aus reparieren könnte.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives %1 are on, so whether the internal Mint is among them is unknown.</source>
        <extracomment>%1 lists partitions such as sda2</extracomment>
        <translation>lsblk hat nicht angegeben, auf welchen Laufwerken %1 liegen, daher ist unbekannt, ob das interne Mint darunter ist.</translation>
    </message>
    <message>
        <source>its drive has no ESP</source>
        <translation>sein Laufwerk hat keine ESP</translation>
    </message>
    <message>
        <source>its drive&apos;s ESP: %1</source>
        <extracomment>%1 lists partitions such as sda1</extracomment>
        <translation>die ESP seines Laufwerks: %1</translation>
    </message>
    <message>
        <source>The internal Mint&apos;s boot path, seen from here: %1.</source>
        <extracomment>%1 holds clauses about its firmware entry and its drive&apos;s ESP, separated by &quot;; &quot;</extracomment>
        <translation>Der Startpfad des internen Mint, von hier aus gesehen: %1.</translation>
    </message>
    <message>
        <source>The internal drives could not be read (%1), so whether the internal Mint can be repaired from %2 is unknown.</source>
        <extracomment>%1 is why, %2 where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>Die internen Laufwerke konnten nicht gelesen werden (%1), daher ist unbekannt, ob das interne Mint von %2 aus repariert werden kann.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked (%1), so the internal Mint was not looked for. → unlock it in the file manager (or udisksctl unlock -b %2), then press 4 to repair the internal Mint from here.</source>
        <extracomment>%1 lists the locked partitions, %2 the first one&apos;s device such as /dev/sda3</extracomment>
        <translation>Eine verschlüsselte Partition auf den internen Laufwerken ist gesperrt (%1), daher wurde nicht nach dem internen Mint gesucht. → Entsperren Sie sie in der Dateiverwaltung (oder mit udisksctl unlock -b %2) und drücken Sie dann Knopf 4, um das interne Mint von hier aus zu reparieren.</translation>
    </message>
    <message>
        <source>The internal Mint can be repaired from %1: %2 on the internal drive. → press 4: it mounts it and runs its own grub-install and update-grub inside it.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;), %2 a partition with its file system</extracomment>
        <translation>Das interne Mint kann von %1 aus repariert werden: %2 auf dem internen Laufwerk. → Drücken Sie Knopf 4: Er hängt es ein und führt darin sein eigenes grub-install und update-grub aus.</translation>
    </message>
    <message>
        <source>Linux file systems on the internal drives: %1. → press 4 to repair the internal Mint from %2; it asks which one is its root.</source>
        <extracomment>%1 lists partitions with their file systems, %2 is where Ostrel runs (&quot;this USB system&quot;)</extracomment>
        <translation>Linux-Dateisysteme auf den internen Laufwerken: %1. → Drücken Sie Knopf 4, um das interne Mint von %2 aus zu reparieren; er fragt, welches davon sein Wurzeldateisystem ist.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>A command is already running.</source>
        <translation>Es läuft bereits ein Befehl.</translation>
    </message>
</context>
<context>
    <name>RunnerMessages</name>
    <message>
        <source>%1s</source>
        <extracomment>A duration: %1 is a number of seconds, such as 300 or 0.5</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Command timed out after %1.</source>
        <extracomment>%1 is a duration, such as 300s</extracomment>
        <translation>Zeitüberschreitung des Befehls nach %1.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It runs as root, so it cannot be stopped from here. Ostrel waits for it to end; the actions stay disabled until then, and its output and exit status follow below.</source>
        <extracomment>%1 is a duration, such as 300s, %2 what the command does</extracomment>
        <translation>Das Zeitlimit von %1 ist abgelaufen, aber dieser Befehl läuft noch: %2
Er läuft als root und kann daher von hier aus nicht beendet werden. Ostrel wartet, bis er endet; die Aktionen bleiben bis dahin deaktiviert, und seine Ausgabe und sein Exit-Status folgen unten.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It writes the boot path, and a boot loader half written would not start, so it is not stopped: Ostrel waits for it up to %3 longer; its output and exit status follow below.</source>
        <extracomment>%1 and %3 are durations, such as 300s, %2 what the command does</extracomment>
        <translation>Das Zeitlimit von %1 ist abgelaufen, aber dieser Befehl läuft noch: %2
Er schreibt den Startpfad, und ein halb geschriebener Bootloader würde nicht starten, daher wird er nicht beendet: Ostrel wartet bis zu %3 länger auf ihn; seine Ausgabe und sein Exit-Status folgen unten.</translation>
    </message>
    <message>
        <source>The command is still running %1 after it began; it writes the boot path, so it was not stopped. Ostrel stops waiting for it; the remaining commands are not run. Do not restart the computer until it has ended (see it with: %2).</source>
        <extracomment>%1 is a duration, such as 2100s, %2 the command that lists the running processes</extracomment>
        <translation>Der Befehl läuft %1 nach seinem Beginn noch; er schreibt den Startpfad und wurde daher nicht beendet. Ostrel wartet nicht länger auf ihn; die übrigen Befehle werden nicht ausgeführt. Starten Sie den Computer nicht neu, bevor er beendet ist (anzeigen mit: %2).</translation>
    </message>
    <message>
        <source>Command timed out after %1 and was killed, but it has not ended %2 later (it may be stuck on a failing disk). Ostrel stops waiting for it; the remaining commands are not run.</source>
        <extracomment>%1 and %2 are durations, such as 300s and 10s</extracomment>
        <translation>Zeitüberschreitung des Befehls nach %1; er wurde abgebrochen (kill), ist aber %2 später noch nicht beendet (er hängt möglicherweise an einem defekten Datenträger). Ostrel wartet nicht länger auf ihn; die übrigen Befehle werden nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Could not start the commands (%1). Nothing was run.</source>
        <extracomment>%1 is why the commands could not be started</extracomment>
        <translation>Die Befehle konnten nicht gestartet werden (%1). Es wurde nichts ausgeführt.</translation>
    </message>
    <message>
        <source>Could not finish the summary (%1).</source>
        <extracomment>%1 is why the summary after the commands could not be made</extracomment>
        <translation>Die Zusammenfassung konnte nicht abgeschlossen werden (%1).</translation>
    </message>
    <message>
        <source>Not run: this command is only safe after the ones before it, and one of them failed.</source>
        <translation>Nicht ausgeführt: Dieser Befehl ist nur nach den vorherigen sicher, und einer davon ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>This command has ended, but processes it started are still running; what they print from now on is not shown.</source>
        <translation>Dieser Befehl ist beendet, aber von ihm gestartete Prozesse laufen noch; was sie ab jetzt ausgeben, wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>The runner of these commands ended before the commands did (exit status %1); the remaining commands did not run.</source>
        <extracomment>%1 is an exit status</extracomment>
        <translation>Der Ausführer dieser Befehle wurde vor den Befehlen beendet (Exit-Status %1); die übrigen Befehle wurden nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>RunningSystemFindings</name>
    <message>
        <source>The running system is on an external USB drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sdb2, %2 its drives such as sdb</extracomment>
        <translation>Das laufende System liegt auf einem externen USB-Laufwerk (%1 auf %2).</translation>
    </message>
    <message>
        <source>The running system is on the internal drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sda2, %2 its drives such as sda</extracomment>
        <translation>Das laufende System liegt auf dem internen Laufwerk (%1 auf %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified: %2).</source>
        <extracomment>%1 is the root&apos;s device, %2 why its drive was not identified</extracomment>
        <translation>Das laufende System liegt auf %1 (sein Laufwerk wurde nicht identifiziert: %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified).</source>
        <extracomment>%1 is the root&apos;s device</extracomment>
        <translation>Das laufende System liegt auf %1 (sein Laufwerk wurde nicht identifiziert).</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so no partition was matched to its drive.</source>
        <extracomment>%1 is why lsblk could not list them</extracomment>
        <translation>Die Blockgeräte konnten nicht gelesen werden (%1), daher wurde keine Partition ihrem Laufwerk zugeordnet.</translation>
    </message>
    <message>
        <source>Booted through UEFI.</source>
        <translation>Über UEFI gestartet.</translation>
    </message>
    <message>
        <source>Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the firmware&apos;s boot entries cannot be managed from here. → restart, open the firmware&apos;s boot menu and pick this drive&apos;s UEFI entry.</source>
        <translation>Nicht über UEFI gestartet (Legacy-BIOS-Modus): Der UEFI-Bootloader und die Booteinträge der Firmware können von hier aus nicht verwaltet werden. → Starten Sie neu, öffnen Sie das Boot-Menü der Firmware und wählen Sie den UEFI-Eintrag dieses Laufwerks.</translation>
    </message>
</context>
<context>
    <name>Sbat</name>
    <message>
        <source>no revocations</source>
        <translation>keine Sperrungen</translation>
    </message>
    <message>
        <source>%1 generation %2, the firmware requires %3</source>
        <extracomment>%1 is a boot loader&apos;s component such as shim or grub, %2 and %3 generation numbers</extracomment>
        <translation>%1 Generation %2, die Firmware verlangt %3</translation>
    </message>
</context>
<context>
    <name>ScriptFindings</name>
    <message>
        <source>Every script in /etc/grub.d belongs to a package.</source>
        <translation>Jedes Skript in /etc/grub.d gehört zu einem Paket.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → unless you added them yourself, move them out of /etc/grub.d by hand (button 7 runs only from the internal Mint), then press 3.</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Skripte in /etc/grub.d, die keinem Paket gehören: %1. → Sofern Sie sie nicht selbst hinzugefügt haben, verschieben Sie sie von Hand aus /etc/grub.d heraus (Knopf 7 läuft nur im internen Mint) und drücken Sie dann Knopf 3.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → press 7 to move them to a backup (unless you added them yourself).</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Skripte in /etc/grub.d, die keinem Paket gehören: %1. → Drücken Sie Knopf 7, um sie in eine Sicherung zu verschieben (sofern Sie sie nicht selbst hinzugefügt haben).</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d could not be read, so no script is called foreign: %1. → repair the package database (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press 1 again.</source>
        <extracomment>%1 is why dpkg could not tell them</extracomment>
        <translation>Die Eigentümer der Skripte in /etc/grub.d konnten nicht gelesen werden, daher wird kein Skript als fremd eingestuft: %1. → Reparieren Sie die Paketdatenbank (eine fehlende Dateiliste kehrt zurück, wenn ihr Paket mit apt install --reinstall neu installiert wird) und drücken Sie dann erneut Knopf 1.</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d were not checked (%1), so no script is called foreign.</source>
        <extracomment>%1 is why they were not checked</extracomment>
        <translation>Die Eigentümer der Skripte in /etc/grub.d wurden nicht geprüft (%1), daher wird kein Skript als fremd eingestuft.</translation>
    </message>
</context>
<context>
    <name>SecureBootFindings</name>
    <message>
        <source>update %1 and %2 (sudo apt update, then sudo apt install %1 %2)</source>
        <extracomment>Put into advice such as &quot;→ %1, then press 4.&quot;; %1 and %2 are packages (shim-signed, grub-efi-amd64-signed)</extracomment>
        <translation>Aktualisieren Sie %1 und %2 (sudo apt update, dann sudo apt install %1 %2)</translation>
    </message>
    <message>
        <source>the ESP at %1 (%2)</source>
        <extracomment>%1 is a mount point such as /media/esp, %2 a partition such as sda1</extracomment>
        <translation>der ESP unter %1 (%2)</translation>
    </message>
    <message>
        <source>the USB drive&apos;s ESP (%1)</source>
        <extracomment>%1 is a partition such as sdb1</extracomment>
        <translation>der ESP des USB-Laufwerks (%1)</translation>
    </message>
    <message>
        <source>the internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>der internen ESP (%1)</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → %1, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Windows-Updates spielen solche Sperrungen ein, ohne Systeme auf USB-Laufwerken zu sehen, daher weisen auch andere aktualisierte Rechner dieses Laufwerk ab. → %1, und drücken Sie dann Knopf 5.</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → start the USB system (with Secure Boot off for that start), %1 there, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Windows-Updates spielen solche Sperrungen ein, ohne Systeme auf USB-Laufwerken zu sehen, daher weisen auch andere aktualisierte Rechner dieses Laufwerk ab. → Starten Sie das USB-System (für diesen Start mit ausgeschaltetem Secure Boot). Dort: %1. Drücken Sie dann Knopf 5.</translation>
    </message>
    <message>
        <source>The firmware starts it only when no boot entry works.</source>
        <translation>Die Firmware startet diesen Loader nur, wenn kein Booteintrag funktioniert.</translation>
    </message>
    <message>
        <source>→ start the internal Mint (with Secure Boot off for that start), %1 there, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ Starten Sie das interne Mint (für diesen Start mit ausgeschaltetem Secure Boot). Dort: %1. Drücken Sie dann Knopf 4.</translation>
    </message>
    <message>
        <source>→ %1, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ %1, und drücken Sie dann Knopf 4.</translation>
    </message>
    <message>
        <source>%1 on %2 will be refused at start-up (%3).</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>%1 auf %2 wird beim Start abgewiesen werden (%3).</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level is %1: %2.</source>
        <extracomment>%1 is the level&apos;s date stamp, %2 what it revokes</extracomment>
        <translation>Die SBAT-Sperrstufe der Firmware ist %1: %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so no boot loader was checked against it.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Die SBAT-Sperrstufe der Firmware konnte nicht gelesen werden (%1), daher wurde kein Bootloader mit ihr abgeglichen.</translation>
    </message>
    <message>
        <source>Only root can read %1 at %2, so its boot loaders were not checked against the SBAT level. → start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is an ESP (&quot;the internal ESP (sda1)&quot;), %2 its mount point</extracomment>
        <translation>Nur root kann die Dateien auf %1 unter %2 lesen, daher wurden ihre Bootloader nicht mit der SBAT-Sperrstufe abgeglichen. → Starten Sie Ostrel als root (sudo ostrel in einem Terminal) und drücken Sie Knopf 1.</translation>
    </message>
    <message>
        <source>it carries no SBAT data, which shim requires</source>
        <translation>die Datei enthält keine SBAT-Daten, die shim voraussetzt</translation>
    </message>
    <message>
        <source>%1 on %2 could not be read (%3), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>%1 auf %2 konnte nicht gelesen werden (%3), daher wurde nicht geprüft, ob die Firmware es startet.</translation>
    </message>
    <message>
        <source>%1 on %2 passes the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>%1 auf %2 erfüllt die SBAT-Sperrstufe der Firmware.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 lists loader files such as EFI/ubuntu/shimx64.efi, %2 is their ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>
            <numerusform>%1 auf %2 erfüllt die SBAT-Sperrstufe der Firmware.</numerusform>
            <numerusform>%1 auf %2 erfüllen die SBAT-Sperrstufe der Firmware.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it installs</extracomment>
        <translation>%1 (%2 fehlt)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2), daher wurde nicht geprüft, ob die Firmware startet, was eine GRUB-Installation einrichtet.</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 enthält keine SBAT-Daten, daher wurde nicht geprüft, ob die Firmware startet, was eine GRUB-Installation einrichtet.</translation>
    </message>
    <message>
        <source>The signed boot loaders are not installed: %1. A GRUB install would put in place a GRUB that this firmware does not start, so buttons 4, 5, 7 and 8 refuse. → sudo apt install %2 %3.</source>
        <extracomment>%1 names what is missing, each such as &quot;shim-signed (/usr/lib/shim/shimx64.efi.signed is missing)&quot;, %2 and %3 are packages</extracomment>
        <translation>Die signierten Bootloader sind nicht installiert: %1. Eine GRUB-Installation würde ein GRUB einrichten, das diese Firmware nicht startet, daher verweigern die Knöpfe 4, 5, 7 und 8 die Ausführung. → sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed boot loaders that a GRUB install puts in place are refused by this firmware themselves: %1. Buttons 4, 5, 7 and 8 refuse until they are updated. → sudo apt update, then sudo apt install %2 %3.</source>
        <extracomment>%1 names the refused files and why, separated by &quot;; &quot;, %2 and %3 are packages</extracomment>
        <translation>Die signierten Bootloader, die eine GRUB-Installation einrichtet, werden von dieser Firmware selbst abgewiesen: %1. Die Knöpfe 4, 5, 7 und 8 verweigern die Ausführung, bis sie aktualisiert sind. → sudo apt update, dann sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed shim and GRUB that a GRUB install puts in place (%1, %2) pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 and %2 are packages</extracomment>
        <translation>Das signierte shim und GRUB, die eine GRUB-Installation einrichtet (%1, %2), erfüllen die SBAT-Sperrstufe der Firmware.</translation>
    </message>
    <message>
        <source>a certificate without a name</source>
        <translation>ein Zertifikat ohne Namen</translation>
    </message>
    <message>
        <source>The firmware&apos;s db could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>Die db der Firmware konnte nicht gelesen werden (%1), daher wurde nicht geprüft, ob sie das Zertifikat %2 enthält.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db holds the %1, which succeeds the 2011 CA, valid only until June 2026.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>Die db der Firmware enthält das Zertifikat %1, den Nachfolger der CA von 2011, die nur bis Juni 2026 gültig ist.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db does not hold the %1 (it holds: %2). Microsoft&apos;s 2011 UEFI CA is valid only until June 2026; a shim signed after that with the 2023 CA alone will not start here. → let an operating system apply Microsoft&apos;s db update: on Linux fwupd&apos;s uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the db can make it ask for its recovery key).</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;, %2 lists the certificates the db holds</extracomment>
        <translation>Die db der Firmware enthält das Zertifikat %1 nicht (sie enthält: %2). Microsofts UEFI-CA von 2011 ist nur bis Juni 2026 gültig; ein shim, das danach nur mit der CA von 2023 signiert wurde, startet hier nicht. → Lassen Sie ein Betriebssystem das db-Update von Microsoft einspielen: unter Linux das uefi-db-Update von fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update) oder die Secure-Boot-Wartung von Windows selbst; falls Windows BitLocker verwendet, halten Sie es zuerst an (eine Änderung der db kann dazu führen, dass es nach seinem Wiederherstellungsschlüssel fragt).</translation>
    </message>
    <message>
        <source>no certificate</source>
        <translation>kein Zertifikat</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>es ist nicht signiert</translation>
    </message>
    <message>
        <source>%1 on %2 is signed through %3, which the firmware&apos;s db holds.</source>
        <extracomment>%1 is a loader file, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 lists certificates</extracomment>
        <translation>%1 auf %2 ist über %3 signiert, enthalten in der db der Firmware.</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>keines der Zertifikate der db (%1) signiert es</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it, unless the db lists its hash</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>keines der Zertifikate der db (%1) signiert es, es sei denn, die db führt seinen Hashwert auf</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>Der KEK der Firmware konnte nicht gelesen werden (%1), daher wurde nicht geprüft, ob er das Zertifikat %2 enthält.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK holds the %1, which signs Microsoft&apos;s db updates.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>Der KEK der Firmware enthält das Zertifikat %1, mit dem die db-Updates von Microsoft signiert werden.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK does not hold the %1 (it holds: %2), so Microsoft&apos;s db updates signed with it cannot be applied yet. → let an operating system apply Microsoft&apos;s KEK update first: on Linux fwupd&apos;s uefi-kek update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;, %2 lists those the KEK holds</extracomment>
        <translation>Der KEK der Firmware enthält das Zertifikat %1 nicht (er enthält: %2), daher können damit signierte db-Updates von Microsoft noch nicht eingespielt werden. → Lassen Sie ein Betriebssystem zuerst das KEK-Update von Microsoft einspielen: unter Linux das uefi-kek-Update von fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update) oder die Secure-Boot-Wartung von Windows selbst; falls Windows BitLocker verwendet, halten Sie es zuerst an.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) carries no signature, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt install --reinstall %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>Das shim, das eine GRUB-Installation einrichtet (%1, %2), trägt keine Signatur, daher würde die Firmware es nicht starten: Die Knöpfe 4, 5, 7 und 8 verweigern seine Installation. → sudo apt install --reinstall %2, und drücken Sie dann erneut Knopf 1.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) is signed through no certificate in the firmware&apos;s db, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → allow Microsoft&apos;s third-party UEFI CA in the firmware&apos;s set-up screen, or let an operating system apply Microsoft&apos;s db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>Das shim, das eine GRUB-Installation einrichtet (%1, %2), ist über kein Zertifikat in der db der Firmware signiert, daher würde die Firmware es nicht starten: Die Knöpfe 4, 5, 7 und 8 verweigern seine Installation. → Erlauben Sie in den Firmware-Einstellungen (BIOS/UEFI-Setup) die Drittanbieter-UEFI-CA von Microsoft, oder lassen Sie ein Betriebssystem das db-Update von Microsoft einspielen (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), und drücken Sie dann erneut Knopf 1.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx could not be read (%1), so whether it revokes the shim or GRUB that a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Die dbx der Firmware konnte nicht gelesen werden (%1), daher wurde nicht geprüft, ob sie das shim oder GRUB sperrt, das eine GRUB-Installation einrichtet.</translation>
    </message>
    <message>
        <source>%1 (%2), which a GRUB install puts in place, is revoked by the firmware&apos;s dbx (listed by its digest), so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt update, then sudo apt install --only-upgrade %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package</extracomment>
        <translation>%1 (%2), das eine GRUB-Installation einrichtet, ist durch die dbx der Firmware gesperrt (über seinen Hashwert aufgeführt), daher würde die Firmware es nicht starten: Die Knöpfe 4, 5, 7 und 8 verweigern seine Installation. → sudo apt update, dann sudo apt install --only-upgrade %2, und drücken Sie danach erneut Knopf 1.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx (%1 revoked digests) lists neither the shim nor the GRUB that a GRUB install puts in place.</source>
        <extracomment>%1 is how many digests the dbx revokes</extracomment>
        <translation>Die dbx der Firmware (%1 gesperrte Hashwerte) führt weder das shim noch das GRUB auf, das eine GRUB-Installation einrichtet.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the firmware variable could not be read</extracomment>
        <translation>Ob Secure Boot eingeschaltet ist, konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Secure Boot is off (the firmware has no Secure Boot setting).</source>
        <translation>Secure Boot ist ausgeschaltet (die Firmware hat keine Secure-Boot-Einstellung).</translation>
    </message>
    <message>
        <source>Secure Boot is on.</source>
        <translation>Secure Boot ist eingeschaltet.</translation>
    </message>
    <message>
        <source>Secure Boot is off.</source>
        <translation>Secure Boot ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Whether the firmware refuses the boot loaders (SBAT revocations, its db) was not checked, since whether Secure Boot is on could not be read.</source>
        <translation>Ob die Firmware die Bootloader abweist (SBAT-Sperrungen, ihre db), wurde nicht geprüft, da nicht gelesen werden konnte, ob Secure Boot eingeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>SecureBootGuard</name>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it should have installed</extracomment>
        <translation>%1 (%2 fehlt)</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 enthält keine SBAT-Daten, daher wurde nicht geprüft, ob die Firmware es startet.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2), daher wurde nicht geprüft, ob die Firmware es startet.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so whether it starts the shim and GRUB that this install puts in place was not checked.</source>
        <extracomment>%1 is why the firmware&apos;s SbatLevelRT variable could not be read</extracomment>
        <translation>Die SBAT-Sperrstufe der Firmware konnte nicht gelesen werden (%1), daher wurde nicht geprüft, ob sie das shim und GRUB startet, die diese Installation einrichtet.</translation>
    </message>
    <message>
        <source>Secure Boot is on, but the signed boot loaders are not installed: %1.

Button %2 runs grub-install, which would then put in place a GRUB that this firmware does not start (an unsigned one, or one without the Microsoft-signed shim in front of it): the machine would no longer start from it.

Install them first (%3), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 lists the missing packages and files, %2 a button&apos;s number, %3 the command that installs them</extracomment>
        <translation>Secure Boot ist eingeschaltet, aber die signierten Bootloader sind nicht installiert: %1.

Knopf %2 führt grub-install aus, das dann ein GRUB einrichten würde, das diese Firmware nicht startet (ein unsigniertes oder eines ohne das von Microsoft signierte shim davor): Der Rechner würde nicht mehr davon starten.

Installieren Sie sie zuerst (%3) und drücken Sie dann erneut Knopf %2.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s SBAT revocation level refuses the boot loaders that button %1 would put in place:
  %2

After the install the machine would no longer start from them. Update them first (%3, then %4), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the refused loaders one a line, %3 and %4 the commands that update them</extracomment>
        <translation>Secure Boot ist eingeschaltet, und die SBAT-Sperrstufe dieser Firmware weist die Bootloader ab, die Knopf %1 einrichten würde:
  %2

Nach der Installation würde der Rechner nicht mehr von ihnen starten. Aktualisieren Sie sie zuerst (%3, dann %4) und drücken Sie dann erneut Knopf %1.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>no certificate</source>
        <extracomment>What the firmware&apos;s db holds, in &quot;(it holds no certificate)&quot;</extracomment>
        <translation>kein Zertifikat</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s db does not trust the shim that button %1 would put in place: %2 is signed through no certificate in the db (it holds %3). After the install the firmware would not start Mint.

Let the firmware trust it first: in its set-up screen, allow Microsoft&apos;s third-party UEFI CA (&quot;%4&quot; on many PCs), or have the db updated by an operating system: on Linux %5, %6 and %7 (fwupd&apos;s uefi-db updates), or Windows&apos; own Secure Boot servicing. If Windows uses BitLocker, suspend it in Windows first (%8): a change of the db can make it ask for its recovery key. Then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the certificates the db holds, %4 the firmware set-up screen&apos;s own option (left in English), %5 to %7 fwupd&apos;s commands, %8 where BitLocker is suspended in Windows</extracomment>
        <translation>Secure Boot ist eingeschaltet, und die db dieser Firmware vertraut dem shim nicht, das Knopf %1 einrichten würde: %2 ist über kein Zertifikat in der db signiert (sie enthält %3). Nach der Installation würde die Firmware Mint nicht starten.

Sorgen Sie zuerst dafür, dass die Firmware ihm vertraut: Erlauben Sie in ihren Einstellungen (BIOS/UEFI-Setup) die Drittanbieter-UEFI-CA von Microsoft („%4“ auf vielen PCs), oder lassen Sie die db von einem Betriebssystem aktualisieren: unter Linux %5, %6 und %7 (die uefi-db-Updates von fwupd) oder die Secure-Boot-Wartung von Windows selbst. Falls Windows BitLocker verwendet, halten Sie es zuerst in Windows an (%8): Eine Änderung der db kann dazu führen, dass es nach seinem Wiederherstellungsschlüssel fragt. Drücken Sie dann erneut Knopf %1.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s dbx, its list of revoked boot loaders, holds %1 by its digest: it is a loader that was withdrawn, and the firmware would not start it. Button %2 would put it in place, and Mint would not start after the install.

Install the package&apos;s newer version first (%3, then %4), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 is a file and its package, %2 a button&apos;s number, %3 and %4 the commands that upgrade the package</extracomment>
        <translation>Secure Boot ist eingeschaltet, und die dbx dieser Firmware, ihre Liste gesperrter Bootloader, enthält %1 über seinen Hashwert: Es ist ein zurückgezogener Loader, und die Firmware würde ihn nicht starten. Knopf %2 würde ihn einrichten, und Mint würde nach der Installation nicht starten.

Installieren Sie zuerst die neuere Version des Pakets (%3, dann %4) und drücken Sie dann erneut Knopf %2.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the shim that button %1 would put in place, %2, carries no signature: the firmware starts no unsigned boot loader, so Mint would not start after the install.

Put the package&apos;s own file back first (%3), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the command that reinstalls the package</extracomment>
        <translation>Secure Boot ist eingeschaltet, und das shim, das Knopf %1 einrichten würde, %2, trägt keine Signatur: Die Firmware startet keinen unsignierten Bootloader, daher würde Mint nach der Installation nicht starten.

Stellen Sie zuerst die eigene Datei des Pakets wieder her (%3) und drücken Sie dann erneut Knopf %1.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the SecureBoot variable could not be read</extracomment>
        <translation>Ob Secure Boot eingeschaltet ist, konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>If it is on, this install puts in place a GRUB that the firmware does not start: the signed boot loaders are not installed (%1).</source>
        <extracomment>%1 lists the missing packages and files</extracomment>
        <translation>Falls es eingeschaltet ist, richtet diese Installation ein GRUB ein, das die Firmware nicht startet: Die signierten Bootloader sind nicht installiert (%1).</translation>
    </message>
    <message>
        <source>If it is on, the firmware&apos;s SBAT revocation level refuses what this install puts in place: %1.</source>
        <extracomment>%1 lists the refused loaders, separated by semicolons</extracomment>
        <translation>Falls es eingeschaltet ist, weist die SBAT-Sperrstufe der Firmware ab, was diese Installation einrichtet: %1.</translation>
    </message>
    <message>
        <source>the SecureBoot variable holds no value</source>
        <translation>die Variable SecureBoot enthält keinen Wert</translation>
    </message>
    <message>
        <source>Secure Boot is on. %1</source>
        <extracomment>%1 is one or more sentences saying what could not be checked and why</extracomment>
        <translation>Secure Boot ist eingeschaltet. %1</translation>
    </message>
</context>
<context>
    <name>SecureBootLoaders</name>
    <message>
        <source>the firmware has no %1 variable, which shim sets as it starts</source>
        <extracomment>%1 is the firmware variable SbatLevelRT</extracomment>
        <translation>die Firmware hat keine Variable %1, die shim beim Start setzt</translation>
    </message>
    <message>
        <source>the %1 variable is not of the expected form</source>
        <extracomment>%1 is a firmware variable such as db, dbx or SbatLevelRT</extracomment>
        <translation>die Variable %1 hat nicht die erwartete Form</translation>
    </message>
    <message>
        <source>the firmware has no %1 variable</source>
        <extracomment>%1 is a firmware variable such as db or dbx</extracomment>
        <translation>die Firmware hat keine Variable %1</translation>
    </message>
</context>
<context>
    <name>SequenceWorker</name>
    <message>
        <source>Command not found: %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>Befehl nicht gefunden: %1</translation>
    </message>
    <message>
        <source>[exit status %1]</source>
        <extracomment>Shown after each command&apos;s output; %1 is its exit status</extracomment>
        <translation>[Exit-Status %1]</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Running as normal user: actions that modify the system will
ask for your password (pkexec) when you run them.</source>
        <translation>Ausführung als normaler Benutzer: Aktionen, die das System verändern,
fragen beim Ausführen nach Ihrem Passwort (pkexec).</translation>
    </message>
    <message>
        <source>WARNING: %1 not found — this system appears to be
booted in legacy BIOS mode, but this tool assumes UEFI.</source>
        <extracomment>%1 is the folder /sys/firmware/efi</extracomment>
        <translation>WARNUNG: %1 nicht gefunden — dieses System scheint im
Legacy-BIOS-Modus gestartet zu sein, aber dieses Werkzeug setzt UEFI voraus.</translation>
    </message>
    <message>
        <source>WARNING: &apos;%1&apos; not found in PATH.</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>WARNUNG: &apos;%1&apos; wurde nicht im PATH gefunden.</translation>
    </message>
    <message>
        <source>Ready. Start with action 1 (Diagnose).</source>
        <translation>Bereit. Beginnen Sie mit Aktion 1 (Diagnose).</translation>
    </message>
    <message>
        <source>FYI: system upgrades on internal or external drives can reinstall GRUB and may require repair with this tool. If your menu looks wrong after an upgrade, use button 8.</source>
        <translation>Hinweis: System-Upgrades auf internen oder externen Laufwerken können GRUB neu installieren und eine Reparatur mit diesem Werkzeug erforderlich machen. Falls Ihr Menü nach einem Upgrade falsch aussieht, verwenden Sie Knopf 8.</translation>
    </message>
</context>
<context>
    <name>SummaryLines</name>
    <message>
        <source>, which from here repairs the internal Mint through a chroot</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence.</extracomment>
        <translation>, der das interne Mint von hier aus über chroot repariert</translation>
    </message>
</context>
<context>
    <name>ToolQuery</name>
    <message>
        <source>The query &quot;%1&quot; did not answer within %2 seconds. A failing disk (often a USB drive) can make such queries hang.

Nothing was changed. Check the drives (unplug one that is failing), then try again.</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>Die Abfrage „%1“ hat nicht innerhalb von %2 Sekunden geantwortet. Ein defekter Datenträger (oft ein USB-Laufwerk) kann solche Abfragen hängen lassen.

Es wurde nichts verändert. Prüfen Sie die Laufwerke (ziehen Sie ein defektes ab) und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>UbuntuIdGuard</name>
    <message>
        <source>You appear to be booted from a memory card (%1, %2).

&quot;%3&quot; runs grub-install with the id &apos;ubuntu&apos;, which belongs to the INTERNAL Mint. From this system it would replace the internal Mint&apos;s firmware entry with one that starts this card&apos;s GRUB and, where the internal drive&apos;s ESP is mounted here, overwrite the internal Mint&apos;s boot loader as well: the internal drive would no longer boot without this card.

Boot into the internal Mint first, then run this action.

To make the system you are running boot on its own, use button 5 instead.

To repair the internal Mint from here, press button 4: it repairs it through a chroot.

Nothing was changed.</source>
        <extracomment>%1 is a device such as /dev/mmcblk0p2, %2 its transport (mmc), %3 a button&apos;s label</extracomment>
        <translation>Sie haben anscheinend von einer Speicherkarte gestartet (%1, %2).

„%3“ führt grub-install mit der Kennung &apos;ubuntu&apos; aus, die zum INTERNEN Mint gehört. Von diesem System aus würde es den Firmware-Eintrag des internen Mint durch einen ersetzen, der das GRUB dieser Karte startet, und, wo die ESP des internen Laufwerks hier eingehängt ist, auch den Bootloader des internen Mint überschreiben: Das interne Laufwerk würde ohne diese Karte nicht mehr starten.

Starten Sie zuerst das interne Mint und führen Sie dann diese Aktion aus.

Um das laufende System eigenständig startfähig zu machen, verwenden Sie stattdessen Knopf 5.

Um das interne Mint von hier aus zu reparieren, drücken Sie Knopf 4: Er repariert es über chroot.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1, %2).

&quot;%3&quot; runs grub-install with the id &apos;ubuntu&apos;, which belongs to the INTERNAL Mint. From this system it would replace the internal Mint&apos;s firmware entry with one that starts this drive&apos;s GRUB and, where the internal drive&apos;s ESP is mounted here, overwrite the internal Mint&apos;s boot loader as well: the internal drive would no longer boot without this drive.

Boot into the internal Mint first, then run this action.

To make the system you are running boot on its own, use button 5 instead.

To repair the internal Mint from here, press button 4: it repairs it through a chroot.

Nothing was changed.</source>
        <extracomment>%1 is a device such as /dev/sdb2, %2 its transport (usb), %3 a button&apos;s label</extracomment>
        <translation>Sie haben anscheinend von einem USB-Laufwerk gestartet (%1, %2).

„%3“ führt grub-install mit der Kennung &apos;ubuntu&apos; aus, die zum INTERNEN Mint gehört. Von diesem System aus würde es den Firmware-Eintrag des internen Mint durch einen ersetzen, der das GRUB dieses Laufwerks startet, und, wo die ESP des internen Laufwerks hier eingehängt ist, auch den Bootloader des internen Mint überschreiben: Das interne Laufwerk würde ohne dieses Laufwerk nicht mehr starten.

Starten Sie zuerst das interne Mint und führen Sie dann diese Aktion aus.

Um das laufende System eigenständig startfähig zu machen, verwenden Sie stattdessen Knopf 5.

Um das interne Mint von hier aus zu reparieren, drücken Sie Knopf 4: Er repariert es über chroot.

Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Detected:
    Running system:  %1  (%2)
    ESP:             %3  (%4)
</source>
        <extracomment>%1 and %3 are devices such as /dev/nvme0n1p2, %2 and %4 their transports (nvme, usb, ...); the two devices are meant to line up under each other</extracomment>
        <translation>Erkannt:
    Laufendes System:  %1  (%2)
    ESP:               %3  (%4)
</translation>
    </message>
</context>
<context>
    <name>WindowsEntryFindings</name>
    <message>
        <source>the entry is inactive</source>
        <translation>der Eintrag ist inaktiv</translation>
    </message>
    <message>
        <source>it names no partition of a drive</source>
        <translation>er nennt keine Partition eines Laufwerks</translation>
    </message>
    <message>
        <source>its partition is on no attached drive</source>
        <translation>seine Partition liegt auf keinem angeschlossenen Laufwerk</translation>
    </message>
    <message>
        <source>Boot%1 %2 is left from a Windows that is not on this machine&apos;s drives (%3): it starts nothing. → harmless; the firmware skips it.</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 why it starts nothing (&quot;the entry is inactive&quot;)</extracomment>
        <translation>Boot%1 %2 stammt von einem Windows, das nicht auf den Laufwerken dieses Rechners ist (%3): Er startet nichts. → Harmlos; die Firmware überspringt ihn.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFindings</name>
    <message>
        <source>%1=%2 in %3</source>
        <extracomment>%1=%2 is a GRUB setting such as GRUB_TIMEOUT=0, %3 the file that sets it</extracomment>
        <translation>%1=%2 in %3</translation>
    </message>
    <message>
        <source>os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that means off)</source>
        <translation>os-prober ist ausgeschaltet (GRUB_DISABLE_OS_PROBER ist nicht gesetzt, und seit GRUB 2.06 bedeutet das ausgeschaltet)</translation>
    </message>
    <message>
        <source>os-prober is switched off (%1)</source>
        <extracomment>%1 is a setting with its file (&quot;GRUB_DISABLE_OS_PROBER=true in /etc/default/grub&quot;)</extracomment>
        <translation>os-prober ist ausgeschaltet (%1)</translation>
    </message>
    <message>
        <source>the menu is hidden (%1)</source>
        <extracomment>%1 lists settings with their files (&quot;GRUB_TIMEOUT=0 in /etc/default/grub&quot;)</extracomment>
        <translation>das Menü ist ausgeblendet (%1)</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Ob update-grub os-prober ausführt, konnte nicht ermittelt werden: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu is shown at boot could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Ob das GRUB-Menü beim Start angezeigt wird, konnte nicht ermittelt werden: %1.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;)</extracomment>
        <translation>Windows ist auf diesem Rechner vorhanden (%1), aber das GRUB-Menü hat keinen Windows-Eintrag.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry: %2.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;), %2 the reasons, separated by &quot;; &quot;</extracomment>
        <translation>Windows ist auf diesem Rechner vorhanden (%1), aber das GRUB-Menü hat keinen Windows-Eintrag: %2.</translation>
    </message>
    <message>
        <source>os-prober is not installed</source>
        <translation>os-prober ist nicht installiert</translation>
    </message>
    <message>
        <source>install it (sudo apt install os-prober), then press 1 again.</source>
        <translation>Installieren Sie es (sudo apt install os-prober) und drücken Sie dann erneut Knopf 1.</translation>
    </message>
    <message>
        <source>%1 is read after the settings file Ostrel would write (update-grub reads /etc/default/grub.d in the order of the names), so that file could not mend this and Ostrel offers no fix: change the setting in %1, then press 3.</source>
        <extracomment>%1 is a settings file in /etc/default/grub.d</extracomment>
        <translation>%1 wird nach der Einstellungsdatei gelesen, die Ostrel schreiben würde (update-grub liest /etc/default/grub.d in der Reihenfolge der Namen), daher könnte diese Datei das nicht beheben, und Ostrel bietet keine Korrektur an: Ändern Sie die Einstellung in %1 und drücken Sie dann Knopf 3.</translation>
    </message>
    <message>
        <source>%1 has been changed since Ostrel wrote it, so Ostrel leaves it alone: check it, or delete it and press 1 again.</source>
        <extracomment>%1 is Ostrel&apos;s settings file in /etc/default/grub.d</extracomment>
        <translation>%1 wurde geändert, seit Ostrel die Datei geschrieben hat, daher lässt Ostrel sie unangetastet: Prüfen Sie sie, oder löschen Sie sie und drücken Sie erneut Knopf 1.</translation>
    </message>
    <message>
        <source>Ostrel offers the fix next: a settings file of its own in /etc/default/grub.d, then update-grub.</source>
        <translation>Ostrel bietet als Nächstes die Korrektur an: eine eigene Einstellungsdatei in /etc/default/grub.d, dann update-grub.</translation>
    </message>
    <message>
        <source>press 3: update-grub runs os-prober, which adds Windows.</source>
        <translation>Drücken Sie Knopf 3: update-grub führt os-prober aus, das Windows hinzufügt.</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober and shows the menu was not checked: %1.</source>
        <extracomment>%1 is why GRUB&apos;s settings could not be read</extracomment>
        <translation>Ob update-grub os-prober ausführt und das Menü anzeigt, wurde nicht geprüft: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could not be read (%1).</source>
        <extracomment>%1 is why</extracomment>
        <translation>Ob das GRUB-Menü Windows anbietet, wurde nicht geprüft: /boot/grub/grub.cfg konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The GRUB menu offers Windows.</source>
        <translation>Das GRUB-Menü bietet Windows an.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFixPlan</name>
    <message>
        <source>Create %1</source>
        <extracomment>A step&apos;s name; %1 is a folder, /etc/default/grub.d.</extracomment>
        <translation>%1 anlegen</translation>
    </message>
    <message>
        <source>Write %1</source>
        <extracomment>A step&apos;s name; %1 is the settings file it writes.</extracomment>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Boot-Menü neu erzeugen</translation>
    </message>
    <message>
        <source>Show Windows in the boot menu?</source>
        <translation>Windows im Boot-Menü anzeigen?</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot for 10 seconds, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows ist auf diesem Rechner vorhanden, aber das GRUB-Menü bietet es nicht an. Dies schreibt %1, eine eigene Einstellungsdatei von Ostrel, die update-grub os-prober ausführen lässt (das Windows zum Menü hinzufügt) und das Menü beim Start 10 Sekunden lang anzeigt, und erstellt dann das Menü neu. /etc/default/grub und die anderen Einstellungsdateien werden nicht verändert.

Um dies rückgängig zu machen: Löschen Sie %1 (%2) und drücken Sie dann Knopf 3.</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows ist auf diesem Rechner vorhanden, aber das GRUB-Menü bietet es nicht an. Dies schreibt %1, eine eigene Einstellungsdatei von Ostrel, die update-grub os-prober ausführen lässt (das Windows zum Menü hinzufügt) und das Menü beim Start anzeigt, und erstellt dann das Menü neu. /etc/default/grub und die anderen Einstellungsdateien werden nicht verändert.

Um dies rückgängig zu machen: Löschen Sie %1 (%2) und drücken Sie dann Knopf 3.</translation>
    </message>
</context>
<context>
    <name>WindowsOncePlan</name>
    <message>
        <source>Restart into Windows once…</source>
        <translation>Einmal in Windows neu starten…</translation>
    </message>
    <message>
        <source>Start Windows at the next restart only?</source>
        <translation>Windows nur beim nächsten Neustart starten?</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Dieses System wurde nicht über UEFI gestartet, daher können die Booteinträge der Firmware von hier aus nicht verwendet werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so no entry can be chosen. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>Die Booteinträge der Firmware konnten nicht gelesen werden (%1), daher kann kein Eintrag gewählt werden. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether Windows&apos; firmware entry starts a drive that is there is not known. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Die Blockgeräte konnten nicht gelesen werden (%1), daher ist nicht bekannt, ob der Firmware-Eintrag von Windows ein vorhandenes Laufwerk startet. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The firmware has no entry that starts Windows on an attached drive (an active &quot;Windows Boot Manager&quot; entry), so there is nothing to start once. Nothing was changed.</source>
        <extracomment>&quot;Windows Boot Manager&quot; is the label Windows gives its firmware entry.</extracomment>
        <translation>Die Firmware hat keinen Eintrag, der Windows auf einem angeschlossenen Laufwerk startet (einen aktiven „Windows Boot Manager“-Eintrag), daher gibt es nichts, was einmalig gestartet werden könnte. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Start %1 at the next start only</source>
        <extracomment>A step&apos;s name; %1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>%1 nur beim nächsten Start starten</translation>
    </message>
    <message>
        <source>The firmware starts Boot%1 %2 at the next start only (efibootmgr -n sets BootNext, which the firmware clears when it uses it); the start after that follows the boot order again. The boot order and the boot loaders are not changed.</source>
        <extracomment>Boot%1 %2 names the firmware entry, such as Boot0000 Windows Boot Manager; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>Die Firmware startet Boot%1 %2 nur beim nächsten Start (efibootmgr -n setzt BootNext, das die Firmware löscht, sobald sie es verwendet); der Start danach folgt wieder der Startreihenfolge. Die Startreihenfolge und die Bootloader werden nicht verändert.</translation>
    </message>
    <message>
        <source>The next start goes to %1. Restart the computer now? Save your work in other programs first.</source>
        <extracomment>%1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>Der nächste Start führt zu %1. Den Computer jetzt neu starten? Speichern Sie zuerst Ihre Arbeit in anderen Programmen.</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Computer neu starten</translation>
    </message>
</context>
<context>
    <name>WindowsPresence</name>
    <message>
        <source>an NTFS partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>eine NTFS-Partition (%1) neben einer reservierten Microsoft-Partition auf %2</translation>
    </message>
    <message>
        <source>a BitLocker partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>eine BitLocker-Partition (%1) neben einer reservierten Microsoft-Partition auf %2</translation>
    </message>
    <message>
        <source>the firmware entry Boot%1 %2</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label</extracomment>
        <translation>der Firmware-Eintrag Boot%1 %2</translation>
    </message>
    <message>
        <source>EFI/Microsoft/Boot/bootmgfw.efi on the ESP</source>
        <translation>EFI/Microsoft/Boot/bootmgfw.efi auf der ESP</translation>
    </message>
</context>
</TS>
