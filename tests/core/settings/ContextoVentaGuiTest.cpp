/*
 * Checks what the session and the screens take from the local database for a sale: the register's
 * default customer, the printing methods with the delivery note heading, and the seller. The tests
 * store rows, call a CDConfiguracion loader and look at the widgets and at shared state. Part of
 * that state, such as RemisionUsuario() and IntervaloSincronizacionMs, does not belong to the
 * window, so the heading fixture resets it before each test.
 */
#include "core/ConfiguracionEstacion.h"
#include "core/Sesion.h"
#include "core/settings/ContextoVenta.h"

#include "core/EstacionPrueba.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/VendedoresUsuario.h"
#include "platform/db/Consulta.h"
#include "printing/MetodosImpresionUsuario.h"
#include "printing/RemisionUsuario.h"
#include "sales/ClienteDefaultVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>

namespace {

// Juan's register "Caja 1" of company 1 (in pesos, its price list 3 in dollars) with default
// customer `idDefault`; customer 9 of company 1 is "C9" "Ana Pérez" of category Mayoreo (12.5 %)
// with price list `lista`. The sale on screen has no customer yet.
struct CasoClienteDefault {
    const char* nombre;
    // 9 is a customer of the session's company, 8 one of company 2, and 0 means that the register
    // has no default.
    int idDefault;
    // Price list of customer 9, counted from 1: list 3 is index 2 of the combo. Lists 0 and 11 end
    // on index 0.
    int lista;
    int idEsperado;
    const char* numero;
    const char* razon;
    // 5 is the index that SetUp chooses, so expecting it means that the combo must be left alone.
    int indiceLista;
    const char* claveLista;
    const char* descuento;
    // True when the focus must end on the scanner field, false when it must end on the customer
    // number.
    bool enfocaEscaner;
};

// WithParamInterface instead of TestWithParam, because EstacionPrueba already brings the
// GoogleTest base class and a second one would be ambiguous.
class ContextoVentaGuiTest : public EstacionPrueba,
                             public ::testing::WithParamInterface<CasoClienteDefault> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar(QStringLiteral("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, "
                                   "TipoCaja, IdClienteDefault) VALUES (1, 'Caja 1', 1, 1, %1)")
                        .arg(GetParam().idDefault));
        bd.Ejecutar(
            "INSERT INTO IdsEmpresa (IdEmpresa, IdMoneda, NumeroDecimales) VALUES (1, 1, 2)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, DescripcionPlural) "
                    "VALUES (1, 1, 'MXN', 'PESOS'), (2, 1, 'USD', 'DOLARES')");
        // Ties price list 3 to currency 2, dollars; this is where the expected "USD" comes from.
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto3) VALUES (1, 1, 2)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 12.5)");
        // Customer 8 is stored under company 2, so a register of company 1 that points to it must
        // find nobody.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsClientes (CIDCliente, NumeroCliente, "
                                   "RazonSocial, PrecioProducto, CategoriaPrecio, IdCatPrecio, "
                                   "IdMoneda, IdEmpresa) VALUES (9, 'C9', 'Ana Pérez', %1, "
                                   "'Mayoreo', 4, 1, 1), (8, 'C8', 'Otra empresa', 2, 'Mayoreo', "
                                   "4, 1, 2)")
                        .arg(GetParam().lista));
        // The window is shown and the sales page selected first, so that the focus calls act on a
        // visible page.
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
        // No price list in the cases leads to index 5, so finding it afterwards means the combo
        // was not touched. The focus likewise starts on the name field, where no case expects it
        // to end.
        Caja()->cbListaPrecios->setCurrentIndex(5);
        Caja()->edtRazonSocialCliente->setFocus();
    }

    TCajaClienteVenta* Caja() const { return ventana.tbitemMainPos->CajaClienteVenta; }
};

TEST_P(ContextoVentaGuiTest, ClienteDefaultDeLaCaja)
{
    const CasoClienteDefault& caso = GetParam();

    CDConfiguracion::ObtenerClienteDefaultParaVenta(ventana.tbitemMainPos->Venta());

    EXPECT_EQ(ventana.tbitemMainPos->Venta().IdClienteVenta, caso.idEsperado);
    EXPECT_EQ(Caja()->edtClienteSeleccionado->text(), QString::fromUtf8(caso.numero));
    EXPECT_EQ(Caja()->edtRazonSocialCliente->text(), QString::fromUtf8(caso.razon));
    // The sale holds the customer too, so the name is checked there as well as in the field on
    // screen.
    EXPECT_EQ(
        ventana.tbitemMainPos->Venta().ClienteActual.RazonSocial, QString::fromUtf8(caso.razon));
    EXPECT_EQ(Caja()->cbListaPrecios->currentIndex(), caso.indiceLista);
    EXPECT_EQ(Caja()->lblTipoCambioPrecio->text(), QString(caso.claveLista));
    EXPECT_EQ(Caja()->edtDescCliente->text(), QString(caso.descuento));
    // The cast makes QWidget* the type of the whole conditional, whatever the classes of the two
    // fields.
    QWidget* enfocado = caso.enfocaEscaner
        ? static_cast<QWidget*>(ventana.tbitemMainPos->edtCodigoEscaner)
        : Caja()->edtClienteSeleccionado;
    // Asks the window for its focus widget, which Qt keeps even while the window is not the active
    // one on the desktop.
    EXPECT_EQ(ventana.focusWidget(), enfocado);
}

// The last two cases both leave the sale without a customer but differ in the focus: a default
// that is not found in the company sends it to the scanner, no default at all to the customer
// number. The 12.5 % of the category is shown as "12.50".
INSTANTIATE_TEST_SUITE_P(Configuracion, ContextoVentaGuiTest,
    ::testing::Values(
        CasoClienteDefault { "ListaTres", 9, 3, 9, "C9", "Ana Pérez", 2, "USD", "12.50", true },
        CasoClienteDefault { "ListaCero", 9, 0, 9, "C9", "Ana Pérez", 0, "", "12.50", true },
        CasoClienteDefault { "ListaOnce", 9, 11, 9, "C9", "Ana Pérez", 0, "", "12.50", true },
        CasoClienteDefault { "AusenteEnLaEmpresa", 8, 2, 0, "", "", 5, "", "", true },
        CasoClienteDefault { "SinClienteDefault", 0, 2, 0, "", "", 5, "", "", false }),
    [](const auto& info) { return std::string(info.param.nombre); });

// Juan's printing methods `tipo`; when `antes`, his earlier methods, both, were loaded first (the
// window starts with neither).
struct CasoMetodos {
    const char* nombre;
    const char* tipo;
    bool antes;
    bool ticket;
    bool remision;
};

class MetodosImpresionGuiTest : public EstacionPrueba,
                                public ::testing::WithParamInterface<CasoMetodos> { };

TEST_P(MetodosImpresionGuiTest, Banderas)
{
    // The row starts with both methods, so that the earlier load, where the case asks for it,
    // switches both flags on.
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, TipoImpresion) VALUES ('juan', "
                "'Ticket,Remisión')");
    if (GetParam().antes)
        CDConfiguracion::CargaMetodosDeImpresion();
    // Pins down the start: both flags on after the earlier load, both off without it.
    ASSERT_EQ(Estacion().ImprimeTicket(), GetParam().antes);
    ASSERT_EQ(Estacion().ImprimeRemision(), GetParam().antes);
    // Changed only after the earlier load, so the second load meets flags that came from the old
    // text.
    bd.Ejecutar(QStringLiteral("UPDATE IdsConfiguracion SET TipoImpresion = '%1' WHERE Usuario = "
                               "'juan'")
                    .arg(QString::fromUtf8(GetParam().tipo)));

    CDConfiguracion::CargaMetodosDeImpresion();

    EXPECT_EQ(Estacion().ImprimeTicket(), GetParam().ticket);
    EXPECT_EQ(Estacion().ImprimeRemision(), GetParam().remision);
}

// An empty text changes nothing: the flags stay on after an earlier load (VacioNoLimpia) and off
// on a fresh window (VacioSinBanderas).
INSTANTIATE_TEST_SUITE_P(Configuracion, MetodosImpresionGuiTest,
    ::testing::Values(CasoMetodos { "Ticket", "Ticket", false, true, false },
        CasoMetodos { "Remision", "Remisión", false, false, true },
        CasoMetodos { "Ambos", "Ticket,Remisión", false, true, true },
        CasoMetodos { "VacioNoLimpia", "", true, true, true },
        CasoMetodos { "VacioSinBanderas", "", false, false, false }),
    [](const auto& info) { return std::string(info.param.nombre); });

class EncabezadoRemisionGuiTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The heading is not part of the window, so what an earlier test loaded is forgotten
        // before a known one is set.
        RemisionUsuario().Olvidar();
        // Only the fourth line is filled; it shows later whether an empty Linea4 leaves the line
        // as it was.
        RemisionUsuario().Cargar({ "", "", "", "CP anterior" }, "");
        // Differs from both intervals the tests expect, so a load that sets nothing is noticed.
        IntervaloSincronizacionMs = 0;
        ventana.tbitemConfPrincipal->cbTicketImpresora->addItems({ "Caja", "Epson", "Zebra" });
        // Half an hour on the page, the interval to use when the row holds none.
        ventana.tbitemConfPrincipal->TimeEdit1->setTime(QTime(0, 30));
    }

    // Juan's row with a delivery note heading and a 2 x 3 logo.
    void Juan(const QString& tipo, const QString& tiempo) const
    {
        // Drawn and encoded in memory, so the test needs no image file; the unequal sides make the
        // size easy to recognise after decoding.
        QImage logo(2, 3, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        // Linea1 has blanks around it and Linea4 is empty on purpose: the load is expected to trim
        // the first and to skip the second. The doubled quote is SQL for a single one. The logo is
        // bound as bytes because PNG data cannot stand in the SQL text as it is.
        TConsulta fila(DatosBrivalaVR(),
            "INSERT INTO IdsConfiguracion (Usuario, TipoImpresion, ImpresoraTicket, "
            "DetallesCorteCaja, TiempoSincronizacion, LogoEmpresa, Linea1, Linea2, Linea3, Linea4, "
            "Linea5, Linea6, Linea7, Observaciones) VALUES ('juan', :Tipo, 'Epson', 'true', "
            ":Tiempo, :Logo, ' Ferretería D''Angelo ', 'DAN010101AAA', '601', '', '555 1234', "
            "'Calle 1', 'Centro', 'Gracias')");
        fila.ParamByName("Tipo").SetAsString(tipo);
        fila.ParamByName("Tiempo").SetAsString(tiempo);
        fila.ParamByName("Logo").SetAsBytes(png);
        fila.ExecSQL();
    }
};

TEST_F(EncabezadoRemisionGuiTest, RemisionCargaEncabezadoImpresoraYSincronizacion)
{
    Juan("Ticket,Remisión", "600000");
    CDConfiguracion::CargaMetodosDeImpresion();
    // Loaded a second time to show that repeating it neither adds lines nor changes the values.
    CDConfiguracion::CargaMetodosDeImpresion();

    const TEncabezadoRemision& encabezado = RemisionUsuario().Encabezado();
    // The order is Linea1 to Linea7. "CP anterior" from SetUp stays in fourth place because Linea4
    // is empty in the row.
    EXPECT_EQ(encabezado.Lineas,
        QStringList({ "Ferretería D'Angelo", "DAN010101AAA", "601", "CP anterior", "555 1234",
            "Calle 1", "Centro" }));
    EXPECT_EQ(encabezado.Observaciones, "Gracias");
    EXPECT_EQ(encabezado.Logo.size(), QSize(2, 3));
    EXPECT_EQ(ventana.tbitemConfPrincipal->cbTicketImpresora->currentText(), "Epson");
    EXPECT_TRUE(ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->isChecked());
    // The interval stored in the row wins over the half hour on the page.
    EXPECT_EQ(IntervaloSincronizacionMs, 600000);
}

TEST_F(EncabezadoRemisionGuiTest, SoloTicketDejaElEncabezadoYTomaLaHoraDeLaPagina)
{
    Juan("Ticket", "");
    CDConfiguracion::CargaMetodosDeImpresion();

    const TEncabezadoRemision& encabezado = RemisionUsuario().Encabezado();
    // Without "Remisión" among the methods the heading in the row is not taken, so the one from
    // SetUp remains.
    EXPECT_EQ(encabezado.Lineas, QStringList({ "", "", "", "CP anterior", "", "", "" }));
    EXPECT_EQ(encabezado.Observaciones, "");
    // The row has no interval, so 0:30 on the page becomes 30 * 60 * 1000 = 1800000 ms.
    EXPECT_EQ(IntervaloSincronizacionMs, 30 * 60 * 1000);
}

// The two ways out: "Cerrar Sesión" of the side menu and of the account choice.
struct CasoSalida : CasoTabla {
    // A plain function pointer; the lambdas below convert to it because they capture nothing.
    void (*salir)(TfrmTovanel& Ventana);
};

const CasoSalida CasosSalida[] = {
    { { "Menu" },
        [](TfrmTovanel& v) {
            // Making the item current is enough to leave; no click is needed.
            v.treViewMenu->setCurrentItem(new QTreeWidgetItem(v.treViewMenu, { "Cerrar Sesión" }));
        } },
    { { "EleccionDeCuenta" }, [](TfrmTovanel& v) { v.tbiLogin2->spdbtnLogOut->click(); } },
};

class SalidaEncabezadoRemisionGuiTest : public EncabezadoRemisionGuiTest,
                                        public ::testing::WithParamInterface<CasoSalida> { };

// The heading of the user who leaves is printed on no later note.
TEST_P(SalidaEncabezadoRemisionGuiTest, CadaSalidaOlvidaElEncabezado)
{
    Juan("Remisión", "");
    CDConfiguracion::CargaMetodosDeImpresion();
    // Makes sure that there is a heading to forget, or the empty text expected below would prove
    // little.
    ASSERT_EQ(RemisionUsuario().Encabezado().Observaciones, "Gracias");

    GetParam().salir(ventana);

    const TEncabezadoRemision& encabezado = RemisionUsuario().Encabezado();
    // Still seven lines, all empty: "CP anterior", set before the row was loaded, has to go as
    // well.
    EXPECT_EQ(encabezado.Lineas, QStringList(7, QString()));
    EXPECT_EQ(encabezado.Observaciones, "");
    EXPECT_TRUE(encabezado.Logo.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Salidas, SalidaEncabezadoRemisionGuiTest, ::testing::ValuesIn(CasosSalida), NombreCaso);
}

namespace {

class VendedoresGuiTest : public EstacionPrueba { };

TEST_F(VendedoresGuiTest, ElComboListaLosVendedoresYLaEleccionCambiaElDeLaVenta)
{
    // The register's own seller is 6, "Luis", while Juan's row is linked to 8 below; the test
    // keeps the two apart.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, IdInfoVendedor, Caja, IdEmpresa, "
                "TipoCaja) VALUES (1, 6, 'Caja 1', 1, 1)");
    IniciarSesionPrueba(1, "Caja 1");
    // The seller download links Juan's row to his own seller.
    bd.Ejecutar("UPDATE IdsConfiguracion SET IdVendedorAsociado = 8 WHERE Usuario = 'juan'");
    // Seller 7 belongs to company 2 and must not be listed. Juan's seller 8 has no row here, so
    // the combo cannot show him.
    bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, IdEmpresa, NombreUsuario) VALUES "
                "(5, 1, 'Ana'), (6, 1, 'Luis'), (7, 2, 'Otra empresa')");
    QComboBox* combo = ventana.tbitemMainPos->cbVendedor;

    CDConfiguracion::CargarComboVendedores();

    QStringList nombres;
    for (int i = 0; i < combo->count(); ++i)
        nombres.append(combo->itemText(i));
    EXPECT_EQ(nombres, QStringList({ "Ana", "Luis" }));
    EXPECT_EQ(combo->currentText(), "Luis");
    // The combo shows the register's seller 6, but the session still answers 8 from Juan's row:
    // filling the combo does not count as a choice.
    EXPECT_EQ(Sesion().IdVendedorActual(), 8);

    // A change of index does count as one: index 0 is "Ana", seller 5.
    combo->setCurrentIndex(0);
    EXPECT_EQ(Sesion().IdVendedorActual(), 5);

    // The register, downloaded again without a seller, is loaded by the next session start.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET IdInfoVendedor = 0 WHERE Caja = 'Caja 1'");
    // The register is loaded before the combo, which takes its selection from it. With seller 0
    // nobody is selected, and the earlier choice of "Ana" is dropped, so the session answers 8
    // again.
    CDConfiguracion::CargarCajaDelUsuario();
    CDConfiguracion::CargarComboVendedores();
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(Sesion().IdVendedorActual(), 8);
}

}
