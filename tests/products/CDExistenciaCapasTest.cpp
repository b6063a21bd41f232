/*
 * Checks how a station stores the lot stock sent by the office and how local movements change it.
 * The download tests queue a reply in the fake office, run the update for company 1 and read the
 * table back as text rows. The reply has to be queued first, because the update asks for it at
 * once. Seeded rows cover two companies and two warehouses, so a write that reaches too far shows
 * up as a changed or missing row. The last test does the same for the lots themselves, whose local
 * ids must survive a second download.
 */
#include "products/LNExistenciaCapas.h"
#include "products/LNProductos.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/soap/Ajustes.h"
#include "services/wsProductosCapas.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using wsProductosCapas::EExistenciasProductoCapa;
using Tupla = wsProductosCapas::ValueTupleOfInt32StringListOfEExistenciasProductoCapa;

// Takes the quantity as text, so a value such as 1.5 reaches the decimal type without passing
// through a double.
EExistenciasProductoCapa Existencia(int capa, const char* cantidad, int almacen)
{
    EExistenciasProductoCapa e;
    e.IdProductoCapa = capa;
    e.Existencia = soap::Decimal::DesdeTexto(std::string_view(cantidad));
    e.IdAlmacen = almacen;
    return e;
}

class CDExistenciaCapasTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Puts box 1 in warehouse 3 of company 1. The stock movements tested below pass no
        // warehouse and depend on this row.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, "
                    "IdEmpresa) VALUES (1, 'Caja 1', 3, 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
        // Lot 51 sits in another warehouse and lot 60 in another company, to catch a wrong filter
        // in an update or a movement.
        bd.Ejecutar("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, "
                    "IdAlmacen) VALUES (50, 2, 1, 3), (51, 4, 1, 4), (60, 7, 2, 3)");
    }

    void Responder(const Tupla& t)
    {
        central.Responder("wsProductosCapas.asmx", "ObtenerExistenciasPorEmpresa", t);
    }

    // Ordered by lot, so front() is the lowest id and insertion order does not matter.
    QStringList Existencias() const
    {
        return bd.Filas("SELECT IdProductoCapa, Existencia, IdEmpresa, IdAlmacen FROM "
                        "IdsExistenciaCapas ORDER BY IdProductoCapa");
    }
};

struct CasoExistencias : CasoTabla {
    Tupla respuesta;
    QStringList filas;
    bool error;
};

// An empty list has two meanings, told apart by the leading status: with 0 the company has no
// stock and its rows go, with 1 the reply failed and the old rows stay. In the first case
// warehouse 9 is stored too, although the box works in 3, and lot 51 of warehouse 4 is gone.
const CasoExistencias casosExistencias[] = {
    { { "ReemplazaLaEmpresaEnTodosLosAlmacenes" },
        { 0, "", { Existencia(52, "1.5", 3), Existencia(53, "8", 9) } },
        { "52|1.5|1|3", "53|8|1|9", "60|7|2|3" }, false },
    { { "SinFilasVaciaLaEmpresa" }, { 0, "", {} }, { "60|7|2|3" }, false },
    { { "ErrorSinFilasConservaLaExistencia" }, { 1, "Error interno", {} },
        { "50|2|1|3", "51|4|1|4", "60|7|2|3" }, true },
};

class DescargaExistenciasTest : public CDExistenciaCapasTest,
                                public ::testing::WithParamInterface<CasoExistencias> { };

TEST_P(DescargaExistenciasTest, GuardaLaRespuestaSegunSuEstado)
{
    Responder(GetParam().respuesta);

    LNExistenciaCapas::ActualizarExistenciaCapas(1);

    EXPECT_EQ(Existencias(), GetParam().filas);
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescargaExistenciasTest, ::testing::ValuesIn(casosExistencias), NombreCaso);

// A chain's lot stock outgrows what one reading may hold whole: its rows are read from the
// reply one by one as they are stored.
TEST_F(CDExistenciaCapasTest, UnaListaMayorQueLaLecturaCompletaSeGuardaFilaPorFila)
{
    // The limit outlives the test unless it is put back, so the destructor restores the default
    // however the test ends.
    struct Presupuesto {
        Presupuesto() { soap::EstablecerPresupuestoLectura(qint64(1) << 20); }
        ~Presupuesto() { soap::EstablecerPresupuestoLectura(soap::PresupuestoLecturaPredeterminado); }
    } presupuesto;
    Tupla grande;
    // The last row alone carries 12.5, so losing the tail changes the sum as well as the count:
    // 2999 x 1 + 12.5 = 3011.5.
    for (int capa = 1; capa <= 3000; ++capa)
        grande.Item3.push_back(Existencia(1000 + capa, capa == 3000 ? "12.5" : "1", 3));
    Responder(grande);

    LNExistenciaCapas::ActualizarExistenciaCapas(1);

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*), SUM(Existencia) FROM IdsExistenciaCapas WHERE "
                       "IdEmpresa = 1"),
        QStringList { "3000|3011.5" });
    EXPECT_EQ(bd.Filas("SELECT Existencia FROM IdsExistenciaCapas WHERE IdProductoCapa = 60"),
        QStringList { "7" });
}

TEST_F(CDExistenciaCapasTest, DisminuirPuedeDejarLaExistenciaNegativa)
{
    // There is no floor at zero: 2 - 3 leaves -1 in the row.
    LNExistenciaCapas::DisminuirExistenciaCapa(50, 3);

    EXPECT_EQ(Existencias().front(), "50|-1|1|3");
}

TEST_F(CDExistenciaCapasTest, AumentarSinFilaEnElAlmacenNoGuardaNada)
{
    // Lot 51 has a row in warehouse 4 but none in 3, so nothing is added or created. Lot 60 is in
    // warehouse 3 and goes from 7 to 7.5 although its company is 2: the movement does not filter
    // by company.
    LNExistenciaCapas::AumentarExistenciaCapa(51, 5);
    LNExistenciaCapas::AumentarExistenciaCapa(60, 0.5);

    EXPECT_EQ(Existencias(), QStringList({ "50|2|1|3", "51|4|1|4", "60|7.5|2|3" }));
}

// The expiry is given in UTC and the stored text is expected to show the same 10:00, so it must
// not shift to local time on the way.
wsProductosCapas::clProductoCapa Capa(int id, const char* serie, bool baja = false)
{
    wsProductosCapas::clProductoCapa c;
    c.IdProductoCapa = id;
    c.IdProducto = 11;
    c.NumeroSerie = serie;
    c.FechaHoraCaducidad = QDateTime(QDate(2030, 5, 1), QTime(10, 0), QTimeZone::utc());
    c.Baja = baja;
    return c;
}

TEST_F(CDExistenciaCapasTest, UnaCapaConocidaSeActualizaEnSuLugar)
{
    // The default-constructed lot that heads each list must leave no row.
    central.Responder("wsProductosCapas.asmx", "ObtenerCapasProductosPorEmpresa",
        std::vector { wsProductosCapas::clProductoCapa(), Capa(70, "S-1") });
    LNProductos::ActualizarProductosCapas(1);
    central.Responder("wsProductosCapas.asmx", "ObtenerCapasProductosPorEmpresa",
        std::vector {
            wsProductosCapas::clProductoCapa(), Capa(71, "S-2"), Capa(70, "S-1b", true) });

    LNProductos::ActualizarProductosCapas(1);

    // Lot 70 keeps local id 1 although the second reply lists 71 first, so whatever holds that id
    // still points to the same lot. Deleting and inserting again would break this. A true Baja is
    // stored as -1.
    EXPECT_EQ(bd.Filas("SELECT IdProductoCapa, IdProductoCapaServidor, NumeroSerie, "
                       "FechaHotaCaducidad, Baja FROM IdsProductosCapas ORDER BY 1"),
        QStringList({ "1|70|S-1b|01/05/2030 10:00:00|-1", "2|71|S-2|01/05/2030 10:00:00|0" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

}
