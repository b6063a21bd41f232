#include "cashoffice/GenerarCorteCaja.h"

#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDSkimsCorte.h"
#include "printing/MemoFormato.h"
#include "sales/CDEstatusPedido.h"
#include "sales/CDPedidos.h"
#include "sales/VentaDePrueba.h"
#include "screens/PaginaVentas.h"

#include "support/Casos.h"

#include <QRegularExpression>

namespace {

// The first amount of a ticket line ("$ 1,190.00", "$29.43USD").
double Importe(const QString& linea)
{
    static const QRegularExpression numero(QStringLiteral("-?[0-9][0-9,]*\\.[0-9]+"));
    return numero.match(linea).captured(0).remove(u',').toDouble();
}

// The amount of the head line that starts with `etiqueta`.
double Cifra(const QStringList& lineas, const QString& etiqueta)
{
    for (const QString& linea : lineas)
        if (linea.startsWith(etiqueta))
            return Importe(linea.mid(etiqueta.size()));
    ADD_FAILURE() << "no line " << etiqueta.toStdString();
    return 0;
}

// The lines of the section under the first line equal to `titulo`, up to the next title or rule.
QStringList Seccion(const QStringList& lineas, const QString& titulo)
{
    QStringList seccion;
    const qsizetype inicio = lineas.indexOf(titulo);
    EXPECT_GE(inicio, 0) << titulo.toStdString();
    for (qsizetype i = inicio + 1; inicio >= 0 && i < lineas.size(); ++i) {
        if (lineas[i].contains(QStringLiteral("==")) || lineas[i].startsWith(u'-'))
            break;
        seccion << lineas[i];
    }
    return seccion;
}

// The sum of the amounts of the section's lines that hold an amount and start with a name (not
// with a blank, "(" or "Valor").
double Suma(const QStringList& seccion, const QString& soloCon = {})
{
    double suma = 0;
    for (const QString& linea : seccion)
        if (linea.contains(u'$') && !linea.startsWith(u' ') && !linea.startsWith(u'(')
            && !linea.startsWith(QStringLiteral("Valor")) && linea.contains(soloCon))
            suma += Importe(linea.mid(linea.indexOf(u'$')));
    return suma;
}

// A day of register 3 (EstacionCorteTicket) with a credit sale besides: A-1 cash 200 less 50 for
// 150; A-2 20 dollars at 17.50 less 10 for 340; A-3 card 300 and cash 250 less 50 for 500 (its
// line of 40 removed); A-4 cancelled (80); A-5 open; A-8 on credit for 200 (its line of 30
// removed) with 50 paid in cash. Skims: the opening float of 100, a deposit of 10 dollars at
// 17.50 and a withdrawal of 50.
class CorteCajaCifrasTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        EstacionCorteTicket::SetUp();
        ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(true);
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                    "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) VALUES (8, "
                    "'CR-8', '2024-03-05 11:40:00', 2, 3, 5, 0, 20, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) "
                    "VALUES (8, 1, 4, 200, 0), (8, 2, 1, 30, 1)");
        bd.Ejecutar(
            "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, "
            "Referencia, FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, TipoPagoCreCon, "
            "ContienePagoVentaCredito) VALUES ('C', 200, 8, '', 'Monto Total Pedido Nuevo', "
            "'2024-03-05 11:40:00', 0, 1, 'MXN', 1, 'SI'), ('A', 50, 8, 'Efectivo', 'PAGO', "
            "'2024-03-05 11:40:00', 0, 1, 'MXN', 0, '')");
    }
};

struct CasoCifra : CasoTabla {
    double cifra; // the head figure
    double lista; // the sum of its list
    double aMano;
};

TEST_F(CorteCajaCifrasTest, CadaCifraDelTicketEsLaSumaDeSuLista)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(0, Ventana(), 965));
    const QStringList t = MemoFormato().Lines();

    const QStringList formas = Seccion(t, "  == FORMA DE PAGO ==  ");
    const QStringList ventas = Seccion(t, "              == VENTAS ==              ");
    const QStringList detalle = Seccion(t, "== DETALLE VENTAS ==");
    const QStringList canceladas = Seccion(t, "   == VENTAS CANCELADAS ==   ");
    const QRegularExpression sinTotales(QStringLiteral("^(?!Total Ventas|Importe Cancelado)"));
    const double efectivo = Suma(Seccion(t, "     == TOTAL VENTAS EN EFECTIVO ==     "));
    const CasoCifra casos[] = {
        // 150 + 340 + 500 + 200: the removed lines of in no figure.
        { { "TotalVentas" }, Cifra(t, "Total Ventas: "), Suma(ventas), 1190 },
        { { "DetalleVentas" },
            Importe(detalle.filter(QRegularExpression("^Total Ventas")).value(0)),
            Suma(detalle.filter(sinTotales)), 1190 },
        { { "Cancelado" }, Cifra(t, "Importe Cancelado: "), Suma(canceladas.filter(sinTotales)),
            80 },
        // CR-8 as the sale list shows it, less the 50 paid.
        { { "CreditoPendiente" }, Cifra(t, "Importe Crédito Pendiente: "),
            Suma(ventas.filter(QRegularExpression("^CR-8 "))) - 50, 150 },
        // The opening float of 100 and 10 x 17.50.
        { { "Depositos" }, Cifra(t, "Depósitos: "), Suma(Seccion(t, "    == DEPOSITOS ==    ")),
            275 },
        { { "Retiros" }, Cifra(t, "Retiros: "), Suma(Seccion(t, "     == RETIROS ==     ")), 50 },
        // 50 + 10 + 50 given back.
        { { "Cambio" }, Cifra(t, "Cambio Total "), Suma(formas, "Cambio (solo"), 110 },
        // Cash received net of change, per currency and per seller: 150 + 200 + 50 in pesos and
        // 350 - 10 in dollars.
        { { "EfectivoPorFormaDePago" }, efectivo, Suma(formas, "Efectivo"), 740 },
        // opening 100 + cash sales 200 + 350 + 250 + 50 - change 110 + deposits 175 - withdrawals
        // 50.
        { { "TotalAEntregar" }, Cifra(t, "Total a Entregar: "),
            Cifra(t, "Depósitos: ") + efectivo - Cifra(t, "Retiros: "),
            100 + (200 + 350 + 250 + 50) - 110 + 175 - 50 },
    };
    for (const CasoCifra& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_NEAR(c.cifra, c.aMano, 0.001);
        EXPECT_NEAR(c.lista, c.aMano, 0.001);
    }
    EXPECT_EQ(Cifra(t, "Faltante: "), 0);
    EXPECT_EQ(bd.Filas("SELECT MontoTotalCorte, PagoPendienteCredito, EfectivoFinal, Cambio, "
                       "TotalVentas FROM IdsCortesEncabezado"),
        QStringList { "1190|150|965|110|4" });
}

// A sale held before a cut and paid after it: the cut neither counts nor marks it while it is
// open; the next cut counts it, with its payment, and no cut after that.
class CorteVentaEnEsperaTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        EstacionCorteTicket::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdEmpresa = 1, SerieVenta = 'E', "
                    "FolioVenta = '1' WHERE IdInfoVendedor = 20");
        venta = VentaDePrueba();
        venta.IdCaja = 3;
        venta.IdAlmacen = 5;
        venta.IdVendedor = 20;
    }

    // A cut of everything stored up to now, after the previous one.
    bool Cortar()
    {
        const TVentanaCorte corte { 1, 3, 5, desde, QDateTime::currentDateTime() };
        desde = corte.Hasta;
        CDSkims::CalcularEfectivoEnCaja(corte);
        return CDCorteCaja::GenerarCorteCaja(0, corte, 0).Terminado;
    }

    QStringList Cortes(int idVenta) const
    {
        return bd.Filas(QString("SELECT IdEncabezadoCorte, IdEstatusPedido FROM "
                                "IdsDetallesCorteCaja WHERE IdPedido = %1")
                            .arg(idVenta));
    }

    TVentaPorGuardar venta;
    QDateTime desde { QDate(1900, 1, 1), QTime(0, 0) };
};

TEST_F(CorteVentaEnEsperaTest, SeCuentaEnElCorteSiguienteAlPagoYSoloEnEse)
{
    const int id = CDEstatusPedido::InsertarPedidoVentaPendiente(venta);
    ASSERT_GT(id, 0);

    ASSERT_TRUE(Cortar());
    EXPECT_EQ(Cortes(id), QStringList());
    EXPECT_EQ(bd.Filas(QString("SELECT CorteCajaRealizado FROM IdsPedidos WHERE ID = %1").arg(id)),
        QStringList { "0" });

    venta.IdVentaEnEspera = id;
    venta.Pagos = { { "Efectivo", "MXN", "500", "" } };
    venta.SaldoPorPagar = -67.9;
    ASSERT_EQ(
        CDPedidos::ActualizarVentaEnEspera(2, venta, ventana.tbitemMainPos->Venta()).IdRespuesta,
        0);
    ASSERT_TRUE(Cortar());

    // Its lines 200 + 232.10; 500 in cash less 67.90 of change.
    EXPECT_EQ(Cortes(id), QStringList { "2|2" });
    EXPECT_EQ(bd.Filas("SELECT ID, MontoTotalCorte, TotalVentas, EfectivoFinal, Cambio FROM "
                       "IdsCortesEncabezado WHERE ID = 2"),
        QStringList { "2|432.1|1|432.1|67.9" });
    const QStringList t = MemoFormato().Lines();
    const QStringList ventas = Seccion(t, "              == VENTAS ==              ").filter("$");
    ASSERT_EQ(ventas.size(), 1);
    // Named by series and folio as the sale lists name it.
    EXPECT_TRUE(ventas[0].startsWith("E-1 ")) << ventas[0].toStdString();
    EXPECT_NEAR(Importe(ventas[0]), 432.10, 0.001);
    EXPECT_NEAR(Suma(Seccion(t, "  == FORMA DE PAGO ==  "), "Efectivo"), 432.10, 0.001);

    ASSERT_TRUE(Cortar());
    EXPECT_EQ(Cortes(id), QStringList { "2|2" });
    EXPECT_EQ(bd.Filas("SELECT MontoTotalCorte, TotalVentas FROM IdsCortesEncabezado WHERE ID = 3"),
        QStringList { "0|0" });
}

}
