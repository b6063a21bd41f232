/*
 * Checks the handlers behind the settings page by pressing its buttons and moving its combo, then
 * comparing the widgets, the database and the messages shown. The fixture gives access to the page
 * and owns the ContestadorMensajes that records texts and supplies file paths. Parameterised tests
 * cover adding and removing payment methods and choosing the register for returns; they first
 * replace the contents of the lists and combos they use, so the result depends on their own data.
 * Two plain tests cover the logo image.
 */
#include "shell/settings/ManejadoresConfiguracion.h"

#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "platform/ui/Mensajes.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/SesionPrueba.h"

#include <QFile>
#include <QImage>

namespace {

class ManejadoresConfiguracionGuiTest : public EstacionPrueba {
protected:
    TPaginaConfiguracion* Pagina() const { return ventana.tbitemConfPrincipal; }

    // Gives the texts in row order, so comparing the result also checks the order.
    QStringList Lista() const
    {
        QStringList formas;
        for (int i = 0; i < Pagina()->lstbxMetodosPago->count(); ++i)
            formas.append(Pagina()->lstbxMetodosPago->item(i)->text());
        return formas;
    }

    ContestadorMensajes mensajes;
};

// The list holds "Efectivo"; `elegida` is the chosen item of "Efectivo", "Tarjeta" (-1: none).
struct CasoAgregar {
    const char* nombre;
    int elegida;
    QStringList lista;
    const char* mensaje;
};

class AgregarMetodoPagoGuiTest : public ManejadoresConfiguracionGuiTest,
                                 public ::testing::WithParamInterface<CasoAgregar> { };

TEST_P(AgregarMetodoPagoGuiTest, Lista)
{
    Pagina()->cbMetodosPagoSel->clear();
    Pagina()->cbMetodosPagoSel->addItems({ "Efectivo", "Tarjeta" });
    // Qt selects the first item when an empty combo is filled, so "none chosen" has to be set
    // explicitly with -1.
    Pagina()->cbMetodosPagoSel->setCurrentIndex(GetParam().elegida);
    Pagina()->lstbxMetodosPago->clear();
    Pagina()->lstbxMetodosPago->addItem("Efectivo");

    Pagina()->spdbtnAgregarMetodoPagoLista->click();

    EXPECT_EQ(Lista(), GetParam().lista);
    EXPECT_EQ(mensajes.Textos().join('\n'), QString(GetParam().mensaje));
}

INSTANTIATE_TEST_SUITE_P(Configuracion, AgregarMetodoPagoGuiTest,
    ::testing::Values(CasoAgregar { "Nueva", 1, { "Efectivo", "Tarjeta" }, "" },
        CasoAgregar { "Repetida", 0, { "Efectivo" }, "El método ya se encuentra en la lista" },
        CasoAgregar { "SinEleccion", -1, { "Efectivo" }, "Seleccione un método de pago" }),
    [](const auto& info) { return std::string(info.param.nombre); });

// The catalogue holds "D'Crédito" and "Vales"; the list `lista` with `elegida` selected.
struct CasoEliminar {
    const char* nombre;
    QStringList lista;
    int elegida;
    QStringList despues;
    QStringList catalogo;
    const char* mensaje;
};

class EliminarMetodoPagoGuiTest : public ManejadoresConfiguracionGuiTest,
                                  public ::testing::WithParamInterface<CasoEliminar> { };

TEST_P(EliminarMetodoPagoGuiTest, ListaYCatalogo)
{
    // The doubled quote is SQL for one apostrophe, so the stored name is D'Crédito. Deleting it
    // proves that the handler copes with a quote in a name.
    bd.Ejecutar("INSERT INTO IdsCatalogoFormaPago (Nombre) VALUES ('D''Crédito'), ('Vales')");
    Pagina()->lstbxMetodosPago->clear();
    Pagina()->lstbxMetodosPago->addItems(GetParam().lista);
    if (GetParam().elegida >= 0)
        Pagina()->lstbxMetodosPago->setCurrentRow(GetParam().elegida);

    Pagina()->spdbtneliminarRegistroMetodoPagoConf->click();

    EXPECT_EQ(Lista(), GetParam().despues);
    EXPECT_EQ(
        bd.Filas("SELECT Nombre FROM IdsCatalogoFormaPago ORDER BY Nombre"), GetParam().catalogo);
    EXPECT_EQ(mensajes.Textos().join('\n'), QString::fromUtf8(GetParam().mensaje));
}

// "Tarjeta" is not in the catalogue, so only its list row goes. "D'Crédito" is: it leaves the
// catalogue, and the list ends as { "Vales" }, the remaining catalogue, rather than as "Tarjeta",
// the remaining row.
INSTANTIATE_TEST_SUITE_P(Configuracion, EliminarMetodoPagoGuiTest,
    ::testing::Values(CasoEliminar { "ListaVacia", {}, -1, {}, { "D'Crédito", "Vales" },
                          "No hay elementos en la lista" },
        CasoEliminar { "SinSeleccion", { "Vales" }, -1, { "Vales" }, { "D'Crédito", "Vales" },
            "Seleccione un elemento de la lista" },
        CasoEliminar { "FueraDelCatalogo", { "Vales", "Tarjeta" }, 1, { "Vales" },
            { "D'Crédito", "Vales" }, "" },
        CasoEliminar { "DelCatalogo", { "D'Crédito", "Tarjeta" }, 0, { "Vales" }, { "Vales" },
            "Forma de pago eliminada" }),
    [](const auto& info) { return std::string(info.param.nombre); });

// Return registers of company 1: "Dev 1" with series (DV 12 / invoice FD 3), "Dev 2" without.
struct CasoDevolucion {
    const char* nombre;
    int elegida;
    // Decides which pair is shown for the same register: 1 gives the sale series DV 12, 2 the
    // invoice series FD 3.
    int tipoLicencia;
    bool marcas;
    bool activas;
    const char* serie;
    const char* folio;
    const char* mensaje;
};

class CajaDevolucionesGuiTest : public ManejadoresConfiguracionGuiTest,
                                public ::testing::WithParamInterface<CasoDevolucion> { };

TEST_P(CajaDevolucionesGuiTest, SerieFolioYMarcas)
{
    // The session is reached through global functions, so a choice left by an earlier test is
    // cleared before the last check relies on it.
    CambiarSesion().ElegirCajaDevolucion({});
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia, "
                               "FacturacionGlobal) VALUES (1, %1, 0)")
                    .arg(GetParam().tipoLicencia));
    IniciarSesionPrueba(1);
    TCaja conSerie;
    conSerie.Caja = "Dev 1";
    conSerie.IdInfoUsuarioVendedor = 5;
    conSerie.UsaSerieFolio = true;
    conSerie.SerieVenta = "DV";
    conSerie.FolioVenta = "12";
    conSerie.SerieFactura = "FD";
    conSerie.FolioFactura = "3";
    // The copy keeps DV 12 and FD 3 with just UsaSerieFolio off, so the case proves that the flag
    // decides and not empty fields.
    TCaja sinSerie = conSerie;
    sinSerie.Caja = "Dev 2";
    sinSerie.UsaSerieFolio = false;
    TPaginaConfiguracion* p = Pagina();
    // Filling the combo would select its first item and run the handler, so signals are blocked.
    // The index is put back to -1 inside the block; otherwise choosing 0 later would be no change
    // and would emit nothing.
    p->cmbCajaDevoluciones->blockSignals(true);
    p->cmbCajaDevoluciones->clear();
    p->CajasDevolucion = { conSerie, sinSerie };
    p->cmbCajaDevoluciones->addItems({ "Dev 1", "Dev 2" });
    p->cmbCajaDevoluciones->setCurrentIndex(-1);
    p->cmbCajaDevoluciones->blockSignals(false);
    // Marker values: they must survive when no register is chosen and be replaced otherwise.
    p->edtSerieDevConfig->setText("X");
    p->edtFolioDevolucionesConfig->setText("9");

    p->cmbCajaDevoluciones->setCurrentIndex(GetParam().elegida);
    // The index is already -1, so no signal comes and the handler is called directly.
    if (GetParam().elegida < 0)
        CDConfiguracion::CambiarCajaDevoluciones();

    for (const char* marca : { "lblObligatorioSerieDevolucion", "lblObligatorioFolioDevolucion" })
        EXPECT_EQ(p->findChild<QLabel*>(marca)->isHidden(), !GetParam().marcas) << marca;
    EXPECT_EQ(p->edtSerieDevConfig->isEnabled(), GetParam().activas);
    EXPECT_EQ(p->edtSerieDevConfig->text(), QString(GetParam().serie));
    EXPECT_EQ(p->edtFolioDevolucionesConfig->text(), QString(GetParam().folio));
    EXPECT_EQ(mensajes.Textos().join('\n'), QString(GetParam().mensaje));
    if (GetParam().elegida >= 0) {
        EXPECT_EQ(p->CajaDevolucionElegida.Caja, p->cmbCajaDevoluciones->currentText());
    }
    EXPECT_EQ(Sesion().CajaDevolucion().Caja, "")
        << "the combo chooses; only a load or a save makes the choice current";
}

INSTANTIATE_TEST_SUITE_P(Configuracion, CajaDevolucionesGuiTest,
    ::testing::Values(CasoDevolucion { "ConSerieGlobal", 0, 1, true, true, "DV", "12", "" },
        CasoDevolucion { "ConSerieFactura", 0, 2, true, true, "FD", "3", "" },
        CasoDevolucion { "SinSerie", 1, 2, true, false, "", "",
            "La caja para devoluciones no tiene folio y serie asignados" },
        CasoDevolucion { "SinCaja", -1, 2, false, true, "X", "9", "" }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(ManejadoresConfiguracionGuiTest, ImagenElegidaEsElLogo)
{
    QImage imagen(4, 2, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    const QString ruta = bd.Archivo("logo.png");
    ASSERT_TRUE(imagen.save(ruta, "PNG"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    mensajes.AgregarRuta(ruta);

    // The keyboard twin runs the button's action.
    Pagina()->btnFocusBuscarImagen->click();

    // The logo must be the bytes of the file as they stand, not a re-encoded image.
    EXPECT_EQ(Pagina()->LogoRemision, archivo.readAll());
    EXPECT_EQ(Pagina()->ImgRemisionConf->pixmap().size(), QSize(4, 2));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Indique una imagen" }));
}

TEST_F(ManejadoresConfiguracionGuiTest, SinImagenValidaElLogoQueda)
{
    const QString texto = bd.Archivo("nota.png");
    QFile archivo(texto);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is text, so it is the decoding that has to fail;
    // close() flushes the text before the page reads it.
    archivo.write("no es imagen");
    archivo.close();
    Pagina()->LogoRemision = "previo";
    // Answers are taken in this order: the first click gets no path and adds just the prompt, the
    // second gets the text file and adds the prompt and the error. The logo stays through both.
    mensajes.AgregarRuta(QString());
    mensajes.AgregarRuta(texto);

    Pagina()->spdbtnSeleccionarImagenRemision->click();
    Pagina()->spdbtnSeleccionarImagenRemision->click();

    EXPECT_EQ(Pagina()->LogoRemision, QByteArray("previo"));
    EXPECT_EQ(mensajes.Textos(),
        QStringList(
            { "Indique una imagen", "Indique una imagen", "No se pudo leer la imagen: " + texto }));
}

}
