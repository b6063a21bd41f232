#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "sales/SubidaInterrumpidaPrueba.h"
#include "sales/VidaOficinaPrueba.h"
#include "services/Respuesta.h"
#include "sync/ReenviarVentas.h"

#include <QDir>
#include <QFile>

namespace {

// The sale execution's road after each sale: its upload, then the reconciliation with the
// office.
class VidaOficinaVentaTest : public VidaOficinaPrueba {
protected:
    // A5: one line of 16.82 paid with 16.82 in cash.
    void VentaA5() { Venta1682(5); }

    // A sale of that folio: one line of 16.82 paid with 16.82 in cash.
    void Venta1682(int folio)
    {
        bd.Ejecutar(QString("UPDATE idsInformacionVendedor SET FolioVenta = '%1'").arg(folio));
        venta.Detalles = { LineaDePrueba(11, 1, 16.82) };
        venta.Impuestos = { { "IVA 16% $", 2.32, QString() } };
        venta.Total = 16.82;
        Pagar(venta, { { "Efectivo", "MXN", "16.82", "" } });
    }

    // What the sale execution runs once a sale is stored.
    void TrasLaVenta(int id)
    {
        CDPedidos::EnviarVentaGenerada(id);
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

    // The cash the register would hand over at a cut of everything stored.
    static double Cajon()
    {
        CDSkims::CalcularEfectivoEnCaja(
            { 1, 1, 3, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime::currentDateTime() });
        return ::Cajon().EfectivoAEntregarCorte();
    }

    // The live central orders of that reference: amount, discount, lines and payments.
    QStringList Vivas(const QString& referencia) const
    {
        QStringList vivas;
        for (const PedidoCentral& p : ventas->Pedidos()) {
            if (p.cancelado || p.referencia != referencia)
                continue;
            QStringList partes { QString::number(p.importe),
                "descuento " + QString::number(p.porcDescuento) };
            for (const LineaCentral& l : p.lineas)
                partes.append("linea " + QString::number(l.idProducto));
            for (const PagoCentral& pago : p.pagos)
                partes.append("pago " + QString::number(pago.importe));
            vivas.append(partes.join(u','));
        }
        return vivas;
    }

    QStringList Cancelaciones() const
    {
        return bd.Filas("SELECT NumeroOrdenPedido, TipoPago, ImporteMovimiento FROM "
                        "idsMovtosVentas WHERE Referencia = 'CANCELACION' ORDER BY IdMovtoVenta");
    }

    int Llamadas(const QString& operacion) const
    {
        int n = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            n += p.operacion == operacion ? 1 : 0;
        return n;
    }

    // The next header call is dropped before the office keeps it: its answer is never read.
    void PerderElSiguienteEncabezado()
    {
        auto caidas = std::make_shared<int>(0);
        central.Vigilar([caidas](const PeticionRecibida& p, bool atendida) {
            return atendida || p.operacion != "AgregarPedidoIntegrado2" || (*caidas)++ > 0;
        });
    }
};

// What the cashier is told of another till's order of A9's register, series and folio.
QString AvisoAjenoA9(int pedido, bool cancelado)
{
    return "Pedidos de la oficina central con la caja, serie y folio de una venta de esta caja "
           "que no son de ella (otra caja con los mismos folios):\nA9: pedido "
        + QString::number(pedido)
        + (cancelado ? " (cancelado), no es el de la venta"
                     : " (vigente), no es el de la venta; la venta no se envía mientras la "
                       "oficina lo conserve")
        + "\nAvise a la oficina central.";
}

// A5 (16.82 cash) went up whole and is resent from the history; the reply of its new header is
// lost. The next sale's upload and reconciliation leave it paid, in the cut and unnamed, and the
// synchronisation ends with one live order of it at the office.
TEST_F(VidaOficinaVentaTest, ReenvioConRespuestaPerdidaNoCancelaLaVentaPagada)
{
    VentaA5();
    const int a5 = Guardar();
    CDPedidos::EnviarVentaGenerada(a5);
    ASSERT_EQ(Marcas(a5), "1 7001 0 2");
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");

    EXPECT_NE(ReenviarVentas::ReenviarVenta(a5, 7001), "La venta se reenvió con éxito.");
    TrasLaVenta(Guardar());

    EXPECT_EQ(Marcas(a5).section(u' ', 3), "2");
    EXPECT_EQ(Cancelaciones(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    // A5's 16.82 and A6's 16.82.
    EXPECT_NEAR(Cajon(), 33.64, 0.001);
    Sincronizar();
    EXPECT_EQ(Vivas("A5"), QStringList({ "16.82,descuento 0,linea 11,pago 16.82" }));
    EXPECT_EQ(Marcas(a5).section(u' ', 2), "0 2");
    EXPECT_EQ(Marcas(a5).section(u' ', 0, 0), "1");
}

// The same resend run by the program in a child process, killed as its new header goes up
// (before and after the office kept it); the restarted program's next sale, reconciliation and
// synchronisation.
class ReenvioInterrumpidoTest : public VidaOficinaVentaTest,
                                public ::testing::WithParamInterface<CasoMuerte> {
protected:
    ProgramaSubida programa { central, bd.Carpeta(), { "AgregarPedidoIntegrado2" } };
};

TEST_P(ReenvioInterrumpidoTest, LaVentaSigueCobradaYQuedaUnPedidoVivo)
{
    VentaA5();
    const int a5 = Guardar();
    CDPedidos::EnviarVentaGenerada(a5);
    ASSERT_EQ(Marcas(a5), "1 7001 0 2");

    programa.Morir(GetParam(), { "reenviar", QString::number(a5), "7001" });
    ASSERT_FALSE(HasFatalFailure());
    TrasLaVenta(Guardar());

    EXPECT_EQ(Marcas(a5).section(u' ', 3), "2");
    EXPECT_EQ(Cancelaciones(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_NEAR(Cajon(), 33.64, 0.001);
    Sincronizar();
    CDPedidos::ActualizarVentasDesconectado();
    EXPECT_EQ(Vivas("A5"), QStringList({ "16.82,descuento 0,linea 11,pago 16.82" }));
    EXPECT_EQ(Marcas(a5).section(u' ', 2), "0 2");
}

const CasoMuerte casosReenvio[] = {
    { { "AlLlegarElEncabezado" }, 1, false },
    { { "EncabezadoGuardadoSinRespuesta" }, 1, true },
};

INSTANTIATE_TEST_SUITE_P(
    Casos, ReenvioInterrumpidoTest, ::testing::ValuesIn(casosReenvio), NombreCaso);

// A listing names an order of the register, series and folio of A15, a sale never uploaded
// (432.10 paid with 500 cash): it neither cancels nor links the sale, which then goes up as an
// order of its own.
class ListadoAjenoTest : public VidaOficinaVentaTest,
                         public ::testing::WithParamInterface<bool> { };

TEST_P(ListadoAjenoTest, NoCancelaNiVinculaUnaVentaQueLaOficinaNoReconocio)
{
    const int a15 = Guardar();
    const int ajeno = ventas->PedidoAjeno(1, "A", 15, 432.10, GetParam());

    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Marcas(a15), "0 0 0 2");
    EXPECT_EQ(Cancelaciones(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_NEAR(Cajon(), 432.10, 0.001);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Se ignoró el pedido web " + QString::number(ajeno) + " (caja 1, serie A, folio 15)"));
    for (const PedidoCentral& p : ventas->Pedidos())
        EXPECT_TRUE(p.lineas.empty() && p.pagos.empty()) << p.id;
}

INSTANTIATE_TEST_SUITE_P(Casos, ListadoAjenoTest, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Cancelado" : "Vivo"; });

// --- Another till's order of the key and total of a sale whose header answer was never read ---

// How the till next meets the office: the next sale (its upload, then the listing), the uploads
// of "Sincronizar Ventas" and then the listing, or the listing first.
enum class Encuentro { SiguienteVenta, Sincronizar, ListadoPrimero };

struct CasoAjeno : CasoTabla {
    bool cancelado; // the other till's order
    Encuentro encuentro;
    double cajon; // the cash of a cut of everything stored
};

// A9 (16.82 cash) and A10 (16.82 cash) when the next sale is made: 33.64.
const CasoAjeno casosAjeno[] = {
    { { "CanceladoSiguienteVenta" }, true, Encuentro::SiguienteVenta, 33.64 },
    { { "CanceladoSincronizar" }, true, Encuentro::Sincronizar, 16.82 },
    { { "CanceladoListadoPrimero" }, true, Encuentro::ListadoPrimero, 16.82 },
    { { "VigenteSiguienteVenta" }, false, Encuentro::SiguienteVenta, 33.64 },
    { { "VigenteSincronizar" }, false, Encuentro::Sincronizar, 16.82 },
    { { "VigenteListadoPrimero" }, false, Encuentro::ListadoPrimero, 16.82 },
};

class PedidoAjenoTest : public VidaOficinaVentaTest,
                        public ::testing::WithParamInterface<CasoAjeno> { };

// A9's header never reached the office, which holds another till's order of A9's register,
// series, folio and total (a station set up again with its folio typed back in), made at another
// time. That order never cancels, links or blocks A9: A9 stays paid and in the drawer, the cashier
// is told of the order once, and the office ends with A9 live, whole, once. A live one keeps the
// office from taking A9's header ("(Venta Duplicada)" with its id) until the office cancels it.
TEST_P(PedidoAjenoTest, NoCancelaNiVinculaNiDetieneLaVenta)
{
    const CasoAjeno& caso = GetParam();
    Venta1682(9);
    const int a9 = Guardar();
    PerderElSiguienteEncabezado();
    CDPedidos::EnviarVentaGenerada(a9);
    ASSERT_EQ(Marcas(a9), "0 0 1 2");
    const int ajeno = ventas->PedidoAjeno(1, "A", 9, 16.82, caso.cancelado);

    switch (caso.encuentro) {
    case Encuentro::SiguienteVenta:
        TrasLaVenta(Guardar());
        break;
    case Encuentro::Sincronizar:
        Sincronizar();
        CDPedidos::ActualizarVentasDesconectado();
        break;
    case Encuentro::ListadoPrimero:
        CDPedidos::ActualizarVentasDesconectado();
        Sincronizar();
        break;
    }
    if (!caso.cancelado) {
        EXPECT_EQ(Marcas(a9), "0 0 1 2");
        EXPECT_EQ(Vivas("A9"), QStringList({ "16.82,descuento 0" }));
        ventas->CancelarEnWeb(ajeno);
    }
    Sincronizar();
    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Marcas(a9).section(u' ', 2), "0 2");
    EXPECT_EQ(Marcas(a9).section(u' ', 0, 0), "1");
    EXPECT_NE(Marcas(a9).section(u' ', 1, 1), QString::number(ajeno));
    EXPECT_EQ(Vivas("A9"), QStringList({ "16.82,descuento 0,linea 11,pago 16.82" }));
    EXPECT_EQ(Cancelaciones(), QStringList());
    EXPECT_NEAR(Cajon(), caso.cajon, 0.001);
    EXPECT_EQ(mensajes.Textos(), QStringList({ AvisoAjenoA9(ajeno, caso.cancelado) }));
    for (const PedidoCentral& p : ventas->Pedidos()) {
        if (p.id == ajeno) {
            EXPECT_TRUE(p.cancelado && p.lineas.empty() && p.pagos.empty());
        }
    }
    EXPECT_FALSE(bd.LogExcepciones().contains("no se envía de nuevo"));
}

INSTANTIATE_TEST_SUITE_P(Casos, PedidoAjenoTest, ::testing::ValuesIn(casosAjeno), NombreCaso);

// A9's header never reached the office, which lists 16,000 other tills' cancelled orders of A9's
// register, series, folio and total (7001 to 23000). The listing handles them in one pass: the
// cashier is told of the first ten by number and of the other 15,990 by their count, and so is
// the operation log; A9 keeps all 16,000 as not its own, and the next listing tells nothing new.
TEST_F(VidaOficinaVentaTest, MuchosPedidosAjenosSeCuentanEnUnAviso)
{
    constexpr int Ajenos = 16000;
    Venta1682(9);
    const int a9 = Guardar();
    PerderElSiguienteEncabezado();
    CDPedidos::EnviarVentaGenerada(a9);
    ASSERT_EQ(Marcas(a9), "0 0 1 2");
    for (int i = 0; i < Ajenos; ++i)
        ventas->PedidoAjeno(1, "A", 9, 16.82, true);

    CDPedidos::ActualizarVentasDesconectado();
    CDPedidos::ActualizarVentasDesconectado();

    QString aviso = "Pedidos de la oficina central con la caja, serie y folio de una venta de "
                    "esta caja que no son de ella (otra caja con los mismos folios):";
    for (int pedido = 7001; pedido <= 7010; ++pedido)
        aviso += "\nA9: pedido " + QString::number(pedido) + " (cancelado), no es el de la venta";
    aviso += "\ny 15990 pedidos más\nAvise a la oficina central.";
    EXPECT_EQ(mensajes.Textos(), QStringList({ aviso }));
    EXPECT_EQ(bd.LogOperaciones().count("no es el de la venta"), 10);
    const QStringList guardados
        = bd.Filas(QString("SELECT PedidosWebAjenos FROM IdsPedidos WHERE ID = %1").arg(a9));
    ASSERT_EQ(guardados.size(), 1);
    const QStringList ids = guardados.first().split(u',');
    EXPECT_EQ(ids.size(), Ajenos);
    EXPECT_EQ(ids.front(), "7001");
    EXPECT_EQ(ids.back(), "23000");
    EXPECT_EQ(Marcas(a9), "0 0 1 2");
}

// A9's header reply is lost after the office kept it, beside another till's cancelled order of
// the same register, series, folio and total. The listing tells A9's own order by its time: it
// is linked (live) or it is A9's cancellation (cancelled by the office), no second order is
// made, and the other till's order is only told.
class PropiaEntreAjenasTest : public VidaOficinaVentaTest,
                              public ::testing::WithParamInterface<bool> { };

TEST_P(PropiaEntreAjenasTest, LaVentaReconoceSuPedidoPorSuHora)
{
    const bool canceladaPorOficina = GetParam();
    Venta1682(9);
    const int a9 = Guardar();
    const int ajeno = ventas->PedidoAjeno(1, "A", 9, 16.82, true);
    central.PerderRespuestas("wsComercial.asmx", "AgregarPedidoIntegrado2");
    CDPedidos::EnviarVentaGenerada(a9);
    ASSERT_EQ(Marcas(a9), "0 0 1 2");
    // The other till's order is 7001; A9's own, whose reply was lost, 7002.
    const int propia = ajeno + 1;
    if (canceladaPorOficina)
        ventas->CancelarEnWeb(propia);

    CDPedidos::ActualizarVentasDesconectado();
    Sincronizar();
    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 1);
    EXPECT_EQ(Marcas(a9), QString("1 %1 0 %2").arg(propia).arg(canceladaPorOficina ? 3 : 2));
    if (canceladaPorOficina) {
        EXPECT_EQ(Vivas("A9"), QStringList());
        EXPECT_EQ(Cancelaciones(), QStringList({ "A9|Efectivo|16.82" }));
        EXPECT_EQ(mensajes.Textos(),
            QStringList({ "Ventas canceladas por la oficina central: A9\nQueda por deshacer:\n"
                          "A9: devolver al cliente el efectivo de $16.82\n\n"
                + AvisoAjenoA9(ajeno, true) }));
    } else {
        EXPECT_EQ(Vivas("A9"), QStringList({ "16.82,descuento 0,linea 11,pago 16.82" }));
        EXPECT_EQ(Cancelaciones(), QStringList());
        EXPECT_EQ(mensajes.Textos(), QStringList({ AvisoAjenoA9(ajeno, true) }));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PropiaEntreAjenasTest, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Cancelada" : "Viva"; });

TEST_F(VidaOficinaVentaTest, TrasUnListadoAjenoCanceladoSeSubeComoPedidoPropio)
{
    const int a15 = Guardar();
    const int ajeno = ventas->PedidoAjeno(1, "A", 15, 432.10, true);
    CDPedidos::ActualizarVentasDesconectado();

    Sincronizar();

    EXPECT_EQ(Vivas("A15"), QStringList({ "432.1,descuento 0,linea 11,linea 12,pago 500" }));
    EXPECT_NE(Marcas(a15).section(u' ', 1, 1), QString::number(ajeno));
    EXPECT_EQ(Marcas(a15).section(u' ', 2), "0 2");
}

// The discount call of a sale with 10 % off never reaches the office: the sale is not sent whole,
// and the next upload takes the 10 % there.
TEST_F(VidaOficinaVentaTest, ElDescuentoGlobalEsParteDeLaVenta)
{
    venta.PorcDescuentoGlobal = 10;
    const int id = Guardar();
    auto caidas = std::make_shared<int>(0);
    central.Vigilar([caidas](const PeticionRecibida& p, bool atendida) {
        return atendida || p.operacion != "ActualizarPorcDescuento" || (*caidas)++ > 0;
    });

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(*caidas, 1);
    EXPECT_EQ(Marcas(id), "0 7001 1 2");
    Sincronizar();
    EXPECT_EQ(Vivas("A15"), QStringList({ "432.1,descuento 10,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(id), "1 7001 0 2");
}

// CR7 (432.10) sold on credit with nothing paid at the counter went up whole; a later payment of
// 150.00 in cash reaches the office once with the next upload, and the office's order then owes
// 432.10 - 150.00 = 282.10, as the till's header does.
TEST_F(VidaOficinaVentaTest, PagoPosteriorDeUnCreditoSinAnticipoLlegaALaOficinaUnaVez)
{
    venta.Credito = true;
    const int id = Guardar();
    CDPedidos::EnviarVentaGenerada(id);
    ASSERT_EQ(Marcas(id), "1 7001 0 2");
    Pagar(venta, { { "Efectivo", "MXN", "150", "" } });
    ASSERT_EQ(CDPedidos::AgregarPagoCredito(id, venta, enCurso).IdRespuesta, 0);

    Sincronizar();
    Sincronizar();

    EXPECT_EQ(Marcas(id), "1 7001 0 2");
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento, EnviadoWeb FROM idsMovtosVentas WHERE "
                       "Referencia = 'PAGO'"),
        QStringList({ "150|1" }));
    EXPECT_EQ(bd.Filas(QString("SELECT Saldo FROM IdsPedidos WHERE ID = %1").arg(id)),
        QStringList({ "282.1" }));
    const std::vector<PedidoCentral> pedidos = ventas->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    ASSERT_EQ(pedidos[0].pagos.size(), 1u);
    EXPECT_DOUBLE_EQ(pedidos[0].pagos[0].importe, 150);
    EXPECT_NEAR(pedidos[0].importe - pedidos[0].pagos[0].importe, 282.10, 0.001);
}

// 100.00 in cash and 62.98 by card; the office cancels the sale while one line of it is still
// refused. The sale settles once, whatever the letter case of the downloaded payment forms.
TEST_F(VidaOficinaVentaTest, VentaEnviadaEnParteCanceladaPorLaOficinaSeAsientaUnaVez)
{
    bd.Ejecutar("UPDATE IdsFormasPago SET Descripcion = UPPER(Descripcion)");
    venta.Total = 162.98;
    venta.Detalles = { LineaDePrueba(11, 1, 100), LineaDePrueba(12, 1, 62.98) };
    Pagar(venta, { { "Efectivo", "MXN", "100", "" }, { "Tarjeta", "MXN", "62.98", "1234" } });
    const int id = Guardar();
    ventas->RechazarProducto(12);
    CDPedidos::EnviarVentaGenerada(id);
    ASSERT_EQ(Marcas(id), "0 7001 1 2");
    ventas->CancelarEnWeb(7001);

    CDPedidos::ActualizarVentasDesconectado();
    CDPedidos::ActualizarVentasDesconectado();
    Sincronizar();

    EXPECT_EQ(Marcas(id), "1 7001 0 3");
    EXPECT_EQ(Cancelaciones(), QStringList({ "A15|Efectivo|100", "A15|Tarjeta|62.98" }));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Ventas canceladas por la oficina central: A15\nQueda por deshacer:\nA15: "
                      "devolver al cliente el efectivo de $100.00\nA15: devolver al cliente el "
                      "cobro con tarjeta de $62.98" }));
    EXPECT_NEAR(Cajon(), 0.0, 0.001);
    int lineas = 0;
    for (const PeticionRecibida& p : central.Peticiones())
        lineas += p.operacion == "AgregarDetallePedidoConDescuento" ? 1 : 0;
    EXPECT_EQ(lineas, 2);
}

// An answer the office gives with an id that cannot be the record's: nothing of it is marked,
// and the next upload asks again and ends with the sale whole, once, at the office.
struct CasoIdDudoso : CasoTabla {
    const char* operacion;
    int llamada; // 1 = the first call of that operation
    const char* id; // the id answered instead of the office's
    const char* marcas; // after the first upload
};

const CasoIdDudoso casosIdDudoso[] = {
    { { "EncabezadoCero" }, "AgregarPedidoIntegrado2", 1, "0", "0 0 1 2" },
    { { "EncabezadoNegativo" }, "AgregarPedidoIntegrado2", 1, "-4", "0 0 1 2" },
    { { "LineaCero" }, "AgregarDetallePedidoConDescuento", 1, "0", "0 7001 1 2" },
    { { "LineaConElIdDeLaOtra" }, "AgregarDetallePedidoConDescuento", 2, "7002", "0 7001 1 2" },
    { { "PagoNegativo" }, "AgregarPagoPorPedidoRetId", 1, "-1", "0 7001 1 2" },
};

class IdDudosoTest : public VidaOficinaVentaTest,
                     public ::testing::WithParamInterface<CasoIdDudoso> { };

TEST_P(IdDudosoTest, NadaSeMarcaYLaSiguienteSubidaPreguntaDeNuevo)
{
    const CasoIdDudoso& caso = GetParam();
    const int id = Guardar();
    auto llamadas = std::make_shared<int>(0);
    central.Estropear([&caso, llamadas](const PeticionRecibida& p, RespuestaFake& r) {
        if (p.operacion == caso.operacion && ++*llamadas == caso.llamada)
            r = RespuestaFake::Con(p.operacion, respuesta { 0, "Exito", caso.id });
    });

    CDPedidos::EnviarVentaGenerada(id);

    EXPECT_EQ(Marcas(id), caso.marcas);
    Sincronizar();
    EXPECT_EQ(Vivas("A15"), QStringList({ "432.1,descuento 0,linea 11,linea 12,pago 500" }));
    EXPECT_EQ(Marcas(id), "1 7001 0 2");
    EXPECT_EQ(bd.Filas("SELECT COUNT(DISTINCT IDPEdidoDetalle) FROM IdsPedidosDetalle WHERE "
                       "IDPEdidoDetalle > 0"),
        QStringList({ "2" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, IdDudosoTest, ::testing::ValuesIn(casosIdDudoso), NombreCaso);

// --- The office's cancellation notice and a crash ---

// Where the restarted program next meets the office: "Sincronizar Ventas" (the uploads, then the
// listing) or the next sale (its upload, then the listing).
struct CasoAvisoInterrumpido : CasoTabla {
    bool siguienteVenta;
};

const CasoAvisoInterrumpido casosAvisoInterrumpido[] = {
    { { "AlSincronizar" }, false },
    { { "TrasLaSiguienteVenta" }, true },
};

class AvisoInterrumpidoTest : public VidaOficinaVentaTest,
                              public ::testing::WithParamInterface<CasoAvisoInterrumpido> {
protected:
    void Reencontrar()
    {
        if (GetParam().siguienteVenta) {
            TrasLaVenta(Guardar());
            return;
        }
        Sincronizar();
        CDPedidos::ActualizarVentasDesconectado();
    }

    ProgramaSubida programa { central, bd.Carpeta(), {} };
};

// A5 (16.82 cash) went up whole and the office cancels it. The program's listing settles the
// cancellation and shows the notice, and the program is killed while the notice is open. The
// restarted program shows the notice at its next listing, and once the notice was closed it never
// comes back; the cancellation was settled once.
TEST_P(AvisoInterrumpidoTest, ElAvisoVuelveHastaQueSeCierra)
{
    VentaA5();
    const int a5 = Guardar();
    CDPedidos::EnviarVentaGenerada(a5);
    ASSERT_EQ(Marcas(a5), "1 7001 0 2");
    ventas->CancelarEnWeb(7001);
    const QString aviso = "Ventas canceladas por la oficina central: A5\nQueda por deshacer:\n"
                          "A5: devolver al cliente el efectivo de $16.82";

    ASSERT_TRUE(programa.Correr({ "conciliar", "y-morir-con-aviso" }, true));
    QFile visto(QDir(bd.Carpeta()).filePath("aviso-visto"));
    ASSERT_TRUE(visto.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(visto.readAll()), aviso);
    EXPECT_EQ(Marcas(a5), "1 7001 0 3");

    Reencontrar();
    EXPECT_EQ(mensajes.Textos(), QStringList({ aviso }));
    Reencontrar();
    CDPedidos::ActualizarVentasDesconectado();

    EXPECT_EQ(mensajes.Textos(), QStringList({ aviso }));
    EXPECT_EQ(Cancelaciones(), QStringList({ "A5|Efectivo|16.82" }));
    EXPECT_EQ(Marcas(a5), "1 7001 0 3");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoInterrumpidoTest, ::testing::ValuesIn(casosAvisoInterrumpido), NombreCaso);

}
