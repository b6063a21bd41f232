/*
 * Runs returns of sold goods through the local database, from the first line added to
 * confirmation, cancellation and the lists read back. The first line creates the header and takes
 * its folio; later lines reuse that header and update its totals. The current return is held in
 * the object given by Devolucion(), while the tests also read the tables, so both views must agree
 * after each step. Status 1 is an open return, 2 a confirmed one and 3 a cancelled one.
 */
#include "cashoffice/CDDevoluciones.h"

#include "DevolucionesPrueba.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "support/Casos.h"

namespace {

using CDDevolucionesTest = DevolucionesPrueba;

// The header keeps the time it was created, as a sale's "Fecha" does, and the line the time it
// was added, as a sale's completion; both used to keep the day alone (00:00:00). Two pieces at
// 90.00 before their 16 % IVA: 180.00 + 28.80 = 208.80, the IVA stored on the line and on the
// header.
TEST_F(CDDevolucionesTest, ElPrimerDetalleGuardaElEncabezadoConSuHoraEImpuestos)
{
    ASSERT_EQ(Agregar(2).IdRespuesta, 0);

    // The same moment is stored in two text forms, year first in the header and day first in the
    // line. Code that reads or compares these columns must keep them apart.
    EXPECT_EQ(bd.Filas("SELECT IdAlmacen, IdCliente, IdVendedor, IdEstatusDevolucion, Referencia, "
                       "PorcDescuento, Observaciones, IdRazonDevolucion, IdEmpresa, FechaHoraAlta, "
                       "EnviadoWeb, ClaveMonedaExtranjera, ValorTipocambio, Serie, Folio, IdCaja, "
                       "CorteCaja, SubTotal, ImporteImpuestos, ImporteImpuestosEspeciales, "
                       "ImporteTotal FROM IdsDevoluciones"),
        QStringList({ "2|3|44|1|ref 9|2| caja rota |2|1|2026-05-15 10:30:00|0|MXN|1|D|10|5|0|180|"
                      "28.8|0|208.8" }));
    EXPECT_EQ(bd.Filas("SELECT IdDevolucion, IdAlmacen, FechaHoraAlta, EnviadoWeb, SubTotal, "
                       "ImporteImpuestos, ImporteImpuestosEspeciales, Importe FROM "
                       "IdsDevolucionesDetalle"),
        QStringList({ QString::number(Devolucion().DevolucionActual.IdDevolucionLocal)
            + "|2|15/05/2026 10:30:00|0|180|28.8|0|208.8" }));
    EXPECT_EQ(Devolucion().DevolucionActual.IdEstatusDevolucion, 1);
    EXPECT_EQ(Devolucion().DevolucionActual.Serie, "D");
}

struct CasoFolio : CasoTabla {
    int tipoPago; // of the sale returned: 1 credit (sale 8), 2 cash (sale 1)
    bool asociar;
    const char* serieFolio;
    const char* folios; // FolioVenta/FolioVentaCredito afterwards
};

// Two serie and folio pairs exist, D at 10 and DC at 20. The credit pair is used only if the sale
// was on credit and the setting is on: DC 20 is taken and its counter goes to 21, while D stays at
// 10.
const CasoFolio CasosFolio[] = {
    { { "CreditoAsociadoTomaElParCredito" }, 1, true, "DC|20", "10/21" },
    { { "ContadoTomaElParDeVenta" }, 2, true, "D|10", "11/20" },
    { { "CreditoSinAsociarTomaElParDeVenta" }, 1, false, "D|10", "11/20" },
};

class CDDevolucionesFolioTest : public DevolucionesPrueba,
                                public ::testing::WithParamInterface<CasoFolio> { };

TEST_P(CDDevolucionesFolioTest, ElFolioDelParUsadoAvanzaUnaVez)
{
    const CasoFolio& caso = GetParam();
    bd.Ejecutar(QStringLiteral("UPDATE idsInformacionVendedor SET AsociarModalidadPago = %1 "
                                   "WHERE IdCaja = '5'")
                    .arg(caso.asociar ? 1 : 0));
    // Opened after the UPDATE, so that the return starts under the setting of this case.
    AbrirDevoluciones(ventana);
    const int venta = caso.tipoPago == 1 ? 8 : 1;

    ASSERT_EQ(Agregar(1, venta, venta == 8 ? 81 : 11).IdRespuesta, 0);
    // The second line joins the header made by the first and must not take another folio. If it
    // did, the cash case would end at 12/20 instead of 11/20.
    ASSERT_EQ(Agregar(1, venta, venta == 8 ? 81 : 11).IdRespuesta, 0);

    EXPECT_EQ(
        bd.Filas("SELECT Serie, Folio FROM IdsDevoluciones"), QStringList({ caso.serieFolio }));
    EXPECT_EQ(Folios(), caso.folios);
    EXPECT_EQ(Devolucion().TipoPagoDevolucion, caso.tipoPago);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CDDevolucionesFolioTest, ::testing::ValuesIn(CasosFolio), NombreCaso);

TEST_F(CDDevolucionesTest, TresDetallesCuentanTresProductosYElUltimoBorradoDejaCeros)
{
    // 1 + 2 + 1.5 = 4.5 pieces at 90.00 give 405, and 469.8 with 16 % tax; the discount of 45 is
    // 10 for each piece. CantidadProductos counts lines, so it is 3 and not 4.5.
    for (const double cantidad : { 1.0, 2.0, 1.5 })
        ASSERT_EQ(Agregar(cantidad).IdRespuesta, 0);
    const QString id = QString::number(Devolucion().DevolucionActual.IdDevolucionLocal);
    EXPECT_EQ(bd.Filas("SELECT CantidadProductos, SubTotal, ImporteTotal, ImporteDescuento FROM "
                       "IdsDevoluciones"),
        QStringList({ "3|405|469.8|45" }));
    EXPECT_EQ(Devolucion().DetallesDevolucionActual.size(), 3u);

    // The loop walks a copy, because each removal also takes the line out of
    // DetallesDevolucionActual and would invalidate the iterators of the live list.
    for (const TDetalleDevolucion& l : ADetalleDevolucion(Devolucion().DetallesDevolucionActual))
        ASSERT_EQ(LNDevoluciones::EliminarDetalleDevolucion(Devolucion(), l.IdDetalleDevolucion)
                      .IdRespuesta,
            0);

    // The header row survives the removal of its last line, with its totals back at zero.
    EXPECT_EQ(bd.Filas("SELECT CantidadProductos, SubTotal, ImporteTotal, ImporteDescuento FROM "
                       "IdsDevoluciones"),
        QStringList({ "0|0|0|0" }));
    EXPECT_TRUE(Devolucion().DetallesDevolucionActual.empty());
}

TEST_F(CDDevolucionesTest, ElRangoTerminaAntesDelDiaSiguienteAlFinal)
{
    // Both ends of the range are whole days: 1 and 3 May at midnight are in, 30 April and 4 May at
    // midnight are out.
    for (const char* fecha : { "2026-04-30", "2026-05-01", "2026-05-03", "2026-05-04" })
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsDevoluciones (IdEmpresa, IdCaja, Serie, Folio, "
                                   "FechaHoraAlta) VALUES (1, 5, 'D', 1, '%1 00:00:00')")
                        .arg(QLatin1String(fecha)));
    // This date lies inside the range, so only its register, 6 instead of 5, keeps it out.
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdEmpresa, IdCaja, FechaHoraAlta) VALUES (1, 6, "
                "'2026-05-02 00:00:00')");

    QStringList fechas;
    for (const TDevolucion& d :
        LNDevoluciones::ConsultarDevolucionesPorRangoFechas(QDate(2026, 5, 1), QDate(2026, 5, 3)))
        fechas.append(d.FechaHoraAlta.toString("dd/MM/yyyy"));

    EXPECT_EQ(fechas, QStringList({ "01/05/2026", "03/05/2026" }));
}

TEST_F(CDDevolucionesTest, UnaFechaIlegibleSeOmiteYSeRegistra)
{
    // Both rows are confirmed and unsent, so only the text "ayer" can exclude the first. One
    // unreadable date must not stop the other returns from being listed.
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdEmpresa, IdCaja, IdEstatusDevolucion, EnviadoWeb, "
                "Serie, Folio, FechaHoraAlta) VALUES (1, 5, 2, 0, 'D', 3, 'ayer'), (1, 5, 2, 0, "
                "'D', 4, '2026-05-02 00:00:00')");

    const ADevolucion lista = LNDevoluciones::ObtenerDevolucionesNoEnviadas();

    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Folio, 4);
    // The log names the skipped return by serie and folio together, here "D3".
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al obtener la devolucion :D3 LNDevoluciones.ObtenerDevolucionesNoEnviadas: "));
}

TEST_F(CDDevolucionesTest, SoloSeEnvianConfirmadasNoEnviadasDeLaCajaYEmpresa)
{
    // Each row other than folio 2 differs from it in a single condition: folio 1 is open, 3
    // cancelled, 4 already sent, 5 from another register and 6 from another company.
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdEmpresa, IdCaja, IdEstatusDevolucion, EnviadoWeb, "
                "Folio) VALUES (1, 5, 1, 0, 1), (1, 5, 2, 0, 2), (1, 5, 3, 0, 3), (1, 5, 2, 1, 4), "
                "(1, 6, 2, 0, 5), (2, 5, 2, 0, 6)");

    const ADevolucion lista = LNDevoluciones::ObtenerDevolucionesNoEnviadas();

    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].Folio, 2);
}

TEST_F(CDDevolucionesTest, ConfirmarFijaEstatusDosYLaHoraEnQueSeConfirma)
{
    ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    // The clock moves from 10:30:00 to 10:41:07 after the line is added, so a FechaHoraTermino
    // copied from the creation time would show.
    FijarReloj(QDateTime(QDate(2026, 5, 15), QTime(10, 41, 7)));

    EXPECT_EQ(LNDevoluciones::ConfirmarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                  .IdRespuesta,
        0);

    EXPECT_EQ(bd.Filas("SELECT IdEstatusDevolucion, FechaHoraTermino FROM IdsDevoluciones"),
        QStringList({ "2|15/05/2026 10:41:07" }));
}

TEST_F(CDDevolucionesTest, CancelarDejaEstatusTresSinDetallesYEnCeros)
{
    ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    ASSERT_EQ(Agregar(2).IdRespuesta, 0);

    EXPECT_EQ(LNDevoluciones::CancelarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                  .IdRespuesta,
        0);

    // A cancelled return keeps its header row, with status 3 and zero totals, while its lines are
    // deleted.
    EXPECT_EQ(bd.Filas("SELECT IdEstatusDevolucion, CantidadProductos, ImporteTotal, "
                       "ImporteImpuestos, ImporteImpuestosEspeciales FROM IdsDevoluciones"),
        QStringList({ "3|0|0|0|0" }));
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsDevolucionesDetalle"), QStringList());
}

struct CasoMoneda : CasoTabla {
    bool conEncabezado; // a line of sale 1 already opened the return
    const char* claveDevolucion; // base currency of sale 1
    const char* claveVenta; // base currency of sale 8, taken next
    int esperado;
};

// An empty key stands for the company's currency, so "MXN" against "" is accepted. Before there is
// a header no currency is fixed yet, and even USD against EUR passes.
const CasoMoneda CasosMoneda[] = {
    { { "SinEncabezadoCualquierVenta" }, false, "USD", "EUR", 0 },
    { { "MismaClave" }, true, "USD", "USD", 0 },
    { { "AmbasVaciasSonLaDeLaEmpresa" }, true, "", "", 0 },
    { { "VaciaEnLaVentaEsLaDeLaEmpresa" }, true, "MXN", "", 0 },
    { { "OtraMonedaSeRechaza" }, true, "MXN", "USD", -1 },
};

class CDDevolucionesMonedaTest : public DevolucionesPrueba,
                                 public ::testing::WithParamInterface<CasoMoneda> { };

TEST_P(CDDevolucionesMonedaTest, LaVentaDebeTenerLaMismaMonedaBase)
{
    const CasoMoneda& caso = GetParam();
    // Both sales get their currency before the first line is added, because that line opens the
    // return with the currency of sale 1.
    bd.Ejecutar(QStringLiteral("UPDATE IdsPedidos SET ClaveMonedaBase = '%1' WHERE ID = 1")
                    .arg(QLatin1String(caso.claveDevolucion)));
    bd.Ejecutar(QStringLiteral("UPDATE IdsPedidos SET ClaveMonedaBase = '%1' WHERE ID = 8")
                    .arg(QLatin1String(caso.claveVenta)));
    if (caso.conEncabezado) {
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    }

    // This call only asks whether sale 8 may join; no line of it is added.
    const TRespuesta r = LNDevoluciones::ValidarVentaParaDevolucion(
        Devolucion().DevolucionActual, LNPedidos::ObtenerPedidoPorIdPedidoLocal(8));

    EXPECT_EQ(r.IdRespuesta, caso.esperado);
    EXPECT_EQ(r.MensajeRespuesta,
        caso.esperado == 0 ? QStringLiteral("Éxito")
                           : QStringLiteral("No fue posible cargar la venta porque fue realizada "
                                            "con una moneda base diferente a la de la(s) venta(s) "
                                            "ya agregada(s)"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CDDevolucionesMonedaTest, ::testing::ValuesIn(CasosMoneda), NombreCaso);

}
