#include "PaginaDevolucionesPrueba.h"
#include "platform/net/Internet.h"
#include "screens/PaginaHistorialDevoluciones.h"

#include <QComboBox>

namespace {

struct CasoExistencia {
    const char* nombre;
    int fila; // line of sale B-7 returned
    const char* cantidad; // returned, in the sale line's unit
    const char* tabla; // stock table of the layer or variant
    const char* columna; // its id column
    int id; // layer or variant id
    const char* vendida; // stock in the sale's warehouse after the sale
    const char* devuelta; // after the return is confirmed
    const char* otroAlmacen; // stock in warehouse 9 all along, empty for none
};

// Ana's cash sale B-7, made in warehouse 2: 2 pieces of a medicine of lot LT-2401 (10 -> 8), 3
// boxes of 2 pieces of a shirt of variant 301 (11 -> 5 pieces) and the piece of series S-501
// (1 -> 0). Warehouse 9 holds stock of the same lot and variant, which no return of this sale
// touches.
class DevolucionExistenciasGuiTest : public PaginaDevolucionesGuiTest {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, IdEmpresa, Codigo, Descripcion) "
                    "VALUES (10, 1, 'M1', 'Medicina'), (11, 1, 'C1', 'Camisa'), (12, 1, 'T1', "
                    "'Taladro')");
        bd.Ejecutar("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto, "
                    "NumeroLote, NumeroSerie) VALUES (2401, 10, 'LT-2401', ''), (501, 12, '', "
                    "'S-501')");
        bd.Ejecutar("INSERT INTO IdsExistenciaCapas (IdProductoCapa, Existencia, IdEmpresa, "
                    "IdAlmacen) VALUES (2401, 8, 1, 2), (501, 0, 1, 2), (2401, 40, 1, 9)");
        bd.Ejecutar("INSERT INTO IdsExistenciaCaracteristicas (IdProductoCaracteristica, "
                    "Existencia, IdEmpresa, IdAlmacen) VALUES (301, 5, 1, 2), (301, 30, 1, 9)");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, IdAlmacen, Fecha, "
                    "ValorTipoCambio, Pendiente) VALUES (7, '2', 3, 'B-7', 'B', '7', 1, '', 1, 2, "
                    "'2026-05-15 09:00:00', 1, '0')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, SubTotal, Total, ClaveUnidad, "
                    "ClaveUnidadBase, CantidadBase, ValorTipoCambioPrecio, IdProdCapa, "
                    "IdProdCaracteristica) VALUES (71, 7, 10, 2, 50, 50, 100, 100, 'PZA', 'PZA', "
                    "2, 1, 2401, 0), (72, 7, 11, 3, 80, 80, 240, 240, 'CJA', 'PZA', 6, 1, 0, 301), "
                    "(73, 7, 12, 1, 900, 900, 900, 900, 'PZA', 'PZA', 1, 1, 501, 0)");
        // A box holds 2 pieces: CantidadBase = Cantidad / factor, so the factor is 1/2.
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 0.5)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, IdVenta, "
                    "TipoPagoCreCon) VALUES ('C', 'Monto Total Pedido Nuevo', 7, 2)");
    }

    QString Existencia(const CasoExistencia& c, int almacen) const
    {
        return bd
            .Filas(QStringLiteral("SELECT Existencia FROM %1 WHERE %2 = %3 AND IdAlmacen = %4")
                       .arg(QString::fromLatin1(c.tabla), QString::fromLatin1(c.columna))
                       .arg(c.id)
                       .arg(almacen))
            .join(u',');
    }

    void Confirmar()
    {
        pagina->btnConfirmarDevolucion->click();
        Aceptar();
    }
};

const CasoExistencia Casos[] = {
    // 10 - 2 sold = 8; one piece back: 9.
    { "Lote", 0, "1", "IdsExistenciaCapas", "IdProductoCapa", 2401, "8", "9", "40" },
    // 11 - 3 boxes x 2 = 5 pieces; 2 boxes back = 4 pieces: 9.
    { "Variante", 1, "2", "IdsExistenciaCaracteristicas", "IdProductoCaracteristica", 301, "5",
        "9", "30" },
    // The one piece of the series sold (0 left) comes back: 1.
    { "Serie", 2, "1", "IdsExistenciaCapas", "IdProductoCapa", 501, "0", "1", "" },
};

TEST_F(DevolucionExistenciasGuiTest, LaDevolucionConfirmadaRegresaCadaPiezaASuOrigen)
{
    Tomar(QStringLiteral("7"), QStringLiteral("B"));
    for (const CasoExistencia& c : Casos)
        Devolver(QString::fromLatin1(c.cantidad), c.fila);
    ASSERT_EQ(mensajes.Textos(), QStringList());
    ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 3);

    // An open return has given nothing back yet.
    for (const CasoExistencia& c : Casos)
        EXPECT_EQ(Existencia(c, 2), c.vendida) << c.nombre;

    Confirmar();
    ASSERT_EQ(pagina->edtEstatusDevolucion->text(), "TERMINADA");
    for (const CasoExistencia& c : Casos) {
        EXPECT_EQ(Existencia(c, 2), c.devuelta) << c.nombre;
        EXPECT_EQ(Existencia(c, 9), c.otroAlmacen) << c.nombre;
    }
}

// Confirming is refused once the return is confirmed: its goods come back once.
TEST_F(DevolucionExistenciasGuiTest, ConfirmarDosVecesRegresaUnaSolaVez)
{
    Tomar(QStringLiteral("7"), QStringLiteral("B"));
    Devolver(QStringLiteral("1"), 0);
    Confirmar();
    pagina->btnConfirmarDevolucionClick();
    EXPECT_EQ(Ultimo(), "La devolución se encuentra confirmada, terminada o cancelada");
    Aceptar();
    EXPECT_EQ(Existencia(Casos[0], 2), "9");
    EXPECT_EQ(bd.Filas("SELECT IdEstatusDevolucion FROM IdsDevoluciones"), QStringList({ "2" }));
}

// Cancelling an open return on the page moves no stock; cancelling a confirmed one from the
// history takes its goods out again.
TEST_F(DevolucionExistenciasGuiTest, CancelarLaConfirmadaRetiraLoRegresado)
{
    Tomar(QStringLiteral("7"), QStringLiteral("B"));
    Devolver(QStringLiteral("1"), 0);
    pagina->btnCancelarDevolucion->click();
    Aceptar();
    ASSERT_EQ(pagina->edtEstatusDevolucion->text(), "CANCELADA");
    EXPECT_EQ(Existencia(Casos[0], 2), "8");

    pagina->spdbtnNuevaDevolucion->click();
    Tomar(QStringLiteral("7"), QStringLiteral("B"));
    Devolver(QStringLiteral("1"), 0);
    Confirmar();
    ASSERT_EQ(Existencia(Casos[0], 2), "9");

    TPaginaHistorialDevoluciones* historial = ventana.tbHistorialDevoluciones;
    historial->LimpiarPantallaHistorialDevoluciones();
    historial->spdbtnConsultarDevoluciones->click();
    ASSERT_EQ(historial->strgrdHistorialDevoluciones->rowCount(), 2);
    historial->strgrdHistorialDevoluciones->setCurrentCell(1, 0);
    historial->spdbtnCancelarDevHistorial->click();
    historial->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();

    EXPECT_EQ(Existencia(Casos[0], 2), "8");
    EXPECT_EQ(bd.Filas("SELECT IdEstatusDevolucion FROM IdsDevoluciones ORDER BY "
                       "IdDevolucionLocal"),
        QStringList({ "3", "3" }));
}

}
