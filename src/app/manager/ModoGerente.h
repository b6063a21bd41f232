#pragma once

#include <QString>

// Manager mode and the manager key.

// The stored form of a manager key: Base64 of the SHA-256 of the SHA-1 of the text's UTF-8
// bytes ("abc" -> "LI4GXXZAllcs2nvQkjcQoY4bKYW/G5GLb+DAohqn+Lk="). Keys are compared in this form.
QString CifrarTexto(const QString& CadenaACifrar);
