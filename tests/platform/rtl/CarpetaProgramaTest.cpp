/*
 * Checks that a file name is joined to the program folder set last. The folder is state shared by
 * the whole process, so the rows run in order and the test empties it at the end.
 */
#include "platform/rtl/CarpetaPrograma.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The joined path follows the folder and the name when either changes between calls.
TEST(CarpetaProgramaTest, RutaSigueALaCarpetaYAlNombre)
{
    const QString raiz = QDir::rootPath();
    // Row order matters: the second row repeats the first, the third changes the folder, the fifth
    // goes back to "uno" with the name kept. An absolute name ignores the folder.
    const struct {
        QString carpeta;
        const char* nombre;
        QString esperada;
    } casos[] = {
        { raiz + "uno", "LogOperaciones.txt", raiz + "uno/LogOperaciones.txt" },
        { raiz + "uno", "LogOperaciones.txt", raiz + "uno/LogOperaciones.txt" },
        { raiz + "dos/", "LogOperaciones.txt", raiz + "dos/LogOperaciones.txt" },
        { raiz + "dos", "LogExcepciones.txt", raiz + "dos/LogExcepciones.txt" },
        { raiz + "uno", "LogExcepciones.txt", raiz + "uno/LogExcepciones.txt" },
        { raiz + "uno", "/abs/otro.txt", "/abs/otro.txt" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperada.toStdString());
        EstablecerCarpetaPrograma(c.carpeta);
        EXPECT_EQ(RutaEnCarpetaPrograma(c.nombre), c.esperada);
    }
    EstablecerCarpetaPrograma({});
}

}
