#include "CajeroDia.h"
#include "TiendaDia.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "sales/LNPedidos.h"
#include "screens/CajeroVentas.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaCorteCaja.h"
#include "support/Casos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };

// Every ticket line with its blanks collapsed.
QStringList Simplificadas(const QStringList& ticket)
{
    QStringList lineas;
    for (const QString& l : ticket)
        lineas.append(l.simplified());
    return lineas;
}

// The lines of the ticket after the one `desde` up to the first one starting with `hasta`,
// included, blanks collapsed and empty lines left out.
QStringList Seccion(const QStringList& ticket, const QString& desde, const QString& hasta)
{
    const QStringList lineas = Simplificadas(ticket);
    QStringList seccion;
    for (qsizetype i = lineas.indexOf(desde) + 1; i > 0 && i < lineas.size(); ++i) {
        if (!lineas[i].isEmpty())
            seccion.append(lineas[i]);
        if (lineas[i].startsWith(hasta))
            break;
    }
    return seccion;
}

class CorteUnaCifraGuiTest : public TiendaDia {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        bd.Ejecutar("UPDATE IdsTiposCambio SET Valor = 17.25");
        // The seller of register 1's sales, under whom the cut lists their payment forms.
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                    "VALUES (20, 'caja1', 1)");
        Agregar(Atun);
        InvalidarCacheCaptura();
    }

    // The nails, 50.00, paid exactly in pesos on a shift opened with 100.00.
    void AbrirConClavos()
    {
        VentaLibro clavos;
        clavos.Lineas = { { &CatalogoDia()[1], 1 } };
        clavos.Efectivo = 5000;
        ASSERT_EQ(cajero.VenderGeneral(clavos, 10000).toStdString(), "");
    }

    // The sales go up through the runs "Sincronizar Ventas" starts, which also read the office's
    // cancellations.
    void SincronizarVentas()
    {
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        LNPedidos::EnviarPedidosPendientes();
        LNPedidos::EnviarVentasAPosDemanda();
        LNPedidos::ActualizarVentasDesconectado();
        EstablecerDestinoInternet("127.0.0.1", 1);
    }

    int IdWeb(const VentaLibro& v) const
    {
        return bd
            .Filas(QStringLiteral("SELECT IDPedido FROM IdsPedidos WHERE ID = %1").arg(v.IdPedido))
            .value(0)
            .toInt();
    }

    CajeroDia cajero { ventana, mensajes };
};

// The shift opens with 100.00. Nails, 50.00, are paid exactly; a hammer, 100.00 + 16.00 =
// 116.00, exactly; two cans, 2 x 16.82 = 33.64, with 40.00 (6.36 back), and one can comes back
// (16.82 in cash). The office cancels the hammer's sale and the cans' sale. The cut counts the
// cancelled sales net of their returns: 116.00 + 33.64 - 16.82 = 132.82, and its list of
// cancelled lines is the hammer's line and the can that was not returned, 116.00 + 16.82 =
// 132.82: the returned can is not counted again. The drawer holds 100.00 + 50.00 = 150.00.
TEST_F(CorteUnaCifraGuiTest, LasVentasCanceladasSumanElImporteCanceladoDelEncabezado)
{
    ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(true);
    VentaLibro clavos;
    clavos.Lineas = { { &CatalogoDia()[1], 1 } };
    clavos.Efectivo = 5000;
    ASSERT_EQ(cajero.VenderGeneral(clavos, 10000).toStdString(), "");
    VentaLibro martillo;
    martillo.Lineas = { { &CatalogoDia()[0], 1 } };
    martillo.Efectivo = 11600;
    ASSERT_EQ(cajero.VenderGeneral(martillo, 0).toStdString(), "");
    VentaLibro latas;
    latas.Lineas = { { &Atun, 2, 0, true } };
    latas.Efectivo = 4000;
    ASSERT_EQ(cajero.VenderGeneral(latas, 0).toStdString(), "");
    DevolucionLibro devolucion;
    devolucion.Venta = 2;
    devolucion.Cantidad = 1;
    ASSERT_EQ(cajero.Devolver(latas, devolucion).toStdString(), "");
    ASSERT_EQ(devolucion.Reembolsado, 1682);

    const std::shared_ptr<VentasCentrales> oficina = VentasCentrales::Instalar(central);
    SincronizarVentas();
    ASSERT_EQ(oficina->Pedidos().size(), 3u);
    oficina->CancelarEnWeb(IdWeb(martillo));
    oficina->CancelarEnWeb(IdWeb(latas));
    SincronizarVentas();
    ASSERT_EQ(
        bd.Filas("SELECT IdEstatus FROM IdsPedidos ORDER BY ID"), QStringList({ "2", "3", "3" }));

    CorteLibro corte;
    corte.Esperado = 15000;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");

    const QStringList encabezado = Simplificadas(corte.Ticket);
    EXPECT_TRUE(encabezado.contains("Importe Cancelado: $ 132.82"))
        << corte.Ticket.join(u'\n').toStdString();
    EXPECT_TRUE(encabezado.contains("Ventas Canceladas: 2"));
    const QStringList canceladas = { "P11 1 $116.00", "Martillo", "P31 1 $16.82",
        QString::fromUtf8("Atún"), "Importe Cancelado: $ 132.82" };
    EXPECT_EQ(Seccion(corte.Ticket, "== VENTAS CANCELADAS ==", "Importe Cancelado:").join(u'|'),
        canceladas.join(u'|'))
        << corte.Ticket.join(u'\n').toStdString();
    // The reprint lists the stored cut's cancelled sales the same way.
    EXPECT_EQ(
        Seccion(corte.Reimpresion, "== VENTAS CANCELADAS ==", "Importe Cancelado:"), canceladas);
    EXPECT_EQ(bd.Filas("SELECT PagosCancelados, TotalVentasCanceladas FROM IdsCortesEncabezado"),
        QStringList { "132.82|2" });
}

// The shift opens with 100.00 and the nails, 50.00, are paid in pesos. Four hammers, 116.00 each,
// are paid with the 6.73 dollars the page offers at 17.25, two on "Nueva Venta" and two on the
// agile sale: 6.73 x 17.25 = 116.0925 and 0.09 goes back, so each leaves 116.0025 pesos, the
// fraction of a cent the dollars carry. The four sales are 4 x 116.00 = 464.00 and the day
// 50.00 + 464.00 = 514.00; counting each payment as received less change gave 464.01 and
// 514.01. Each sale counts once rounded, as the sale it pays, in the payment forms and in the
// dollars' cash line alike; the change given is 4 x 0.09 = 0.36. The drawer does hold the
// fractions: "Total a Entregar" is 100.00 + 50.00 + 4 x 116.0025 = 614.01, and the ticket names
// the cent the fund and the forms (100.00 + 514.00 = 614.00) leave out.
TEST_F(CorteUnaCifraGuiTest, LasFormasDePagoConDolaresSumanElTotalDeVentas)
{
    AbrirConClavos();
    for (const bool agil : { false, false, true, true }) {
        VentaLibro martillo;
        martillo.Lineas = { { &CatalogoDia()[0], 1 } };
        martillo.Forma = FormaPagoDia::Dolares;
        martillo.Dolares = 673;
        martillo.TasaDolar = 1725;
        martillo.DolaresPropuestos = true;
        martillo.Agil = agil;
        ASSERT_EQ(CuentasDia::Total(martillo), 11600);
        ASSERT_EQ(
            (agil ? cajero.VenderAgil(martillo) : cajero.VenderGeneral(martillo, 0)).toStdString(),
            "");
        ASSERT_EQ(bd.Filas(QStringLiteral("SELECT ImporteMovimiento, CambioVenta FROM "
                                          "idsMovtosVentas WHERE IdVenta = %1 AND "
                                          "TipoMovimiento = 'A'")
                               .arg(martillo.IdPedido)),
            QStringList { "6.73|0.09" });
    }

    CorteLibro corte;
    corte.Esperado = 15000;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");

    const QStringList ticket = Simplificadas(corte.Ticket);
    EXPECT_TRUE(ticket.contains("Total Ventas: $ 514.00"))
        << corte.Ticket.join(u'\n').toStdString();
    const QString formas = QStringLiteral("== FORMA DE PAGO ==");
    const QStringList porForma = Seccion(corte.Ticket, formas, "Cambio (solo");
    EXPECT_EQ(
        porForma.join(u'|'), "Vendedor: caja1|Efectivo $514.00|Cambio (solo informativo): $0.36");
    const QStringList porMoneda = Seccion(corte.Ticket, formas, "(Moneda Base)");
    EXPECT_EQ(porMoneda.filter(QRegularExpression(QStringLiteral("^(Dólar|Peso) "))).join(u'|'),
        QString::fromUtf8("Dólar $464.00|Peso $50.00"));
    EXPECT_EQ(Seccion(corte.Reimpresion, formas, "(Moneda Base)"), porMoneda);
    EXPECT_TRUE(ticket.contains("Total a Entregar: $ 614.01"));
    EXPECT_EQ(ticket.filter("Diferencia por tipo de cambio"),
        QStringList { "Diferencia por tipo de cambio $0.01" });
    EXPECT_EQ(Simplificadas(corte.Reimpresion).filter("Diferencia por tipo de cambio"),
        QStringList { "Diferencia por tipo de cambio $0.01" });
}

// What the cashier types for C11's hammer on credit, 100.00 - 10 % = 90.00 + 16 % IVA 14.40 =
// 104.40, with "Aplicar Pago" on, and what the sale then owes.
struct CasoCreditoEnDolares : CasoTabla {
    const char* forma; // the payment row
    const char* importe;
    const char* resta; // the modal's "Resta: " line, empty when the sale is paid
    const char* encabezado; // the stored ImporteTotal|ImportePagado|Saldo
    const char* pendiente; // the cut's "Importe Crédito Pendiente: "
    const char* cobrado; // the cut's cash line of the payment's currency, in pesos
};

const CasoCreditoEnDolares casosCreditoEnDolares[] = {
    // 6.06 x 17.25 = 104.535 covers it and 0.135, 0.14, goes back: nothing is owed (it printed
    // -0.13), and the dollars count as the 104.40 they paid (104.535 - 0.14 = 104.395 before).
    { { "DolaresQueCubren" }, "Dólar", "6.06", "", "104.4|104.4|0", "$ 0.00", "Dólar $104.40" },
    // 6.05 x 17.25 = 104.3625, 104.36: 104.40 - 104.36 = 0.04 is owed (it printed 0.00, as if
    // 6.05 were the whole charge).
    { { "UnCentavoDeDolarDeMenos" }, "Dólar", "6.05", "Resta: MXN$0.04", "104.4|104.36|0.04",
        "$ 0.04", "Dólar $104.36" },
    // 3.03 x 17.25 = 52.2675, 52.27: 104.40 - 52.27 = 52.13 owed.
    { { "MitadEnDolares" }, "Dólar", "3.03", "Resta: MXN$52.13", "104.4|52.27|52.13", "$ 52.13",
        "Dólar $52.27" },
    // 200.00 in pesos pays it and 95.60 goes back: nothing is owed (it printed -95.60, the
    // change taken as paid); the pesos are the nails' 50.00 and the 104.40 kept, 154.40.
    { { "PesosConCambio" }, "Efectivo", "200.00", "", "104.4|104.4|0", "$ 0.00", "Peso $154.40" },
};

class CreditoEnDolaresGuiTest : public CorteUnaCifraGuiTest,
                                public ::testing::WithParamInterface<CasoCreditoEnDolares> {
protected:
    // C11's hammer on "Nueva Venta", paid on credit with the amount typed in the row of
    // `forma`; a sale still owing leaves the modal open with its balance, and "Salir" closes it.
    // What the modal's balance line said, or what went wrong.
    QString VenderACredito(const QString& forma, const QString& importe)
    {
        TPaginaVentas* pagina = ventana.tbitemMainPos;
        ElegirMenu(ventana, QStringLiteral("Nueva Venta"));
        CajeroVentas::TomarCliente(pagina, QStringLiteral("C11"));
        CajeroVentas::Escanear(pagina, QStringLiteral("7501"));
        pagina->spdbtnConfirmarVenta->click();
        TModalCatalogoDinamico* pago = pagina->trectCatalogoDinamico;
        pago->cmbTipoPagoEjecutaVenta->setFocus();
        pago->cmbTipoPagoEjecutaVenta->setCurrentText(QStringLiteral("Crédito"));
        if (!pago->chbxAplicarPagoEjecutaVenta->isChecked())
            pago->chbxAplicarPagoEjecutaVenta->click();
        const TComponentesFormaPago& filas = pago->ComponentesFormaPago();
        QLineEdit* fila = filas.Importes.value(filas.NombresFormaPago.indexOf(forma));
        if (!fila)
            return QStringLiteral("el modal de pago no tiene la fila ") + forma;
        fila->setFocus();
        QTest::keyClicks(fila, importe);
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        const bool terminado = EsperarTrabajadores(10000);
        EstablecerDestinoInternet("127.0.0.1", 1);
        if (!terminado)
            return QStringLiteral("la venta a crédito no terminó");
        if (pago->isHidden())
            return {};
        const QString resta = pago->lblMensajesRestantesCredito->text();
        pago->spdbtnCancelaEjecutaVentaCatalogoDinamico->click();
        return resta;
    }
};

TEST_P(CreditoEnDolaresGuiTest, LoPendienteEsLoQueLaVentaDebe)
{
    const CasoCreditoEnDolares& c = GetParam();
    AbrirConClavos();
    EXPECT_EQ(
        VenderACredito(QString::fromUtf8(c.forma), QString::fromUtf8(c.importe)).toStdString(),
        c.resta);
    EXPECT_EQ(bd.Filas("SELECT ImporteTotal, ImportePagado, Saldo FROM IdsPedidos WHERE ID = "
                       "(SELECT MAX(ID) FROM IdsPedidos)"),
        QStringList { c.encabezado });

    CorteLibro corte;
    corte.Esperado = 15000;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");
    const QStringList ticket = Simplificadas(corte.Ticket);
    EXPECT_TRUE(ticket.contains("Total Ventas: $ 154.40"))
        << corte.Ticket.join(u'\n').toStdString();
    EXPECT_TRUE(ticket.contains(QStringLiteral("Importe Crédito Pendiente: ") + c.pendiente))
        << corte.Ticket.join(u'\n').toStdString();
    // The nails' 50.00 and the credit sale's 104.40, paid or owed: 50.00 + 104.40 = 154.40.
    const QString cobrado = QString::fromUtf8(c.cobrado);
    EXPECT_EQ(Seccion(corte.Ticket, "== FORMA DE PAGO ==", "(Moneda Base)")
                  .filter(cobrado.section(u' ', 0, 0) + u' ')
                  .join(u'|'),
        cobrado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CreditoEnDolaresGuiTest, ::testing::ValuesIn(casosCreditoEnDolares), NombreCaso);

// What the cashier hands in at the cut of 150.00 due (100.00 opening the shift and the nails'
// 50.00), and what the cut screen then says besides "Corte realizado correctamente.".
struct CasoEntregado : CasoTabla {
    qint64 entregado;
    const char* diferencia; // the screen's line, empty when there is none
    const char* ticket; // the ticket's line
};

const CasoEntregado casosEntregado[] = {
    // 549.42 - 150.00 = 399.42 more than due.
    { { "Sobrante" }, 54942, "Sobrante: $ 399.42", "Sobrante: $ 399.42" },
    // 150.00 - 133.18 = 16.82 short.
    { { "Faltante" }, 13318, "Faltante: $ 16.82", "Faltante: $ 16.82" },
    { { "Exacto" }, 15000, "", "Faltante: $ 0.00" },
};

class CorteDiceLaDiferenciaGuiTest : public CorteUnaCifraGuiTest,
                                     public ::testing::WithParamInterface<CasoEntregado> { };

TEST_P(CorteDiceLaDiferenciaGuiTest, LaPantallaDiceLoQueElTicketImprime)
{
    const CasoEntregado& c = GetParam();
    AbrirConClavos();
    CorteLibro corte;
    corte.Esperado = c.entregado;
    ASSERT_EQ(cajero.Cortar(corte).toStdString(), "");

    TPaginaCorteCaja* pagina = ventana.tbItemCorteCaja;
    ASSERT_TRUE(pagina->lytCorteConfirmado->isVisibleTo(pagina));
    EXPECT_EQ(pagina->lblCorteConfirmado->text(), "Corte realizado correctamente.");
    const QString dicho = pagina->lblCantidadesDesiguales->isVisibleTo(pagina)
        ? pagina->lblCantidadesDesiguales->text()
        : QString();
    EXPECT_EQ(dicho.toStdString(), c.diferencia);
    EXPECT_EQ(corte.Ticket.value(16), QString::fromUtf8(c.ticket).leftJustified(40))
        << corte.Ticket.join(u'\n').toStdString();

    // The next sale's reset leaves the cut screen as it was before the cut.
    AbrirConClavos();
    EXPECT_FALSE(pagina->lytCorteConfirmado->isVisibleTo(pagina));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorteDiceLaDiferenciaGuiTest, ::testing::ValuesIn(casosEntregado), NombreCaso);

}
