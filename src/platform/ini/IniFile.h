#pragma once

#include <stdexcept>

#include <QString>

// A file that could not be written.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A section, key or value holding a line break or another control character: written, it would
// add lines (keys) of its own to the file, so it is refused and the file left as it was.
class EValorIniInvalido : public EIniFileException {
public:
    using EIniFileException::EIniFileException;
};

// A UTF-8 profile file ("[section]" and "key=value" lines) read and written the way the
// Windows profile functions do it: section and key names match case-insensitively, the first
// match wins, values come back trimmed and without one pair of enclosing quotes, and anything
// missing (file, section, key) reads as the default. The file is read on every call.
class TIniFile {
public:
    explicit TIniFile(QString ruta);

    QString LeerTexto(
        const QString& seccion, const QString& clave, const QString& porDefecto = QString()) const;

    // Replaces the key's line, or adds it at the end of its section, or adds the section at the
    // end of the file (creating it, readable by its owner only). Every other line stays as it
    // was. Throws EValorIniInvalido for a control character in the section, key or value, and
    // EIniFileException when the file cannot be written.
    void EscribirTexto(const QString& seccion, const QString& clave, const QString& valor) const;

    const QString& Ruta() const { return ruta_; }

private:
    QString ruta_;
};
