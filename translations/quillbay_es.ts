<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApprovalDialog</name>
    <message>
        <location filename="../clerks/gui/ApprovalDialog.cpp" line="+33"/>
        <source>Manager Approval</source>
        <translation>Aprobación del gerente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; needs a manager&apos;s approval. A manager types their name and PIN here.</source>
        <translation>&quot;%1&quot; necesita la aprobación de un gerente. Un gerente escribe aquí su nombre y su PIN.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager&apos;s PIN or password</source>
        <translation>PIN o contraseña del gerente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Manager:</source>
        <translation>&amp;Gerente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;PIN or password:</source>
        <translation>&amp;PIN o contraseña:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Type the manager&apos;s name and PIN.</source>
        <translation>Escriba el nombre y el PIN del gerente.</translation>
    </message>
</context>
<context>
    <name>AuditActions</name>
    <message>
        <location filename="../clerks/core/AuditLog.cpp" line="+98"/>
        <source>sign-in</source>
        <translation>inicio de sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed sign-in</source>
        <translation>inicio de sesión fallido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>approval</source>
        <translation>aprobación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused approval</source>
        <translation>aprobación denegada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clerk added</source>
        <translation>empleado añadido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>clerk removed</source>
        <translation>empleado eliminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>role changed</source>
        <translation>rol cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>setting changed</source>
        <translation>ajuste cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logo changed</source>
        <translation>logotipo cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>restore</source>
        <translation>restauración</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ticket created</source>
        <translation>ticket creado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ticket changed</source>
        <translation>ticket modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ticket finalized</source>
        <translation>ticket finalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ticket removed</source>
        <translation>ticket eliminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line added</source>
        <translation>línea añadida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line changed</source>
        <translation>línea modificada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>line removed</source>
        <translation>línea eliminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>payment added</source>
        <translation>pago añadido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>payment changed</source>
        <translation>pago modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>payment removed</source>
        <translation>pago eliminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>product added</source>
        <translation>producto añadido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>product changed</source>
        <translation>producto modificado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>product removed</source>
        <translation>producto eliminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>price changed</source>
        <translation>precio cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cost changed</source>
        <translation>costo cambiado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stock changed</source>
        <translation>existencias cambiadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>appointment booked</source>
        <translation>cita reservada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>appointment moved</source>
        <translation>cita movida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>appointment removed</source>
        <translation>cita eliminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car booked</source>
        <translation>vehículo reservado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car arrived</source>
        <translation>vehículo llegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car in bay</source>
        <translation>vehículo en bahía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car done</source>
        <translation>vehículo terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>car picked up</source>
        <translation>vehículo recogido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>import customer</source>
        <translation>importación de clientes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>import product</source>
        <translation>importación de productos</translation>
    </message>
</context>
<context>
    <name>AuditWindow</name>
    <message>
        <location filename="../clerks/gui/AuditWindow.cpp" line="+38"/>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+89"/>
        <source>Clerk</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <location line="-89"/>
        <source>Approved By</source>
        <translation>Aprobado por</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Workstation</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;lerk</source>
        <translation>E&amp;mpleado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T&amp;icket</source>
        <translation>T&amp;icket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Product</source>
        <translation>&amp;Producto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Audit trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Rows shown</source>
        <translation>Filas mostradas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ticket number</source>
        <translation>Número de ticket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product number or part number</source>
        <translation>Número de producto o de pieza</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 rows so far; scroll on for older ones</source>
        <translation>%1 filas por ahora; siga desplazándose para ver las anteriores</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <location filename="../data/Backup.cpp" line="+80"/>
        <source>%1 is damaged: it cannot be read as a database.</source>
        <translation>%1 está dañado: no se puede leer como base de datos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a Quillbay database (it is not a database at all).</source>
        <translation>%1 no es una base de datos de Quillbay (no es una base de datos).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a Quillbay shop database (it has no %2 table).</source>
        <translation>%1 no es una base de datos de tienda de Quillbay (no tiene la tabla %2).</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+306"/>
        <source>%1 was made by a newer version of Quillbay (schema version %2); install the newer program first.</source>
        <translation>%1 se hizo con una versión más nueva de Quillbay (versión de esquema %2); instale primero el programa más nuevo.</translation>
    </message>
    <message>
        <location line="-294"/>
        <source>%1 cannot be written.</source>
        <translation>No se puede escribir %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The backup could not be saved as %1.</source>
        <translation>No se pudo guardar la copia de seguridad como %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The shop&apos;s data was backed up to %1.</source>
        <translation>Los datos de la tienda se copiaron en %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The shop database %1 cannot be opened.</source>
        <translation>No se puede abrir la base de datos de la tienda %1.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>pg_dump is not installed on this workstation, so the server&apos;s database cannot be backed up from here. Install the postgresql-client package.</source>
        <translation>pg_dump no está instalado en este puesto, así que desde aquí no se puede copiar la base de datos del servidor. Instale el paquete postgresql-client.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Name the backup file to write.</source>
        <translation>Indique el archivo de copia de seguridad que se escribirá.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The shop database is open in Quillbay at this or another workstation. Close Quillbay everywhere, then restore again. Nothing was changed.</source>
        <translation>La base de datos de la tienda está abierta en Quillbay en este u otro puesto. Cierre Quillbay en todas partes y vuelva a restaurar. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The shop database cannot be read to set it aside (%1).</source>
        <translation>No se puede leer la base de datos de la tienda para apartarla (%1).</translation>
    </message>
    <message>
        <location line="-118"/>
        <location line="+51"/>
        <source>The backup was not made: %1</source>
        <translation>No se hizo la copia de seguridad: %1</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+26"/>
        <location line="+78"/>
        <source>%1 Nothing was changed.</source>
        <translation>%1 No se cambió nada.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>The shop database could not be set aside. Nothing was changed.</source>
        <translation>No se pudo apartar la base de datos de la tienda. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The backup could not take the database&apos;s place. Nothing was changed; the database is also kept as %1.</source>
        <translation>La copia de seguridad no pudo ocupar el lugar de la base de datos. No se cambió nada; la base de datos también se guarda como %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+111"/>
        <source>The shop database was restored from %1. The one it replaced is kept as %2.</source>
        <translation>La base de datos de la tienda se restauró desde %1. La que reemplazó se guarda como %2.</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>The shop database was restored from %1.</source>
        <translation>La base de datos de la tienda se restauró desde %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The backup could not be copied: %1 Nothing was changed.</source>
        <translation>No se pudo copiar la copia de seguridad: %1 No se cambió nada.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 is damaged: its table of contents cannot be read.</source>
        <translation>%1 está dañado: no se puede leer su índice.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a backup of a Quillbay server database.</source>
        <translation>%1 no es una copia de seguridad de una base de datos de servidor de Quillbay.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a Quillbay shop backup (it has no %2 table).</source>
        <translation>%1 no es una copia de seguridad de tienda de Quillbay (no tiene la tabla %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is damaged: the shop&apos;s data in it cannot be read.</source>
        <translation>%1 está dañado: no se pueden leer los datos de la tienda que contiene.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>pg_restore is not installed on this workstation. Install the postgresql-client package.</source>
        <translation>pg_restore no está instalado en este puesto. Instale el paquete postgresql-client.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The shop&apos;s database server cannot be reached. Nothing was changed.</source>
        <translation>No se puede llegar al servidor de base de datos de la tienda. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The database to be replaced could not be saved first, so nothing was changed: </source>
        <translation>La base de datos que se iba a reemplazar no se pudo guardar antes, así que no se cambió nada: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The restore failed and was undone: %1</source>
        <translation>La restauración falló y se deshizo: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is no file %1. Nothing was changed.</source>
        <translation>No existe el archivo %1. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That is the shop database itself. Nothing was changed.</source>
        <translation>Esa es la propia base de datos de la tienda. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The folder for the daily copies, %1, cannot be made.</source>
        <translation>No se puede crear la carpeta de las copias diarias, %1.</translation>
    </message>
</context>
<context>
    <name>BarcodeLabel</name>
    <message>
        <location filename="../inventory/documents/BarcodeLabel.cpp" line="+61"/>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The label could not be printed: the printer did not take it. Check that a printer is set up.</source>
        <translation>No se pudo imprimir la etiqueta: la impresora no la aceptó. Compruebe que hay una impresora configurada.</translation>
    </message>
</context>
<context>
    <name>BarcodeView</name>
    <message>
        <location filename="../inventory/gui/BarcodeView.cpp" line="+24"/>
        <source>Bar code</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Widen the window to show this bar code; it does not fit here.</source>
        <translation>Ensanche la ventana para ver este código de barras; aquí no cabe.</translation>
    </message>
</context>
<context>
    <name>BookingDialog</name>
    <message>
        <location filename="../schedule/gui/BookingDialog.cpp" line="+58"/>
        <source>&amp;Remove Booking</source>
        <translation>&amp;Quitar reserva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Book Install</source>
        <translation>Reservar instalación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ddd d MMM yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length in minutes</source>
        <translation>Duración en minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bay</source>
        <translation>Bahía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technician</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Length:</source>
        <translation>D&amp;uración:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bay:</source>
        <translation>&amp;Bahía:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Technician:</source>
        <translation>&amp;Técnico:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Boo&amp;k</source>
        <translation>&amp;Reservar</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>estimate E%1</source>
        <translation>presupuesto E%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ticket %1</source>
        <translation>ticket %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>(anyone)</source>
        <translation>(cualquiera)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Save Booking</source>
        <translation>&amp;Guardar reserva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install of %1 is booked for %2.</source>
        <translation>La instalación de %1 está reservada para %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Book the install of %1 (install time %2).</source>
        <translation>Reserve la instalación de %1 (tiempo de instalación %2).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Book the install of %1 (no install work on it yet).</source>
        <translation>Reserve la instalación de %1 (aún no tiene trabajo de instalación).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 is in the past. Book the install for that day anyway?</source>
        <translation>%1 ya pasó. ¿Reservar la instalación para ese día de todos modos?</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Take this booking off the schedule?</source>
        <translation>¿Quitar esta reserva del calendario?</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <location filename="../schedule/core/Calendar.cpp" line="+126"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>ClerkCommands</name>
    <message>
        <location filename="../app/ClerkCommands.cpp" line="+54"/>
        <source>This shop has its owner and clerks already. Nothing was changed.</source>
        <translation>Esta tienda ya tiene su dueño y sus empleados. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Password for %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 No owner was added.</source>
        <translation>%1 No se añadió ningún dueño.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is the shop&apos;s owner.</source>
        <translation>%1 es el dueño de la tienda.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>This shop has clerks: name the one who runs this with --clerk NAME (the PIN or password is read from standard input). Nothing was changed.</source>
        <translation>Esta tienda tiene empleados: indique quién ejecuta esto con --clerk NOMBRE (el PIN o la contraseña se leen de la entrada estándar). No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PIN or password for %1: </source>
        <translation>PIN o contraseña de %1: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That name and PIN do not match, or the name is locked for now. Nothing was changed.</source>
        <translation>Ese nombre y ese PIN no coinciden, o el nombre está bloqueado por ahora. No se cambió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Only an owner or a manager may read the audit trail; %1 is a clerk. Nothing was written.</source>
        <translation>Solo un propietario o un gerente puede leer el registro de auditoría; %1 es un empleado. No se escribió nada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1&apos;s role does not allow &quot;%2&quot;. Nothing was changed.</source>
        <translation>El rol de %1 no permite &quot;%2&quot;. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>ClerkStore</name>
    <message>
        <location filename="../clerks/core/ClerkStore.cpp" line="+78"/>
        <source>Give the clerk a name.</source>
        <translation>Dé un nombre al empleado.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>There is a clerk named %1 already.</source>
        <translation>Ya hay un empleado llamado %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The PIN could not be stored; try again.</source>
        <translation>No se pudo guardar el PIN; inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1 is locked after too many wrong PINs; try again later.</source>
        <translation>%1 está bloqueado tras demasiados PIN erróneos; inténtelo más tarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That name and PIN do not match.</source>
        <translation>Ese nombre y ese PIN no coinciden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 may not approve &quot;%2&quot;: their role does not allow it.</source>
        <translation>%1 no puede aprobar &quot;%2&quot;: su rol no lo permite.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The shop&apos;s last owner cannot be removed or given another role. Make another clerk an owner first.</source>
        <translation>El último dueño de la tienda no se puede quitar ni cambiar de rol. Haga antes dueño a otro empleado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>That clerk was removed meanwhile.</source>
        <translation>Ese empleado se quitó mientras tanto.</translation>
    </message>
</context>
<context>
    <name>ClerksWindow</name>
    <message>
        <location filename="../clerks/gui/ClerksWindow.cpp" line="+51"/>
        <location line="+4"/>
        <source>Clerks</source>
        <translation>Empleados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Chosen clerk</source>
        <translation>Empleado elegido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Role of the chosen clerk</source>
        <translation>Rol del empleado elegido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Role</source>
        <translation>Cambiar rol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Clerk</source>
        <translation>Quitar empleado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Role:</source>
        <translation>Rol:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>New clerk</source>
        <translation>Nuevo empleado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New clerk&apos;s name</source>
        <translation>Nombre del nuevo empleado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New clerk&apos;s role</source>
        <translation>Rol del nuevo empleado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PIN or password</source>
        <translation>PIN o contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN or password again</source>
        <translation>PIN o contraseña otra vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R&amp;ole:</source>
        <translation>R&amp;ol:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;PIN or password:</source>
        <translation>&amp;PIN o contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Again:</source>
        <translation>&amp;Otra vez:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Clerk</source>
        <translation>Añadir empleado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The two PINs differ; type them again.</source>
        <translation>Los dos PIN son distintos; escríbalos de nuevo.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Remove %1 from the shop&apos;s clerks? They can no longer sign in.</source>
        <translation>¿Quitar a %1 de los empleados de la tienda? Ya no podrá iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>Code39</name>
    <message>
        <location filename="../inventory/core/Code39.cpp" line="+128"/>
        <source>This product has no UPC, so there is no bar code to show or print. Type its code in the UPC box first.</source>
        <translation>Este producto no tiene UPC, así que no hay código de barras que mostrar o imprimir. Escriba antes su código en la casilla UPC.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The character “%1” cannot be put in a Code 39 bar code, so this code cannot be drawn or printed. Code 39 carries digits, the letters A to Z, blanks and - . $ / + %.</source>
        <translation>El carácter “%1” no cabe en un código de barras Code 39, así que este código no se puede dibujar ni imprimir. Code 39 lleva cifras, las letras A a Z, espacios y - . $ / + %.</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <location filename="../customers/gui/CustomerSearchPanel.cpp" line="+134"/>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location filename="../counter/SalesWindow.cpp" line="+205"/>
        <location filename="../inventory/gui/InventoryWindow.cpp" line="+282"/>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+124"/>
        <location filename="../tickets/gui/TicketView.cpp" line="+217"/>
        <location line="+20"/>
        <location line="+14"/>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <location filename="../inventory/gui/InventoryWindow.cpp" line="+1"/>
        <source>Model No.</source>
        <translation>N.º de modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketEditing.cpp" line="+135"/>
        <location line="+17"/>
        <location filename="../tickets/gui/TicketView.cpp" line="-30"/>
        <location line="+17"/>
        <location line="+14"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketEditing.cpp" line="-15"/>
        <source>QOH</source>
        <translation>Exist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketEditing.cpp" line="+1"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketEditing.cpp" line="-2"/>
        <location filename="../tickets/gui/TicketView.cpp" line="-29"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location filename="../counter/SalesWindow.cpp" line="+2"/>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+1"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+452"/>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+1"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+1"/>
        <source>Vehicle</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <location line="-454"/>
        <location line="+452"/>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+1"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../reports/gui/HistoryWindow.cpp" line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../counter/SalesWindow.cpp" line="-450"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../inventory/gui/InventoryWindow.cpp" line="+1"/>
        <location filename="../tickets/gui/TicketView.cpp" line="+3"/>
        <location line="+17"/>
        <location line="+11"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opened / Finalized By</source>
        <translation>Abierto / finalizado por</translation>
    </message>
    <message>
        <location line="+445"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../tickets/gui/TicketEditing.cpp" line="-4"/>
        <location filename="../tickets/gui/TicketView.cpp" line="-36"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketView.cpp" line="+1"/>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tickets/gui/TicketView.cpp" line="+1"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OURS</source>
        <translation>NUESTRO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COG</source>
        <translation>COSTO</translation>
    </message>
    <message>
        <location filename="../tickets/gui/TicketView.cpp" line="+2"/>
        <location line="+17"/>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Ext. Price</source>
        <translation>Precio total</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+17"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Charge</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ext. Charge</source>
        <translation>Cargo total</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../app/Commands.cpp" line="+46"/>
        <source>Could not create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Could not set up the database: %1</source>
        <translation>No se pudo preparar la base de datos: %1</translation>
    </message>
    <message>
        <location line="+192"/>
        <location line="+23"/>
        <source>Show this list of commands.</source>
        <translation>Muestra esta lista de órdenes.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Usage: quillbay [--database FILE] [COMMAND]
Without a command, the sales window starts.

</source>
        <translation>Uso: quillbay [--database ARCHIVO] [ORDEN]
Sin orden, se abre la ventana de ventas.

</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Unexpected argument &quot;%1&quot;. A database file is given with --database FILE; see --help.</source>
        <translation>Argumento inesperado &quot;%1&quot;. El archivo de base de datos se indica con --database ARCHIVO; vea --help.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--database needs the name of a database file.</source>
        <translation>--database necesita el nombre de un archivo de base de datos.</translation>
    </message>
</context>
<context>
    <name>CountDialog</name>
    <message>
        <location filename="../inventory/gui/CountDialog.cpp" line="+32"/>
        <source>Count Stock</source>
        <translation>Contar existencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;ategory:</source>
        <translation>C&amp;ategoría:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Category to count</source>
        <translation>Categoría que se cuenta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All products</source>
        <translation>Todos los productos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Scan:</source>
        <translation>&amp;Escanear:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On Hand</source>
        <translation>En existencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Products to count</source>
        <translation>Productos que contar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Count Sheet...</source>
        <translation>&amp;Imprimir hoja de conteo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review and &amp;Apply...</source>
        <translation>Revisar y &amp;aplicar...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 products. Type the figure found in &quot;Counted&quot;, or scan each unit; a product left empty is not changed.</source>
        <translation>%1 productos. Escriba la cifra encontrada en &quot;Contado&quot;, o escanee cada unidad; un producto que se deja vacío no cambia.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>No product on this count has the code %1; the counts are as they were.</source>
        <translation>Ningún producto de este conteo tiene el código %1; los conteos quedan como estaban.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The figure counted</source>
        <translation>La cifra contada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every figure counted agrees with the quantity on hand: nothing to change.</source>
        <translation>Todas las cifras contadas coinciden con la existencia: no hay nada que cambiar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These quantities on hand change:
%1

Write them?</source>
        <translation>Estas existencias cambian:
%1

¿Guardarlas?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The count is written: %1 products changed.</source>
        <translation>El conteo está guardado: cambiaron %1 productos.</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../data/Csv.cpp" line="+106"/>
        <source>There is no file %1 to read.</source>
        <translation>No existe el archivo %1 para leer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a CSV text file.</source>
        <translation>%1 no es un archivo de texto CSV.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is not a CSV file: a quoted field does not close properly near line %2.</source>
        <translation>%1 no es un archivo CSV: un campo entre comillas no se cierra bien cerca de la línea %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a CSV text file in UTF-8.</source>
        <translation>%1 no es un archivo de texto CSV en UTF-8.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 is empty.</source>
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>CsvExchange</name>
    <message>
        <location filename="../controls/CsvExchange.cpp" line="+28"/>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>
Import them now?</source>
        <translation>
¿Importarlos ahora?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Importing %1...</source>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <location filename="../data/CsvImport.cpp" line="+66"/>
        <source>%1 is too long (at most %2 characters)</source>
        <translation>%1 es demasiado largo (como mucho %2 caracteres)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2 is not known</source>
        <translation>%1 %2 no se conoce</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 has more than %2 digits (%3)</source>
        <translation>%1 tiene más de %2 cifras (%3)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a whole number from -100000 to 100000 (%2)</source>
        <translation>%1 no es un número entero de -100000 a 100000 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not an amount like 19.99 (%2)</source>
        <translation>%1 no es un importe como 19.99 (%2)</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Columns not known, left out: %1</source>
        <translation>Columnas desconocidas, que se dejan fuera: %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 Nothing was imported.</source>
        <translation>%1 No se importó nada.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1
Nothing was imported: mend the lines above.</source>
        <translation>%1
No se importó nada: corrija las líneas de arriba.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1
Dry run: nothing was written.</source>
        <translation>%1
Prueba: no se escribió nada.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The import failed and nothing was written: %1</source>
        <translation>La importación falló y no se escribió nada: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The export failed: %1</source>
        <translation>La exportación falló: %1</translation>
    </message>
    <message>
        <location line="-79"/>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 of %2 rows are good.</source>
        <translation>%1 de %2 filas están bien.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has no column Quillbay knows. Its first line must name columns such as: %2. Nothing was imported.</source>
        <translation>%1 no tiene ninguna columna que Quillbay conozca. Su primera línea debe nombrar columnas como: %2. No se importó nada.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has a header but no rows: there is nothing to import.</source>
        <translation>%1 tiene encabezado pero no filas: no hay nada que importar.</translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>%1
Rows imported: %n.</source>
        <translation>
            <numerusform>%1
Filas importadas: %n.</numerusform>
            <numerusform>%1
Filas importadas: %n.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 rows written to %2.</source>
        <translation>%1 filas escritas en %2.</translation>
    </message>
</context>
<context>
    <name>CustomerRecordPanel</name>
    <message>
        <location filename="../customers/gui/CustomerRecordPanel.cpp" line="+66"/>
        <source>Customer record</source>
        <translation>Ficha del cliente</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Customer Info</source>
        <translation>Datos del cliente</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+7"/>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+7"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Address line 2</source>
        <translation>Dirección, línea 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Zip</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>State</source>
        <comment>short caption beside the state box</comment>
        <translation>Edo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Updated:</source>
        <translation>Actualizado:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cell</source>
        <translation>Celular</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>area code</source>
        <translation>código de área</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>exchange</source>
        <translation>central</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 phone preferred</source>
        <translation>%1 teléfono preferido</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>Customer data updated %1</source>
        <translation>Datos del cliente actualizados %1</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>%1 phone %2</source>
        <translation>%1 teléfono %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <location line="+17"/>
        <source>Clear / New</source>
        <translation>Limpiar / Nuevo</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Lookup...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>CustomerSearchPanel</name>
    <message>
        <location filename="../customers/gui/CustomerSearchPanel.cpp" line="-61"/>
        <source>Double click to select</source>
        <translation>Doble clic para elegir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading Customer...</source>
        <translation>Cargando cliente...</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Last name filter</source>
        <translation>Filtro de apellido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First name filter</source>
        <translation>Filtro de nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Phone filter</source>
        <translation>Filtro de teléfono</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>DESC</source>
        <translation>DESC</translation>
    </message>
</context>
<context>
    <name>CustomerStore</name>
    <message>
        <location filename="../customers/core/CustomerStore.cpp" line="+208"/>
        <source>The new customer could not be made: %1</source>
        <translation>No se pudo crear el cliente nuevo: %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Data length too long for field width in database</source>
        <translation>El dato es demasiado largo para el ancho del campo en la base de datos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>This customer is no longer in the database; the changes were not saved.</source>
        <translation>Este cliente ya no está en la base de datos; los cambios no se guardaron.</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../data/Database.cpp" line="+50"/>
        <source>The database is busy: another program or workstation is writing to it. Try again in a moment.</source>
        <translation>La base de datos está ocupada: otro programa o puesto está escribiendo en ella. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>A text is longer than its field holds.</source>
        <translation>Un texto es más largo de lo que cabe en su campo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value must be a number, like 1000.00.</source>
        <translation>Un valor debe ser un número, como 1000.00.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The database refused the change.</source>
        <translation>La base de datos rechazó el cambio.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The shop&apos;s database file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo de base de datos de la tienda %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The shop&apos;s database server refused the password of the login %1. Ask the shop&apos;s owner to set this computer&apos;s password for it.</source>
        <translation>El servidor de la base de datos de la tienda rechazó la contraseña del usuario %1. Pida al propietario de la tienda que configure la contraseña de este equipo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The shop&apos;s database server has no login %1. Ask the shop&apos;s owner to check this computer&apos;s connection settings.</source>
        <translation>El servidor de la base de datos de la tienda no tiene el usuario %1. Pida al propietario de la tienda que revise la configuración de conexión de este equipo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The shop&apos;s database server has no database %1. Ask the shop&apos;s owner to check this computer&apos;s connection settings.</source>
        <translation>El servidor de la base de datos de la tienda no tiene la base de datos %1. Pida al propietario de la tienda que revise la configuración de conexión de este equipo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The shop&apos;s database server cannot be reached. Check that it is running and that this computer is on its network.</source>
        <translation>No se puede llegar al servidor de base de datos de la tienda. Compruebe que está en marcha y que este equipo está en su red.</translation>
    </message>
    <message>
        <location line="+323"/>
        <source>The new record was not added.</source>
        <translation>No se añadió el registro nuevo.</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The change was not saved.</source>
        <translation>No se guardó el cambio.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>A change is already under way.</source>
        <translation>Ya hay un cambio en curso.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The change could not be started.</source>
        <translation>No se pudo empezar el cambio.</translation>
    </message>
</context>
<context>
    <name>DayReport</name>
    <message>
        <location filename="../reports/core/DayReport.cpp" line="+190"/>
        <source>The report needs a first day on or before its last day.</source>
        <translation>El informe necesita un primer día igual o anterior al último.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The day report could not be read: %1</source>
        <translation>No se pudo leer el informe del día: %1</translation>
    </message>
    <message>
        <location filename="../reports/documents/DayReportDocument.cpp" line="+69"/>
        <source>Printed %1</source>
        <translation>Impreso %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Finalized tickets</source>
        <translation>Tickets finalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tickets finalized</source>
        <translation>Tickets finalizados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parts</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labor</source>
        <translation>Mano de obra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax (%1%)</source>
        <translation>Impuesto (%1%)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance still owed</source>
        <translation>Saldo aún pendiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tickets still open</source>
        <translation>Tickets aún abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open tickets</source>
        <translation>Tickets abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Their total</source>
        <translation>Su total</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Payments by kind</source>
        <translation>Pagos por forma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No payments</source>
        <translation>Sin pagos</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+20"/>
        <source>(no description)</source>
        <translation>(sin descripción)</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Returns</source>
        <translation>Devoluciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Returns finalized</source>
        <translation>Devoluciones finalizadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parts taken back</source>
        <translation>Piezas devueltas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labor refunded</source>
        <translation>Mano de obra reembolsada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refunded as %1</source>
        <translation>Reembolsado como %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Takings per day</source>
        <translation>Ingresos por día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Takings per month</source>
        <translation>Ingresos por mes</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Day Report %1</source>
        <translation>Informe del día %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day Report %1 to %2</source>
        <translation>Informe del día %1 a %2</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Net takings</source>
        <translation>Ingresos netos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sales less returns</source>
        <translation>Ventas menos devoluciones</translation>
    </message>
</context>
<context>
    <name>DayReportDialog</name>
    <message>
        <location filename="../reports/gui/DayReportDialog.cpp" line="+40"/>
        <source>Day Report</source>
        <translation>Informe del día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First day:</source>
        <translation>Primer día:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last day:</source>
        <translation>Último día:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Report...</source>
        <translation>Informe...</translation>
    </message>
</context>
<context>
    <name>DayReportDocument</name>
    <message>
        <location filename="../reports/documents/DayReportDocument.cpp" line="+71"/>
        <source>The printer did not take the day report. Check that the printer is on and set up.</source>
        <translation>La impresora no aceptó el informe del día. Compruebe que la impresora está encendida y configurada.</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <location filename="../app/ExchangeCommands.cpp" line="+78"/>
        <source>Name the CSV file to write.</source>
        <translation>Indique el archivo CSV que se escribirá.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Give the first and last day as year-month-day, then the file: --export-%1 2026-06-01 2026-06-30 FILE.</source>
        <translation>Indique el primer y el último día como año-mes-día y luego el archivo: --export-%1 2026-06-01 2026-06-30 ARCHIVO.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Name the calendar file to write, like schedule.ics.</source>
        <translation>Indique el archivo de calendario que se escribirá, como schedule.ics.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The appointments of the next %1 days were written to %2.</source>
        <translation>Las citas de los próximos %1 días se escribieron en %2.</translation>
    </message>
</context>
<context>
    <name>HelpDialogs</name>
    <message>
        <location filename="../app/HelpDialogs.cpp" line="+32"/>
        <source>PostgreSQL database %1 on %2, port %3</source>
        <translation>Base de datos PostgreSQL %1 en %2, puerto %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SQLite file %1</source>
        <translation>Archivo SQLite %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>About Quillbay</source>
        <translation>Acerca de Quillbay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Proprietary; all rights reserved</source>
        <translation>Propietaria; todos los derechos reservados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database in use</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schema version</source>
        <translation>Versión del esquema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not readable now</source>
        <translation>no se puede leer ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qt version</source>
        <translation>Versión de Qt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quillbay&apos;s icon</source>
        <translation>Icono de Quillbay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quillbay</source>
        <translation>Quillbay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sales tickets, inventory and the install schedule for a vehicle equipment shop.</source>
        <translation>Tickets de venta, inventario y agenda de instalaciones para una tienda de equipos para vehículos.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy these details for a support call</source>
        <translation>Copiar estos datos para una llamada de soporte</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Search the shortcuts</source>
        <translation>Buscar en los atajos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A key, a command or a menu</source>
        <translation>Una tecla, un comando o un menú</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <location filename="../reports/gui/HistoryWindow.cpp" line="-69"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part, model number or words</source>
        <translation>Pieza, número de modelo o palabras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From date</source>
        <translation>Desde la fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To date</source>
        <translation>Hasta la fecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tickets found</source>
        <translation>Tickets encontrados</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No tickets match.</source>
        <translation>Ningún ticket coincide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About %1 tickets found.</source>
        <translation>Unos %1 tickets encontrados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 ticket found.</source>
        <translation>1 ticket encontrado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 tickets found.</source>
        <translation>%1 tickets encontrados.</translation>
    </message>
</context>
<context>
    <name>InventoryWindow</name>
    <message>
        <location filename="../inventory/gui/InventoryWindow.cpp" line="-204"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Store Inventory</source>
        <translation>Inventario de la tienda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stock list and product areas</source>
        <translation>Lista de existencias y ficha del producto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Double-click a product in the list to see and change it here, or add one with New Item.</source>
        <translation>Haga doble clic en un producto de la lista para verlo y cambiarlo aquí, o añada uno con Artículo nuevo.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Equipment List</source>
        <translation>Lista de equipos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Item</source>
        <translation>Artículo nuevo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import products from a CSV file</source>
        <translation>Importar productos de un archivo CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the stock list to a CSV file</source>
        <translation>Exportar la lista de existencias a un archivo CSV</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Stock</source>
        <translation>&amp;Existencias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stock: suppliers, orders, receiving, counts and reports</source>
        <translation>Existencias: proveedores, pedidos, recepción, conteos e informes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model Number</source>
        <translation>Número de modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MSRP</source>
        <translation>PVP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GM</source>
        <translation>MB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QOH</source>
        <translation>Exist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reason for a new quantity on hand</source>
        <translation>Motivo de una nueva existencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Count</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reorder At</source>
        <translation>Pedir con</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order Qty</source>
        <translation>Cant. pedido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Barcode / UPC</source>
        <translation>Código de barras / UPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print UPC</source>
        <translation>Imprimir UPC</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Stock Movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <location line="+156"/>
        <source>1 line of an open ticket now carries the new part number.</source>
        <translation>1 línea de un ticket abierto lleva ahora el nuevo número de pieza.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 lines of open tickets now carry the new part number.</source>
        <translation>%1 líneas de tickets abiertos llevan ahora el nuevo número de pieza.</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>Remove %1?</source>
        <translation>¿Quitar %1?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove part %1, %2?</source>
        <translation>¿Quitar la pieza %1, %2?</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>Invoice</name>
    <message>
        <location filename="../tickets/documents/Invoice.cpp" line="+151"/>
        <source>Vehicle:   </source>
        <translation>Vehículo:   </translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Credit Note #C%1</source>
        <translation>Nota de crédito #C%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimate #E%1</source>
        <translation>Presupuesto #E%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Customer Invoice #A%1</source>
        <translation>Factura al cliente #A%1</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Served by %1</source>
        <translation>Atendido por %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Valid until %1</source>
        <translation>Válido hasta %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From Estimate #E%1</source>
        <translation>Del presupuesto #E%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Made Customer Invoice #A%1</source>
        <translation>Convertido en la factura al cliente #A%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>For Customer Invoice #A%1 of %2</source>
        <translation>De la factura al cliente #A%1 del %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Description </source>
        <translation>Descripción </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Equipment</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 (faulty, not restocked)</source>
        <translation>%1 (defectuoso, no repuesto)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Installs:</source>
        <translation>Instalaciones:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Parts:</source>
        <translation>Piezas:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labor:</source>
        <translation>Mano de obra:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sub-Total:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tax (%1%):</source>
        <translation>Impuesto (%1%):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Payments / Credits</source>
        <translation>Pagos / créditos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Total Payments:</source>
        <translation>Total de pagos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Credit Note %1</source>
        <translation>Nota de crédito %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Estimate %1</source>
        <translation>Presupuesto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invoice %1</source>
        <translation>Factura %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer did not take the invoice. Check that the printer is on and set up.</source>
        <translation>La impresora no aceptó la factura. Compruebe que la impresora está encendida y configurada.</translation>
    </message>
</context>
<context>
    <name>LookupPanel</name>
    <message>
        <location filename="../tickets/gui/LookupPanel.cpp" line="+50"/>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../app/Menus.cpp" line="+83"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Quillbay shows %1 from the next time it starts on this workstation.</source>
        <translation>Quillbay mostrará %1 desde la próxima vez que se abra en este puesto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system&apos;s language</source>
        <translation>el idioma del sistema</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The System&apos;s Language</source>
        <translation>El idioma del sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keyboard Shortcuts...</source>
        <translation>Atajos de teclado...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About Quillbay...</source>
        <translation>Acerca de Quillbay...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Back Up Now...</source>
        <translation>Copia de seguridad ahora...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Products...</source>
        <translation>Importar productos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Products...</source>
        <translation>Exportar productos...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inventory Window</source>
        <translation>Ventana de inventario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day Report...</source>
        <translation>Informe del día...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audit...</source>
        <translation>Auditoría...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop Settings...</source>
        <translation>Ajustes de la tienda...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clerks...</source>
        <translation>Empleados...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch Clerk...</source>
        <translation>Cambiar de empleado...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Ticket</source>
        <translation>&amp;Ticket</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Customers</source>
        <translation>&amp;Clientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reports</source>
        <translation>I&amp;nformes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Settings</source>
        <translation>Aj&amp;ustes</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <location filename="../data/OutputFile.cpp" line="+90"/>
        <source>%1 is the shop database or one of its working files; writing there would destroy the shop. Choose another file name.</source>
        <translation>%1 es la base de datos de la tienda o uno de sus archivos de trabajo; escribir ahí destruiría la tienda. Elija otro nombre de archivo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Nothing was written.</source>
        <translation>%1 No se escribió nada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a folder, not a file. Nothing was written.</source>
        <translation>%1 es una carpeta, no un archivo. No se escribió nada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 already exists and is not %2, so it was left as it is. To replace it anyway, add --force.</source>
        <translation>%1 ya existe y no es %2, así que se dejó como estaba. Para reemplazarlo de todos modos, añada --force.</translation>
    </message>
</context>
<context>
    <name>PaymentKinds</name>
    <message>
        <location filename="../tickets/core/PaymentKinds.cpp" line="+13"/>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visa</source>
        <translation>Visa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mastercard</source>
        <translation>Mastercard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discover</source>
        <translation>Discover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>American Express</source>
        <translation>American Express</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coupon</source>
        <translation>Cupón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Store Credit</source>
        <translation>Crédito en tienda</translation>
    </message>
</context>
<context>
    <name>PaymentPanel</name>
    <message>
        <location filename="../tickets/gui/PaymentPanel.cpp" line="+41"/>
        <source>Pay Type: </source>
        <translation>Forma de pago: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Amount:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PdfCommands</name>
    <message>
        <location filename="../app/PdfCommands.cpp" line="+53"/>
        <source>Name the PDF file to write with --pdf FILE.</source>
        <translation>Indique el archivo PDF que se escribirá con --pdf ARCHIVO.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot write in %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The %1 could not be written to %2.</source>
        <translation>No se pudo escribir %1 en %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The %1 could not be saved as %2.</source>
        <translation>No se pudo guardar %1 como %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is not a date; write it as year-month-day, like 2026-06-01.</source>
        <translation>&quot;%1&quot; no es una fecha; escríbala como año-mes-día, como 2026-06-01.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The %1 number must be a whole number above 0, not &quot;%2&quot;.</source>
        <translation>El número de %1 debe ser un entero mayor que 0, no &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>There is no ticket %1.</source>
        <translation>No existe el ticket %1.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>purchase order</source>
        <translation>pedido</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The report needs a first day on or before its last day.</source>
        <translation>El informe necesita un primer día igual o anterior al último.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>No product is in the category &quot;%1&quot;.</source>
        <translation>Ningún producto está en la categoría &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <location filename="../printing/gui/PreviewWindow.cpp" line="+110"/>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Whole page</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <location line="+161"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <location line="-76"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimir (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>First page (Home)</source>
        <translation>Primera página (Inicio)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous page (Page Up)</source>
        <translation>Página anterior (Re Pág)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+211"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="-207"/>
        <source>Next page (Page Down)</source>
        <translation>Página siguiente (Av Pág)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page (End)</source>
        <translation>Última página (Fin)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Go To...</source>
        <translation>&amp;Ir a...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to a page (G)</source>
        <translation>Ir a una página (G)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out (Ctrl+-)</source>
        <translation>Alejar (Ctrl+-)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in (Ctrl++)</source>
        <translation>Acercar (Ctrl++)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The page as wide as the window (Ctrl+0)</source>
        <translation>La página tan ancha como la ventana (Ctrl+0)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Whole Page</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The whole page on the screen</source>
        <translation>La página entera en la pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close the preview (Esc)</source>
        <translation>Cerrar la vista previa (Esc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scroll page up and down</source>
        <translation>Desplazar la página arriba y abajo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scroll page left and right</source>
        <translation>Desplazar la página a izquierda y derecha</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Goto Page#</source>
        <translation>Ir a la pág. n.º</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+63"/>
        <location line="+43"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>Copy all pages to a Folder</source>
        <translation>Copiar todas las páginas a una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy page to clipboard</source>
        <translation>Copiar la página al portapapeles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Current Page</source>
        <translation>Imprimir la página actual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Pages</source>
        <translation>Imprimir páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <location line="+26"/>
        <source> Select a Directory: </source>
        <translation> Elija una carpeta: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Volume</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>Back Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <location line="+319"/>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <location line="-316"/>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Goto Page#
(1 to %1)</source>
        <translation>Ir a la pág. n.º
(1 a %1)</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Printing page %1</source>
        <translation>Imprimiendo la página %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo la página %1 de %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The printer could not start a print job.</source>
        <translation>La impresora no pudo empezar un trabajo de impresión.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Copying page %1</source>
        <translation>Copiando la página %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter Folder Name</source>
        <translation>Escriba el nombre de la carpeta</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <location filename="../printing/gui/PrintRun.cpp" line="+95"/>
        <source>The preview could not be shown: its pages could not be written in the temporary folder %1.</source>
        <translation>No se pudo mostrar la vista previa: sus páginas no se pudieron escribir en la carpeta temporal %1.</translation>
    </message>
</context>
<context>
    <name>PrintText</name>
    <message>
        <location filename="../printing/engine/PrintText.cpp" line="+255"/>
        <source>Printed: %1</source>
        <translation>Impreso: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pg. %1</source>
        <translation>Pág. %1</translation>
    </message>
</context>
<context>
    <name>PrinterSetupDialog</name>
    <message>
        <location filename="../printing/gui/PrinterSetupDialog.cpp" line="+103"/>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <location line="+18"/>
        <source> Printer: </source>
        <translation> Impresora: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Duplex picture</source>
        <translation>Imagen de doble cara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplix</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Single Sided</source>
        <translation>Una cara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Sided Tablet</source>
        <translation>Doble cara, bloc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double Sided Book</source>
        <translation>Doble cara, libro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Orientation picture</source>
        <translation>Imagen de orientación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draft</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 quality sample</source>
        <translation>Muestra de calidad %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+9"/>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Copies up or down</source>
        <translation>Copias arriba o abajo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>No printer is set up on this computer, so nothing can be printed. Choose Preview to see the document.</source>
        <translation>No hay ninguna impresora configurada en este equipo, así que no se puede imprimir nada. Elija Vista previa para ver el documento.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>ProductStore</name>
    <message>
        <location filename="../inventory/core/ProductStore.cpp" line="+245"/>
        <source>The %1 %2; it was not changed.</source>
        <translation>%1 %2; no se cambió.</translation>
    </message>
</context>
<context>
    <name>Purchasing</name>
    <message>
        <location filename="../inventory/core/Purchasing.cpp" line="+43"/>
        <source>A supplier needs a name.</source>
        <translation>Un proveedor necesita un nombre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The lead time is a number of days from 0 to 365.</source>
        <translation>El plazo de entrega es un número de días de 0 a 365.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is already a supplier named %1.</source>
        <translation>Ya hay un proveedor llamado %1.</translation>
    </message>
    <message>
        <location line="+198"/>
        <source>There is no purchase order %1.</source>
        <translation>No existe el pedido %1.</translation>
    </message>
</context>
<context>
    <name>Receiving</name>
    <message>
        <location filename="../inventory/core/Receiving.cpp" line="+46"/>
        <source>There is no purchase order %1.</source>
        <translation>No existe el pedido %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Purchase order %1 has been received in full meanwhile, at this or another workstation; nothing was added to it.</source>
        <translation>El pedido %1 se recibió completo mientras tanto, en este u otro puesto; no se le añadió nada.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>That product has been removed from the stock list.</source>
        <translation>Ese producto se quitó de la lista de existencias.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not on this order. Receive %2 anyway?</source>
        <translation>%1 no está en este pedido. ¿Recibir %2 de todos modos?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only %1 of %2 were ordered and %3 are received already. Receive %4 more anyway?</source>
        <translation>Solo se pidieron %1 de %2 y ya se recibieron %3. ¿Recibir %4 más de todos modos?</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The quantity received is a whole number from 1 to 100000.</source>
        <translation>La cantidad recibida es un número entero de 1 a 100000.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The cost must be 0.00 or more.</source>
        <translation>El costo debe ser 0.00 o más.</translation>
    </message>
</context>
<context>
    <name>ReceivingDialog</name>
    <message>
        <location filename="../inventory/gui/ReceivingDialog.cpp" line="+35"/>
        <source>Walk-in</source>
        <translation>Sin pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no supplier</source>
        <translation>sin proveedor</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Receive Stock</source>
        <translation>Recibir existencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open order:</source>
        <translation>Pedido &amp;abierto:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open order</source>
        <translation>Pedido abierto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Scan:</source>
        <translation>&amp;Escanear:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordered</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Receive Now</source>
        <translation>Recibir ahora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order lines</source>
        <translation>Líneas del pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Receive Typed</source>
        <translation>&amp;Recibir lo escrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Order...</source>
        <translation>&amp;Imprimir pedido...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;lose Order</source>
        <translation>C&amp;errar pedido</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>New walk-in delivery · scan each unit as it is unpacked</source>
        <translation>Nueva entrega sin pedido · escanee cada unidad al desempacarla</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No purchase order is open. Make one with &quot;Reorder...&quot;, or record a walk-in delivery.</source>
        <translation>No hay ningún pedido abierto. Haga uno con &quot;Reponer...&quot;, o registre una entrega sin pedido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · scan each unit as it is unpacked</source>
        <translation>%1 · escanee cada unidad al desempacarla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 · received</source>
        <translation>%1 · recibido</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Purchase order %1 is received in full.</source>
        <translation>El pedido %1 está recibido completo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No product has the code %1. Nothing was received for it; the rest of the order is as it was.</source>
        <translation>Ningún producto tiene el código %1. No se recibió nada por él; el resto del pedido queda como estaba.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The quantity received</source>
        <translation>La cantidad recibida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The cost on row %1 is &quot;%2&quot;: type an amount like 12.50.</source>
        <translation>El costo de la fila %1 es &quot;%2&quot;: escriba un importe como 12.50.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Finish walk-in delivery %1?</source>
        <translation>¿Terminar la entrega sin pedido %1?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close purchase order %1? What was not received is no longer awaited.</source>
        <translation>¿Cerrar el pedido %1? Lo que no se recibió ya no se espera.</translation>
    </message>
</context>
<context>
    <name>RemoveCell</name>
    <message>
        <location filename="../controls/RemoveCell.cpp" line="+74"/>
        <source>The row could not be removed: %1</source>
        <translation>No se pudo quitar la fila: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>ReorderDialog</name>
    <message>
        <location filename="../inventory/gui/ReorderDialog.cpp" line="+28"/>
        <source>Reorder</source>
        <translation>Reponer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supplier</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reorder Point</source>
        <translation>Punto de pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On Order</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Order Qty</source>
        <translation>Cant. pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Products to order</source>
        <translation>Productos que pedir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Purchase Orders</source>
        <translation>Hacer pedidos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No product is at or below its reorder point.</source>
        <translation>Ningún producto está en su punto de pedido o por debajo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 products are at or below their reorder point. Change an order quantity (0 leaves the product out), then make the orders: one per supplier.</source>
        <translation>%1 productos están en su punto de pedido o por debajo. Cambie una cantidad (0 deja fuera el producto) y luego haga los pedidos: uno por proveedor.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The order quantity</source>
        <translation>La cantidad pedida</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Every order quantity is 0: no order was made.</source>
        <translation>Todas las cantidades son 0: no se hizo ningún pedido.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Purchase orders made: %1. Show them to print now?</source>
        <translation>Pedidos hechos: %1. ¿Mostrarlos ahora para imprimirlos?</translation>
    </message>
</context>
<context>
    <name>ReturnDialog</name>
    <message>
        <location filename="../tickets/gui/ReturnDialog.cpp" line="+53"/>
        <source>Return / Exchange: Ticket %1</source>
        <translation>Devolución / cambio: ticket %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type how many of each line come back (at most what is left), tick &quot;Faulty&quot; for equipment that does not go back on the shelf, and for install work the refund per unit. New goods for an exchange go on the return afterwards, as on any ticket.</source>
        <translation>Escriba cuántas unidades de cada línea vuelven (como mucho las que quedan), marque &quot;Defectuoso&quot; para el equipo que no vuelve al estante, y para la mano de obra el reembolso por unidad. Los artículos nuevos de un cambio van después en la devolución, como en cualquier ticket.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lines to take back</source>
        <translation>Líneas que se devuelven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sold</source>
        <translation>Vendido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Left</source>
        <translation>Queda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Price / Refund Each</source>
        <translation>Precio / reembolso c/u</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Faulty</source>
        <translation>Defectuoso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Start Return</source>
        <translation>&amp;Empezar devolución</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Equipment</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Install</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Row %1: &quot;%2&quot; cannot be taken back; type a whole number from 0 to %3.</source>
        <translation>Fila %1: &quot;%2&quot; no se puede devolver; escriba un número entero de 0 a %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Row %1: the refund each must be an amount like 40.00.</source>
        <translation>Fila %1: el reembolso por unidad debe ser un importe como 40.00.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nothing is taken back. Start the return anyway, for an exchange or a refund typed on it?</source>
        <translation>No se devuelve nada. ¿Empezar la devolución de todos modos, para un cambio o un reembolso escrito en ella?</translation>
    </message>
</context>
<context>
    <name>Returns</name>
    <message>
        <location filename="../tickets/core/Returns.cpp" line="+62"/>
        <source>There is no ticket %1.</source>
        <translation>No existe el ticket %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ticket %1 is still open: change it instead of returning from it.</source>
        <translation>El ticket %1 sigue abierto: cámbielo en vez de hacer una devolución.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ticket %1 is itself a return; take back from the ticket the goods were sold on.</source>
        <translation>El ticket %1 es en sí una devolución; devuelva desde el ticket en el que se vendieron los artículos.</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+82"/>
        <source>The quantity taken back is a whole number from 1 up.</source>
        <translation>La cantidad devuelta es un número entero de 1 en adelante.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Return %1 has been finalized or removed meanwhile; nothing was taken back.</source>
        <translation>La devolución %1 se finalizó o se quitó mientras tanto; no se devolvió nada.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>That line is not on the original ticket.</source>
        <translation>Esa línea no está en el ticket original.</translation>
    </message>
</context>
<context>
    <name>Roles</name>
    <message>
        <location filename="../clerks/core/Roles.cpp" line="+18"/>
        <source>Remove an open ticket</source>
        <translation>Quitar un ticket abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finalize a ticket</source>
        <translation>Finalizar un ticket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Returns and refunds</source>
        <translation>Devoluciones y reembolsos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sell below cost</source>
        <translation>Vender por debajo del costo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit products and prices</source>
        <translation>Editar productos y precios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adjust stock</source>
        <translation>Ajustar existencias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Receive stock</source>
        <translation>Recibir existencias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop settings</source>
        <translation>Ajustes de la tienda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day report</source>
        <translation>Informe del día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manage clerks</source>
        <translation>Administrar empleados</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Owner</source>
        <translation>Dueño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clerk</source>
        <translation>Empleado</translation>
    </message>
</context>
<context>
    <name>SalesWindow</name>
    <message>
        <location filename="../counter/SalesWindow.cpp" line="-554"/>
        <location line="+22"/>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Sales — %1</source>
        <translation>Ventas — %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Customer and ticket areas</source>
        <translation>Zonas de cliente y de ticket</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Sales Tickets  : ( double click below to select or create new )</source>
        <translation>Tickets de venta  : ( doble clic abajo para elegir o crear uno nuevo )</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+152"/>
        <source>New Ticket</source>
        <translation>Nuevo ticket</translation>
    </message>
    <message>
        <location line="-149"/>
        <location line="+151"/>
        <source>New Estimate</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <location line="-149"/>
        <location line="+156"/>
        <source>Book Install...</source>
        <translation>Reservar instalación...</translation>
    </message>
    <message>
        <location line="-154"/>
        <source>Book the install of the ticket shown</source>
        <translation>Reservar la instalación del ticket mostrado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Auto Hide</source>
        <translation>Autoocultar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remove ticket # %1 created on %2?</source>
        <translation>¿Quitar el ticket n.º %1 creado el %2?</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Scroll ticket</source>
        <translation>Desplazar el ticket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Collapse the customer area</source>
        <translation>Plegar la zona del cliente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Restore the customer area</source>
        <translation>Restaurar la zona del cliente</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+46"/>
        <source>Return / Exchange...</source>
        <translation>Devolución / cambio...</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Return or exchange goods of the finalized ticket shown</source>
        <translation>Devolver o cambiar artículos del ticket finalizado mostrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+36"/>
        <source>Make Ticket</source>
        <translation>Convertir en ticket</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+8"/>
        <location line="+423"/>
        <source>Print Ticket</source>
        <translation>Imprimir ticket</translation>
    </message>
    <message>
        <location line="-423"/>
        <location line="+421"/>
        <source>Print Estimate</source>
        <translation>Imprimir presupuesto</translation>
    </message>
    <message>
        <location line="-421"/>
        <location line="+422"/>
        <source>Print Credit Note</source>
        <translation>Imprimir nota de crédito</translation>
    </message>
    <message>
        <location line="-391"/>
        <location line="+396"/>
        <source>Print Ticket...</source>
        <translation>Imprimir ticket...</translation>
    </message>
    <message>
        <location line="-392"/>
        <source>Import Customers...</source>
        <translation>Importar clientes...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export Customers...</source>
        <translation>Exportar clientes...</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Choose a customer: Lookup... (F2) or Clear / New</source>
        <translation>Elija un cliente: Buscar... (F2) o Limpiar / Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a ticket above, or New Ticket (F5)</source>
        <translation>Elija un ticket arriba, o Nuevo ticket (F5)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Store credit: %1</source>
        <translation>Crédito en tienda: %1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>The new ticket could not be made: %1</source>
        <translation>No se pudo crear el ticket nuevo: %1</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Customer Info: %1 %2 (folded away; the down arrow shows it)</source>
        <translation>Datos del cliente: %1 %2 (plegado; la flecha abajo lo muestra)</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Print Estimate...</source>
        <translation>Imprimir presupuesto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Credit Note...</source>
        <translation>Imprimir nota de crédito...</translation>
    </message>
    <message>
        <location line="-309"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Make a ticket of this estimate at today&apos;s prices? (No keeps the prices estimated.)</source>
        <translation>¿Convertir este presupuesto en ticket a los precios de hoy? (No conserva los precios presupuestados.)</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Today&apos;s &amp;installs:</source>
        <translation>&amp;Instalaciones de hoy:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Today&apos;s appointments</source>
        <translation>Citas de hoy</translation>
    </message>
</context>
<context>
    <name>Schedule</name>
    <message>
        <location filename="../schedule/core/Schedule.cpp" line="+120"/>
        <source>An appointment starts and ends on its day and lasts at least 5 minutes.</source>
        <translation>Una cita empieza y termina en su día y dura al menos 5 minutos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose the bay for the appointment.</source>
        <translation>Elija la bahía para la cita.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Booked</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arrived</source>
        <translation>Llegó</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In bay</source>
        <translation>En bahía</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Picked up</source>
        <translation>Recogido</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 is not one of the shop&apos;s bays (%2); choose one of those.</source>
        <translation>%1 no es una de las bahías de la tienda (%2); elija una de ellas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The shop is open from %1 to %2; %3 is outside those hours.</source>
        <translation>La tienda abre de %1 a %2; %3 queda fuera de ese horario.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 is taken from %2 that day.</source>
        <translation>%1 está ocupada desde %2 ese día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 works in %2 from %3 that day.</source>
        <translation>%1 trabaja en %2 desde %3 ese día.</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+16"/>
        <location line="+15"/>
        <source>That appointment is gone.</source>
        <translation>Esa cita ya no existe.</translation>
    </message>
</context>
<context>
    <name>ScheduleBoard</name>
    <message>
        <location filename="../schedule/gui/ScheduleBoard.cpp" line="+134"/>
        <source>Schedule board</source>
        <translation>Tablero del calendario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Left and Right choose an appointment; Up and Down move it by 15 minutes; Shift+Left and Shift+Right change its bay; Ctrl+Up and Ctrl+Down change its length; Enter opens its ticket.</source>
        <translation>Izquierda y Derecha eligen una cita; Arriba y Abajo la mueven 15 minutos; Mayús+Izquierda y Mayús+Derecha cambian su bahía; Ctrl+Arriba y Ctrl+Abajo cambian su duración; Intro abre su ticket.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>No appointments on this day.</source>
        <translation>No hay citas este día.</translation>
    </message>
</context>
<context>
    <name>ScheduleSheet</name>
    <message>
        <location filename="../schedule/documents/ScheduleSheet.cpp" line="+56"/>
        <source>Install Schedule</source>
        <translation>Calendario de instalaciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No appointments on this day.</source>
        <translation>No hay citas este día.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  ·  Printed %2</source>
        <translation>%1  ·  Impreso %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Estimate %1  ·  %2  ·  Technician: %3</source>
        <translation>Presupuesto %1  ·  %2  ·  Técnico: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ticket %1  ·  %2  ·  Technician: %3</source>
        <translation>Ticket %1  ·  %2  ·  Técnico: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>not set</source>
        <translation>sin asignar</translation>
    </message>
    <message>
        <location line="-53"/>
        <location line="+35"/>
        <source>Install Schedule: %1</source>
        <translation>Agenda de instalaciones: %1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Install Schedule %1</source>
        <translation>Calendario de instalaciones %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer did not take the schedule. Check that the printer is on and set up.</source>
        <translation>La impresora no aceptó el calendario. Compruebe que la impresora está encendida y configurada.</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <location filename="../schedule/gui/ScheduleWindow.cpp" line="+63"/>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Week</source>
        <translation>&amp;Semana</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+166"/>
        <source>&amp;Open Ticket</source>
        <translation>&amp;Abrir ticket</translation>
    </message>
    <message>
        <location line="-165"/>
        <source>&amp;Remove Booking</source>
        <translation>&amp;Quitar reserva</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schedule</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&amp;Schedule</source>
        <translation>&amp;Calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print Day&apos;s Sheets...</source>
        <translation>&amp;Imprimir hojas del día...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exportar calendario...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Status colours: %1</source>
        <translation>Colores de estado: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt; &amp;Previous</source>
        <translation>&lt; &amp;Anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;ate:</source>
        <translation>F&amp;echa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ddd d MMM yyyy</source>
        <translation>ddd d MMM yyyy</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Mark the car %1</source>
        <translation>Marcar el coche como %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;Open Day</source>
        <translation>&amp;Abrir día</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No appointments on this day. Book one from a ticket or estimate at the counter.</source>
        <translation>No hay citas este día. Reserve una desde un ticket o un presupuesto en el mostrador.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Take %1&apos;s booking (%2) off the schedule?</source>
        <translation>¿Quitar del calendario la reserva de %1 (%2)?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The appointments of the next %1 days were written to %2.</source>
        <translation>Las citas de los próximos %1 días se escribieron en %2.</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <location filename="../data/Schema.cpp" line="+38"/>
        <source>This shop database was made by a newer version of Quillbay (schema version %1; this program knows version %2). It has not been changed: please install the newer program on this workstation.</source>
        <translation>Esta base de datos de tienda se hizo con una versión más nueva de Quillbay (versión de esquema %1; este programa conoce la versión %2). No se ha cambiado: instale el programa más nuevo en este puesto.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade step %1 is missing.</source>
        <translation>Falta el paso de actualización %1.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The database could not be set up.</source>
        <translation>No se pudo preparar la base de datos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This database holds another program&apos;s tables and no shop. Quillbay sets up a new shop only in an empty database.</source>
        <translation>Esta base de datos contiene tablas de otro programa y ninguna tienda. Quillbay solo prepara una tienda nueva en una base de datos vacía.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The shop database %1 is missing, but the shop&apos;s data may be in %2. Nothing was created. To go on with that data, run: quillbay --restore %2 --database %1
To start a new, empty shop instead, run: quillbay --init-db --database %1</source>
        <translation>Falta la base de datos de la tienda %1, pero los datos de la tienda pueden estar en %2. No se creó nada. Para seguir con esos datos, ejecute: quillbay --restore %2 --database %1
Para empezar una tienda nueva y vacía, ejecute: quillbay --init-db --database %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The database file %1 does not exist. To start a new shop there, run: quillbay --init-db --database %1</source>
        <translation>El archivo de base de datos %1 no existe. Para empezar una tienda nueva ahí, ejecute: quillbay --init-db --database %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file %1 is not a Quillbay shop database. To start a new shop in an empty file, run: quillbay --init-db --database %1</source>
        <translation>El archivo %1 no es una base de datos de tienda de Quillbay. Para empezar una tienda nueva en un archivo vacío, ejecute: quillbay --init-db --database %1</translation>
    </message>
</context>
<context>
    <name>Secrets</name>
    <message>
        <location filename="../clerks/core/Secrets.cpp" line="+33"/>
        <source>A PIN is at least 4 digits, and digits only.</source>
        <translation>Un PIN tiene al menos 4 cifras, y solo cifras.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A password is at least 8 characters long.</source>
        <translation>Una contraseña tiene al menos 8 caracteres.</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../clerks/gui/Session.cpp" line="+38"/>
        <source>%1 is no longer one of the shop&apos;s clerks, so this was not done. Sign in again.</source>
        <translation>%1 ya no es uno de los empleados de la tienda, así que esto no se hizo. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The audit trail is for the owner and managers.</source>
        <translation>El registro de auditoría es para el dueño y los gerentes.</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <location filename="../app/Shop.cpp" line="+85"/>
        <source>The shop database could not be brought up to date, and has been left as it was: %1</source>
        <translation>No se pudo actualizar la base de datos de la tienda, y se dejó como estaba: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The shop database is being restored from a backup. Try again when the restore is done. Nothing was changed.</source>
        <translation>La base de datos de la tienda se está restaurando desde una copia de seguridad. Inténtelo de nuevo cuando termine la restauración. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>ShopSettings</name>
    <message>
        <location filename="../shop/core/ShopSettings.cpp" line="+182"/>
        <source>Demo logo</source>
        <translation>Logotipo de muestra</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>%1 The settings were not saved.</source>
        <translation>%1 Los ajustes no se guardaron.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Name at least one bay, like &quot;Bay 1&quot;.</source>
        <translation>Nombre al menos una bahía, como &quot;Bahía 1&quot;.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&quot;%1&quot; is longer than 50 characters.</source>
        <translation>&quot;%1&quot; tiene más de 50 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The shop must open before it closes (%1 to %2).</source>
        <translation>La tienda debe abrir antes de cerrar (%1 a %2).</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>A shop setting can be at most 255 characters long; the settings were not changed.</source>
        <translation>Un ajuste de la tienda tiene como mucho 255 caracteres; los ajustes no se cambiaron.</translation>
    </message>
</context>
<context>
    <name>ShopSettingsWindow</name>
    <message>
        <location filename="../shop/gui/ShopSettingsWindow.cpp" line="+43"/>
        <source>The logo file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de logotipo %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The logo file %1 is larger than 2 MB; choose a smaller picture.</source>
        <translation>El archivo de logotipo %1 pesa más de 2 MB; elija una imagen más pequeña.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a picture Quillbay can print; choose a PNG, JPEG, BMP or GIF file.</source>
        <translation>%1 no es una imagen que Quillbay pueda imprimir; elija un archivo PNG, JPEG, BMP o GIF.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Shop Settings</source>
        <translation>Ajustes de la tienda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shop name</source>
        <translation>Nombre de la tienda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address line</source>
        <translation>Línea de dirección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City line</source>
        <translation>Línea de ciudad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telephone line</source>
        <translation>Línea de teléfono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax rate (%)</source>
        <translation>Tasa de impuesto (%)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Logo:</source>
        <translation>Logotipo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax rate (%):</source>
        <translation>Tasa de impuesto (%):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Language of printed documents</source>
        <translation>Idioma de los documentos impresos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents in:</source>
        <translation>Documentos en:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign-in screen after idle minutes</source>
        <translation>Pantalla de inicio de sesión tras minutos de inactividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sign-in screen after idle:</source>
        <translation>Inicio de sesión tras inactividad:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimates valid for days</source>
        <translation>Días de validez de los presupuestos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Estimates valid for:</source>
        <translation>Presupuestos válidos por:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bays</source>
        <translation>Bahías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bay 1, Bay 2, Tint room</source>
        <translation>Bahía 1, Bahía 2, Sala de polarizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bays:</source>
        <translation>Bahías:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technicians</source>
        <translation>Técnicos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Names, separated by commas</source>
        <translation>Nombres, separados por comas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technicians:</source>
        <translation>Técnicos:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open hours:</source>
        <translation>Horario:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Opens at</source>
        <translation>Abre a las</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes at</source>
        <translation>Cierra a las</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None chosen</source>
        <translation>Ninguno elegido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the logo</source>
        <translation>Elegir el logotipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove the logo</source>
        <translation>Quitar el logotipo</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1 (file not found)</source>
        <translation>%1 (archivo no encontrado)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Choose the Logo</source>
        <translation>Elegir el logotipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The tax rate must be a number from 0 to 100, like 8.25; the settings were not saved.</source>
        <translation>La tasa de impuesto debe ser un número de 0 a 100, como 8.25; los ajustes no se guardaron.</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <location filename="../clerks/gui/SignInDialog.cpp" line="+34"/>
        <source>Quillbay: Sign In</source>
        <translation>Quillbay: inicio de sesión</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch Clerk</source>
        <translation>Cambiar de empleado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clerk</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PIN or password</source>
        <translation>PIN o contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose or type your name, type your PIN or password, then press Enter.</source>
        <translation>Elija o escriba su nombre, escriba su PIN o contraseña y pulse Intro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Clerk:</source>
        <translation>&amp;Empleado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;PIN or password:</source>
        <translation>&amp;PIN o contraseña:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+140"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Demo shop: %1, PIN %2</source>
        <translation>Tienda de demostración: %1, PIN %2</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Choose your name and type your PIN or password.</source>
        <translation>Elija su nombre y escriba su PIN o contraseña.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The shop&apos;s file is busy: another program is writing to it. You are signed in as soon as it is free.</source>
        <translation>El archivo de la tienda está ocupado: otro programa está escribiendo en él. Iniciará sesión en cuanto quede libre.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Too many wrong tries: %1 can sign in again at %2.</source>
        <translation>Demasiados intentos fallidos: %1 podrá iniciar sesión de nuevo a las %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>That name and PIN do not match. Try again.</source>
        <translation>Ese nombre y ese PIN no coinciden. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Quillbay: The Shop&apos;s Owner</source>
        <translation>Quillbay: el dueño de la tienda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This shop has no clerks yet. Type the owner&apos;s name and a password of at least 8 characters; the owner then adds the other clerks.</source>
        <translation>Esta tienda aún no tiene empleados. Escriba el nombre del dueño y una contraseña de al menos 8 caracteres; luego el dueño añade a los demás empleados.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Owner&apos;s name</source>
        <translation>Nombre del dueño</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password again</source>
        <translation>Contraseña otra vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Owner&apos;s &amp;name:</source>
        <translation>&amp;Nombre del dueño:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password &amp;again:</source>
        <translation>Contraseña &amp;otra vez:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Create Owner</source>
        <translation>Crear dueño</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The two passwords differ; type them again.</source>
        <translation>Las dos contraseñas son distintas; escríbalas de nuevo.</translation>
    </message>
</context>
<context>
    <name>Splitter</name>
    <message>
        <location filename="../controls/Splitter.cpp" line="+43"/>
        <source>Splitter bar</source>
        <translation>Barra divisoria</translation>
    </message>
</context>
<context>
    <name>StockCount</name>
    <message>
        <location filename="../inventory/core/StockCount.cpp" line="+99"/>
        <source>A counted figure is a whole number from 0 to 100000; %1 has %2. Nothing was changed.</source>
        <translation>Una cifra contada es un número entero de 0 a 100000; %1 tiene %2. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>StockDialog</name>
    <message>
        <location filename="../inventory/gui/StockDialog.cpp" line="+55"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Scan a UPC or type a part number, then Enter</source>
        <translation>Escanee un UPC o escriba un número de pieza y pulse Intro</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Type here</source>
        <translation>Escriba aquí</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 on row %2 is &quot;%3&quot;: type a whole number from 0 to 100000.</source>
        <translation>%1 en la fila %2 es &quot;%3&quot;: escriba un número entero de 0 a 100000.</translation>
    </message>
</context>
<context>
    <name>StockDocuments</name>
    <message>
        <location filename="../inventory/documents/StockDocuments.cpp" line="+256"/>
        <source>Walk-in Delivery %1</source>
        <translation>Entrega sin pedido %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purchase Order %1</source>
        <translation>Pedido %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>(no supplier named)</source>
        <translation>(sin proveedor)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Printed %1</source>
        <translation>Impreso %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>(continued)</source>
        <translation>(continuación)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>account %1</source>
        <translation>cuenta %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ordered %1</source>
        <translation>Pedido el %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordered %1 by %2</source>
        <translation>Pedido el %1 por %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · received in full</source>
        <translation>%1 · recibido completo</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+33"/>
        <location line="+42"/>
        <source>Part Number</source>
        <translation>N.º de pieza</translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <location line="+41"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>Ordered</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Received</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+44"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>%1 units</source>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+22"/>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+93"/>
        <source>Count Sheet</source>
        <translation>Hoja de conteo</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>Count Sheet: %1</source>
        <translation>Hoja de conteo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 products. Write the number found on the shelf in the box.</source>
        <translation>%1 productos. Escriba en la casilla el número encontrado en el estante.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units on Hand</source>
        <translation>Unidades en existencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value at Cost</source>
        <translation>Valor al costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+83"/>
        <source>Stock Valuation</source>
        <translation>Valoración de existencias</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>Units on hand times each product&apos;s cost; a quantity below zero counts as none.</source>
        <translation>Unidades en existencia por el costo de cada producto; una cantidad bajo cero cuenta como ninguna.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clerk</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+61"/>
        <source>Stock Movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Net change: %1</source>
        <translation>Cambio neto: %1</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>No movements on these days.</source>
        <translation>No hay movimientos en estos días.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The printer did not take the %1. Check that the printer is on and set up.</source>
        <translation>La impresora no aceptó %1. Compruebe que la impresora está encendida y configurada.</translation>
    </message>
</context>
<context>
    <name>StockLedger</name>
    <message>
        <location filename="../inventory/core/StockLedger.cpp" line="+25"/>
        <source>opening balance</source>
        <translation>saldo inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sale</source>
        <translation>venta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>return</source>
        <translation>devolución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>received</source>
        <translation>recibido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>count</source>
        <translation>conteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>correction</source>
        <translation>corrección</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>import</source>
        <translation>importación</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 on ticket %2</source>
        <translation>%1 en el ticket %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on purchase order %2</source>
        <translation>%1 en la orden de compra %2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The quantity on hand of all %1 products is what the stock ledger adds up to.</source>
        <translation>La existencia de los %1 productos es la que suma el libro de existencias.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 products disagree with the stock ledger:</source>
        <translation>%1 de %2 productos no coinciden con el libro de existencias:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>  %1 (product %2): %3 on hand, the ledger adds up to %4</source>
        <translation>  %1 (producto %2): %3 en existencia, el libro suma %4</translation>
    </message>
</context>
<context>
    <name>StockMenu</name>
    <message>
        <location filename="../inventory/gui/StockMenu.cpp" line="+35"/>
        <source>Stock Movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>&amp;Suppliers...</source>
        <translation>&amp;Proveedores...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Reorder...</source>
        <translation>&amp;Reponer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;ceive Stock...</source>
        <translation>Re&amp;cibir existencias...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Walk-in Delivery...</source>
        <translation>&amp;Entrega sin pedido...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>C&amp;ount Stock...</source>
        <translation>C&amp;ontar existencias...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stock &amp;Valuation...</source>
        <translation>&amp;Valoración de existencias...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stock &amp;Movements...</source>
        <translation>&amp;Movimientos de existencias...</translation>
    </message>
</context>
<context>
    <name>StockMovesView</name>
    <message>
        <location filename="../inventory/gui/StockMovesView.cpp" line="+41"/>
        <source>Stock movements</source>
        <translation>Movimientos de existencias</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ticket / Order</source>
        <translation>Ticket / pedido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Clerk</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>ticket %1</source>
        <translation>ticket %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>order %1</source>
        <translation>pedido %1</translation>
    </message>
</context>
<context>
    <name>SuppliersDialog</name>
    <message>
        <location filename="../inventory/gui/SuppliersDialog.cpp" line="+27"/>
        <location line="+5"/>
        <source>Suppliers</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The shop&apos;s suppliers. Type in a cell to change it.</source>
        <translation>Los proveedores de la tienda. Escriba en una celda para cambiarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lead Time (days)</source>
        <translation>Plazo (días)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add Supplier...</source>
        <translation>Añadir proveedor...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Supplier</source>
        <translation>Quitar proveedor</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The lead time is a number of days from 0 to 365.</source>
        <translation>El plazo de entrega es un número de días de 0 a 365.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The new supplier&apos;s name:</source>
        <translation>El nombre del nuevo proveedor:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add Supplier</source>
        <translation>Añadir proveedor</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Choose the supplier to remove in the list first.</source>
        <translation>Elija antes en la lista el proveedor que quitará.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove the supplier %1? Its products and orders keep everything else.</source>
        <translation>¿Quitar el proveedor %1? Sus productos y pedidos conservan todo lo demás.</translation>
    </message>
</context>
<context>
    <name>TicketEditing</name>
    <message>
        <location filename="../tickets/gui/TicketEditing.cpp" line="-109"/>
        <source>Remove   %1%2%3?</source>
        <translation>¿Quitar   %1%2%3?</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Finalize Ticket</source>
        <translation>Finalizar ticket</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Equipment...</source>
        <translation>Equipos...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scan Box</source>
        <translation>Casilla de escaneo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Equipment found</source>
        <translation>Equipos encontrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equipment found: (double click to add item)</source>
        <translation>Equipos encontrados: (doble clic para añadir)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Install cost found</source>
        <translation>Instalaciones encontradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install cost found: (double click to add item)</source>
        <translation>Instalaciones encontradas: (doble clic para añadir)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cell editor</source>
        <translation>Editor de celda</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Remove   %1=&gt; %2 of %3?</source>
        <translation>¿Quitar   %1=&gt; %2 del %3?</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>Select OURS or COG pricing box</source>
        <translation>Elija la casilla de precio NUESTRO o COSTO</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Close ticket # %1? Ticket will be locked out once closed.</source>
        <translation>¿Cerrar el ticket n.º %1? El ticket quedará bloqueado una vez cerrado.</translation>
    </message>
</context>
<context>
    <name>TicketExport</name>
    <message>
        <location filename="../reports/core/TicketExport.cpp" line="+41"/>
        <source>The export needs a first day on or before its last day.</source>
        <translation>La exportación necesita un primer día igual o anterior al último.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The export failed: %1</source>
        <translation>La exportación falló: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1 tickets written to %2.</source>
        <translation>%1 tickets escritos en %2.</translation>
    </message>
</context>
<context>
    <name>TicketHistory</name>
    <message>
        <location filename="../reports/core/TicketHistory.cpp" line="+698"/>
        <source>The tickets&apos; totals could not be read: %1</source>
        <translation>No se pudieron leer los totales de los tickets: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The tickets could not be searched: %1</source>
        <translation>No se pudieron buscar los tickets: %1</translation>
    </message>
</context>
<context>
    <name>TicketStore</name>
    <message>
        <location filename="../tickets/core/TicketStore.cpp" line="+127"/>
        <source>The quantity must be a whole number from -100000 to 100000; the line was not changed.</source>
        <translation>La cantidad debe ser un número entero de -100000 a 100000; la línea no se cambió.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The %1 must be less than 10,000,000,000.00 in size; the line was not changed.</source>
        <translation>%1 debe ser menor que 10,000,000,000.00; la línea no se cambió.</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Estimate, made a ticket</source>
        <translation>Presupuesto, convertido en ticket</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Estimate, expired</source>
        <translation>Presupuesto, vencido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <comment>the status of a finalized ticket</comment>
        <translation>Cerrado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Return of %1 (%2)</source>
        <translation>Devolución de %1 (%2)</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Estimate, valid to %1</source>
        <translation>Presupuesto, válido hasta %1</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Estimate, made ticket %1</source>
        <translation>Presupuesto, convertido en el ticket %1</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>%1, returned on C%2 and %n more</source>
        <translation>
            <numerusform>%1, devuelto en C%2 y %n más</numerusform>
            <numerusform>%1, devuelto en C%2 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, returned on C%2</source>
        <translation>%1, devuelto en C%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1, from E%2</source>
        <translation>%1, del presupuesto E%2</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Estimate # %1 has been made a ticket already, or is gone.</source>
        <translation>El presupuesto n.º %1 ya se convirtió en ticket, o ya no existe.</translation>
    </message>
    <message>
        <location line="+261"/>
        <source>The amount must be a number, like 1000.00; no payment was taken.</source>
        <translation>El importe debe ser un número, como 1000.00; no se tomó ningún pago.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The amount must be less than 10,000,000,000.00 in size; no payment was taken.</source>
        <translation>El importe debe ser menor que 10,000,000,000.00; no se tomó ningún pago.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type the amount taken: a payment of 0.00 is not recorded.</source>
        <translation>Escriba el importe cobrado: un pago de 0.00 no se registra.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>An estimate takes no payments: make it a ticket first.</source>
        <translation>Un presupuesto no admite pagos: conviértalo primero en ticket.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>This would take the ticket&apos;s amounts beyond 9,999,999,999.99; nothing was changed.</source>
        <translation>Esto llevaría los importes del ticket más allá de 9,999,999,999.99; no se cambió nada.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>An estimate is not finalized: make it a ticket, then finalize the ticket.</source>
        <translation>Un presupuesto no se finaliza: conviértalo en ticket y finalice el ticket.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The stock of these lines was not changed: their products are no longer in the inventory.
%1</source>
        <translation>Las existencias de estas líneas no cambiaron: sus productos ya no están en el inventario.
%1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The customer has %1 of store credit, less than this ticket takes as &quot;Store Credit&quot;. Change that payment, then finalize.</source>
        <translation>El cliente tiene %1 de crédito en tienda, menos de lo que este ticket toma como &quot;Crédito en tienda&quot;. Cambie ese pago y luego finalice.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>This estimate expired on %1 and can no longer be changed. Make it a ticket, or make a new estimate.</source>
        <translation>Este presupuesto venció el %1 y ya no se puede cambiar. Conviértalo en ticket, o haga un presupuesto nuevo.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ticket # %1 is no longer open; nothing was changed.</source>
        <translation>El ticket n.º %1 ya no está abierto; no se cambió nada.</translation>
    </message>
</context>
<context>
    <name>TicketView</name>
    <message>
        <location filename="../tickets/gui/TicketView.cpp" line="-157"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+352"/>
        <source>Ticket No:                Sales Date: </source>
        <translation>Ticket n.º:                Fecha de venta: </translation>
    </message>
    <message>
        <location line="-341"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Equipment...</source>
        <translation>Equipos...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>UPC SCAN:</source>
        <translation>ESCANEO UPC:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UPC scan</source>
        <translation>Escaneo UPC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan or type a UPC, then Enter</source>
        <translation>Escanee o escriba un UPC y pulse Intro</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Equipment lines</source>
        <translation>Líneas de equipos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Install...</source>
        <translation>Instalación...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Install lines</source>
        <translation>Líneas de instalación</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Payment...</source>
        <translation>Pago...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Labor</source>
        <translation>Mano de obra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Payment/Credit</source>
        <translation>Pago/crédito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Finalize Ticket</source>
        <translation>Finalizar ticket</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Install time: %1</source>
        <translation>Tiempo de instalación: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>RETURN OPEN</source>
        <translation>DEVOLUCIÓN ABIERTA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RETURN CLOSE</source>
        <comment>the status of a finalized return</comment>
        <translation>DEVOLUCIÓN CERRADA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RETURN %1</source>
        <translation>DEVOLUCIÓN %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ticket No: %1              Sales Date: %2</source>
        <translation>Ticket n.º: %1              Fecha de venta: %2</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>OPEN</source>
        <translation>ABIERTO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CLOSE</source>
        <comment>the status of a finalized ticket</comment>
        <translation>CERRADO</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>From estimate E%1</source>
        <translation>Del presupuesto E%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Made ticket %1</source>
        <translation>Convertido en el ticket %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Return of %1</source>
        <translation>Devolución del %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>MADE TICKET</source>
        <translation>CONVERTIDO EN TICKET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXPIRED</source>
        <translation>VENCIDO</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ESTIMATE</source>
        <translation>PRESUPUESTO</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 (faulty, not restocked)</source>
        <translation>%1 (defectuoso, no repuesto)</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Tax (%1%)</source>
        <translation>Impuesto (%1%)</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <location filename="../schedule/gui/WeekView.cpp" line="+28"/>
        <source>Week of the schedule</source>
        <translation>Semana del calendario</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1: %2 appointments, %3, %4 % of the bays&apos; hours</source>
        <translation>%1: %2 citas, %3, %4 % de las horas de las bahías</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+77"/>
        <source>ddd d MMM</source>
        <translation>ddd d MMM</translation>
    </message>
</context>
<context>
    <name>WindowProgram</name>
    <message>
        <location filename="../app/WindowProgram.cpp" line="+125"/>
        <source>Today&apos;s copy of the shop&apos;s data could not be made: %1</source>
        <translation>No se pudo hacer la copia del día de los datos de la tienda: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Back Up Now</source>
        <translation>Copia de seguridad ahora</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quillbay backups (*.db *.dump);;All files (*)</source>
        <translation>Copias de seguridad de Quillbay (*.db *.dump);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Replace the shop&apos;s data with the backup %1?

Quillbay closes, restores the backup (the data it replaces is kept beside it) and starts again. Close Quillbay on every other workstation first.</source>
        <translation>¿Reemplazar los datos de la tienda por la copia de seguridad %1?

Quillbay se cierra, restaura la copia (los datos que reemplaza se guardan al lado) y vuelve a abrirse. Cierre antes Quillbay en todos los demás puestos.</translation>
    </message>
</context>
</TS>
