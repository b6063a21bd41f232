#include "CajeroDia.h"
#include "TiendaDia.h"
#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "sales/LNPedidos.h"
#include "support/Casos.h"

namespace {

// Tuna at 14.50 + 16 % IVA (2.32) = 16.82 a can; a bag at 35.00 without taxes, two dollars at
// the shop's 17.50.
const ProductoDia Atun { 31, "P31", "7531", "Atún", 1450, 16 };
const ProductoDia Bolsa { 32, "P32", "7532", "Bolsa", 3500, 0 };

struct CasoAviso : CasoTabla {
    const ProductoDia* producto;
    FormaPagoDia forma;
    qint64 importe; // what the cashier typed: pesos, or cents of a dollar
    const char* devolver; // the notice's line for the sale, after its order number
};

const CasoAviso CasosAviso[] = {
    { { "EnPesos" }, &Atun, FormaPagoDia::Efectivo, 1682,
        "devolver al cliente el efectivo de $16.82" },
    // 2.00 dollars at 17.50 are the 35.00 of the bag, no change.
    { { "EnDolares" }, &Bolsa, FormaPagoDia::Dolares, 200,
        "se pagó con USD 2.00: devolver $35.00 en efectivo" },
};

// The station of TiendaDia with a second sale register, "Caja 2" (series "B"), for the same
// warehouse. The office is on the link only while the sales go up and its word comes back, as
// "Sincronizar Ventas" does.
class AvisoOficinaPorCajaGuiTest : public TiendaDia,
                                   public ::testing::WithParamInterface<CasoAviso> {
protected:
    void SetUp() override
    {
        TiendaDia::SetUp();
        Agregar(Atun);
        Agregar(Bolsa);
        InvalidarCacheCaptura();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdEmpresa, "
                    "TipoCaja, SerieVenta, FolioVenta, SerieVentaCredito, FolioVentaCredito, "
                    "IdAlmacen, IdUsuarioVendedor, Almacen) VALUES (21, '2', 'Caja 2', 1, 1, "
                    "'B', '1', 'CB', '1', 3, '7', 'Centro')");
    }

    // "Sincronizar Ventas": the sales up and the office's word about them back; what the
    // cashier was told meanwhile.
    QStringList Sincronizar()
    {
        const qsizetype antes = mensajes.Textos().size();
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        LNPedidos::EnviarPedidosPendientes();
        LNPedidos::EnviarVentasAPosDemanda();
        LNPedidos::ActualizarVentasDesconectado();
        EstablecerDestinoInternet("127.0.0.1", 1);
        return mensajes.Textos().mid(antes);
    }

    // The settings page saved with that sale register.
    static void ElegirCaja(const QString& Caja) { IniciarSesionPrueba(1, Caja, "Dev 1"); }

    QString Columna(const char* Campo, const VentaLibro& v) const
    {
        return bd
            .Filas(QStringLiteral("SELECT COALESCE(%1, '') FROM IdsPedidos WHERE ID = %2")
                       .arg(QString::fromUtf8(Campo))
                       .arg(v.IdPedido))
            .value(0);
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    CajeroDia cajero { ventana, mensajes };
};

// "Caja 1" sells one item paid as the case says, and the sale goes up. The office cancels it.
// The station's next synchronisation is made on "Caja 2": its cashier did not take that money
// and is only told, once, that a notice waits for "Caja 1"; the notice stays stored. Back on
// "Caja 1", the synchronisation tells its cashier what to hand back (in the currency the sale was
// paid in), once, and the notice is then cleared.
TEST_P(AvisoOficinaPorCajaGuiTest, ElAvisoEsDelCajeroDeLaCajaDeLaVenta)
{
    const CasoAviso& c = GetParam();
    VentaLibro venta;
    venta.Lineas = { { c.producto, 1 } };
    venta.Forma = c.forma;
    (c.forma == FormaPagoDia::Dolares ? venta.Dolares : venta.Efectivo) = c.importe;
    ASSERT_EQ(cajero.VenderGeneral(venta, 10000).toStdString(), "");
    ASSERT_EQ(Sincronizar(), QStringList());
    const int web = Columna("IDPedido", venta).toInt();
    ASSERT_GT(web, 0);
    ventas->CancelarEnWeb(web);

    ElegirCaja("Caja 2");
    EXPECT_EQ(Sincronizar(),
        QStringList({ "Hay un aviso de la oficina central para Caja 1: se mostrará a quien "
                      "inicie sesión en esa caja." }));
    EXPECT_EQ(Columna("IdEstatus", venta), "3");
    EXPECT_NE(Columna("AvisoOficina", venta), "");
    EXPECT_EQ(Sincronizar(), QStringList());

    ElegirCaja("Caja 1");
    const QString orden = Columna("NumeroOrden", venta);
    EXPECT_EQ(Sincronizar(),
        QStringList({ "Ventas canceladas por la oficina central: " + orden
            + "\nQueda por deshacer:\n" + orden + ": " + QString::fromUtf8(c.devolver) }));
    EXPECT_EQ(Columna("AvisoOficina", venta), "");
    EXPECT_EQ(Sincronizar(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AvisoOficinaPorCajaGuiTest, ::testing::ValuesIn(CasosAviso), NombreCaso);

}
