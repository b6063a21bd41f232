/*
 * Exercises the sale readers and writers of CDPedidos against rows inserted straight into
 * IdsPedidos. Each test starts from the session opened in SetUp, inserts sales through a fixture
 * helper, calls CDPedidos, and then checks the returned TPedido values, the stored columns or the
 * logs. Nearly all the rows differ from a neighbour in a single column, so a failing check points
 * to the condition that changed. The amounts and the warehouse written by the insert helper are
 * part of the expected results, so changing them there breaks tests further down.
 */
#include "sales/CDPedidos.h"

#include "core/EstacionPrueba.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <algorithm>

namespace {

// Sales of company 1 (and one of company 2) in the states the readers tell apart.
class CDPedidosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
    }

    // A sale with the status, sent flag, pending text, completion time and web id given.
    void Venta(int id, int estatus, int enviado, const char* pendiente, const char* termino,
        int idWeb = 0, int empresa = 1) const
    {
        // The first marker is used twice, so sale 2 also gets order number A2, the text the log
        // check looks for. Amounts are fixed at total 100, balance 0 and paid 100, with warehouse
        // 3 and no till cut; tests needing other values update the row afterwards.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPedidos (ID, IdEstatus, Enviado, Pendiente, FechaTermino, IDPedido, "
            "IdEmpresa, NumeroOrden, ImporteTotal, Saldo, ImportePagado, CorteCajaRealizado, "
            "IdAlmacen, FotoAntes, FotoDespues) VALUES (%1, '%2', %3, '%4', '%5', %6, %7, 'A%1', "
            "100, 0, 100, 0, 3, x'0102', x'0304')")
                        .arg(id)
                        .arg(estatus)
                        .arg(enviado)
                        .arg(QLatin1String(pendiente), QLatin1String(termino))
                        .arg(idWeb)
                        .arg(empresa));
    }

    // Keeps the order in which the reader returned the sales, so comparing with a literal list
    // checks the order too.
    static QList<int> Ids(const APedido& pedidos)
    {
        QList<int> ids;
        for (const TPedido& p : pedidos)
            ids.append(p.IdPedido);
        return ids;
    }
};

TEST_F(CDPedidosTest, UnPendienteSinTerminoFaltaEnLaListaPeroSeLeePorId)
{
    // Sale 1 is complete, sale 2 lacks the completion time and sale 3 belongs to company 2. Only
    // sale 1 may come back, and only sale 2 is expected to leave an error for its order number.
    Venta(1, 2, 0, "1", "01/03/2024 10:00:00");
    Venta(2, 2, 0, "1", "");
    Venta(3, 2, 0, "1", "01/03/2024 10:00:00", 0, 2);

    const APedido pendientes = CDPedidos::ObtenerPedidosPendientesDeSincronizar();

    EXPECT_EQ(Ids(pendientes), QList<int>({ 1 }));
    EXPECT_EQ(bd.LogExcepciones().count("Error al obtener la venta :A2 "
                                        "LNPedidos.ObtenerPedidosPendientesDeSincronizar: "),
        1);
    const TPedido leido = CDPedidos::ObtenerPedidoPorIdPedidoLocal(2);
    EXPECT_EQ(leido.IdPedido, 2);
    // Reading by id accepts the empty completion time and returns an invalid date, where the list
    // drops the whole sale.
    EXPECT_FALSE(leido.FechaTermino.isValid());
    EXPECT_TRUE(leido.Pendiente);
    EXPECT_EQ(leido.IdEmpresa, 1);
    EXPECT_EQ(leido.FotoAntes, QByteArray("\x01\x02"));
    EXPECT_EQ(pendientes[0].FotoDespues, QByteArray("\x03\x04"));
    EXPECT_EQ(pendientes[0].FechaTermino, QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    // The row holds company 1, but the list reader leaves this field at 0, unlike the read by id
    // above. Code that walks the list can't take the company from it.
    EXPECT_EQ(pendientes[0].IdEmpresa, 0);
    // An id with no row gives a sale whose IdPedido is 0, which is how callers recognise "not
    // found".
    EXPECT_EQ(CDPedidos::ObtenerPedidoPorIdPedidoLocal(9).IdPedido, 0);
}

TEST_F(CDPedidosTest, UnaVentaSinMarcaDePendienteSeLeeComoNoPendiente)
{
    Venta(4, 2, 1, "0", "01/03/2024 10:00:00");
    // The helper puts the pending text between quotes, so it can't write NULL; the column is
    // cleared afterwards.
    bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = NULL WHERE ID = 4");

    const TPedido leido = CDPedidos::ObtenerPedidoPorIdPedidoLocal(4);

    EXPECT_EQ(leido.IdPedido, 4);
    EXPECT_FALSE(leido.Pendiente);
}

TEST_F(CDPedidosTest, LosNoSincronizadosSonLosPagadosNiPendientesNiEnviados)
{
    // Sale 2 is the one that qualifies: status 2, not sent, not pending. The others each break one
    // condition: status 1, already sent, pending, and status 3.
    Venta(1, 1, 0, "0", "01/03/2024 10:00:00");
    Venta(2, 2, 0, "0", "01/03/2024 10:00:00");
    Venta(3, 2, 1, "0", "01/03/2024 10:00:00");
    Venta(4, 2, 0, "1", "01/03/2024 10:00:00");
    Venta(5, 3, 0, "0", "01/03/2024 10:00:00");

    EXPECT_EQ(Ids(CDPedidos::ObtenerPedidosNoSincronizados()), QList<int>({ 2 }));
}

TEST_F(CDPedidosTest, SoloUnaVentaCanceladaCuentaComoEnviada)
{
    // Both sales carry the sent flag, so the status alone decides the answer. An id with no row
    // answers false and logs nothing.
    Venta(2, 2, 1, "0", "");
    Venta(3, 3, 1, "0", "");

    EXPECT_FALSE(CDPedidos::ObtenerVentasEnviadas(2));
    EXPECT_TRUE(CDPedidos::ObtenerVentasEnviadas(3));
    EXPECT_FALSE(CDPedidos::ObtenerVentasEnviadas(9));
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST_F(CDPedidosTest, MarcarEnviadoGuardaElIdWebYLaHora)
{
    Venta(2, 2, 0, "0", "");

    CDPedidos::MarcarPedidoComoEnviado(900, 2, "A2", "EnviarVentaGenerada");
    // No sale has id 9, so this call must neither add a row nor log an error.
    CDPedidos::MarcarPedidoComoEnviado(901, 9, "A9", "EnviarVentaGenerada");

    // The time is only compared with the empty text, because its value depends on when the test
    // runs.
    EXPECT_EQ(bd.Filas("SELECT ID, Enviado, IDPedido, FechaHoraEnvioWeb <> '' FROM IdsPedidos"),
        QStringList({ "2|1|900|1" }));
    EXPECT_EQ(bd.LogExcepciones(), "");
}

struct CasoDatosWeb {
    const char* nombre;
    int estatus;
    int corte;
    double total;
    int almacen;
    const char* esperado; // IdEstatus, ImporteTotal, CorteCajaRealizado, Numero, IdAlmacen
};

TEST_F(CDPedidosTest, LosDatosWebSoloSeEscribenCuandoAlgoCambia)
{
    // The helper leaves Numero unset, so an empty fourth field shows that nothing was written and
    // 500 shows that the update ran. A different warehouse isn't enough to cause a write: 8 is
    // ignored by itself, but is stored when the status changes as well.
    const CasoDatosWeb casos[] = {
        { "Iguales", 2, 0, 100, 3, "2|100|0||3" },
        { "SoloOtroAlmacen", 2, 0, 100, 8, "2|100|0||3" },
        { "OtroEstatus", 3, 0, 100, 8, "3|100|0|500|8" },
        { "OtroTotal", 2, 0, 120, 3, "2|120|0|500|3" },
        { "YaEnCorte", 2, 1, 100, 3, "2|100|1|500|3" },
    };
    for (const CasoDatosWeb& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The check reads the whole table without a filter, so a row left by the previous case
        // would show up in the result.
        bd.Ejecutar("DELETE FROM IdsPedidos");
        Venta(2, 2, 1, "0", "", 500);

        CDPedidos::MarcarPedidoComoEnviadoDatosWeb(
            caso.estatus, caso.corte, 500, caso.total, 0, 100, caso.almacen, 2);

        EXPECT_EQ(bd.Filas("SELECT IdEstatus, ImporteTotal, CorteCajaRealizado, Numero, "
                           "IdAlmacen FROM IdsPedidos"),
            QStringList({ caso.esperado }));
    }
}

struct CasoImportesWeb : CasoTabla {
    double total, saldo, pagado; // the sale's header, sale currency
    double totalWeb, saldoWeb, pagadoWeb; // what the office answers
    const char* esperado; // ImporteTotal|Saldo|ImportePagado afterwards
};

// In each row the office's total equals its balance plus its payment, as in 30.54 + 1.88 = 32.42.
// The expected paid amount is the larger of the local and office payments, capped at the total,
// and the balance is what remains. With 0 paid here and 60 at the office, a sale of 100 ends with
// 60 paid and 40 owed.
const CasoImportesWeb casosImportesWeb[] = {
    // 32.42 paid with 1.88 dollars; an office that adds the payment as 1.88 (pesos) leaves
    // the sale paid 32.42 with nothing owed.
    { { "PagoEnOtraMoneda" }, 32.42, 0, 32.42, 32.42, 30.54, 1.88, "32.42|0|32.42" },
    // 1.88 x 17.25 = 32.43 counted whole: a cent over, no change given; the balance stays 0.
    { { "UnCentavoDeMas" }, 32.42, 0, 32.42, 32.42, -0.01, 32.43, "32.42|0|32.42" },
    // The same sale as the office holds it in pesos: nothing changes.
    { { "PagoEnPesos" }, 32.42, 0, 32.42, 32.42, 0, 32.42, "32.42|0|32.42" },
    // A credit sale paid at the office: the payment it took counts.
    { { "PagoEnLaOficina" }, 100, 100, 0, 100, 40, 60, "100|40|60" },
};

class ImportesWebTest : public CDPedidosTest,
                        public ::testing::WithParamInterface<CasoImportesWeb> { };

TEST_P(ImportesWebTest, LaOficinaNoEscribeMenosPagadoQueLosPagosDeLaVenta)
{
    const CasoImportesWeb& c = GetParam();
    Venta(2, 2, 1, "0", "", 500);
    // Replaces the helper's fixed amounts before the office's answer is applied. There is no WHERE
    // because the table holds a single sale.
    TConsulta importes(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET ImporteTotal = :PTotal, Saldo = :PSaldo, ImportePagado = :PPagado");
    importes.ParamByName("PTotal").SetAsFloat(c.total);
    importes.ParamByName("PSaldo").SetAsFloat(c.saldo);
    importes.ParamByName("PPagado").SetAsFloat(c.pagado);
    importes.ExecSQL();

    // Status, till cut, web id and warehouse repeat what the row already holds, so only the
    // amounts can cause a change.
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(
        2, 0, 500, c.totalWeb, c.saldoWeb, c.pagadoWeb, 3, 2);

    EXPECT_EQ(bd.Filas("SELECT ImporteTotal, Saldo, ImportePagado FROM IdsPedidos"),
        QStringList { c.esperado });
}

INSTANTIATE_TEST_SUITE_P(Casos, ImportesWebTest, ::testing::ValuesIn(casosImportesWeb), NombreCaso);

TEST_F(CDPedidosTest, LosDatosWebNuncaTocanUnaVentaPendiente)
{
    Venta(2, 2, 0, "1", "", 500);

    // Status, till cut and amounts all differ from the row, which would be enough to write a sale
    // that isn't pending. Here the pending mark must block the whole update.
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(3, 1, 500, 80, 0, 80, 3, 2);

    EXPECT_EQ(bd.Filas("SELECT IdEstatus, Enviado, ImporteTotal FROM IdsPedidos"),
        QStringList({ "2|0|100" }));
}

TEST_F(CDPedidosTest, LaValidacionDePendientesIgnoraLaVentaActual)
{
    Venta(1, 1, 0, "1", "");
    Venta(2, 2, 0, "1", "");
    Venta(3, 2, 0, "0", "", 0, 2);

    // With sale 2 excluded, nothing counts: sale 1 is pending but has status 1, and sale 3 is
    // unsent but belongs to company 2.
    EXPECT_FALSE(CDPedidos::ValidarVentasPendientesEnviar(2));
    // Id 0 excludes no sale, so sale 2 itself now counts.
    EXPECT_TRUE(CDPedidos::ValidarVentasPendientesEnviar(0));

    // A pending mark is enough to count, even on a sale already flagged as sent.
    Venta(4, 2, 1, "1", "");
    EXPECT_TRUE(CDPedidos::ValidarVentasPendientesEnviar(2));
    // Sale 4 has to go first, so that the next true can only come from sale 5, which is unsent
    // with status 3 and not pending.
    bd.Ejecutar("DELETE FROM IdsPedidos WHERE ID = 4");
    Venta(5, 3, 0, "0", "");
    EXPECT_TRUE(CDPedidos::ValidarVentasPendientesEnviar(2));
    EXPECT_TRUE(
        bd.LogOperaciones().contains("-Se inició la validación de ventas pendientes de enviar"));
    EXPECT_TRUE(
        bd.LogOperaciones().contains("-Se Terminó la validación de ventas pendientes de enviar"));
}

}

namespace {

TEST_F(CDPedidosTest, LasBusquedasPorSerieFolioYPorIdWeb)
{
    Venta(1, 2, 1, "0", "01/03/2024 10:00:00", 7001);
    Venta(2, 2, 1, "0", "01/03/2024 10:00:00", 7002, 2);
    bd.Ejecutar("UPDATE IdsPedidos SET Serie = 'A', FolioVenta = '15', Referencia = 'R-1' "
                "WHERE ID = 1");

    EXPECT_EQ(CDPedidos::ObtenerPedidoPorSerieFolio("A", 16).IdPedido, 0);
    const TPedido porFolio = CDPedidos::ObtenerPedidoPorSerieFolio("A", 15);
    EXPECT_EQ(porFolio.IdPedido, 1);
    // The search by series and folio leaves the reference empty although the row holds R-1; the
    // search by web id below does fill it.
    EXPECT_EQ(porFolio.Referencia, QString());
    EXPECT_EQ(CDPedidos::ObtenerPedidoPorIdPedidoWeb(9999).IdPedido, 0);
    const TPedido porWeb = CDPedidos::ObtenerPedidoPorIdPedidoWeb(7001);
    EXPECT_EQ(porWeb.IdPedido, 1);
    EXPECT_EQ(porWeb.Referencia, "R-1");
    EXPECT_EQ(porWeb.FotoDespues, QByteArray("\x03\x04"));
}

TEST_F(CDPedidosTest, UltimoIdPorEmpresaYMarcaDeFacturado)
{
    Venta(1, 2, 1, "0", "01/03/2024 10:00:00", 7001);
    Venta(5, 2, 1, "0", "01/03/2024 10:00:00", 7002, 2);
    Venta(3, 2, 1, "0", "01/03/2024 10:00:00", 7001);

    // Sale 5 has the highest id in the table but belongs to company 2, so company 1 gets 3. A
    // company without sales gets 0.
    EXPECT_EQ(CDPedidos::ObtenerIdUltimoPedido(1), 3);
    EXPECT_EQ(CDPedidos::ObtenerIdUltimoPedido(9), 0);
    // Takes the web id, not the local one. Sales 1 and 3 share 7001, so both move to status 4,
    // while an unknown web id changes nothing and logs nothing.
    CDPedidos::MarcarPedidoComoFacturado(7001);
    CDPedidos::MarcarPedidoComoFacturado(424242);
    EXPECT_EQ(bd.Filas("SELECT ID || ':' || IdEstatus FROM IdsPedidos ORDER BY ID"),
        QStringList({ "1:4", "3:4", "5:2" }));
    EXPECT_EQ(bd.LogExcepciones(), QString());
}

class FechaHoraEstatusTest : public CDPedidosTest {
protected:
    // Fills the date and till columns that the other helper leaves out. The defaults match the
    // search below, so a row needs to name only what sets it apart.
    void Abierta(int id, const char* fecha, int estatus = 1, int caja = 1, int empresa = 1) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidos (ID, Fecha, IdEstatus, IdCaja, "
                                   "IdEmpresa, NumeroOrden, FechaTermino, Pendiente) VALUES (%1, "
                                   "'%2', %3, %4, %5, 'A%1', '', '0')")
                        .arg(id)
                        .arg(QLatin1String(fecha))
                        .arg(estatus)
                        .arg(caja)
                        .arg(empresa));
    }
};

TEST_F(FechaHoraEstatusTest, ListaLasDelRangoDeDiasConSuEstatusCajaYEmpresa)
{
    // For 15 to 16 May the range runs from 00:00:00 on the 15th to 00:00:00 on the 17th, both
    // included. Sales 1 and 9 fall one second outside either end.
    Abierta(1, "2026-05-14 23:59:59");
    Abierta(2, "2026-05-15 00:00:00");
    Abierta(3, "2026-05-16 23:59:59");
    Abierta(4, "2026-05-17 00:00:00"); // the bound itself
    Abierta(9, "2026-05-17 00:00:01");
    Abierta(5, "2026-05-15 10:00:00", 2);
    Abierta(6, "2026-05-15 10:00:00", 1, 2);
    Abierta(7, "2026-05-15 10:00:00", 1, 1, 2);

    const APedido abiertas = CDPedidos::ObtenePedidosPorFechaHoraEstatus(
        1, 1, 1, QDate(2026, 5, 15), QDate(2026, 5, 16));

    QList<int> ids = Ids(abiertas);
    // Sorted so that the check doesn't depend on the order the reader returns.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, QList<int>({ 2, 3, 4 })) << bd.LogExcepciones().toStdString();
    // A start day later than the end day gives an empty list.
    EXPECT_TRUE(
        CDPedidos::ObtenePedidosPorFechaHoraEstatus(1, 1, 1, QDate(2026, 5, 16), QDate(2026, 5, 15))
            .empty());
}

}
