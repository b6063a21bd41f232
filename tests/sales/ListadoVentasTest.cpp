/*
 * Checks the sales screen list and the sales history against rows written straight into a
 * temporary station database. The fixture opens the station and a session on register 1, then adds
 * the status names and two customers. A test adds sales with Venta and their lines with Linea,
 * asks for one or both lists over a range of days, and compares whole rows or one column taken out
 * with Columna. Results are compared by position, so the order of the rows is checked along with
 * their contents.
 */
#include "sales/ListadoVentas.h"

#include "core/EstacionPrueba.h"
#include "core/settings/ContextoVenta.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

using namespace CDPedidos;

// Sales of register 1, warehouse 3, company 1 (and strays of other registers and warehouses),
// with customers whose numbers need binding.
class ListadoVentasTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "IdAlmacen) VALUES (1, 'Caja 1', 1, 1, 3)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa) VALUES (5, 5, 'O''Neil-1', 'Ana O''Neil', 1), (6, 6, 'C6', "
                    "'Beto', 1)");
    }

    // A sale of register 1 and warehouse 3 unless told; `importe` NULL leaves the total unstored.
    void Venta(int id, const char* fecha, const char* importe = "100", const char* termino = "",
        int cliente = 5, int caja = 1, int almacen = 3) const
    {
        // The arg calls fill the lowest placeholders left, so their order must follow the numbers:
        // id goes to every %1 (ID, order number and folio), the two dates to %2 and %3, then
        // customer, amount, register and warehouse. The amount stands outside quotes, which lets
        // "NULL" reach SQL as a real NULL. An omitted completion date is stored as an empty
        // string, not as NULL.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPedidos (ID, Fecha, FechaTermino, IdEstatus, IDCliente, Enviado, "
            "Pendiente, NumeroOrden, ImporteTotal, Serie, FolioVenta, IdCaja, IdAlmacen, "
            "IdEmpresa, CorteCajaRealizado, ClaveMoneda) VALUES (%1, '%2', '%3', '2', %4, 0, '0', "
            "'N%1', %5, 'A', '%1', %6, %7, 1, 0, 'MXN')")
                        .arg(id)
                        .arg(QLatin1String(fecha), QLatin1String(termino))
                        .arg(cliente)
                        .arg(QLatin1String(importe))
                        .arg(caja)
                        .arg(almacen));
    }

    // A line with baja 1 stays in the table but must count neither in the number of lines nor in
    // the sum of the sale.
    void Linea(int venta, double total, int baja = 0) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, Total, Baja) VALUES "
                                   "(%1, %2, %3)")
                        .arg(venta)
                        .arg(total)
                        .arg(baja));
    }

    static QStringList Columna(const std::vector<QStringList>& filas, int columna)
    {
        QStringList textos;
        // value() gives an empty string when a row is too short, so a missing column shows up as a
        // failed comparison and not as a crash.
        for (const QStringList& f : filas)
            textos.append(f.value(columna));
        return textos;
    }

    const QDate marzo1 { 2024, 3, 1 };
    const QDate marzo2 { 2024, 3, 2 };
};

TEST_F(ListadoVentasTest, ElRangoCubreDiasCompletosConAmbosLimites)
{
    // The range runs from 00:00:00 of the first day to 00:00:00 of the day after the last, both
    // included. Sale 1 falls one second before it, sale 4 exactly on the upper limit and sale 5
    // one second past it. Sales 6 and 7 have a valid date but belong to register 2 and to
    // warehouse 4.
    Venta(1, "2024-02-29 23:59:59");
    Venta(2, "2024-03-01 00:00:00");
    Venta(3, "2024-03-02 23:59:59");
    Venta(4, "2024-03-03 00:00:00");
    Venta(5, "2024-03-03 00:00:01");
    Venta(6, "2024-03-01 12:00:00", "100", "", 5, 2);
    Venta(7, "2024-03-01 12:00:00", "100", "", 5, 1, 4);

    EXPECT_EQ(
        Columna(ListarVentasPantallaVentas(marzo1, marzo2), VpId), QStringList({ "2", "3", "4" }));
    EXPECT_EQ(Columna(ListarHistorialVentas(marzo1, marzo2, QString()), HvId),
        QStringList({ "2", "3", "4" }));
    EXPECT_EQ(Columna(ListarVentasPantallaVentas(marzo2, marzo2), VpId), QStringList({ "3", "4" }));
}

TEST_F(ListadoVentasTest, UnRangoInvertidoSeRechaza)
{
    // The check answers with the text to show, and an empty string means the range is accepted. A
    // range of a single day is valid.
    EXPECT_EQ(ValidarRangoFechasVentas(marzo2, marzo1),
        QStringLiteral("La fecha final no puede ser menor a la fecha inicial"));
    EXPECT_EQ(ValidarRangoFechasVentas(marzo1, marzo1), QString());
}

TEST_F(ListadoVentasTest, LasCeldasDeLaPantallaDeVentas)
{
    // The stored total of 150 is shown, and the count is 2.00 because the removed line of 999 is
    // left out. The date cell takes the completion day, 02/03/2024, although the sale was started
    // on 1 March.
    Venta(1, "2024-03-01 09:00:00", "150", "02/03/2024 10:00:00");
    Linea(1, 100);
    Linea(1, 50);
    Linea(1, 999, 1);
    // With no stored total and its one line removed, this sale has nothing to add up: it must show
    // 0.00 lines and $0.00 and still be listed.
    Venta(2, "2024-03-01 09:30:00", "NULL");
    Linea(2, 10, 1);
    // Customer 99 does not exist. The sale must stay in the list with an empty name, and its
    // amount comes from its lines: 10 + 5.5 = 15.50.
    Venta(3, "2024-03-01 10:00:00", "NULL", "", 99);
    Linea(3, 10);
    Linea(3, 5.5);
    // A credit sale of 100 with 30 paid, and one paid beyond its charge.
    bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
                "Referencia, TipoPagoCreCon, ClaveMoneda, ValorTipoCambio) VALUES ('C', 100, 1, "
                "'Monto Total Pedido Nuevo', 1, 'MXN', 1), ('A', 30, 1, 'PAGO', NULL, 'MXN', 1), "
                "('C', 20, 3, 'Monto Total Pedido Nuevo', 1, 'MXN', 1), ('A', 25, 3, 'PAGO', NULL, "
                "'MXN', 1)");

    const std::vector<QStringList> filas = ListarVentasPantallaVentas(marzo1, marzo1);

    ASSERT_EQ(filas.size(), 3u);
    // Sale 1 still owes 100 - 30 on credit: it is not paid.
    EXPECT_EQ(filas[0],
        QStringList({ "02/03/2024", "2.00", "MXN $150.00", "MXN $70.00", "A-1", "Ana O'Neil",
            "CRÉDITO", "1", "N1" }));
    EXPECT_EQ(filas[1],
        QStringList({ "01/03/2024", "0.00", "MXN $0.00", "MXN $0.00", "A-2", "Ana O'Neil", "PAGADO",
            "2", "N2" }));
    // Charged 20 and paid 25, the sale shows a balance of 0.00, not -5.00, and counts as paid.
    EXPECT_EQ(filas[2],
        QStringList(
            { "01/03/2024", "2.00", "MXN $15.50", "MXN $0.00", "A-3", "", "PAGADO", "3", "N3" }));
}

// A held sale has been charged nothing: it owes its whole amount, the stored total or, without
// one, the sum of its active lines.
TEST_F(ListadoVentasTest, UnaVentaEnEsperaDebeTodoSuImporte)
{
    Venta(1, "2024-03-01 09:00:00", "80");
    Linea(1, 80);
    Venta(2, "2024-03-01 09:30:00", "NULL");
    Linea(2, 40);
    Linea(2, 2.5);
    Linea(2, 7, 1);
    // Venta stores status '2', so both sales are moved to '1' here. Neither has any movement,
    // which leaves the amount of the sale as the source of the balance: 80 stored for the first,
    // 40 + 2.5 = 42.50 for the second, whose removed 7 is ignored.
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '1'");

    const std::vector<QStringList> filas = ListarVentasPantallaVentas(marzo1, marzo1);

    EXPECT_EQ(Columna(filas, VpSaldo), QStringList({ "MXN $80.00", "MXN $42.50" }));
    EXPECT_EQ(Columna(filas, VpEstatus), QStringList({ "ABIERTO", "ABIERTO" }));
}

TEST_F(ListadoVentasTest, LasCeldasDelHistorial)
{
    Venta(1, "2024-03-01 09:00:00", "150");
    Linea(1, 150);
    Venta(2, "2024-03-01 09:30:00", "NULL");
    Linea(2, 12.5);
    bd.Ejecutar("UPDATE IdsPedidos SET Enviado = 1, IDPedido = 7001, CorteCajaRealizado = 1 "
                "WHERE ID = 2");
    // Status '9' has no row in idsEstatusPedido: the history must still list the sale, with an
    // empty status cell. Pendiente '1' is what turns the eleventh cell to "True".
    bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = '1', IdEstatus = '9' WHERE ID = 1");

    const std::vector<QStringList> filas = ListarHistorialVentas(marzo1, marzo1, QString());

    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0],
        QStringList({ "", "01/03/2024", "1.00", "MXN $150.00", "A-1", "", "1", "N1", "0", "False",
            "True", "" }));
    // The first cell holds IDPedido, 7001 here, and is empty for the sale that has none. The
    // amount falls back to the sum of the lines, 12.50.
    EXPECT_EQ(filas[1],
        QStringList({ "7001", "01/03/2024", "1.00", "MXN $12.50", "A-2", "PAGADO", "2", "N2", "1",
            "True", "False", "" }));
}

// Each row shows its own day, however many sales of a list share a day or a day's text: the
// completion day when the sale has one, else the day it started.
TEST_F(ListadoVentasTest, CadaVentaMuestraSuDiaAunqueOtrasCompartanElMismo)
{
    struct TCaso {
        const char* Nombre;
        const char* Fecha;
        const char* Termino;
        const char* Dia;
    };
    // The start date picks the sales in the range, while the completion text, written day first,
    // decides the day shown: "2/3/24 9:05" is 2 March 2024.
    const TCaso casos[] = {
        { "iniciada sin terminar", "2024-03-01 09:00:00", "", "01/03/2024" },
        { "terminada pasada la medianoche", "2024-03-01 23:59:59", "02/03/2024 00:10:00",
            "02/03/2024" },
        { "iniciada al día siguiente", "2024-03-02 08:00:00", "", "02/03/2024" },
        { "terminada con año corto", "2024-03-02 09:00:00", "2/3/24 9:05", "02/03/2024" },
        { "terminada el mismo día", "2024-03-02 10:00:00", "02/03/2024 10:30:00", "02/03/2024" },
        { "otra del primer día", "2024-03-01 11:00:00", "", "01/03/2024" },
    };
    int id = 0;
    // Ids follow the table, and the last case starts on 1 March after others of 2 March. The
    // comparison by index below therefore needs the lists in id order, not in date order.
    for (const TCaso& c : casos)
        Venta(++id, c.Fecha, "100", c.Termino);

    const QStringList pantalla = Columna(ListarVentasPantallaVentas(marzo1, marzo2), VpFecha);
    const QStringList historial
        = Columna(ListarHistorialVentas(marzo1, marzo2, QString()), HvFecha);

    // The sizes are asserted first because the loop indexes both lists by the position of the
    // case.
    ASSERT_EQ(pantalla.size(), std::size(casos));
    ASSERT_EQ(historial.size(), std::size(casos));
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        EXPECT_EQ(pantalla[k], QLatin1String(casos[k].Dia)) << casos[k].Nombre;
        EXPECT_EQ(historial[k], QLatin1String(casos[k].Dia)) << casos[k].Nombre;
    }
}

TEST_F(ListadoVentasTest, ElFiltroDeClienteVaPorNumeroEnLaEmpresaSinAlmacen)
{
    Venta(1, "2024-03-01 09:00:00", "100", "", 5);
    Venta(2, "2024-03-01 09:00:00", "100", "", 6);
    // Warehouse 4 is not the one of the session: this sale appears when the customer is given and
    // disappears with the empty filter. Sale 4, of register 2, appears in neither.
    Venta(3, "2024-03-01 09:00:00", "100", "", 5, 1, 4);
    Venta(4, "2024-03-01 09:00:00", "100", "", 5, 2);
    bd.Ejecutar("INSERT INTO IdsClientes (ID, NumeroCliente, RazonSocial, IdEmpresa) VALUES "
                "(8, 'Z9', 'Otra empresa', 2)");
    // Customer 8 belongs to company 2, so filtering by it finds nothing, yet without a filter the
    // sale is listed like the others of this register and warehouse.
    Venta(5, "2024-03-01 09:00:00", "100", "", 8);

    const struct {
        const char* cliente;
        QStringList ids;
    } casos[] = {
        { "O'Neil-1/Ana O'Neil", { "1", "3" } },
        { "C6/Beto", { "2" } },
        { "Z9/Otra empresa", {} },
        { "", { "1", "2", "5" } },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.cliente);
        EXPECT_EQ(
            Columna(ListarHistorialVentas(marzo1, marzo1, QString::fromUtf8(caso.cliente)), HvId),
            caso.ids);
    }
}

}
