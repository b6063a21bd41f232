/*
 * Runs the download of the settings against a simulated service and compares the local table
 * afterwards. A test sets the service's answer, calls the download as complete (true) or
 * incremental (false), and reads the rows and the error state. The incremental tests start from
 * three stored rows and show that the answer is taken as the full list: what it leaves out is
 * deleted, but only if the call succeeded.
 */
#include "sync/CDConfiguracionesDescarga.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "sync/LNConfiguracionesDescarga.h"

#include "core/EstacionPrueba.h"
#include "sync/RespuestasLista.h"

namespace {

using wsConfiguracion::clConfiguracion;

clConfiguracion Ajuste(int id, int empresa, const char* nombre, const char* valor)
{
    clConfiguracion c;
    c.IdConfiguracion = id;
    c.IdEmpresa = empresa;
    c.Configuracion = nombre;
    c.Valor = valor;
    return c;
}

class CDConfiguracionesDescargaTest : public EstacionPrueba {
protected:
    void Responder(const std::vector<clConfiguracion>& filas)
    {
        central.Responder("wsConfiguracion.asmx", "ObtenerConfiguraciones", RespuestaCon(filas));
    }

    QStringList Ajustes() const
    {
        // Sorting by setting and then company keeps the expected lists independent of the order in
        // which rows were inserted.
        return bd.Filas("SELECT IdConfiguracion, IdEmpresa, Configuracion, Valor FROM "
                        "Configuraciones ORDER BY 1, 2");
    }

    void ConAjustesGuardados() const
    {
        // Setting 1 is stored for companies 1 and 2, so a download that matched rows by setting
        // number alone would change or keep the wrong one.
        bd.Ejecutar("INSERT INTO Configuraciones (IdConfiguracion, Configuracion, Valor, "
                    "IdEmpresa) VALUES (1, 'Viejo', '0', 1), (2, 'Otro', 'x', 1), (1, 'Viejo', "
                    "'5', 2)");
    }
};

TEST_F(CDConfiguracionesDescargaTest, CompletaGuardaLosAjustesConApostrofos)
{
    Responder({ Ajuste(1, 1, "ValidarExistencia", "-1"),
        Ajuste(2, 1, "Leyenda", "Gracias 'cliente'"), Ajuste(1, 2, "ValidarExistencia", "0") });

    LNConfiguraciones::InsertarDatosConfiguraciones(true);

    EXPECT_EQ(Ajustes(),
        QStringList({ "1|1|ValidarExistencia|-1", "1|2|ValidarExistencia|0",
            "2|1|Leyenda|Gracias 'cliente'" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDConfiguracionesDescargaTest, IncrementalActualizaInsertaYBorraLosQueYaNoLlegan)
{
    ConAjustesGuardados();
    Responder({ Ajuste(1, 1, "Nuevo", "-1"), Ajuste(3, 1, "Tercero", "7") });

    LNConfiguraciones::InsertarDatosConfiguraciones(false);

    // The row of setting 1 in company 1 is updated and setting 3 is inserted. Setting 2 and the
    // company 2 row of setting 1 did not come, so they go.
    EXPECT_EQ(Ajustes(), QStringList({ "1|1|Nuevo|-1", "3|1|Tercero|7" }));
}

// The settings that come again keep their stored rows (their local ID): only those no longer
// listed are deleted, also when the answer is read one row at a time.
TEST_F(CDConfiguracionesDescargaTest, IncrementalConservaLaFilaDeLosQueVuelvenALlegar)
{
    ConAjustesGuardados();
    Responder({ Ajuste(1, 1, "Nuevo", "-1"), Ajuste(1, 2, "Viejo", "6") });

    LNConfiguraciones::InsertarDatosConfiguraciones(false);

    // The local IDs 1 and 3 survive with new values and only 2 is gone. Deleting and inserting
    // again could produce the same settings under other IDs, which is why this query reads the ID.
    EXPECT_EQ(bd.Filas("SELECT ID, IdConfiguracion, IdEmpresa, Valor FROM Configuraciones ORDER "
                       "BY ID"),
        QStringList({ "1|1|1|-1", "3|1|2|6" }));
}

TEST_F(CDConfiguracionesDescargaTest, IncrementalConSoloElEstadoBorraTodos)
{
    ConAjustesGuardados();
    Responder({});

    LNConfiguraciones::InsertarDatosConfiguraciones(false);

    // An accepted answer without settings is a valid empty list, not an error, so it clears the
    // table.
    EXPECT_EQ(Ajustes(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDConfiguracionesDescargaTest, UnaLlamadaFallidaNoBorraNada)
{
    ConAjustesGuardados();
    central.Fallar("wsConfiguracion.asmx", "ObtenerConfiguraciones", Fallo::CuerpoHtml);

    LNConfiguraciones::InsertarDatosConfiguraciones(false);

    // All three stored rows stay. An unreadable answer must not be mistaken for the empty list of
    // the test above, which would erase the station's settings.
    EXPECT_EQ(Ajustes().size(), 3);
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Configuraciones: "));
}

}
