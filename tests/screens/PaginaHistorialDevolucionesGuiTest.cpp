#include "core/Sesion.h"
#include "screens/PaginaHistorialDevoluciones.h"

#include "core/manager/ModoGerente.h"

#include "cashoffice/DevolucionesPrueba.h"
#include "core/EstacionPrueba.h"
#include "fakes/DevolucionesCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "screens/DialogosGerente.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "services/Respuesta.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Aceleradores.h"
#include "support/Casos.h"
#include "support/Esperar.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class PaginaHistorialDevolucionesGuiTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }

    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd);
        AbrirDevoluciones(ventana);
        bd.Ejecutar("INSERT INTO IdsEstatusDevolucion VALUES (1, 'ABIERTA'), (2, 'TERMINADA'), "
                    "(3, 'CANCELADA')");
        pagina->LimpiarPantallaHistorialDevoluciones();
    }

    // A confirmed return of two lines, uploaded when `enviada` (web id 900).
    void Devolucion(bool enviada)
    {
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
        ASSERT_EQ(
            LNDevoluciones::ConfirmarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                .IdRespuesta,
            0);
        if (enviada)
            LNDevoluciones::SincronizarDevolucionesAWeb();
    }

    void ConInternet() const { EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto())); }

    // Lists, selects the first row and asks to cancel it.
    void PedirCancelar()
    {
        pagina->spdbtnConsultarDevoluciones->click();
        pagina->strgrdHistorialDevoluciones->setCurrentCell(0, 0);
        pagina->spdbtnCancelarDevHistorial->click();
    }

    void Aceptar()
    {
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    QString Celda(int columna) const
    {
        return pagina->strgrdHistorialDevoluciones->item(0, columna)->text();
    }

    QString Local() const
    {
        return bd
            .Filas("SELECT IdEstatusDevolucion || '|' || ImporteTotal || '|' || (SELECT COUNT(*) "
                   "FROM IdsDevolucionesDetalle) FROM IdsDevoluciones")
            .join(u',');
    }

    // Where each of `tabs` presses of Tab leaves the keyboard.
    static QStringList Recorrido(int tabs)
    {
        QStringList recorrido;
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            recorrido << QApplication::focusWidget()->objectName();
        }
        return recorrido;
    }

    TPaginaHistorialDevoluciones* pagina = ventana.tbHistorialDevoluciones;
    DevolucionesCentral devoluciones { central };
    ContestadorMensajes mensajes;
};

TEST_F(PaginaHistorialDevolucionesGuiTest, ListaLaDevolucionConSusColumnas)
{
    Devolucion(true);

    pagina->spdbtnConsultarDevoluciones->click();

    ASSERT_EQ(pagina->strgrdHistorialDevoluciones->rowCount(), 1);
    QStringList celdas;
    for (int c = 0; c < 9; ++c)
        celdas.append(Celda(c));
    // "Enviado" is a check mark, not the text "True".
    EXPECT_EQ(celdas,
        QStringList({ "15/05/2026", "D10", "", "ref 9", "$208.80", "TERMINADA", "",
            QString::number(Devolucion().DevolucionActual.IdDevolucionLocal), "900" }));
    EXPECT_EQ(pagina->strgrdHistorialDevoluciones->item(0, 6)->checkState(), Qt::Checked);
}

TEST_F(PaginaHistorialDevolucionesGuiTest, LaNoEnviadaSeCancelaLocalmenteYQuedaEnCero)
{
    Devolucion(false);

    PedirCancelar();
    EXPECT_EQ(pagina->recFondoConfirmacionesDevolucion->lblConfirmacionDev->text(),
        "¿Está seguro de cancelar la devolución D10?");
    Aceptar();

    EXPECT_EQ(Local(), "3|0.0|0");
    EXPECT_EQ(Celda(5), "CANCELADA");
    EXPECT_EQ(Celda(4), "$0.00");
    EXPECT_TRUE(devoluciones.Devoluciones().empty());

    PedirCancelar();
    EXPECT_EQ(mensajes.Textos().last(), "La devolución seleccionada ya se encuentra cancelada.");
}

TEST_F(PaginaHistorialDevolucionesGuiTest, LaEnviadaSeCancelaEnElServidorYLocalmente)
{
    Devolucion(true);
    ConInternet();

    PedirCancelar();
    Aceptar();

    EXPECT_EQ(Local(), "3|0.0|0");
    ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_TRUE(devoluciones.Devoluciones()[0].cancelada);
    EXPECT_EQ(central.Peticiones().back().Parametro("idDispositivo")->texto, "VUR Uduverededar");
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
}

// The header went up but the service refused a line: the return is listed as not sent, and its
// cancellation still goes to the central service before the local one.
TEST_F(PaginaHistorialDevolucionesGuiTest, LaIncompletaSeCancelaTambienEnElServidor)
{
    devoluciones.RechazarDetalles();
    Devolucion(true);
    ConInternet();

    pagina->spdbtnConsultarDevoluciones->click();
    EXPECT_EQ(pagina->strgrdHistorialDevoluciones->item(0, 6)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Celda(8), "900");
    PedirCancelar();
    Aceptar();

    EXPECT_EQ(Local(), "3|0.0|0");
    ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_TRUE(devoluciones.Devoluciones()[0].cancelada);
    EXPECT_EQ(Operaciones().count("CancelarDevolucion"), 1);
}

// D10: three lines of one unit at 104.40 = 313.20, confirmed; the upload's header reached the
// central service but its reply was lost, so the return is listed unsent and cancelled here only.
// The next upload finds the central copy and cancels it there; what the office answers on the
// way decides how many uploads it takes.
struct CasoCopiaCancelada : CasoTabla {
    bool llegoElEncabezado; // else the header call never reached the service
    std::function<void(DevolucionesCentral&)> antesDeSubir; // before the upload after the cancel
    int subidas; // uploads after the local cancellation until nothing is left to ask
    int cancelaciones; // cancellation calls to the office in all
};

const CasoCopiaCancelada CasosCopiaCancelada[] = {
    { { "LaCopiaSeCancelaEnLaSiguienteSubida" }, true, nullptr, 1, 1 },
    // The look-up fails once: the next upload asks again.
    { { "ConsultaFallidaSeIntentaEnLaSiguiente" }, true,
        [](DevolucionesCentral& d) { d.FallarConsultas(); }, 2, 1 },
    // The office cancelled it but its reply was lost: the next upload finds no live copy and
    // does not cancel again.
    { { "RespuestaDeLaCancelacionPerdida" }, true,
        [](DevolucionesCentral& d) { d.PerderRespuestas(QStringLiteral("CancelarDevolucion")); }, 2,
        1 },
    // The office clearly holds no copy: one look-up, nothing to cancel.
    { { "ElEncabezadoNoLlego" }, false, nullptr, 1, 0 },
};

class HistorialCopiaCanceladaTest : public PaginaHistorialDevolucionesGuiTest,
                                    public ::testing::WithParamInterface<CasoCopiaCancelada> {
protected:
    // The next header call is dropped before the service handles it.
    void PerderEncabezado()
    {
        auto perdidas = std::make_shared<int>(1);
        central.Vigilar([perdidas](const PeticionRecibida& p, bool atendida) {
            if (atendida || p.operacion != "AgregarDevolucionRetornaIdIntegrada" || *perdidas == 0)
                return true;
            --*perdidas;
            return false;
        });
    }

    bool CanceladaEnCentral() const
    {
        return !devoluciones.Devoluciones().empty() && devoluciones.Devoluciones()[0].cancelada;
    }
};

TEST_P(HistorialCopiaCanceladaTest, LaDevolucionCanceladaAquiSeCancelaEnLaOficina)
{
    const CasoCopiaCancelada& caso = GetParam();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    ASSERT_EQ(LNDevoluciones::ConfirmarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                  .IdRespuesta,
        0);
    if (caso.llegoElEncabezado)
        devoluciones.PerderRespuestas(QStringLiteral("AgregarDevolucionRetornaIdIntegrada"));
    else
        PerderEncabezado();
    LNDevoluciones::SincronizarDevolucionesAWeb();
    pagina->spdbtnConsultarDevoluciones->click();
    ASSERT_EQ(Celda(1), "D10");
    ASSERT_EQ(Celda(4), "$313.20");
    ASSERT_EQ(pagina->strgrdHistorialDevoluciones->item(0, 6)->checkState(), Qt::Unchecked);
    ASSERT_EQ(devoluciones.Devoluciones().size(), caso.llegoElEncabezado ? 1u : 0u);

    PedirCancelar();
    Aceptar();
    ASSERT_EQ(Local(), "3|0.0|0");
    EXPECT_FALSE(CanceladaEnCentral());
    if (caso.antesDeSubir)
        caso.antesDeSubir(devoluciones);
    for (int i = 0; i < caso.subidas; ++i)
        LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(CanceladaEnCentral(), caso.llegoElEncabezado);
    EXPECT_EQ(Operaciones().count("CancelarDevolucion"), caso.cancelaciones);
    const std::size_t llamadas = central.Peticiones().size();
    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(central.Peticiones().size(), llamadas);
    EXPECT_EQ(Operaciones().count("AgregarDevolucionRetornaIdIntegrada"), 1);
    EXPECT_EQ(Local(), "3|0.0|0");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HistorialCopiaCanceladaTest, ::testing::ValuesIn(CasosCopiaCancelada), NombreCaso);

// A return cancelled while still open never went up: nothing is asked of the office.
TEST_F(PaginaHistorialDevolucionesGuiTest, LaAbiertaCanceladaNoPreguntaALaOficina)
{
    ASSERT_EQ(Agregar(1).IdRespuesta, 0);
    PedirCancelar();
    Aceptar();
    ASSERT_EQ(Local(), "3|0.0|0");

    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(Operaciones(), QStringList());
}

struct CasoFalla : CasoTabla {
    bool rechazo; // a refusal, else no answer at all
    const char* mensaje;
};

const CasoFalla CasosFalla[] = {
    { { "RechazoDelServidor" }, true, "Devolución con nota de crédito" },
    { { "SinRespuesta" }, false, "Error al cancelar la devolución : " },
};

class HistorialFallaTest : public PaginaHistorialDevolucionesGuiTest,
                           public ::testing::WithParamInterface<CasoFalla> { };

TEST_P(HistorialFallaTest, NadaCambiaLocalmenteYSeAvisa)
{
    const CasoFalla& caso = GetParam();
    Devolucion(true);
    ConInternet();
    if (caso.rechazo)
        central.Responder("wsDevoluciones.asmx", "CancelarDevolucion",
            respuesta { 5, QString::fromUtf8(caso.mensaje), {} });
    else
        central.Fallar("wsDevoluciones.asmx", "CancelarDevolucion", Fallo::Http500);
    const QString antes = Local();

    PedirCancelar();
    Aceptar();

    EXPECT_EQ(Local(), antes);
    ASSERT_FALSE(mensajes.Textos().isEmpty());
    EXPECT_TRUE(mensajes.Textos().last().contains(QString::fromUtf8(caso.mensaje)))
        << mensajes.Textos().last().toStdString();
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_EQ(TrabajadoresEnCurso(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, HistorialFallaTest, ::testing::ValuesIn(CasosFalla), NombreCaso);

struct CasoRechazo : CasoTabla {
    bool internet;
    bool sinConexion;
    const char* mensaje;
};

const CasoRechazo CasosRechazo[] = {
    { { "SinInternet" }, false, false, "No se cuenta con internet para realizar esta acción" },
    { { "LoginSinConexion" }, true, true,
        "Es necesario volver a iniciar sesión para validar credenciales." },
};

class HistorialRechazoTest : public PaginaHistorialDevolucionesGuiTest,
                             public ::testing::WithParamInterface<CasoRechazo> { };

TEST_P(HistorialRechazoTest, LaEnviadaNoSeOfreceACancelar)
{
    const CasoRechazo& caso = GetParam();
    Devolucion(true);
    if (caso.internet)
        ConInternet();
    CambiarSesion().ElegirConexion(caso.sinConexion);

    PedirCancelar();
    CambiarSesion().ElegirConexion(false);

    EXPECT_EQ(mensajes.Textos(), QStringList({ QString::fromUtf8(caso.mensaje) }));
    EXPECT_FALSE(pagina->recFondoConfirmacionesDevolucion->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HistorialRechazoTest, ::testing::ValuesIn(CasosRechazo), NombreCaso);

// By keys alone: Tab walks the buttons as they are laid out (the manager one by its twin) and
// then the list; Alt+C lists and Alt+S presses the upload (whose road the quick sync tests
// cover); the upload's worker is let finish before the page goes.
TEST_F(PaginaHistorialDevolucionesGuiTest, SeRecorrePorTeclas)
{
    Devolucion(false);
    ventana.TabControl1->setCurrentWidget(pagina);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    pagina->spdbtnConsultarDevoluciones->setFocus();
    EXPECT_EQ(Recorrido(5),
        QStringList({ "spdbtnSincronizarDevHistorial", "btnFocusModoGerenteHistDev",
            "spdbtnCancelarDevHistorial", "strgrdHistorialDevoluciones",
            "deFechaInicialDevoluciones" }));

    // A mnemonic presses its button a moment later, as a click does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    EsperarHasta([this] { return pagina->strgrdHistorialDevoluciones->rowCount() > 0; });
    EXPECT_EQ(pagina->strgrdHistorialDevoluciones->rowCount(), 1);
    QSignalSpy subir(pagina->spdbtnSincronizarDevHistorial, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EsperarHasta([&subir] { return subir.count() > 0; });
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(subir.count(), 1);
    ventana.hide();
}

}

// Manager mode by keys: Alt+M asks for the key of the register's warehouse ("A1"); then the
// closer and "Reimprimir Ticket" stand on the Tab path in place of the opener, each shown
// focused on its rectangle, every button answers an Alt key of its own (D, C, M, R, S), and the
// reprint answers Enter on its twin and Alt+R: with no row chosen, each asks for one.
TEST_F(PaginaHistorialDevolucionesGuiTest, EnModoGerenteLaReimpresionSeAlcanzaPorTeclas)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = '2' WHERE Caja = 'Caja 1'");
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (2, 'Centro', '"
        + CifrarTexto("A1") + "')");
    ventana.TabControl1->setCurrentWidget(pagina);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    pagina->spdbtnConsultarDevoluciones->setFocus();
    // Outside manager mode Alt+R reaches nothing: the reprint is hidden.
    QSignalSpy reimpresiones(pagina->spdbtnReimprimirTicketHistDev, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(reimpresiones.wait(300));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    TPanelClaveGerente* dialogo = ventana.DialogosGerente->recfondoModoGerente;
    ASSERT_TRUE(EsperarHasta([dialogo] { return dialogo->isVisible(); }));
    QTest::keyClicks(dialogo->Clave, "A1");
    QTest::keyClick(dialogo->Clave, Qt::Key_Return);
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    ASSERT_FALSE(pagina->recReimprimirTicketHistDev->isHidden());
    EXPECT_EQ(Aceleradores(pagina), QStringList({ "c", "d", "m", "r", "s" }));

    pagina->spdbtnConsultarDevoluciones->setFocus();
    const QString normal = pagina->recReimprimirTicketHistDev->styleSheet();
    EXPECT_EQ(Recorrido(3),
        QStringList({ "spdbtnSincronizarDevHistorial", "btnFocusCerrarModoGerenteHistDev",
            "btnFocusReimprimirTicketHistDev" }));
    EXPECT_NE(pagina->recReimprimirTicketHistDev->styleSheet(), normal);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Favor de seleccionar un registro" }));
    EXPECT_EQ(
        Recorrido(2), QStringList({ "spdbtnCancelarDevHistorial", "strgrdHistorialDevoluciones" }));
    EXPECT_EQ(pagina->recReimprimirTicketHistDev->styleSheet(), normal);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(EsperarHasta([this] { return mensajes.Textos().size() == 2; }));
    EXPECT_EQ(mensajes.Textos().value(1), "Favor de seleccionar un registro");
    EXPECT_EQ(reimpresiones.count(), 2);
    ventana.hide();
}

TEST(PaginaHistorialDevolucionesReimpresionGuiTest, SinSeleccionPideUnRegistro)
{
    ContestadorMensajes mensajes;
    TPaginaHistorialDevoluciones pagina;

    pagina.spdbtnReimprimirTicketHistDev->click();

    EXPECT_EQ(mensajes.Textos(), QStringList { "Favor de seleccionar un registro" });
}

namespace {

// "Sincronizar Devoluciones" with the office on the link: D10 (two units at 104.40 of sale A-1)
// is confirmed here, then its sale is put as the case says before the upload.
struct CasoEspera : CasoTabla {
    const char* venta; // how the sale stands, as SQL, or nothing
    const char* aviso; // what follows "Sincronización Terminada", or nothing
    std::size_t enviadas; // returns the office holds afterwards
};

const CasoEspera CasosEspera[] = {
    { { "SuVentaEstaEnLaOficina" }, nullptr, nullptr, 1 },
    // The sale's line has no office id: the sale never went up.
    { { "SuVentaNoEstaEnLaOficina" }, "UPDATE IdsPedidosDetalle SET IDPEdidoDetalle = 0",
        "D-10: su venta A-1 aún no está en la oficina: Sincronizar Ventas", 0 },
    // The office cancelled the sale before the return went up: the return stays here for good.
    { { "LaOficinaCanceloSuVenta" }, "UPDATE IdsPedidos SET IdEstatus = '3'",
        "D-10: la oficina canceló su venta A-1; la devolución se queda en la caja", 0 },
};

class HistorialEsperaTest : public PaginaHistorialDevolucionesGuiTest,
                            public ::testing::WithParamInterface<CasoEspera> {
protected:
    void Subir()
    {
        ConInternet();
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        pagina->spdbtnSincronizarDevHistorial->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }
};

TEST_P(HistorialEsperaTest, LaSubidaNombraLaDevolucionQueEsperaYPorQue)
{
    const CasoEspera& caso = GetParam();
    Devolucion(false);
    if (caso.venta)
        bd.Ejecutar(caso.venta);

    Subir();

    const QString terminada = QStringLiteral("Sincronización Terminada");
    EXPECT_EQ(mensajes.Textos(),
        QStringList { caso.aviso
                ? terminada + "\n\nDevoluciones que no se enviaron a la oficina central:\n"
                    + QString::fromUtf8(caso.aviso)
                : terminada });
    EXPECT_EQ(devoluciones.Devoluciones().size(), caso.enviadas);
    ASSERT_EQ(pagina->strgrdHistorialDevoluciones->rowCount(), 1);
    EXPECT_EQ(pagina->strgrdHistorialDevoluciones->item(0, 6)->checkState(),
        caso.enviadas ? Qt::Checked : Qt::Unchecked);
}

INSTANTIATE_TEST_SUITE_P(Casos, HistorialEsperaTest, ::testing::ValuesIn(CasosEspera), NombreCaso);

// Seven returns of A-1 wait for it (D10 and D11 to D16, stored as the screen stores them): the
// first five are named, the other 7 - 5 = 2 counted.
TEST_F(HistorialEsperaTest, CientosEnEsperaSeNombranLosPrimerosYSeCuentanLosDemas)
{
    Devolucion(false);
    for (int folio = 11; folio <= 16; ++folio) {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb, "
                                   "IdEmpresa, IdCaja, Serie, Folio, IdCliente) VALUES (2, 0, 1, "
                                   "5, 'D', %1, 3)")
                        .arg(folio));
        bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdProducto, Cantidad, "
                    "IdDetallePedido) VALUES ((SELECT MAX(IdDevolucionLocal) FROM "
                    "IdsDevoluciones), 7, 1, 11)");
    }
    bd.Ejecutar("UPDATE IdsPedidosDetalle SET IDPEdidoDetalle = 0");

    Subir();

    QStringList esperado { "Sincronización Terminada", "",
        "Devoluciones que no se enviaron a la oficina central:" };
    for (int folio = 10; folio <= 14; ++folio)
        esperado.append(QStringLiteral("D-%1: su venta A-1 aún no está en la oficina: "
                                       "Sincronizar Ventas")
                            .arg(folio));
    esperado.append("y 2 devoluciones más");
    EXPECT_EQ(mensajes.Textos(), QStringList { esperado.join(u'\n') });
    EXPECT_TRUE(devoluciones.Devoluciones().empty());
}

// The ticket printer is the spool; the company's return ticket prints its total.
class HistorialReimpresionTest : public PaginaHistorialDevolucionesGuiTest {
protected:
    void SetUp() override
    {
        PaginaHistorialDevolucionesGuiTest::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "SubTotal, ImporteTotal, MensajePie, CortarPapel, AbrirCajon) VALUES (2, 1, "
                    "'-1', '-1', 'Gracias', '0', '0')");
    }

    void TearDown() override
    {
        EstablecerCarpetaSpool(QString());
        MemoFormato().Clear();
        PaginaHistorialDevolucionesGuiTest::TearDown();
    }

    void Reimprimir()
    {
        pagina->spdbtnConsultarDevoluciones->click();
        pagina->strgrdHistorialDevoluciones->setCurrentCell(0, 0);
        pagina->spdbtnReimprimirTicketHistDev->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    bool LogReimpresion() const
    {
        return bd.LogOperaciones().contains(
            "Se reimprimió ticket devolución en pantalla historial devoluciones");
    }

    TempDir spool;
};

// D10 never reached the office: its reprint is the stored ticket under the reprint heading,
// with its two units of 90.00 = 180.00 before taxes and 2 x 104.40 = 208.80 in all, and the
// office is not asked.
TEST_F(HistorialReimpresionTest, LaQueNoLlegoALaOficinaSeReimprimeMarcada)
{
    Devolucion(false);

    Reimprimir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
    const QStringList ticket = MemoFormato().Lines();
    ASSERT_FALSE(ticket.isEmpty());
    EXPECT_EQ(ticket[0].trimmed(), "*** REIMPRESIÓN ***");
    EXPECT_TRUE(ticket.contains("Serie: D" + QString(22, u' ') + "Folio: 10 "))
        << ticket.join(u'\n').toStdString();
    const QString todo = ticket.join(u'\n');
    EXPECT_TRUE(todo.contains(QRegularExpression("Sub-Total +\\$ ?180\\.00")))
        << todo.toStdString();
    EXPECT_TRUE(todo.contains(QRegularExpression("Total: +\\$ ?208\\.80"))) << todo.toStdString();
    EXPECT_TRUE(LogReimpresion());
    EXPECT_FALSE(Operaciones().contains("ObtenerDevolucion"));
}

class HistorialSinTicketTest;

struct CasoSinTicket : CasoTabla {
    std::function<void(HistorialSinTicketTest&)> preparar;
    const char* motivo;
};

class HistorialSinTicketTest : public HistorialReimpresionTest,
                               public ::testing::WithParamInterface<CasoSinTicket> {
public:
    void Abierta() { ASSERT_EQ(Agregar(1).IdRespuesta, 0); }
    void Cancelada()
    {
        Devolucion(false);
        PedirCancelar();
        Aceptar();
    }
    void SinConfiguracion()
    {
        Devolucion(false);
        bd.Ejecutar("DELETE FROM IdsConfiguracionTicket");
    }
};

const CasoSinTicket CasosSinTicket[] = {
    { { "Abierta" }, &HistorialSinTicketTest::Abierta,
        "La devolución D10 no está confirmada: no tiene ticket que reimprimir." },
    { { "Cancelada" }, &HistorialSinTicketTest::Cancelada,
        "La devolución D10 está cancelada: no tiene ticket que reimprimir." },
    { { "SinConfiguracionDeTicket" }, &HistorialSinTicketTest::SinConfiguracion,
        "No se puede imprimir el ticket: la empresa no tiene configuración de ticket de "
        "devolución." },
};

// Nothing prints, the cashier is told why, and the log claims no reprint.
TEST_P(HistorialSinTicketTest, DiceQueNoSeImprimeYPorQue)
{
    const CasoSinTicket& caso = GetParam();
    caso.preparar(*this);
    const qsizetype antes = mensajes.Textos().size();

    Reimprimir();

    EXPECT_EQ(mensajes.Textos().mid(antes), QStringList { QString::fromUtf8(caso.motivo) });
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_FALSE(LogReimpresion());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HistorialSinTicketTest, ::testing::ValuesIn(CasosSinTicket), NombreCaso);

}
