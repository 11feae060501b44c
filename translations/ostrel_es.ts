<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppTitle</name>
    <message>
        <source>Ostrel vers %1</source>
        <extracomment>The window&apos;s title; %1 is the version, such as 3.2.0.</extracomment>
        <translation>Ostrel versión %1</translation>
    </message>
</context>
<context>
    <name>Bitlocker</name>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk no mostró ningún dispositivo de bloques</translation>
    </message>
</context>
<context>
    <name>BitlockerFindings</name>
    <message>
        <source>the block devices could not be read</source>
        <translation>no se pudieron leer los dispositivos de bloques</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk no mostró ningún dispositivo de bloques</translation>
    </message>
    <message>
        <source>Before that: whether Windows uses BitLocker was not checked; if it does, have its recovery key at hand and suspend BitLocker in Windows first.</source>
        <translation>Antes: no se comprobó si Windows usa BitLocker; si lo usa, tenga a mano su clave de recuperación y suspenda BitLocker en Windows primero.</translation>
    </message>
    <message>
        <source>Before that: %1 is encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 is a partition such as sda3</extracomment>
        <translation>Antes: %1 está cifrada con BitLocker, así que tenga a mano la clave de recuperación y suspenda BitLocker en Windows primero.</translation>
    </message>
    <message numerus="yes">
        <source>Before that: %1 are encrypted with BitLocker, so have the recovery key at hand and suspend BitLocker in Windows first.</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;</extracomment>
        <translation>
            <numerusform>Antes: %1 están cifradas con BitLocker, así que tenga a mano la clave de recuperación y suspenda BitLocker en Windows primero.</numerusform>
            <numerusform>Antes: %1 están cifradas con BitLocker, así que tenga a mano la clave de recuperación y suspenda BitLocker en Windows primero.</numerusform>
        </translation>
    </message>
    <message>
        <source>Whether a partition is encrypted with BitLocker was not checked (%1).</source>
        <extracomment>%1 is why the partitions could not be listed</extracomment>
        <translation>No se comprobó si alguna partición está cifrada con BitLocker (%1).</translation>
    </message>
    <message>
        <source>%1 is encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 is a partition such as sda3, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>%1 está cifrada con BitLocker: un cambio en la forma en que arranca este equipo (botones 4 a 8) puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque. → antes de pulsarlos, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 are encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the recovery key at hand and suspend BitLocker in Windows (%2).</source>
        <extracomment>%1 names the partitions, such as &quot;sda3 and sdb2&quot;, %2 how to suspend BitLocker in Windows</extracomment>
        <translation>
            <numerusform>%1 están cifradas con BitLocker: un cambio en la forma en que arranca este equipo (botones 4 a 8) puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque. → antes de pulsarlos, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2).</numerusform>
            <numerusform>%1 están cifradas con BitLocker: un cambio en la forma en que arranca este equipo (botones 4 a 8) puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque. → antes de pulsarlos, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BitlockerWarning</name>
    <message>
        <source>&quot;Suspend protection&quot; in Windows&apos; BitLocker settings</source>
        <translation>«Suspender protección» en la configuración de BitLocker de Windows</translation>
    </message>
    <message>
        <source>BitLocker: whether a partition of this machine is encrypted with BitLocker could not be checked (%1). If Windows uses BitLocker, this change to how the machine starts can make it ask for its recovery key at the next start: have the key at hand and suspend BitLocker in Windows first (%2).</source>
        <extracomment>%1 is why lsblk could not be read, %2 where BitLocker is suspended (&quot;Suspend protection&quot; in ...)</extracomment>
        <translation>BitLocker: no se pudo comprobar si alguna partición de este equipo está cifrada con BitLocker (%1). Si Windows usa BitLocker, este cambio en la forma en que arranca el equipo puede hacer que pida su clave de recuperación en el próximo arranque: tenga la clave a mano y suspenda BitLocker en Windows primero (%2).</translation>
    </message>
    <message>
        <source>BitLocker: %1 is encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 is a partition such as /dev/nvme0n1p3, %2 where BitLocker is suspended</extracomment>
        <translation>BitLocker: %1 está cifrada con BitLocker. Este cambio en la forma en que arranca el equipo puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque, y sin la clave Windows y sus archivos quedan bloqueados. Antes de continuar, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2). Ostrel no cambia ningún ajuste de Secure Boot ni del TPM.</translation>
    </message>
    <message numerus="yes">
        <source>BitLocker: %1 are encrypted with BitLocker. This change to how the machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.</source>
        <extracomment>%1 lists the partitions (&quot;/dev/nvme0n1p3 and /dev/sda2&quot;), %2 where BitLocker is suspended</extracomment>
        <translation>
            <numerusform>BitLocker: %1 están cifradas con BitLocker. Este cambio en la forma en que arranca el equipo puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque, y sin la clave Windows y sus archivos quedan bloqueados. Antes de continuar, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2). Ostrel no cambia ningún ajuste de Secure Boot ni del TPM.</numerusform>
            <numerusform>BitLocker: %1 están cifradas con BitLocker. Este cambio en la forma en que arranca el equipo puede hacer que Windows pida su clave de recuperación de BitLocker en el próximo arranque, y sin la clave Windows y sus archivos quedan bloqueados. Antes de continuar, tenga a mano la clave de recuperación y suspenda BitLocker en Windows (%2). Ostrel no cambia ningún ajuste de Secure Boot ni del TPM.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BootCurrentFinding</name>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(desconocida)</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, not from Boot%3 %4, which the boot order puts first: it was picked by hand in the firmware&apos;s boot menu or for this one start, or this firmware does not follow its boot order. → nothing to do if it was picked; if every start goes this way, put Mint first in the firmware&apos;s own set-up screen as well.</source>
        <extracomment>%1 and %2 are the number and label of the entry this start came from, %3 and %4 Mint&apos;s</extracomment>
        <translation>Este arranque procede de Boot%1 %2, no de Boot%3 %4, que el orden de arranque pone en primer lugar: se eligió a mano en el menú de arranque del firmware o solo para este arranque, o este firmware no sigue su orden de arranque. → no hay nada que hacer si se eligió así; si todos los arranques son así, ponga Mint en primer lugar también en la propia pantalla de configuración del firmware (BIOS/UEFI).</translation>
    </message>
    <message>
        <source>The firmware did not say which entry started this boot (efibootmgr lists no BootCurrent), so whether it keeps its boot order was not checked.</source>
        <translation>El firmware no indicó qué entrada inició este arranque (efibootmgr no muestra BootCurrent), así que no se comprobó si respeta su orden de arranque.</translation>
    </message>
    <message>
        <source>This start came from Boot%1 %2, but the firmware&apos;s boot order begins with Boot%3 %4: Mint was picked by hand in the firmware&apos;s boot menu, or the order was changed since this start. If you had put Mint first (button 6) before this start, this firmware did not keep that order. → put Mint first in the firmware&apos;s own set-up screen as well: some firmware keeps only an order set there.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, which this start came from, %3 and %4 the first entry&apos;s</extracomment>
        <translation>Este arranque procede de Boot%1 %2, pero el orden de arranque del firmware empieza por Boot%3 %4: Mint se eligió a mano en el menú de arranque del firmware, o el orden cambió después de este arranque. Si había puesto Mint en primer lugar (botón 6) antes de este arranque, este firmware no respetó ese orden. → ponga Mint en primer lugar también en la propia pantalla de configuración del firmware (BIOS/UEFI): algunos firmwares solo respetan un orden establecido ahí.</translation>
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
        <translation>partición USB (%1)</translation>
    </message>
    <message>
        <source>internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>ESP interna (%1)</translation>
    </message>
    <message>
        <source>internal partition (%1)</source>
        <extracomment>%1 is a partition such as sda2</extracomment>
        <translation>partición interna (%1)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (the entry names no file)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points, such as &quot;internal ESP (sda1)&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (la entrada no indica ningún archivo)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: only root can read that ESP)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (no comprobado: solo root puede leer esa ESP)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 present</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 presente</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: this entry cannot boot. → press 4%5 (it reinstalls GRUB and renews the entry).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file; %5 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>Boot%1 %2 → %3, pero ahí falta %4: esta entrada no puede arrancar. → pulse 4%5 (reinstala GRUB y renueva la entrada).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3, but %4 is missing there: a stale entry that cannot boot. → harmless while it does not boot first (see the boot order below).</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 a place such as &quot;internal ESP (sda1)&quot;, %4 the loader file</extracomment>
        <translation>Boot%1 %2 → %3, pero ahí falta %4: una entrada obsoleta que no puede arrancar. → es inofensiva mientras no arranque en primer lugar (vea el orden de arranque más abajo).</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → una partición (no comprobado: no se pudieron leer los dispositivos de bloques)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the block devices could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 the loader file it names</extracomment>
        <translation>Boot%1 %2 → %3 (no comprobado: no se pudieron leer los dispositivos de bloques)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → a partition that is not attached (stale, unless that drive is unplugged now). → plug that drive in, or leave it: the firmware skips it.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 → una partición que no está conectada (obsoleta, salvo que esa unidad esté desconectada ahora). → conecte esa unidad, o déjela: el firmware la omite.</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: the mount table could not be read)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (no comprobado: no se pudo leer la tabla de montaje)</translation>
    </message>
    <message>
        <source>Boot%1 %2 → %3 (not checked: that ESP is not mounted)</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label, %3 where it points: &quot;internal ESP (sda1), &lt;file&gt;&quot;</extracomment>
        <translation>Boot%1 %2 → %3 (no comprobado: esa ESP no está montada)</translation>
    </message>
    <message>
        <source>The firmware has no boot order. → press 6 and enter %1</source>
        <extracomment>%1 is the number of Mint&apos;s firmware entry, such as 0001</extracomment>
        <translation>El firmware no tiene orden de arranque. → pulse 6 e introduzca %1</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <comment>entry label</comment>
        <translation>(desconocida)</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first: Mint on the internal drive.</source>
        <extracomment>%1 and %2 are a firmware entry&apos;s number and label</extracomment>
        <translation>Boot%1 %2 arranca en primer lugar: Mint en el disco interno.</translation>
    </message>
    <message>
        <source>Windows Boot Manager (Boot%1) boots first, before %2 (Boot%3): the machine starts Windows without showing the GRUB menu, as after a Windows update. → press 6 and enter %4</source>
        <extracomment>%1 is Windows&apos; entry number, %2 and %3 Mint&apos;s entry label and number, %4 a boot order such as 0001,0000,0002</extracomment>
        <translation>Windows Boot Manager (Boot%1) arranca en primer lugar, antes que %2 (Boot%3): el equipo inicia Windows sin mostrar el menú de GRUB, como tras una actualización de Windows. → pulse 6 e introduzca %4</translation>
    </message>
    <message>
        <source>Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). → press 6 and enter %5</source>
        <extracomment>%1 and %2 are the first entry&apos;s number and label, %3 and %4 Mint&apos;s, %5 a boot order such as 0001,0000</extracomment>
        <translation>Boot%1 %2 arranca en primer lugar, no Mint en el disco interno (Boot%3 %4). → pulse 6 e introduzca %5</translation>
    </message>
    <message>
        <source>Boot%1 %2 is this Mint&apos;s entry (it starts the ESP at /boot/efi, %3); Boot%4 %5 starts the GRUB on %6, another ESP (another system&apos;s, or an old copy).</source>
        <extracomment>%1 and %2 are Mint&apos;s entry number and label, %3 its ESP such as sda1; %4 and %5 the other entry&apos;s number and label, %6 the other ESP</extracomment>
        <translation>Boot%1 %2 es la entrada de este Mint (inicia la ESP de /boot/efi, %3); Boot%4 %5 inicia el GRUB de %6, otra ESP (de otro sistema, o una copia antigua).</translation>
    </message>
    <message>
        <source>→ press 6</source>
        <extracomment>Must read exactly as &quot;→ press 6&quot; does in this context&apos;s &quot;→ press 6 and enter %1&quot; advice: the BitLocker caution goes after every line that holds it</extracomment>
        <translation>→ pulse 6</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so the &quot;ubuntu&quot; entry and the boot order were not checked.</source>
        <extracomment>%1 is why efibootmgr could not list them</extracomment>
        <translation>No se pudieron leer las entradas de arranque del firmware (%1), así que no se comprobaron la entrada «ubuntu» ni el orden de arranque.</translation>
    </message>
    <message>
        <source> from the internal Mint</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence</extracomment>
        <translation> desde el Mint interno</translation>
    </message>
    <message>
        <source>The firmware has no &quot;ubuntu&quot; entry for Mint on the internal drive, so it cannot start GRUB from there. → press 4%1 (it creates the entry).</source>
        <extracomment>%1 says where to press 4 from: &quot; from the internal Mint&quot;, or &quot;, which from here repairs ...&quot;</extracomment>
        <translation>El firmware no tiene ninguna entrada «ubuntu» para el Mint del disco interno, así que no puede iniciar GRUB desde ahí. → pulse 4%1 (crea la entrada).</translation>
    </message>
</context>
<context>
    <name>BootLoaderFile</name>
    <message>
        <source>its .sbat section is larger than %1 bytes</source>
        <extracomment>Why a boot loader file could not be judged; %1 is a number of bytes</extracomment>
        <translation>su sección .sbat ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>its .sbat section could not be read (%1)</source>
        <extracomment>%1 is why the file could not be read</extracomment>
        <translation>no se pudo leer su sección .sbat (%1)</translation>
    </message>
    <message>
        <source>its .sbat section is not of the expected form</source>
        <translation>su sección .sbat no tiene la forma esperada</translation>
    </message>
</context>
<context>
    <name>BootOrder</name>
    <message>
        <source>Restoring internal drive boot priority</source>
        <translation>Restaurando la prioridad de arranque del disco interno</translation>
    </message>
    <message>
        <source>Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. Use button 6 if needed.</source>
        <translation>No se pudo identificar la entrada «ubuntu» interna de la NVRAM: no se ajustó el orden de arranque. Use el botón 6 si hace falta.</translation>
    </message>
    <message>
        <source>%1 not found.</source>
        <extracomment>%1 is the program efibootmgr</extracomment>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>%1 Internal drive (%2) restored to boot priority 1.
Full boot order: %3</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;, %2 a firmware entry such as Boot0001, %3 the firmware&apos;s boot order such as 0001,0000</extracomment>
        <translation>%1 El disco interno (%2) ha vuelto a la prioridad de arranque 1.
Orden de arranque completo: %3</translation>
    </message>
    <message>
        <source>%1 exited %2 -- check boot order manually with button 6.</source>
        <extracomment>%1 is the command efibootmgr -o, %2 its exit status</extracomment>
        <translation>%1 terminó con %2: compruebe el orden de arranque a mano con el botón 6.</translation>
    </message>
</context>
<context>
    <name>BootOrderChangePlan</name>
    <message>
        <source>Change boot order</source>
        <translation>Cambiar el orden de arranque</translation>
    </message>
    <message>
        <source>Change UEFI boot order</source>
        <translation>Cambiar el orden de arranque UEFI</translation>
    </message>
    <message>
        <source>Current UEFI entries</source>
        <translation>Entradas UEFI actuales</translation>
    </message>
    <message>
        <source>efibootmgr is not installed.</source>
        <translation>efibootmgr no está instalado.</translation>
    </message>
    <message>
        <source>Current entries are shown in the log.

Enter the new BootOrder as comma-separated 4-digit numbers,
first = highest priority. Example:  0001,0000,0003</source>
        <extracomment>BootOrder is the firmware variable&apos;s name; the numbers are what the user types.</extracomment>
        <translation>Las entradas actuales se muestran en el registro.

Introduzca el nuevo BootOrder como números de 4 dígitos separados por comas,
el primero = la prioridad más alta. Ejemplo:  0001,0000,0003</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a valid BootOrder (expected comma-separated 4-digit hex numbers).</source>
        <translation>Eso no parece un BootOrder válido (se esperaban números hexadecimales de 4 dígitos separados por comas).</translation>
    </message>
    <message>
        <source>efibootmgr failed:
%1</source>
        <extracomment>%1 is efibootmgr&apos;s own error message, on the lines below.</extracomment>
        <translation>efibootmgr falló:
%1</translation>
    </message>
</context>
<context>
    <name>ChainFollower</name>
    <message>
        <source>%1 is missing</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>falta %1</translation>
    </message>
</context>
<context>
    <name>CloseRequest</name>
    <message>
        <source>Keep Ostrel open</source>
        <translation>Mantener Ostrel abierto</translation>
    </message>
    <message>
        <source>Close when done</source>
        <translation>Cerrar al terminar</translation>
    </message>
    <message>
        <source>A command that changes how this computer boots is still running:

    %1
    $ %2

Closing now could leave the system unable to boot, so the commands go on either way and their output keeps coming into the log.

Choose &quot;%3&quot; to have Ostrel close by itself as soon as they have ended; if one of them fails, it stays open to show the failure.</source>
        <extracomment>%1 is what the running command does, %2 its command line, %3 the label of the button &quot;Close when done&quot;</extracomment>
        <translation>Todavía se está ejecutando un comando que cambia la forma en que arranca este equipo:

    %1
    $ %2

Cerrar ahora podría dejar el sistema sin poder arrancar, así que los comandos continúan en cualquier caso y su salida sigue llegando al registro.

Elija «%3» para que Ostrel se cierre por sí solo en cuanto hayan terminado; si alguno falla, se queda abierto para mostrar el fallo.</translation>
    </message>
    <message>
        <source>Ostrel will close as soon as the running commands have ended, unless one of them fails.</source>
        <translation>Ostrel se cerrará en cuanto hayan terminado los comandos en ejecución, salvo que alguno falle.</translation>
    </message>
    <message>
        <source>Asked to quit (signal %1) while commands that change the system are running -- Ostrel quits as soon as they have ended, unless one of them fails.</source>
        <extracomment>%1 is a signal&apos;s number, such as 15</extracomment>
        <translation>Se pidió salir (señal %1) mientras se ejecutan comandos que cambian el sistema: Ostrel saldrá en cuanto hayan terminado, salvo que alguno falle.</translation>
    </message>
    <message>
        <source>Ostrel stays open when the running commands have ended.</source>
        <translation>Ostrel se queda abierto cuando terminen los comandos en ejecución.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands ended with a warning that needs your attention -- review the log above before rebooting.</source>
        <translation>Ostrel se quedó abierto en lugar de cerrarse: los comandos terminaron con un aviso que requiere su atención; revise el registro anterior antes de reiniciar.</translation>
    </message>
    <message>
        <source>Ostrel stayed open instead of closing: the commands did not all succeed -- review the log above before rebooting.</source>
        <translation>Ostrel se quedó abierto en lugar de cerrarse: no todos los comandos terminaron bien; revise el registro anterior antes de reiniciar.</translation>
    </message>
    <message>
        <source>The commands ended with a warning that needs your attention, so Ostrel stayed open instead of closing.

Review the log before rebooting: the warning says what to do.</source>
        <translation>Los comandos terminaron con un aviso que requiere su atención, así que Ostrel se quedó abierto en lugar de cerrarse.

Revise el registro antes de reiniciar: el aviso indica qué hacer.</translation>
    </message>
    <message>
        <source>The commands did not all succeed, so Ostrel stayed open instead of closing.

Review the log before rebooting: the system may not boot until the failure is repaired.</source>
        <translation>No todos los comandos terminaron bien, así que Ostrel se quedó abierto en lugar de cerrarse.

Revise el registro antes de reiniciar: puede que el sistema no arranque hasta que se repare el fallo.</translation>
    </message>
    <message>
        <source>The log could not be saved to %1: %2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>No se pudo guardar el registro en %1: %2</translation>
    </message>
    <message>
        <source>The log was saved to %1</source>
        <extracomment>%1 is a file</extracomment>
        <translation>El registro se guardó en %1</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>los comandos terminaron con un aviso que requiere atención, así que Ostrel se quedó abierto; no se pudo guardar el registro en %1: %2</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log could not be saved to %1: %2</source>
        <extracomment>Printed on the terminal; %1 is a file, %2 why it could not be written</extracomment>
        <translation>no todos los comandos terminaron bien, así que Ostrel se quedó abierto; no se pudo guardar el registro en %1: %2</translation>
    </message>
    <message>
        <source>the commands ended with a warning that needs attention, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>los comandos terminaron con un aviso que requiere atención, así que Ostrel se quedó abierto; el registro se guardó en %1</translation>
    </message>
    <message>
        <source>the commands did not all succeed, so Ostrel stayed open; the log was saved to %1</source>
        <extracomment>Printed on the terminal; %1 is a file</extracomment>
        <translation>no todos los comandos terminaron bien, así que Ostrel se quedó abierto; el registro se guardó en %1</translation>
    </message>
</context>
<context>
    <name>DeadEntriesPlan</name>
    <message>
        <source>this start came from it</source>
        <extracomment>Why a firmware entry stays: the running system was started from it.</extracomment>
        <translation>este arranque procede de ella</translation>
    </message>
    <message>
        <source>the firmware starts it next (BootNext)</source>
        <extracomment>Why a firmware entry stays; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>el firmware la inicia en el próximo arranque (BootNext)</translation>
    </message>
    <message>
        <source>it is this Mint&apos;s entry</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>es la entrada de este Mint</translation>
    </message>
    <message>
        <source>it starts Windows on an attached drive</source>
        <extracomment>Why a firmware entry stays.</extracomment>
        <translation>inicia Windows en una unidad conectada</translation>
    </message>
    <message>
        <source>%1: an exact copy of Boot%2 (the same label, partition, file and data), which stays and starts the same.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001.</extracomment>
        <translation>%1: una copia exacta de Boot%2 (la misma etiqueta, partición, archivo y datos), que se conserva e inicia lo mismo.</translation>
    </message>
    <message>
        <source>%1 (%2): its partition %3 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the file it starts, %3 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1 (%2): su partición %3 no está en ninguna unidad conectada, así que no inicia nada.</translation>
    </message>
    <message>
        <source>%1: its partition %2 is on no attached drive, so it starts nothing.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 its partition&apos;s PARTUUID.</extracomment>
        <translation>%1: su partición %2 no está en ninguna unidad conectada, así que no inicia nada.</translation>
    </message>
    <message>
        <source>Remove dead firmware entries…</source>
        <translation>Quitar las entradas del firmware inservibles…</translation>
    </message>
    <message>
        <source>Remove dead firmware entries?</source>
        <translation>¿Quitar las entradas del firmware inservibles?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Este sistema no arrancó mediante UEFI, así que las entradas de arranque del firmware no se pueden usar desde aquí. No se cambió nada.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so none can be judged. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>No se pudieron leer las entradas de arranque del firmware (%1), así que no se puede evaluar ninguna. No se cambió nada.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>No se pudieron leer los dispositivos de bloques (%1), así que no se sabe si la partición de una entrada está en una unidad conectada, y no se quita ninguna entrada. No se cambió nada.</translation>
    </message>
    <message>
        <source>lsblk listed no partition with a PARTUUID, so whether an entry&apos;s partition is on an attached drive is not known, and no entry is removed. Nothing was changed.</source>
        <translation>lsblk no mostró ninguna partición con PARTUUID, así que no se sabe si la partición de una entrada está en una unidad conectada, y no se quita ninguna entrada. No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 stays although it is an exact copy of Boot%2: %3.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 the number of the entry it copies, such as 0001, %3 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 se conserva aunque es una copia exacta de Boot%2: %3.</translation>
    </message>
    <message>
        <source>%1 stays although its partition is on no attached drive: %2.</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;, %2 why it stays (such as &quot;it is this Mint&apos;s entry&quot;).</extracomment>
        <translation>%1 se conserva aunque su partición no está en ninguna unidad conectada: %2.</translation>
    </message>
    <message>
        <source>No firmware entry needs removing: every entry that names a partition starts one on an attached drive, and no two entries are exact copies of each other. Nothing was changed.</source>
        <translation>No hay que quitar ninguna entrada del firmware: cada entrada que indica una partición inicia una que está en una unidad conectada, y no hay dos entradas que sean copias exactas una de otra. No se cambió nada.</translation>
    </message>
    <message>
        <source>No firmware entry can be removed. %1 Nothing was changed.</source>
        <extracomment>%1 is one sentence or more, each telling why an entry stays.</extracomment>
        <translation>No se puede quitar ninguna entrada del firmware. %1 No se cambió nada.</translation>
    </message>
    <message>
        <source>Make the backup folder&apos;s parent</source>
        <translation>Crear la carpeta superior de la carpeta de copia de seguridad</translation>
    </message>
    <message>
        <source>Make a new backup folder</source>
        <translation>Crear una carpeta de copia de seguridad nueva</translation>
    </message>
    <message>
        <source>Save %1</source>
        <extracomment>%1 is a firmware variable&apos;s file, such as Boot0004-8be4df61-93ca-11d2-aa0d-00e098032b8c.</extracomment>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>%1 is a firmware entry such as &quot;Boot0004 ubuntu&quot;.</extracomment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>To write an entry back, in a terminal (dd hands the saved variable to the firmware in one piece, which creates it again; conv=excl stops it when an entry of that number exists by then):
%1
then put it back into the boot order with button 6.</source>
        <extracomment>%1 is one command line or more, each on its own line; dd and conv=excl are the commands&apos; own words.</extracomment>
        <translation>Para volver a escribir una entrada, en una terminal (dd entrega la variable guardada al firmware de una sola vez, lo que la vuelve a crear; conv=excl lo detiene si para entonces ya existe una entrada con ese número):
%1
y después vuelva a ponerla en el orden de arranque con el botón 6.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable, and BootOrder&apos;s, is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. BootOrder is the firmware variable&apos;s name; efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Por qué se quita cada entrada:
%1

Primero se copian en %2 la variable del firmware de cada entrada y la de BootOrder; no se quita ninguna entrada salvo que se hayan hecho todas las copias. efibootmgr -B también saca el número de la entrada del orden de arranque. La entrada de una unidad que solo está desconectada ahora parece igual que una inservible: si alguna de estas es de una unidad así (la unidad del Mint USB, por ejemplo), responda No y conecte antes esa unidad.</translation>
    </message>
    <message>
        <source>Why each entry goes:
%1

First each entry&apos;s firmware variable is copied into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry&apos;s number out of the boot order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of these is such a drive&apos;s (the USB Mint&apos;s drive, say), answer No and plug that drive in first.</source>
        <extracomment>%1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. efibootmgr -B is the command that removes an entry.</extracomment>
        <translation>Por qué se quita cada entrada:
%1

Primero se copia en %2 la variable del firmware de cada entrada; no se quita ninguna entrada salvo que se hayan hecho todas las copias. efibootmgr -B también saca el número de la entrada del orden de arranque. La entrada de una unidad que solo está desconectada ahora parece igual que una inservible: si alguna de estas es de una unidad así (la unidad del Mint USB, por ejemplo), responda No y conecte antes esa unidad.</translation>
    </message>
    <message>
        <source>The firmware&apos;s own entries, Windows&apos; entry on an attached drive, this Mint&apos;s entry, the entry this start came from and the one the firmware starts next are never removed.</source>
        <translation>Nunca se quitan las entradas propias del firmware, la entrada de Windows en una unidad conectada, la entrada de este Mint, la entrada de la que procede este arranque ni la que el firmware inicia en el próximo arranque.</translation>
    </message>
    <message>
        <source>The removed entries&apos; firmware variables are saved in %1.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Las variables del firmware de las entradas quitadas se guardan en %1.</translation>
    </message>
</context>
<context>
    <name>DebconfConfig</name>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>%1 ocupa más de %2 MiB</translation>
    </message>
</context>
<context>
    <name>DeepCleanPlan</name>
    <message>
        <source>Repair the package database first (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press the button again.</source>
        <extracomment>apt install --reinstall is the command&apos;s own words.</extracomment>
        <translation>Repare primero la base de datos de paquetes (una lista de archivos que falta vuelve cuando su paquete se reinstala con apt install --reinstall) y después pulse el botón de nuevo.</translation>
    </message>
    <message>
        <source>7. Deep clean GRUB (undo Boot-Repair mess)</source>
        <translation>7. Limpieza a fondo de GRUB (deshacer el desorden de Boot-Repair)</translation>
    </message>
    <message>
        <source>Deep clean GRUB?</source>
        <translation>¿Hacer una limpieza a fondo de GRUB?</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.</source>
        <translation>No hay ninguna ESP montada en /boot/efi, así que GRUB no se puede reinstalar después de la limpieza. Corrija primero el montaje de la ESP.</translation>
    </message>
    <message>
        <source>dpkg is not installed, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <translation>dpkg no está instalado, así que los scripts de /etc/grub.d que no pertenecen a ningún paquete no se pueden distinguir de los empaquetados. No se cambió nada.</translation>
    </message>
    <message>
        <source>GRUB rebuilt from scratch. Reboot to verify the menu.</source>
        <translation>GRUB se ha reconstruido desde cero. Reinicie para comprobar el menú.</translation>
    </message>
    <message>
        <source>Cannot read /etc/grub.d: %1</source>
        <extracomment>%1 is the system&apos;s error, such as &quot;[Errno 13] Permission denied: &apos;/etc/grub.d&apos;&quot;.</extracomment>
        <translation>No se puede leer /etc/grub.d: %1</translation>
    </message>
    <message>
        <source>The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown as \xNN), so the deep clean cannot name them in its commands:
    %1
Rename them by hand and press the button again. Nothing was changed.</source>
        <extracomment>%1 is a list of file paths, one a line, each indented by four spaces.</extracomment>
        <translation>Los nombres de estos archivos de /etc/grub.d no son UTF-8 válido (los bytes extraños se muestran como \xNN), así que la limpieza a fondo no puede nombrarlos en sus comandos:
    %1
Cámbieles el nombre a mano y pulse el botón de nuevo. No se cambió nada.</translation>
    </message>
    <message>
        <source>dpkg printed no error message.</source>
        <translation>dpkg no mostró ningún mensaje de error.</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s own error message.</extracomment>
        <translation>dpkg dijo: %1</translation>
    </message>
    <message>
        <source>%1, so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing was changed.</source>
        <extracomment>%1 tells how dpkg -S failed, such as &quot;dpkg -S failed with exit status 2&quot;.</extracomment>
        <translation>%1, así que los scripts de /etc/grub.d que no pertenecen a ningún paquete no se pueden distinguir de los empaquetados. No se cambió nada.</translation>
    </message>
    <message>
        <source>Create backup folder</source>
        <translation>Crear la carpeta de copia de seguridad</translation>
    </message>
    <message>
        <source>Quarantine %1</source>
        <extracomment>%1 is the name of a script in /etc/grub.d, such as 25_custom_efi.</extracomment>
        <translation>Poner en cuarentena %1</translation>
    </message>
    <message>
        <source>Set aside the old /boot/grub</source>
        <translation>Apartar el /boot/grub antiguo</translation>
    </message>
    <message>
        <source>Reinstall GRUB (recreates /boot/grub)</source>
        <translation>Reinstalar GRUB (vuelve a crear /boot/grub)</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Regenerar el menú de arranque</translation>
    </message>
    <message>
        <source>No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.</source>
        <translation>No se encontraron scripts ajenos en /etc/grub.d: solo se reconstruirá /boot/grub.</translation>
    </message>
    <message>
        <source>Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair leftovers):</source>
        <extracomment>A heading; the scripts&apos; names follow it, one a line.</extracomment>
        <translation>Scripts ajenos encontrados en /etc/grub.d (no pertenecen a ningún paquete; normalmente restos de Boot-Repair):</translation>
    </message>
    <message>
        <source>NOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if the mess persists:</source>
        <extracomment>A heading; the files&apos; paths follow it, one a line.</extracomment>
        <translation>NOTA: estos archivos estándar contienen entradas de menú personalizadas y NO se tocarán; revíselos a mano si el desorden continúa:</translation>
    </message>
    <message>
        <source>NOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was reinstalled), so there is nothing to set aside; GRUB recreates it.</source>
        <translation>NOTA: /boot/grub no existe (puede que una ejecución anterior se detuviera antes de reinstalar GRUB), así que no hay nada que apartar; GRUB lo vuelve a crear.</translation>
    </message>
    <message>
        <source>FACTORY RESET of GRUB for the currently booted system.</source>
        <translation>RESTABLECIMIENTO DE FÁBRICA de GRUB para el sistema arrancado actualmente.</translation>
    </message>
    <message>
        <source>Everything moved is kept in %1/ -- nothing is deleted. After the clean, GRUB is reinstalled and the menu rebuilt, so you should reboot and verify before doing anything else.

WARNING: if this fails partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on battery power.</source>
        <extracomment>%1 is the backup folder, /var/backups/ostrel.</extracomment>
        <translation>Todo lo que se mueve se conserva en %1/: no se borra nada. Después de la limpieza, GRUB se reinstala y el menú se reconstruye, así que debería reiniciar y comprobarlo antes de hacer cualquier otra cosa.

AVISO: si esto falla a medias (p. ej., un corte de corriente durante la ejecución), puede que el sistema no arranque hasta que se repare desde un USB en vivo. No lo ejecute con el equipo funcionando con batería.</translation>
    </message>
</context>
<context>
    <name>DeviceAncestry</name>
    <message>
        <source>%1 on %2</source>
        <extracomment>A device and what it is built on: &quot;/dev/mapper/vg-root on /dev/nvme0n1p3, /dev/sda1&quot;</extracomment>
        <translation>%1 sobre %2</translation>
    </message>
</context>
<context>
    <name>DiagnoseSummary</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Nothing wrong found: this machine should start the GRUB menu.</source>
        <translation>No se encontró ningún problema: este equipo debería mostrar el menú de GRUB al arrancar.</translation>
    </message>
    <message>
        <source>The summary could not be made: %1</source>
        <extracomment>%1 is why a query tool could not be started</extracomment>
        <translation>No se pudo elaborar el resumen: %1</translation>
    </message>
</context>
<context>
    <name>DpkgSearchErrors</name>
    <message>
        <source>%1 printed a warning or an error besides its answer</source>
        <extracomment>%1 is the command dpkg -S</extracomment>
        <translation>%1 mostró un aviso o un error además de su respuesta</translation>
    </message>
    <message>
        <source>%1 failed with exit status %2</source>
        <extracomment>%1 is the command dpkg -S, %2 its exit status</extracomment>
        <translation>%1 falló con el estado de salida %2</translation>
    </message>
    <message>
        <source>%1 was killed by signal %2</source>
        <extracomment>%1 is the command dpkg -S, %2 a signal&apos;s number</extracomment>
        <translation>%1 fue terminado por la señal %2</translation>
    </message>
</context>
<context>
    <name>EfiVariableFile</name>
    <message>
        <source>it is larger than %1 bytes</source>
        <extracomment>Why a firmware variable was not read; %1 is a number of bytes</extracomment>
        <translation>ocupa más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>EfivarsSpace</name>
    <message>
        <source>%1 does not exist</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 cannot be listed</source>
        <extracomment>%1 is the folder of the firmware&apos;s variables, /sys/firmware/efi/efivars</extracomment>
        <translation>no se puede listar el contenido de %1</translation>
    </message>
</context>
<context>
    <name>EspFindings</name>
    <message>
        <source>This USB system mounts the internal drive&apos;s ESP at /boot/efi, so it boots only on this machine. → press 5 (it switches /etc/fstab to the USB drive&apos;s own ESP), then press 5 again.</source>
        <translation>Este sistema USB monta la ESP del disco interno en /boot/efi, así que solo arranca en este equipo. → pulse 5 (cambia /etc/fstab a la propia ESP de la unidad USB) y después pulse 5 de nuevo.</translation>
    </message>
    <message>
        <source>GRUB with shim (EFI/ubuntu)</source>
        <translation>GRUB con shim (EFI/ubuntu)</translation>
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
        <translation>el cargador de respaldo (EFI/BOOT/BOOTX64.EFI)</translation>
    </message>
    <message>
        <source>The ESP holds no boot loader. → press %1.</source>
        <extracomment>%1 is the button to press, 4 or 5</extracomment>
        <translation>La ESP no contiene ningún gestor de arranque. → pulse %1.</translation>
    </message>
    <message>
        <source>The ESP holds: %1.</source>
        <extracomment>%1 lists the boot loaders, such as &quot;GRUB with shim (EFI/ubuntu), Windows Boot Manager (EFI/Microsoft)&quot;</extracomment>
        <translation>La ESP contiene: %1.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), so other machines cannot boot it. → press 5.</source>
        <translation>La ESP de la unidad USB no tiene cargador de respaldo (EFI/BOOT/BOOTX64.EFI), así que otros equipos no pueden arrancarla. → pulse 5.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader (EFI/BOOT/BOOTX64.EFI) is older than GRUB&apos;s modules in /boot/grub/x86_64-efi: after the GRUB upgrade the drive may no longer boot. → press 5 again.</source>
        <translation>El cargador de respaldo de la unidad USB (EFI/BOOT/BOOTX64.EFI) es más antiguo que los módulos de GRUB de /boot/grub/x86_64-efi: tras la actualización de GRUB puede que la unidad ya no arranque. → pulse 5 de nuevo.</translation>
    </message>
    <message>
        <source>The USB drive&apos;s fallback loader is as new as GRUB&apos;s modules.</source>
        <translation>El cargador de respaldo de la unidad USB es tan reciente como los módulos de GRUB.</translation>
    </message>
    <message>
        <source>The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start from it. → press 4.</source>
        <translation>La ESP interna no tiene GRUB en EFI/ubuntu, así que Mint no puede arrancar desde ella. → pulse 4.</translation>
    </message>
    <message>
        <source>EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so the firmware cannot start GRUB from it. → press 4%1.</source>
        <extracomment>%1 is empty or says how button 4 works from here (&quot;, which from here repairs ...&quot;)</extracomment>
        <translation>EFI/ubuntu/grubx64.efi de la ESP está dañado (no es un programa EFI), así que el firmware no puede iniciar GRUB desde él. → pulse 4%1.</translation>
    </message>
    <message>
        <source>lsblk listed no block device</source>
        <translation>lsblk no mostró ningún dispositivo de bloques</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked, and whether a drive has one was not checked (%1).</source>
        <extracomment>%1 is why the drives could not be listed</extracomment>
        <translation>No hay ninguna ESP montada en /boot/efi, así que no se pueden comprobar los gestores de arranque, y no se comprobó si alguna unidad tiene una (%1).</translation>
    </message>
    <message>
        <source>No drive of this machine has an EFI System Partition (ESP), so there is nowhere to install a UEFI boot loader: this system starts in legacy BIOS mode, and buttons 4, 5, 7 and 8 cannot help it. → to start it through UEFI, an ESP must be created first (a FAT32 partition of at least 100 MiB, flagged &quot;esp&quot;, e.g. with GParted), mounted at /boot/efi, then press 4.</source>
        <translation>Ningún disco de este equipo tiene una partición del sistema EFI (ESP), así que no hay dónde instalar un gestor de arranque UEFI: este sistema arranca en modo BIOS heredado (legacy), y los botones 4, 5, 7 y 8 no pueden ayudarle. → para arrancarlo mediante UEFI, primero hay que crear una ESP (una partición FAT32 de al menos 100 MiB, con el indicador «esp», p. ej. con GParted) y montarla en /boot/efi; después pulse 4.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 is an ESP, but it is not mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>No hay ninguna ESP montada en /boot/efi, así que no se pueden comprobar los gestores de arranque (%1 es una ESP, pero no está montada ahí). → móntela (sudo mount /boot/efi) y pulse 1 de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 are ESPs, but none is mounted there). → mount it (sudo mount /boot/efi) and press 1 again.</source>
        <extracomment>%1 lists partitions, such as &quot;sda1, sdb1&quot;</extracomment>
        <translation>
            <numerusform>No hay ninguna ESP montada en /boot/efi, así que no se pueden comprobar los gestores de arranque (%1 son ESP, pero ninguna está montada ahí). → monte la ESP (sudo mount /boot/efi) y pulse 1 de nuevo.</numerusform>
            <numerusform>No hay ninguna ESP montada en /boot/efi, así que no se pueden comprobar los gestores de arranque (%1 son ESP, pero ninguna está montada ahí). → monte la ESP (sudo mount /boot/efi) y pulse 1 de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The mount table could not be read (%1), so where the running system and the ESP are was not checked.</source>
        <extracomment>%1 is why findmnt could not list the mounts</extracomment>
        <translation>No se pudo leer la tabla de montaje (%1), así que no se comprobó dónde están el sistema en ejecución y la ESP.</translation>
    </message>
    <message>
        <source>on a drive that was not identified</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>en una unidad que no se identificó</translation>
    </message>
    <message>
        <source>on the external USB drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sdb1&quot;) in the lines about it</extracomment>
        <translation>en la unidad USB externa</translation>
    </message>
    <message>
        <source>on the internal drive</source>
        <extracomment>Where the ESP is, put after its name (such as &quot;sda1&quot;) in the lines about it</extracomment>
        <translation>en el disco interno</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a GRUB install. → make room on it before pressing 4, 5, 7 or 8.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>La ESP de /boot/efi (%1, %2) solo tiene %3 MiB libres, demasiado poco para instalar GRUB. → libere espacio en ella antes de pulsar 4, 5, 7 u 8.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2, %3 MiB free.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;), %3 a size in MiB</extracomment>
        <translation>La ESP de /boot/efi es %1 %2, con %3 MiB libres.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is %1 %2.</source>
        <extracomment>%1 is a partition such as sda1, %2 where it is (&quot;on the internal drive&quot;)</extracomment>
        <translation>La ESP de /boot/efi es %1 %2.</translation>
    </message>
    <message>
        <source>Only root can read the files on the ESP at /boot/efi, so its boot loaders were not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <translation>Solo root puede leer los archivos de la ESP de /boot/efi, así que no se comprobaron sus gestores de arranque. → para una comprobación completa, inicie Ostrel como root (sudo ostrel en una terminal) y pulse 1.</translation>
    </message>
</context>
<context>
    <name>FallbackFixJudgement</name>
    <message>
        <source>This system was not started through UEFI, so it has no fallback loader to set.</source>
        <translation>Este sistema no se arrancó mediante UEFI, así que no tiene ningún cargador de respaldo que establecer.</translation>
    </message>
    <message>
        <source>This is not the internal Mint: run this from the internal Mint, whose loader in EFI/ubuntu it copies.</source>
        <translation>Este no es el Mint interno: ejecute esto desde el Mint interno, cuyo cargador de EFI/ubuntu es el que se copia.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;lsblk -f&apos;), then retry.</source>
        <translation>No hay ninguna ESP montada en /boot/efi. Monte primero ahí su partición del sistema EFI (compruébelo con &apos;lsblk -f&apos;) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The drive of the ESP at /boot/efi could not be told, so whether it is the internal drive&apos;s is unknown.</source>
        <translation>No se pudo determinar la unidad de la ESP de /boot/efi, así que no se sabe si es la del disco interno.</translation>
    </message>
    <message>
        <source>The ESP at /boot/efi is on a USB drive: button 5 sets a USB drive&apos;s fallback loader.</source>
        <translation>La ESP de /boot/efi está en una unidad USB: el botón 5 establece el cargador de respaldo de una unidad USB.</translation>
    </message>
    <message>
        <source>The boot order begins with Boot%1 %2, but this start came from Boot%3: this firmware may not follow its boot order.</source>
        <extracomment>%1 and %2 are the number and label of Mint&apos;s entry, %3 the number of the entry this start came from</extracomment>
        <translation>El orden de arranque empieza por Boot%1 %2, pero este arranque procede de Boot%3: puede que este firmware no siga su orden de arranque.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFinding</name>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is %1.</source>
        <extracomment>%1 is the loader&apos;s name, such as shim or GRUB</extracomment>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, es %1.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu. → press 5.</source>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, es Windows Boot Manager, no shim ni GRUB: un firmware que pierda u omita la entrada «ubuntu» inicia Windows desde él, sin el menú de GRUB. → pulse 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware that loses or skips the &quot;ubuntu&quot; entry starts Windows from it, without the GRUB menu.</source>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, es Windows Boot Manager, no shim ni GRUB: un firmware que pierda u omita la entrada «ubuntu» inicia Windows desde él, sin el menú de GRUB.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is neither shim, GRUB nor Windows Boot Manager.</source>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, no es shim, ni GRUB, ni Windows Boot Manager.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program). → press 5.</source>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, está dañado (no es un programa EFI). → pulse 5.</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program).</source>
        <translation>El cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, está dañado (no es un programa EFI).</translation>
    </message>
    <message>
        <source>The ESP&apos;s fallback loader EFI/BOOT/BOOTX64.EFI could not be read (%1), so which loader it is was not checked.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se pudo leer el cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI (%1), así que no se comprobó qué cargador es.</translation>
    </message>
</context>
<context>
    <name>FallbackLoaderFixPlan</name>
    <message>
        <source>Start Mint by the fallback path…</source>
        <translation>Arrancar Mint por la ruta de respaldo…</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the fallback loader?</source>
        <translation>¿Instalar el cargador de Mint como cargador de respaldo?</translation>
    </message>
    <message>
        <source>Install Mint&apos;s loader as the ESP&apos;s fallback loader</source>
        <translation>Instalar el cargador de Mint como cargador de respaldo de la ESP</translation>
    </message>
    <message>
        <source>Many firmwares (HP, some Lenovo and MSI machines) start only the ESP&apos;s fallback loader, EFI/BOOT/BOOTX64.EFI, or put Windows back first after its updates. This copies Mint&apos;s own loader from EFI/ubuntu (shim, GRUB, MokManager and GRUB&apos;s small grub.cfg, the files the &quot;ubuntu&quot; entry starts) into EFI/BOOT, BOOTX64.EFI being shim (or GRUB without shim). Such a firmware then starts the GRUB menu, which offers Windows too. Nothing is deleted: what EFI/BOOT holds now (often Windows&apos; own copy of its boot manager) is first copied to %1, and no firmware entry changes.

To undo it, copy that folder back:
    %2

Windows can also be told to start Mint itself: in an administrator&apos;s command prompt in Windows,
    %3
(Ostrel does not run that.)</source>
        <extracomment>%1 is the folder EFI/BOOT is kept in, such as EFI/BOOT-kept-by-ostrel-&lt;number&gt;; %2 is the Linux command that copies it back, %3 the Windows command that makes Windows start Mint, each on a line of its own.</extracomment>
        <translation>Muchos firmwares (HP, algunos equipos Lenovo y MSI) solo inician el cargador de respaldo de la ESP, EFI/BOOT/BOOTX64.EFI, o vuelven a poner Windows en primer lugar tras sus actualizaciones. Esto copia el propio cargador de Mint desde EFI/ubuntu (shim, GRUB, MokManager y el pequeño grub.cfg de GRUB, los archivos que inicia la entrada «ubuntu») en EFI/BOOT, de modo que BOOTX64.EFI sea shim (o GRUB sin shim). Un firmware así inicia entonces el menú de GRUB, que también ofrece Windows. No se borra nada: lo que contiene ahora EFI/BOOT (a menudo la propia copia de Windows de su gestor de arranque) se copia primero en %1, y no cambia ninguna entrada del firmware.

Para deshacerlo, vuelva a copiar esa carpeta:
    %2

También se puede indicar a Windows que inicie Mint por sí mismo: en un símbolo del sistema de administrador en Windows,
    %3
(Ostrel no ejecuta eso.)</translation>
    </message>
</context>
<context>
    <name>ForumReport</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as lsblk</extracomment>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>exit status %1</source>
        <extracomment>%1 is the program&apos;s exit status, a number</extracomment>
        <translation>estado de salida %1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <extracomment>%1 is a file such as /boot/grub/grub.cfg, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>GRUB menu entries</source>
        <translation>Entradas del menú de GRUB</translation>
    </message>
    <message>
        <source>GRUB settings</source>
        <translation>Configuración de GRUB</translation>
    </message>
    <message>
        <source>on</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>Secure Boot state</comment>
        <extracomment>Whether Secure Boot is on, under the report&apos;s &quot;Secure Boot&quot; heading</extracomment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <comment>Secure Boot state</comment>
        <extracomment>%1 is why the Secure Boot variable could not be read</extracomment>
        <translation>desconocido (%1)</translation>
    </message>
    <message>
        <source>Secure Boot</source>
        <translation>Secure Boot</translation>
    </message>
    <message>
        <source>Replaced: the host name by %1, the user name by %2, the disks&apos; serial numbers by %3, network addresses (MAC) by %4.</source>
        <extracomment>%1 to %4 are the placeholders the report carries instead: keep each where its name is</extracomment>
        <translation>Se ha sustituido: el nombre del equipo por %1, el nombre de usuario por %2, los números de serie de los discos por %3 y las direcciones de red (MAC) por %4.</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>The report is on the clipboard, wrapped for a forum post: paste it there (Ctrl+V).</source>
        <translation>El informe está en el portapapeles, con el formato de una publicación de foro: péguelo allí (Ctrl+V).</translation>
    </message>
    <message>
        <source>%1 report.</source>
        <extracomment>%1 is the program&apos;s name and version, such as &quot;Ostrel 3.2.0&quot;</extracomment>
        <translation>Informe de %1.</translation>
    </message>
    <message>
        <source>Block devices</source>
        <translation>Dispositivos de bloques</translation>
    </message>
    <message>
        <source>Firmware boot entries</source>
        <translation>Entradas de arranque del firmware</translation>
    </message>
    <message>
        <source>Mounts</source>
        <translation>Montajes</translation>
    </message>
</context>
<context>
    <name>GrubAnswersStep</name>
    <message>
        <source>Keep the GRUB package&apos;s answers in the log, then set them for this USB drive</source>
        <translation>Guardar en el registro las respuestas del paquete de GRUB y después establecerlas para esta unidad USB</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry, renew the fallback loader and install only to this drive&apos;s ESP.</source>
        <translation>También establece las respuestas del paquete de GRUB para que las actualizaciones de GRUB en este sistema USB no escriban ninguna entrada de arranque del firmware, renueven el cargador de respaldo e instalen solo en la ESP de esta unidad.</translation>
    </message>
    <message>
        <source>It also sets the GRUB package&apos;s answers so that GRUB updates on this USB system write no firmware boot entry and renew the fallback loader. This ESP has no /dev/disk/by-id name that Ostrel can use, so %1 is left as it is.</source>
        <extracomment>%1 is the package&apos;s question, grub-efi/install_devices.</extracomment>
        <translation>También establece las respuestas del paquete de GRUB para que las actualizaciones de GRUB en este sistema USB no escriban ninguna entrada de arranque del firmware y renueven el cargador de respaldo. Esta ESP no tiene ningún nombre en /dev/disk/by-id que Ostrel pueda usar, así que %1 se deja como está.</translation>
    </message>
    <message>
        <source>The answers as they were go into the log first (%1). Of these lines, each is set only where this system&apos;s GRUB package has its question:</source>
        <extracomment>%1 is the command that lists the answers, debconf-show grub-efi-amd64; the lines follow, one a line.</extracomment>
        <translation>Las respuestas tal como estaban se guardan primero en el registro (%1). De estas líneas, cada una solo se establece donde el paquete de GRUB de este sistema tiene esa pregunta:</translation>
    </message>
    <message>
        <source>If they cannot be set, the log says so, and the commands after this one still run.</source>
        <translation>Si no se pueden establecer, el registro lo indica, y los comandos que siguen a este se ejecutan igualmente.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers were not set (see above), so GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Press button 5 again while no package manager runs (it holds the answers locked).</source>
        <translation>No se establecieron las respuestas del paquete de GRUB (vea más arriba), así que las actualizaciones de GRUB en este sistema USB todavía pueden instalar en la ESP interna y escribir las entradas de arranque del firmware. Pulse el botón 5 de nuevo cuando no se esté ejecutando ningún gestor de paquetes (mantiene bloqueadas las respuestas).</translation>
    </message>
    <message>
        <source>None of the GRUB package&apos;s answers were set (see above): this USB system&apos;s GRUB package has none of their questions, so it is not %1, or no GRUB package is installed. GRUB updates on this USB system may still install to the internal ESP and write the firmware&apos;s boot entries. Check which GRUB packages it has (%2) before its next GRUB update.</source>
        <extracomment>%1 is the package that has these questions, grub-efi-amd64; %2 a command that lists the GRUB packages.</extracomment>
        <translation>No se estableció ninguna de las respuestas del paquete de GRUB (vea más arriba): el paquete de GRUB de este sistema USB no tiene ninguna de esas preguntas, así que no es %1, o no hay ningún paquete de GRUB instalado. Las actualizaciones de GRUB en este sistema USB todavía pueden instalar en la ESP interna y escribir las entradas de arranque del firmware. Compruebe qué paquetes de GRUB tiene (%2) antes de su próxima actualización de GRUB.</translation>
    </message>
</context>
<context>
    <name>GrubDefaults</name>
    <message>
        <source>line %1 of %2</source>
        <extracomment>Where a setting is: %1 is a line&apos;s number, %2 a file such as /etc/default/grub</extracomment>
        <translation>la línea %1 de %2</translation>
    </message>
    <message>
        <source>%1 goes on over the lines after it: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 continúa en las líneas siguientes: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain setting: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 no es un ajuste simple: %2</translation>
    </message>
    <message>
        <source>%1 needs the shell to work out its value: %2</source>
        <extracomment>%1 is &quot;line 3 of /etc/default/grub&quot;, %2 that line</extracomment>
        <translation>%1 necesita el intérprete de comandos (shell) para obtener su valor: %2</translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <extracomment>%1 is a file, %2 why it could not be read</extracomment>
        <translation>No se pudo leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be read (it is larger than %2 MiB)</source>
        <extracomment>%1 is a file, %2 a number of MiB</extracomment>
        <translation>No se pudo leer %1 (ocupa más de %2 MiB)</translation>
    </message>
    <message>
        <source>%1 could not be listed (%2)</source>
        <extracomment>%1 is a folder, %2 why it could not be listed</extracomment>
        <translation>No se pudo listar el contenido de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>GrubUpdateFindings</name>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries was not checked: the GRUB package has no %1 answer here.</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram</extracomment>
        <translation>No se comprobó si una actualización de GRUB en este sistema USB escribe las entradas de arranque del firmware: el paquete de GRUB no tiene aquí ninguna respuesta a %1.</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) was not checked: the GRUB package has no %1 or %2 answer here.</source>
        <extracomment>%1 and %2 are debconf questions such as grub2/force_efi_extra_removable</extracomment>
        <translation>No se comprobó si las actualizaciones de GRUB en este sistema USB renuevan su cargador de respaldo (EFI/BOOT/BOOTX64.EFI): el paquete de GRUB no tiene aquí ninguna respuesta a %1 ni a %2.</translation>
    </message>
    <message>
        <source>Whether a GRUB update on this USB system writes the firmware&apos;s boot entries is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/update_nvram, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>Que una actualización de GRUB en este sistema USB escriba las entradas de arranque del firmware depende del valor predeterminado del paquete de GRUB: %1 no tiene ninguna respuesta propia. → pulse 5 (establece esa respuesta en %2).</translation>
    </message>
    <message>
        <source>Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) is left to the GRUB package&apos;s default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).</source>
        <extracomment>%1 is a debconf question such as grub2/no_efi_extra_removable, %2 the answer button 5 sets (false or true)</extracomment>
        <translation>Que las actualizaciones de GRUB en este sistema USB renueven su cargador de respaldo (EFI/BOOT/BOOTX64.EFI) depende del valor predeterminado del paquete de GRUB: %1 no tiene ninguna respuesta propia. → pulse 5 (establece esa respuesta en %2).</translation>
    </message>
    <message>
        <source>Where a GRUB update on this USB system would install (%1, in the GRUB package&apos;s answer %2) was not checked: the block devices could not be read.</source>
        <extracomment>%1 lists devices as the answer names them, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>No se comprobó dónde instalaría una actualización de GRUB en este sistema USB (%1, en la respuesta %2 del paquete de GRUB): no se pudieron leer los dispositivos de bloques.</translation>
    </message>
    <message>
        <source>%1, named %2</source>
        <extracomment>%1 is a partition such as sda1, %2 the name the answer gives it (such as /dev/disk/by-id/...)</extracomment>
        <translation>%1, con el nombre %2</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would install to the internal ESP (%1, in the GRUB package&apos;s answer %2): the internal Mint would then start this drive&apos;s GRUB, and not start at all without the drive. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 lists partitions with their names in the answer, %2 is the debconf question grub-efi/install_devices</extracomment>
        <translation>Una actualización de GRUB en este sistema USB instalaría en la ESP interna (%1, en la respuesta %2 del paquete de GRUB): el Mint interno iniciaría entonces el GRUB de esta unidad, y sin la unidad no arrancaría en absoluto. → pulse 5 (establece esa respuesta en la ESP de esta unidad USB).</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answer %1 names %2, which could not be matched to an attached drive (unknown, not necessarily internal), so where a GRUB update on this USB system would install is not known. → press 5 (it sets that answer to this USB drive&apos;s ESP).</source>
        <extracomment>%1 is the debconf question grub-efi/install_devices, %2 the devices it names</extracomment>
        <translation>La respuesta %1 del paquete de GRUB indica %2, que no se pudo asociar a ninguna unidad conectada (desconocida, no necesariamente interna), así que no se sabe dónde instalaría una actualización de GRUB en este sistema USB. → pulse 5 (establece esa respuesta en la ESP de esta unidad USB).</translation>
    </message>
    <message>
        <source>A GRUB update on this USB system would also write the firmware&apos;s boot entries and can take the internal Mint&apos;s &quot;ubuntu&quot; entry: %1 is &quot;%2&quot;. → press 5 (it sets that answer to false).</source>
        <extracomment>%1 is the debconf question grub2/update_nvram, %2 its answer</extracomment>
        <translation>Una actualización de GRUB en este sistema USB también escribiría las entradas de arranque del firmware y puede apropiarse de la entrada «ubuntu» del Mint interno: %1 es «%2». → pulse 5 (establece esa respuesta en false).</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system would not renew its fallback loader (EFI/BOOT/BOOTX64.EFI), so after one the drive may no longer boot other machines: %1 is &quot;%2&quot;. → press 5 (it sets that answer to %3).</source>
        <extracomment>%1 is a debconf question, %2 its answer, %3 the answer button 5 sets (false or true)</extracomment>
        <translation>Las actualizaciones de GRUB en este sistema USB no renovarían su cargador de respaldo (EFI/BOOT/BOOTX64.EFI), así que después de una puede que la unidad ya no arranque en otros equipos: %1 es «%2». → pulse 5 (establece esa respuesta en %3).</translation>
    </message>
    <message>
        <source>Only root can read the GRUB package&apos;s answers (%1), so what GRUB updates on this USB system do was not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is debconf&apos;s file, /var/cache/debconf/config.dat</extracomment>
        <translation>Solo root puede leer las respuestas del paquete de GRUB (%1), así que no se comprobó qué hacen las actualizaciones de GRUB en este sistema USB. → para una comprobación completa, inicie Ostrel como root (sudo ostrel en una terminal) y pulse 1.</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers could not be read (%1), so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is why debconf&apos;s file could not be read</extracomment>
        <translation>No se pudieron leer las respuestas del paquete de GRUB (%1), así que no se comprobó qué hacen las actualizaciones de GRUB en este sistema USB.</translation>
    </message>
    <message>
        <source>not read</source>
        <translation>no leídas</translation>
    </message>
    <message>
        <source>The GRUB package&apos;s answers hold none of %1&apos;s settings, so what GRUB updates on this USB system do was not checked.</source>
        <extracomment>%1 is a package such as grub-efi-amd64</extracomment>
        <translation>Las respuestas del paquete de GRUB no contienen ningún ajuste de %1, así que no se comprobó qué hacen las actualizaciones de GRUB en este sistema USB.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system write no firmware boot entry and renew its fallback loader.</source>
        <translation>Las actualizaciones de GRUB en este sistema USB no escriben ninguna entrada de arranque del firmware y renuevan su cargador de respaldo.</translation>
    </message>
    <message>
        <source>GRUB updates on this USB system install only to USB drives (%1), write no firmware boot entry and renew its fallback loader.</source>
        <extracomment>%1 lists partitions such as sdb1</extracomment>
        <translation>Las actualizaciones de GRUB en este sistema USB instalan solo en unidades USB (%1), no escriben ninguna entrada de arranque del firmware y renuevan su cargador de respaldo.</translation>
    </message>
</context>
<context>
    <name>InspectionsPlan</name>
    <message>
        <source>Block devices and filesystems</source>
        <translation>Dispositivos de bloques y sistemas de archivos</translation>
    </message>
    <message>
        <source>UEFI boot entries and order</source>
        <translation>Entradas y orden de arranque UEFI</translation>
    </message>
    <message>
        <source>Where is the ESP mounted?</source>
        <translation>¿Dónde está montada la ESP?</translation>
    </message>
    <message>
        <source>Which install owns EFI/ubuntu on this ESP?</source>
        <translation>¿A qué instalación pertenece EFI/ubuntu en esta ESP?</translation>
    </message>
    <message>
        <source>Currently booted root filesystem</source>
        <translation>Sistema de archivos raíz arrancado actualmente</translation>
    </message>
    <message>
        <source>Menu entries in current grub.cfg</source>
        <translation>Entradas del menú en el grub.cfg actual</translation>
    </message>
</context>
<context>
    <name>InternalRepairPlan</name>
    <message>
        <source>4. Reinstall GRUB -&gt; internal ESP</source>
        <translation>4. Reinstalar GRUB -&gt; ESP interna</translation>
    </message>
    <message>
        <source>Reinstall GRUB to internal ESP</source>
        <translation>Reinstalar GRUB en la ESP interna</translation>
    </message>
    <message>
        <source>8. Post-upgrade GRUB repair</source>
        <translation>8. Reparar GRUB tras una actualización</translation>
    </message>
    <message>
        <source>Post-upgrade GRUB repair</source>
        <translation>Reparar GRUB tras una actualización</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check with &apos;%1&apos;), then retry.</source>
        <extracomment>%1 is a command that lists the partitions, &apos;lsblk -f&apos;.</extracomment>
        <translation>No hay ninguna ESP montada en /boot/efi. Monte primero ahí su partición del sistema EFI (compruébelo con &apos;%1&apos;) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Run this while booted into your INTERNAL Mint.</source>
        <translation>Ejecute esto arrancado en su Mint INTERNO.</translation>
    </message>
    <message>
        <source>It reinstalls GRUB&apos;s EFI binary to the ESP at %1 and refreshes the NVRAM &apos;ubuntu&apos; entry so the internal drive boots on its own again. Then the menu is rebuilt.</source>
        <extracomment>%1 is the ESP&apos;s mount point, such as /boot/efi; &apos;ubuntu&apos; is the firmware entry&apos;s label.</extracomment>
        <translation>Reinstala el binario EFI de GRUB en la ESP de %1 y renueva la entrada &apos;ubuntu&apos; de la NVRAM para que el disco interno vuelva a arrancar por sí solo. Después se reconstruye el menú.</translation>
    </message>
    <message>
        <source>No ESP is mounted at /boot/efi.

Make sure you are booted into the INTERNAL Mint and that the EFI System Partition is mounted, then retry.</source>
        <translation>No hay ninguna ESP montada en /boot/efi.

Asegúrese de haber arrancado en el Mint INTERNO y de que la partición del sistema EFI esté montada; después vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>To repair the internal Mint from here, press button 4: it repairs it through a chroot.</source>
        <extracomment>The last paragraph of button 8&apos;s refusals, after the reason it refuses.</extracomment>
        <translation>Para reparar el Mint interno desde aquí, pulse el botón 4: lo repara mediante un chroot.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade. Boot into the internal Mint first, then run this action.

To restore the external drive&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/sdb2.</extracomment>
        <translation>Parece que ha arrancado desde una unidad USB (%1).

El botón 8 sirve para reparar el GRUB del disco INTERNO tras una actualización. Arranque primero en el Mint interno y después ejecute esta acción.

Para restaurar el cargador portátil de la unidad externa, use en su lugar el botón 5.</translation>
    </message>
    <message>
        <source>You appear to be booted from a memory card (%1).

Button 8 is meant to repair the INTERNAL drive&apos;s GRUB after an upgrade, and a card can be pulled out. Boot into the internal Mint first, then run this action.

If this is the machine&apos;s built-in eMMC storage rather than a card, use button 4 instead: it makes the same repair without this check.

To restore the card&apos;s portable loader, use button 5 instead.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/mmcblk0p2.</extracomment>
        <translation>Parece que ha arrancado desde una tarjeta de memoria (%1).

El botón 8 sirve para reparar el GRUB del disco INTERNO tras una actualización, y una tarjeta se puede extraer. Arranque primero en el Mint interno y después ejecute esta acción.

Si se trata del almacenamiento eMMC integrado del equipo y no de una tarjeta, use en su lugar el botón 4: hace la misma reparación sin esta comprobación.

Para restaurar el cargador portátil de la tarjeta, use en su lugar el botón 5.</translation>
    </message>
    <message>
        <source>Run this from the INTERNAL Mint with the external drive connected (so all systems appear in the rebuilt menu).</source>
        <translation>Ejecute esto desde el Mint INTERNO con la unidad externa conectada (para que todos los sistemas aparezcan en el menú reconstruido).</translation>
    </message>
    <message>
        <source>This will:
  1. Reinstall GRUB to the internal ESP
  2. Rebuild the boot menu

AFTER rebooting and verifying the internal menu is clean,
boot into the external Mint and press button 5 to restore
its portable self-boot loader.</source>
        <translation>Esto hará lo siguiente:
  1. Reinstalar GRUB en la ESP interna
  2. Reconstruir el menú de arranque

DESPUÉS de reiniciar y comprobar que el menú interno está limpio,
arranque en el Mint externo y pulse el botón 5 para restaurar
su cargador portátil autoarrancable.</translation>
    </message>
    <message>
        <source>Internal GRUB repaired and menu rebuilt.

NEXT STEP: reboot, verify the menu looks correct,
then boot into the external Mint and press button 5
to restore its portable boot loader.</source>
        <translation>GRUB interno reparado y menú reconstruido.

SIGUIENTE PASO: reinicie, compruebe que el menú es correcto
y después arranque en el Mint externo y pulse el botón 5
para restaurar su cargador de arranque portátil.</translation>
    </message>
    <message>
        <source>%1 (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 (ESP interna)</translation>
    </message>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Reconstruir el menú de arranque</translation>
    </message>
</context>
<context>
    <name>InternalRescuePlan</name>
    <message>
        <source>Bind %1 into it</source>
        <extracomment>A step&apos;s name; %1 is a folder of the running system, such as /dev, bound into the mounted internal system.</extracomment>
        <translation>Enlazar %1 dentro de él</translation>
    </message>
    <message>
        <source>%1 of the internal Mint (internal ESP)</source>
        <extracomment>A step&apos;s name; %1 is the command, grub-install.</extracomment>
        <translation>%1 del Mint interno (ESP interna)</translation>
    </message>
    <message>
        <source>Create the mount point</source>
        <translation>Crear el punto de montaje</translation>
    </message>
    <message>
        <source>Mount the internal root</source>
        <translation>Montar la raíz interna</translation>
    </message>
    <message>
        <source>Check that it is a Mint with GRUB and an ESP in its fstab</source>
        <translation>Comprobar que es un Mint con GRUB y con una ESP en su fstab</translation>
    </message>
    <message>
        <source>Mount its /boot, if its fstab has one</source>
        <translation>Montar su /boot, si su fstab tiene uno</translation>
    </message>
    <message>
        <source>Mount its ESP as its fstab says</source>
        <translation>Montar su ESP como indica su fstab</translation>
    </message>
    <message>
        <source>Show what is mounted</source>
        <translation>Mostrar lo que está montado</translation>
    </message>
    <message>
        <source>Check that its ESP is on an internal drive</source>
        <translation>Comprobar que su ESP está en un disco interno</translation>
    </message>
    <message>
        <source>%1 of the internal Mint</source>
        <extracomment>A step&apos;s name; %1 is the command, update-grub.</extracomment>
        <translation>%1 del Mint interno</translation>
    </message>
    <message>
        <source>Unmount the internal system</source>
        <translation>Desmontar el sistema interno</translation>
    </message>
    <message>
        <source>Repair the internal Mint</source>
        <translation>Reparar el Mint interno</translation>
    </message>
    <message>
        <source>Choose the internal Mint</source>
        <translation>Elegir el Mint interno</translation>
    </message>
    <message>
        <source>the system on %1 (%2)</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;: %1 is a device such as /dev/sdb2, %2 its drive&apos;s transport such as usb.</extracomment>
        <translation>el sistema en %1 (%2)</translation>
    </message>
    <message>
        <source>a live session</source>
        <extracomment>What the user is running, put into &quot;You are running %1, not the internal Mint.&quot;.</extracomment>
        <translation>una sesión en vivo</translation>
    </message>
    <message>
        <source>You are running %1, not the internal Mint. This repairs the internal Mint from here:

    %2

It is mounted at %3, with its /boot and its ESP as its own /etc/fstab mounts them. Inside it (chroot), its own grub-install reinstalls GRUB to its ESP under the id &apos;ubuntu&apos; and refreshes the firmware&apos;s &apos;ubuntu&apos; entry; its own update-grub rebuilds its menu. The checks stop the repair before grub-install when the mounted system is not a Mint with GRUB or its ESP is not on an internal drive. Everything is unmounted at the end, whatever happens before. The running system&apos;s own boot loader is not touched.</source>
        <extracomment>%1 is what the user is running (&quot;the system on /dev/sdb2 (usb)&quot; or &quot;a live session&quot;), %2 the internal system as the picker shows it, %3 the mount point, /run/ostrel/internal; &apos;ubuntu&apos; is GRUB&apos;s id and the firmware entry&apos;s label.</extracomment>
        <translation>Está ejecutando %1, no el Mint interno. Esto repara el Mint interno desde aquí:

    %2

Se monta en %3, con su /boot y su ESP tal como los monta su propio /etc/fstab. Dentro de él (chroot), su propio grub-install reinstala GRUB en su ESP con el identificador &apos;ubuntu&apos; y renueva la entrada &apos;ubuntu&apos; del firmware; su propio update-grub reconstruye su menú. Las comprobaciones detienen la reparación antes de grub-install si el sistema montado no es un Mint con GRUB o si su ESP no está en un disco interno. Al final se desmonta todo, pase lo que pase antes. No se toca el gestor de arranque del sistema en ejecución.</translation>
    </message>
    <message>
        <source>label &quot;%1&quot;</source>
        <extracomment>One of the properties of a file system in the picker&apos;s list; %1 is its label as the file system holds it.</extracomment>
        <translation>etiqueta «%1»</translation>
    </message>
    <message>
        <source>More than one Linux file system is on the internal drives. Which one is the internal Mint&apos;s root?
(A separate /boot is mounted from the root&apos;s own /etc/fstab; do not choose it.)</source>
        <translation>Hay más de un sistema de archivos Linux en los discos internos. ¿Cuál es la raíz del Mint interno?
(Un /boot separado se monta desde el propio /etc/fstab de la raíz; no lo elija.)</translation>
    </message>
    <message>
        <source>This system was not started through UEFI (legacy BIOS mode), so the internal Mint&apos;s firmware entry cannot be written from here. Start it again through the firmware&apos;s boot menu, choosing the drive&apos;s UEFI entry, then press 4.

Nothing was changed.</source>
        <translation>Este sistema no se arrancó mediante UEFI (modo BIOS heredado), así que la entrada del firmware del Mint interno no se puede escribir desde aquí. Vuelva a arrancarlo desde el menú de arranque del firmware, eligiendo la entrada UEFI de la unidad, y después pulse 4.

No se cambió nada.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked:
    %1

If the internal Mint is in it, unlock it first: click it in the file manager, which asks for its passphrase, or run
    %2
Then press 4 again. Ostrel never asks for the passphrase itself.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; %2 the command that unlocks the first.</extracomment>
        <translation>Hay una partición cifrada bloqueada en los discos internos:
    %1

Si el Mint interno está en ella, desbloquéela primero: haga clic en ella en el gestor de archivos, que pide su frase de contraseña, o ejecute
    %2
Después pulse 4 de nuevo. Ostrel nunca pide la frase de contraseña por sí mismo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives these are on:
    %1

Whether the internal Mint is among them is unknown, so nothing is repaired from here. Check with &apos;lsblk&apos; and try again.

Nothing was changed.</source>
        <extracomment>%1 is a list of partitions, one a line, each indented by four spaces; lsblk is the command that lists them.</extracomment>
        <translation>lsblk no indicó en qué unidades están estas particiones:
    %1

No se sabe si el Mint interno está entre ellas, así que no se repara nada desde aquí. Compruébelo con &apos;lsblk&apos; y vuelva a intentarlo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives: no ext4, btrfs or xfs file system lies on a drive other than the one this system runs from and the removable ones.

If the internal Mint is on LVM, activate its volume group first (%1), then press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is the command that activates LVM&apos;s volume groups.</extracomment>
        <translation>No se encontró ningún sistema Linux en los discos internos: no hay ningún sistema de archivos ext4, btrfs o xfs en una unidad que no sea aquella desde la que se ejecuta este sistema ni una extraíble.

Si el Mint interno está en LVM, active primero su grupo de volúmenes (%1) y después pulse 4 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>The drives could not be listed (%1), so the internal Mint cannot be found from here.

Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>No se pudo obtener la lista de unidades (%1), así que el Mint interno no se puede encontrar desde aquí.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Something is already mounted at Ostrel&apos;s own mount point:
    %1

An earlier repair may have left it there. Close whatever uses it, then unmount it (%2) and press 4 again.

Nothing was changed.</source>
        <extracomment>%1 is a list of mount points, one a line, each indented by four spaces; %2 the command that unmounts them.</extracomment>
        <translation>Ya hay algo montado en el punto de montaje propio de Ostrel:
    %1

Puede que lo dejara ahí una reparación anterior. Cierre lo que lo esté usando, desmóntelo (%2) y pulse 4 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Whether anything is mounted at %1 could not be read (%2), so the repair does not start.

Nothing was changed.</source>
        <extracomment>%1 is Ostrel&apos;s mount point, /run/ostrel/internal; %2 says why, as findmnt or the system told it.</extracomment>
        <translation>No se pudo saber si hay algo montado en %1 (%2), así que la reparación no empieza.

No se cambió nada.</translation>
    </message>
    <message>
        <source>The repair of the internal Mint did not finish. Its last step unmounts it whatever happened before; see its lines above. To check that nothing of it is still mounted:
    %1</source>
        <extracomment>%1 is the command that lists what is mounted under Ostrel&apos;s mount point.</extracomment>
        <translation>La reparación del Mint interno no terminó. Su último paso lo desmonta, pase lo que pase antes; vea sus líneas más arriba. Para comprobar que no queda nada suyo montado:
    %1</translation>
    </message>
</context>
<context>
    <name>InternalSystems</name>
    <message>
        <source>lsblk listed no devices</source>
        <translation>lsblk no mostró ningún dispositivo</translation>
    </message>
</context>
<context>
    <name>JoinedNames</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list: %1 is &quot;a&quot; or &quot;a, b&quot;, %2 the last item</extracomment>
        <translation>%1 y %2</translation>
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
        <translation>Está ejecutando una sesión en vivo (su «/» es una superposición en memoria).

«%1» actúa sobre el GRUB del sistema en ejecución, y una sesión en vivo no tiene ninguno que instalar: ejecutado desde aquí, escribiría un gestor de arranque para un sistema que desaparece en el próximo arranque.

Para reparar el Mint interno desde aquí, pulse el botón 4: lo repara mediante un chroot.

No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>LogFile</name>
    <message>
        <source>%1 is a symbolic link; Ostrel does not write through one. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 es un enlace simbólico; Ostrel no escribe a través de uno. Elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is not a regular file. Choose another name.</source>
        <extracomment>%1 is a file&apos;s name</extracomment>
        <translation>%1 no es un archivo normal. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Save log…</source>
        <translation>Guardar registro…</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Could not save the log to %1:
%2</source>
        <extracomment>%1 is a file, %2 why it could not be written</extracomment>
        <translation>No se pudo guardar el registro en %1:
%2</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
</context>
<context>
    <name>MachineFacts</name>
    <message>
        <source>the variable holds no value</source>
        <translation>la variable no contiene ningún valor</translation>
    </message>
    <message>
        <source>dpkg is not installed</source>
        <translation>dpkg no está instalado</translation>
    </message>
    <message>
        <source>it printed no error message</source>
        <translation>no mostró ningún mensaje de error</translation>
    </message>
    <message>
        <source>dpkg said: %1</source>
        <extracomment>%1 is the first line of dpkg&apos;s error message</extracomment>
        <translation>dpkg dijo: %1</translation>
    </message>
</context>
<context>
    <name>MenuRebuildPlan</name>
    <message>
        <source>Rebuild boot menu</source>
        <translation>Reconstruir el menú de arranque</translation>
    </message>
    <message>
        <source>Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. This action rewrites the menu only; it does not touch the EFI bootloader.</source>
        <translation>Consejo: si quiere que el Mint externo aparezca en el menú, conecte la unidad externa ANTES de ejecutar esto. Esta acción solo reescribe el menú; no toca el gestor de arranque EFI.</translation>
    </message>
</context>
<context>
    <name>NvramFindings</name>
    <message>
        <source>the firmware reports %1 free</source>
        <extracomment>The NVRAM&apos;s room, said after how many crash dumps it holds; %1 is a size such as &quot;12 KiB&quot;</extracomment>
        <translation>el firmware indica %1 libres</translation>
    </message>
    <message>
        <source>the firmware does not say how much room is left</source>
        <translation>el firmware no indica cuánto espacio queda</translation>
    </message>
    <message>
        <source>%1; %2: buttons 4, 7 and 8 refuse to run until they are gone, since a full NVRAM can lose the &quot;ubuntu&quot; entry. → delete them (%3), restart the computer, then press 1 again.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1; %2: los botones 4, 7 y 8 se niegan a ejecutarse hasta que se eliminen, porque una NVRAM llena puede perder la entrada «ubuntu». → elimínelos (%3), reinicie el equipo y después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>%1; %2, enough for now. → to free their space: %3, then restart.</source>
        <extracomment>%1 says how many crash dumps the NVRAM holds, %2 its room (&quot;the firmware reports 12 KiB free&quot;), %3 a command</extracomment>
        <translation>%1; %2, suficiente por ahora. → para liberar su espacio: %3 y después reinicie.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM: buttons 4, 7 and 8 refuse to run. → delete the firmware entries you no longer use (as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the computer, then press 1 again.</source>
        <extracomment>%1 is a size such as &quot;4 KiB&quot;</extracomment>
        <translation>El firmware indica solo %1 libres en su NVRAM: los botones 4, 7 y 8 se niegan a ejecutarse. → elimine las entradas del firmware que ya no use (como root, efibootmgr -b XXXX -B elimina la entrada XXXX), reinicie el equipo y después pulse 1 de nuevo.</translation>
    </message>
</context>
<context>
    <name>NvramGuard</name>
    <message>
        <source>This action runs grub-install, which rewrites the &quot;ubuntu&quot; firmware entry: when the NVRAM is full the new entry cannot be written, and the old one may already be deleted, so that the firmware would find no &quot;ubuntu&quot; entry at the next start.</source>
        <extracomment>A sentence placed inside the refusals when the NVRAM is full or nearly so</extracomment>
        <translation>Esta acción ejecuta grub-install, que reescribe la entrada «ubuntu» del firmware: cuando la NVRAM está llena, la entrada nueva no se puede escribir y puede que la antigua ya se haya eliminado, de modo que el firmware no encontraría ninguna entrada «ubuntu» en el próximo arranque.</translation>
    </message>
    <message>
        <source>The firmware&apos;s NVRAM holds 1 crash dump that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dump, such as &quot;12.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>La NVRAM del firmware contiene 1 volcado de fallo que Linux guardó ahí (dump-type0-..., %1 en total)</translation>
    </message>
    <message numerus="yes">
        <source>The firmware&apos;s NVRAM holds %n crash dumps that Linux saved there (dump-type0-..., %1 in all)</source>
        <extracomment>%1 is the size of the crash dumps, such as &quot;48.0 KiB&quot;; this begins a sentence that goes on after it</extracomment>
        <translation>
            <numerusform>La NVRAM del firmware contiene %n volcado de fallo que Linux guardó ahí (dump-type0-..., %1 en total)</numerusform>
            <numerusform>La NVRAM del firmware contiene %n volcados de fallo que Linux guardó ahí (dump-type0-..., %1 en total)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the firmware reports only %2 free. Crash dumps are the usual reason an NVRAM runs full. %3

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %4

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the risk of a rewrite, %4 a command</extracomment>
        <translation>%1; el firmware indica solo %2 libres. Los volcados de fallo son el motivo habitual de que una NVRAM se llene. %3

Elimine los volcados de fallo (registros de fallos anteriores del núcleo), reinicie el equipo para que el firmware libere su espacio y después pulse este botón de nuevo. En una terminal:
    %4

No se cambió nada.</translation>
    </message>
    <message>
        <source>%1, and the firmware does not say how much room is left. Crash dumps are the usual reason an NVRAM runs full. %2

Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware frees their space, then press this button again. In a terminal:
    %3

Nothing was changed.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the risk of a rewrite, %3 a command</extracomment>
        <translation>%1, y el firmware no indica cuánto espacio queda. Los volcados de fallo son el motivo habitual de que una NVRAM se llene. %2

Elimine los volcados de fallo (registros de fallos anteriores del núcleo), reinicie el equipo para que el firmware libere su espacio y después pulse este botón de nuevo. En una terminal:
    %3

No se cambió nada.</translation>
    </message>
    <message>
        <source>The firmware reports only %1 free in its NVRAM. %2

Make room first: delete the firmware entries you no longer use (%3 lists them; as root, %4 deletes entry XXXX), restart the computer so that the firmware frees their space, then press this button again.

Nothing was changed.</source>
        <extracomment>%1 is the free room, such as &quot;12.0 KiB&quot;, %2 the risk of a rewrite, %3 the program efibootmgr, %4 its command that deletes the entry numbered XXXX</extracomment>
        <translation>El firmware indica solo %1 libres en su NVRAM. %2

Primero haga sitio: elimine las entradas del firmware que ya no use (%3 las muestra; como root, %4 elimina la entrada XXXX), reinicie el equipo para que el firmware libere su espacio y después pulse este botón de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <extracomment>A size: %1 is a number such as 12.0</extracomment>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>NVRAM: whether the firmware&apos;s NVRAM has room for the &quot;ubuntu&quot; entry that grub-install writes could not be checked (%1).</source>
        <extracomment>%1 is why the firmware&apos;s variables could not be read</extracomment>
        <translation>NVRAM: no se pudo comprobar si la NVRAM del firmware tiene espacio para la entrada «ubuntu» que escribe grub-install (%1).</translation>
    </message>
    <message>
        <source>NVRAM: %1; the firmware reports %2 free, enough for the &quot;ubuntu&quot; entry. To free their space anyway: %3, then restart.</source>
        <extracomment>%1 is &quot;The firmware&apos;s NVRAM holds 3 crash dumps ...&quot;, %2 the free room, %3 the command that deletes them</extracomment>
        <translation>NVRAM: %1; el firmware indica %2 libres, suficiente para la entrada «ubuntu». Para liberar su espacio de todos modos: %3 y después reinicie.</translation>
    </message>
</context>
<context>
    <name>Ostrel</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>1. Diagnose (safe, read-only)</source>
        <translation>1. Diagnosticar (seguro, solo lectura)</translation>
    </message>
    <message>
        <source>2. Show boot menu entries (grub.cfg)</source>
        <translation>2. Mostrar las entradas del menú de arranque (grub.cfg)</translation>
    </message>
    <message>
        <source>3. Rebuild boot menu (update-grub)</source>
        <translation>3. Reconstruir el menú de arranque (update-grub)</translation>
    </message>
    <message>
        <source>6. Change UEFI boot order</source>
        <translation>6. Cambiar el orden de arranque UEFI</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Vaciar el registro</translation>
    </message>
    <message>
        <source>Red actions modify the system.
Each one shows its command and
asks for confirmation first.</source>
        <translation>Las acciones en rojo modifican el sistema.
Cada una muestra su comando y
pide confirmación antes.</translation>
    </message>
    <message>
        <source>Read it before you post it.</source>
        <translation>Léalo antes de publicarlo.</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Whatever was saved before the failure is in %1; the log above shows which entries were removed.</source>
        <extracomment>%1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.</extracomment>
        <translation>Lo que se guardó antes del fallo está en %1; el registro anterior muestra qué entradas se quitaron.</translation>
    </message>
    <message>
        <source>You asked for Mint&apos;s loader as the fallback loader.</source>
        <translation>Ha pedido el cargador de Mint como cargador de respaldo.</translation>
    </message>
</context>
<context>
    <name>OutputLines</name>
    <message>
        <source>[%1 more bytes of standard error were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[No se mostraron %1 bytes más de la salida de error estándar: Ostrel conserva los primeros %2 MiB de la salida de cada comando.]</translation>
    </message>
    <message>
        <source>[%1 more bytes of standard output were not shown: Ostrel keeps the first %2 MiB of each command&apos;s output.]</source>
        <extracomment>%1 is a number of bytes, %2 a number of MiB</extracomment>
        <translation>[No se mostraron %1 bytes más de la salida estándar: Ostrel conserva los primeros %2 MiB de la salida de cada comando.]</translation>
    </message>
</context>
<context>
    <name>PeSections</name>
    <message>
        <source>the headers are longer than the file</source>
        <translation>las cabeceras son más largas que el archivo</translation>
    </message>
    <message>
        <source>not an EFI program (no MZ header)</source>
        <translation>no es un programa EFI (no tiene cabecera MZ)</translation>
    </message>
    <message>
        <source>the PE header lies past the end of the headers</source>
        <translation>la cabecera PE está más allá del final de las cabeceras</translation>
    </message>
    <message>
        <source>not an EFI program (no PE signature)</source>
        <translation>no es un programa EFI (no tiene firma PE)</translation>
    </message>
    <message>
        <source>the header claims %1 sections</source>
        <extracomment>%1 is a number of sections, more than any EFI program has</extracomment>
        <translation>la cabecera declara %1 secciones</translation>
    </message>
    <message>
        <source>not an EFI program (unknown optional header)</source>
        <translation>no es un programa EFI (cabecera opcional desconocida)</translation>
    </message>
    <message>
        <source>the section table lies past the end of the headers</source>
        <translation>la tabla de secciones está más allá del final de las cabeceras</translation>
    </message>
    <message>
        <source>section %1 lies past the end of the file (cut short?)</source>
        <extracomment>%1 is a section&apos;s name, such as .sbat</extracomment>
        <translation>la sección %1 está más allá del final del archivo (¿está truncado?)</translation>
    </message>
    <message>
        <source>the signature lies past the end of the file (cut short?)</source>
        <translation>la firma está más allá del final del archivo (¿está truncado?)</translation>
    </message>
</context>
<context>
    <name>PortableInstallPlan</name>
    <message>
        <source>No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition mounted there.</source>
        <translation>No hay ninguna ESP montada en /boot/efi. La unidad externa necesita su propia pequeña partición EFI FAT32 montada ahí.</translation>
    </message>
    <message>
        <source>5. Make external drive self-booting</source>
        <translation>5. Hacer autoarrancable la unidad externa</translation>
    </message>
    <message>
        <source>Wrong system for this action</source>
        <translation>Sistema equivocado para esta acción</translation>
    </message>
    <message>
        <source>Install portable GRUB (--removable)</source>
        <extracomment>--removable is grub-install&apos;s option.</extracomment>
        <translation>Instalar GRUB portátil (--removable)</translation>
    </message>
    <message>
        <source>Could not snapshot NVRAM before install -- verify boot order with button 6.</source>
        <translation>No se pudo tomar una instantánea de la NVRAM antes de la instalación: compruebe el orden de arranque con el botón 6.</translation>
    </message>
    <message>
        <source>A command failed (see above), so the boot order may not have been restored: the restore runs only after a successful install and menu rebuild. Check the boot order with button 6.</source>
        <translation>Falló un comando (vea más arriba), así que puede que el orden de arranque no se haya restaurado: la restauración solo se ejecuta tras una instalación y una reconstrucción del menú correctas. Compruebe el orden de arranque con el botón 6.</translation>
    </message>
    <message>
        <source>The boot order was not restored: the command before it did not end normally (see above). Check the boot order with button 6.</source>
        <translation>No se restauró el orden de arranque: el comando anterior no terminó con normalidad (vea más arriba). Compruebe el orden de arranque con el botón 6.</translation>
    </message>
    <message>
        <source>Fix ESP configuration?</source>
        <translation>¿Corregir la configuración de la ESP?</translation>
    </message>
    <message>
        <source>ESP switched to the external drive. Press button 5 again to install the portable loader.</source>
        <translation>La ESP se ha cambiado a la unidad externa. Pulse el botón 5 de nuevo para instalar el cargador portátil.</translation>
    </message>
    <message>
        <source>External drive has no EFI partition</source>
        <translation>La unidad externa no tiene partición EFI</translation>
    </message>
    <message>
        <source>The administrator password was not given (pkexec exited %1: the request was dismissed or refused), so nothing ran and the boot order was not changed.</source>
        <extracomment>%1 is pkexec&apos;s exit status, such as 126.</extracomment>
        <translation>No se dio la contraseña de administrador (pkexec terminó con %1: la solicitud se descartó o se rechazó), así que no se ejecutó nada y no se cambió el orden de arranque.</translation>
    </message>
    <message>
        <source>You are currently booted from an INTERNAL drive (%1, %2).

This action makes an external USB drive self-booting, and must be run from the Mint installed ON that external drive.

Reboot, choose the external Mint in the GRUB menu, then press this button again.</source>
        <extracomment>%1 is the running system&apos;s device, such as /dev/nvme0n1p2, %2 its drive&apos;s transport, such as nvme.</extracomment>
        <translation>Ha arrancado desde un disco INTERNO (%1, %2).

Esta acción hace autoarrancable una unidad USB externa, y debe ejecutarse desde el Mint instalado EN esa unidad externa.

Reinicie, elija el Mint externo en el menú de GRUB y después pulse este botón de nuevo.</translation>
    </message>
    <message>
        <source>Detected setup:
    Running system:  %1  (%2)
    ESP partition:   %3  (%4)
Both should be on the external USB drive.

Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive self-contained: bootable from any UEFI machine&apos;s firmware boot menu (F12).

The internal drive&apos;s NVRAM boot priority will be automatically preserved so it still boots on its own when the external drive is unplugged.</source>
        <extracomment>%1 and %3 are devices, such as /dev/sdb2 and /dev/sdb1, %2 and %4 their drives&apos; transports, such as usb.</extracomment>
        <translation>Configuración detectada:
    Sistema en ejecución:  %1  (%2)
    Partición ESP:         %3  (%4)
Ambos deberían estar en la unidad USB externa.

Instala GRUB en la ruta de respaldo EFI/BOOT/BOOTX64.EFI de esa ESP, lo que hace la unidad autónoma: arrancable desde el menú de arranque del firmware (F12) de cualquier equipo UEFI.

La prioridad de arranque del disco interno en la NVRAM se conservará automáticamente, para que siga arrancando por sí solo cuando la unidad externa esté desconectada.</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Shown in the snapshot&apos;s line for a value that could not be read.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>NVRAM snapshot: BootOrder=%1  ubuntu=Boot%2</source>
        <extracomment>BootOrder= and ubuntu=Boot are the firmware&apos;s names; %1 is the boot order, such as 0001,0000, %2 an entry&apos;s number, such as 0001.</extracomment>
        <translation>Instantánea de la NVRAM: BootOrder=%1  ubuntu=Boot%2</translation>
    </message>
    <message>
        <source>Back up fstab</source>
        <translation>Hacer una copia de seguridad de fstab</translation>
    </message>
    <message>
        <source>Point /boot/efi at the external ESP in fstab</source>
        <translation>Hacer que /boot/efi apunte a la ESP externa en fstab</translation>
    </message>
    <message>
        <source>Unmount the internal ESP</source>
        <translation>Desmontar la ESP interna</translation>
    </message>
    <message>
        <source>Mount the external ESP</source>
        <translation>Montar la ESP externa</translation>
    </message>
    <message>
        <source>Verify the new mount</source>
        <translation>Comprobar el nuevo montaje</translation>
    </message>
    <message>
        <source>(Other FAT32 partitions also found: %1 -- using the first one.)</source>
        <extracomment>%1 is a list of partitions, such as &quot;/dev/sdb3, /dev/sdb4&quot;.</extracomment>
        <translation>(También se encontraron otras particiones FAT32: %1; se usa la primera.)</translation>
    </message>
    <message>
        <source>This system is booted from a USB drive but mounts an INTERNAL drive&apos;s EFI partition (%1) at /boot/efi.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1.</extracomment>
        <translation>Este sistema ha arrancado desde una unidad USB, pero monta en /boot/efi la partición EFI de un disco INTERNO (%1).</translation>
    </message>
    <message>
        <source>Ostrel can fix this by switching /boot/efi to the external drive&apos;s own EFI partition:
    %1  (UUID=%2)

Your current fstab will be backed up to /etc/fstab.ostrel.bak first.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 its file-system UUID; UUID= is how /etc/fstab names it.</extracomment>
        <translation>Ostrel puede corregirlo cambiando /boot/efi a la propia partición EFI de la unidad externa:
    %1  (UUID=%2)

Antes se hará una copia de seguridad de su fstab actual en /etc/fstab.ostrel.bak.</translation>
    </message>
    <message>
        <source>You are booted from a USB drive, but this system&apos;s EFI partition is on an INTERNAL drive (%1), and no FAT32 partition exists on the external drive to use instead.

The external drive needs a small (~300 MB) FAT32 partition with the &apos;boot&apos; and &apos;esp&apos; flags. Creating one requires resizing partitions, which this tool will not do automatically -- use GParted, then run this action again.

Nothing has been changed.</source>
        <extracomment>%1 is the ESP&apos;s device, such as /dev/nvme0n1p1; &apos;boot&apos; and &apos;esp&apos; are the partition flags&apos; names.</extracomment>
        <translation>Ha arrancado desde una unidad USB, pero la partición EFI de este sistema está en un disco INTERNO (%1), y no hay ninguna partición FAT32 en la unidad externa que usar en su lugar.

La unidad externa necesita una pequeña partición FAT32 (~300 MB) con los indicadores &apos;boot&apos; y &apos;esp&apos;. Crearla requiere redimensionar particiones, algo que esta herramienta no hará automáticamente: use GParted y después vuelva a ejecutar esta acción.

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <extracomment>Shown in place of a UUID that is empty.</extracomment>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>The FAT32 partition %1 on the external drive reports a file-system UUID that holds characters a UUID is not made of (only letters, digits and &apos;-&apos; are accepted):
    %2

Ostrel will not write it into /etc/fstab. Nothing has been changed.</source>
        <extracomment>%1 is a partition, such as /dev/sdb1, %2 the UUID it reports.</extracomment>
        <translation>La partición FAT32 %1 de la unidad externa indica un UUID de sistema de archivos que contiene caracteres que no forman parte de un UUID (solo se aceptan letras, dígitos y &apos;-&apos;):
    %2

Ostrel no lo escribirá en /etc/fstab. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name /boot/efi in a line this tool does not rewrite. Check /etc/fstab (the previous one is /etc/fstab.ostrel.bak) before pressing button 5 again.</source>
        <extracomment>%1 is the device now mounted at /boot/efi, %2 the partition chosen for it, such as /dev/sdb1.</extracomment>
        <translation>/boot/efi sigue montado desde %1, no desde %2: puede que /etc/fstab indique /boot/efi en una línea que esta herramienta no reescribe. Compruebe /etc/fstab (el anterior es /etc/fstab.ostrel.bak) antes de pulsar el botón 5 de nuevo.</translation>
    </message>
</context>
<context>
    <name>PrivilegedPlan</name>
    <message>
        <source>As root (pkexec): %1</source>
        <extracomment>A step&apos;s description: %1 lists what the steps do, separated by semicolons</extracomment>
        <translation>Como root (pkexec): %1</translation>
    </message>
    <message>
        <source>This will run:</source>
        <translation>Esto ejecutará:</translation>
    </message>
    <message>
        <source>Proceed?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source> -- a script of Ostrel&apos;s own, shown exactly under &quot;Show Details…&quot;</source>
        <extracomment>Follows a step&apos;s description in the list of what will run; &quot;Show Details…&quot; is the button of the message box that shows the script</extracomment>
        <translation> -- un script propio de Ostrel, que se muestra tal cual en «Mostrar detalles…»</translation>
    </message>
    <message>
        <source>Ostrel&apos;s command runner is missing or cannot be run:
    %1

Without it a closed window could stop a repair half-way, so nothing was run. Reinstall Ostrel.</source>
        <extracomment>%1 is the path of Ostrel&apos;s command runner</extracomment>
        <translation>Falta el ejecutor de comandos de Ostrel o no se puede ejecutar:
    %1

Sin él, cerrar la ventana podría detener una reparación a medias, así que no se ejecutó nada. Reinstale Ostrel.</translation>
    </message>
    <message>
        <source>%1 Changes written, process complete.</source>
        <extracomment>%1 is the mark &quot;[ OK ]&quot;</extracomment>
        <translation>%1 Cambios escritos, proceso completado.</translation>
    </message>
    <message>
        <source>%1 Finished, but with errors -- review the log above before rebooting.</source>
        <extracomment>%1 is the mark &quot;[ !! ]&quot;</extracomment>
        <translation>%1 Terminado, pero con errores: revise el registro anterior antes de reiniciar.</translation>
    </message>
    <message>
        <source>pkexec is not installed and you are not root.
Either install %1 or launch this tool with sudo.</source>
        <extracomment>%1 is the package policykit-1</extracomment>
        <translation>pkexec no está instalado y usted no es root.
Instale %1 o inicie esta herramienta con sudo.</translation>
    </message>
</context>
<context>
    <name>Process</name>
    <message>
        <source>still running %1 ms after its deadline; left running, not stopped</source>
        <extracomment>%1 is a number of milliseconds</extracomment>
        <translation>sigue ejecutándose %1 ms después de su plazo; se deja en ejecución, no se detiene</translation>
    </message>
    <message>
        <source>cannot kill the timed-out child %1</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>no se puede terminar el proceso hijo %1, que agotó su tiempo</translation>
    </message>
    <message>
        <source>the timed-out child %1 was killed but has not ended after %2 ms</source>
        <extracomment>%1 is a process id, %2 a number of milliseconds</extracomment>
        <translation>el proceso hijo %1, que agotó su tiempo, fue terminado pero no ha finalizado después de %2 ms</translation>
    </message>
    <message>
        <source>empty command</source>
        <translation>comando vacío</translation>
    </message>
    <message>
        <source>cannot create output files</source>
        <translation>no se pueden crear los archivos de salida</translation>
    </message>
    <message>
        <source>cannot start %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>no se puede iniciar %1</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>Which of a sequence&apos;s commands runs now: &quot;2 of 6&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>running for %1 s</source>
        <extracomment>How long the running command has run: &quot;running for 12 s&quot;</extracomment>
        <translation>en ejecución desde hace %1 s</translation>
    </message>
    <message>
        <source>running for %1 min %2 s</source>
        <extracomment>How long the running command has run: &quot;running for 4 min 05 s&quot;</extracomment>
        <translation>en ejecución desde hace %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>QueryFailure</name>
    <message>
        <source>%1 is not installed</source>
        <extracomment>%1 is a program such as efibootmgr</extracomment>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>%1 exited with status %2 and printed no error message</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status</extracomment>
        <translation>%1 terminó con el estado %2 y no mostró ningún mensaje de error</translation>
    </message>
    <message>
        <source>%1 exited with status %2, saying: %3</source>
        <extracomment>%1 is a command line such as &quot;efibootmgr -v&quot;, %2 its exit status, %3 the first line of its error output</extracomment>
        <translation>%1 terminó con el estado %2, diciendo: %3</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>%1 no respondió en %2 segundos</translation>
    </message>
</context>
<context>
    <name>RescueFindings</name>
    <message>
        <source>this live session</source>
        <extracomment>Where Ostrel runs, said after &quot;from&quot; in the lines about repairing the internal Mint</extracomment>
        <translation>esta sesión en vivo</translation>
    </message>
    <message>
        <source>this USB system</source>
        <translation>este sistema USB</translation>
    </message>
    <message>
        <source>the firmware has no &quot;ubuntu&quot; entry for it</source>
        <translation>el firmware no tiene ninguna entrada «ubuntu» para él</translation>
    </message>
    <message>
        <source>its firmware entry Boot%1 &quot;%2&quot; starts %3</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 a partition such as sda1 or &quot;a partition no drive has&quot;</extracomment>
        <translation>su entrada del firmware Boot%1 «%2» inicia %3</translation>
    </message>
    <message>
        <source>a partition no drive has</source>
        <translation>una partición que no está en ninguna unidad</translation>
    </message>
    <message>
        <source>No Linux system was found on the internal drives, so button 4 has no internal Mint to repair from %1.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>No se encontró ningún sistema Linux en los discos internos, así que el botón 4 no tiene ningún Mint interno que reparar desde %1.</translation>
    </message>
    <message>
        <source>lsblk did not tell which drives %1 are on, so whether the internal Mint is among them is unknown.</source>
        <extracomment>%1 lists partitions such as sda2</extracomment>
        <translation>lsblk no indicó en qué unidades están %1, así que no se sabe si el Mint interno está entre ellas.</translation>
    </message>
    <message>
        <source>its drive has no ESP</source>
        <translation>su unidad no tiene ESP</translation>
    </message>
    <message>
        <source>its drive&apos;s ESP: %1</source>
        <extracomment>%1 lists partitions such as sda1</extracomment>
        <translation>la ESP de su unidad: %1</translation>
    </message>
    <message>
        <source>The internal Mint&apos;s boot path, seen from here: %1.</source>
        <extracomment>%1 holds clauses about its firmware entry and its drive&apos;s ESP, separated by &quot;; &quot;</extracomment>
        <translation>La ruta de arranque del Mint interno, vista desde aquí: %1.</translation>
    </message>
    <message>
        <source>The internal drives could not be read (%1), so whether the internal Mint can be repaired from %2 is unknown.</source>
        <extracomment>%1 is why, %2 where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;)</extracomment>
        <translation>No se pudieron leer los discos internos (%1), así que no se sabe si el Mint interno se puede reparar desde %2.</translation>
    </message>
    <message>
        <source>An encrypted partition on the internal drives is locked (%1), so the internal Mint was not looked for. → unlock it in the file manager (or udisksctl unlock -b %2), then press 4 to repair the internal Mint from here.</source>
        <extracomment>%1 lists the locked partitions, %2 the first one&apos;s device such as /dev/sda3</extracomment>
        <translation>Hay una partición cifrada bloqueada en los discos internos (%1), así que no se buscó el Mint interno. → desbloquéela en el gestor de archivos (o con udisksctl unlock -b %2) y después pulse 4 para reparar el Mint interno desde aquí.</translation>
    </message>
    <message>
        <source>The internal Mint can be repaired from %1: %2 on the internal drive. → press 4: it mounts it and runs its own grub-install and update-grub inside it.</source>
        <extracomment>%1 is where Ostrel runs (&quot;this USB system&quot; or &quot;this live session&quot;), %2 a partition with its file system</extracomment>
        <translation>El Mint interno se puede reparar desde %1: %2 en el disco interno. → pulse 4: lo monta y ejecuta dentro de él su propio grub-install y su propio update-grub.</translation>
    </message>
    <message>
        <source>Linux file systems on the internal drives: %1. → press 4 to repair the internal Mint from %2; it asks which one is its root.</source>
        <extracomment>%1 lists partitions with their file systems, %2 is where Ostrel runs (&quot;this USB system&quot;)</extracomment>
        <translation>Sistemas de archivos Linux en los discos internos: %1. → pulse 4 para reparar el Mint interno desde %2; le preguntará cuál es su raíz.</translation>
    </message>
</context>
<context>
    <name>Runner</name>
    <message>
        <source>A command is already running.</source>
        <translation>Ya se está ejecutando un comando.</translation>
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
        <translation>El comando agotó su tiempo después de %1.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It runs as root, so it cannot be stopped from here. Ostrel waits for it to end; the actions stay disabled until then, and its output and exit status follow below.</source>
        <extracomment>%1 is a duration, such as 300s, %2 what the command does</extracomment>
        <translation>Ha pasado el límite de tiempo de %1, pero este comando sigue ejecutándose: %2
Se ejecuta como root, así que no se puede detener desde aquí. Ostrel espera a que termine; las acciones siguen desactivadas hasta entonces, y su salida y su estado de salida aparecen más abajo.</translation>
    </message>
    <message>
        <source>The time limit of %1 has passed, but this command is still running: %2
It writes the boot path, and a boot loader half written would not start, so it is not stopped: Ostrel waits for it up to %3 longer; its output and exit status follow below.</source>
        <extracomment>%1 and %3 are durations, such as 300s, %2 what the command does</extracomment>
        <translation>Ha pasado el límite de tiempo de %1, pero este comando sigue ejecutándose: %2
Escribe la ruta de arranque, y un gestor de arranque escrito a medias no arrancaría, así que no se detiene: Ostrel lo espera hasta %3 más; su salida y su estado de salida aparecen más abajo.</translation>
    </message>
    <message>
        <source>The command is still running %1 after it began; it writes the boot path, so it was not stopped. Ostrel stops waiting for it; the remaining commands are not run. Do not restart the computer until it has ended (see it with: %2).</source>
        <extracomment>%1 is a duration, such as 2100s, %2 the command that lists the running processes</extracomment>
        <translation>El comando sigue ejecutándose %1 después de empezar; escribe la ruta de arranque, así que no se detuvo. Ostrel deja de esperarlo; los comandos restantes no se ejecutan. No reinicie el equipo hasta que haya terminado (puede verlo con: %2).</translation>
    </message>
    <message>
        <source>Command timed out after %1 and was killed, but it has not ended %2 later (it may be stuck on a failing disk). Ostrel stops waiting for it; the remaining commands are not run.</source>
        <extracomment>%1 and %2 are durations, such as 300s and 10s</extracomment>
        <translation>El comando agotó su tiempo después de %1 y fue terminado, pero no ha finalizado %2 después (puede que esté bloqueado en un disco que falla). Ostrel deja de esperarlo; los comandos restantes no se ejecutan.</translation>
    </message>
    <message>
        <source>Could not start the commands (%1). Nothing was run.</source>
        <extracomment>%1 is why the commands could not be started</extracomment>
        <translation>No se pudieron iniciar los comandos (%1). No se ejecutó nada.</translation>
    </message>
    <message>
        <source>Could not finish the summary (%1).</source>
        <extracomment>%1 is why the summary after the commands could not be made</extracomment>
        <translation>No se pudo terminar el resumen (%1).</translation>
    </message>
    <message>
        <source>Not run: this command is only safe after the ones before it, and one of them failed.</source>
        <translation>No ejecutado: este comando solo es seguro después de los anteriores, y uno de ellos falló.</translation>
    </message>
    <message>
        <source>This command has ended, but processes it started are still running; what they print from now on is not shown.</source>
        <translation>Este comando ha terminado, pero los procesos que inició siguen ejecutándose; lo que muestren a partir de ahora no se ve.</translation>
    </message>
    <message>
        <source>The runner of these commands ended before the commands did (exit status %1); the remaining commands did not run.</source>
        <extracomment>%1 is an exit status</extracomment>
        <translation>El ejecutor de estos comandos terminó antes que los comandos (estado de salida %1); los comandos restantes no se ejecutaron.</translation>
    </message>
</context>
<context>
    <name>RunningSystemFindings</name>
    <message>
        <source>The running system is on an external USB drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sdb2, %2 its drives such as sdb</extracomment>
        <translation>El sistema en ejecución está en una unidad USB externa (%1 en %2).</translation>
    </message>
    <message>
        <source>The running system is on the internal drive (%1 on %2).</source>
        <extracomment>%1 is the root partition such as sda2, %2 its drives such as sda</extracomment>
        <translation>El sistema en ejecución está en el disco interno (%1 en %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified: %2).</source>
        <extracomment>%1 is the root&apos;s device, %2 why its drive was not identified</extracomment>
        <translation>El sistema en ejecución está en %1 (no se identificó su unidad: %2).</translation>
    </message>
    <message>
        <source>The running system is on %1 (its drive was not identified).</source>
        <extracomment>%1 is the root&apos;s device</extracomment>
        <translation>El sistema en ejecución está en %1 (no se identificó su unidad).</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so no partition was matched to its drive.</source>
        <extracomment>%1 is why lsblk could not list them</extracomment>
        <translation>No se pudieron leer los dispositivos de bloques (%1), así que no se asoció ninguna partición a su unidad.</translation>
    </message>
    <message>
        <source>Booted through UEFI.</source>
        <translation>Arrancado mediante UEFI.</translation>
    </message>
    <message>
        <source>Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the firmware&apos;s boot entries cannot be managed from here. → restart, open the firmware&apos;s boot menu and pick this drive&apos;s UEFI entry.</source>
        <translation>No arrancado mediante UEFI (modo BIOS heredado): el gestor de arranque UEFI y las entradas de arranque del firmware no se pueden gestionar desde aquí. → reinicie, abra el menú de arranque del firmware y elija la entrada UEFI de esta unidad.</translation>
    </message>
</context>
<context>
    <name>Sbat</name>
    <message>
        <source>no revocations</source>
        <translation>ninguna revocación</translation>
    </message>
    <message>
        <source>%1 generation %2, the firmware requires %3</source>
        <extracomment>%1 is a boot loader&apos;s component such as shim or grub, %2 and %3 generation numbers</extracomment>
        <translation>%1 de generación %2, el firmware exige %3</translation>
    </message>
</context>
<context>
    <name>ScriptFindings</name>
    <message>
        <source>Every script in /etc/grub.d belongs to a package.</source>
        <translation>Todos los scripts de /etc/grub.d pertenecen a un paquete.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → unless you added them yourself, move them out of /etc/grub.d by hand (button 7 runs only from the internal Mint), then press 3.</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Scripts de /etc/grub.d que no pertenecen a ningún paquete: %1. → salvo que los haya añadido usted, sáquelos de /etc/grub.d a mano (el botón 7 solo funciona desde el Mint interno) y después pulse 3.</translation>
    </message>
    <message>
        <source>Scripts in /etc/grub.d that no package owns: %1. → press 7 to move them to a backup (unless you added them yourself).</source>
        <extracomment>%1 lists script names such as 41_custom</extracomment>
        <translation>Scripts de /etc/grub.d que no pertenecen a ningún paquete: %1. → pulse 7 para moverlos a una copia de seguridad (salvo que los haya añadido usted).</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d could not be read, so no script is called foreign: %1. → repair the package database (a missing files list comes back when its package is reinstalled with apt install --reinstall), then press 1 again.</source>
        <extracomment>%1 is why dpkg could not tell them</extracomment>
        <translation>No se pudieron leer los propietarios de los scripts de /etc/grub.d, así que ningún script se considera ajeno: %1. → repare la base de datos de paquetes (una lista de archivos que falta vuelve cuando su paquete se reinstala con apt install --reinstall) y después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>The owners of the scripts in /etc/grub.d were not checked (%1), so no script is called foreign.</source>
        <extracomment>%1 is why they were not checked</extracomment>
        <translation>No se comprobaron los propietarios de los scripts de /etc/grub.d (%1), así que ningún script se considera ajeno.</translation>
    </message>
</context>
<context>
    <name>SecureBootFindings</name>
    <message>
        <source>update %1 and %2 (sudo apt update, then sudo apt install %1 %2)</source>
        <extracomment>Put into advice such as &quot;→ %1, then press 4.&quot;; %1 and %2 are packages (shim-signed, grub-efi-amd64-signed)</extracomment>
        <translation>actualice %1 y %2 (sudo apt update y después sudo apt install %1 %2)</translation>
    </message>
    <message>
        <source>the ESP at %1 (%2)</source>
        <extracomment>%1 is a mount point such as /media/esp, %2 a partition such as sda1</extracomment>
        <translation>la ESP de %1 (%2)</translation>
    </message>
    <message>
        <source>the USB drive&apos;s ESP (%1)</source>
        <extracomment>%1 is a partition such as sdb1</extracomment>
        <translation>la ESP de la unidad USB (%1)</translation>
    </message>
    <message>
        <source>the internal ESP (%1)</source>
        <extracomment>%1 is a partition such as sda1</extracomment>
        <translation>la ESP interna (%1)</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → %1, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Las actualizaciones de Windows aplican esas revocaciones sin ver los sistemas de las unidades USB, así que otros equipos actualizados también rechazan esta unidad. → %1 y después pulse 5.</translation>
    </message>
    <message>
        <source>Windows updates apply such revocations without seeing systems on USB drives, so other updated machines refuse this drive too. → start the USB system (with Secure Boot off for that start), %1 there, then press 5.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>Las actualizaciones de Windows aplican esas revocaciones sin ver los sistemas de las unidades USB, así que otros equipos actualizados también rechazan esta unidad. → arranque el sistema USB (con Secure Boot desactivado para ese arranque), %1 allí y después pulse 5.</translation>
    </message>
    <message>
        <source>The firmware starts it only when no boot entry works.</source>
        <translation>El firmware solo lo inicia cuando no funciona ninguna entrada de arranque.</translation>
    </message>
    <message>
        <source>→ start the internal Mint (with Secure Boot off for that start), %1 there, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ arranque el Mint interno (con Secure Boot desactivado para ese arranque), %1 allí y después pulse 4.</translation>
    </message>
    <message>
        <source>→ %1, then press 4.</source>
        <extracomment>%1 says to update the signed loaders (&quot;update shim-signed and ... (sudo apt update, ...)&quot;)</extracomment>
        <translation>→ %1 y después pulse 4.</translation>
    </message>
    <message>
        <source>%1 on %2 will be refused at start-up (%3).</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>%1 de %2 será rechazado durante el arranque (%3).</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level is %1: %2.</source>
        <extracomment>%1 is the level&apos;s date stamp, %2 what it revokes</extracomment>
        <translation>El nivel de revocación SBAT del firmware es %1: %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so no boot loader was checked against it.</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo leer el nivel de revocación SBAT del firmware (%1), así que no se comprobó ningún gestor de arranque con él.</translation>
    </message>
    <message>
        <source>Only root can read %1 at %2, so its boot loaders were not checked against the SBAT level. → start Ostrel as root (sudo ostrel in a terminal) and press 1.</source>
        <extracomment>%1 is an ESP (&quot;the internal ESP (sda1)&quot;), %2 its mount point</extracomment>
        <translation>Solo root puede leer %1 en %2, así que sus gestores de arranque no se comprobaron con el nivel SBAT. → inicie Ostrel como root (sudo ostrel en una terminal) y pulse 1.</translation>
    </message>
    <message>
        <source>it carries no SBAT data, which shim requires</source>
        <translation>no contiene datos SBAT, que shim exige</translation>
    </message>
    <message>
        <source>%1 on %2 could not be read (%3), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 why</extracomment>
        <translation>No se pudo leer %1 de %2 (%3), así que no se comprobó si el firmware lo inicia.</translation>
    </message>
    <message>
        <source>%1 on %2 passes the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>%1 de %2 supera el nivel de revocación SBAT del firmware.</translation>
    </message>
    <message numerus="yes">
        <source>%1 on %2 pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 lists loader files such as EFI/ubuntu/shimx64.efi, %2 is their ESP (&quot;the internal ESP (sda1)&quot;)</extracomment>
        <translation>
            <numerusform>%1 de %2 superan el nivel de revocación SBAT del firmware.</numerusform>
            <numerusform>%1 de %2 superan el nivel de revocación SBAT del firmware.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it installs</extracomment>
        <translation>%1 (falta %2)</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>No se pudo leer %1 (%2), así que no se comprobó si el firmware inicia lo que instala GRUB.</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts what a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is a file with its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 no contiene datos SBAT, así que no se comprobó si el firmware inicia lo que instala GRUB.</translation>
    </message>
    <message>
        <source>The signed boot loaders are not installed: %1. A GRUB install would put in place a GRUB that this firmware does not start, so buttons 4, 5, 7 and 8 refuse. → sudo apt install %2 %3.</source>
        <extracomment>%1 names what is missing, each such as &quot;shim-signed (/usr/lib/shim/shimx64.efi.signed is missing)&quot;, %2 and %3 are packages</extracomment>
        <translation>Los gestores de arranque firmados no están instalados: %1. Una instalación de GRUB pondría un GRUB que este firmware no inicia, así que los botones 4, 5, 7 y 8 se niegan a ejecutarse. → sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed boot loaders that a GRUB install puts in place are refused by this firmware themselves: %1. Buttons 4, 5, 7 and 8 refuse until they are updated. → sudo apt update, then sudo apt install %2 %3.</source>
        <extracomment>%1 names the refused files and why, separated by &quot;; &quot;, %2 and %3 are packages</extracomment>
        <translation>Este firmware rechaza los propios gestores de arranque firmados que pone una instalación de GRUB: %1. Los botones 4, 5, 7 y 8 se niegan a ejecutarse hasta que se actualicen. → sudo apt update y después sudo apt install %2 %3.</translation>
    </message>
    <message>
        <source>The signed shim and GRUB that a GRUB install puts in place (%1, %2) pass the firmware&apos;s SBAT revocation level.</source>
        <extracomment>%1 and %2 are packages</extracomment>
        <translation>El shim y el GRUB firmados que pone una instalación de GRUB (%1, %2) superan el nivel de revocación SBAT del firmware.</translation>
    </message>
    <message>
        <source>a certificate without a name</source>
        <translation>un certificado sin nombre</translation>
    </message>
    <message>
        <source>The firmware&apos;s db could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>No se pudo leer la db del firmware (%1), así que no se comprobó si contiene el %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db holds the %1, which succeeds the 2011 CA, valid only until June 2026.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;</extracomment>
        <translation>La db del firmware contiene el %1, que sucede a la CA de 2011, válida solo hasta junio de 2026.</translation>
    </message>
    <message>
        <source>The firmware&apos;s db does not hold the %1 (it holds: %2). Microsoft&apos;s 2011 UEFI CA is valid only until June 2026; a shim signed after that with the 2023 CA alone will not start here. → let an operating system apply Microsoft&apos;s db update: on Linux fwupd&apos;s uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the db can make it ask for its recovery key).</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft UEFI CA 2023&quot;, %2 lists the certificates the db holds</extracomment>
        <translation>La db del firmware no contiene el %1 (contiene: %2). La CA UEFI de Microsoft de 2011 solo es válida hasta junio de 2026; un shim firmado después de esa fecha solo con la CA de 2023 no arrancará aquí. → deje que un sistema operativo aplique la actualización de la db de Microsoft: en Linux, la actualización uefi-db de fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), o el propio mantenimiento de Secure Boot de Windows; si Windows usa BitLocker, suspéndalo antes (un cambio de la db puede hacer que pida su clave de recuperación).</translation>
    </message>
    <message>
        <source>no certificate</source>
        <translation>ningún certificado</translation>
    </message>
    <message>
        <source>it is not signed</source>
        <translation>no está firmado</translation>
    </message>
    <message>
        <source>%1 on %2 is signed through %3, which the firmware&apos;s db holds.</source>
        <extracomment>%1 is a loader file, %2 its ESP (&quot;the internal ESP (sda1)&quot;), %3 lists certificates</extracomment>
        <translation>%1 de %2 está firmado mediante %3, que la db del firmware contiene.</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>ninguno de los certificados de la db (%1) lo firma</translation>
    </message>
    <message>
        <source>none of the db&apos;s certificates (%1) signs it, unless the db lists its hash</source>
        <extracomment>Why a shim is refused; %1 lists certificates</extracomment>
        <translation>ninguno de los certificados de la db (%1) lo firma, salvo que la db incluya su hash</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK could not be read (%1), so whether it holds the %2 was not checked.</source>
        <extracomment>%1 is why, %2 a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>No se pudo leer la KEK del firmware (%1), así que no se comprobó si contiene el %2.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK holds the %1, which signs Microsoft&apos;s db updates.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;</extracomment>
        <translation>La KEK del firmware contiene el %1, que firma las actualizaciones de la db de Microsoft.</translation>
    </message>
    <message>
        <source>The firmware&apos;s KEK does not hold the %1 (it holds: %2), so Microsoft&apos;s db updates signed with it cannot be applied yet. → let an operating system apply Microsoft&apos;s KEK update first: on Linux fwupd&apos;s uefi-kek update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows&apos; own Secure Boot servicing; if Windows uses BitLocker, suspend it first.</source>
        <extracomment>%1 is a certificate such as &quot;Microsoft Corporation KEK 2K CA 2023&quot;, %2 lists those the KEK holds</extracomment>
        <translation>La KEK del firmware no contiene el %1 (contiene: %2), así que todavía no se pueden aplicar las actualizaciones de la db de Microsoft firmadas con él. → deje que un sistema operativo aplique primero la actualización de la KEK de Microsoft: en Linux, la actualización uefi-kek de fwupd (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), o el propio mantenimiento de Secure Boot de Windows; si Windows usa BitLocker, suspéndalo antes.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) carries no signature, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt install --reinstall %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>El shim que pone una instalación de GRUB (%1, %2) no lleva firma, así que el firmware no lo iniciaría: los botones 4, 5, 7 y 8 se niegan a instalarlo. → sudo apt install --reinstall %2 y después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>The shim that a GRUB install puts in place (%1, %2) is signed through no certificate in the firmware&apos;s db, so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → allow Microsoft&apos;s third-party UEFI CA in the firmware&apos;s set-up screen, or let an operating system apply Microsoft&apos;s db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package (shim-signed)</extracomment>
        <translation>El shim que pone una instalación de GRUB (%1, %2) no está firmado mediante ningún certificado de la db del firmware, así que el firmware no lo iniciaría: los botones 4, 5, 7 y 8 se niegan a instalarlo. → permita la CA UEFI de terceros de Microsoft en la pantalla de configuración del firmware (BIOS/UEFI), o deje que un sistema operativo aplique la actualización de la db de Microsoft (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), y después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx could not be read (%1), so whether it revokes the shim or GRUB that a GRUB install puts in place was not checked.</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo leer la dbx del firmware (%1), así que no se comprobó si revoca el shim o el GRUB que pone una instalación de GRUB.</translation>
    </message>
    <message>
        <source>%1 (%2), which a GRUB install puts in place, is revoked by the firmware&apos;s dbx (listed by its digest), so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt update, then sudo apt install --only-upgrade %2, then press 1 again.</source>
        <extracomment>%1 is a file, %2 its package</extracomment>
        <translation>%1 (%2), que pone una instalación de GRUB, está revocado por la dbx del firmware (figura por su resumen criptográfico), así que el firmware no lo iniciaría: los botones 4, 5, 7 y 8 se niegan a instalarlo. → sudo apt update y después sudo apt install --only-upgrade %2; después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>The firmware&apos;s dbx (%1 revoked digests) lists neither the shim nor the GRUB that a GRUB install puts in place.</source>
        <extracomment>%1 is how many digests the dbx revokes</extracomment>
        <translation>La dbx del firmware (%1 resúmenes revocados) no incluye ni el shim ni el GRUB que pone una instalación de GRUB.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the firmware variable could not be read</extracomment>
        <translation>No se pudo leer si Secure Boot está activado (%1).</translation>
    </message>
    <message>
        <source>Secure Boot is off (the firmware has no Secure Boot setting).</source>
        <translation>Secure Boot está desactivado (el firmware no tiene ningún ajuste de Secure Boot).</translation>
    </message>
    <message>
        <source>Secure Boot is on.</source>
        <translation>Secure Boot está activado.</translation>
    </message>
    <message>
        <source>Secure Boot is off.</source>
        <translation>Secure Boot está desactivado.</translation>
    </message>
    <message>
        <source>Whether the firmware refuses the boot loaders (SBAT revocations, its db) was not checked, since whether Secure Boot is on could not be read.</source>
        <translation>No se comprobó si el firmware rechaza los gestores de arranque (revocaciones SBAT, su db), porque no se pudo leer si Secure Boot está activado.</translation>
    </message>
</context>
<context>
    <name>SecureBootGuard</name>
    <message>
        <source>%1 (%2 is missing)</source>
        <extracomment>%1 is a package such as shim-signed, %2 the file it should have installed</extracomment>
        <translation>%1 (falta %2)</translation>
    </message>
    <message>
        <source>%1 carries no SBAT data, so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;</extracomment>
        <translation>%1 no contiene datos SBAT, así que no se comprobó si el firmware lo inicia.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so whether the firmware starts it was not checked.</source>
        <extracomment>%1 is a file and its package, such as &quot;/usr/lib/shim/shimx64.efi.signed (shim-signed)&quot;, %2 why</extracomment>
        <translation>No se pudo leer %1 (%2), así que no se comprobó si el firmware lo inicia.</translation>
    </message>
    <message>
        <source>The firmware&apos;s SBAT revocation level could not be read (%1), so whether it starts the shim and GRUB that this install puts in place was not checked.</source>
        <extracomment>%1 is why the firmware&apos;s SbatLevelRT variable could not be read</extracomment>
        <translation>No se pudo leer el nivel de revocación SBAT del firmware (%1), así que no se comprobó si inicia el shim y el GRUB que pone esta instalación.</translation>
    </message>
    <message>
        <source>Secure Boot is on, but the signed boot loaders are not installed: %1.

Button %2 runs grub-install, which would then put in place a GRUB that this firmware does not start (an unsigned one, or one without the Microsoft-signed shim in front of it): the machine would no longer start from it.

Install them first (%3), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 lists the missing packages and files, %2 a button&apos;s number, %3 the command that installs them</extracomment>
        <translation>Secure Boot está activado, pero los gestores de arranque firmados no están instalados: %1.

El botón %2 ejecuta grub-install, que pondría entonces un GRUB que este firmware no inicia (uno sin firmar, o uno sin el shim firmado por Microsoft delante): el equipo ya no arrancaría desde él.

Instálelos primero (%3) y después pulse %2 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s SBAT revocation level refuses the boot loaders that button %1 would put in place:
  %2

After the install the machine would no longer start from them. Update them first (%3, then %4), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the refused loaders one a line, %3 and %4 the commands that update them</extracomment>
        <translation>Secure Boot está activado, y el nivel de revocación SBAT de este firmware rechaza los gestores de arranque que pondría el botón %1:
  %2

Después de la instalación, el equipo ya no arrancaría desde ellos. Actualícelos primero (%3 y después %4) y después pulse %1 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>no certificate</source>
        <extracomment>What the firmware&apos;s db holds, in &quot;(it holds no certificate)&quot;</extracomment>
        <translation>ningún certificado</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s db does not trust the shim that button %1 would put in place: %2 is signed through no certificate in the db (it holds %3). After the install the firmware would not start Mint.

Let the firmware trust it first: in its set-up screen, allow Microsoft&apos;s third-party UEFI CA (&quot;%4&quot; on many PCs), or have the db updated by an operating system: on Linux %5, %6 and %7 (fwupd&apos;s uefi-db updates), or Windows&apos; own Secure Boot servicing. If Windows uses BitLocker, suspend it in Windows first (%8): a change of the db can make it ask for its recovery key. Then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the certificates the db holds, %4 the firmware set-up screen&apos;s own option (left in English), %5 to %7 fwupd&apos;s commands, %8 where BitLocker is suspended in Windows</extracomment>
        <translation>Secure Boot está activado, y la db de este firmware no confía en el shim que pondría el botón %1: %2 no está firmado mediante ningún certificado de la db (contiene %3). Después de la instalación, el firmware no iniciaría Mint.

Haga primero que el firmware confíe en él: en su pantalla de configuración (BIOS/UEFI), permita la CA UEFI de terceros de Microsoft («%4» en muchos PC), o haga que un sistema operativo actualice la db: en Linux %5, %6 y %7 (las actualizaciones uefi-db de fwupd), o el propio mantenimiento de Secure Boot de Windows. Si Windows usa BitLocker, suspéndalo primero en Windows (%8): un cambio de la db puede hacer que pida su clave de recuperación. Después pulse %1 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and this firmware&apos;s dbx, its list of revoked boot loaders, holds %1 by its digest: it is a loader that was withdrawn, and the firmware would not start it. Button %2 would put it in place, and Mint would not start after the install.

Install the package&apos;s newer version first (%3, then %4), then press %2 again.

Nothing was changed.</source>
        <extracomment>%1 is a file and its package, %2 a button&apos;s number, %3 and %4 the commands that upgrade the package</extracomment>
        <translation>Secure Boot está activado, y la dbx de este firmware, su lista de gestores de arranque revocados, contiene %1 por su resumen criptográfico: es un cargador que se retiró, y el firmware no lo iniciaría. El botón %2 lo pondría, y Mint no arrancaría después de la instalación.

Instale primero la versión más reciente del paquete (%3 y después %4) y después pulse %2 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Secure Boot is on, and the shim that button %1 would put in place, %2, carries no signature: the firmware starts no unsigned boot loader, so Mint would not start after the install.

Put the package&apos;s own file back first (%3), then press %1 again.

Nothing was changed.</source>
        <extracomment>%1 is a button&apos;s number, %2 the shim file and its package, %3 the command that reinstalls the package</extracomment>
        <translation>Secure Boot está activado, y el shim que pondría el botón %1, %2, no lleva firma: el firmware no inicia ningún gestor de arranque sin firmar, así que Mint no arrancaría después de la instalación.

Vuelva a poner primero el archivo propio del paquete (%3) y después pulse %1 de nuevo.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Whether Secure Boot is on could not be read (%1).</source>
        <extracomment>%1 is why the SecureBoot variable could not be read</extracomment>
        <translation>No se pudo leer si Secure Boot está activado (%1).</translation>
    </message>
    <message>
        <source>If it is on, this install puts in place a GRUB that the firmware does not start: the signed boot loaders are not installed (%1).</source>
        <extracomment>%1 lists the missing packages and files</extracomment>
        <translation>Si está activado, esta instalación pone un GRUB que el firmware no inicia: los gestores de arranque firmados no están instalados (%1).</translation>
    </message>
    <message>
        <source>If it is on, the firmware&apos;s SBAT revocation level refuses what this install puts in place: %1.</source>
        <extracomment>%1 lists the refused loaders, separated by semicolons</extracomment>
        <translation>Si está activado, el nivel de revocación SBAT del firmware rechaza lo que pone esta instalación: %1.</translation>
    </message>
    <message>
        <source>the SecureBoot variable holds no value</source>
        <translation>la variable SecureBoot no contiene ningún valor</translation>
    </message>
    <message>
        <source>Secure Boot is on. %1</source>
        <extracomment>%1 is one or more sentences saying what could not be checked and why</extracomment>
        <translation>Secure Boot está activado. %1</translation>
    </message>
</context>
<context>
    <name>SecureBootLoaders</name>
    <message>
        <source>the firmware has no %1 variable, which shim sets as it starts</source>
        <extracomment>%1 is the firmware variable SbatLevelRT</extracomment>
        <translation>el firmware no tiene la variable %1, que shim establece al arrancar</translation>
    </message>
    <message>
        <source>the %1 variable is not of the expected form</source>
        <extracomment>%1 is a firmware variable such as db, dbx or SbatLevelRT</extracomment>
        <translation>la variable %1 no tiene la forma esperada</translation>
    </message>
    <message>
        <source>the firmware has no %1 variable</source>
        <extracomment>%1 is a firmware variable such as db or dbx</extracomment>
        <translation>el firmware no tiene la variable %1</translation>
    </message>
</context>
<context>
    <name>SequenceWorker</name>
    <message>
        <source>Command not found: %1</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>Comando no encontrado: %1</translation>
    </message>
    <message>
        <source>[exit status %1]</source>
        <extracomment>Shown after each command&apos;s output; %1 is its exit status</extracomment>
        <translation>[estado de salida %1]</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
</context>
<context>
    <name>StartupMessages</name>
    <message>
        <source>Running as normal user: actions that modify the system will
ask for your password (pkexec) when you run them.</source>
        <translation>Se ejecuta como usuario normal: las acciones que modifican el sistema
pedirán su contraseña (pkexec) cuando las ejecute.</translation>
    </message>
    <message>
        <source>WARNING: %1 not found — this system appears to be
booted in legacy BIOS mode, but this tool assumes UEFI.</source>
        <extracomment>%1 is the folder /sys/firmware/efi</extracomment>
        <translation>AVISO: no se encontró %1 — parece que este sistema ha
arrancado en modo BIOS heredado, pero esta herramienta presupone UEFI.</translation>
    </message>
    <message>
        <source>WARNING: &apos;%1&apos; not found in PATH.</source>
        <extracomment>%1 is a program such as grub-install</extracomment>
        <translation>AVISO: no se encontró &apos;%1&apos; en el PATH.</translation>
    </message>
    <message>
        <source>Ready. Start with action 1 (Diagnose).</source>
        <translation>Listo. Empiece por la acción 1 (Diagnosticar).</translation>
    </message>
    <message>
        <source>FYI: system upgrades on internal or external drives can reinstall GRUB and may require repair with this tool. If your menu looks wrong after an upgrade, use button 8.</source>
        <translation>Para su información: las actualizaciones del sistema en discos internos o unidades externas pueden reinstalar GRUB y requerir una reparación con esta herramienta. Si el menú parece incorrecto tras una actualización, use el botón 8.</translation>
    </message>
</context>
<context>
    <name>SummaryLines</name>
    <message>
        <source>, which from here repairs the internal Mint through a chroot</source>
        <extracomment>Follows &quot;→ press 4&quot; in an advice, before the rest of its sentence.</extracomment>
        <translation>, que desde aquí repara el Mint interno mediante un chroot</translation>
    </message>
</context>
<context>
    <name>ToolQuery</name>
    <message>
        <source>The query &quot;%1&quot; did not answer within %2 seconds. A failing disk (often a USB drive) can make such queries hang.

Nothing was changed. Check the drives (unplug one that is failing), then try again.</source>
        <extracomment>%1 is a command line such as &quot;lsblk -J ...&quot;, %2 a number of seconds</extracomment>
        <translation>La consulta «%1» no respondió en %2 segundos. Un disco que falla (a menudo una unidad USB) puede hacer que estas consultas se bloqueen.

No se cambió nada. Compruebe las unidades (desconecte la que esté fallando) y vuelva a intentarlo.</translation>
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
        <translation>Parece que ha arrancado desde una tarjeta de memoria (%1, %2).

«%3» ejecuta grub-install con el identificador &apos;ubuntu&apos;, que pertenece al Mint INTERNO. Desde este sistema sustituiría la entrada del firmware del Mint interno por una que inicia el GRUB de esta tarjeta y, si la ESP del disco interno está montada aquí, sobrescribiría también el gestor de arranque del Mint interno: el disco interno ya no arrancaría sin esta tarjeta.

Arranque primero en el Mint interno y después ejecute esta acción.

Para que el sistema que está ejecutando arranque por sí solo, use en su lugar el botón 5.

Para reparar el Mint interno desde aquí, pulse el botón 4: lo repara mediante un chroot.

No se cambió nada.</translation>
    </message>
    <message>
        <source>You appear to be booted from a USB drive (%1, %2).

&quot;%3&quot; runs grub-install with the id &apos;ubuntu&apos;, which belongs to the INTERNAL Mint. From this system it would replace the internal Mint&apos;s firmware entry with one that starts this drive&apos;s GRUB and, where the internal drive&apos;s ESP is mounted here, overwrite the internal Mint&apos;s boot loader as well: the internal drive would no longer boot without this drive.

Boot into the internal Mint first, then run this action.

To make the system you are running boot on its own, use button 5 instead.

To repair the internal Mint from here, press button 4: it repairs it through a chroot.

Nothing was changed.</source>
        <extracomment>%1 is a device such as /dev/sdb2, %2 its transport (usb), %3 a button&apos;s label</extracomment>
        <translation>Parece que ha arrancado desde una unidad USB (%1, %2).

«%3» ejecuta grub-install con el identificador &apos;ubuntu&apos;, que pertenece al Mint INTERNO. Desde este sistema sustituiría la entrada del firmware del Mint interno por una que inicia el GRUB de esta unidad y, si la ESP del disco interno está montada aquí, sobrescribiría también el gestor de arranque del Mint interno: el disco interno ya no arrancaría sin esta unidad.

Arranque primero en el Mint interno y después ejecute esta acción.

Para que el sistema que está ejecutando arranque por sí solo, use en su lugar el botón 5.

Para reparar el Mint interno desde aquí, pulse el botón 4: lo repara mediante un chroot.

No se cambió nada.</translation>
    </message>
    <message>
        <source>Detected:
    Running system:  %1  (%2)
    ESP:             %3  (%4)
</source>
        <extracomment>%1 and %3 are devices such as /dev/nvme0n1p2, %2 and %4 their transports (nvme, usb, ...); the two devices are meant to line up under each other</extracomment>
        <translation>Detectado:
    Sistema en ejecución:  %1  (%2)
    ESP:                   %3  (%4)
</translation>
    </message>
</context>
<context>
    <name>WindowsEntryFindings</name>
    <message>
        <source>the entry is inactive</source>
        <translation>la entrada está inactiva</translation>
    </message>
    <message>
        <source>it names no partition of a drive</source>
        <translation>no indica ninguna partición de una unidad</translation>
    </message>
    <message>
        <source>its partition is on no attached drive</source>
        <translation>su partición no está en ninguna unidad conectada</translation>
    </message>
    <message>
        <source>Boot%1 %2 is left from a Windows that is not on this machine&apos;s drives (%3): it starts nothing. → harmless; the firmware skips it.</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label, %3 why it starts nothing (&quot;the entry is inactive&quot;)</extracomment>
        <translation>Boot%1 %2 es un resto de un Windows que no está en las unidades de este equipo (%3): no inicia nada. → es inofensiva; el firmware la omite.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFindings</name>
    <message>
        <source>%1=%2 in %3</source>
        <extracomment>%1=%2 is a GRUB setting such as GRUB_TIMEOUT=0, %3 the file that sets it</extracomment>
        <translation>%1=%2 en %3</translation>
    </message>
    <message>
        <source>os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that means off)</source>
        <translation>os-prober está desactivado (GRUB_DISABLE_OS_PROBER no está establecido, y desde GRUB 2.06 eso significa desactivado)</translation>
    </message>
    <message>
        <source>os-prober is switched off (%1)</source>
        <extracomment>%1 is a setting with its file (&quot;GRUB_DISABLE_OS_PROBER=true in /etc/default/grub&quot;)</extracomment>
        <translation>os-prober está desactivado (%1)</translation>
    </message>
    <message>
        <source>the menu is hidden (%1)</source>
        <extracomment>%1 lists settings with their files (&quot;GRUB_TIMEOUT=0 in /etc/default/grub&quot;)</extracomment>
        <translation>el menú está oculto (%1)</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo determinar si update-grub ejecuta os-prober: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu is shown at boot could not be told: %1.</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se pudo determinar si el menú de GRUB se muestra al arrancar: %1.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;)</extracomment>
        <translation>Windows está en este equipo (%1), pero el menú de GRUB no tiene ninguna entrada de Windows.</translation>
    </message>
    <message>
        <source>Windows is on this machine (%1), but the GRUB menu has no Windows entry: %2.</source>
        <extracomment>%1 says what shows Windows (&quot;the firmware entry Boot0000 Windows Boot Manager&quot;), %2 the reasons, separated by &quot;; &quot;</extracomment>
        <translation>Windows está en este equipo (%1), pero el menú de GRUB no tiene ninguna entrada de Windows: %2.</translation>
    </message>
    <message>
        <source>os-prober is not installed</source>
        <translation>os-prober no está instalado</translation>
    </message>
    <message>
        <source>install it (sudo apt install os-prober), then press 1 again.</source>
        <translation>instálelo (sudo apt install os-prober) y después pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>%1 is read after the settings file Ostrel would write (update-grub reads /etc/default/grub.d in the order of the names), so that file could not mend this and Ostrel offers no fix: change the setting in %1, then press 3.</source>
        <extracomment>%1 is a settings file in /etc/default/grub.d</extracomment>
        <translation>%1 se lee después del archivo de configuración que escribiría Ostrel (update-grub lee /etc/default/grub.d por orden de nombre), así que ese archivo no podría corregir esto y Ostrel no ofrece ninguna solución: cambie el ajuste en %1 y después pulse 3.</translation>
    </message>
    <message>
        <source>%1 has been changed since Ostrel wrote it, so Ostrel leaves it alone: check it, or delete it and press 1 again.</source>
        <extracomment>%1 is Ostrel&apos;s settings file in /etc/default/grub.d</extracomment>
        <translation>%1 ha cambiado desde que Ostrel lo escribió, así que Ostrel no lo toca: revíselo, o elimínelo y pulse 1 de nuevo.</translation>
    </message>
    <message>
        <source>Ostrel offers the fix next: a settings file of its own in /etc/default/grub.d, then update-grub.</source>
        <translation>A continuación Ostrel ofrece la solución: un archivo de configuración propio en /etc/default/grub.d y después update-grub.</translation>
    </message>
    <message>
        <source>press 3: update-grub runs os-prober, which adds Windows.</source>
        <translation>pulse 3: update-grub ejecuta os-prober, que añade Windows.</translation>
    </message>
    <message>
        <source>Whether update-grub runs os-prober and shows the menu was not checked: %1.</source>
        <extracomment>%1 is why GRUB&apos;s settings could not be read</extracomment>
        <translation>No se comprobó si update-grub ejecuta os-prober y muestra el menú: %1.</translation>
    </message>
    <message>
        <source>Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could not be read (%1).</source>
        <extracomment>%1 is why</extracomment>
        <translation>No se comprobó si el menú de GRUB ofrece Windows: no se pudo leer /boot/grub/grub.cfg (%1).</translation>
    </message>
    <message>
        <source>The GRUB menu offers Windows.</source>
        <translation>El menú de GRUB ofrece Windows.</translation>
    </message>
</context>
<context>
    <name>WindowsMenuFixPlan</name>
    <message>
        <source>Create %1</source>
        <extracomment>A step&apos;s name; %1 is a folder, /etc/default/grub.d.</extracomment>
        <translation>Crear %1</translation>
    </message>
    <message>
        <source>Write %1</source>
        <extracomment>A step&apos;s name; %1 is the settings file it writes.</extracomment>
        <translation>Escribir %1</translation>
    </message>
    <message>
        <source>Regenerate the boot menu</source>
        <translation>Regenerar el menú de arranque</translation>
    </message>
    <message>
        <source>Show Windows in the boot menu?</source>
        <translation>¿Mostrar Windows en el menú de arranque?</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot for 10 seconds, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows está en este equipo, pero el menú de GRUB no lo ofrece. Esto escribe %1, un archivo de configuración propio de Ostrel que permite a update-grub ejecutar os-prober (que añade Windows al menú) y muestra el menú al arrancar durante 10 segundos; después reconstruye el menú. No se cambian /etc/default/grub ni los demás archivos de configuración.

Para volver atrás: elimine %1 (%2) y después pulse 3.</translation>
    </message>
    <message>
        <source>Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings file of Ostrel&apos;s own that lets update-grub run os-prober (which adds Windows to the menu) and shows the menu at boot, then rebuilds the menu. /etc/default/grub and the other settings files are not changed.

To go back: delete %1 (%2), then press 3.</source>
        <extracomment>%1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.</extracomment>
        <translation>Windows está en este equipo, pero el menú de GRUB no lo ofrece. Esto escribe %1, un archivo de configuración propio de Ostrel que permite a update-grub ejecutar os-prober (que añade Windows al menú) y muestra el menú al arrancar; después reconstruye el menú. No se cambian /etc/default/grub ni los demás archivos de configuración.

Para volver atrás: elimine %1 (%2) y después pulse 3.</translation>
    </message>
</context>
<context>
    <name>WindowsOncePlan</name>
    <message>
        <source>Restart into Windows once…</source>
        <translation>Reiniciar en Windows una vez…</translation>
    </message>
    <message>
        <source>Start Windows at the next restart only?</source>
        <translation>¿Iniciar Windows solo en el próximo reinicio?</translation>
    </message>
    <message>
        <source>Restart now?</source>
        <translation>¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>This system did not start through UEFI, so the firmware&apos;s boot entries cannot be used from here. Nothing was changed.</source>
        <translation>Este sistema no arrancó mediante UEFI, así que las entradas de arranque del firmware no se pueden usar desde aquí. No se cambió nada.</translation>
    </message>
    <message>
        <source>The firmware&apos;s boot entries could not be read (%1), so no entry can be chosen. Nothing was changed.</source>
        <extracomment>%1 says why, as efibootmgr or the system told it.</extracomment>
        <translation>No se pudieron leer las entradas de arranque del firmware (%1), así que no se puede elegir ninguna entrada. No se cambió nada.</translation>
    </message>
    <message>
        <source>The block devices could not be read (%1), so whether Windows&apos; firmware entry starts a drive that is there is not known. Nothing was changed.</source>
        <extracomment>%1 says why, as lsblk or the system told it.</extracomment>
        <translation>No se pudieron leer los dispositivos de bloques (%1), así que no se sabe si la entrada del firmware de Windows inicia una unidad que está presente. No se cambió nada.</translation>
    </message>
    <message>
        <source>The firmware has no entry that starts Windows on an attached drive (an active &quot;Windows Boot Manager&quot; entry), so there is nothing to start once. Nothing was changed.</source>
        <extracomment>&quot;Windows Boot Manager&quot; is the label Windows gives its firmware entry.</extracomment>
        <translation>El firmware no tiene ninguna entrada que inicie Windows en una unidad conectada (una entrada «Windows Boot Manager» activa), así que no hay nada que iniciar una vez. No se cambió nada.</translation>
    </message>
    <message>
        <source>Start %1 at the next start only</source>
        <extracomment>A step&apos;s name; %1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>Iniciar %1 solo en el próximo arranque</translation>
    </message>
    <message>
        <source>The firmware starts Boot%1 %2 at the next start only (efibootmgr -n sets BootNext, which the firmware clears when it uses it); the start after that follows the boot order again. The boot order and the boot loaders are not changed.</source>
        <extracomment>Boot%1 %2 names the firmware entry, such as Boot0000 Windows Boot Manager; BootNext is the firmware variable&apos;s name.</extracomment>
        <translation>El firmware inicia Boot%1 %2 solo en el próximo arranque (efibootmgr -n establece BootNext, que el firmware borra cuando lo usa); el arranque siguiente vuelve a seguir el orden de arranque. No se cambian ni el orden de arranque ni los gestores de arranque.</translation>
    </message>
    <message>
        <source>The next start goes to %1. Restart the computer now? Save your work in other programs first.</source>
        <extracomment>%1 is the firmware entry&apos;s label, such as Windows Boot Manager.</extracomment>
        <translation>El próximo arranque irá a %1. ¿Reiniciar el equipo ahora? Guarde antes su trabajo en otros programas.</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Reiniciar el equipo</translation>
    </message>
</context>
<context>
    <name>WindowsPresence</name>
    <message>
        <source>an NTFS partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>una partición NTFS (%1) junto a una partición reservada de Microsoft en %2</translation>
    </message>
    <message>
        <source>a BitLocker partition (%1) beside a Microsoft reserved partition on %2</source>
        <extracomment>%1 is a partition such as sda3, %2 its disk such as sda</extracomment>
        <translation>una partición BitLocker (%1) junto a una partición reservada de Microsoft en %2</translation>
    </message>
    <message>
        <source>the firmware entry Boot%1 %2</source>
        <extracomment>%1 and %2 are an entry&apos;s number and label</extracomment>
        <translation>la entrada del firmware Boot%1 %2</translation>
    </message>
    <message>
        <source>EFI/Microsoft/Boot/bootmgfw.efi on the ESP</source>
        <translation>EFI/Microsoft/Boot/bootmgfw.efi en la ESP</translation>
    </message>
</context>
</TS>
