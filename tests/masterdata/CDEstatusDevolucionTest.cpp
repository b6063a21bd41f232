/*
 * Checks the import of return statuses and the lookup of a name by id against a test database. A
 * test queues a fake service reply, runs the import inside a transaction, then compares the table
 * rows and the download error flag. The reply starts with a default element that stands for the
 * state of the call and is not stored, so the data begins at the second element.
 */
#include "masterdata/LNEstatusDevolucion.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsEstatusDevoluciones.h"

#include <gtest/gtest.h>

using wsEstatusDevoluciones::clEstatusDevolucion;

namespace {

clEstatusDevolucion Estatus(int id, const char* nombre)
{
    clEstatusDevolucion e;
    e.IdEstatusDevolucion = id;
    e.EstatusDevolucion = nombre;
    return e;
}

class EstatusDevolucionTest : public EstacionPrueba {
protected:
    void Responder(const std::vector<clEstatusDevolucion>& lista)
    {
        central.Responder("wsEstatusDevoluciones.asmx", "ObtenerEstatusDevoluciones", lista);
    }

    QStringList Estatuses() const
    {
        return bd.Filas("SELECT IdEstatusDevolucion, Estatus FROM IdsEstatusDevolucion ORDER BY 1");
    }
};

// The apostrophe in CERRA'DA is dropped, not escaped: id 2 is stored as CERRADA.
TEST_F(EstatusDevolucionTest, LaCompletaGuardaLosNombresSinComillas)
{
    Responder({ clEstatusDevolucion(), Estatus(1, "ABIERTA"), Estatus(2, "CERRA'DA") });

    EnTransaccion([] { LNEstatusDevolucion::InsertarDatosEstatusDevolucion(true); });

    EXPECT_EQ(Estatuses(), QStringList({ "1|ABIERTA", "2|CERRADA" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(EstatusDevolucionTest, SoloElEstadoNoGuardaNada)
{
    Responder({ clEstatusDevolucion() });

    EnTransaccion([] { LNEstatusDevolucion::InsertarDatosEstatusDevolucion(true); });

    EXPECT_EQ(Estatuses(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// Passing false updates id 2, adds id 3 and leaves id 1, which the reply does not mention, as it
// was.
TEST_F(EstatusDevolucionTest, LaIncrementalRenombraYAgregaSinTocarLasDemas)
{
    bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'VIEJA')");
    Responder({ clEstatusDevolucion(), Estatus(2, "CERRADA"), Estatus(3, "CANCELADA") });

    EnTransaccion([] { LNEstatusDevolucion::InsertarDatosEstatusDevolucion(false); });

    EXPECT_EQ(Estatuses(), QStringList({ "1|ABIERTA", "2|CERRADA", "3|CANCELADA" }));
}

// A full import does not update here: id 1 already exists, so its row fails, keeps ABIERTA and is
// logged with id and name. Id 2 is still stored, so one failed row does not undo the batch, though
// the error flag stays raised.
TEST_F(EstatusDevolucionTest, LaCompletaSobreUnEstatusGuardadoFallaEsaFila)
{
    bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA')");
    Responder({ clEstatusDevolucion(), Estatus(1, "OTRA"), Estatus(2, "CERRADA") });

    EnTransaccion([] { LNEstatusDevolucion::InsertarDatosEstatusDevolucion(true); });

    EXPECT_EQ(Estatuses(), QStringList({ "1|ABIERTA", "2|CERRADA" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar IdsEstatusDevolucion: 1 OTRA"));
}

TEST_F(EstatusDevolucionTest, ElNombrePorId)
{
    bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA')");
    EXPECT_EQ(LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(1), "ABIERTA");
    // An unknown id gives an empty text.
    EXPECT_EQ(LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(5), "");
}

}
