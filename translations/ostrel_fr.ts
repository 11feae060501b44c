<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppTitle</name>
    <message>
        <source>Ostrel vers %1</source>
        <extracomment>The window&apos;s title; %1 is the version, such as 3.2.0.</extracomment>
        <translation>Ostrel version %1</translation>
    </message>
</context>
<context>
    <name>Bitlocker</name>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk n&apos;a listé aucun périphérique bloc</translation>
    </message>
</context>
<context>
    <name>BitlockerFindings</name>
    <message>
        <source>the block devices could not be read</source>
        <translation>les périphériques bloc n&apos;ont pas pu être lus</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk n&apos;a listé aucun périphérique bloc</translation>
    </message>
    <message>
        <source>Before that: whether Windows uses BitLocker was not checked; if it does, have its recovery key at hand and suspend BitLocker in Windows first.</source>
        <translation>Avant cela&#xa0;: l&apos;utilisation de BitLocker par Windows n&apos;a pas été vérifiée&#xa0;; si c&apos;est le cas, ayez sa clé de récupération à portée de main et suspendez d&apos;abord BitLocker dans Windows.</translation>
    </message>
    <message>
        <source>Before that: %1 is encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 is a partition such as sda3</extracomment>
        <translation>Avant cela&#xa0;: %1 est chiffrée avec BitLocker, ayez donc la clé de récupération à portée de main et suspendez d&apos;abord BitLocker dans Windows.</translation>
    </message>
    <message numerus="yes">
        <source>Before that: %1 are encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;</extracomment>
        <translation>
            <numerusform>Avant cela&#xa0;: %1 est chiffrée avec BitLocker, ayez donc la clé de récupération à portée de main et suspendez d&apos;abord BitLocker dans Windows.</numerusform>
            <numerusform>Avant cela&#xa0;: %1 sont chiffrées avec BitLocker, ayez donc la clé de récupération à portée de main et suspendez d&apos;abord BitLocker dans Windows.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whether a partition is encrypted with BitLocker was not checked (%1).</source>
        <extracomment>%1 is why the partitions could not be listed</extracomment>
        <translation>Le chiffrement éventuel d&apos;une partition par BitLocker n&apos;a pas été vérifié (%1).</translation>
    </message>
    <message>
        <source>%1 is encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 is a partition such as sda3, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>%1 est chiffrée avec BitLocker&#xa0;: une modification de la façon dont cette machine démarre (boutons 4 à 8) peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage. → avant d&apos;appuyer sur ces boutons, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 are encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>
            <numerusform>%1 est chiffrée avec BitLocker&#xa0;: une modification de la façon dont cette machine démarre (boutons 4 à 8) peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage. → avant d&apos;appuyer sur ces boutons, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2).</numerusform>
            <numerusform>%1 sont chiffrées avec BitLocker&#xa0;: une modification de la façon dont cette machine démarre (boutons 4 à 8) peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage. → avant d&apos;appuyer sur ces boutons, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BitlockerWarning</name>
    <message>
        <source>&quot;Suspend protection&quot; in Windows&apos; BitLocker settings</source>
        <translation>&quot;Interrompre la protection&quot; dans les paramètres BitLocker de Windows</translation>
    </message>
    <message>
        <source>BitLocker: whether a partition of this machine is encrypted with BitLocker could not be checked (%1). If Windows uses BitLocker, this change to how the machine starts can make it ask for its recovery key at the next start: have the key at hand and suspend BitLocker in Windows first (%2).</source>
        <extracomment>%1 is why lsblk could not be read, %2 where BitLocker is suspended (&quot;Suspend protection&quot; in ...)</extracomment>
        <translation>BitLocker&#xa0;: il n&apos;a pas pu être vérifié si une partition de cette machine est chiffrée avec BitLocker (%1). Si Windows utilise BitLocker, cette modification de la façon dont la machine démarre peut l&apos;amener à demander sa clé de récupération au prochain démarrage&#xa0;: ayez la clé à portée de main et suspendez d&apos;abord BitLocker dans Windows (%2).</translation>
    </message>
    <message>
        <source>BitLocker: %1 is encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 is a partition such as /dev/nvme0n1p3, %2 where BitLocker is suspended</extracomment>
        <translation>BitLocker&#xa0;: %1 est chiffrée avec BitLocker. Cette modification de la façon dont la machine démarre peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage, et sans la clé, Windows et ses fichiers restent verrouillés. Avant de continuer, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2). Ostrel ne modifie aucun réglage Secure Boot ni TPM.</translation>
    </message>
    <message numerus="yes">
        <source>BitLocker: %1 are encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 lists the partitions (&quot;/dev/nvme0n1p3 and /dev/sda2&quot;), %2 where BitLocker is suspended</extracomment>
        <translation>
            <numerusform>BitLocker&#xa0;: %1 est chiffrée avec BitLocker. Cette modification de la façon dont la machine démarre peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage, et sans la clé, Windows et ses fichiers restent verrouillés. Avant de continuer, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2). Ostrel ne modifie aucun réglage Secure Boot ni TPM.</numerusform>
            <numerusform>BitLocker&#xa0;: %1 sont chiffrées avec BitLocker. Cette modification de la façon dont la machine démarre peut amener Windows à demander sa clé de récupération BitLocker au prochain démarrage, et sans la clé, Windows et ses fichiers restent verrouillés. Avant de continuer, ayez la clé de récupération à portée de main et suspendez BitLocker dans Windows (%2). Ostrel ne modifie aucun réglage Secure Boot ni TPM.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BootCurrentFinding</name>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, not from Boot%3 %4, which the boot order puts first: it was picked by hand in the firmware&apos;s boot menu or for this one start, or this firmware does not follow its boot order. → nothing to do if it was picked; if every start goes this way, put Mint first in the firmware&apos;s own set-up screen as well.</source>
        <extracomment>%1 and %2 are the number and label of the entry this start came from, %3 and %4 Mint&apos;s</extracomment>
        <translation>Ce démarrage provient de l&apos;entrée Boot%1 %2, et non de Boot%3 %4, que l&apos;ordre de démarrage place en premier&#xa0;: elle a été choisie à la main dans le menu de démarrage du micrologiciel ou pour ce seul démarrage, ou bien ce micrologiciel ne suit pas son ordre de démarrage. → rien à faire si elle a été choisie&#xa0;; si chaque démarrage se passe ainsi, placez aussi Mint en premier dans l&apos;écran de configuration du micrologiciel (BIOS/UEFI) lui-même.</translation>
    </message>
    <message>
        <source>The firmware did not say which entry started this boot (efibootmgr lists no BootCurrent), so whether it keeps its boot order was not checked.</source>
        <translation>Le micrologiciel n&apos;a pas indiqué quelle entrée a lancé ce démarrage (efibootmgr ne liste aucun BootCurrent)&#xa0;: il n&apos;a donc pas été vérifié s&apos;il respecte son ordre de démarrage.</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, but the firmware&apos;s boot order begins with Boot%3 %4: Mint was picked by hand in the firmware&apos;s boot menu, or the order was changed since this start. If you had put Mint first (button 6) before this start, this firmware did not keep that order. → put Mint first in the firmware&apos;s own set-up screen as well: some firmware keeps only an order set there.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, which this start came from, %3 and %4 the first entry&apos;s</extracomment>
        <translation>Ce démarrage provient de Boot%1 %2, mais l&apos;ordre de démarrage du micrologiciel commence par Boot%3 %4&#xa0;: Mint a été choisi à la main dans le menu de démarrage du micrologiciel, ou l&apos;ordre a été modifié depuis ce démarrage. Si vous aviez placé Mint en premier (bouton 6) avant ce démarrage, ce micrologiciel n&apos;a pas conservé cet ordre. → placez aussi Mint en premier dans l&apos;écran de configuration du micrologiciel (BIOS/UEFI) lui-même&#xa0;: certains micrologiciels ne conservent qu&apos;un ordre défini à cet endroit.</translation>
    </message>
</context>
<context>
    <name>BootEntryFindings</name>
    <message>
        <source>USB ESP (%1)</source>
        <extracomment>%1 is a partition such as sdb1</extracomment>
        <translation>ESP USB (%1)</translation>
    </message>
    <message>
        <source>USB partition (%1)</source>
        <extracomment>%1 is a partition such as sdb2</extracomment>
        <translation>partition USB (%1)</translation>
    </message>
    <message>
        <source>internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>ESP interne (%1)</translation>
    </message>
    <message>
        <source>internal partition (%1)</source>
        <extracomment>%1 is a partition such as sda2</extracomment>
        <translation>partition interne (%1)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (the entry names no file)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points, such as &quot;internal ESP (sda1)&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (l&apos;entrée ne nomme aucun fichier)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: only root can read that ESP)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (non vérifié&#xa0;: seul root peut lire cette ESP)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 present</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 présent</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: this entry cannot boot. → press 4%5 (it reinstalls GRUB and renews the entry).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file; %5 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>Boot%1 %2 → %3, mais %4 y est absent&#xa0;: cette entrée ne peut pas démarrer. → appuyez sur 4%5 (cela réinstalle GRUB et renouvelle l&apos;entrée).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: a stale entry that cannot boot. → harmless while it does not boot first (see the boot order below).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file</extracomment>
        <translation>Boot%1 %2 → %3, mais %4 y est absent&#xa0;: une entrée périmée qui ne peut pas démarrer. → sans danger tant qu&apos;elle ne démarre pas en premier (voir l&apos;ordre de démarrage ci-dessous).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → une partition (non vérifié&#xa0;: les périphériques bloc n&apos;ont pas pu être lus)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 the loader file it names</extracomment>
        <translation>Boot%1 %2 → %3 (non vérifié&#xa0;: les périphériques bloc n&apos;ont pas pu être lus)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition that is not attached (stale, unless that drive is unplugged now). → plug that drive in, or leave it: the firmware skips it.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → une partition qui n&apos;est pas connectée (périmée, sauf si ce disque est débranché en ce moment). → branchez ce disque, ou laissez-la&#xa0;: le micrologiciel l&apos;ignore.</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the mount table could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (non vérifié&#xa0;: la table des montages n&apos;a pas pu être lue)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: that ESP is not mounted)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (non vérifié&#xa0;: cette ESP n&apos;est pas montée)</translation>
    </message>
    <message>
        <source>The firmware has no boot order. → press 6 and enter %1</source>
        <extracomment>%1 is the number of Mint&apos;s firmware entry, such as 0001</extracomment>
        <translation>Le micrologiciel n&apos;a pas d&apos;ordre de démarrage. → appuyez sur 6 et saisissez %1</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first: Mint on the internal drive.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 démarre en premier&#xa0;: Mint sur le disque interne.</translation>
    </message>
    <message>
        <source>Windows Boot Manager (Boot%1) boots first, before %2 (Boot%3): the machine starts Windows without showing the GRUB menu, as after a Windows update. → press 6 and enter %4</source>
        <extracomment>%1 is Windows&apos; entry number, %2 and %3 Mint&apos;s entry label and number, %4 a boot order such as 0001,0000,0002</extracomment>
        <translation>Windows Boot Manager (Boot%1) démarre en premier, avant %2 (Boot%3)&#xa0;: la machine démarre Windows sans afficher le menu GRUB, comme après une mise à jour de Windows. → appuyez sur 6 et saisissez %4</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). → press 6 and enter %5</source>
        <extracomment>%1 and %2 are the first entry&apos;s number and label, %3 and %4 Mint&apos;s, %5 a boot order such as 0001,0000</extracomment>
        <translation>Boot%1 %2 démarre en premier, et non Mint sur le disque interne (Boot%3 %4). → appuyez sur 6 et saisissez %5</translation>
    </message>
    <message>
        <source>Boot%1 %2 is this Mint&apos;s entry (it starts the ESP at /boot/efi, %3); Boot%4 %5 starts the GRUB on %6, another ESP (another system&apos;s, or an old copy).</source>
        <extracomment>%1 and %2 are Mint&apos;s entry number and label, %3 its ESP such as sda1; %4 and %5 the other entry&apos;s number and label, %6 the other ESP</extracomment>
        <translation>Boot%1 %2 est l&apos;entrée de ce Mint (elle démarre l&apos;ESP montée sur /boot/efi, %3)&#xa0;; Boot%4 %5 démarre le GRUB de %6, une autre ESP (celle d&apos;un autre système, ou une ancienne copie).</translation>
    </message>
    <message>
        <source>→ press 6</source>
        <extracomment>Must read exactly as &quot;→ press 6&quot; does in this context&apos;s &quot;→ press 6 and enter %1&quot; advice: the BitLocker caution goes after every line that holds it</extracomment>
        <translation>→ appuyez sur 6</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so the &quot;ubuntu&quot; entry and the boot order were not checked.</source>
        <extracomment>%1 is why efibootmgr could not list them</extracomment>
        <translation>Les entrées de démarrage du micrologiciel n&apos;ont pas pu être lues (%1)&#xa0;: l&apos;entrée &quot;ubuntu&quot; et l&apos;ordre de démarrage n&apos;ont donc pas été vérifiés.</translation>
    </message>
    <message>
        <source> from the internal Mint</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence</extracomment>
        <translation> depuis le Mint interne</translation>
    </message>
    <message>
        <source>The firmware has no &quot;ubuntu&quot; entry for Mint on the internal drive, so it cannot start GRUB from there. → press 4%1 (it creates the entry).</source>
        <extracomment>%1 says where to press 4 from: &quot; from the internal Mint&quot;, or &quot;, which from here repairs ...&quot;</extracomment>
        <translation>Le micrologiciel n&apos;a pas d&apos;entrée &quot;ubuntu&quot; pour Mint sur le disque interne&#xa0;: il ne peut donc pas démarrer GRUB depuis ce disque. → appuyez sur 4%1 (cela crée l&apos;entrée).</translation>
    </message>
</context>
<context>
    <name>BootLoaderFile</name>
    <message>
        <source>its .sbat section is larger than %1 bytes</source>
        <extracomment>Why a boot loader file could not be judged; %1 is a number of bytes</extracomment>
        <translation>sa section .sbat dépasse %1 octets</translation>
    </message>
    <message>
        <source>its .sbat section could not be read (%1)</source>
        <extracomment>%1 is why the file could not be read</extracomment>
        <translation>sa section .sbat n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>its .sbat section is not of the expected form</source>
        <translation>sa section .sbat n&apos;a pas la forme attendue</translation>
    </message>
</context>
<context>
    <name>BootOrder</name>
    <message>
        <source>Restoring internal drive boot priority</source>
        <translation>Rétablissement de la priorité de démarrage du disque interne</translation>
    </message>
    <message>
        <source>Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. Use button 6 if needed.</source>
        <translation>Impossible d&apos;identifier l&apos;entrée NVRAM ubuntu interne -- ordre de démarrage non modifié. Utilisez le bouton 6 si nécessaire.</translation>
    </message>
    <message>
        <source>%1 not found.</source>
        <extracomment>%1 is the program efibootmgr</extracomment>
        <translation>%1 introuvable.</translation>
    </message>
    <message>
        <source>%1 Internal drive (%2) restored to boot priority 1.
Full boot order: %3</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;, %2 a firmware entry such as Boot0001, %3 the firmware&apos;s boot order such as 0001,0000</extracomment>
        <translation>%1 Disque interne (%2) remis en priorité de démarrage 1.
Ordre de démarrage complet&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 exited %2 -- check boot order manually with button 6.</source>
        <extracomment>%1 is the command efibootmgr -o, %2 its exit status</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2 -- vérifiez l&apos;ordre de démarrage à la main avec le bouton 6.</translation>
    </message>
</context>
<context>
    <name>BootOrderChangePlan</name>
    <message>
        <source>Change boot order</source>
        <translation>Modifier l&apos;ordre de démarrage</translation>
    </message>
    <message>
        <source>Change UEFI boot order</source>
        <translation>Modifier l&apos;ordre de démarrage UEFI</translation>
    </message>
    <message>
        <source>Current UEFI entries</source>
        <translation>Entrées UEFI actuelles</translation>
    </message>
    <message>
        <source>efibootmgr is not installed.</source>
        <translation>efibootmgr n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Current entries are shown in the log.

Enter the new BootOrder as comma-separated 4-digit numbers,
first = highest priority. Example:  0001,0000,0003</source>
        <extracomment>BootOrder is the firmware variable&apos;s name; the numbers are what the user types.</extracomment>
        <translation>Les entrées actuelles sont affichées dans le journal.

Saisissez le nouveau BootOrder sous forme de nombres à 4 chiffres séparés par des virgules,
le premier ayant la plus haute priorité. Exemple&#xa0;:  0001,0000,0003</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a valid BootOrder (expected comma-separated 4-digit hex numbers).</source>
        <translation>Cela ne ressemble pas à un BootOrder valide (attendu&#xa0;: des nombres hexadécimaux à 4 chiffres séparés par des virgules).</translation>
    </message>
    <message>
        <source>efibootmgr failed:
%1</source>
        <extracomment>%1 is efibootmgr&apos;s own error message, on the lines below.</extracomment>
        <translation>efibootmgr a échoué&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>ChainFollower</name>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>%1 est absent</translation>
    </message>
</context>
<context>
    <name>CloseRequest</name>
    <message>
        <source>Keep Ostrel open</source>
        <translation>Garder Ostrel ouvert</translation>
    </message>
    <message>
        <source>Close when done</source>
        <translation>Fermer une fois terminé</translation>
    </message>
    <message>
        <source>A command that changes how this computer boots is still running:

    %1
    $ %2

Closing now could leave the system unable to boot, so the commands go on either way and their output keeps coming into the log.

Choose &quot;%3&quot; to have Ostrel close by itself as soon as they have ended; if one of them fails, it stays open to show the failure.</source>
        <extracomment>%1 is what the running command does, %2 its command line, %3 the label of the button &quot;Close when done&quot;</extracomment>
        <translation>Une commande qui modifie la façon dont cet ordinateur démarre est encore en cours&#xa0;:

    %1
    $ %2

Fermer maintenant pourrait laisser le système incapable de démarrer&#xa0;: les commandes continuent donc dans tous les cas, et leur sortie continue d&apos;arriver dans le journal.

Choisissez &quot;%3&quot; pour qu&apos;Ostrel se ferme de lui-même dès qu&apos;elles seront terminées&#xa0;; si l&apos;une d&apos;elles échoue, il reste ouvert pour afficher l&apos;échec.</translation>
    </message>
    <message>
        <source>Ostrel will close as soon as the running commands have ended, unless one of them fails.</source>
        <translation>Ostrel se fermera dès que les commandes en cours seront terminées, sauf si l&apos;une d&apos;elles échoue.</translation>
    </message>
    <message>
        <source>Asked to quit (signal %1) while commands that change the system are running -- Ostrel quits as soon as they have ended, unless one of them fails.</source>
        <extracomment>%1 is a signal&apos;s number, such as 15</extracomment>
        <translation>Demande de fermeture (signal %1) pendant que des commandes qui modifient le système sont en cours -- Ostrel se ferme dès qu&apos;elles sont terminées, sauf si l&apos;une d&apos;elles échoue.</translation>
    </message>
    <message>
        <source>Ostrel stays open when the running commands have ended.</source>
        <translation>Ostrel reste ouvert une fois les commandes en cours terminées.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands ended with a warning that needs your attention -- review the log above before rebooting.</source>
        <translation>Ostrel est resté ouvert au lieu de se fermer&#xa0;: les commandes se sont terminées avec un avertissement qui demande votre attention -- consultez le journal ci-dessus avant de redémarrer.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands did not all succeed -- review the log above before rebooting.</source>
        <translation>Ostrel est resté ouvert au lieu de se fermer&#xa0;: les commandes n&apos;ont pas toutes réussi -- consultez le journal ci-dessus avant de redémarrer.</translation>
    </message>
    <message>
        <source>The commands ended with a warning that needs your attention, so Ostrel stayed open instead of closing.

Review the log before rebooting: the warning says what to do.</source>
        <translation>Les commandes se sont terminées avec un avertissement qui demande votre attention&#xa0;: Ostrel est donc resté ouvert au lieu de se fermer.

Consultez le journal avant de redémarrer&#xa0;: l&apos;avertissement indique ce qu&apos;il faut faire.</translation>
    </message>
    <message>
        <source>The commands did not all succeed, so Ostrel stayed open instead of closing.

Review the log before rebooting: the system may not boot until the failure is repaired.</source>
        <translation>Les commandes n&apos;ont pas toutes réussi&#xa0;: Ostrel est donc resté ouvert au lieu de se fermer.

Consultez le journal avant de redémarrer&#xa0;: le système risque de ne pas démarrer tant que l&apos;échec n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>Le journal n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The log was saved to %1</source>
        <extracomment>%1 is a file</extracomment>
        <translation>Le journal a été enregistré dans %1</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>les commandes se sont terminées avec un avertissement qui demande votre attention, Ostrel est donc resté ouvert&#xa0;; le journal n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>les commandes n&apos;ont pas toutes réussi, Ostrel est donc resté ouvert&#xa0;; le journal n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>les commandes se sont terminées avec un avertissement qui demande votre attention, Ostrel est donc resté ouvert&#xa0;; le journal a été enregistré dans %1</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>les commandes n&apos;ont pas toutes réussi, Ostrel est donc resté ouvert&#xa0;; le journal a été enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>DeadEntriesPlan</name>
    <message>
        <source>this start came from it</source>
        <extracomment>Why a firmware entry stays: the running system was started from it.</extracomment>
        <translation>ce démarrage provient d&apos;elle</translation>
    </message>
    <message>
        <source>the firmware starts it next (BootNext)</source>
        <extracomment>Why a firmware entry stays; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>le micrologiciel la démarre au prochain démarrage (BootNext)</translation>
    </message>
    <message>
        <source>it is this Mint&apos;s entry</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>c&apos;est l&apos;entrée de ce Mint</translation>
    </message>
    <message>
        <source>it starts Windows on an attached drive</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>elle démarre Windows sur un disque connecté</translation>
    </message>
    <message>
        <source>%1: an exact copy of Boot%2 (the same label, partition, file and data), which stays and starts the same.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001.</extracomment>
        <translation>%1&#xa0;: une copie exacte de Boot%2 (même libellé, même partition, même fichier et mêmes données), qui reste et démarre la même chose.</translation>
    </message>
    <message>
        <source>%1 (%2): its partition %3 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the file it starts, %3 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1 (%2)&#xa0;: sa partition %3 ne se trouve sur aucun disque connecté, elle ne démarre donc rien.</translation>
    </message>
    <message>
        <source>%1: its partition %2 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1&#xa0;: sa partition %2 ne se trouve sur aucun disque connecté, elle ne démarre donc rien.</translation>
    </message>
    <message>
        <source>Remove dead firmware entries…</source>
        <translation>Supprimer les entrées mortes du micrologiciel…</translation>
    </message>
    <message>
        <source>Remove dead firmware entries?</source>
        <translation>Supprimer les entrées mortes du micrologiciel&#xa0;?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Ce système n&apos;a pas démarré en UEFI&#xa0;: les entrées de démarrage du micrologiciel ne peuvent donc pas être utilisées d&apos;ici. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so none can be judged. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>Les entrées de démarrage du micrologiciel n&apos;ont pas pu être lues (%1)&#xa0;: aucune ne peut donc être évaluée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Les périphériques bloc n&apos;ont pas pu être lus (%1)&#xa0;: on ne sait donc pas si la partition d&apos;une entrée se trouve sur un disque connecté, et aucune entrée n&apos;est supprimée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>lsblk listed no partition with a PARTUUID, so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <translation>lsblk n&apos;a listé aucune partition avec un PARTUUID&#xa0;: on ne sait donc pas si la partition d&apos;une entrée se trouve sur un disque connecté, et aucune entrée n&apos;est supprimée. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 stays although it is an exact copy of Boot%2: %3.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001, %3 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 reste bien qu&apos;elle soit une copie exacte de Boot%2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 stays although its partition is on no attached drive: %2.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 reste bien que sa partition ne se trouve sur aucun disque connecté&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No firmware entry needs removing: every entry that names a partition starts one on an attached drive, and no two entries are exact copies of each other. Nothing was changed.</source>
        <translation>Aucune entrée du micrologiciel n&apos;a besoin d&apos;être supprimée&#xa0;: chaque entrée qui nomme une partition en démarre une sur un disque connecté, et aucune entrée n&apos;est la copie exacte d&apos;une autre. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No firmware entry can be removed. %1 Nothing was changed.</source>
        <extracomment>%1 is one sentence or more, each telling why an entry stays.</extracomment>
        <translation>Aucune entrée du micrologiciel ne peut être supprimée. %1 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Make the backup folder&apos;s parent</source>
        <translation>Créer le dossier parent du dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Make a new backup folder</source>
        <translation>Créer un nouveau dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Save %1</source>
        <extracomment>%1 is a firmware variable&apos;s file, such as Boot0004-8be4df61-93ca-11d2-aa0d-00e098032b8c.</extracomment>
        <translation>Enregistrer %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;.</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>To write an entry back, in a terminal (dd hands the saved variable to the firmware in one piece, which creates it again; conv=excl stops it when an entry of that number exists by then):
%1
then put it back into the boot order with button 6.</source>
        <extracomment>%1 is one command line or more, each on its own line; dd and conv=excl are the commands&apos; own words.</extracomment>
        <translation>Pour réécrire une entrée, dans un terminal (dd transmet d&apos;un seul bloc la variable enregistrée au micrologiciel, ce qui recrée l&apos;entrée&#xa0;; conv=excl l&apos;arrête si une entrée portant ce numéro existe déjà à ce moment-là)&#xa0;:
%1
puis remettez-la dans l&apos;ordre de démarrage avec le bouton 6.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable, and BootOrder&apos;s, is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. BootOrder is the firmware variable&apos;s name; efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Pourquoi chaque entrée est supprimée&#xa0;:
%1

La variable du micrologiciel de chaque entrée, ainsi que celle de BootOrder, est d&apos;abord copiée dans %2&#xa0;; aucune entrée n&apos;est supprimée tant que chaque copie n&apos;a pas été faite. efibootmgr -B retire aussi le numéro de l&apos;entrée de l&apos;ordre de démarrage. L&apos;entrée d&apos;un disque qui est seulement débranché en ce moment ressemble à une entrée morte&#xa0;: si l&apos;une d&apos;elles appartient à un tel disque (celui du Mint USB, par exemple), répondez Non et branchez d&apos;abord ce disque.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Pourquoi chaque entrée est supprimée&#xa0;:
%1

La variable du micrologiciel de chaque entrée est d&apos;abord copiée dans %2&#xa0;; aucune entrée n&apos;est supprimée tant que chaque copie n&apos;a pas été faite. efibootmgr -B retire aussi le numéro de l&apos;entrée de l&apos;ordre de démarrage. L&apos;entrée d&apos;un disque qui est seulement débranché en ce moment ressemble à une entrée morte&#xa0;: si l&apos;une d&apos;elles appartient à un tel disque (celui du Mint USB, par exemple), répondez Non et branchez d&apos;abord ce disque.</translation>
    </message>
    <message>
        <source>The firmware&apos;s own entries, Windows&apos; entry on an attached drive, this Mint&apos;s entry, the entry this start came from and the one the firmware starts next are never removed.</source>
        <translation>Les entrées propres au micrologiciel, l&apos;entrée de Windows sur un disque connecté, l&apos;entrée de ce Mint, l&apos;entrée dont provient ce démarrage et celle que le micrologiciel démarrera la prochaine fois ne sont jamais supprimées.</translation>
    </message>
    <message>
        <source>The removed entries&apos; firmware variables are saved in %1.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Les variables du micrologiciel des entrées supprimées sont enregistrées dans %1.</translation>
    </message>
</context>
<context>
    <name>DebconfConfig</name>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>%1 dépasse %2 Mio</translation>
    </message>
</context>
<context>
    <name>DeepCleanPlan</name>
    <message>
        <source>Repair the package database first (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press the button again.</source>
        <extracomment>apt install --reinstall is the command&apos;s own words.</extracomment>
        <translation>Réparez d&apos;abord la base de données des paquets (une liste de fichiers manquante revient lorsque son paquet est réinstallé avec apt install --reinstall), puis appuyez de nouveau sur le bouton.</translation>
    </message>
    <message>
        <source>7. Deep clean GRUB (undo Boot-Repair mess)</source>
        <translation>7. Nettoyage en profondeur de GRUB (défaire le désordre de Boot-Repair)</translation>
    </message>
    <message>
        <source>Deep clean GRUB?</source>
        <translation>Nettoyer GRUB en profondeur&#xa0;?</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.</source>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi&#xa0;: GRUB ne pourrait donc pas être réinstallé après le nettoyage. Corrigez d&apos;abord le montage de l&apos;ESP.</translation>
    </message>
    <message>
        <source>dpkg is not installed, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <translation>dpkg n&apos;est pas installé&#xa0;: les scripts de /etc/grub.d qui n&apos;appartiennent à aucun paquet ne peuvent donc pas être distingués de ceux fournis par les paquets. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>GRUB rebuilt from scratch. Reboot to verify the menu.</source>
        <translation>GRUB reconstruit à partir de zéro. Redémarrez pour vérifier le menu.</translation>
    </message>
    <message>
        <source>Cannot read /etc/grub.d: %1</source>
        <extracomment>%1 is the system&apos;s error, such as &quot;[Errno 13] Permission denied: &apos;/etc/grub.d&apos;&quot;.</extracomment>
        <translation>Impossible de lire /etc/grub.d&#xa0;: %1</translation>
    </message>
    <message>
        <source>The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown as \xNN), so the deep clean cannot name them in its commands:
    %1
Rename them by hand and press the button again. Nothing was changed.</source>
        <extracomment>%1 is a list of file paths, one a line, each indented by four spaces.</extracomment>
        <translation>Les noms de ces fichiers de /etc/grub.d ne sont pas en UTF-8 valide (les octets inhabituels sont affichés sous la forme \xNN)&#xa0;: le nettoyage en profondeur ne peut donc pas les nommer dans ses commandes&#xa0;:
    %1
Renommez-les à la main et appuyez de nouveau sur le bouton. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>dpkg printed no error message.</source>
        <translation>dpkg n&apos;a affiché aucun message d&apos;erreur.</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s own error message.</extracomment>
        <translation>dpkg a dit&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <extracomment>%1 tells how dpkg -S failed, such as &quot;dpkg -S failed with exit status 2&quot;.</extracomment>
        <translation>%1&#xa0;: les scripts de /etc/grub.d qui n&apos;appartiennent à aucun paquet ne peuvent donc pas être distingués de ceux fournis par les paquets. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Create backup folder</source>
        <translation>Créer le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Quarantine %1</source>
        <extracomment>%1 is the name of a script in /etc/grub.d, such as 25_custom_efi.</extracomment>
        <translation>Mettre %1 en quarantaine</translation>
    </message>
    <message>
        <source>Set aside the old /boot/grub</source>
        <translation>Mettre de côté l&apos;ancien /boot/grub</translation>
    </message>
    <message>
        <source>Reinstall GRUB (recreates /boot/grub)</source>
        <translation>Réinstaller GRUB (recrée /boot/grub)</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Régénérer le menu de démarrage</translation>
    </message>
    <message>
        <source>No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.</source>
        <translation>Aucun script étranger trouvé dans /etc/grub.d -- seule la reconstruction de /boot/grub sera effectuée.</translation>
    </message>
    <message>
        <source>Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair leftovers):</source>
        <extracomment>A heading; the scripts&apos; names follow it, one a line.</extracomment>
        <translation>Scripts étrangers trouvés dans /etc/grub.d (n&apos;appartenant à aucun paquet -- généralement des restes de Boot-Repair)&#xa0;:</translation>
    </message>
    <message>
        <source>NOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if the mess persists:</source>
        <extracomment>A heading; the files&apos; paths follow it, one a line.</extracomment>
        <translation>REMARQUE&#xa0;: ces fichiers d&apos;origine contiennent des entrées de menu personnalisées et ne seront PAS modifiés -- examinez-les à la main si le désordre persiste&#xa0;:</translation>
    </message>
    <message>
        <source>NOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was reinstalled), so there is nothing to set aside; GRUB recreates it.</source>
        <translation>REMARQUE&#xa0;: /boot/grub n&apos;existe pas (une exécution précédente s&apos;est peut-être arrêtée avant la réinstallation de GRUB)&#xa0;: il n&apos;y a donc rien à mettre de côté&#xa0;; GRUB le recrée.</translation>
    </message>
    <message>
        <source>FACTORY RESET of GRUB for the currently booted system.</source>
        <translation>RÉINITIALISATION COMPLÈTE de GRUB pour le système actuellement démarré.</translation>
    </message>
    <message>
        <source>Everything moved is kept in %1/ -- nothing is deleted. After the clean, GRUB is reinstalled and the menu rebuilt, so you should reboot and verify before doing anything else.

WARNING: if this fails partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on battery power.</source>
        <extracomment>%1 is the backup folder, /var/backups/ostrel.</extracomment>
        <translation>Tout ce qui est déplacé est conservé dans %1/ -- rien n&apos;est supprimé. Après le nettoyage, GRUB est réinstallé et le menu reconstruit&#xa0;: vous devriez donc redémarrer et vérifier avant de faire quoi que ce soit d&apos;autre.

ATTENTION&#xa0;: si l&apos;opération échoue en cours de route (par exemple une coupure de courant pendant l&apos;exécution), le système risque de ne pas démarrer tant qu&apos;il n&apos;a pas été réparé depuis une clé USB live. Ne lancez pas cette opération sur batterie.</translation>
    </message>
</context>
<context>
    <name>DeviceAncestry</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A device and what it is built on: &quot;/dev/mapper/vg-root on /dev/nvme0n1p3, /dev/sda1&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>DiagnoseSummary</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Nothing wrong found: this machine should start the GRUB menu.</source>
        <translation>Aucun problème trouvé&#xa0;: cette machine devrait démarrer le menu GRUB.</translation>
    </message>
    <message>
        <source>The summary could not be made: %1</source>
        <extracomment>%1 is why a query tool could not be started</extracomment>
        <translation>Le résumé n&apos;a pas pu être établi&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DpkgSearchErrors</name>
    <message>
        <source>%1 printed a warning or an error besides its answer</source>
        <extracomment>%1 is the command dpkg -S</extracomment>
        <translation>%1 a affiché un avertissement ou une erreur en plus de sa réponse</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <extracomment>%1 is the command dpkg -S, %2 its exit status</extracomment>
        <translation>%1 a échoué avec le code de sortie %2</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <extracomment>%1 is the command dpkg -S, %2 a signal&apos;s number</extracomment>
        <translation>%1 a été tué par le signal %2</translation>
    </message>
</context>
<context>
    <name>EfiVariableFile</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a firmware variable was not read; %1 is a number of bytes</extracomment>
        <translation>elle dépasse %1 octets</translation>
    </message>
</context>
<context>
    <name>EfivarsSpace</name>
    <message>
        <source>%1 does not exist</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be listed</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>le contenu de %1 ne peut pas être listé</translation>
    </message>
</context>
<context>
    <name>EspFindings</name>
    <message>
        <source>This USB system mounts the internal drive&apos;s ESP at /boot/efi, so it boots only on this machine. → press 5 (it switches /etc/fstab to the USB drive&apos;s own ESP), then press 5 again.</source>
        <translation>Ce système USB monte l&apos;ESP du disque interne sur /boot/efi&#xa0;: il ne démarre donc que sur cette machine. → appuyez sur 5 (cela fait pointer /etc/fstab vers l&apos;ESP propre du disque USB), puis appuyez de nouveau sur 5.</translation>
    </message>
    <message>
        <source>GRUB with shim (EFI/ubuntu)</source>
        <translation>GRUB avec shim (EFI/ubuntu)</translation>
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
        <translation>le chargeur de secours (EFI/BOOT/BOOTX64.EFI)</translation>
    </message>
    <message>
        <source>The ESP holds no boot loader. → press %1.</source>
        <extracomment>%1 is the button to press, 4 or 5</extracomment>
        <translation>L&apos;ESP ne contient aucun chargeur d&apos;amorçage. → appuyez sur %1.</translation>
    </message>
    <message>
        <source>The ESP holds: %1.</source>
        <extracomment>%1 lists the boot loaders, such as &quot;GRUB with shim (EFI/ubuntu), Windows Boot Manager (EFI/Microsoft)&quot;</extracomment>
        <translation>L&apos;ESP contient&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), so other machines cannot boot it. → press 5.</source>
        <translation>L&apos;ESP du disque USB n&apos;a pas de chargeur de secours (EFI/BOOT/BOOTX64.EFI)&#xa0;: les autres machines ne peuvent donc pas le démarrer. → appuyez sur 5.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader (EFI/BOOT/BOOTX64.EFI) is older than GRUB&apos;s modules in /boot/grub/x86_64-efi: after the GRUB upgrade the drive may no longer boot. → press 5 again.</source>
        <translation>Le chargeur de secours du disque USB (EFI/BOOT/BOOTX64.EFI) est plus ancien que les modules de GRUB dans /boot/grub/x86_64-efi&#xa0;: après la mise à jour de GRUB, le disque risque de ne plus démarrer. → appuyez de nouveau sur 5.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader is as new as GRUB&apos;s modules.</source>
        <translation>Le chargeur de secours du disque USB est aussi récent que les modules de GRUB.</translation>
    </message>
    <message>
        <source>The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start from it. → press 4.</source>
        <translation>L&apos;ESP interne n&apos;a pas de GRUB dans EFI/ubuntu&#xa0;: Mint ne peut donc pas démarrer depuis elle. → appuyez sur 4.</translation>
    </message>
    <message>
        <source>EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so the firmware cannot start GRUB from it. → press 4%1.</source>
        <extracomment>%1 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>EFI/ubuntu/grubx64.efi sur l&apos;ESP est endommagé (ce n&apos;est pas un programme EFI)&#xa0;: le micrologiciel ne peut donc pas démarrer GRUB depuis ce fichier. → appuyez sur 4%1.</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk n&apos;a listé aucun périphérique bloc</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked, and whether a drive has one was not checked (%1).</source>
        <extracomment>%1 is why the drives could not be listed</extracomment>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi&#xa0;: les chargeurs d&apos;amorçage ne peuvent donc pas être vérifiés, et la présence d&apos;une ESP sur un disque n&apos;a pas été vérifiée (%1).</translation>
    </message>
    <message>
        <source>No drive of this machine has an EFI System Partition (ESP), so there is nowhere to install a UEFI boot loader: this system starts in legacy BIOS mode, and buttons 4, 5, 7 and 8 cannot help it. → to start it through UEFI, an ESP must be created first (a FAT32 partition of at least 100 MiB, flagged &quot;esp&quot;, e.g. with GParted), mounted at /boot/efi, then press 4.</source>
        <translation>Aucun disque de cette machine n&apos;a de partition système EFI (ESP)&#xa0;: il n&apos;y a donc nulle part où installer un chargeur d&apos;amorçage UEFI. Ce système démarre en mode BIOS ancien (legacy), et les boutons 4, 5, 7 et 8 ne peuvent pas l&apos;aider. → pour le démarrer en UEFI, il faut d&apos;abord créer une ESP (une partition FAT32 d&apos;au moins 100 Mio, avec le drapeau &quot;esp&quot;, par exemple avec GParted), la monter sur /boot/efi, puis appuyer sur 4.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 is an ESP, but it is not mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi&#xa0;: les chargeurs d&apos;amorçage ne peuvent donc pas être vérifiés (%1 est une ESP, mais elle n&apos;y est pas montée). → montez-la (sudo mount /boot/efi) et appuyez de nouveau sur 1.</translation>
    </message>
    <message numerus="yes">
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 are ESPs, but none is mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 lists partitions, such as &quot;sda1, sdb1&quot;</extracomment>
        <translation>
            <numerusform>Aucune ESP n&apos;est montée sur /boot/efi&#xa0;: les chargeurs d&apos;amorçage ne peuvent donc pas être vérifiés (%1 est une ESP, mais elle n&apos;y est pas montée). → montez-la (sudo mount /boot/efi) et appuyez de nouveau sur 1.</numerusform>
            <numerusform>Aucune ESP n&apos;est montée sur /boot/efi&#xa0;: les chargeurs d&apos;amorçage ne peuvent donc pas être vérifiés (%1 sont des ESP, mais aucune n&apos;y est montée). → montez-la (sudo mount /boot/efi) et appuyez de nouveau sur 1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mount table could not be read (%1), so where the running system and the ESP are was not checked.</source>
        <extracomment>%1 is why findmnt could not list the mounts</extracomment>
        <translation>La table des montages n&apos;a pas pu être lue (%1)&#xa0;: l&apos;emplacement du système en cours d&apos;exécution et de l&apos;ESP n&apos;a donc pas été vérifié.</translation>
    </message>
    <message>
        <source>on a drive that was not identified</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>sur un disque qui n&apos;a pas été identifié</translation>
    </message>
    <message>
        <source>on the external USB drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sdb1&quot;) in the lines about it</extracomment>
        <translation>sur le disque USB externe</translation>
    </message>
    <message>
        <source>on the internal drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>sur le disque interne</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a GRUB install. → make room on it before pressing 4, 5, 7 or 8.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>L&apos;ESP montée sur /boot/efi (%1, %2) n&apos;a que %3 Mio libres, trop peu pour une installation de GRUB. → libérez de la place sur cette partition avant d&apos;appuyer sur 4, 5, 7 ou 8.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2, %3 MiB free.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>L&apos;ESP montée sur /boot/efi est %1 %2, %3 Mio libres.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;)</extracomment>
        <translation>L&apos;ESP montée sur /boot/efi est %1 %2.</translation>
    </message>
    <message>
        <source>Only root can read the files on the ESP at /boot/efi, so its boot loaders were not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <translation>Seul root peut lire les fichiers de l&apos;ESP montée sur /boot/efi&#xa0;: ses chargeurs d&apos;amorçage n&apos;ont donc pas été vérifiés. → pour une vérification complète, lancez Ostrel en tant que root (sudo ostrel dans un terminal) et appuyez sur 1.</translation>
    </message>
</context>
<context>
    <name>FallbackFixJudgement</name>
    <message>
        <source>This system was not started through UEFI, so it has no fallback loader to set.</source>
        <translation>Ce système n&apos;a pas été démarré en UEFI&#xa0;: il n&apos;a donc pas de chargeur de secours à mettre en place.</translation>
    </message>
    <message>
        <source>This is not the internal Mint: run this from the internal Mint, whose loader in EFI/ubuntu it copies.</source>
        <translation>Ce n&apos;est pas le Mint interne&#xa0;: lancez cette action depuis le Mint interne, dont elle copie le chargeur situé dans EFI/ubuntu.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;lsblk -f&apos;), then retry.</source>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi. Montez-y d&apos;abord votre partition système EFI (vérifiez avec &apos;lsblk -f&apos;), puis réessayez.</translation>
    </message>
    <message>
        <source>The drive of the ESP at /boot/efi could not be told, so whether it is the internal drive&apos;s is unknown.</source>
        <translation>Le disque de l&apos;ESP montée sur /boot/efi n&apos;a pas pu être déterminé&#xa0;: on ne sait donc pas s&apos;il s&apos;agit du disque interne.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is on a USB drive: button 5 sets a USB drive&apos;s fallback loader.</source>
        <translation>L&apos;ESP montée sur /boot/efi se trouve sur un disque USB&#xa0;: le bouton 5 met en place le chargeur de secours d&apos;un disque USB.</translation>
    </message>
    <message>
        <source>The boot order begins with Boot%1 %2, but this start came from Boot%3: this firmware may not follow its boot order.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, %3 the number of the entry this start came from</extracomment>
        <translation>L&apos;ordre de démarrage commence par Boot%1 %2, mais ce démarrage provient de Boot%3&#xa0;: ce micrologiciel ne suit peut-être pas son ordre de démarrage.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFinding</name>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is %1.</source>
        <extracomment>%1 is the loader&apos;s name, such as shim or GRUB</extracomment>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, est %1.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu. → press 5.</source>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, est Windows Boot Manager, et non shim ou GRUB&#xa0;: un micrologiciel qui perd ou ignore l&apos;entrée &quot;ubuntu&quot; démarre Windows à partir de lui, sans le menu GRUB. → appuyez sur 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu.</source>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, est Windows Boot Manager, et non shim ou GRUB&#xa0;: un micrologiciel qui perd ou ignore l&apos;entrée &quot;ubuntu&quot; démarre Windows à partir de lui, sans le menu GRUB.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is neither shim, GRUB nor Windows Boot Manager.</source>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, n&apos;est ni shim, ni GRUB, ni Windows Boot Manager.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program). → press 5.</source>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, est endommagé (ce n&apos;est pas un programme EFI). → appuyez sur 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program).</source>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, est endommagé (ce n&apos;est pas un programme EFI).</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI could not be read (%1), so which loader it is was not checked.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, n&apos;a pas pu être lu (%1)&#xa0;: la nature de ce chargeur n&apos;a donc pas été vérifiée.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFixPlan</name>
    <message>
        <source>Start Mint by the fallback path…</source>
        <translation>Démarrer Mint par le chemin de secours…</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the fallback loader?</source>
        <translation>Installer le chargeur de Mint comme chargeur de secours&#xa0;?</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the ESP&apos;s fallback loader</source>
        <translation>Installer le chargeur de Mint comme chargeur de secours de l&apos;ESP</translation>
    </message>
    <message>
        <source>Many firmwares (HP, some Lenovo and MSI machines) start only the ESP&apos;s fallback loader, EFI/BOOT/BOOTX64.EFI, or put Windows back first after its updates. This copies Mint&apos;s own loader from EFI/ubuntu (shim, GRUB, MokManager and GRUB&apos;s small grub.cfg, the files the &quot;ubuntu&quot; entry starts) into EFI/BOOT, BOOTX64.EFI being shim (or GRUB without shim). Such a firmware then starts the GRUB menu, which offers Windows too. Nothing is deleted: what EFI/BOOT holds now (often Windows&apos; own copy of its boot manager) is first copied to %1, and no firmware entry changes.

To undo it, copy that folder back:
    %2

Windows can also be told to start Mint itself: in an administrator&apos;s command prompt in Windows,
    %3
(Ostrel does not run that.)</source>
        <extracomment>%1 is the folder EFI/BOOT is kept in, such as EFI/BOOT-kept-by-ostrel-&lt;number&gt;; %2 is the Linux command that copies it back, %3 the Windows command that makes Windows start Mint, each on a line of its own.</extracomment>
        <translation>De nombreux micrologiciels (HP, certaines machines Lenovo et MSI) ne démarrent que le chargeur de secours de l&apos;ESP, EFI/BOOT/BOOTX64.EFI, ou remettent Windows en premier après ses mises à jour. Cette action copie le chargeur propre à Mint depuis EFI/ubuntu (shim, GRUB, MokManager et le petit grub.cfg de GRUB, les fichiers que démarre l&apos;entrée &quot;ubuntu&quot;) dans EFI/BOOT, BOOTX64.EFI étant shim (ou GRUB sans shim). Un tel micrologiciel démarre alors le menu GRUB, qui propose aussi Windows. Rien n&apos;est supprimé&#xa0;: le contenu actuel de EFI/BOOT (souvent la copie du gestionnaire de démarrage propre à Windows) est d&apos;abord copié dans %1, et aucune entrée du micrologiciel n&apos;est modifiée.

Pour annuler, recopiez ce dossier à sa place&#xa0;:
    %2

On peut aussi demander à Windows de démarrer Mint lui-même&#xa0;: dans une invite de commandes administrateur de Windows,
    %3
(Ostrel ne l&apos;exécute pas.)</translation>
    </message>
</context>
<context>
    <name>ForumReport</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as lsblk</extracomment>
        <translation>%1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>%1 is the program&apos;s exit status, a number</extracomment>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>%1 is a file such as /boot/grub/grub.cfg, %2 the system&apos;s reason</extracomment>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>GRUB menu entries</source>
        <translation>Entrées du menu GRUB</translation>
    </message>
    <message>
        <source>GRUB settings</source>
        <translation>Réglages de GRUB</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <comment>Secure Boot state</comment>
        <extracomment>%1 is why the Secure Boot variable could not be read</extracomment>
        <translation>inconnu (%1)</translation>
    </message>
    <message>
        <source>Secure Boot</source>
        <translation>Secure Boot</translation>
    </message>
    <message>
        <source>Replaced: the host name by %1, the user name by %2, the disks&apos; serial numbers by %3, network addresses (MAC) by %4.</source>
        <extracomment>%1 to %4 are the placeholders the report carries instead: keep each where its name is</extracomment>
        <translation>Remplacés&#xa0;: le nom d&apos;hôte par %1, le nom d&apos;utilisateur par %2, les numéros de série des disques par %3, les adresses réseau (MAC) par %4.</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>The report is on the clipboard, wrapped for a forum post: paste it there (Ctrl+V).</source>
        <translation>Le rapport est dans le presse-papiers, mis en forme pour un message de forum&#xa0;: collez-le à cet endroit (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1 report.</source>
        <extracomment>%1 is the program&apos;s name and version, such as &quot;Ostrel 3.2.0&quot;</extracomment>
        <translation>Rapport %1.</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Périphériques bloc</translation>
    </message>
    <message>
        <source>Firmware boot entries</source>
        <translation>Entrées de démarrage du micrologiciel</translation>
    </message>
    <message>
        <source>Mounts</source>
        <translation>Montages</translation>
    </message>
</context>
<context>
    <name>GrubAnswersStep</name>
    <message>
        <source>Keep the GRUB package&apos;s answers in the log, then set them for this USB drive</source>
        <translation>Conserver les réponses du paquet GRUB dans le journal, puis les définir pour ce disque USB</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry, renew the fallback loader and install only to this drive&apos;s ESP.</source>
        <translation>Elle définit aussi les réponses du paquet GRUB pour que les mises à jour de GRUB sur ce système USB n&apos;écrivent aucune entrée de démarrage du micrologiciel, renouvellent le chargeur de secours et n&apos;installent que sur l&apos;ESP de ce disque.</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry and renew the fallback loader. This ESP has no /dev/disk/by-id name that Ostrel can use, so %1 is left as it is.</source>
        <extracomment>%1 is the package&apos;s question, grub-efi/install_devices.</extracomment>
        <translation>Elle définit aussi les réponses du paquet GRUB pour que les mises à jour de GRUB sur ce système USB n&apos;écrivent aucune entrée de démarrage du micrologiciel et renouvellent le chargeur de secours. Cette ESP n&apos;a pas de nom /dev/disk/by-id qu&apos;Ostrel puisse utiliser&#xa0;: %1 est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The answers as they were go into the log first (%1). Of these lines, each is set only where this system&apos;s GRUB package has its question:</source>
        <extracomment>%1 is the command that lists the answers, debconf-show grub-efi-amd64; the lines follow, one a line.</extracomment>
        <translation>Les réponses telles qu&apos;elles étaient vont d&apos;abord dans le journal (%1). Parmi ces lignes, chacune n&apos;est définie que si le paquet GRUB de ce système pose la question correspondante&#xa0;:</translation>
    </message>
    <message>
        <source>If they cannot be set, the log says so, and the commands after this one still run.</source>
        <translation>Si elles ne peuvent pas être définies, le journal l&apos;indique, et les commandes qui suivent celle-ci s&apos;exécutent quand même.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers were not set (see above), so GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Press button 5 again while no package manager runs (it holds the answers locked).</source>
        <translation>Les réponses du paquet GRUB n&apos;ont pas été définies (voir ci-dessus)&#xa0;: les mises à jour de GRUB sur ce système USB risquent donc encore d&apos;installer sur l&apos;ESP interne et d&apos;écrire les entrées de démarrage du micrologiciel. Appuyez de nouveau sur le bouton 5 pendant qu&apos;aucun gestionnaire de paquets ne s&apos;exécute (il garde les réponses verrouillées).</translation>
    </message>
    <message>
        <source>None of the GRUB package&apos;s answers were set (see above): this USB system&apos;s GRUB package has none of their questions, so it is not %1, or no GRUB package is installed. GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Check which GRUB packages it has (%2) before its next GRUB update.</source>
        <extracomment>%1 is the package that has these questions, grub-efi-amd64; %2 a command that lists the GRUB packages.</extracomment>
        <translation>Aucune des réponses du paquet GRUB n&apos;a été définie (voir ci-dessus)&#xa0;: le paquet GRUB de ce système USB ne pose aucune de ces questions, ce n&apos;est donc pas %1, ou aucun paquet GRUB n&apos;est installé. Les mises à jour de GRUB sur ce système USB risquent encore d&apos;installer sur l&apos;ESP interne et d&apos;écrire les entrées de démarrage du micrologiciel. Vérifiez quels paquets GRUB il contient (%2) avant sa prochaine mise à jour de GRUB.</translation>
    </message>
</context>
<context>
    <name>GrubDefaults</name>
    <message>
        <source>line %1 of %2</source>
        <extracomment>Where a setting is: %1 is a line&apos;s number, %2 a file such as /etc/default/grub</extracomment>
        <translation>ligne %1 de %2</translation>
    </message>
    <message>
        <source>%1 goes on over the lines after it: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 se poursuit sur les lignes suivantes&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain setting: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 n&apos;est pas un simple réglage&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 needs the shell to work out its value: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 a besoin du shell pour calculer sa valeur&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1 is a file, %2 why it could not be read</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (it is larger than %2 MiB)</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>%1 n&apos;a pas pu être lu (il dépasse %2 Mio)</translation>
    </message>
    <message>
        <source>%1 could not be listed (%2)</source>
        <extracomment>%1 is a folder, %2 why it could not be listed</extracomment>
        <translation>le contenu de %1 n&apos;a pas pu être listé (%2)</translation>
    </message>
</context>
<context>
    <name>GrubUpdateFindings</name>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries was not checked: the GRUB package has no %1 answer here.</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram</extracomment>
        <translation>Il n&apos;a pas été vérifié si une mise à jour de GRUB sur ce système USB écrit les entrées de démarrage du micrologiciel&#xa0;: le paquet GRUB n&apos;a pas de réponse %1 ici.</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) was not checked: the GRUB package has no %1 or %2 answer here.</source>
        <extracomment>%1 and %2 are debconf questions such as grub2/force_efi_extra_removable</extracomment>
        <translation>Il n&apos;a pas été vérifié si les mises à jour de GRUB sur ce système USB renouvellent son chargeur de secours (EFI/BOOT/BOOTX64.EFI)&#xa0;: le paquet GRUB n&apos;a pas de réponse %1 ni %2 ici.</translation>
    </message>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>L&apos;écriture des entrées de démarrage du micrologiciel par une mise à jour de GRUB sur ce système USB dépend du réglage par défaut du paquet GRUB&#xa0;: %1 ne contient pas de réponse propre. → appuyez sur 5 (cela règle cette réponse sur %2).</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/no_efi_extra_removable, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>Le renouvellement du chargeur de secours (EFI/BOOT/BOOTX64.EFI) par les mises à jour de GRUB sur ce système USB dépend du réglage par défaut du paquet GRUB&#xa0;: %1 ne contient pas de réponse propre. → appuyez sur 5 (cela règle cette réponse sur %2).</translation>
    </message>
    <message>
        <source>Where a GRUB update on this USB system would install (%1, in the GRUB package&apos;s answer %2) was not checked: the block devices could not be read.</source>
        <extracomment>%1 lists devices as the answer names them, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>L&apos;endroit où une mise à jour de GRUB sur ce système USB installerait (%1, dans la réponse %2 du paquet GRUB) n&apos;a pas été vérifié&#xa0;: les périphériques bloc n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>%1, named %2</source>
        <extracomment>%1 is a partition such as sda1, %2 the name the answer gives it (such as /dev/disk/by-id/...)</extracomment>
        <translation>%1, nommée %2</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would install to the internal ESP (%1, in the GRUB package&apos;s answer %2): the internal Mint would then start this drive&apos;s GRUB, and not start at all without the drive. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 lists partitions with their names in the answer, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>Une mise à jour de GRUB sur ce système USB installerait sur l&apos;ESP interne (%1, dans la réponse %2 du paquet GRUB)&#xa0;: le Mint interne démarrerait alors le GRUB de ce disque, et ne démarrerait plus du tout sans ce disque. → appuyez sur 5 (cela règle cette réponse sur l&apos;ESP de ce disque USB).</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answer %1 names %2, which could not be matched to an attached drive (unknown, not necessarily internal), so where a GRUB update on this USB system would install is not known. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 is the debconf question grub-efi/install_devices, %2 the devices it names</extracomment>
        <translation>La réponse %1 du paquet GRUB nomme %2, qui n&apos;a pu être associé à aucun disque connecté (inconnu, pas forcément interne)&#xa0;: on ne sait donc pas où une mise à jour de GRUB sur ce système USB installerait. → appuyez sur 5 (cela règle cette réponse sur l&apos;ESP de ce disque USB).</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would also write the firmware&apos;s boot entries and can take the internal Mint&apos;s &quot;ubuntu&quot; entry: %1 is &quot;%2&quot;. → press 5 (it sets that answer to false).</source>
        <extracomment>%1 is the debconf question grub2/update_nvram, %2 its answer</extracomment>
        <translation>Une mise à jour de GRUB sur ce système USB écrirait aussi les entrées de démarrage du micrologiciel et pourrait prendre l&apos;entrée &quot;ubuntu&quot; du Mint interne&#xa0;: %1 vaut &quot;%2&quot;. → appuyez sur 5 (cela règle cette réponse sur false).</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system would not renew its fallback loader (EFI/BOOT/BOOTX64.EFI), so after one the drive may no longer boot other machines: %1 is &quot;%2&quot;. → press 5 (it sets that answer to %3).</source>
        <extracomment>%1 is a debconf question, %2 its answer, %3 the answer button 5 sets (false or true)</extracomment>
        <translation>Les mises à jour de GRUB sur ce système USB ne renouvelleraient pas son chargeur de secours (EFI/BOOT/BOOTX64.EFI), si bien qu&apos;après l&apos;une d&apos;elles le disque risquerait de ne plus démarrer sur d&apos;autres machines&#xa0;: %1 vaut &quot;%2&quot;. → appuyez sur 5 (cela règle cette réponse sur %3).</translation>
    </message>
    <message>
        <source>Only root can read the GRUB package&apos;s answers (%1), so what GRUB updates on this USB system do was not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is debconf&apos;s file, /var/cache/debconf/config.dat</extracomment>
        <translation>Seul root peut lire les réponses du paquet GRUB (%1)&#xa0;: ce que font les mises à jour de GRUB sur ce système USB n&apos;a donc pas été vérifié. → pour une vérification complète, lancez Ostrel en tant que root (sudo ostrel dans un terminal) et appuyez sur 1.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers could not be read (%1), so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is why debconf&apos;s file could not be read</extracomment>
        <translation>Les réponses du paquet GRUB n&apos;ont pas pu être lues (%1)&#xa0;: ce que font les mises à jour de GRUB sur ce système USB n&apos;a donc pas été vérifié.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>non lues</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers hold none of %1&apos;s settings, so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is a package such as grub-efi-amd64</extracomment>
        <translation>Les réponses du paquet GRUB ne contiennent aucun des réglages de %1&#xa0;: ce que font les mises à jour de GRUB sur ce système USB n&apos;a donc pas été vérifié.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system write no firmware boot entry and renew its fallback loader.</source>
        <translation>Les mises à jour de GRUB sur ce système USB n&apos;écrivent aucune entrée de démarrage du micrologiciel et renouvellent son chargeur de secours.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system install only to USB drives (%1), write no firmware boot entry and renew its fallback loader.</source>
        <extracomment>%1 lists partitions such as sdb1</extracomment>
        <translation>Les mises à jour de GRUB sur ce système USB n&apos;installent que sur des disques USB (%1), n&apos;écrivent aucune entrée de démarrage du micrologiciel et renouvellent son chargeur de secours.</translation>
    </message>
</context>
<context>
    <name>InspectionsPlan</name>
    <message>
        <source>Block devices and filesystems</source>
        <translation>Périphériques bloc et systèmes de fichiers</translation>
    </message>
    <message>
        <source>UEFI boot entries and order</source>
        <translation>Entrées et ordre de démarrage UEFI</translation>
    </message>
    <message>
        <source>Where is the ESP mounted?</source>
        <translation>Où l&apos;ESP est-elle montée&#xa0;?</translation>
    </message>
    <message>
        <source>Which install owns EFI/ubuntu on this ESP?</source>
        <translation>Quelle installation possède EFI/ubuntu sur cette ESP&#xa0;?</translation>
    </message>
    <message>
        <source>Currently booted root filesystem</source>
        <translation>Système de fichiers racine actuellement démarré</translation>
    </message>
    <message>
        <source>Menu entries in current grub.cfg</source>
        <translation>Entrées de menu du grub.cfg actuel</translation>
    </message>
</context>
<context>
    <name>InternalRepairPlan</name>
    <message>
        <source>4. Reinstall GRUB -&gt; internal ESP</source>
        <translation>4. Réinstaller GRUB -&gt; ESP interne</translation>
    </message>
    <message>
        <source>Reinstall GRUB to internal ESP</source>
        <translation>Réinstaller GRUB sur l&apos;ESP interne</translation>
    </message>
    <message>
        <source>8. Post-upgrade GRUB repair</source>
        <translation>8. Réparer GRUB après une mise à niveau</translation>
    </message>
    <message>
        <source>Post-upgrade GRUB repair</source>
        <translation>Réparer GRUB après une mise à niveau</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;%1&apos;), then retry.</source>
        <extracomment>%1 is a command that lists the partitions, &apos;lsblk -f&apos;.</extracomment>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi. Montez-y d&apos;abord votre partition système EFI (vérifiez avec &apos;%1&apos;), puis réessayez.</translation>
    </message>
    <message>
        <source>Run this while booted into your INTERNAL Mint.</source>
        <translation>Lancez cette action après avoir démarré votre Mint INTERNE.</translation>
    </message>
    <message>
        <source>It reinstalls GRUB&apos;s EFI binary to the ESP at %1 and refreshes the NVRAM &apos;ubuntu&apos; entry so the internal drive boots on its own again. Then the menu is rebuilt.</source>
        <extracomment>%1 is the ESP&apos;s mount point, such as /boot/efi; &apos;ubuntu&apos; is the firmware entry&apos;s label.</extracomment>
        <translation>Elle réinstalle le binaire EFI de GRUB sur l&apos;ESP montée sur %1 et actualise l&apos;entrée NVRAM &apos;ubuntu&apos; pour que le disque interne démarre de nouveau seul. Le menu est ensuite reconstruit.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi.

Make sure you are booted into the INTERNAL Mint and that the EFI System Partition is mounted, then retry.</source>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi.

Vérifiez que vous avez démarré le Mint INTERNE et que la partition système EFI est montée, puis réessayez.</translation>
    </message>
    <message>
        <source>To repair the internal Mint from here, press button 4: it repairs it through a chroot.</source>
        <extracomment>The last paragraph of button 8&apos;s refusals, after the reason it refuses.</extracomment>
        <translation>Pour réparer le Mint interne d&apos;ici, appuyez sur le bouton 4&#xa0;: il le répare par un chroot.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade. Boot into the internal Mint first, then run this action.

To restore the external drive&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/sdb2.</extracomment>
        <translation>Vous semblez avoir démarré depuis un disque USB (%1).

Le bouton 8 sert à réparer le GRUB du disque INTERNE après une mise à niveau. Démarrez d&apos;abord le Mint interne, puis lancez cette action.

Pour rétablir le chargeur portable du disque externe, utilisez plutôt le bouton 5.</translation>
    </message>
    <message>
        <source>You appear to be booted from a memory card (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade, and a card can be pulled out. Boot into the internal Mint first, then run this action.

If this is the machine&apos;s built-in eMMC storage rather than a card, use button 4 instead: it makes the same repair without this check.

To restore the card&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/mmcblk0p2.</extracomment>
        <translation>Vous semblez avoir démarré depuis une carte mémoire (%1).

Le bouton 8 sert à réparer le GRUB du disque INTERNE après une mise à niveau, et une carte peut être retirée. Démarrez d&apos;abord le Mint interne, puis lancez cette action.

S&apos;il s&apos;agit du stockage eMMC intégré à la machine plutôt que d&apos;une carte, utilisez plutôt le bouton 4&#xa0;: il effectue la même réparation sans cette vérification.

Pour rétablir le chargeur portable de la carte, utilisez plutôt le bouton 5.</translation>
    </message>
    <message>
        <source>Run this from the INTERNAL Mint with the external drive connected (so all systems appear in the rebuilt menu).</source>
        <translation>Lancez cette action depuis le Mint INTERNE avec le disque externe branché (pour que tous les systèmes apparaissent dans le menu reconstruit).</translation>
    </message>
    <message>
        <source>This will:
  1. Reinstall GRUB to the internal ESP
  2. Rebuild the boot menu

AFTER rebooting and verifying the internal menu is clean,
boot into the external Mint and press button 5 to restore
its portable self-boot loader.</source>
        <translation>Cette action va&#xa0;:
  1. Réinstaller GRUB sur l&apos;ESP interne
  2. Reconstruire le menu de démarrage

APRÈS avoir redémarré et vérifié que le menu interne est propre,
démarrez le Mint externe et appuyez sur le bouton 5 pour rétablir
son chargeur portable autonome.</translation>
    </message>
    <message>
        <source>Internal GRUB repaired and menu rebuilt.

NEXT STEP: reboot, verify the menu looks correct,
then boot into the external Mint and press button 5
to restore its portable boot loader.</source>
        <translation>GRUB interne réparé et menu reconstruit.

ÉTAPE SUIVANTE&#xa0;: redémarrez, vérifiez que le menu est correct,
puis démarrez le Mint externe et appuyez sur le bouton 5
pour rétablir son chargeur d&apos;amorçage portable.</translation>
    </message>
    <message>
        <source>%1 (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 (ESP interne)</translation>
    </message>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Reconstruire le menu de démarrage</translation>
    </message>
</context>
<context>
    <name>InternalRescuePlan</name>
    <message>
        <source>Bind %1 into it</source>
        <extracomment>A step&apos;s name; %1 is a folder of the running system, such as /dev, bound into the mounted internal system.</extracomment>
        <translation>Y lier %1</translation>
    </message>
    <message>
        <source>%1 of the internal Mint (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 du Mint interne (ESP interne)</translation>
    </message>
    <message>
        <source>Create the mount point</source>
        <translation>Créer le point de montage</translation>
    </message>
    <message>
        <source>Mount the internal root</source>
        <translation>Monter la racine interne</translation>
    </message>
    <message>
        <source>Check that it is a Mint with GRUB and an ESP in its fstab</source>
        <translation>Vérifier qu&apos;il s&apos;agit d&apos;un Mint avec GRUB et une ESP dans son fstab</translation>
    </message>
    <message>
        <source>Mount its /boot, if its fstab has one</source>
        <translation>Monter son /boot, si son fstab en a un</translation>
    </message>
    <message>
        <source>Mount its ESP as its fstab says</source>
        <translation>Monter son ESP comme l&apos;indique son fstab</translation>
    </message>
    <message>
        <source>Show what is mounted</source>
        <translation>Afficher ce qui est monté</translation>
    </message>
    <message>
        <source>Check that its ESP is on an internal drive</source>
        <translation>Vérifier que son ESP se trouve sur un disque interne</translation>
    </message>
    <message>
        <source>%1 of the internal Mint</source>
        <extracomment>A step&apos;s name; %1 is the command, update-grub.</extracomment>
        <translation>%1 du Mint interne</translation>
    </message>
    <message>
        <source>Unmount the internal system</source>
        <translation>Démonter le système interne</translation>
    </message>
    <message>
        <source>Repair the internal Mint</source>
        <translation>Réparer le Mint interne</translation>
    </message>
    <message>
        <source>Choose the internal Mint</source>
        <translation>Choisir le Mint interne</translation>
    </message>
    <message>
        <source>the system on %1 (%2)</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;: %1 is a device such as /dev/sdb2, %2 its drive&apos;s transport such as usb.</extracomment>
        <translation>le système sur %1 (%2)</translation>
    </message>
    <message>
        <source>a live session</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;.</extracomment>
        <translation>une session live</translation>
    </message>
    <message>
        <source>You are running %1, not the internal Mint. This repairs the internal Mint from here:

    %2

It is mounted at %3, with its /boot and its ESP as its own /etc/fstab mounts them. Inside it (chroot), its own grub-install reinstalls GRUB to its ESP under the id &apos;ubuntu&apos; and refreshes the firmware&apos;s &apos;ubuntu&apos; entry; its own update-grub rebuilds its menu. The checks stop the repair before grub-install when the mounted system is not a Mint with GRUB or its ESP is not on an internal drive. Everything is unmounted at the end, whatever happens before. The running system&apos;s own boot loader is not touched.</source>
        <extracomment>%1 is what the user is running (&quot;the system on /dev/sdb2 (usb)&quot; or &quot;a live session&quot;), %2 the internal system as the picker shows it, %3 the mount point, /run/ostrel/internal; &apos;ubuntu&apos; is GRUB&apos;s id and the firmware entry&apos;s label.</extracomment>
        <translation>Vous utilisez %1, et non le Mint interne. Cette action répare le Mint interne depuis ici&#xa0;:

    %2

Il est monté sur %3, avec son /boot et son ESP montés comme l&apos;indique son propre /etc/fstab. À l&apos;intérieur (chroot), son propre grub-install réinstalle GRUB sur son ESP sous l&apos;identifiant &apos;ubuntu&apos; et actualise l&apos;entrée &apos;ubuntu&apos; du micrologiciel&#xa0;; son propre update-grub reconstruit son menu. Les vérifications arrêtent la réparation avant grub-install si le système monté n&apos;est pas un Mint avec GRUB ou si son ESP ne se trouve pas sur un disque interne. Tout est démonté à la fin, quoi qu&apos;il se soit passé avant. Le chargeur d&apos;amorçage du système en cours d&apos;exécution n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>label &quot;%1&quot;</source>
        <extracomment>One of the properties of a file system in the picker&apos;s list; %1 is its label as the file system holds it.</extracomment>
        <translation>étiquette &quot;%1&quot;</translation>
    </message>
    <message>
        <source>More than one Linux file system is on the internal drives. Which one is the internal Mint&apos;s root?
(A separate /boot is mounted from the root&apos;s own /etc/fstab; do not choose it.)</source>
        <translation>Les disques internes contiennent plus d&apos;un système de fichiers Linux. Lequel est la racine du Mint interne&#xa0;?
(Un /boot séparé est monté d&apos;après le propre /etc/fstab de la racine&#xa0;; ne le choisissez pas.)</translation>
    </message>
    <message>
        <source>This system was not started through UEFI (legacy BIOS mode), so the internal Mint&apos;s firmware entry cannot be written from here. Start it again through the firmware&apos;s boot menu, choosing the drive&apos;s UEFI entry, then press 4.

Nothing was changed.</source>
        <translation>Ce système n&apos;a pas été démarré en UEFI (mode BIOS ancien, legacy)&#xa0;: l&apos;entrée du micrologiciel du Mint interne ne peut donc pas être écrite d&apos;ici. Redémarrez-le par le menu de démarrage du micrologiciel, en choisissant l&apos;entrée UEFI du disque, puis appuyez sur 4.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked:
    %1

If the internal Mint is in it, unlock it first: click it in the file manager, which asks for its passphrase, or run
    %2
Then press 4 again. Ostrel never asks for the passphrase itself.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; %2 the command that unlocks the first.</extracomment>
        <translation>Une partition chiffrée des disques internes est verrouillée&#xa0;:
    %1

Si le Mint interne s&apos;y trouve, déverrouillez-la d&apos;abord&#xa0;: cliquez dessus dans le gestionnaire de fichiers, qui demande sa phrase de passe, ou exécutez
    %2
Puis appuyez de nouveau sur 4. Ostrel ne demande jamais lui-même la phrase de passe.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives these are on:
    %1

Whether the internal Mint is among them is unknown, so nothing is repaired from here. Check with &apos;lsblk&apos; and try again.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; lsblk is the command that lists them.</extracomment>
        <translation>lsblk n&apos;a pas indiqué sur quels disques se trouvent ces partitions&#xa0;:
    %1

On ne sait pas si le Mint interne en fait partie&#xa0;: rien n&apos;est donc réparé d&apos;ici. Vérifiez avec &apos;lsblk&apos; et réessayez.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives: no ext4, btrfs or xfs file system lies on a drive other than the one this system runs from and the removable ones.

If the internal Mint is on LVM, activate its volume group first (%1), then press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is the command that activates LVM&apos;s volume groups.</extracomment>
        <translation>Aucun système Linux n&apos;a été trouvé sur les disques internes&#xa0;: aucun système de fichiers ext4, btrfs ou xfs ne se trouve sur un disque autre que celui depuis lequel ce système fonctionne et que les disques amovibles.

Si le Mint interne est sur LVM, activez d&apos;abord son groupe de volumes (%1), puis appuyez de nouveau sur 4.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The drives could not be listed (%1), so the internal Mint cannot be found from here.

Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Les disques n&apos;ont pas pu être listés (%1)&#xa0;: le Mint interne ne peut donc pas être trouvé d&apos;ici.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Something is already mounted at Ostrel&apos;s own mount point:
    %1

An earlier repair may have left it there. Close whatever uses it, then unmount it (%2) and press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is a list of mount points, one a line, each indented by four spaces; %2 the command that unmounts them.</extracomment>
        <translation>Quelque chose est déjà monté sur le point de montage propre à Ostrel&#xa0;:
    %1

Une réparation précédente l&apos;a peut-être laissé là. Fermez ce qui l&apos;utilise, puis démontez-le (%2) et appuyez de nouveau sur 4.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Whether anything is mounted at %1 could not be read (%2), so the repair does not start.

Nothing was changed.</source>
        <extracomment>%1 is Ostrel&apos;s mount point, /run/ostrel/internal; %2 says why, as findmnt or the system told it.</extracomment>
        <translation>Il n&apos;a pas pu être déterminé si quelque chose est monté sur %1 (%2)&#xa0;: la réparation ne démarre donc pas.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The repair of the internal Mint did not finish. Its last step unmounts it whatever happened before; see its lines above. To check that nothing of it is still mounted:
    %1</source>
        <extracomment>%1 is the command that lists what is mounted under Ostrel&apos;s mount point.</extracomment>
        <translation>La réparation du Mint interne ne s&apos;est pas terminée. Sa dernière étape le démonte quoi qu&apos;il se soit passé avant&#xa0;; voyez ses lignes ci-dessus. Pour vérifier que plus rien de lui n&apos;est monté&#xa0;:
    %1</translation>
    </message>
</context>
<context>
    <name>InternalSystems</name>
    <message>
        <source>lsblk listed no devices</source>
        <translation>lsblk n&apos;a listé aucun périphérique</translation>
    </message>
</context>
<context>
    <name>JoinedNames</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 is &quot;a&quot; or &quot;a, b&quot;, %2 the last item</extracomment>
        <translation>%1 et %2</translation>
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
        <translation>Vous utilisez une session live (son &quot;/&quot; est une superposition en mémoire).

&quot;%1&quot; agit sur le GRUB du système en cours d&apos;exécution, et une session live n&apos;en a aucun à installer&#xa0;: lancée d&apos;ici, cette action écrirait un chargeur d&apos;amorçage pour un système qui aura disparu au prochain démarrage.

Pour réparer le Mint interne d&apos;ici, appuyez sur le bouton 4&#xa0;: il le répare par un chroot.

Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>%1 is a symbolic link; Ostrel does not write through one. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 est un lien symbolique&#xa0;; Ostrel n&apos;écrit pas à travers un lien. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 n&apos;est pas un fichier ordinaire. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Enregistrer le journal…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Could not save the log to %1:
%2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>Impossible d&apos;enregistrer le journal dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n&apos;a été indiqué</translation>
    </message>
</context>
<context>
    <name>MachineFacts</name>
    <message>
        <source>the variable holds no value</source>
        <translation>la variable ne contient aucune valeur</translation>
    </message>
    <message>
        <source>dpkg is not installed</source>
        <translation>dpkg n&apos;est pas installé</translation>
    </message>
    <message>
        <source>it printed no error message</source>
        <translation>il n&apos;a affiché aucun message d&apos;erreur</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s error message</extracomment>
        <translation>dpkg a dit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MenuRebuildPlan</name>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Reconstruire le menu de démarrage</translation>
    </message>
    <message>
        <source>Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. This action rewrites the menu only; it does not touch the EFI bootloader.</source>
        <translation>Astuce&#xa0;: si vous voulez le Mint externe dans le menu, branchez le disque externe AVANT de lancer cette action. Elle ne réécrit que le menu&#xa0;; elle ne touche pas au chargeur d&apos;amorçage EFI.</translation>
    </message>
</context>
<context>
    <name>NvramFindings</name>
    <message>
        <source>the firmware reports %1 free</source>
        <extracomment>The NVRAM&apos;s room, said after how many crash dumps it holds; %1 is a size such as &quot;12 KiB&quot;</extracomment>
        <translation>le micrologiciel indique %1 libres</translation>
    </message>
    <message>
        <source>the firmware does not say how much room is left</source>
        <translation>le micrologiciel n&apos;indique pas combien de place il reste</translation>
    </message>
    <message>
        <source>%1; %2: buttons 4, 7 and 8 refuse to run until they are gone, since a full NVRAM can lose the &quot;ubuntu&quot; entry. → delete them (%3), restart the computer, then press 1 again.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1&#xa0;; %2&#xa0;: les boutons 4, 7 et 8 refusent de s&apos;exécuter tant qu&apos;ils n&apos;ont pas été supprimés, car une NVRAM pleine peut perdre l&apos;entrée &quot;ubuntu&quot;. → supprimez-les (%3), redémarrez l&apos;ordinateur, puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>%1; %2, enough for now. → to free their space: %3, then restart.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1&#xa0;; %2, suffisamment pour l&apos;instant. → pour libérer leur place&#xa0;: %3, puis redémarrez.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM: buttons 4, 7 and 8 refuse to run. → delete the firmware entries you no longer use (as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the computer, then press 1 again.</source>
        <extracomment>%1 is a size such as &quot;4 KiB&quot;</extracomment>
        <translation>Le micrologiciel n&apos;indique que %1 libres dans sa NVRAM&#xa0;: les boutons 4, 7 et 8 refusent de s&apos;exécuter. → supprimez les entrées du micrologiciel dont vous ne vous servez plus (en tant que root, efibootmgr -b XXXX -B supprime l&apos;entrée XXXX), redémarrez l&apos;ordinateur, puis appuyez de nouveau sur 1.</translation>
    </message>
</context>
<context>
    <name>NvramGuard</name>
    <message>
        <source>This action runs grub-install, which rewrites the &quot;ubuntu&quot; firmware entry: when the NVRAM is full the new entry cannot be written, and the old one may already be deleted, so that the firmware would find no &quot;ubuntu&quot; entry at the next start.</source>
        <extracomment>A sentence placed inside the refusals when the NVRAM is full or nearly so</extracomment>
        <translation>Cette action exécute grub-install, qui réécrit l&apos;entrée &quot;ubuntu&quot; du micrologiciel&#xa0;: quand la NVRAM est pleine, la nouvelle entrée ne peut pas être écrite, et l&apos;ancienne est peut-être déjà supprimée, si bien que le micrologiciel ne trouverait aucune entrée &quot;ubuntu&quot; au prochain démarrage.</translation>
    </message>
    <message>
        <source>The firmware&apos;s NVRAM holds 1 crash dump that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dump, such as &quot;12.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>La NVRAM du micrologiciel contient 1 vidage de plantage que Linux y a enregistré (dump-type0-..., %1 au total)</translation>
    </message>
    <message numerus="yes">
        <source>The firmware&apos;s NVRAM holds %n crash dumps that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dumps, such as &quot;48.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>
            <numerusform>La NVRAM du micrologiciel contient %n vidage de plantage que Linux y a enregistré (dump-type0-..., %1 au total)</numerusform>
            <numerusform>La NVRAM du micrologiciel contient %n vidages de plantage que Linux y a enregistrés (dump-type0-..., %1 au total)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the firmware reports only %2 free. Crash dumps are the usual reason an NVRAM runs full. %3

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %4

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the risk of a rewrite, %4 a command</extracomment>
        <translation>%1&#xa0;; le micrologiciel n&apos;indique que %2 libres. Les vidages de plantage sont la cause habituelle d&apos;une NVRAM pleine. %3

Supprimez les vidages de plantage (journaux de plantages antérieurs du noyau), redémarrez l&apos;ordinateur pour que le micrologiciel libère leur place, puis appuyez de nouveau sur ce bouton. Dans un terminal&#xa0;:
    %4

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1, and the firmware does not say how much room is left. Crash dumps are the usual reason an NVRAM runs full. %2

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %3

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the risk of a rewrite, %3 a command</extracomment>
        <translation>%1, et le micrologiciel n&apos;indique pas combien de place il reste. Les vidages de plantage sont la cause habituelle d&apos;une NVRAM pleine. %2

Supprimez les vidages de plantage (journaux de plantages antérieurs du noyau), redémarrez l&apos;ordinateur pour que le micrologiciel libère leur place, puis appuyez de nouveau sur ce bouton. Dans un terminal&#xa0;:
    %3

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM. %2

Make room first: delete the firmware entries you no longer use (%3 lists them; as root, %4 deletes entry XXXX), restart the computer so that the firmware frees their space, then press this button again.

Nothing was changed.</source>
        <extracomment>%1 is the free room, such as &quot;12.0 KiB&quot;, %2 the risk of a rewrite, %3 the program efibootmgr, %4 its command that deletes the entry numbered XXXX</extracomment>
        <translation>Le micrologiciel n&apos;indique que %1 libres dans sa NVRAM. %2

Faites d&apos;abord de la place&#xa0;: supprimez les entrées du micrologiciel dont vous ne vous servez plus (%3 les liste&#xa0;; en tant que root, %4 supprime l&apos;entrée XXXX), redémarrez l&apos;ordinateur pour que le micrologiciel libère leur place, puis appuyez de nouveau sur ce bouton.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size: %1 is a number such as 12.0</extracomment>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>NVRAM: whether the firmware&apos;s NVRAM has room for the &quot;ubuntu&quot; entry that grub-install writes could not be checked (%1).</source>
        <extracomment>%1 is why the firmware&apos;s variables could not be read</extracomment>
        <translation>NVRAM&#xa0;: il n&apos;a pas pu être vérifié si la NVRAM du micrologiciel a de la place pour l&apos;entrée &quot;ubuntu&quot; qu&apos;écrit grub-install (%1).</translation>
    </message>
    <message>
        <source>NVRAM: %1; the firmware reports %2 free, enough for the &quot;ubuntu&quot; entry. To free their space anyway: %3, then restart.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the command that deletes them</extracomment>
        <translation>NVRAM&#xa0;: %1&#xa0;; le micrologiciel indique %2 libres, suffisamment pour l&apos;entrée &quot;ubuntu&quot;. Pour libérer quand même leur place&#xa0;: %3, puis redémarrez.</translation>
    </message>
</context>
<context>
    <name>Ostrel</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>1. Diagnose (safe, read-only)</source>
        <translation>1. Diagnostic (sans risque, lecture seule)</translation>
    </message>
    <message>
        <source>2. Show boot menu entries (grub.cfg)</source>
        <translation>2. Afficher les entrées du menu de démarrage (grub.cfg)</translation>
    </message>
    <message>
        <source>3. Rebuild boot menu (update-grub)</source>
        <translation>3. Reconstruire le menu de démarrage (update-grub)</translation>
    </message>
    <message>
        <source>6. Change UEFI boot order</source>
        <translation>6. Modifier l&apos;ordre de démarrage UEFI</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Red actions modify the system.
Each one shows its command and
asks for confirmation first.</source>
        <translation>Les actions en rouge modifient le système.
Chacune affiche sa commande et
demande d&apos;abord une confirmation.</translation>
    </message>
    <message>
        <source>Read it before you post it.</source>
        <translation>Relisez-le avant de le publier.</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Whatever was saved before the failure is in %1; the log above shows which entries were removed.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Ce qui a été enregistré avant l&apos;échec se trouve dans %1&#xa0;; le journal ci-dessus indique quelles entrées ont été supprimées.</translation>
    </message>
    <message>
        <source>You asked for Mint&apos;s loader as the fallback loader.</source>
        <translation>Vous avez demandé le chargeur de Mint comme chargeur de secours.</translation>
    </message>
</context>
<context>
    <name>OutputLines</name>
    <message>
        <source>[%1 more bytes of standard error were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[%1 octets supplémentaires de la sortie d&apos;erreur n&apos;ont pas été affichés&#xa0;: Ostrel conserve les %2 premiers Mio de la sortie de chaque commande.]</translation>
    </message>
    <message>
        <source>[%1 more bytes of standard output were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[%1 octets supplémentaires de la sortie standard n&apos;ont pas été affichés&#xa0;: Ostrel conserve les %2 premiers Mio de la sortie de chaque commande.]</translation>
    </message>
</context>
<context>
    <name>PeSections</name>
    <message>
        <source>the headers are longer than the file</source>
        <translation>les en-têtes sont plus longs que le fichier</translation>
    </message>
    <message>
        <source>not an EFI program (no MZ header)</source>
        <translation>ce n&apos;est pas un programme EFI (pas d&apos;en-tête MZ)</translation>
    </message>
    <message>
        <source>the PE header lies past the end of the headers</source>
        <translation>l&apos;en-tête PE se trouve après la fin des en-têtes</translation>
    </message>
    <message>
        <source>not an EFI program (no PE signature)</source>
        <translation>ce n&apos;est pas un programme EFI (pas de signature PE)</translation>
    </message>
    <message>
        <source>the header claims %1 sections</source>
        <extracomment>%1 is a number of sections, more than any EFI program has</extracomment>
        <translation>l&apos;en-tête annonce %1 sections</translation>
    </message>
    <message>
        <source>not an EFI program (unknown optional header)</source>
        <translation>ce n&apos;est pas un programme EFI (en-tête optionnel inconnu)</translation>
    </message>
    <message>
        <source>the section table lies past the end of the headers</source>
        <translation>la table des sections se trouve après la fin des en-têtes</translation>
    </message>
    <message>
        <source>section %1 lies past the end of the file (cut short?)</source>
        <extracomment>%1 is a section&apos;s name, such as .sbat</extracomment>
        <translation>la section %1 se trouve après la fin du fichier (fichier tronqué&#xa0;?)</translation>
    </message>
    <message>
        <source>the signature lies past the end of the file (cut short?)</source>
        <translation>la signature se trouve après la fin du fichier (fichier tronqué&#xa0;?)</translation>
    </message>
</context>
<context>
    <name>PortableInstallPlan</name>
    <message>
        <source>No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition mounted there.</source>
        <translation>Aucune ESP n&apos;est montée sur /boot/efi. Le disque externe a besoin de sa propre petite partition EFI FAT32 montée à cet endroit.</translation>
    </message>
    <message>
        <source>5. Make external drive self-booting</source>
        <translation>5. Rendre le disque externe amorçable de façon autonome</translation>
    </message>
    <message>
        <source>Wrong system for this action</source>
        <translation>Mauvais système pour cette action</translation>
    </message>
    <message>
        <source>Install portable GRUB (--removable)</source>
        <extracomment>--removable is grub-install&apos;s option.</extracomment>
        <translation>Installer un GRUB portable (--removable)</translation>
    </message>
    <message>
        <source>Could not snapshot NVRAM before install -- verify boot order with button 6.</source>
        <translation>Impossible de faire un instantané de la NVRAM avant l&apos;installation -- vérifiez l&apos;ordre de démarrage avec le bouton 6.</translation>
    </message>
    <message>
        <source>A command failed (see above), so the boot order may not have been restored: the restore runs only after a successful install and menu rebuild. Check the boot order with button 6.</source>
        <translation>Une commande a échoué (voir ci-dessus)&#xa0;: l&apos;ordre de démarrage n&apos;a donc peut-être pas été rétabli, car le rétablissement n&apos;a lieu qu&apos;après une installation et une reconstruction du menu réussies. Vérifiez l&apos;ordre de démarrage avec le bouton 6.</translation>
    </message>
    <message>
        <source>The boot order was not restored: the command before it did not end normally (see above). Check the boot order with button 6.</source>
        <translation>L&apos;ordre de démarrage n&apos;a pas été rétabli&#xa0;: la commande qui le précède ne s&apos;est pas terminée normalement (voir ci-dessus). Vérifiez l&apos;ordre de démarrage avec le bouton 6.</translation>
    </message>
    <message>
        <source>Fix ESP configuration?</source>
        <translation>Corriger la configuration de l&apos;ESP&#xa0;?</translation>
    </message>
    <message>
        <source>ESP switched to the external drive. Press button 5 again to install the portable loader.</source>
        <translation>ESP basculée vers le disque externe. Appuyez de nouveau sur le bouton 5 pour installer le chargeur portable.</translation>
    </message>
    <message>
        <source>External drive has no EFI partition</source>
        <translation>Le disque externe n&apos;a pas de partition EFI</translation>
    </message>
    <message>
        <source>The administrator password was not given (pkexec exited %1: the request was dismissed or refused), so nothing ran and the boot order was not changed.</source>
        <extracomment>%1 is pkexec&apos;s exit status, such as 126.</extracomment>
        <translation>Le mot de passe administrateur n&apos;a pas été donné (pkexec s&apos;est terminé avec le code %1&#xa0;: la demande a été fermée ou refusée)&#xa0;: rien n&apos;a donc été exécuté et l&apos;ordre de démarrage n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>You are currently booted from an INTERNAL drive (%1, %2).

This action makes an external USB drive self-booting, and must be run from the Mint installed ON that external drive.

Reboot, choose the external Mint in the GRUB menu, then press this button again.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/nvme0n1p2, %2 its drive&apos;s transport, such as nvme.</extracomment>
        <translation>Vous avez actuellement démarré depuis un disque INTERNE (%1, %2).

Cette action rend un disque USB externe amorçable de façon autonome, et doit être lancée depuis le Mint installé SUR ce disque externe.

Redémarrez, choisissez le Mint externe dans le menu GRUB, puis appuyez de nouveau sur ce bouton.</translation>
    </message>
    <message>
        <source>Detected setup:
    Running system:  %1  (%2)
    ESP partition:   %3  (%4)
Both should be on the external USB drive.

Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive self-contained: bootable from any UEFI machine&apos;s firmware boot menu (F12).

The internal drive&apos;s NVRAM boot priority will be automatically preserved so it still boots on its own when the external drive is unplugged.</source>
        <extracomment>%1 and %3 are devices, such as /dev/sdb2 and /dev/sdb1, %2 and %4 their drives&apos; transports, such as usb.</extracomment>
        <translation>Configuration détectée&#xa0;:
    Système démarré&#xa0;:  %1  (%2)
    Partition ESP&#xa0;:    %3  (%4)
Les deux devraient se trouver sur le disque USB externe.

Installe GRUB dans le chemin de secours EFI/BOOT/BOOTX64.EFI de cette ESP, ce qui rend le disque autonome&#xa0;: il peut être démarré depuis le menu de démarrage du micrologiciel (F12) de n&apos;importe quelle machine UEFI.

La priorité de démarrage NVRAM du disque interne sera automatiquement préservée, pour qu&apos;il démarre toujours seul quand le disque externe est débranché.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Shown in the snapshot&apos;s line for a value that could not be read.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>NVRAM snapshot: BootOrder=%1  ubuntu=Boot%2</source>
        <extracomment>BootOrder= and ubuntu=Boot are the firmware&apos;s names; %1 is the boot order, such as 0001,0000, %2 an entry&apos;s number, such as 0001.</extracomment>
        <translation>Instantané de la NVRAM&#xa0;: BootOrder=%1  ubuntu=Boot%2</translation>
    </message>
    <message>
        <source>Back up fstab</source>
        <translation>Sauvegarder fstab</translation>
    </message>
    <message>
        <source>Point /boot/efi at the external ESP in fstab</source>
        <translation>Faire pointer /boot/efi vers l&apos;ESP externe dans fstab</translation>
    </message>
    <message>
        <source>Unmount the internal ESP</source>
        <translation>Démonter l&apos;ESP interne</translation>
    </message>
    <message>
        <source>Mount the external ESP</source>
        <translation>Monter l&apos;ESP externe</translation>
    </message>
    <message>
        <source>Verify the new mount</source>
        <translation>Vérifier le nouveau montage</translation>
    </message>
    <message>
        <source>(Other FAT32 partitions also found: %1 -- using the first one.)</source>
        <extracomment>%1 is a list of partitions, such as &quot;/dev/sdb3, /dev/sdb4&quot;.</extracomment>
        <translation>(Autres partitions FAT32 trouvées aussi&#xa0;: %1 -- la première est utilisée.)</translation>
    </message>
    <message>
        <source>This system is booted from a USB drive but mounts an INTERNAL drive&apos;s EFI partition (%1) at /boot/efi.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1.</extracomment>
        <translation>Ce système a démarré depuis un disque USB mais monte la partition EFI d&apos;un disque INTERNE (%1) sur /boot/efi.</translation>
    </message>
    <message>
        <source>Ostrel can fix this by switching /boot/efi to the external drive&apos;s own EFI partition:
    %1  (UUID=%2)

Your current fstab will be backed up to /etc/fstab.ostrel.bak first.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 its file-system UUID; UUID= is how /etc/fstab names it.</extracomment>
        <translation>Ostrel peut corriger cela en faisant pointer /boot/efi vers la propre partition EFI du disque externe&#xa0;:
    %1  (UUID=%2)

Votre fstab actuel sera d&apos;abord sauvegardé dans /etc/fstab.ostrel.bak.</translation>
    </message>
    <message>
        <source>You are booted from a USB drive, but this system&apos;s EFI partition is on an INTERNAL drive (%1), and no FAT32 partition exists on the external drive to use instead.

The external drive needs a small (~300 MB) FAT32 partition with the &apos;boot&apos; and &apos;esp&apos; flags. Creating one requires resizing partitions, which this tool will not do automatically -- use GParted, then run this action again.

Nothing has been changed.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1; &apos;boot&apos; and &apos;esp&apos; are the partition flags&apos; names.</extracomment>
        <translation>Vous avez démarré depuis un disque USB, mais la partition EFI de ce système se trouve sur un disque INTERNE (%1), et il n&apos;existe sur le disque externe aucune partition FAT32 à utiliser à la place.

Le disque externe a besoin d&apos;une petite partition FAT32 (~300 Mo) avec les drapeaux &apos;boot&apos; et &apos;esp&apos;. La créer nécessite de redimensionner des partitions, ce que cet outil ne fera pas automatiquement -- utilisez GParted, puis relancez cette action.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>Shown in place of a UUID that is empty.</extracomment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>The FAT32 partition %1 on the external drive reports a file-system UUID that holds characters a UUID is not made of (only letters, digits and &apos;-&apos; are accepted):
    %2

Ostrel will not write it into /etc/fstab. Nothing has been changed.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 the UUID it reports.</extracomment>
        <translation>La partition FAT32 %1 du disque externe indique un UUID de système de fichiers contenant des caractères qui ne composent pas un UUID (seuls les lettres, les chiffres et &apos;-&apos; sont acceptés)&#xa0;:
    %2

Ostrel ne l&apos;écrira pas dans /etc/fstab. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name /boot/efi in a line this tool does not rewrite. Check /etc/fstab (the previous one is /etc/fstab.ostrel.bak) before pressing button 5 again.</source>
        <extracomment>%1 is the device now mounted at /boot/efi, %2 the partition chosen for it, such as /dev/sdb1.</extracomment>
        <translation>/boot/efi est toujours monté depuis %1, et non depuis %2 -- /etc/fstab nomme peut-être /boot/efi dans une ligne que cet outil ne réécrit pas. Vérifiez /etc/fstab (le précédent est /etc/fstab.ostrel.bak) avant d&apos;appuyer de nouveau sur le bouton 5.</translation>
    </message>
</context>
<context>
    <name>PrivilegedPlan</name>
    <message>
        <source>As root (pkexec): %1</source>
        <extracomment>A step&apos;s description: %1 lists what the steps do, separated by semicolons</extracomment>
        <translation>En tant que root (pkexec)&#xa0;: %1</translation>
    </message>
    <message>
        <source>This will run:</source>
        <translation>Ceci va exécuter&#xa0;:</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source> -- a script of Ostrel&apos;s own, shown exactly under &quot;Show Details…&quot;</source>
        <extracomment>Follows a step&apos;s description in the list of what will run; &quot;Show Details…&quot; is the button of the message box that shows the script</extracomment>
        <translation> -- un script propre à Ostrel, affiché tel quel sous &quot;Afficher les détails…&quot;</translation>
    </message>
    <message>
        <source>Ostrel&apos;s command runner is missing or cannot be run:
    %1

Without it a closed window could stop a repair half-way, so nothing was run. Reinstall Ostrel.</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>Le lanceur de commandes d&apos;Ostrel est absent ou ne peut pas être exécuté&#xa0;:
    %1

Sans lui, une fenêtre fermée pourrait arrêter une réparation à mi-chemin&#xa0;: rien n&apos;a donc été exécuté. Réinstallez Ostrel.</translation>
    </message>
    <message>
        <source>%1 Changes written, process complete.</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;</extracomment>
        <translation>%1 Modifications écrites, opération terminée.</translation>
    </message>
    <message>
        <source>%1 Finished, but with errors -- review the log above before rebooting.</source>
        <extracomment>%1 is the mark &quot;[ !! ]&quot;</extracomment>
        <translation>%1 Terminé, mais avec des erreurs -- consultez le journal ci-dessus avant de redémarrer.</translation>
    </message>
    <message>
        <source>pkexec is not installed and you are not root.
Either install %1 or launch this tool with sudo.</source>
        <extracomment>%1 is the package policykit-1</extracomment>
        <translation>pkexec n&apos;est pas installé et vous n&apos;êtes pas root.
Installez %1 ou lancez cet outil avec sudo.</translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>still running %1 ms after its deadline; left running, not stopped</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>toujours en cours %1 ms après son délai&#xa0;; laissé en cours, non arrêté</translation>
    </message>
    <message>
        <source>cannot kill the timed-out child %1</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>impossible de tuer le processus enfant %1 qui a dépassé son délai</translation>
    </message>
    <message>
        <source>the timed-out child %1 was killed but has not ended after %2 ms</source>
        <extracomment>%1 is a process id, %2 a number of milliseconds</extracomment>
        <translation>le processus enfant %1 qui a dépassé son délai a été tué mais ne s&apos;est pas terminé au bout de %2 ms</translation>
    </message>
    <message>
        <source>empty command</source>
        <translation>commande vide</translation>
    </message>
    <message>
        <source>cannot create output files</source>
        <translation>impossible de créer les fichiers de sortie</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>impossible de démarrer %1</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which of a sequence&apos;s commands runs now: &quot;2 of 6&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>running for %1 s</source>
        <extracomment>How long the running command has run: &quot;running for 12 s&quot;</extracomment>
        <translation>en cours depuis %1 s</translation>
    </message>
    <message>
        <source>running for %1 min %2 s</source>
        <extracomment>How long the running command has run: &quot;running for 4 min 05 s&quot;</extracomment>
        <translation>en cours depuis %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>QueryFailure</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as efibootmgr</extracomment>
        <translation>%1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed no error message</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2 sans afficher de message d&apos;erreur</translation>
    </message>
    <message>
        <source>%1 exited with status %2, saying: %3</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status, %3 the first line of its error output</extracomment>
        <translation>%1 s&apos;est terminé avec le code %2, en indiquant&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>%1 n&apos;a pas répondu dans les %2 secondes</translation>
    </message>
</context>
<context>
    <name>RescueFindings</name>
    <message>
        <source>this live session</source>
        <extracomment>Where Ostrel runs, said after &quot;from&quot; in the lines about repairing the internal Mint</extracomment>
        <translation>cette session live</translation>
    </message>
    <message>
        <source>this USB system</source>
        <translation>ce système USB</translation>
    </message>
    <message>
        <source>the firmware has no &quot;ubuntu&quot; entry for it</source>
        <translation>le micrologiciel n&apos;a pas d&apos;entrée &quot;ubuntu&quot; pour lui</translation>
    </message>
    <message>
        <source>its firmware entry Boot%1 &quot;%2&quot; starts %3</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 a partition such as sda1 or &quot;a partition no drive has&quot;</extracomment>
        <translation>son entrée du micrologiciel Boot%1 &quot;%2&quot; démarre %3</translation>
    </message>
    <message>
        <source>a partition no drive has</source>
        <translation>une partition qu&apos;aucun disque ne possède</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives, so button 4 has no internal Mint to repair from %1.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>Aucun système Linux n&apos;a été trouvé sur les disques internes&#xa0;: le bouton 4 n&apos;a donc aucun Mint interne à réparer depuis %1.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives %1 are on, so whether the internal Mint is among them is unknown.</source>
        <extracomment>%1 lists partitions such as sda2</extracomment>
        <translation>lsblk n&apos;a pas indiqué sur quels disques se trouvent %1&#xa0;: on ne sait donc pas si le Mint interne en fait partie.</translation>
    </message>
    <message>
        <source>its drive has no ESP</source>
        <translation>son disque n&apos;a pas d&apos;ESP</translation>
    </message>
    <message>
        <source>its drive&apos;s ESP: %1</source>
        <extracomment>%1 lists partitions such as sda1</extracomment>
        <translation>l&apos;ESP de son disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>The internal Mint&apos;s boot path, seen from here: %1.</source>
        <extracomment>%1 holds clauses about its firmware entry and its drive&apos;s ESP, separated by &quot;; &quot;</extracomment>
        <translation>Le chemin de démarrage du Mint interne, vu d&apos;ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The internal drives could not be read (%1), so whether the internal Mint can be repaired from %2 is unknown.</source>
        <extracomment>%1 is why, %2 where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>Les disques internes n&apos;ont pas pu être lus (%1)&#xa0;: on ne sait donc pas si le Mint interne peut être réparé depuis %2.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked (%1), so the internal Mint was not looked for. → unlock it in the file manager (or udisksctl unlock -b %2), then press 4 to repair the internal Mint from here.</source>
        <extracomment>%1 lists the locked partitions, %2 the first one&apos;s device such as /dev/sda3</extracomment>
        <translation>Une partition chiffrée des disques internes est verrouillée (%1)&#xa0;: le Mint interne n&apos;a donc pas été recherché. → déverrouillez-la dans le gestionnaire de fichiers (ou udisksctl unlock -b %2), puis appuyez sur 4 pour réparer le Mint interne d&apos;ici.</translation>
    </message>
    <message>
        <source>The internal Mint can be repaired from %1: %2 on the internal drive. → press 4: it mounts it and runs its own grub-install and update-grub inside it.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;), %2 a partition with its file system</extracomment>
        <translation>Le Mint interne peut être réparé depuis %1&#xa0;: %2 sur le disque interne. → appuyez sur 4&#xa0;: cela le monte et exécute à l&apos;intérieur ses propres grub-install et update-grub.</translation>
    </message>
    <message>
        <source>Linux file systems on the internal drives: %1. → press 4 to repair the internal Mint from %2; it asks which one is its root.</source>
        <extracomment>%1 lists partitions with their file systems, %2 is where Ostrel runs (&quot;this USB system&quot;)</extracomment>
        <translation>Systèmes de fichiers Linux sur les disques internes&#xa0;: %1. → appuyez sur 4 pour réparer le Mint interne depuis %2&#xa0;; il vous sera demandé lequel est sa racine.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>A command is already running.</source>
        <translation>Une commande est déjà en cours.</translation>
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
        <translation>La commande a dépassé le délai de %1.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It runs as root, so it cannot be stopped from here. Ostrel waits for it to end; the actions stay disabled until then, and its output and exit status follow below.</source>
        <extracomment>%1 is a duration, such as 300s, %2 what the command does</extracomment>
        <translation>Le délai de %1 est dépassé, mais cette commande est toujours en cours&#xa0;: %2
Elle s&apos;exécute en tant que root et ne peut donc pas être arrêtée d&apos;ici. Ostrel attend qu&apos;elle se termine&#xa0;; les actions restent désactivées jusque-là, et sa sortie et son code de sortie suivent ci-dessous.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It writes the boot path, and a boot loader half written would not start, so it is not stopped: Ostrel waits for it up to %3 longer; its output and exit status follow below.</source>
        <extracomment>%1 and %3 are durations, such as 300s, %2 what the command does</extracomment>
        <translation>Le délai de %1 est dépassé, mais cette commande est toujours en cours&#xa0;: %2
Elle écrit le chemin de démarrage, et un chargeur d&apos;amorçage à moitié écrit ne démarrerait pas&#xa0;: elle n&apos;est donc pas arrêtée. Ostrel l&apos;attend encore jusqu&apos;à %3 de plus&#xa0;; sa sortie et son code de sortie suivent ci-dessous.</translation>
    </message>
    <message>
        <source>The command is still running %1 after it began; it writes the boot path, so it was not stopped. Ostrel stops waiting for it; the remaining commands are not run. Do not restart the computer until it has ended (see it with: %2).</source>
        <extracomment>%1 is a duration, such as 2100s, %2 the command that lists the running processes</extracomment>
        <translation>La commande est toujours en cours %1 après son lancement&#xa0;; elle écrit le chemin de démarrage, elle n&apos;a donc pas été arrêtée. Ostrel cesse de l&apos;attendre&#xa0;; les commandes restantes ne sont pas exécutées. Ne redémarrez pas l&apos;ordinateur avant qu&apos;elle soit terminée (pour la voir&#xa0;: %2).</translation>
    </message>
    <message>
        <source>Command timed out after %1 and was killed, but it has not ended %2 later (it may be stuck on a failing disk). Ostrel stops waiting for it; the remaining commands are not run.</source>
        <extracomment>%1 and %2 are durations, such as 300s and 10s</extracomment>
        <translation>La commande a dépassé le délai de %1 et a été tuée, mais elle ne s&apos;est pas terminée %2 plus tard (elle est peut-être bloquée sur un disque défaillant). Ostrel cesse de l&apos;attendre&#xa0;; les commandes restantes ne sont pas exécutées.</translation>
    </message>
    <message>
        <source>Could not start the commands (%1). Nothing was run.</source>
        <extracomment>%1 is why the commands could not be started</extracomment>
        <translation>Impossible de démarrer les commandes (%1). Rien n&apos;a été exécuté.</translation>
    </message>
    <message>
        <source>Could not finish the summary (%1).</source>
        <extracomment>%1 is why the summary after the commands could not be made</extracomment>
        <translation>Impossible de terminer le résumé (%1).</translation>
    </message>
    <message>
        <source>Not run: this command is only safe after the ones before it, and one of them failed.</source>
        <translation>Non exécutée&#xa0;: cette commande n&apos;est sûre qu&apos;après celles qui la précèdent, et l&apos;une d&apos;elles a échoué.</translation>
    </message>
    <message>
        <source>This command has ended, but processes it started are still running; what they print from now on is not shown.</source>
        <translation>Cette commande s&apos;est terminée, mais des processus qu&apos;elle a lancés sont toujours en cours&#xa0;; ce qu&apos;ils affichent désormais n&apos;est pas montré.</translation>
    </message>
    <message>
        <source>The runner of these commands ended before the commands did (exit status %1); the remaining commands did not run.</source>
        <extracomment>%1 is an exit status</extracomment>
        <translation>Le lanceur de ces commandes s&apos;est terminé avant elles (code de sortie %1)&#xa0;; les commandes restantes n&apos;ont pas été exécutées.</translation>
    </message>
</context>
<context>
    <name>RunningSystemFindings</name>
    <message>
        <source>The running system is on an external USB drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sdb2, %2 its drives such as sdb</extracomment>
        <translation>Le système en cours d&apos;exécution se trouve sur un disque USB externe (%1 sur %2).</translation>
    </message>
    <message>
        <source>The running system is on the internal drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sda2, %2 its drives such as sda</extracomment>
        <translation>Le système en cours d&apos;exécution se trouve sur le disque interne (%1 sur %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified: %2).</source>
        <extracomment>%1 is the root&apos;s device, %2 why its drive was not identified</extracomment>
        <translation>Le système en cours d&apos;exécution se trouve sur %1 (son disque n&apos;a pas été identifié&#xa0;: %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified).</source>
        <extracomment>%1 is the root&apos;s device</extracomment>
        <translation>Le système en cours d&apos;exécution se trouve sur %1 (son disque n&apos;a pas été identifié).</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so no partition was matched to its drive.</source>
        <extracomment>%1 is why lsblk could not list them</extracomment>
        <translation>Les périphériques bloc n&apos;ont pas pu être lus (%1)&#xa0;: aucune partition n&apos;a donc été associée à son disque.</translation>
    </message>
    <message>
        <source>Booted through UEFI.</source>
        <translation>Démarré en UEFI.</translation>
    </message>
    <message>
        <source>Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the firmware&apos;s boot entries cannot be managed from here. → restart, open the firmware&apos;s boot menu and pick this drive&apos;s UEFI entry.</source>
        <translation>Non démarré en UEFI (mode BIOS ancien, legacy)&#xa0;: le chargeur d&apos;amorçage UEFI et les entrées de démarrage du micrologiciel ne peuvent pas être gérés d&apos;ici. → redémarrez, ouvrez le menu de démarrage du micrologiciel et choisissez l&apos;entrée UEFI de ce disque.</translation>
    </message>
</context>
<context>
    <name>Sbat</name>
    <message>
        <source>no revocations</source>
        <translation>aucune révocation</translation>
    </message>
    <message>
        <source>%1 generation %2, the firmware requires %3</source>
        <extracomment>%1 is a boot loader&apos;s component such as shim or grub, %2 and %3 generation numbers</extracomment>
        <translation>%1 génération %2, le micrologiciel exige %3</translation>
    </message>
</context>
<context>
    <name>ScriptFindings</name>
    <message>
        <source>Every script in /etc/grub.d belongs to a package.</source>
        <translation>Chaque script de /etc/grub.d appartient à un paquet.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → unless you added them yourself, move them out of /etc/grub.d by hand (button 7 runs only from the internal Mint), then press 3.</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Scripts de /etc/grub.d qui n&apos;appartiennent à aucun paquet&#xa0;: %1. → à moins que vous les ayez ajoutés vous-même, déplacez-les à la main hors de /etc/grub.d (le bouton 7 ne fonctionne que depuis le Mint interne), puis appuyez sur 3.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → press 7 to move them to a backup (unless you added them yourself).</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Scripts de /etc/grub.d qui n&apos;appartiennent à aucun paquet&#xa0;: %1. → appuyez sur 7 pour les déplacer dans une sauvegarde (à moins que vous les ayez ajoutés vous-même).</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d could not be read, so no script is called foreign: %1. → repair the package database (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press 1 again.</source>
        <extracomment>%1 is why dpkg could not tell them</extracomment>
        <translation>Les propriétaires des scripts de /etc/grub.d n&apos;ont pas pu être lus, si bien qu&apos;aucun script n&apos;est considéré comme étranger&#xa0;: %1. → réparez la base de données des paquets (une liste de fichiers manquante revient lorsque son paquet est réinstallé avec apt install --reinstall), puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d were not checked (%1), so no script is called foreign.</source>
        <extracomment>%1 is why they were not checked</extracomment>
        <translation>Les propriétaires des scripts de /etc/grub.d n&apos;ont pas été vérifiés (%1)&#xa0;: aucun script n&apos;est donc considéré comme étranger.</translation>
    </message>
</context>
<context>
    <name>SecureBootFindings</name>
    <message>
        <source>update %1 and %2 (sudo apt update, then sudo apt install %1 %2)</source>
        <extracomment>Put into advice such as &quot;→ %1, then press 4.&quot;; %1 and %2 are packages (shim-signed, grub-efi-amd64-signed)</extracomment>
        <translation>mettez à jour %1 et %2 (sudo apt update, puis sudo apt install %1 %2)</translation>
    </message>
    <message>
        <source>the ESP at %1 (%2)</source>
        <extracomment>%1 is a mount point such as /media/esp, %2 a partition such as sda1</extracomment>
        <translation>l&apos;ESP montée sur %1 (%2)</translation>
    </message>
    <message>
        <source>the USB drive&apos;s ESP (%1)</source>
        <extracomment>%1 is a partition such as sdb1</extracomment>
        <translation>l&apos;ESP du disque USB (%1)</translation>
    </message>
    <message>
        <source>the internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>l&apos;ESP interne (%1)</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → %1, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Les mises à jour de Windows appliquent ces révocations sans voir les systèmes sur disques USB&#xa0;: les autres machines mises à jour refusent donc aussi ce disque. → %1, puis appuyez sur 5.</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → start the USB system (with Secure Boot off for that start), %1 there, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Les mises à jour de Windows appliquent ces révocations sans voir les systèmes sur disques USB&#xa0;: les autres machines mises à jour refusent donc aussi ce disque. → démarrez le système USB (avec Secure Boot désactivé pour ce démarrage), %1 depuis ce système, puis appuyez sur 5.</translation>
    </message>
    <message>
        <source>The firmware starts it only when no boot entry works.</source>
        <translation>Le micrologiciel ne le démarre que lorsqu&apos;aucune entrée de démarrage ne fonctionne.</translation>
    </message>
    <message>
        <source>→ start the internal Mint (with Secure Boot off for that start), %1 there, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ démarrez le Mint interne (avec Secure Boot désactivé pour ce démarrage), %1 depuis ce système, puis appuyez sur 4.</translation>
    </message>
    <message>
        <source>→ %1, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ %1, puis appuyez sur 4.</translation>
    </message>
    <message>
        <source>%1 on %2 will be refused at start-up (%3).</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>%1 sur %2 sera refusé au démarrage (%3).</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level is %1: %2.</source>
        <extracomment>%1 is the level&apos;s date stamp, %2 what it revokes</extracomment>
        <translation>Le niveau de révocation SBAT du micrologiciel est %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so no boot loader was checked against it.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Le niveau de révocation SBAT du micrologiciel n&apos;a pas pu être lu (%1)&#xa0;: aucun chargeur d&apos;amorçage n&apos;a donc été vérifié par rapport à lui.</translation>
    </message>
    <message>
        <source>Only root can read %1 at %2, so its boot loaders were not checked against the SBAT level. → start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is an ESP (&quot;the internal ESP (sda1)&quot;), %2 its mount point</extracomment>
        <translation>Seul root peut lire %1 sur %2&#xa0;: ses chargeurs d&apos;amorçage n&apos;ont donc pas été vérifiés par rapport au niveau SBAT. → lancez Ostrel en tant que root (sudo ostrel dans un terminal) et appuyez sur 1.</translation>
    </message>
    <message>
        <source>it carries no SBAT data, which shim requires</source>
        <translation>il ne contient aucune donnée SBAT, alors que shim l&apos;exige</translation>
    </message>
    <message>
        <source>%1 on %2 could not be read (%3), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>%1 sur %2 n&apos;a pas pu être lu (%3)&#xa0;: il n&apos;a donc pas été vérifié si le micrologiciel le démarre.</translation>
    </message>
    <message>
        <source>%1 on %2 passes the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>%1 sur %2 satisfait le niveau de révocation SBAT du micrologiciel.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 lists loader files such as EFI/ubuntu/shimx64.efi, %2 is their ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>
            <numerusform>%1 sur %2 satisfait le niveau de révocation SBAT du micrologiciel.</numerusform>
            <numerusform>%1 sur %2 satisfont le niveau de révocation SBAT du micrologiciel.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it installs</extracomment>
        <translation>%1 (%2 est absent)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2)&#xa0;: il n&apos;a donc pas été vérifié si le micrologiciel démarre ce qu&apos;une installation de GRUB met en place.</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 ne contient aucune donnée SBAT&#xa0;: il n&apos;a donc pas été vérifié si le micrologiciel démarre ce qu&apos;une installation de GRUB met en place.</translation>
    </message>
    <message>
        <source>The signed boot loaders are not installed: %1. A GRUB install would put in place a GRUB that this firmware does not start, so buttons 4, 5, 7 and 8 refuse. → sudo apt install %2 %3.</source>
        <extracomment>%1 names what is missing, each such as &quot;shim-signed (/usr/lib/shim/shimx64.efi.signed is missing)&quot;, %2 and %3 are packages</extracomment>
        <translation>Les chargeurs d&apos;amorçage signés ne sont pas installés&#xa0;: %1. Une installation de GRUB mettrait en place un GRUB que ce micrologiciel ne démarre pas&#xa0;: les boutons 4, 5, 7 et 8 refusent donc de s&apos;exécuter. → sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed boot loaders that a GRUB install puts in place are refused by this firmware themselves: %1. Buttons 4, 5, 7 and 8 refuse until they are updated. → sudo apt update, then sudo apt install %2 %3.</source>
        <extracomment>%1 names the refused files and why, separated by &quot;; &quot;, %2 and %3 are packages</extracomment>
        <translation>Les chargeurs d&apos;amorçage signés qu&apos;une installation de GRUB met en place sont eux-mêmes refusés par ce micrologiciel&#xa0;: %1. Les boutons 4, 5, 7 et 8 refusent de s&apos;exécuter tant qu&apos;ils ne sont pas mis à jour. → sudo apt update, puis sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed shim and GRUB that a GRUB install puts in place (%1, %2) pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 and %2 are packages</extracomment>
        <translation>Le shim et le GRUB signés qu&apos;une installation de GRUB met en place (%1, %2) satisfont le niveau de révocation SBAT du micrologiciel.</translation>
    </message>
    <message>
        <source>a certificate without a name</source>
        <translation>un certificat sans nom</translation>
    </message>
    <message>
        <source>The firmware&apos;s db could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>La db du micrologiciel n&apos;a pas pu être lue (%1)&#xa0;: il n&apos;a donc pas été vérifié si elle contient le %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db holds the %1, which succeeds the 2011 CA, valid only until June 2026.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>La db du micrologiciel contient le %1, qui succède à l&apos;AC de 2011, valide seulement jusqu&apos;en juin 2026.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db does not hold the %1 (it holds: %2). Microsoft&apos;s 2011 UEFI CA is valid only until June 2026; a shim signed after that with the 2023 CA alone will not start here. → let an operating system apply Microsoft&apos;s db update: on Linux fwupd&apos;s uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the db can make it ask for its recovery key).</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;, %2 lists the certificates the db holds</extracomment>
        <translation>La db du micrologiciel ne contient pas le %1 (elle contient&#xa0;: %2). L&apos;AC UEFI 2011 de Microsoft n&apos;est valide que jusqu&apos;en juin 2026&#xa0;; un shim signé après cette date avec la seule AC 2023 ne démarrera pas ici. → laissez un système d&apos;exploitation appliquer la mise à jour de la db de Microsoft&#xa0;: sous Linux, la mise à jour uefi-db de fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), ou la maintenance Secure Boot propre à Windows&#xa0;; si Windows utilise BitLocker, suspendez-le d&apos;abord (une modification de la db peut l&apos;amener à demander sa clé de récupération).</translation>
    </message>
    <message>
        <source>no certificate</source>
        <translation>aucun certificat</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>il n&apos;est pas signé</translation>
    </message>
    <message>
        <source>%1 on %2 is signed through %3, which the firmware&apos;s db holds.</source>
        <extracomment>%1 is a loader file, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 lists certificates</extracomment>
        <translation>%1 sur %2 est signé par l&apos;intermédiaire de %3, que contient la db du micrologiciel.</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>aucun des certificats de la db (%1) ne le signe</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it, unless the db lists its hash</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>aucun des certificats de la db (%1) ne le signe, sauf si la db liste son empreinte</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>La KEK du micrologiciel n&apos;a pas pu être lue (%1)&#xa0;: il n&apos;a donc pas été vérifié si elle contient le %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK holds the %1, which signs Microsoft&apos;s db updates.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>La KEK du micrologiciel contient le %1, qui signe les mises à jour de la db de Microsoft.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK does not hold the %1 (it holds: %2), so Microsoft&apos;s db updates signed with it cannot be applied yet. → let an operating system apply Microsoft&apos;s KEK update first: on Linux fwupd&apos;s uefi-kek update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;, %2 lists those the KEK holds</extracomment>
        <translation>La KEK du micrologiciel ne contient pas le %1 (elle contient&#xa0;: %2)&#xa0;: les mises à jour de la db de Microsoft signées avec lui ne peuvent donc pas encore être appliquées. → laissez d&apos;abord un système d&apos;exploitation appliquer la mise à jour de la KEK de Microsoft&#xa0;: sous Linux, la mise à jour uefi-kek de fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), ou la maintenance Secure Boot propre à Windows&#xa0;; si Windows utilise BitLocker, suspendez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) carries no signature, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt install --reinstall %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>Le shim qu&apos;une installation de GRUB met en place (%1, %2) ne porte aucune signature&#xa0;: le micrologiciel ne le démarrerait donc pas, et les boutons 4, 5, 7 et 8 refusent de l&apos;installer. → sudo apt install --reinstall %2, puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) is signed through no certificate in the firmware&apos;s db, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → allow Microsoft&apos;s third-party UEFI CA in the firmware&apos;s set-up screen, or let an operating system apply Microsoft&apos;s db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>Le shim qu&apos;une installation de GRUB met en place (%1, %2) n&apos;est signé par l&apos;intermédiaire d&apos;aucun certificat de la db du micrologiciel&#xa0;: le micrologiciel ne le démarrerait donc pas, et les boutons 4, 5, 7 et 8 refusent de l&apos;installer. → autorisez l&apos;AC UEFI tierce de Microsoft dans l&apos;écran de configuration du micrologiciel (BIOS/UEFI), ou laissez un système d&apos;exploitation appliquer la mise à jour de la db de Microsoft (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx could not be read (%1), so whether it revokes the shim or GRUB that a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is why</extracomment>
        <translation>La dbx du micrologiciel n&apos;a pas pu être lue (%1)&#xa0;: il n&apos;a donc pas été vérifié si elle révoque le shim ou le GRUB qu&apos;une installation de GRUB met en place.</translation>
    </message>
    <message>
        <source>%1 (%2), which a GRUB install puts in place, is revoked by the firmware&apos;s dbx (listed by its digest), so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt update, then sudo apt install --only-upgrade %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package</extracomment>
        <translation>%1 (%2), qu&apos;une installation de GRUB met en place, est révoqué par la dbx du micrologiciel (listé par son empreinte)&#xa0;: le micrologiciel ne le démarrerait donc pas, et les boutons 4, 5, 7 et 8 refusent de l&apos;installer. → sudo apt update, puis sudo apt install --only-upgrade %2, puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx (%1 revoked digests) lists neither the shim nor the GRUB that a GRUB install puts in place.</source>
        <extracomment>%1 is how many digests the dbx revokes</extracomment>
        <translation>La dbx du micrologiciel (%1 empreintes révoquées) ne liste ni le shim ni le GRUB qu&apos;une installation de GRUB met en place.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the firmware variable could not be read</extracomment>
        <translation>L&apos;état de Secure Boot (activé ou non) n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>Secure Boot is off (the firmware has no Secure Boot setting).</source>
        <translation>Secure Boot est désactivé (le micrologiciel n&apos;a pas de réglage Secure Boot).</translation>
    </message>
    <message>
        <source>Secure Boot is on.</source>
        <translation>Secure Boot est activé.</translation>
    </message>
    <message>
        <source>Secure Boot is off.</source>
        <translation>Secure Boot est désactivé.</translation>
    </message>
    <message>
        <source>Whether the firmware refuses the boot loaders (SBAT revocations, its db) was not checked, since whether Secure Boot is on could not be read.</source>
        <translation>Il n&apos;a pas été vérifié si le micrologiciel refuse les chargeurs d&apos;amorçage (révocations SBAT, sa db), car l&apos;état de Secure Boot (activé ou non) n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>SecureBootGuard</name>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it should have installed</extracomment>
        <translation>%1 (%2 est absent)</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 ne contient aucune donnée SBAT&#xa0;: il n&apos;a donc pas été vérifié si le micrologiciel le démarre.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>%1 n&apos;a pas pu être lu (%2)&#xa0;: il n&apos;a donc pas été vérifié si le micrologiciel le démarre.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so whether it starts the shim and GRUB that this install puts in place was not checked.</source>
        <extracomment>%1 is why the firmware&apos;s SbatLevelRT variable could not be read</extracomment>
        <translation>Le niveau de révocation SBAT du micrologiciel n&apos;a pas pu être lu (%1)&#xa0;: il n&apos;a donc pas été vérifié s&apos;il démarre le shim et le GRUB que cette installation met en place.</translation>
    </message>
    <message>
        <source>Secure Boot is on, but the signed boot loaders are not installed: %1.

Button %2 runs grub-install, which would then put in place a GRUB that this firmware does not start (an unsigned one, or one without the Microsoft-signed shim in front of it): the machine would no longer start from it.

Install them first (%3), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 lists the missing packages and files, %2 a button&apos;s number, %3 the command that installs them</extracomment>
        <translation>Secure Boot est activé, mais les chargeurs d&apos;amorçage signés ne sont pas installés&#xa0;: %1.

Le bouton %2 exécute grub-install, qui mettrait alors en place un GRUB que ce micrologiciel ne démarre pas (un GRUB non signé, ou sans le shim signé par Microsoft devant lui)&#xa0;: la machine ne démarrerait plus à partir de celui-ci.

Installez-les d&apos;abord (%3), puis appuyez de nouveau sur %2.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s SBAT revocation level refuses the boot loaders that button %1 would put in place:
  %2

After the install the machine would no longer start from them. Update them first (%3, then %4), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the refused loaders one a line, %3 and %4 the commands that update them</extracomment>
        <translation>Secure Boot est activé, et le niveau de révocation SBAT de ce micrologiciel refuse les chargeurs d&apos;amorçage que le bouton %1 mettrait en place&#xa0;:
  %2

Après l&apos;installation, la machine ne démarrerait plus à partir de ceux-ci. Mettez-les d&apos;abord à jour (%3, puis %4), puis appuyez de nouveau sur %1.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>no certificate</source>
        <extracomment>What the firmware&apos;s db holds, in &quot;(it holds no certificate)&quot;</extracomment>
        <translation>aucun certificat</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s db does not trust the shim that button %1 would put in place: %2 is signed through no certificate in the db (it holds %3). After the install the firmware would not start Mint.

Let the firmware trust it first: in its set-up screen, allow Microsoft&apos;s third-party UEFI CA (&quot;%4&quot; on many PCs), or have the db updated by an operating system: on Linux %5, %6 and %7 (fwupd&apos;s uefi-db updates), or Windows&apos; own Secure Boot servicing. If Windows uses BitLocker, suspend it in Windows first (%8): a change of the db can make it ask for its recovery key. Then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the certificates the db holds, %4 the firmware set-up screen&apos;s own option (left in English), %5 to %7 fwupd&apos;s commands, %8 where BitLocker is suspended in Windows</extracomment>
        <translation>Secure Boot est activé, et la db de ce micrologiciel ne fait pas confiance au shim que le bouton %1 mettrait en place&#xa0;: %2 n&apos;est signé par l&apos;intermédiaire d&apos;aucun certificat de la db (elle contient %3). Après l&apos;installation, le micrologiciel ne démarrerait pas Mint.

Faites d&apos;abord en sorte que le micrologiciel lui fasse confiance&#xa0;: dans son écran de configuration, autorisez l&apos;AC UEFI tierce de Microsoft (&quot;%4&quot; sur de nombreux PC), ou faites mettre à jour la db par un système d&apos;exploitation&#xa0;: sous Linux %5, %6 et %7 (les mises à jour uefi-db de fwupd), ou la maintenance Secure Boot propre à Windows. Si Windows utilise BitLocker, suspendez-le d&apos;abord dans Windows (%8)&#xa0;: une modification de la db peut l&apos;amener à demander sa clé de récupération. Puis appuyez de nouveau sur %1.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s dbx, its list of revoked boot loaders, holds %1 by its digest: it is a loader that was withdrawn, and the firmware would not start it. Button %2 would put it in place, and Mint would not start after the install.

Install the package&apos;s newer version first (%3, then %4), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 is a file and its package, %2 a button&apos;s number, %3 and %4 the commands that upgrade the package</extracomment>
        <translation>Secure Boot est activé, et la dbx de ce micrologiciel, sa liste de chargeurs d&apos;amorçage révoqués, contient %1 par son empreinte&#xa0;: c&apos;est un chargeur qui a été retiré, et le micrologiciel ne le démarrerait pas. Le bouton %2 le mettrait en place, et Mint ne démarrerait pas après l&apos;installation.

Installez d&apos;abord la version plus récente du paquet (%3, puis %4), puis appuyez de nouveau sur %2.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the shim that button %1 would put in place, %2, carries no signature: the firmware starts no unsigned boot loader, so Mint would not start after the install.

Put the package&apos;s own file back first (%3), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the command that reinstalls the package</extracomment>
        <translation>Secure Boot est activé, et le shim que le bouton %1 mettrait en place, %2, ne porte aucune signature&#xa0;: le micrologiciel ne démarre aucun chargeur d&apos;amorçage non signé, donc Mint ne démarrerait pas après l&apos;installation.

Remettez d&apos;abord le fichier propre au paquet (%3), puis appuyez de nouveau sur %1.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the SecureBoot variable could not be read</extracomment>
        <translation>L&apos;état de Secure Boot (activé ou non) n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>If it is on, this install puts in place a GRUB that the firmware does not start: the signed boot loaders are not installed (%1).</source>
        <extracomment>%1 lists the missing packages and files</extracomment>
        <translation>S&apos;il est activé, cette installation met en place un GRUB que le micrologiciel ne démarre pas&#xa0;: les chargeurs d&apos;amorçage signés ne sont pas installés (%1).</translation>
    </message>
    <message>
        <source>If it is on, the firmware&apos;s SBAT revocation level refuses what this install puts in place: %1.</source>
        <extracomment>%1 lists the refused loaders, separated by semicolons</extracomment>
        <translation>S&apos;il est activé, le niveau de révocation SBAT du micrologiciel refuse ce que cette installation met en place&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the SecureBoot variable holds no value</source>
        <translation>la variable SecureBoot ne contient aucune valeur</translation>
    </message>
    <message>
        <source>Secure Boot is on. %1</source>
        <extracomment>%1 is one or more sentences saying what could not be checked and why</extracomment>
        <translation>Secure Boot est activé. %1</translation>
    </message>
</context>
<context>
    <name>SecureBootLoaders</name>
    <message>
        <source>the firmware has no %1 variable, which shim sets as it starts</source>
        <extracomment>%1 is the firmware variable SbatLevelRT</extracomment>
        <translation>le micrologiciel n&apos;a pas de variable %1, que shim définit à son démarrage</translation>
    </message>
    <message>
        <source>the %1 variable is not of the expected form</source>
        <extracomment>%1 is a firmware variable such as db, dbx or SbatLevelRT</extracomment>
        <translation>la variable %1 n&apos;a pas la forme attendue</translation>
    </message>
    <message>
        <source>the firmware has no %1 variable</source>
        <extracomment>%1 is a firmware variable such as db or dbx</extracomment>
        <translation>le micrologiciel n&apos;a pas de variable %1</translation>
    </message>
</context>
<context>
    <name>SequenceWorker</name>
    <message>
        <source>Command not found: %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>Commande introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>[exit status %1]</source>
        <extracomment>Shown after each command&apos;s output; %1 is its exit status</extracomment>
        <translation>[code de sortie %1]</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Running as normal user: actions that modify the system will
ask for your password (pkexec) when you run them.</source>
        <translation>Exécution en tant qu&apos;utilisateur normal&#xa0;: les actions qui modifient
le système demanderont votre mot de passe (pkexec) quand vous les lancerez.</translation>
    </message>
    <message>
        <source>WARNING: %1 not found — this system appears to be
booted in legacy BIOS mode, but this tool assumes UEFI.</source>
        <extracomment>%1 is the folder /sys/firmware/efi</extracomment>
        <translation>ATTENTION&#xa0;: %1 introuvable — ce système semble avoir
démarré en mode BIOS ancien (legacy), mais cet outil suppose UEFI.</translation>
    </message>
    <message>
        <source>WARNING: &apos;%1&apos; not found in PATH.</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>ATTENTION&#xa0;: &apos;%1&apos; introuvable dans le PATH.</translation>
    </message>
    <message>
        <source>Ready. Start with action 1 (Diagnose).</source>
        <translation>Prêt. Commencez par l&apos;action 1 (Diagnostic).</translation>
    </message>
    <message>
        <source>FYI: system upgrades on internal or external drives can reinstall GRUB and may require repair with this tool. If your menu looks wrong after an upgrade, use button 8.</source>
        <translation>Pour information&#xa0;: les mises à niveau du système sur les disques internes ou externes peuvent réinstaller GRUB et nécessiter une réparation avec cet outil. Si votre menu semble incorrect après une mise à niveau, utilisez le bouton 8.</translation>
    </message>
</context>
<context>
    <name>SummaryLines</name>
    <message>
        <source>, which from here repairs the internal Mint through a chroot</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence.</extracomment>
        <translation>, qui répare depuis ici le Mint interne par un chroot</translation>
    </message>
</context>
<context>
    <name>ToolQuery</name>
    <message>
        <source>The query &quot;%1&quot; did not answer within %2 seconds. A failing disk (often a USB drive) can make such queries hang.

Nothing was changed. Check the drives (unplug one that is failing), then try again.</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>La requête &quot;%1&quot; n&apos;a pas répondu dans les %2 secondes. Un disque défaillant (souvent un disque USB) peut bloquer ce genre de requêtes.

Rien n&apos;a été modifié. Vérifiez les disques (débranchez celui qui est défaillant), puis réessayez.</translation>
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
        <translation>Vous semblez avoir démarré depuis une carte mémoire (%1, %2).

&quot;%3&quot; exécute grub-install avec l&apos;identifiant &apos;ubuntu&apos;, qui appartient au Mint INTERNE. Depuis ce système, cette action remplacerait l&apos;entrée du micrologiciel du Mint interne par une entrée qui démarre le GRUB de cette carte et, si l&apos;ESP du disque interne est montée ici, écraserait aussi le chargeur d&apos;amorçage du Mint interne&#xa0;: le disque interne ne démarrerait plus sans cette carte.

Démarrez d&apos;abord le Mint interne, puis lancez cette action.

Pour que le système que vous utilisez démarre seul, utilisez plutôt le bouton 5.

Pour réparer le Mint interne d&apos;ici, appuyez sur le bouton 4&#xa0;: il le répare par un chroot.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1, %2).

&quot;%3&quot; runs grub-install with the id &apos;ubuntu&apos;, which belongs to the INTERNAL Mint. From this system it would replace the internal Mint&apos;s firmware entry with one that starts this drive&apos;s GRUB and, where the internal drive&apos;s ESP is mounted here, overwrite the internal Mint&apos;s boot loader as well: the internal drive would no longer boot without this drive.

Boot into the internal Mint first, then run this action.

To make the system you are running boot on its own, use button 5 instead.

To repair the internal Mint from here, press button 4: it repairs it through a chroot.

Nothing was changed.</source>
        <extracomment>%1 is a device such as /dev/sdb2, %2 its transport (usb), %3 a button&apos;s label</extracomment>
        <translation>Vous semblez avoir démarré depuis un disque USB (%1, %2).

&quot;%3&quot; exécute grub-install avec l&apos;identifiant &apos;ubuntu&apos;, qui appartient au Mint INTERNE. Depuis ce système, cette action remplacerait l&apos;entrée du micrologiciel du Mint interne par une entrée qui démarre le GRUB de ce disque et, si l&apos;ESP du disque interne est montée ici, écraserait aussi le chargeur d&apos;amorçage du Mint interne&#xa0;: le disque interne ne démarrerait plus sans ce disque.

Démarrez d&apos;abord le Mint interne, puis lancez cette action.

Pour que le système que vous utilisez démarre seul, utilisez plutôt le bouton 5.

Pour réparer le Mint interne d&apos;ici, appuyez sur le bouton 4&#xa0;: il le répare par un chroot.

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Detected:
    Running system:  %1  (%2)
    ESP:             %3  (%4)
</source>
        <extracomment>%1 and %3 are devices such as /dev/nvme0n1p2, %2 and %4 their transports (nvme, usb, ...); the two devices are meant to line up under each other</extracomment>
        <translation>Détecté&#xa0;:
    Système démarré&#xa0;:  %1  (%2)
    ESP&#xa0;:              %3  (%4)
</translation>
    </message>
</context>
<context>
    <name>WindowsEntryFindings</name>
    <message>
        <source>the entry is inactive</source>
        <translation>l&apos;entrée est inactive</translation>
    </message>
    <message>
        <source>it names no partition of a drive</source>
        <translation>elle ne nomme aucune partition d&apos;un disque</translation>
    </message>
    <message>
        <source>its partition is on no attached drive</source>
        <translation>sa partition ne se trouve sur aucun disque connecté</translation>
    </message>
    <message>
        <source>Boot%1 %2 is left from a Windows that is not on this machine&apos;s drives (%3): it starts nothing. → harmless; the firmware skips it.</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 why it starts nothing (&quot;the entry is inactive&quot;)</extracomment>
        <translation>L&apos;entrée Boot%1 %2 est un reste d&apos;un Windows qui n&apos;est pas sur les disques de cette machine (%3)&#xa0;: elle ne démarre rien. → sans danger&#xa0;; le micrologiciel l&apos;ignore.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFindings</name>
    <message>
        <source>%1=%2 in %3</source>
        <extracomment>%1=%2 is a GRUB setting such as GRUB_TIMEOUT=0, %3 the file that sets it</extracomment>
        <translation>%1=%2 dans %3</translation>
    </message>
    <message>
        <source>os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that means off)</source>
        <translation>os-prober est désactivé (GRUB_DISABLE_OS_PROBER n&apos;est pas défini, et depuis GRUB 2.06 cela signifie désactivé)</translation>
    </message>
    <message>
        <source>os-prober is switched off (%1)</source>
        <extracomment>%1 is a setting with its file (&quot;GRUB_DISABLE_OS_PROBER=true in /etc/default/grub&quot;)</extracomment>
        <translation>os-prober est désactivé (%1)</translation>
    </message>
    <message>
        <source>the menu is hidden (%1)</source>
        <extracomment>%1 lists settings with their files (&quot;GRUB_TIMEOUT=0 in /etc/default/grub&quot;)</extracomment>
        <translation>le menu est masqué (%1)</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Impossible de déterminer si update-grub exécute os-prober&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu is shown at boot could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>Impossible de déterminer si le menu GRUB est affiché au démarrage&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;)</extracomment>
        <translation>Windows est présent sur cette machine (%1), mais le menu GRUB n&apos;a pas d&apos;entrée Windows.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry: %2.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;), %2 the reasons, separated by &quot;; &quot;</extracomment>
        <translation>Windows est présent sur cette machine (%1), mais le menu GRUB n&apos;a pas d&apos;entrée Windows&#xa0;: %2.</translation>
    </message>
    <message>
        <source>os-prober is not installed</source>
        <translation>os-prober n&apos;est pas installé</translation>
    </message>
    <message>
        <source>install it (sudo apt install os-prober), then press 1 again.</source>
        <translation>installez-le (sudo apt install os-prober), puis appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>%1 is read after the settings file Ostrel would write (update-grub reads /etc/default/grub.d in the order of the names), so that file could not mend this and Ostrel offers no fix: change the setting in %1, then press 3.</source>
        <extracomment>%1 is a settings file in /etc/default/grub.d</extracomment>
        <translation>%1 est lu après le fichier de réglages qu&apos;Ostrel écrirait (update-grub lit /etc/default/grub.d dans l&apos;ordre des noms)&#xa0;: ce fichier ne pourrait donc pas corriger cela, et Ostrel ne propose aucune correction&#xa0;: modifiez le réglage dans %1, puis appuyez sur 3.</translation>
    </message>
    <message>
        <source>%1 has been changed since Ostrel wrote it, so Ostrel leaves it alone: check it, or delete it and press 1 again.</source>
        <extracomment>%1 is Ostrel&apos;s settings file in /etc/default/grub.d</extracomment>
        <translation>%1 a été modifié depuis qu&apos;Ostrel l&apos;a écrit&#xa0;: Ostrel n&apos;y touche donc pas. Vérifiez-le, ou supprimez-le et appuyez de nouveau sur 1.</translation>
    </message>
    <message>
        <source>Ostrel offers the fix next: a settings file of its own in /etc/default/grub.d, then update-grub.</source>
        <translation>Ostrel propose ensuite la correction&#xa0;: un fichier de réglages qui lui est propre dans /etc/default/grub.d, puis update-grub.</translation>
    </message>
    <message>
        <source>press 3: update-grub runs os-prober, which adds Windows.</source>
        <translation>appuyez sur 3&#xa0;: update-grub exécute os-prober, qui ajoute Windows.</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober and shows the menu was not checked: %1.</source>
        <extracomment>%1 is why GRUB&apos;s settings could not be read</extracomment>
        <translation>Il n&apos;a pas été vérifié si update-grub exécute os-prober et affiche le menu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could not be read (%1).</source>
        <extracomment>%1 is why</extracomment>
        <translation>Il n&apos;a pas été vérifié si le menu GRUB propose Windows&#xa0;: /boot/grub/grub.cfg n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The GRUB menu offers Windows.</source>
        <translation>Le menu GRUB propose Windows.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFixPlan</name>
    <message>
        <source>Create %1</source>
        <extracomment>A step&apos;s name; %1 is a folder, /etc/default/grub.d.</extracomment>
        <translation>Créer %1</translation>
    </message>
    <message>
        <source>Write %1</source>
        <extracomment>A step&apos;s name; %1 is the settings file it writes.</extracomment>
        <translation>Écrire %1</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Régénérer le menu de démarrage</translation>
    </message>
    <message>
        <source>Show Windows in the boot menu?</source>
        <translation>Afficher Windows dans le menu de démarrage&#xa0;?</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot for 10 seconds, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows est présent sur cette machine, mais le menu GRUB ne le propose pas. Cette action écrit %1, un fichier de réglages propre à Ostrel qui permet à update-grub d&apos;exécuter os-prober (qui ajoute Windows au menu) et qui affiche le menu au démarrage pendant 10 secondes, puis reconstruit le menu. /etc/default/grub et les autres fichiers de réglages ne sont pas modifiés.

Pour revenir en arrière&#xa0;: supprimez %1 (%2), puis appuyez sur 3.</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows est présent sur cette machine, mais le menu GRUB ne le propose pas. Cette action écrit %1, un fichier de réglages propre à Ostrel qui permet à update-grub d&apos;exécuter os-prober (qui ajoute Windows au menu) et qui affiche le menu au démarrage, puis reconstruit le menu. /etc/default/grub et les autres fichiers de réglages ne sont pas modifiés.

Pour revenir en arrière&#xa0;: supprimez %1 (%2), puis appuyez sur 3.</translation>
    </message>
</context>
<context>
    <name>WindowsOncePlan</name>
    <message>
        <source>Restart into Windows once…</source>
        <translation>Redémarrer une fois sous Windows…</translation>
    </message>
    <message>
        <source>Start Windows at the next restart only?</source>
        <translation>Démarrer Windows au prochain redémarrage uniquement&#xa0;?</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>Redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Ce système n&apos;a pas démarré en UEFI&#xa0;: les entrées de démarrage du micrologiciel ne peuvent donc pas être utilisées d&apos;ici. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so no entry can be chosen. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>Les entrées de démarrage du micrologiciel n&apos;ont pas pu être lues (%1)&#xa0;: aucune entrée ne peut donc être choisie. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether Windows&apos; firmware entry starts a drive that is there is not known. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>Les périphériques bloc n&apos;ont pas pu être lus (%1)&#xa0;: on ne sait donc pas si l&apos;entrée du micrologiciel de Windows démarre un disque présent. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware has no entry that starts Windows on an attached drive (an active &quot;Windows Boot Manager&quot; entry), so there is nothing to start once. Nothing was changed.</source>
        <extracomment>&quot;Windows Boot Manager&quot; is the label Windows gives its firmware entry.</extracomment>
        <translation>Le micrologiciel n&apos;a aucune entrée qui démarre Windows sur un disque connecté (une entrée &quot;Windows Boot Manager&quot; active)&#xa0;: il n&apos;y a donc rien à démarrer une fois. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Start %1 at the next start only</source>
        <extracomment>A step&apos;s name; %1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>Démarrer %1 au prochain démarrage uniquement</translation>
    </message>
    <message>
        <source>The firmware starts Boot%1 %2 at the next start only (efibootmgr -n sets BootNext, which the firmware clears when it uses it); the start after that follows the boot order again. The boot order and the boot loaders are not changed.</source>
        <extracomment>Boot%1 %2 names the firmware entry, such as Boot0000 Windows Boot Manager; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>Le micrologiciel démarre Boot%1 %2 au prochain démarrage uniquement (efibootmgr -n définit BootNext, que le micrologiciel efface quand il l&apos;utilise)&#xa0;; le démarrage suivant suit de nouveau l&apos;ordre de démarrage. L&apos;ordre de démarrage et les chargeurs d&apos;amorçage ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>The next start goes to %1. Restart the computer now? Save your work in other programs first.</source>
        <extracomment>%1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>Le prochain démarrage lancera %1. Redémarrer l&apos;ordinateur maintenant&#xa0;? Enregistrez d&apos;abord votre travail dans les autres programmes.</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>WindowsPresence</name>
    <message>
        <source>an NTFS partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>une partition NTFS (%1) à côté d&apos;une partition réservée Microsoft sur %2</translation>
    </message>
    <message>
        <source>a BitLocker partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>une partition BitLocker (%1) à côté d&apos;une partition réservée Microsoft sur %2</translation>
    </message>
    <message>
        <source>the firmware entry Boot%1 %2</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label</extracomment>
        <translation>l&apos;entrée du micrologiciel Boot%1 %2</translation>
    </message>
    <message>
        <source>EFI/Microsoft/Boot/bootmgfw.efi on the ESP</source>
        <translation>EFI/Microsoft/Boot/bootmgfw.efi sur l&apos;ESP</translation>
    </message>
</context>
</TS>
