/*
 * Covers the customer form's logic without its screen: field validation, saving to the service and
 * then locally, the price list choice and the state lookups. Saving takes the form's data, the
 * customer's id and previous number, and the geography lists already received, from which it
 * resolves the city id. The service is asked first and the local table is written after it
 * accepts, so the tests check both the requests sent and the rows stored. Validation and price
 * lists run as tables of cases.
 */
#include "masterdata/FormaCliente.h"

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "services/Respuesta.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// A customer that passes validation. Cases alter a copy of it, so a failure can be traced to the
// one change made.
TDatosCliente Completo()
{
    TDatosCliente d;
    d.NumeroCliente = "N1";
    d.AliasCliente = "Ana";
    d.RazonSocial = "Ana O'Brien";
    d.RFCCliente = "PEAA800101AB1";
    d.Municipio = "Centro";
    d.Referencia = "Frente al parque";
    d.CorreoContacto = "ana@correo.mx";
    d.FrecVisita = "7";
    d.PrecioProducto = "3";
    d.Estatus = "Activo";
    d.CategoriaCliente = "General";
    d.CategoriaPrecio = "Mayoreo";
    d.Zona = "Norte";
    d.Pais = "México";
    d.Estado = "Nuevo León";
    d.Ciudad = "Monterrey";
    return d;
}

// One edit to a complete customer and the validation result it must give. The valid flag defaults
// to false, so only the passing cases spell it out.
struct CasoValidacion {
    const char* nombre;
    std::function<void(TDatosCliente&)> cambio;
    QStringList marcas;
    QString mensaje;
    int altura;
    bool valido = false;
};

// Heads the message even when nothing is missing. It must stay above the table of cases, which
// builds its texts from it: objects in one source file are initialised from top to bottom.
const QString Obligatorios = "Los siguientes campos son obligatorios:";

// The height starts at 50 and grows by 50 for each block of text: the list of missing fields
// counts once however many it names, and each format error counts once. An empty price list is
// refused with neither mark nor text, so only the valid flag tells.
const CasoValidacion CasosValidacion[] = {
    { "Completo", [](TDatosCliente&) {}, {}, Obligatorios, 50, true },
    { "SinNumero", [](TDatosCliente& d) { d.NumeroCliente.clear(); },
        { "lblNumeroClienteObligatorio" }, Obligatorios + " Numero Cliente,", 100 },
    { "SinMunicipioNiLocalidad",
        [](TDatosCliente& d) {
            // The form's wording differs from the field names: with Ciudad and Municipio both
            // empty, the message speaks of Municipio and Localidad.
            d.Ciudad.clear();
            d.Municipio.clear();
        },
        { "lblMunicipioObligatorio", "lblLocalidadObligatorio" },
        Obligatorios + " Municipio, Localidad,", 100 },
    { "SinCategoriaPrecio", [](TDatosCliente& d) { d.CategoriaPrecio.clear(); },
        { "lblCatPrecioObligatorio" }, Obligatorios + " Categoría Precio.\r", 100 },
    { "SinListaDePrecios", [](TDatosCliente& d) { d.PrecioProducto.clear(); }, {}, Obligatorios,
        50 },
    { "RFCMalo", [](TDatosCliente& d) { d.RFCCliente = "pea800101"; }, {},
        Obligatorios + "El RFC debe tener el siguiente formato: XAXX010101000\r", 100 },
    { "RFCYCorreoMalos",
        [](TDatosCliente& d) {
            // Two format errors give two blocks of text, hence 50 + 2 x 50 = 150.
            d.RFCCliente = "XX";
            d.CorreoContacto = "ana@correo";
        },
        {},
        Obligatorios + "El RFC debe tener el siguiente formato: XAXX010101000\r"
            + "El Correo Contacto debe tener el siguiente formato: cliente@dominio.com\r",
        150 },
    { "VariosCorreos", [](TDatosCliente& d) { d.CorreoContacto = "a@b.mx;c.d@e.com"; }, {},
        Obligatorios, 50, true },
};

class ValidacionClienteTest : public ::testing::TestWithParam<CasoValidacion> { };

TEST_P(ValidacionClienteTest, MarcaYExplicaLoQueFalta)
{
    TDatosCliente d = Completo();
    GetParam().cambio(d);
    const TValidacionCliente v = ValidarCamposCliente(d);
    EXPECT_EQ(v.Valido, GetParam().valido);
    EXPECT_EQ(v.Marcas, GetParam().marcas);
    EXPECT_EQ(v.Mensaje, GetParam().mensaje);
    EXPECT_EQ(v.Altura, GetParam().altura);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, ValidacionClienteTest, ::testing::ValuesIn(CasosValidacion),
    [](const auto& info) { return std::string(info.param.nombre); });

// Catalogues of company 1 and a municipality list already received (Monterrey is 19).
class GuardarClienteTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        // The ids of these catalogue rows are all different from the row's position, so a mixed-up
        // column shows in the stored customer: zone 5, category 6, price category 4.
        bd.Ejecutar("INSERT INTO idsZonas (idZona, Nombre) VALUES (5, 'Norte')");
        bd.Ejecutar("INSERT INTO idsCategoriaClientes (IdsCategoriaCliente, CategoriaCliente) "
                    "VALUES (6, 'General')");
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 10.5)");
        bd.Ejecutar("INSERT INTO idsEstatusClientes (IdEstatusCliente, EstatusCliente) VALUES (1, "
                    "'Activo'), (2, 'Baja'), (3, 'Bloqueado')");
        wsCiudades::clCiudad estado, ciudad;
        ciudad.IdCiudad = 19;
        ciudad.Nombre = "Monterrey";
        geografia.EstadoCiudades = "Nuevo León";
        // The list opens with a default element, as a service answer does, and the real city
        // follows it.
        geografia.Ciudades.elementos = { estado, ciudad };
        // By default the number is free. A test that needs it taken scripts the same operation
        // again, and the later answer holds.
        Responder("ExisteClientePorNumero", "False");
    }

    // An id of 0 means the service accepted the operation; the rejection test passes 1.
    void Responder(const char* operacion, const QString& valor, int id = 0)
    {
        central.Responder("wsClientes.asmx", operacion, respuesta { id, "", valor });
    }

    // Looks only at the latest request, so it must be called before anything else is sent, and at
    // least one request must exist. The "(falta)" text tells a parameter that was not sent from
    // one sent empty.
    QString Enviado(const char* nombre) const
    {
        const ParametroRecibido* p = central.Peticiones().back().Parametro(QLatin1String(nombre));
        return p ? p->texto : "(falta)";
    }

    // The column order matters to the tests that cut a row with section(): field 4 is the price
    // list and field 7 the status id.
    QStringList Locales() const
    {
        return bd.Filas("SELECT ID, NumeroCliente, RazonSocial, Referencia, PrecioProducto, "
                        "IdCiudad, IdZona, IdEstatusCliente, IdCatCliente, IdCatPrecio, Estatus "
                        "FROM IdsClientes ORDER BY ID");
    }

    ContestadorMensajes mensajes;
    TGeografiaCliente geografia;
};

TEST_F(GuardarClienteTest, NuevoSeEnviaConSuReferenciaYSeGuardaConElIdDelServicio)
{
    Responder("AgregarClienteRetornaIdCliente", "321");
    ASSERT_TRUE(GuardarCliente(Completo(), 0, "", geografia));
    EXPECT_EQ(Enviado("referenciaDomicilio"), "Frente al parque");
    EXPECT_EQ(Enviado("idCiudad"), "19");
    // The names typed in the form end up as ids: Monterrey 19, Norte 5, Activo 1, General 6,
    // Mayoreo 4. The row's own ID is the 321 returned by the service.
    EXPECT_EQ(
        Locales(), QStringList({ "321|N1|Ana O'Brien|Frente al parque|3|19|5|1|6|4|Activo" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(GuardarClienteTest, NumeroOcupadoNoEnviaNada)
{
    Responder("ExisteClientePorNumero", "True");
    EXPECT_FALSE(GuardarCliente(Completo(), 0, "", geografia));
    // The availability question is the only request; the save stops there.
    EXPECT_EQ(Operaciones(), QStringList({ "ExisteClientePorNumero" }));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "El Número Cliente capturado ya existe" }));
}

TEST_F(GuardarClienteTest, ServicioQueRechazaNoEscribeNadaLocal)
{
    Responder("AgregarClienteRetornaIdCliente", "", 1);
    EXPECT_FALSE(GuardarCliente(Completo(), 0, "", geografia));
    EXPECT_EQ(Locales(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(GuardarClienteTest, AceptadoPeroSinInsertLocalLoDice)
{
    Responder("AgregarClienteRetornaIdCliente", "321");
    // The trigger makes the local insert fail after the service has already accepted the customer,
    // and its text marks the database error in the messages.
    bd.Ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON IdsClientes BEGIN SELECT RAISE(ABORT, "
                "'marcador'); END");
    EXPECT_FALSE(GuardarCliente(Completo(), 0, "", geografia));
    // Two messages are expected, the database error and then the plain explanation. The size is
    // asserted first because the next lines index the list.
    ASSERT_EQ(mensajes.Textos().size(), 2);
    EXPECT_TRUE(mensajes.Textos()[0].contains("marcador")) << mensajes.Textos()[0].toStdString();
    EXPECT_EQ(mensajes.Textos()[1], "Ocurrió un error al guardar el cliente en BD Local");
}

TEST_F(GuardarClienteTest, EdicionConListaCeroEnviaLaQueSeMuestraYNoPreguntaElNumero)
{
    Responder("AgregarClienteRetornaIdCliente", "321");
    TDatosCliente d = Completo();
    d.PrecioProducto = "0";
    ASSERT_TRUE(GuardarCliente(d, 0, "", geografia));
    TDatosCliente leido;
    int id = 0;
    ASSERT_TRUE(LeerClienteLocal("N1", leido, id));
    EXPECT_EQ(leido.PrecioProducto, "0");
    const TListaPrecios lista = ListaPreciosCliente(leido.PrecioProducto);
    // Does what the form does: the stored "0" is shown as list "2", and the shown text is what
    // gets saved.
    leido.PrecioProducto = lista.Elementos.value(lista.Indice);
    Responder("ModificarCliente", "True");
    // Counting the earlier requests lets mid() keep just those of the edit. The number is still
    // N1, so its availability is not asked again.
    const qsizetype antes = Operaciones().size();
    ASSERT_TRUE(GuardarCliente(leido, id, "N1", geografia));
    EXPECT_EQ(Operaciones().mid(antes), QStringList({ "ModificarCliente" }));
    EXPECT_EQ(Enviado("precioProducto"), "2");
    EXPECT_EQ(Locales().value(0).section('|', 4, 4), "2");
}

TEST_F(GuardarClienteTest, BajaAceptadaDejaLaFilaLocalHastaLaDescarga)
{
    Responder("AgregarClienteRetornaIdCliente", "321");
    ASSERT_TRUE(GuardarCliente(Completo(), 0, "", geografia));
    Responder("ModificarEstatusCliente", "True");
    ASSERT_TRUE(CambiarEstatusCliente(321, "Baja", " Error al dar de baja el cliente : "));
    EXPECT_EQ(Enviado("IdEstatusCliente"), "2");
    // The service was sent status 2, but the local row still says 1 and Activo.
    EXPECT_EQ(Locales().value(0).section('|', 7), "1|6|4|Activo");
}

struct CasoListaPrecios {
    const char* nombre;
    QString guardado;
    QString elegido; // the selected item's text
    int elementos;
};

// The list offers 1 to 10. Blanks around a number are ignored, "0" selects "2", and 11, empty or
// non-numeric text selects nothing.
const CasoListaPrecios CasosListaPrecios[] = {
    { "Primera", "1", "1", 10 },
    { "Ultima", "10", "10", 10 },
    { "ConBlancos", " 3 ", "3", 10 },
    { "CeroMuestraDos", "0", "2", 10 },
    { "OnceSinEleccion", "11", "", 10 },
    { "Vacia", "", "", 10 },
    { "NoNumerica", "x2", "", 10 },
};

class ListaPreciosClienteTest : public ::testing::TestWithParam<CasoListaPrecios> { };

TEST_P(ListaPreciosClienteTest, MuestraLaListaGuardada)
{
    const TListaPrecios lista = ListaPreciosCliente(GetParam().guardado);
    EXPECT_EQ(lista.Elementos.size(), GetParam().elementos);
    // With no selection the index lies outside the list, and value() then returns an empty text
    // instead of failing.
    EXPECT_EQ(lista.Elementos.value(lista.Indice), GetParam().elegido);
    EXPECT_EQ(lista.Elementos.mid(lista.Elementos.size() - 10).join(','), "1,2,3,4,5,6,7,8,9,10");
}

INSTANTIATE_TEST_SUITE_P(Casos, ListaPreciosClienteTest, ::testing::ValuesIn(CasosListaPrecios),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GeografiaClienteTest, LosNombresSoloDeUnaRespuestaCorrectaYElIdDelUltimoIgual)
{
    const auto estado = [](int estado, int id, const char* nombre) {
        wsEstados::clEstado e;
        e.IdRespuesta = estado;
        e.IdEstado = id;
        e.Nombre = QString::fromUtf8(nombre);
        return e;
    };
    TGeografiaCliente g;
    // The first element carries the answer's status and is not a state, so it gives no name.
    // "Nuevo León" appears twice, and the last one, id 20, is the id returned.
    g.Estados.elementos = { estado(0, 0, ""), estado(0, 14, "Jalisco"), estado(0, 19, "Nuevo León"),
        estado(0, 20, "Nuevo León") };
    EXPECT_EQ(NombresEstadosCliente(g), QStringList({ "Jalisco", "Nuevo León", "Nuevo León" }));
    EXPECT_EQ(IdEstadoCliente(g, "Nuevo León"), 20);
    EXPECT_EQ(IdEstadoCliente(g, "Sonora"), 0);
    // Status 1 on the first element makes the whole answer a failed one, so its names are withheld
    // although the rows are still there.
    g.Estados.elementos.front().IdRespuesta = 1;
    EXPECT_EQ(NombresEstadosCliente(g), QStringList());
    g.Estados.elementos.resize(1);
    EXPECT_EQ(NombresEstadosCliente(g), QStringList());
    // Here even the status element is gone; the lookup has to cope with a list that has no first
    // element.
    g.Estados = {};
    EXPECT_EQ(IdEstadoCliente(g, "Jalisco"), 0);
}

}
