#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

// Files and folders the program creates are readable by its own user only: 0600 files, 0700
// folders.
inline constexpr QFileDevice::Permissions PermisosPrivados
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Sets the process's file-creation mask so that whatever it creates from now on, by any library,
// is its user's alone. Called once at start-up.
void RestringirArchivosNuevos();

// Leaves the file `ruta` readable and writable by its owner only; false when it cannot. Only a
// regular file of this process's user is changed: a link (or what it points to), a folder or
// another user's file is left as it is, and false returned.
bool HacerPrivado(const QString& ruta);

// Leaves the folder `ruta` open to its owner only (0700); false when it cannot. As above, only a
// folder of this process's user, never through a link.
bool HacerCarpetaPrivada(const QString& ruta);

// Makes the files of the folder `carpeta` whose names `propio` accepts 0600, and the folder
// itself 0700 when it is the program's own (`carpetaPropia`); only what belongs to this
// process's user, and only regular files. A folder that is a link is left as it is with all it
// holds, and every file is reached from the opened folder without following a link, so nothing
// is changed through a link, whatever is renamed meanwhile.
void HacerPrivadosEnCarpeta(const QString& carpeta, bool carpetaPropia,
    const std::function<bool(const QString& nombre)>& propio);

// Creates `ruta` empty with 0600 when it does not exist; an existing file is left as it is.
// False when it cannot be created.
bool CrearArchivoPrivado(const QString& ruta);

// Creates the folder and its missing parents with 0700; existing ones are left as they are.
// False when the folder does not exist afterwards.
bool CrearCarpetaPrivada(const QString& ruta);
