/*
 * Covers the download of payment forms into IdsFormasPago. The tests seed the table, queue a reply
 * in central, run InsertarDatosFormasPago, and compare the stored rows and the error flag. Both
 * download modes are expected to update known ids, insert new ones and keep rows the reply does
 * not mention.
 */
#include "sales/LNFormasPago.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsComercial.h"
#include "sync/RespuestasLista.h"

namespace {

wsComercial::clFormaPago Forma(int id, const char* nombre, bool contabiliza, bool referencia)
{
    wsComercial::clFormaPago f;
    f.IdFormaPago = id;
    f.FormaPago = nombre;
    f.ContabilizaDocumentos = contabiliza;
    f.UsaReferencia = referencia;
    return f;
}

class CDFormasPagoTest : public EstacionPrueba {
protected:
    QStringList Guardadas() const
    {
        return bd.Filas("SELECT ID, Descripcion, ContabilizaDocumento, UsaReferencia "
                        "FROM IdsFormasPago ORDER BY ID");
    }
};

TEST_F(CDFormasPagoTest, ActualizaLasGuardadasEInsertaLasNuevasEnAmbosModos)
{
    for (const bool completa : { true, false }) {
        SCOPED_TRACE(completa);
        // Both passes share one database, so the table is emptied and seeded again to give the
        // second mode the same starting point.
        bd.Ejecutar("DELETE FROM IdsFormasPago");
        bd.Ejecutar("INSERT INTO IdsFormasPago VALUES (3, 'VIEJA', 0, 0), (9, 'VALES', -1, 0)");
        central.Responder("wsComercial.asmx", "ObtenerFormasPago",
            RespuestaCon(std::vector {
                Forma(3, "Tarjeta d'crédito", true, true), Forma(4, "Cheque", false, true) }));

        LNFormasPago::InsertarDatosFormasPago(completa);

        // Descriptions are stored in capitals without apostrophes, so "Tarjeta d'crédito" becomes
        // "TARJETA DCRÉDITO", and a true flag is stored as -1. Row 9 is not in the reply and
        // stays.
        EXPECT_EQ(Guardadas(),
            QStringList({ "3|TARJETA DCRÉDITO|-1|-1", "4|CHEQUE|0|-1", "9|VALES|-1|0" }));
        EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    }
}

TEST_F(CDFormasPagoTest, UnEstadoDeErrorNoGuardaNadaYMarcaLaFalla)
{
    bd.Ejecutar("INSERT INTO IdsFormasPago VALUES (3, 'EFECTIVO', 0, 0)");
    // The reply holds a valid form next to status 1, so the test fails if the status is not looked
    // at before storing.
    central.Responder("wsComercial.asmx", "ObtenerFormasPago",
        RespuestaCon(std::vector { Forma(4, "Cheque", false, true) }, 1, "Sin acceso"));

    LNFormasPago::InsertarDatosFormasPago(true);

    EXPECT_EQ(Guardadas(), QStringList({ "3|EFECTIVO|0|0" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

}

namespace {

TEST_F(CDFormasPagoTest, UnaRespuestaSinElementosNoGuardaNadaYMarcaLaFalla)
{
    for (const bool completa : { true, false }) {
        SCOPED_TRACE(completa);
        // The first pass ends with the error flag set, so a new download is begun before the
        // second one checks it.
        EstadoSincronizacion().EmpezarDescarga();
        bd.Ejecutar("DELETE FROM IdsFormasPago");
        bd.Ejecutar("INSERT INTO IdsFormasPago VALUES (3, 'EFECTIVO', 0, 0)");
        central.Responder(
            "wsComercial.asmx", "ObtenerFormasPago", std::vector<wsComercial::clFormaPago>());

        LNFormasPago::InsertarDatosFormasPago(completa);

        EXPECT_EQ(Guardadas(), QStringList({ "3|EFECTIVO|0|0" }));
        EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    }
}

}
