#include "EstacionVentas.h"

#include "core/manager/ModoGerente.h"
#include "sales/CDPedidos.h"
#include "sales/CargaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelImpuestosVenta.h"
#include "shell/login/PaginaLogin.h"

#include "platform/ui/Trabajadores.h"
#include "support/Casos.h"
#include "support/Escaner.h"
#include "support/Esperar.h"
#include "support/SesionPrueba.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace {

// The sale in progress from the cashier's side: Juan signed in on register "Caja 1" (sale pair
// "A" 15, invoice pair "F" 3, default customer C21, its till open) and return register "Dev 1";
// customer C20 "Ferretería Sol" is of the 10 % category "Mayoreo".
class VentaEnCursoGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 10)");
        bd.Ejecutar(
            "INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
            "PrecioProducto, CategoriaPrecio, IdCatPrecio, IdMoneda, IdEmpresa, "
            "IdEstatusCliente) VALUES (20, 20, 'C20', 'Ferretería Sol', 1, 'Mayoreo', 4, 1, "
            "1, 1), (21, 21, 'C21', 'Mostrador', 1, '', NULL, 1, 1, 1)");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdUsuarioVendedor = '7', "
                    "IdClienteDefault = 21, SerieFactura = 'F', FolioFactura = '3'");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta) VALUES ('2', 'Dev 1', 1, 2, 'D', '4')");
        IniciarSesionPrueba(1, "Caja 1", "Dev 1");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdCaja, FechaHoraAperturaCaja) VALUES "
                    "(1, '05/03/2024 08:00:00')");
        Facturacion(true);
        ventana.tbitemLoginPage->EditUsuario->setText("Juan");
        CDConfiguracion::ObtenerSerieFolioVenta();
        Pagina()->DejarVenta(false);
    }

    void Facturacion(bool global) const
    {
        bd.Ejecutar(QStringLiteral("UPDATE IdsEmpresa SET FacturacionGlobal = %1, "
                                   "IdTipoLicencia = 2")
                        .arg(global ? -1 : 0));
    }

    void ElegirMenu(const QString& caption) const
    {
        auto* item = new QTreeWidgetItem(ventana.treViewMenu, QStringList { caption });
        ventana.treViewMenu->setCurrentItem(item);
    }

    QStringList Lineas(int idVenta) const
    {
        return bd.Filas(QStringLiteral("SELECT IDPRoducto, Cantidad FROM IdsPedidosDetalle WHERE "
                                       "IDPEd = %1 ORDER BY ID")
                            .arg(idVenta));
    }

    QString Serie() const
    {
        return Pagina()->lblSerieVentaValor->text() + Pagina()->lblFolioVenta->text();
    }

    // Manager mode opened from the sale page with the key "A1" of the register's warehouse 3.
    void AbrirModoGerente() const
    {
        Pagina()->spdbtnModoGerente->click();
        TPanelClaveGerente* panel = ventana.DialogosGerente->trectModoGerente;
        ASSERT_TRUE(panel->isVisible());
        QTest::keyClicks(panel->Clave, "A1");
        QTest::keyClick(panel->Clave, Qt::Key_Return);
        ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    }
};

// 100.00 less the 10 % of the customer's category: 10.00 off, 90.00, 14.40 of IVA.
TEST_F(VentaEnCursoGuiTest, ElDescuentoDeLaCategoriaDelClienteSeAplicaYSeGuarda)
{
    TomarCliente("C20");
    Escanear("7501");

    EXPECT_EQ(Pagina()->CajaClienteVenta->edtDescCliente->text(), "10.00");
    EXPECT_EQ(Columna(15), QStringList { "10.00" });
    EXPECT_EQ(Columna(5), QStringList { "$90.00" });
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "104.40");

    Pagina()->spdbtnNuevaVenta->click();

    EXPECT_EQ(bd.Filas("SELECT ImporteDescuento, SubTotal, Total FROM IdsPedidosDetalle"),
        QStringList { "10|90|104.4" });
    EXPECT_EQ(bd.Filas("SELECT IdCliente FROM IdsPedidos"), QStringList { "20" });
}

// A held sale reloaded: each later change writes the lines once, with their own rows.
TEST_F(VentaEnCursoGuiTest, UnaVentaEnEsperaGuardaCadaLineaUnaVez)
{
    TomarCliente("C20");
    Escanear("7501");
    Pagina()->spdbtnNuevaVenta->click();
    ASSERT_EQ(bd.Filas("SELECT ID FROM IdsPedidos"), QStringList { "1" });

    Pagina()->CargarVentaSeleccionada(1, "ABIERTO");
    Escanear("P12");
    Escanear("P12");
    Escanear("7501");
    EXPECT_EQ(Lineas(1), QStringList({ "11|2", "12|2" }));

    Pagina()->strgrdDatosVenta->selectRow(1);
    Pagina()->EliminarRegGridVentas.Boton->click();
    EXPECT_EQ(Lineas(1), QStringList { "11|2" });

    Pagina()->edtDescGlobal->setText("5");
    Pagina()->edtDescGlobalExit();
    EXPECT_EQ(bd.Filas("SELECT PorcDescuentoGlobal FROM IdsPedidos"), QStringList { "5" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "1" });
}

// A paid sale opened from the sales list is read-only until it is left; "Nueva Venta" gives
// the cashier back the customer box and the capture.
TEST_F(VentaEnCursoGuiTest, UnaVentaPagadaSoloSeConsultaYNuevaVentaVuelveACapturar)
{
    TomarCliente("C20");
    Escanear("7501");
    Pagina()->spdbtnNuevaVenta->click();
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2'");

    Pagina()->CargarVentaSeleccionada(1, "PAGADO");
    Pagina()->TeclasRapidasVentas(true);

    EXPECT_TRUE(Pagina()->Venta().VentaCargada);
    EXPECT_FALSE(Pagina()->spdbtnConfirmarVenta->isEnabled());

    Pagina()->spdbtnNuevaVenta->click();

    EXPECT_FALSE(Pagina()->Venta().VentaCargada);
    EXPECT_TRUE(Pagina()->CajaClienteVenta->edtClienteSeleccionado->isEnabled());
    EXPECT_TRUE(Pagina()->CajaClienteVenta->spdbtnBuscaClientesModal->isEnabled());
    EXPECT_TRUE(Pagina()->spdbtnBuscarProducto->isEnabled());
    EXPECT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "C21");
    Escanear("P12");
    EXPECT_EQ(Columna(0), QStringList { "P12" });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "1" });
}

// The header shows the pair the next cash sale takes, and the next folio once one is stored.
struct CasoSerie : CasoTabla {
    bool global;
    const char* antes;
    const char* despues;
};

const CasoSerie CasosSerie[] = {
    { { "FacturacionGlobal" }, true, "A15", "A16" },
    { { "FacturaCadaVenta" }, false, "F3", "F4" },
};

class SerieVentaGuiTest : public VentaEnCursoGuiTest,
                          public ::testing::WithParamInterface<CasoSerie> { };

TEST_P(SerieVentaGuiTest, LaSerieEsLaQueTomaLaVentaYAvanzaTrasVender)
{
    Facturacion(GetParam().global);
    Pagina()->spdbtnNuevaVenta->click();
    EXPECT_EQ(Serie(), GetParam().antes);
    Escanear("P12");

    TVentaEnCurso& venta = Pagina()->Venta();
    ASSERT_EQ(CDPedidos::GeneraVenta(VentaEnCaptura(venta, {}, {}), venta).IdRespuesta, 0);
    ventana.tbitemMainPos->trectCatalogoDinamico->spdbtnCancelaEjecutaVentaCatalogoDinamico
        ->click();

    EXPECT_EQ(bd.Filas("SELECT NumeroOrden FROM IdsPedidos"), QStringList { GetParam().antes });
    EXPECT_EQ(Serie(), GetParam().despues);
    EXPECT_EQ(Columna(0), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, SerieVentaGuiTest, ::testing::ValuesIn(CasosSerie), NombreCaso);

// "Nueva Venta" holds the sale on screen as A15; the next one shows A16, the pair it is then
// stored with (before: it still showed A15 and was stored as A16).
TEST_F(VentaEnCursoGuiTest, TrasUnaVentaEnEsperaSeMuestraElFolioConQueSeGuarda)
{
    Pagina()->spdbtnNuevaVenta->click();
    ASSERT_EQ(Serie(), "A15");
    Escanear("P12");

    Pagina()->spdbtnNuevaVenta->click();

    EXPECT_EQ(bd.Filas("SELECT NumeroOrden, IdEstatus FROM IdsPedidos"), QStringList { "A15|1" });
    EXPECT_EQ(Serie(), "A16");
    Escanear("P12");
    TVentaEnCurso& venta = Pagina()->Venta();
    ASSERT_EQ(CDPedidos::GeneraVenta(VentaEnCaptura(venta, {}, {}), venta).IdRespuesta, 0);
    EXPECT_EQ(
        bd.Filas("SELECT NumeroOrden FROM IdsPedidos ORDER BY ID"), QStringList({ "A15", "A16" }));
}

// Every menu entry that leaves the sale: stored as an open sale, or dropped on sign-out; the
// sale screen shows nothing of it afterwards.
struct CasoMenu : CasoTabla {
    const char* caption;
    int guardadas;
};

const CasoMenu CasosMenu[] = {
    { { "Inicio" }, "Inicio", 1 },
    { { "NuevaVenta" }, "Nueva Venta", 1 },
    { { "Configuracion" }, "Configuración", 1 },
    { { "NuevaDevolucion" }, "Nueva Devolución", 1 },
    { { "CerrarSesion" }, "Cerrar Sesión", 0 },
};

class MenuVentaGuiTest : public VentaEnCursoGuiTest,
                         public ::testing::WithParamInterface<CasoMenu> { };

TEST_P(MenuVentaGuiTest, LaVentaSeGuardaOSeDescartaYNoQuedaEnPantalla)
{
    TomarCliente("C20");
    Escanear("7501");

    ElegirMenu(QString::fromUtf8(GetParam().caption));

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos WHERE IdCliente = 20").join(""),
        QString::number(GetParam().guardadas));
    EXPECT_EQ(Lineas(1), GetParam().guardadas ? QStringList { "11|1" } : QStringList());
    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "$0");
    EXPECT_NE(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "C20");
    EXPECT_EQ(
        Pagina()->CajaClienteVenta->edtDescCliente->text(), GetParam().guardadas ? "0.00" : "");
}

INSTANTIATE_TEST_SUITE_P(Casos, MenuVentaGuiTest, ::testing::ValuesIn(CasosMenu), NombreCaso);

// Closing the window asks about a captured sale; kept, it is stored as an open sale. An Enter
// on the box keeps it: the box opens on "Sí" (before: on "No", and the sale was lost).
struct CasoCierre : CasoTabla {
    std::optional<bool> conservar; // the answer given; none: Enter pressed on the box
    const char* guardadas;
};

const CasoCierre CasosCierre[] = {
    { { "LaConserva" }, true, "1" },
    { { "LaDescarta" }, false, "0" },
    { { "EnterLaConserva" }, std::nullopt, "1" },
};

class CierreVentaGuiTest : public VentaEnCursoGuiTest,
                           public ::testing::WithParamInterface<CasoCierre> { };

TEST_P(CierreVentaGuiTest, CerrarLaVentanaPreguntaPorLaVenta)
{
    TomarCliente("C20");
    Escanear("7501");
    if (GetParam().conservar)
        mensajes.AgregarRespuesta(*GetParam().conservar);
    else {
        mensajes.MostrarCajas();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        QTimer::singleShot(0, &ventana, [] {
            EsperarHasta(
                [] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; });
            TeclaDeliberada(Qt::Key_Return);
        });
    }
    // The window refuses to close while a worker of the capture still runs.
    ASSERT_TRUE(EsperarHasta([] { return TrabajadoresEnCurso() == 0; }));

    ventana.close();

    EXPECT_EQ(mensajes.Textos(),
        QStringList { QString::fromUtf8("¿Desea guardar la venta en curso antes de salir?") });
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { GetParam().guardadas });
}

INSTANTIATE_TEST_SUITE_P(Casos, CierreVentaGuiTest, ::testing::ValuesIn(CasosCierre), NombreCaso);

// "Venta Ágil" from the menu starts the agile sale with the register's default customer.
TEST_F(VentaEnCursoGuiTest, VentaAgilDelMenuTomaElClienteDeLaCaja)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET ParaVentaAgil = 1 WHERE IdCaja = '1'");
    CDConfiguracion::ObtenerSerieFolioVenta();

    ElegirMenu(QString::fromUtf8("Venta Ágil"));

    EXPECT_EQ(ventana.TabControl1->currentWidget(), ventana.tbiVentaAgil);
    EXPECT_EQ(ventana.tbiVentaAgil->Venta().ClienteVenta.IdCliente, 21);
    EXPECT_EQ(ventana.tbiVentaAgil->lblClienteVentaAgil->text(), "Mostrador");
    EXPECT_TRUE(mensajes.Textos().isEmpty()) << mensajes.Textos().join('|').toStdString();
}

// A register without a default customer, and no general-public customer on file: the agile sale
// cannot start until the cashier chooses a customer, and the choice cannot be cancelled.
TEST_F(VentaEnCursoGuiTest, VentaAgilDelMenuSinClienteObligaAElegirlo)
{
    bd.Ejecutar("UPDATE idsInformacionVendedor SET ParaVentaAgil = 1, IdClienteDefault = 0 "
                "WHERE IdCaja = '1'");
    CDConfiguracion::ObtenerSerieFolioVenta();
    ElegirMenu("Nueva Venta");
    ASSERT_EQ(Pagina()->Venta().IdClienteVenta, 0);

    ElegirMenu(QString::fromUtf8("Venta Ágil"));

    TPaginaVentaAgil* agil = ventana.tbiVentaAgil;
    TModalSeleccionClientes* modal = Pagina()->trectSeleccionClientes;
    ASSERT_EQ(ventana.TabControl1->currentWidget(), agil);
    ASSERT_TRUE(modal->isVisible());
    EXPECT_FALSE(modal->spdbtnCancelarClienteLista->isVisible());
    EXPECT_EQ(agil->Venta().ClienteVenta.IdCliente, 0);
    modal->edtNumeroCliente->setText("C20");
    modal->spdbtnConsultaClientesFiltro->click();
    ASSERT_EQ(modal->strgrdClientes->rowCount(), 1);
    modal->strgrdClientes->selectRow(0);
    modal->spdbtnAceptarClienteLista->click();

    EXPECT_FALSE(modal->isVisible());
    EXPECT_EQ(agil->Venta().ClienteVenta.IdCliente, 20);
    EXPECT_EQ(agil->lblClienteVentaAgil->text(), QString::fromUtf8("Ferretería Sol"));
    EXPECT_EQ(Pagina()->Venta().IdClienteVenta, 0);
    EXPECT_TRUE(
        modal->spdbtnCancelarClienteLista->isVisibleTo(modal)); // the next choice may cancel
}

TEST_F(VentaEnCursoGuiTest, CerrarSinVentaNoPregunta)
{
    ventana.close();

    EXPECT_TRUE(mensajes.Textos().isEmpty());
}

// The 180.00 package "KIT3" (10 % off, 16 % IVA of its own) beside P12 (50.00, no tax), worked
// by hand at each step. Package: 180.00 - 18.00 = 162.00, IVA 25.92; with the 5 % global
// discount: 162.00 - 8.10 = 153.90, IVA 24.62. P12: 2 x 50 = 100.00, 5 % off 95.00; 3 x 50 =
// 150.00, 5 % off 142.50.
struct FigurasPaquete {
    const char* paso;
    QStringList importes; // the lines' amounts after discounts
    const char* iva;
    const char* total;
};

const FigurasPaquete PasosPaquete[] = {
    { "agregado", { "$162.00" }, "25.92", "187.92" },
    { "P12 escaneado", { "$162.00", "$50.00" }, "25.92", "237.92" },
    { "P12 a 2", { "$162.00", "$100.00" }, "25.92", "287.92" },
    { "descuento global 5 %", { "$153.90", "$95.00" }, "24.62", "273.52" },
    { "recargada", { "$153.90", "$95.00" }, "24.62", "273.52" },
    { "P12 a 3 tras recargar", { "$153.90", "$142.50" }, "24.62", "321.02" },
};

// Every re-pricing keeps the package's discount and taxes; its IVA has its panel row and its
// stored tax row.
TEST_F(VentaEnCursoGuiTest, ElPaqueteConservaSuDescuentoYSuIvaAlRecalcular)
{
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, DefinirCamposExtra, "
                "Unidad) VALUES (3, 'KIT3', 'Kit tres', 1, '-1', 180, 10, 'True', 'PZA')");
    bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto, IdPaquete, Tipo, Impuesto, "
                "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (31, 3, "
                "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
    bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
                "IdProducto, Cantidad, PrecioUnitario) VALUES (311, 3, 12, 1, 180)");
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
        + CifrarTexto("A1") + "')");
    InvalidarCacheCaptura();
    const auto comprobar = [this](const FigurasPaquete& f) {
        SCOPED_TRACE(f.paso);
        EXPECT_EQ(Columna(0).value(0), "KIT3");
        EXPECT_EQ(Columna(5), f.importes);
        const auto* iva
            = Pagina()->PanelImpuestos->findChild<QLabel*>("lblImporteTrasladadoIVA016");
        ASSERT_NE(iva, nullptr);
        EXPECT_EQ(iva->text(), f.iva);
        EXPECT_EQ(Pagina()->lblDatoTotal->text(), f.total);
    };
    TomarCliente("C21");

    Escanear("KIT3");
    comprobar(PasosPaquete[0]);
    Escanear("P12");
    comprobar(PasosPaquete[1]);
    AbrirModoGerente();
    Pagina()->EdicionCelda(1, 2, "2");
    comprobar(PasosPaquete[2]);
    Pagina()->edtDescGlobal->setText("5");
    Pagina()->edtDescGlobalExit();
    comprobar(PasosPaquete[3]);
    Pagina()->spdbtnNuevaVenta->click();
    // 18.00 + 8.10 off; the line's total is the amount it shows, 153.90 + 24.624 = 178.52.
    EXPECT_EQ(bd.Filas("SELECT ImporteDescuento, SubTotal, Total FROM IdsPedidosDetalle WHERE "
                       "IdPaquete = 3"),
        QStringList { "26.1|153.9|178.52" });
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|24.62" });

    Pagina()->CargarVentaSeleccionada(1, "ABIERTO");
    comprobar(PasosPaquete[4]);
    AbrirModoGerente();
    Pagina()->EdicionCelda(1, 2, "3");
    comprobar(PasosPaquete[5]);
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|24.62" });
}
}
