#pragma once

#include <QString>

// Page encryption of a local database file. The password text is the algorithm, ":" and the key,
// as in "aes-128:36092".

// Answers of EstadoCifrado besides the cipher name.
inline constexpr const char* EstadoSinCifrar = "<unencrypted>";
inline constexpr const char* EstadoCifradoOtraClave = "<encrypted>";

// "<unencrypted>" for a plain, empty or missing file; the cipher's name (as "AES-128-CBC") when
// the password opens it; "<encrypted>" when it does not.
QString EstadoCifrado(const QString& ruta, const QString& contrasena);

// Encrypts a plain file with its data, or creates an empty encrypted one where none exists. The
// encrypted copy is written beside the file and then renamed over it, so that a crash at any
// moment leaves either the old or the new file whole.
void CifrarArchivo(const QString& ruta, const QString& contrasena);
