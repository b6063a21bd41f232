#include "platform/rtl/Reloj.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "sales/ListadoVentas.h"
#include "sales/VidaOficinaPrueba.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "services/Respuesta.h"
#include "services/wsComercial.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/TempDir.h"
#include "sync/ReenviarVentas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

const QString PreguntaCancelar = QStringLiteral("¿Está seguro que desea cancelar la venta?");
const QString RechazoEnOficina = QStringLiteral(
    "La oficina central ya tiene esta venta o parte de ella, por eso no se puede cancelar en la "
    "caja. Pida a la oficina central que la cancele; la cancelación llegará a la caja al "
    "Sincronizar Ventas.");

// The cashier's own moves on sales that are partly at the office: "Cancelar Venta" in "Historial
// de Ventas", "Sincronizar Ventas" (the uploads, then the office's listing) and the cut.
class CancelacionEnOficinaTest : public VidaOficinaPrueba {
protected:
    // A sale of folio `folio`: one unit of product 11 for `total` (IVA 16 % included), paid with
    // exactly that in cash; its local id.
    int Vender(int folio, double total, double iva)
    {
        bd.Ejecutar(
            QStringLiteral("UPDATE idsInformacionVendedor SET FolioVenta = '%1'").arg(folio));
        venta.Detalles = { LineaDePrueba(11, 1, total) };
        venta.Impuestos = { { "IVA 16% $", iva, QString() } };
        venta.Total = total;
        Pagar(venta, { { "Efectivo", "MXN", QString::number(total, 'f', 2), "" } });
        return Guardar();
    }

    // A5: 14.50 + 2.32 of IVA = 16.82.
    int VenderA5() { return Vender(5, 16.82, 2.32); }

    // The sale's row selected in the history of today and "Cancelar Venta" pressed.
    void CancelarEnHistorial(const QString& folio)
    {
        TPaginaBusquedaArticulos* h = ventana.tbitemBusquedaArticulos;
        h->PrepararPantallaHistorialVentas();
        h->deFechaInicialHistorialVentas->setDate(Ahora().date());
        h->deFechaFinalHistorialVentas->setDate(Ahora().date());
        h->btnConsultarHisorialVentas->click();
        QTableWidget* grid = h->strgrdDetalleVentaHistorial;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, CDPedidos::HvFolio)->text() == folio)
                grid->setCurrentCell(r, 1);
        ASSERT_GE(grid->currentRow(), 0) << folio.toStdString();
        mensajes.ResponderSiempre(PreguntaCancelar, true);
        h->spdbtnCancelarPedido->click();
    }

    // The uploads of "Sincronizar Ventas", then the office's listing.
    static void SincronizarVentas()
    {
        Sincronizar();
        CDPedidos::ActualizarVentasDesconectado();
    }

    // Enviado, web id, Pendiente and status of the sale.
    QString Marcas(int id) const
    {
        return bd
            .Filas(QString("SELECT Enviado || ' ' || COALESCE(IDPedido, 0) || ' ' || Pendiente || "
                           "' ' || IdEstatus FROM IdsPedidos WHERE ID = %1")
                       .arg(id))
            .value(0);
    }

    // The live central orders of that reference: amount, lines and payments.
    QStringList Vivas(const QString& referencia) const
    {
        QStringList vivas;
        for (const PedidoCentral& p : ventas->Pedidos()) {
            if (p.cancelado || p.referencia != referencia)
                continue;
            QStringList partes { QString::number(p.importe) };
            for (const LineaCentral& l : p.lineas)
                partes.append("linea " + QString::number(l.idProducto));
            for (const PagoCentral& pago : p.pagos)
                partes.append("pago " + QString::number(pago.importe));
            vivas.append(partes.join(u','));
        }
        return vivas;
    }

    int Llamadas(const QString& operacion) const
    {
        int n = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            n += p.operacion == operacion ? 1 : 0;
        return n;
    }

    QStringList Cancelaciones() const
    {
        return bd.Filas("SELECT NumeroOrdenPedido, TipoPago, ImporteMovimiento FROM "
                        "idsMovtosVentas WHERE Referencia = 'CANCELACION' ORDER BY IdMovtoVenta");
    }
};

// --- "Cancelar Venta" in every office state of the sale ---

enum class Oficina {
    NadaSubido, // stored offline: no upload ran
    EncabezadoRechazado, // the office refused its header
    SoloEncabezado, // its header arrived and its line's reply was lost
    EncabezadoSinRespuesta, // its header call got no answer
    ReenvioSinRespuesta, // sent whole, then resent; the new header call got no answer
    Completa, // sent whole
};

struct CasoCancelar : CasoTabla {
    Oficina oficina;
    QStringList mensajes; // of "Cancelar Venta"
    const char* estatus; // of A5 after "Sincronizar Ventas"
    QStringList vivas; // A5's live orders at the office after "Sincronizar Ventas"
};

const CasoCancelar casosCancelar[] = {
    { { "NadaSubido" }, Oficina::NadaSubido, { PreguntaCancelar, "Se ha cancelado la venta" }, "3",
        {} },
    { { "EncabezadoRechazado" }, Oficina::EncabezadoRechazado,
        { PreguntaCancelar, "Se ha cancelado la venta" }, "3", {} },
    { { "SoloEncabezado" }, Oficina::SoloEncabezado, { RechazoEnOficina }, "2",
        { "16.82,linea 11,pago 16.82" } },
    { { "EncabezadoSinRespuesta" }, Oficina::EncabezadoSinRespuesta, { RechazoEnOficina }, "2",
        { "16.82,linea 11,pago 16.82" } },
    { { "ReenvioSinRespuesta" }, Oficina::ReenvioSinRespuesta, { RechazoEnOficina }, "2",
        { "16.82,linea 11,pago 16.82" } },
    { { "Completa" }, Oficina::Completa,
        { "Sólo se pueden cancelar las ventas que no se han sincronizado a web" }, "2",
        { "16.82,linea 11,pago 16.82" } },
};

class CancelarEnCadaEstadoTest : public CancelacionEnOficinaTest,
                                 public ::testing::WithParamInterface<CasoCancelar> {
protected:
    void Subir(Oficina oficina, int a5)
    {
        switch (oficina) {
        case Oficina::NadaSubido:
            return;
        case Oficina::EncabezadoRechazado:
            central.Manejar(
                "wsComercial.asmx", "AgregarPedidoIntegrado2", [](const PeticionRecibida& p) {
                    return RespuestaFake::Con(
                        p.operacion, respuesta { 1, "Cliente no registrado", "" });
                });
            CDPedidos::EnviarVentaGenerada(a5);
            ventas = VentasCentrales::Instalar(central);
            return;
        case Oficina::SoloEncabezado:
            central.PerderRespuestas("wsComercial.asmx", "AgregarDetallePedidoConDescuento");
            break;
        case Oficina::EncabezadoSinRespuesta:
            central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");
            break;
        case Oficina::ReenvioSinRespuesta:
            CDPedidos::EnviarVentaGenerada(a5);
            central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");
            ReenviarVentas::ReenviarVenta(a5, 7001);
            return;
        case Oficina::Completa:
            break;
        }
        CDPedidos::EnviarVentaGenerada(a5);
    }
};

// A sale of which the office may hold a part is not cancelled at the till: the cashier is told
// why and what to do, and it stays paid and whole at the office. A sale the office holds
// nothing of is cancelled and never goes up, nor does a listing make it paid again.
TEST_P(CancelarEnCadaEstadoTest, SoloSeCancelaLoQueLaOficinaNoTiene)
{
    const CasoCancelar& caso = GetParam();
    const int a5 = VenderA5();
    Subir(caso.oficina, a5);
    const QString antes = Marcas(a5);

    CancelarEnHistorial("A-5");

    EXPECT_EQ(mensajes.Textos(), caso.mensajes);
    if (!caso.mensajes.contains("Se ha cancelado la venta")) {
        EXPECT_EQ(Marcas(a5), antes);
        EXPECT_EQ(Cancelaciones(), QStringList());
    }
    SincronizarVentas();
    SincronizarVentas();
    EXPECT_EQ(Marcas(a5).section(u' ', 3), caso.estatus);
    EXPECT_EQ(Vivas("A5"), caso.vivas);
    if (QString(caso.estatus) == "3") {
        EXPECT_EQ(Marcas(a5).section(u' ', 2, 2), "0");
        EXPECT_EQ(Cancelaciones(), QStringList({ "A5|Efectivo|16.82" }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Estados, CancelarEnCadaEstadoTest, ::testing::ValuesIn(casosCancelar), NombreCaso);

// --- The day of the refused cancellations, and its cut ---

// The ticket's head line of that label, the amount left-aligned in the rest of 40 columns.
QString Cabecera(const QString& etiqueta, const QString& valor)
{
    return etiqueta + valor.leftJustified(40 - etiqueta.size());
}

QStringList Lineas(const QString& inicio)
{
    return MemoFormato().Lines().filter(
        QRegularExpression("^" + QRegularExpression::escape(inicio)));
}

// A1 to A4 of 15.98 (13.78 + 2.20 of IVA) go up whole; A5 of 16.82 reaches the office without
// its line's reply, A6 of 16.82 without its header's. Both cancellations are refused at the
// till; the office cancels both orders and "Sincronizar Ventas" brings the cancellations. The
// cut, with 4 x 15.98 = 63.92 in the drawer (A5's and A6's 16.82 handed back): 4 sales for
// 63.92, 2 cancelled for 2 x 16.82 = 33.64, nothing short.
TEST_F(CancelacionEnOficinaTest, ElCorteCuentaLasCanceladasPorLaOficinaUnaVez)
{
    for (int folio = 1; folio <= 4; ++folio)
        CDPedidos::EnviarVentaGenerada(Vender(folio, 15.98, 2.20));
    const int a5 = VenderA5();
    central.PerderRespuestas("wsComercial.asmx", "AgregarDetallePedidoConDescuento");
    CDPedidos::EnviarVentaGenerada(a5);
    const int a6 = Vender(6, 16.82, 2.32);
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");
    CDPedidos::EnviarVentaGenerada(a6);
    CancelarEnHistorial("A-5");
    CancelarEnHistorial("A-6");
    EXPECT_EQ(mensajes.Textos(), QStringList({ RechazoEnOficina, RechazoEnOficina }));
    // A1 to A4 take ids 7001 to 7012 (an order, its line and its payment each); A5's order is
    // 7013 with its line 7014, A6's order 7015.
    EXPECT_EQ(Vivas("A5"), QStringList({ "16.82,linea 11" }));
    EXPECT_EQ(Vivas("A6"), QStringList({ "16.82" }));
    ventas->CancelarEnWeb(7013);
    ventas->CancelarEnWeb(7015);

    SincronizarVentas();

    EXPECT_EQ(mensajes.Textos().mid(2),
        QStringList({ "Ventas canceladas por la oficina central: A5, A6\nQueda por deshacer:\n"
                      "A5: devolver al cliente el efectivo de $16.82\n"
                      "A6: devolver al cliente el efectivo de $16.82" }));
    EXPECT_EQ(Marcas(a5), "1 7013 0 3");
    EXPECT_EQ(Marcas(a6), "1 7015 0 3");
    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 6);

    TempDir spool;
    EstablecerCarpetaSpool(spool.path());
    QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
    impresoras->addItem(NombreImpresoraSpool);
    impresoras->setCurrentIndex(impresoras->count() - 1);
    TPaginaCorteCaja* corte = ventana.tbItemCorteCaja;
    corte->PrepararPagina();
    corte->spdbtnConfirmaCorteDeCaja->click();
    corte->edtEfectivoEntregado->setText("63.92");
    corte->spdbtnAceptarCorteCaja->click();
    EstablecerCarpetaSpool(QString());

    EXPECT_EQ(
        mensajes.Textos().value(mensajes.Textos().size() - 1), "Corte realizado correctamente.");
    EXPECT_EQ(Lineas("Total Ventas: "), QStringList { Cabecera("Total Ventas: ", "$ 63.92") });
    EXPECT_EQ(Lineas("Número de Ventas: "), QStringList { Cabecera("Número de Ventas: ", "4") });
    EXPECT_EQ(
        Lineas("Importe Cancelado: "), QStringList { Cabecera("Importe Cancelado: ", "$ 33.64") });
    EXPECT_EQ(Lineas("Ventas Canceladas: "), QStringList { Cabecera("Ventas Canceladas: ", "2") });
    EXPECT_EQ(Lineas("Faltante: "), QStringList { Cabecera("Faltante: ", "$ 0.00") });
}

// --- An unclear answer to what arrived ---

struct CasoConsultaDudosa : CasoTabla {
    const char* perdida; // the call whose reply is lost at the first upload
    bool cortada; // the look-up's reply is cut halfway; else the office refuses it
    QStringList antes; // A5's live order after the first upload
};

const CasoConsultaDudosa casosConsulta[] = {
    { { "LineaYRechazo" }, "AgregarDetallePedidoConDescuento", false, { "16.82,linea 11" } },
    { { "LineaYRespuestaCortada" }, "AgregarDetallePedidoConDescuento", true,
        { "16.82,linea 11" } },
    { { "PagoYRechazo" }, "AgregarPagoPorPedidoRetId", false, { "16.82,linea 11,pago 16.82" } },
    { { "PagoYRespuestaCortada" }, "AgregarPagoPorPedidoRetId", true,
        { "16.82,linea 11,pago 16.82" } },
};

class ConsultaDudosaTest : public CancelacionEnOficinaTest,
                           public ::testing::WithParamInterface<CasoConsultaDudosa> { };

// The office kept A5's line (or payment) and its reply was lost. While it answers the look-up
// of what arrived unclearly, nothing of A5 goes up again and the wait is logged once per
// upload; once it answers, A5 is whole with one line and one payment.
TEST_P(ConsultaDudosaTest, NadaSeEnviaHastaUnaRespuestaClara)
{
    const CasoConsultaDudosa& caso = GetParam();
    const int a5 = VenderA5();
    central.PerderRespuestas("wsComercial.asmx", caso.perdida);
    CDPedidos::EnviarVentaGenerada(a5);
    ASSERT_EQ(Vivas("A5"), caso.antes);
    auto dudosa = std::make_shared<bool>(true);
    central.Estropear([caso, dudosa](const PeticionRecibida& p, RespuestaFake& r) {
        if (!*dudosa || p.operacion != "ObtenerPedidosParaReimpresion")
            return;
        if (caso.cortada) {
            r.cortada = true;
            return;
        }
        std::vector<wsComercial::clPedidoReimpresion> rechazo(1);
        rechazo[0].Respuesta = 1;
        rechazo[0].Mensaje = "Servicio no disponible";
        r = RespuestaFake::Con(p.operacion, rechazo);
    });

    Sincronizar();

    EXPECT_EQ(Vivas("A5"), caso.antes);
    EXPECT_EQ(Marcas(a5), "0 7001 1 2");
    EXPECT_EQ(bd.LogExcepciones().count("no respondió con claridad qué tiene de la venta A5"), 1);
    *dudosa = false;
    Sincronizar();
    EXPECT_EQ(Vivas("A5"), QStringList({ "16.82,linea 11,pago 16.82" }));
    EXPECT_EQ(Marcas(a5), "1 7001 0 2");
}

INSTANTIATE_TEST_SUITE_P(Casos, ConsultaDudosaTest, ::testing::ValuesIn(casosConsulta), NombreCaso);

// --- An order the office cancelled before the till heard of its id ---

struct CasoCanceladaSinId : CasoTabla {
    bool reenvio; // the lost header is a resend's; else the first upload's
    bool listadoPrimero; // the office's listing runs before the next upload
    int pedido; // the order the lost header made
};

const CasoCanceladaSinId casosSinId[] = {
    { { "PrimeraSubida" }, false, false, 7001 },
    { { "PrimeraSubidaListadoPrimero" }, false, true, 7001 },
    // Order 7001 with its line 7002 and payment 7003; the resend cancels 7001 and makes 7004.
    { { "Reenvio" }, true, false, 7004 },
    { { "ReenvioListadoPrimero" }, true, true, 7004 },
};

class CanceladaSinIdTest : public CancelacionEnOficinaTest,
                           public ::testing::WithParamInterface<CasoCanceladaSinId> { };

// The header call that made the order got no answer, and the office cancelled that order: the
// till takes it for the office's cancellation of A5 (its register, series, folio and total),
// settles it, tells the cashier and makes no other order.
TEST_P(CanceladaSinIdTest, EsLaCancelacionDeLaVentaYSeAvisa)
{
    const CasoCanceladaSinId& caso = GetParam();
    const int a5 = VenderA5();
    if (caso.reenvio)
        CDPedidos::EnviarVentaGenerada(a5);
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");
    if (caso.reenvio)
        ReenviarVentas::ReenviarVenta(a5, 7001);
    else
        CDPedidos::EnviarVentaGenerada(a5);
    const int encabezados = Llamadas("AgregarPedidoIntegrado2");
    ventas->CancelarEnWeb(caso.pedido);

    if (caso.listadoPrimero)
        CDPedidos::ActualizarVentasDesconectado();
    SincronizarVentas();
    SincronizarVentas();

    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), encabezados);
    EXPECT_EQ(Vivas("A5"), QStringList());
    EXPECT_EQ(Marcas(a5), QStringLiteral("1 %1 0 3").arg(caso.pedido));
    EXPECT_EQ(Cancelaciones(), QStringList({ "A5|Efectivo|16.82" }));
    EXPECT_EQ(mensajes.Textos().filter("Ventas canceladas"),
        QStringList({ "Ventas canceladas por la oficina central: A5\nQueda por deshacer:\n"
                      "A5: devolver al cliente el efectivo de $16.82" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, CanceladaSinIdTest, ::testing::ValuesIn(casosSinId), NombreCaso);

}
