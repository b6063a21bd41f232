/*
 * Runs the customer list page and the customer form against a fake central service and a local
 * test database. A test starts on the list, opens the form empty or with a tapped customer, fills
 * it by typing or through the pick lists, and saves; the checks then cover the request sent, the
 * local row and the page shown. State, municipality and similar live lists are answered by
 * workers, so each picker has to be awaited before its list is read. The same form object serves
 * one customer after another, so several tests check that nothing of the previous one remains.
 */
#include "screens/PaginaAgregarCliente.h"

#include "core/EstacionPrueba.h"
#include "fakes/CuentaDemo.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/ListaSeleccion.h"
#include "screens/PaginaAltaClientes.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The customer pages of company 1 on the demo central service, with its local catalogues and one
// stored customer, C007, whose price list is 0.
class PaginasClientesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The demo account is loaded into the fake service before its credentials are set and the
        // session of company 1 begins.
        CuentaDemo::Cargar(central);
        EstablecerCredencialesServicio(
            { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
        IniciarSesionPrueba(1);
        // These ids are what the form has to send for a chosen text: the status change tests
        // expect 2 for 'Baja' and 3 for 'Bloqueado'.
        bd.Ejecutar("INSERT INTO idsEstatusClientes (IdEstatusCliente, EstatusCliente) VALUES (1, "
                    "'Activo'), (2, 'Baja'), (3, 'Bloqueado')");
        bd.Ejecutar("INSERT INTO idsZonas (idZona, Nombre) VALUES (1, 'Centro'), (2, 'Norte')");
        bd.Ejecutar("INSERT INTO idsPaises (IdPais, Nombre) VALUES (1, 'México'), (2, 'Estados "
                    "Unidos')");
        bd.Ejecutar("INSERT INTO idsCategoriaClientes (IdsCategoriaCliente, CategoriaCliente) "
                    "VALUES (1, 'General')");
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (1, 'Público en general', 0)");
        bd.Ejecutar(
            "INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, AliasCliente, RazonSocial, "
            "RFCCliente, Estatus, Pais, Estado, Ciudad, Municipio, Zona, CorreoContacto, "
            "CategoriaCliente, CategoriaPrecio, PrecioProducto, FrecVisita, IdCiudad, IdZona, "
            "IdEstatusCliente, IdCatCliente, IdCatPrecio, IdEmpresa) VALUES (7, 7, 'C007', "
            "'Lupita', 'Abarrotes O''Brien', 'AOB010101AB1', 'Activo', 'México', 'Jalisco', "
            "'Zapopan', 'Zapopan', 'Centro', 'lupita@correo.mx', 'General', 'Público en general', "
            "0, 15, 1402, 1, 1, 1, 1, 1)");
        ventana.resize(1190, 720);
        ventana.show();
        ventana.activateWindow();
        // The tests send real key and mouse events, so the window must be active. A fatal failure
        // in SetUp makes googletest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ASSERT_TRUE(EsperarTrabajadores(30000));
        // The list is read from the database when asked, so it is loaded only after the customer
        // above has been inserted.
        lista()->CargarListaClientesActivos();
        ventana.TabControl1->setCurrentWidget(lista());
    }

    // A worker still busy after 30 seconds fails the test instead of running on into the next one.
    void TearDown() override { EXPECT_TRUE(EsperarTrabajadores(30000)); }

    TPaginaAltaClientes* lista() const { return ventana.tbItemAltaClientes; }
    TPaginaAgregarCliente* forma() const { return ventana.tbItemAgregarCliente; }

    // Taps the visible item with that text.
    static void Tocar(QListWidget* lista, const QString& texto)
    {
        const QList<QListWidgetItem*> items = lista->findItems(texto, Qt::MatchExactly);
        // Exactly one item may match, otherwise the click would be ambiguous. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        // visualItemRect is relative to the viewport, so the item is scrolled into view first;
        // otherwise the click could fall outside the visible area.
        lista->scrollToItem(items.front());
        QTest::mouseClick(
            lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(items.front()).center());
    }

    static QStringList Textos(QListWidget* lista, bool soloVisibles = false)
    {
        QStringList textos;
        // The search boxes hide the items that do not match instead of removing them, so the full
        // list and the filtered one are read from the same widget.
        for (int i = 0; i < lista->count(); ++i)
            if (!soloVisibles || !lista->item(i)->isHidden())
                textos.append(lista->item(i)->text());
        return textos;
    }

    // Picker `boton`, then the item `texto` of the pick list (after the worker's answer for the
    // live pickers).
    void Elegir(QToolButton* boton, const QString& texto)
    {
        boton->click();
        // Pickers over local catalogues may have no worker to wait for; waiting in both cases lets
        // one helper serve both kinds.
        ASSERT_TRUE(EsperarTrabajadores(30000));
        // A live picker whose request fails does not show its list, so this stops before a tap on
        // old items.
        ASSERT_TRUE(forma()->trectFondoLst->isVisible());
        Tocar(forma()->trectFondoLst->lstLista, texto);
        // Choosing an item has to close the list by itself.
        EXPECT_FALSE(forma()->trectFondoLst->isVisible());
    }

    QString Enviado(const char* operacion, const char* parametro) const
    {
        // The search goes from the oldest request and returns the first match, so a second call of
        // the same operation in a test would not be seen here.
        for (const PeticionRecibida& p : central.Peticiones())
            if (p.operacion == QLatin1String(operacion))
                if (const ParametroRecibido* valor = p.Parametro(QLatin1String(parametro)))
                    return valor->texto;
        // The marker keeps a parameter that was not sent apart from one sent with no text.
        return "(falta)";
    }

    QColor ColorDe(const char* marca) const
    {
        // The label is found by its object name. If there is none, the invalid colour returned
        // differs from any real one, so the comparison fails without a crash.
        auto* etiqueta = forma()->findChild<QLabel*>(marca);
        return etiqueta ? etiqueta->palette().color(QPalette::WindowText) : QColor();
    }

    void Capturar(QWidget* pagina, const QString& nombre)
    {
        // Pending layout and paint events are handled first so that the picture shows the current
        // state.
        QCoreApplication::processEvents();
        const QImage imagen = ventana.grab().toImage();
        EXPECT_TRUE(imagen.save(bd.Carpeta() + "/" + nombre));
        // With TOVANEL_CAPTURAS set, a copy also goes to that folder. The result of this second
        // save is not checked, so a missing folder does not fail the test.
        if (qEnvironmentVariableIsSet("TOVANEL_CAPTURAS"))
            imagen.save(qEnvironmentVariable("TOVANEL_CAPTURAS") + "/" + nombre);
        EXPECT_EQ(ventana.TabControl1->currentWidget(), pagina);
    }

    ContestadorMensajes mensajes;
};

TEST_F(PaginasClientesTest, LaListaMuestraNumeroYDetalleYSeFiltraPorNumero)
{
    // Of the three new customers only C008 qualifies: C009 has the status 'Baja' and C010 belongs
    // to company 2.
    bd.Ejecutar("INSERT INTO IdsClientes (ID, NumeroCliente, RFCCliente, RazonSocial, Estatus, "
                "IdEmpresa) VALUES (8, 'C008', 'XAXX010101000', 'Otra', 'Activo', 1), (9, 'C009', "
                "'', 'De baja', 'Baja', 1), (10, 'C010', '', 'Otra empresa', 'Activo', 2)");
    lista()->CargarListaClientesActivos();
    EXPECT_EQ(Textos(lista()->ListView1), QStringList({ "C007", "C008" }));
    EXPECT_EQ(lista()->ListView1->item(0)->data(Qt::UserRole + 1).toString(),
        "AOB010101AB1, Abarrotes O'Brien");
    // The filter looks for a continuous piece of the number: "c8" is not in C008, while "08" below
    // is, and it is not in C007.
    QTest::keyClicks(lista()->SearchBoxListView1, "c8");
    EXPECT_EQ(Textos(lista()->ListView1, true), QStringList());
    lista()->SearchBoxListView1->setText("08");
    EXPECT_EQ(Textos(lista()->ListView1, true), QStringList({ "C008" }));
    lista()->ReiniciarBusqueda();
    EXPECT_EQ(lista()->SearchBoxListView1->text(), "");
    // Resetting the search must show the hidden items again, not just clear the box.
    EXPECT_EQ(Textos(lista()->ListView1, true), QStringList({ "C007", "C008" }));
    Capturar(lista(), "tbItemAltaClientes.png");
}

TEST_F(PaginasClientesTest, AgregarCapturaEligeYGuardaHastaVolverALaLista)
{
    lista()->spdbtnEnviaAgregarCliente->click();
    ASSERT_EQ(ventana.TabControl1->currentWidget(), forma());
    EXPECT_EQ(forma()->spdbtnAceptarAgregarCliente->text(), "Guardar");
    // A new customer starts as active, and the actions that need an existing customer, ending or
    // blocking it, are not available.
    EXPECT_EQ(forma()->edtEstatusClienteAgregar->text(), "Activo");
    EXPECT_FALSE(forma()->spdbtnBajaCliente->isEnabled());
    EXPECT_FALSE(forma()->recBloquearCliente->isVisible());

    QTest::keyClicks(forma()->edtNumeroClienteAgregar, "N-100");
    QTest::keyClicks(forma()->edtAliasClienteAgregar, "Don Beto");
    // The quotes in the name check that it survives both the request to the service and the local
    // insert.
    forma()->edtRazonSocialClienteAgregar->setText("Ferretería \"El Tornillo\"");
    QTest::keyClicks(forma()->edtRFCClienteAgregar, "FET0101019Z8");
    QTest::keyClicks(forma()->edtReferenciaAgregarCliente, "Junto al mercado");
    // The letter is dropped and the rest, 640001, is cut to five digits, which gives the 64000
    // expected below.
    QTest::keyClicks(forma()->edtCodigoPostalAgregarCliente, "64a0001");
    QTest::keyClicks(forma()->edtCorreoContactoAgregarCliente, "beto@tornillo.mx");
    // The x is rejected as it is typed, so the visit frequency becomes 14.
    QTest::keyClicks(forma()->edtFrecVisitaAgregarCliente, "1x4");
    forma()->cbPrecioProductoAgregarCliente->setCurrentText("4");
    Elegir(forma()->EditButton2, "General");
    Elegir(forma()->EditButton1, "Público en general");
    Elegir(forma()->EditButton3, "Norte");
    // Country, state and municipality must be chosen in this order, because each live list is
    // asked for with the id of the level above.
    Elegir(forma()->btnlstPais, "México");
    Elegir(forma()->btnlstEstado, "Nuevo León");
    EXPECT_EQ(Textos(forma()->trectFondoLst->lstLista),
        QStringList({ "Nuevo León", "Jalisco", "Ciudad de México" }));
    // Elegir is not used here because the list has to stay open while it is filtered and captured.
    // Typing "san" also shows that the filter ignores case.
    forma()->btnlstMunicipio->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    QTest::keyClicks(forma()->trectFondoLst->SearchBoxLstLista, "san");
    EXPECT_EQ(
        Textos(forma()->trectFondoLst->lstLista, true), QStringList({ "San Pedro Garza García" }));
    Capturar(forma(), "trectFondoLst.png");
    Tocar(forma()->trectFondoLst->lstLista, "San Pedro Garza García");
    // One choice fills both the city and the municipality field.
    EXPECT_EQ(forma()->edtCiudadAgregarCliente->text(), "San Pedro Garza García");
    EXPECT_EQ(forma()->edtMunicipioAgregarCliente->text(), "San Pedro Garza García");
    EXPECT_EQ(forma()->edtCodigoPostalAgregarCliente->text(), "64000");
    EXPECT_EQ(forma()->edtFrecVisitaAgregarCliente->text(), "14");
    Capturar(forma(), "tbItemAgregarCliente.png");

    forma()->spdbtnAceptarAgregarCliente->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(ventana.TabControl1->currentWidget(), lista());
    // The service receives ids, not texts: 1902 for the municipality picked and 2 for the zone
    // Norte.
    EXPECT_EQ(Enviado("AgregarClienteRetornaIdCliente", "idCiudad"), "1902");
    EXPECT_EQ(Enviado("AgregarClienteRetornaIdCliente", "idZona"), "2");
    EXPECT_EQ(Enviado("AgregarClienteRetornaIdCliente", "referenciaDomicilio"), "Junto al mercado");
    EXPECT_EQ(Enviado("AgregarClienteRetornaIdCliente", "precioProducto"), "4");
    // C007 is left out, so the result must be a single new row, with the cleaned postal code and
    // frequency and the same ids that were sent.
    EXPECT_EQ(bd.Filas("SELECT ID, NumeroCliente, RazonSocial, Ciudad, Municipio, CP, "
                       "PrecioProducto, FrecVisita, IdCiudad, IdZona, IdEstatusCliente FROM "
                       "IdsClientes WHERE ID <> 7"),
        QStringList({ "100|N-100|Ferretería \"El Tornillo\"|San Pedro Garza García|San Pedro "
                      "Garza García|64000|4|14|1902|2|1" }));
    EXPECT_EQ(Textos(lista()->ListView1), QStringList({ "C007", "N-100" }));
    // The form is emptied after saving, so that the next customer does not start with these
    // values.
    EXPECT_EQ(forma()->edtNumeroClienteAgregar->text(), "");
}

TEST_F(PaginasClientesTest, GuardarSinCamposMarcaLosFaltantesYNoEnviaNada)
{
    lista()->spdbtnEnviaAgregarCliente->click();
    // An RFC that is present but malformed is not listed as missing; it gets its own line in the
    // message, and its label keeps the normal colour.
    QTest::keyClicks(forma()->edtRFCClienteAgregar, "abc");
    forma()->spdbtnAceptarAgregarCliente->click();

    // Validation comes before any request, so the service must not have been called at all.
    EXPECT_EQ(Operaciones(), QStringList());
    EXPECT_EQ(ventana.TabControl1->currentWidget(), forma());
    // The button bar grows from 50 to 150 to make room for the message, and cancelling brings it
    // back to 50.
    EXPECT_EQ(forma()->rectBotonesAgregarClienteMensaje->height(), 150);
    EXPECT_EQ(forma()->lblMensajeObligatorios->text(),
        "Los siguientes campos son obligatorios: Numero Cliente, Alias Cliente, Razón Social, "
        "País, Estado, Municipio, Localidad, Zona, Correo Contacto, Categoría Cliente, "
        "Categoría Precio.\nEl RFC debe tener el siguiente formato: XAXX010101000\n");
    EXPECT_EQ(ColorDe("lblNumeroClienteObligatorio"), QColor(0xFF, 0, 0));
    EXPECT_EQ(ColorDe("lblRFCObligatorio"), QColor(0x2F, 0x4F, 0x4F));
    // The status is not among the missing fields because a new form already has it filled in.
    EXPECT_EQ(ColorDe("lblEstatusObligatorio"), QColor(0x2F, 0x4F, 0x4F));
    Capturar(forma(), "tbItemAgregarClienteFaltantes.png");

    forma()->spdbtnCancelarAgregarCliente->click();
    EXPECT_EQ(ventana.TabControl1->currentWidget(), lista());
    EXPECT_EQ(forma()->rectBotonesAgregarClienteMensaje->height(), 50);
    EXPECT_EQ(forma()->lblMensajeObligatorios->text(), "");
    EXPECT_EQ(ColorDe("lblNumeroClienteObligatorio"), QColor(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(forma()->edtRFCClienteAgregar->text(), "");
}

TEST_F(PaginasClientesTest, AbrirConListaCeroMuestraLaDosYLaEnviaAlModificar)
{
    Tocar(lista()->ListView1, "C007");
    ASSERT_EQ(ventana.TabControl1->currentWidget(), forma());
    EXPECT_EQ(forma()->spdbtnAceptarAgregarCliente->text(), "Modificar");
    EXPECT_TRUE(forma()->spdbtnBajaCliente->isEnabled());
    EXPECT_TRUE(forma()->recBloquearCliente->isVisible());
    EXPECT_EQ(forma()->edtRazonSocialClienteAgregar->text(), "Abarrotes O'Brien");
    EXPECT_EQ(forma()->edtFrecVisitaAgregarCliente->text(), "15");
    // A stored price list of 0 opens as 2. Saving without touching the box therefore changes the
    // customer, and the local row goes from 0 to 2.
    EXPECT_EQ(forma()->cbPrecioProductoAgregarCliente->currentText(), "2");
    // The number of options is checked now and again after returning to the list, to show that
    // filling the form adds no repeated entries.
    EXPECT_EQ(forma()->cbPrecioProductoAgregarCliente->count(), 10);
    forma()->edtTelefono1AgregarCliente->setText("3312345678");

    forma()->spdbtnAceptarAgregarCliente->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The number was kept, so it is not checked; the municipality list is rebuilt.
    EXPECT_EQ(Operaciones(),
        QStringList({ "ObtenerEstadosPorPais", "ObtenerCiudadesPorEstado", "ModificarCliente" }));
    EXPECT_EQ(Enviado("ModificarCliente", "IdCliente"), "7");
    EXPECT_EQ(Enviado("ModificarCliente", "precioProducto"), "2");
    // The municipality was not picked, yet its id 1402 must still be sent; a save that relied only
    // on a pick would lose it.
    EXPECT_EQ(Enviado("ModificarCliente", "idCiudad"), "1402");
    EXPECT_EQ(bd.Filas("SELECT PrecioProducto, Telefono1 FROM IdsClientes WHERE ID = 7"),
        QStringList({ "2|3312345678" }));
    EXPECT_EQ(ventana.TabControl1->currentWidget(), lista());
    EXPECT_EQ(forma()->spdbtnAceptarAgregarCliente->text(), "Guardar");
    // The form is back in its state for a new customer, where the price list is 1 and not the 2 of
    // the customer just saved.
    EXPECT_EQ(forma()->cbPrecioProductoAgregarCliente->currentText(), "1");
    EXPECT_EQ(forma()->cbPrecioProductoAgregarCliente->count(), 10);
}

// Right after C007 (Jalisco) is opened, the municipality picker lists Jalisco's municipalities:
// the states of his country are asked first, then those of state 14, never of a state 0.
TEST_F(PaginasClientesTest, AbrirYElegirMunicipioListaLosDeSuEstado)
{
    Tocar(lista()->ListView1, "C007");
    // The state is present only as text at this point; its id has to be found before the
    // municipalities can be asked for.
    ASSERT_EQ(forma()->edtlstEstado->text(), "Jalisco");

    forma()->btnlstMunicipio->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));

    EXPECT_EQ(mensajes.Textos(), QStringList());
    ASSERT_TRUE(forma()->trectFondoLst->isVisible());
    // The exact list proves that the municipalities of another state, such as San Pedro Garza
    // García, are not mixed in.
    EXPECT_EQ(Textos(forma()->trectFondoLst->lstLista), QStringList({ "Guadalajara", "Zapopan" }));
    EXPECT_EQ(Enviado("ObtenerCiudadesPorEstado", "IdEstado"), "14");
    Tocar(forma()->trectFondoLst->lstLista, "Guadalajara");
    EXPECT_EQ(forma()->edtCiudadAgregarCliente->text(), "Guadalajara");
}

// The service takes the change; the local row keeps "Activo" until the next download, so the
// customer stays listed.
TEST_F(PaginasClientesTest, BajaYBloqueoSeEnvianYElClienteSigueEnLaLista)
{
    // Pointers to members let one loop press either button; each case pairs it with the status
    // whose id must reach the service.
    const struct {
        QPushButton* TPaginaAgregarCliente::*boton;
        const char* estatus;
        const char* idEstatus;
    } casos[] = {
        { &TPaginaAgregarCliente::spdbtnBajaCliente, "Baja", "2" },
        { &TPaginaAgregarCliente::spdbtnBloquearCliente, "Bloqueado", "3" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estatus);
        // Each round starts from an active customer, so the second case does not depend on what
        // the first one left.
        bd.Ejecutar("UPDATE IdsClientes SET Estatus = 'Activo' WHERE ID = 7");
        lista()->CargarListaClientesActivos();
        Tocar(lista()->ListView1, "C007");
        (forma()->*c.boton)->click();
        // The status change must be the last request of the round; back() also avoids reading the
        // value sent in the round before.
        EXPECT_EQ(central.Peticiones().back().Parametro("IdEstatusCliente")->texto, c.idEstatus);
        EXPECT_EQ(
            bd.Filas("SELECT Estatus FROM IdsClientes WHERE ID = 7"), QStringList({ "Activo" }));
        EXPECT_EQ(ventana.TabControl1->currentWidget(), lista());
        EXPECT_EQ(Textos(lista()->ListView1), QStringList({ "C007" }));
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// The Jalisco customer C007 (Zapopan, 1402) is edited with nothing picked, on a fresh form or
// after a Nuevo León customer was added with its municipality picked: its own id is sent.
struct CasoMunicipioEdicion : CasoTabla {
    // When true, another customer is added on the same form before C007 is edited.
    bool agregarAntes;
};

// The first text is the name of the case. The second case is the one that would show a
// municipality id carried over between customers.
const CasoMunicipioEdicion casosMunicipioEdicion[] = {
    { { "FormaNueva" }, false },
    { { "TrasAgregarEnNuevoLeon" }, true },
};

// Inherits the whole customer fixture, so each case gets its own database, window and record of
// requests.
class MunicipioEdicionTest : public PaginasClientesTest,
                             public ::testing::WithParamInterface<CasoMunicipioEdicion> { };

TEST_P(MunicipioEdicionTest, CadaClienteEnviaSuPropioMunicipio)
{
    if (GetParam().agregarAntes) {
        lista()->spdbtnEnviaAgregarCliente->click();
        forma()->edtNumeroClienteAgregar->setText("N-200");
        forma()->edtAliasClienteAgregar->setText("Norteño");
        forma()->edtRazonSocialClienteAgregar->setText("Tienda del Norte");
        forma()->edtRFCClienteAgregar->setText("TDN0101019Z8");
        forma()->edtCorreoContactoAgregarCliente->setText("norte@tienda.mx");
        // The frequency has to be filled in although the missing fields message does not mention
        // it: an empty one stops the save with a conversion error.
        forma()->edtFrecVisitaAgregarCliente->setText("3");
        Elegir(forma()->EditButton2, "General");
        Elegir(forma()->EditButton1, "Público en general");
        Elegir(forma()->EditButton3, "Norte");
        Elegir(forma()->btnlstPais, "México");
        Elegir(forma()->btnlstEstado, "Nuevo León");
        Elegir(forma()->btnlstMunicipio, "San Pedro Garza García");
        forma()->spdbtnAceptarAgregarCliente->click();
        // This confirms that 1902 was really in use on the form; otherwise the case would not
        // differ from a fresh form.
        ASSERT_EQ(Enviado("AgregarClienteRetornaIdCliente", "idCiudad"), "1902");
        ASSERT_EQ(ventana.TabControl1->currentWidget(), lista());
    }
    Tocar(lista()->ListView1, "C007");
    ASSERT_EQ(forma()->edtlstEstado->text(), "Jalisco");
    // Nothing is picked before saving, so the id sent can come only from the customer opened,
    // 1402, or wrongly from the earlier pick, 1902.
    forma()->spdbtnAceptarAgregarCliente->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Enviado("ModificarCliente", "idCiudad"), "1402");
    EXPECT_EQ(bd.Filas("SELECT IdCiudad FROM IdsClientes WHERE ID = 7"), QStringList({ "1402" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, MunicipioEdicionTest, ::testing::ValuesIn(casosMunicipioEdicion), NombreCaso);

TEST_F(PaginasClientesTest, UnaFrecuenciaVaciaNoSeEnviaYDiceElErrorDeConversion)
{
    Tocar(lista()->ListView1, "C007");
    // An empty frequency passes the check of required fields and fails later, when the text is
    // turned into a number.
    forma()->edtFrecVisitaAgregarCliente->clear();
    forma()->spdbtnAceptarAgregarCliente->click();

    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].contains(" Error al agregar el cliente : "))
        << mensajes.Textos()[0].toStdString();
    // The conversion fails before the request is sent, so the service keeps the customer as it was
    // and the user stays on the form.
    EXPECT_FALSE(Operaciones().contains("ModificarCliente"));
    EXPECT_EQ(ventana.TabControl1->currentWidget(), forma());
}

TEST_F(PaginasClientesTest, NumeroOcupadoEnElServicioSeAvisaYLaFormaSigue)
{
    Tocar(lista()->ListView1, "C007");
    // C001 is not among the local customers; it is the service that knows the number. The question
    // is asked here because the number differs from the one opened.
    forma()->edtNumeroClienteAgregar->setText("C001");
    forma()->spdbtnAceptarAgregarCliente->click();
    EXPECT_EQ(mensajes.Textos(), QStringList({ "El Número Cliente capturado ya existe" }));
    // The check being the last operation shows that no change was sent after the number was found
    // to be taken.
    EXPECT_EQ(Operaciones().last(), "ExisteClientePorNumero");
    EXPECT_EQ(ventana.TabControl1->currentWidget(), forma());
    EXPECT_EQ(forma()->edtNumeroClienteAgregar->text(), "C001");
}

TEST_F(PaginasClientesTest, UnElementoSinNumeroSeAvisa)
{
    bd.Ejecutar("INSERT INTO IdsClientes (ID, NumeroCliente, RazonSocial, Estatus, IdEmpresa) "
                "VALUES (8, '', 'Sin número', 'Activo', 1)");
    lista()->CargarListaClientesActivos();
    // The item is found by its blank text, which is unique because C007 is the only other customer
    // listed.
    Tocar(lista()->ListView1, "");
    EXPECT_EQ(
        mensajes.Textos(), QStringList({ "El registro indicado no cuenta con Número de Cliente" }));
    // Without a number there is nothing to open, so the page must not change.
    EXPECT_EQ(ventana.TabControl1->currentWidget(), lista());
}

TEST_F(PaginasClientesTest, LosSelectoresVivosSinPadreMuestranUnaListaVaciaSinPreguntar)
{
    lista()->spdbtnEnviaAgregarCliente->click();
    // No country or state has been chosen, so neither picker has a parent id to ask with. Each
    // shows an empty list that can be closed again.
    for (QToolButton* boton : { forma()->btnlstEstado, forma()->btnlstMunicipio }) {
        SCOPED_TRACE(boton->objectName().toStdString());
        boton->click();
        EXPECT_TRUE(forma()->trectFondoLst->isVisible());
        EXPECT_EQ(forma()->trectFondoLst->lstLista->count(), 0);
        forma()->trectFondoLst->btnSalir->click();
        EXPECT_FALSE(forma()->trectFondoLst->isVisible());
    }
    // Neither picker may call the service, which is also why no worker is awaited in the loop.
    EXPECT_EQ(Operaciones(), QStringList());
}

TEST_F(PaginasClientesTest, UnSelectorVivoQueFallaLoDiceYNoMuestraLaLista)
{
    // The failure is set up before the picker is pressed, so that it is the answer to its first
    // request.
    central.Fallar("wsEstados.asmx", "ObtenerEstadosPorPais", Fallo::FalloSoap);
    lista()->spdbtnEnviaAgregarCliente->click();
    // The country is written directly instead of being picked; its id 1, checked at the end, must
    // then come from the name.
    forma()->edtlstPais->setText("México");
    forma()->btnlstEstado->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].contains("falla programada"))
        << mensajes.Textos()[0].toStdString();
    // After the failure message no list may open, since an empty one would look as if the country
    // had no states.
    EXPECT_FALSE(forma()->trectFondoLst->isVisible());
    EXPECT_EQ(central.Peticiones().back().Parametro("IdPais")->texto, "1");
}

}
