/*
 * Checks the local side of returns: how many pieces of a sale line may still come back, which
 * sales may join an open return, when a return can be confirmed or cancelled, and that saving one
 * is all or nothing. The tests add lines through the fixture's Agregar, or drive the returns
 * screen for the eligibility cases, then compare the reply, the return held in memory and the
 * stored rows. Failures during a save are forced with a trigger, an unusable folio, or a child
 * process killed at a chosen step. Most expectations rest on the fixture's starting folios, 10/20.
 */
#include "cashoffice/LNDevoluciones.h"

#include "DevolucionesPrueba.h"
#include "PaginaDevolucionesPrueba.h"
#include "cashoffice/PasosGuardadoDevolucion.h"
#include "core/database/BaseDatosLocal.h"
#include "support/Casos.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using LNDevolucionesTest = DevolucionesPrueba;

struct CasoCantidad : CasoTabla {
    double devuelta; // already returned of the 5 sold
    double pedida;
    const char* unidad;
    int esperado;
    const char* mensaje;
};

// With 3 of 5 returned, 2 are left: asking for 2 passes, while 3 and 0 get the same limit message.
// When 5 of 5 are back the reply is a different one, with no figure in it. An empty unit is
// replaced by the word "unidades".
const CasoCantidad CasosCantidad[] = {
    { { "QuedanDosSeAceptanDos" }, 3, 2, "PZA", 0, "Éxito" },
    { { "QuedanDosSeRechazanTres" }, 3, 3, "PZA", -1, "No puede devolver mas de 2.00PZA" },
    { { "CeroSeRechaza" }, 3, 0, "PZA", -1, "No puede devolver mas de 2.00PZA" },
    { { "SinUnidadDiceUnidades" }, 3, 4, "", -1, "No puede devolver mas de 2.00unidades" },
    { { "NadaQueDevolver" }, 5, 1, "PZA", -1, "No quedan unidades por devolver" },
};

class LNDevolucionesCantidadTest : public DevolucionesPrueba,
                                   public ::testing::WithParamInterface<CasoCantidad> { };

TEST_P(LNDevolucionesCantidadTest, LoDevueltoSeDescuentaDeLoVendido)
{
    const CasoCantidad& caso = GetParam();
    TDetalleDevolucion devuelta;
    devuelta.Cantidad = caso.devuelta;

    // The sold quantity and the earlier returns are passed in directly, so the case depends on no
    // stored sale; only Cantidad is filled in on the earlier line.
    const TRespuesta r
        = LNDevoluciones::ValidarCantidadRestante(5, { devuelta }, caso.pedida, caso.unidad);

    EXPECT_EQ(r.IdRespuesta, caso.esperado);
    EXPECT_EQ(r.MensajeRespuesta, QString::fromUtf8(caso.mensaje));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesCantidadTest, ::testing::ValuesIn(CasosCantidad), NombreCaso);

struct CasoElegible : CasoTabla {
    const char* primera; // folio of the sale whose line opened the return; empty: none yet
    const char* tomada; // folio of the sale taken next
    const char* mensaje; // empty: taken, its customer shown
    const char* cliente;
};

// Where primera is empty there is no return to compare with, so sale 4 passes although the same
// sale is refused once Ana's sale 1 has opened one. The status refusal applies both with and
// without an open return.
const CasoElegible CasosElegible[] = {
    { { "CreditoRecordadoRechazaContado" }, "1", "2",
        "No es posible seleccionar la venta debido a que es venta a Contado y no corresponde al "
        "tipo de venta agregada con anterioridad.",
        "" },
    { { "ContadoRecordadoRechazaCredito" }, "2", "1",
        "No es posible seleccionar la venta debido a que es venta a Crédito y no corresponde al "
        "tipo de venta agregada con anterioridad.",
        "" },
    { { "OtroCliente" }, "1", "4", "La venta A-4 no pertenece al cliente Ana", "" },
    { { "SinEncabezadoCualquierCliente" }, "", "4", "", "Beto" },
    { { "EstatusUno" }, "", "6", "No se puede devolver un producto de una venta con estatus ABIERTO",
        "" },
    { { "EstatusTres" }, "1", "3",
        "No se puede devolver un producto de una venta con estatus CANCELADO", "" },
    { { "OtraMoneda" }, "1", "5",
        "No fue posible cargar la venta porque fue realizada con una moneda base diferente a la "
        "de la(s) venta(s) ya agregada(s)",
        "" },
};

// Over the returns screen's sales, with Ana's cash sale 2 holding a line 21 of 5 pieces at 100
// and her open sale 6.
class LNDevolucionesElegibleTest : public PaginaDevolucionesGuiTest,
                                   public ::testing::WithParamInterface<CasoElegible> {
protected:
    void SetUp() override
    {
        PaginaDevolucionesGuiTest::SetUp();
        // Sale 2 needs a line with pieces left because ContadoRecordadoRechazaCredito opens its
        // return from it.
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, PrecioUnitarioOriginal, ClaveUnidad, ClaveUnidadBase, "
                    "ValorTipoCambioPrecio) VALUES (21, 2, 7, 5, 100, 100, 'PZA', 'PZA', 1)");
        // IdEstatus '1' is what the EstatusUno case expects to be refused as ABIERTO.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, NumeroOrden, Serie, "
                    "FolioVenta, IdEmpresa, ClaveMonedaBase, IdCaja, Pendiente, ValorTipoCambio) "
                    "VALUES (6, '1', 3, 'A-6', 'A', '6', 1, '', 1, '0', 1)");
        Cobrar(bd, 6, 2);
    }
};

// The first check that fails gives its message; a sale that passes shows its customer.
TEST_P(LNDevolucionesElegibleTest, LaPrimeraRevisionQueFallaDaSuMensaje)
{
    const CasoElegible& c = GetParam();
    if (*c.primera != 0) {
        Tomar(QString::fromLatin1(c.primera));
        Devolver(QStringLiteral("1"));
        // The first sale must go in without a message; otherwise its text would be mixed with the
        // one checked for the second sale.
        ASSERT_EQ(mensajes.Textos(), QStringList());
        ASSERT_EQ(pagina->strgrddevoluciones->rowCount(), 1);
    }

    Tomar(QString::fromLatin1(c.tomada));

    // Joining all the texts also catches a second message: two would read "a|b" and fail, and none
    // gives the empty string expected of a sale that is taken.
    EXPECT_EQ(mensajes.Textos().join(u'|'), QString::fromUtf8(c.mensaje));
    // After a refusal the label is blank, even when an earlier sale had been accepted.
    EXPECT_EQ(pagina->lblClienteVentaDevolucion->text(), QString::fromUtf8(c.cliente));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesElegibleTest, ::testing::ValuesIn(CasosElegible), NombreCaso);

TEST_F(LNDevolucionesTest, ConfirmarPideUnProductoYSoloUnaDevolucionAbierta)
{
    // An open return whose only line was deleted again.
    ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    // Deleting the last line leaves the return open but empty, which is the state the next two
    // checks need.
    ASSERT_EQ(LNDevoluciones::EliminarDetalleDevolucion(
                  Devolucion(), Devolucion().DetallesDevolucionActual.at(0).IdDetalleDevolucion)
                  .IdRespuesta,
        0);
    EXPECT_EQ(LNDevoluciones::PreguntaCierreDevolucion(Devolucion(), true).MensajeRespuesta,
        "Agregue un producto para devolución");
    // The flag tells confirming (true) from cancelling (false): an empty return cannot be
    // confirmed but may still be cancelled.
    EXPECT_EQ(LNDevoluciones::PreguntaCierreDevolucion(Devolucion(), false).IdRespuesta, 0);

    ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    EXPECT_EQ(LNDevoluciones::PreguntaCierreDevolucion(Devolucion(), true).MensajeRespuesta,
        "¿Esta seguro de confirmar la devolución D 10?");
    ASSERT_EQ(LNDevoluciones::ConfirmarDevolucionActual(Devolucion()).IdRespuesta, 0);

    // Status 2 is final for both questions, so neither confirming again nor cancelling is offered.
    EXPECT_EQ(Devolucion().DevolucionActual.IdEstatusDevolucion, 2);
    for (const bool confirmar : { true, false })
        EXPECT_EQ(
            LNDevoluciones::PreguntaCierreDevolucion(Devolucion(), confirmar).MensajeRespuesta,
            "La devolución se encuentra confirmada, terminada o cancelada");
}

TEST_F(LNDevolucionesTest, CancelarLaActualLaDejaSinLineasYEnCeros)
{
    ASSERT_EQ(Agregar(2).IdRespuesta, 0);
    EXPECT_EQ(LNDevoluciones::PreguntaCierreDevolucion(Devolucion(), false).MensajeRespuesta,
        "¿Está seguro de cancelar la devolución D 10?");

    ASSERT_EQ(LNDevoluciones::CancelarDevolucionActual(Devolucion()).IdRespuesta, 0);

    // The object in memory must follow the cancellation too: status 3, no lines and a total of 0.
    EXPECT_EQ(Devolucion().DevolucionActual.IdEstatusDevolucion, 3);
    EXPECT_TRUE(Devolucion().DetallesDevolucionActual.empty());
    EXPECT_EQ(Devolucion().DevolucionActual.ImporteTotal, 0);
}

TEST_F(LNDevolucionesTest, LaCantidadSeRevisaOtraVezDentroDeLaTransaccion)
{
    ASSERT_EQ(Agregar(3).IdRespuesta, 0);
    // Another station returned one more of the same sale line meanwhile.
    bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdDetallePedido, Cantidad) "
                "VALUES (99, 11, 1)");

    // The 3 pieces of this return and the 1 of return 99 leave 1, so asking for 2 fails. The row
    // was written straight to the table, so only a fresh read at saving time can count it.
    const TRespuesta r = Agregar(2);

    EXPECT_EQ(r.MensajeRespuesta, "No puede devolver mas de 1.00PZA");
    // CantidadProductos counts lines, not pieces: the 3 pieces accepted are one line, and the
    // refused add leaves it at 1.
    EXPECT_EQ(bd.Filas("SELECT CantidadProductos FROM IdsDevoluciones"), QStringList({ "1" }));
}

TEST_F(LNDevolucionesTest, UnDetalleQueFallaNoDejaEncabezadoNiFolio)
{
    // The trigger makes the line's insert fail, so a header or folio change made in the same save
    // has to be undone with it.
    bd.Ejecutar("CREATE TRIGGER FallaDetalle BEFORE INSERT ON IdsDevolucionesDetalle BEGIN SELECT "
                "RAISE(ABORT, 'detalle vetado'); END");

    const TRespuesta r = Agregar(1);

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.MensajeRespuesta, "Ocurrió un error al agregar el detalle a la devolución.");
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsDevoluciones"), QStringList());
    EXPECT_EQ(Folios(), "10/20");
    // The id in memory must be 0 as well, or the return would point to a header that was never
    // kept.
    EXPECT_EQ(Devolucion().DevolucionActual.IdDevolucionLocal, 0);
    // The user gets a general message, while the database's own text goes to the log.
    EXPECT_TRUE(bd.LogExcepciones().contains("detalle vetado"));
}

TEST_F(LNDevolucionesTest, UnFolioQueNoAvanzaNoDejaEncabezado)
{
    // 'x10' is not a plain number to count up from, so the add must fail and leave neither header
    // nor line.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET FolioVenta = 'x10' WHERE IdCaja = '5'");
    AbrirDevoluciones(ventana);

    EXPECT_EQ(Agregar(1).IdRespuesta, -1);

    EXPECT_EQ(bd.Filas("SELECT * FROM IdsDevoluciones"), QStringList());
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsDevolucionesDetalle"), QStringList());
}

// The step at which the child process kills itself.
TPasoDevolucion PasoFatal = TPasoDevolucion::Encabezado;

struct CasoCorte : CasoTabla {
    TPasoDevolucion paso;
    int devoluciones;
    const char* folios;
};

// Only a kill after the commit step leaves the return behind, with the first folio moved from 10
// to 11; at the four earlier steps nothing remains.
const CasoCorte CasosCorte[] = {
    { { "TrasElEncabezado" }, TPasoDevolucion::Encabezado, 0, "10/20" },
    { { "TrasElFolio" }, TPasoDevolucion::Folio, 0, "10/20" },
    { { "TrasElDetalle" }, TPasoDevolucion::Detalle, 0, "10/20" },
    { { "TrasLosTotales" }, TPasoDevolucion::Totales, 0, "10/20" },
    { { "TrasConfirmar" }, TPasoDevolucion::Confirmado, 1, "11/20" },
};

class LNDevolucionesCorteTest : public DevolucionesPrueba,
                                public ::testing::WithParamInterface<CasoCorte> { };

TEST_P(LNDevolucionesCorteTest, UnProcesoMuertoDejaTodoONada)
{
    const CasoCorte& caso = GetParam();
    // A SQLite connection must not be carried across a fork, so it is closed first, and parent and
    // child each open their own.
    DatosBrivalaVR().Cerrar();
    PasoFatal = caso.paso;
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        bd.Abrir();
        // The hook is set after the fork, so it exists only in the child and cannot affect later
        // tests in the parent.
        GanchosGuardadoDevolucion().AlTerminarPasoDevolucion = [](TPasoDevolucion paso) {
            // SIGKILL cannot be caught: no destructor or rollback runs, much as in a power cut of
            // the process.
            if (paso == PasoFatal)
                raise(SIGKILL);
        };
        Agregar(2);
        // Reached only if the chosen step never came. _exit ends the child without running the
        // parent's exit handlers, and the code 3 shows up in the failed WIFSIGNALED check.
        _exit(3);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFSIGNALED(estado)) << "exit " << WEXITSTATUS(estado);
    EXPECT_EQ(WTERMSIG(estado), SIGKILL);
    // Opening the file again makes the parent read what really reached the database, with the
    // unfinished transaction dropped by SQLite.
    bd.Abrir();

    // One Agregar(2) stores a single line of two pieces, so lines and headers have the same count.
    const int lineas = caso.devoluciones;
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDevoluciones"),
        QStringList({ QString::number(caso.devoluciones) }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsDevolucionesDetalle"),
        QStringList({ QString::number(lineas) }));
    EXPECT_EQ(Folios(), caso.folios);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesCorteTest, ::testing::ValuesIn(CasosCorte), NombreCaso);

}
