#pragma once

#include <QString>

// The program's folder: configuration file, logs, templates and the default database folder live
// here. It is the executable's folder unless an override was set (the `--dir` option).
QString CarpetaPrograma();

// Makes `carpeta` the program folder for the rest of the run (empty restores the default).
void EstablecerCarpetaPrograma(const QString& carpeta);

// `nombre` joined to the program folder.
QString RutaEnCarpetaPrograma(const QString& nombre);
