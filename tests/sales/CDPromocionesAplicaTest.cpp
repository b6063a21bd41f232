/*
 * Downloads promotion rows from a simulated central service into the test database and reads the
 * table back. The first element of an answer carries only the status, so stored rows come from the
 * elements after it. A later Responder call replaces the answer that the next download gets.
 */
#include "sales/LNPromocionesAplica.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsPromocionesAplica.h"

#include <gtest/gtest.h>

namespace {

using wsPromocionesAplica::clPromocionesAplica;

clPromocionesAplica Fila(int id, const char* nombre, const char* porcentaje, bool baja = false)
{
    clPromocionesAplica p;
    p.IdPromocionAplica = id;
    p.IdPromocion = 4;
    p.NombrePromocion = nombre;
    p.PorcDescuento = soap::Decimal::DesdeTexto(std::string_view(porcentaje));
    p.Baja = baja;
    return p;
}

class CDPromocionesAplicaTest : public EstacionPrueba {
protected:
    void Responder(const std::vector<clPromocionesAplica>& lista)
    {
        central.Responder("wsPromocionesAplica.asmx", "ObtenerPromocionesAplicaPorEmpresa", lista);
    }

    QStringList Filas() const
    {
        return bd.Filas("SELECT IdPromocionAplica, IdPromocionAplicaServidor, NombrePromocion, "
                        "PorcDescuento, Baja FROM IdsPromocionesAplica ORDER BY 1");
    }
};

TEST_F(CDPromocionesAplicaTest, UnaFilaDescargadaOtraVezSeGuardaUnaVezConClaveNueva)
{
    Responder({ clPromocionesAplica(), Fila(8, "2x1", "10.5"), Fila(9, "Verano", "5") });
    LNPromocionesAplica::ActualizarPromocionesAplica(1);
    Responder({ clPromocionesAplica(), Fila(8, "2x1 nueva", "12", true) });

    EXPECT_TRUE(LNPromocionesAplica::ActualizarPromocionesAplica(1).SinFallas());

    // Id 8 held local key 1 after the first download and comes back under key 3, with true stored
    // as -1. Id 9 is absent from the second answer and keeps its row and key.
    EXPECT_EQ(Filas(), QStringList({ "2|9|Verano|5|0", "3|8|2x1 nueva|12|-1" }));
}

TEST_F(CDPromocionesAplicaTest, SoloElEstadoMarcaElErrorYNoGuardaNada)
{
    Responder({ clPromocionesAplica() });

    EXPECT_FALSE(LNPromocionesAplica::ActualizarPromocionesAplica(1).Usable);

    EXPECT_TRUE(Filas().isEmpty());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

}
