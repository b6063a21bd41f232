/*
 * Saves through QSaveFile, so a run that fails midway leaves an existing FILE as it was; exits
 * with 0 when written, 1 when saving fails, 2 on a wrong argument count.
 */
#include "core/database/EsquemaLocal.h"

#include <QSaveFile>

#include <cstdio>

// genscript FILE: writes SQL Server's table script to FILE.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: genscript FILE\n");
        return 2;
    }
    QSaveFile archivo(QString::fromLocal8Bit(argv[1]));
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(ScriptSQLServer().toUtf8()) < 0
        || !archivo.commit()) {
        std::fprintf(stderr, "genscript: %s\n", qPrintable(archivo.errorString()));
        return 1;
    }
    return 0;
}
