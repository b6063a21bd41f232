/*
 * Runs the station's database check against a temporary database in three states: intact, without
 * one table, and damaged on disk. A pass answers 0 and "True"; a failure answers -1 and "False"
 * with a message.
 */
#include "core/utilities/LNUtilerias.h"

#include "core/BaseDatosTemporal.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(VAlidarEstutsBD, BaseSanaEsExito)
{
    BaseDatosTemporal bd;
    bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor) VALUES ('A', '1')");
    const TRespuesta r = LNUtilerias::VAlidarEstutsBD();
    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(r.MensajeRespuesta, "Éxito!");
    EXPECT_EQ(r.ValorRespuesta, "True");
    // A pass must leave the exception log empty.
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST(VAlidarEstutsBD, TablaFaltanteFallaConElMensajeDelMotor)
{
    BaseDatosTemporal bd;
    bd.Ejecutar("DROP TABLE idsZonas");
    const TRespuesta r = LNUtilerias::VAlidarEstutsBD();
    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.ValorRespuesta, "False");
    EXPECT_TRUE(r.MensajeRespuesta.contains("idsZonas")) << r.MensajeRespuesta.toStdString();
    // The logged line ends with the same text the caller receives, so the two can be matched.
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al Validar Estatus BD. LNUtilerias.VAlidarEstutsBD: " + r.MensajeRespuesta));
}

TEST(VAlidarEstutsBD, ArchivoDanadoFalla)
{
    BaseDatosTemporal bd;
    // Enough rows to spread the table over many pages.
    for (int i = 0; i < 40; ++i)
        bd.Ejecutar(
            QString("INSERT INTO Configuraciones (Configuracion, Valor) VALUES ('%1', '%2')")
                .arg(i)
                .arg(QString(400, QChar('x'))));
    // The connection is closed before the bytes change, so the check has to read the damaged pages
    // from disk after reopening.
    DatosBrivalaVR().Cerrar();
    QFile archivo(bd.Archivo("prueba.s3db"));
    // More than 32,768 bytes, or eight pages of 4,096, keeps the last four pages away from the
    // start of the file.
    ASSERT_GT(archivo.size(), 8 * 4096);
    ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
    // The rows were written last: damage the last pages, leaving the schema readable.
    for (qint64 pagina = archivo.size() / 4096 - 4; pagina * 4096 < archivo.size(); ++pagina) {
        // Overwrites 64 bytes from offset 100 of the page, so the file keeps its length. In a file
        // of 10 pages the loop damages pages 6 to 9, counting from 0.
        archivo.seek(pagina * 4096 + 100);
        archivo.write(QByteArray(64, '\x5A'));
    }
    archivo.close();
    DatosBrivalaVR().Abrir(AbridorSQLCipher({ bd.Archivo("prueba.s3db"), "aes-128", "36092" }));

    const TRespuesta r = LNUtilerias::VAlidarEstutsBD();

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.ValorRespuesta, "False");
    EXPECT_FALSE(r.MensajeRespuesta.isEmpty());
}

}
