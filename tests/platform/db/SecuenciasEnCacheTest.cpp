// Long write transactions read the AUTOINCREMENT counters every so many statements (to keep
// their pages in the page cache); what they store and count must not change for it.
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Past two turns of the counters' read, with the turn's own statement in the middle.
constexpr int Filas = 2 * 1000 + 17;

class SecuenciasEnCacheTest : public ::testing::Test {
protected:
    void Abrir(bool conContador)
    {
        conexion.Abrir(AbridorSQLCipher({ dir.file("prueba.s3db"), "aes-128", "36092" }));
        if (conContador)
            Ejecutar("CREATE TABLE Ventas (Id INTEGER PRIMARY KEY AUTOINCREMENT, Folio TEXT)");
        Ejecutar("CREATE TABLE Lineas (Id INTEGER PRIMARY KEY, Producto TEXT)");
    }

    qint64 Ejecutar(const QString& sql) { return TConsulta(conexion, sql).ExecSQL(); }

    qint64 Contar(const QString& tabla)
    {
        TConsulta c(conexion, "SELECT count(*) AS n FROM " + tabla);
        c.Open();
        return c.FieldByName("n").AsInteger();
    }

    // Filas lines, each insert counting its one row, with a sale every 500 of them.
    void GuardarLineas(bool conVentas)
    {
        TConsulta linea(conexion, "INSERT INTO Lineas (Id, Producto) VALUES (:PId, :PProducto)");
        for (int k = 1; k <= Filas; ++k) {
            linea.ParamByName("PId").SetAsInteger(k);
            linea.ParamByName("PProducto").SetAsString(QStringLiteral("P%1").arg(k));
            ASSERT_EQ(linea.ExecSQL(), 1) << k;
            if (conVentas && k % 500 == 0)
                ASSERT_EQ(Ejecutar(QStringLiteral("INSERT INTO Ventas (Folio) VALUES ('A-%1')")
                                       .arg(k / 500)),
                    1);
        }
    }

    TempDir dir;
    TConexion conexion;
};

TEST_F(SecuenciasEnCacheTest, UnaTransaccionLargaGuardaYNumeraComoSiempre)
{
    Abrir(true);
    conexion.StartTransaction();
    GuardarLineas(true);
    conexion.Commit();

    EXPECT_EQ(Contar("Lineas"), Filas);
    TConsulta ventas(conexion, "SELECT Id, Folio FROM Ventas ORDER BY Id");
    ventas.Open();
    ASSERT_EQ(ventas.RecordCount(), Filas / 500);
    for (int k = 1; !ventas.Eof(); ventas.Next(), ++k) {
        EXPECT_EQ(ventas.FieldByName("Id").AsInteger(), k);
        EXPECT_EQ(ventas.FieldByName("Folio").AsString(), QStringLiteral("A-%1").arg(k));
    }
    // The next sale after the transaction goes on from the stored counter.
    Ejecutar("INSERT INTO Ventas (Folio) VALUES ('A-5')");
    TConsulta ultima(conexion, "SELECT max(Id) AS m FROM Ventas");
    ultima.Open();
    EXPECT_EQ(ultima.FieldByName("m").AsInteger(), Filas / 500 + 1);
}

TEST_F(SecuenciasEnCacheTest, UnArchivoSinContadoresYUnaTransaccionDeshecha)
{
    Abrir(false);
    conexion.StartTransaction();
    GuardarLineas(false);
    conexion.Rollback();
    EXPECT_EQ(Contar("Lineas"), 0);

    conexion.StartTransaction();
    GuardarLineas(false);
    conexion.Commit();
    EXPECT_EQ(Contar("Lineas"), Filas);
}

}
