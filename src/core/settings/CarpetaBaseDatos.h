#pragma once

#include <QString>

namespace CDConfiguracion {

// "Buscar" of the database location: the folder of the .s3db file the person chooses (starting in
// the current folder), with its trailing separator, becomes RUTABD of the configuration file and
// the local database is reopened there through the normal open path (folder, encryption,
// connection and schema), whatever the chosen file's name. Returns the folder, empty when
// cancelled. Errors reach the caller.
QString BuscarCarpetaBaseDatos();

}
