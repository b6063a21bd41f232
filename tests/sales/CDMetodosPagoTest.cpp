/*
 * Checks that a partial download of payment methods matches rows by code and cleans the
 * description but not the code.
 */
#include "sales/LNMetodosPago.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsComercial.h"
#include "sync/RespuestasLista.h"

namespace {

wsComercial::clMetodoPagoComercial Metodo(const char* codigo, const char* descripcion)
{
    wsComercial::clMetodoPagoComercial m;
    m.c_MetodoPago = codigo;
    m.Descripcion = descripcion;
    return m;
}

class CDMetodosPagoTest : public EstacionPrueba { };

TEST_F(CDMetodosPagoTest, ElCodigoSeGuardaComoLlegaYLaDescripcionSinApostrofos)
{
    bd.Ejecutar("INSERT INTO idsMetodosPago (CodigoMetodo, Descripcion) VALUES ('PUE', 'Vieja')");
    central.Responder("wsComercial.asmx", "ObtenerMetodosPago",
        RespuestaCon(std::vector {
            Metodo("PUE", "Pago en una sola exhibición"), Metodo("P'D", "Pago d'iferido") }));

    LNMetodosPago::InsertarDatosMetodosPago(false);

    // The apostrophe stays in P'D but is dropped from "Pago d'iferido", and letter case is kept.
    // PUE was already stored, so its description is replaced instead of a second row being added.
    EXPECT_EQ(bd.Filas("SELECT CodigoMetodo, Descripcion FROM idsMetodosPago ORDER BY 1"),
        QStringList({ "P'D|Pago diferido", "PUE|Pago en una sola exhibición" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

}
