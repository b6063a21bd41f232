#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest prints Qt texts readably in failure messages (include before the asserts use them).

inline void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* salida)
{
    *salida << "QByteArray(\"" << bytes.toHex(' ').toStdString() << "\")";
}

inline void PrintTo(const QStringList& lista, std::ostream* salida)
{
    *salida << '{';
    for (qsizetype k = 0; k < lista.size(); ++k) {
        *salida << (k ? ", " : " ");
        PrintTo(lista[k], salida);
    }
    *salida << " }";
}
