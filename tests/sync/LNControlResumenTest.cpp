/*
 * Checks how LNControl::ValidarRegistrosLocalVSWeb compares the record counts sent by the central
 * service with the local tables and shows them in the summary panel. The fixture fixes the local
 * side, and each test prepares the fake service's answer, runs mode 1 or 2 and reads the panel,
 * the message boxes and the log. Mode 1 lists just the differences and keeps the panel closed when
 * there are none, while mode 2 opens it in either case. Failures must leave the panel closed in
 * both modes, with one message and one log entry per run.
 */
#include "sync/LNControl.h"

#include "core/BaseDatosTemporal.h"
#include "fakes/FakeCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "screens/PanelResumenSincronizacion.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "shell/unidadTovanel.h"
#include "sync/CDControl.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using wsComercial::clTablas;

clTablas Tabla(const char* nombre, int registros)
{
    clTablas t;
    t.Tabla = nombre;
    t.Registros = registros;
    return t;
}

// Goes first in a reply as its status element; the counts follow it. It is defined above the case
// tables because they copy it while they are built, and objects of one source file are initialised
// in order.
const clTablas Exito = [] {
    clTablas t;
    t.MensajeRespuesta = "Exito!";
    return t;
}();

// A station with two countries and no zones stored, the stamp of 01/03/2024 10:00:00 and a
// reachable internet check.
class ResumenSincronizacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Abrir();
        central.Apuntar();
        EstablecerCredencialesServicio({ "Cuenta1", "juan", "secreta" });
        // Aims the internet check at the fake's own port, so it succeeds for as long as the fake
        // listens.
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        // These give the local side of the expected rows: 2 for Paises and 0 for Zonas.
        bd.Ejecutar("INSERT INTO idsPaises (IdPais, Nombre) VALUES (1, 'a'), (2, 'b')");
        CDControl::AgregarUltimaFechaHoraSincronizacion(
            CDControl::ClaveUltimaSincronizacion, 0, "01/03/2024 10:00:00");
    }

    void Responder(std::vector<clTablas> tablas)
    {
        central.Responder("wsComercial.asmx", "ObtenerCantidadRegistrosTablas", tablas);
    }

    TPanelResumenSincronizacion* Panel() const { return ventana.recFondoDiferenciasCatalogos; }

    // One text per grid row, as name, local count and web count: no local zones against 3 central
    // ones gives "Zonas|0|3". QTableWidget::item returns null for a cell never filled, so each row
    // left in the grid needs its three cells.
    QStringList Filas() const
    {
        QStringList filas;
        const QTableWidget* grid = Panel()->strgrdCatalogosDiferencias;
        for (int f = 0; f < grid->rowCount(); ++f)
            filas.append(grid->item(f, 0)->text() + "|" + grid->item(f, 1)->text() + "|"
                + grid->item(f, 2)->text());
        return filas;
    }

    // Declared first and so destroyed last: the database outlives the window that works on it.
    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    FakeCentral central;
    ContestadorMensajes mensajes;
};

struct CasoResumen : CasoTabla {
    int modo;
    std::vector<clTablas> web;
    bool abierto;
    // Expected rows in the format of Filas().
    QStringList filas;
    bool sinDiferencias; // Label163 shown
};

const QString Sello = "Fecha/Hora última sincronización: 01/03/2024 10:00:00";

// The service's name Paises is shown as "Países", while a name the station does not know is listed
// as it came, with a local count of 0. A reply with no catalogues counts as having no differences
// in mode 2.
const CasoResumen casosResumen[] = {
    { { "Modo1IgualesNoAbre" }, 1, { Exito, Tabla("Paises", 2), Tabla("Zonas", 0) }, false, {},
        false },
    { { "Modo1SoloLaDiferencia" }, 1, { Exito, Tabla("Paises", 2), Tabla("Zonas", 3) }, true,
        { "Zonas|0|3" }, false },
    { { "Modo2IgualesTodasConTexto" }, 2, { Exito, Tabla("Paises", 2), Tabla("Zonas", 0) }, true,
        { "Países|2|2", "Zonas|0|0" }, true },
    { { "Modo2NombreDesconocidoSeLista" }, 2,
        { Exito, Tabla("Paises", 2), Tabla("Inventarios", 5) }, true,
        { "Países|2|2", "Inventarios|0|5" }, false },
    { { "Modo2SinCatalogos" }, 2, { Exito }, true, {}, true },
};

class ResumenModosTest : public ResumenSincronizacionTest,
                         public ::testing::WithParamInterface<CasoResumen> { };

TEST_P(ResumenModosTest, MuestraLosCatalogosSegunElModo)
{
    const CasoResumen& caso = GetParam();
    Responder(caso.web);
    // Leaves four stale rows behind, so the run must resize the grid itself, even in the mode 1
    // case that never opens the panel.
    Panel()->strgrdCatalogosDiferencias->setRowCount(4);

    LNControl::ValidarRegistrosLocalVSWeb(caso.modo);

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // isHidden() is used because the window is never shown: isVisible() would be false for its
    // children whatever the code did.
    EXPECT_EQ(!Panel()->isHidden(), caso.abierto);
    EXPECT_EQ(Filas(), caso.filas);
    EXPECT_EQ(!Panel()->Label163->isHidden(), caso.sinDiferencias);
    // The label and the synchronise area exclude each other; exactly one of them is left unhidden.
    EXPECT_EQ(!Panel()->recSincronizarDiferencias->isHidden(), !caso.sinDiferencias);
    // The pages behind are disabled while the panel is open, which makes it act as a modal.
    EXPECT_EQ(ventana.TabControl1->isEnabled(), !caso.abierto);
    if (caso.abierto) {
        EXPECT_EQ(Panel()->Label162->text(), Sello);
    }
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Casos, ResumenModosTest, ::testing::ValuesIn(casosResumen), NombreCaso);

TEST_F(ResumenSincronizacionTest, Modo1SinDiferenciasCierraElResumenAbierto)
{
    // Equal counts for the only catalogue named: mode 2 opens the panel anyway, and mode 1 must
    // then close it and enable the pages again.
    Responder({ Exito, Tabla("Paises", 2) });
    LNControl::ValidarRegistrosLocalVSWeb(2);
    ASSERT_FALSE(Panel()->isHidden());

    LNControl::ValidarRegistrosLocalVSWeb(1);
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

struct CasoFalla : CasoTabla {
    // Works on the fake directly, since some cases send a well-formed reply and others make the
    // call itself fail.
    std::function<void(FakeCentral&)> preparar;
    QString mensaje; // the message box starts with it
    QString log; // the exception log holds it
};

const QString Error = "Ocurrio un error al consultar el resumen de sincronizacion";
const QString FueraDeLinea = "No fue posible conectarse con el sevicio web ya que está "
                             "temporalmente fuera de linea, favor de intentarlo mas tarde";

// The text after the common prefix tells the routes apart: a blank and the service's message when
// a reply was read, a colon in the log when the call failed. An empty reply has no status message,
// so only the blank follows. An unreadable body shows the out-of-line text in the box but logs the
// common prefix.
const CasoFalla casosFalla[] = {
    { { "EstadoDeError" },
        [](FakeCentral& c) {
            clTablas estado;
            estado.IdRespuesta = 1;
            estado.MensajeRespuesta = "Token invalido";
            c.Responder("wsComercial.asmx", "ObtenerCantidadRegistrosTablas",
                std::vector { estado, Tabla("Paises", 2) });
        },
        Error + " Token invalido", Error + " Token invalido" },
    { { "SinElementoDeEstado" },
        [](FakeCentral& c) {
            c.Responder(
                "wsComercial.asmx", "ObtenerCantidadRegistrosTablas", std::vector<clTablas> {});
        },
        Error + " ", Error + " " },
    { { "RespuestaIlegible" },
        [](FakeCentral& c) {
            c.Fallar("wsComercial.asmx", "ObtenerCantidadRegistrosTablas", Fallo::CuerpoHtml);
        },
        FueraDeLinea, Error + ": " },
    { { "ErrorHttp" },
        [](FakeCentral& c) {
            c.Fallar("wsComercial.asmx", "ObtenerCantidadRegistrosTablas", Fallo::Http500);
        },
        Error + " ", Error + ": " },
};

class ResumenFallaTest : public ResumenSincronizacionTest,
                         public ::testing::WithParamInterface<CasoFalla> { };

TEST_P(ResumenFallaTest, EnAmbosModosSeMuestraYSeRegistra)
{
    GetParam().preparar(central);
    // The prepared answer serves both modes, so the totals checked after the loop are one per
    // mode.
    for (const int modo : { 1, 2 }) {
        SCOPED_TRACE(modo);
        LNControl::ValidarRegistrosLocalVSWeb(modo);
        EXPECT_TRUE(Panel()->isHidden());
        EXPECT_TRUE(ventana.rectFondoProgressDialog->isHidden());
    }
    ASSERT_EQ(mensajes.Textos().size(), 2);
    for (const QString& texto : mensajes.Textos())
        EXPECT_TRUE(texto.startsWith(GetParam().mensaje)) << texto.toStdString();
    EXPECT_EQ(bd.LogExcepciones().count(GetParam().log), 2) << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ResumenFallaTest, ::testing::ValuesIn(casosFalla), NombreCaso);

// The table above checks only prefixes. Here the log must hold the parser's own reason and not the
// friendlier text shown to the user.
TEST_F(ResumenSincronizacionTest, RespuestaIlegibleRegistraElMensajeDeLaExcepcion)
{
    central.Fallar("wsComercial.asmx", "ObtenerCantidadRegistrosTablas", Fallo::CuerpoHtml);
    LNControl::ValidarRegistrosLocalVSWeb(2);
    EXPECT_TRUE(bd.LogExcepciones().contains(Error + ": "));
    EXPECT_TRUE(bd.LogExcepciones().contains("elemento de nivel superior"));
    EXPECT_FALSE(bd.LogExcepciones().contains(FueraDeLinea));
}

TEST_F(ResumenSincronizacionTest, SinInternetNoSeConsulta)
{
    // Replaces the destination set in SetUp with a port where no answer is expected.
    EstablecerDestinoInternet("127.0.0.1", 9);
    // A reply that would show a difference, 2 against 9, is ready; the empty request list below
    // proves that the internet check comes before the query.
    Responder({ Exito, Tabla("Paises", 9) });
    LNControl::ValidarRegistrosLocalVSWeb(2);
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "El sistema no cuenta con conexión a internet en este momento" });
    EXPECT_TRUE(central.Peticiones().empty());
    EXPECT_TRUE(Panel()->isHidden());
}

}
