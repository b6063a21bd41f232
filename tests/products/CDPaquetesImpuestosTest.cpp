/*
 * Checks that downloading package taxes replaces those of one company and that a failed call
 * changes nothing. The tax rows in these tests carry no company; it is reached through the package
 * they belong to. Both tests queue an answer or a failure, run the update for company 1 and
 * compare the whole table.
 */
#include "products/LNPaquetesImpuestos.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsPaquetes.h"
#include "sync/RespuestasLista.h"

namespace {

using wsPaquetes::clPaqueteImpuesto;

// Only the id, package and rate vary; the rest is the same for each tax.
clPaqueteImpuesto Impuesto(int id, int paquete, const char* tasa)
{
    clPaqueteImpuesto i;
    i.IdPaqueteImpuesto = id;
    i.IdPaquete = paquete;
    i.Tipo = "Traslado";
    i.Impuesto = "IVA";
    i.TipoFactor = "Tasa";
    i.TasaOCuota = soap::Decimal::DesdeTexto(QString(tasa));
    i.Orden = 1;
    return i;
}

class CDPaquetesImpuestosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, IdEmpresa) VALUES (7, 1), (9, 2)");
        // Tax 3 points to package 55, which has no row, so it cannot be tied to any company.
        bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto, IdPaquete, TasaOCuota) "
                    "VALUES (1, 7, 0.16), (2, 9, 0.08), (3, 55, 0.16)");
    }

    QStringList Impuestos() const
    {
        return bd.Filas("SELECT IdPaqueteImpuesto, IdPaquete, TasaOCuota FROM "
                        "IdsPaquetesImpuestos ORDER BY 1");
    }
};

TEST_F(CDPaquetesImpuestosTest, ReemplazaSoloLosImpuestosDeLosPaquetesDeLaEmpresa)
{
    central.Responder("wsPaquetes.asmx", "ObtenerPaquetesImpuestosPorEmpresa",
        RespuestaCon(std::vector { Impuesto(4, 7, "0.080000") }));

    LNPaquetesImpuestos::ActualizarPaquetesImpuestos(1);

    // Tax 1 gives way to tax 4, while the taxes of company 2 and of the unknown package stay. The
    // rate sent as 0.080000 reads back as 0.08.
    EXPECT_EQ(Impuestos(), QStringList({ "2|9|0.08", "3|55|0.16", "4|7|0.08" }));
}

TEST_F(CDPaquetesImpuestosTest, UnaLlamadaFallidaConservaLosImpuestos)
{
    central.Fallar("wsPaquetes.asmx", "ObtenerPaquetesImpuestosPorEmpresa", Fallo::Http500);

    LNPaquetesImpuestos::ActualizarPaquetesImpuestos(1);

    // The old taxes may go only once a usable reply has arrived, so a failed call leaves all
    // three.
    EXPECT_EQ(Impuestos(), QStringList({ "1|7|0.16", "2|9|0.08", "3|55|0.16" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener impuestos paquetes: "));
}

}
