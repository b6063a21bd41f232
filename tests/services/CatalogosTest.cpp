#include "LlamadasServicio.h"

#include "services/wsAlmacenes.h"
#include "services/wsCategoriasHorarios.h"
#include "services/wsCategoriasProductos.h"
#include "services/wsConceptosSkims.h"
#include "services/wsConfiguracionTickets.h"
#include "services/wsConfiguracionesBasculas.h"
#include "services/wsConversionesUnidadesMedida.h"
#include "services/wsEmpresas.h"
#include "services/wsEstatusDevoluciones.h"
#include "services/wsMonedas.h"
#include "services/wsProductos.h"
#include "services/wsPromociones.h"
#include "services/wsPromocionesAplica.h"
#include "services/wsRazonesDevoluciones.h"
#include "services/wsTiposCambio.h"
#include "services/wsUnidadesDeMedida.h"
#include "services/wsVendedores.h"

namespace {

// Whole seconds on purpose: the date texts in these tests, such as 2024-05-01T08:00:00, have no
// fraction, so a moment with milliseconds could not be compared after passing through such a text.
const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));

// Takes text and not a double, because a value such as 0.001 or 17.1234 has no exact binary form
// and would enter already rounded. The pointer must be a non-null, zero-terminated string, as
// string_view measures its length.
soap::Decimal Dec(const char* texto)
{
    return soap::Decimal::DesdeTexto(std::string_view(texto));
}

// An entry gives the operation name, the endpoint, the service's operation table with a number,
// the parameters expected in order, and the function that makes the call. The number goes with the
// operation: the three wsEmpresas entries share endpoint and table and differ in 0, 1 and 2.
// ConCredenciales receives just the parameters that belong to the operation, empty when it has
// none.
const CasoLlamada Casos[] = {
    { { "ObtenerMonedas" }, "wsMonedas.asmx", wsMonedas::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsMonedas::EWMoneda>(
            [](auto& f) {
                // Here and in the other entries the fields set get non-zero, non-empty or true
                // values, so none can be confused with a field left at zero, empty or false.
                f.IdMoneda = 2;
                f.Clave = "USD";
                f.ParaCambio = true;
                f.FechaHoraCambio = Momento;
            },
            [] { return wsMonedas::GetwsMonedasSoap().ObtenerMonedas(); }) },
    { { "ObtenerTiposCambio" }, "wsTiposCambio.asmx", wsTiposCambio::Operaciones, 0,
        ConCredenciales({ "FechaInicial=2024-05-01T00:00:00", "FechaFinal=2024-05-01T23:59:59" }),
        UnaFila<wsTiposCambio::EWTipoCambio>(
            [](auto& f) {
                f.IdTipoCambio = 40;
                f.Valor = Dec("17.1234");
                f.FechaAplica = Momento;
                // An enumeration, which the XML carries by name and not by number; the
                // hand-written answer further down has BANXICO in the same field.
                f.Origen = wsTiposCambio::EOrigenTipoCambio::GOOGLE;
            },
            [] {
                // One whole day, from midnight to its last second. The expected parameters are
                // 2024-05-01T00:00:00 and 2024-05-01T23:59:59, so the dates must go out with
                // seconds but without fraction or zone offset.
                return wsTiposCambio::GetwsTiposCambioSoap().ObtenerTiposCambio(
                    QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                    QDateTime(QDate(2024, 5, 1), QTime(23, 59, 59)));
            }) },
    { { "ObtenerUnidadesDeMedidaPorEmpresa" }, "wsUnidadesDeMedida.asmx",
        wsUnidadesDeMedida::Operaciones, 0, ConCredenciales({ "idEmpresa=3" }),
        UnaFila<wsUnidadesDeMedida::clUnidadMedida>(
            [](auto& f) {
                f.ClaveUnidad = "KG";
                f.UsaBascula = true;
                // Needs its three decimals: rounded to two, 0.001 would become 0.
                f.FactorConversion = Dec("0.001");
                f.NumeroDecimales = 3;
            },
            [] {
                return wsUnidadesDeMedida::GetwsUnidadesDeMedidaSoap()
                    .ObtenerUnidadesDeMedidaPorEmpresa(3);
            }) },
    { { "ObtenerConversionesUnidadesDeMedidaPorEmpresa" }, "wsConversionesUnidadesMedida.asmx",
        wsConversionesUnidadesMedida::Operaciones, 0, ConCredenciales({ "idEmpresa=3" }),
        UnaFila<wsConversionesUnidadesMedida::clConversionUnidadMedida>(
            [](auto& f) {
                f.IdUnidadMedida1 = 1;
                f.IdUnidadMedida2 = 2;
                f.FactorConversion = Dec("12");
                f.IdConversionCONTPAQ = 9;
            },
            [] {
                return wsConversionesUnidadesMedida::GetwsConversionesUnidadesMedidaSoap()
                    .ObtenerConversionesUnidadesDeMedidaPorEmpresa(3);
            }) },
    { { "ObtenerEmpresa" }, "wsEmpresas.asmx", wsEmpresas::Operaciones, 0,
        ConCredenciales({ "idEmpresa=7" }),
        UnaFila<wsEmpresas::clEmpresa>(
            [](auto& f) {
                f.IdEmpresa = 7;
                f.Rfc = "XAXX010101000";
                // Seven integer digits and a fraction: the text has '.' before the decimals and no
                // thousands separator, whatever the regional setting.
                f.ImporteAnualFacturado = Dec("1500000.50");
                f.IdTipoLicencia = 2;
                f.FacturacionGlobal = true;
            },
            [] { return wsEmpresas::GetwsEmpresasSoap().ObtenerEmpresa(7); }) },
    { { "ObtenerEmpresasExtra" }, "wsEmpresas.asmx", wsEmpresas::Operaciones, 1,
        ConCredenciales({ "idEmpresa=7" }),
        UnaFila<wsEmpresas::clEmpresaExtra>(
            [](auto& f) {
                f.IdMonedaPrecioProducto1 = 1;
                // The name of the field for price 1 is the beginning of the one for price 10, so
                // the two get different values, 1 and 2, and an exchange between them would show.
                f.IdMonedaPrecioProducto10 = 2;
                f.BuscarImpuestosEn = "Empresa";
            },
            [] { return wsEmpresas::GetwsEmpresasSoap().ObtenerEmpresasExtra(7); }) },
    { { "ObtenerImpuestosEmpresaPorEmpresa" }, "wsEmpresas.asmx", wsEmpresas::Operaciones, 2,
        ConCredenciales({ "idEmpresa=7" }),
        UnaFila<wsEmpresas::clProductoImpuestoComercial>(
            [](auto& f) {
                f.Impuesto = "IVA";
                // A rate as a fraction, not a percentage: 0.160000 stands for 16 %.
                f.TasaOCuota = Dec("0.160000");
                f.Orden = 1;
                f.Baja = true;
            },
            [] { return wsEmpresas::GetwsEmpresasSoap().ObtenerImpuestosEmpresaPorEmpresa(7); }) },
    // The stock query sends the credentials the log-in stored, as given, and its value is
    // read with '.' as decimal point whatever the regional settings.
    { { "ObtenerExistencia" }, "wsProductos.asmx", wsProductos::Operaciones, 3,
        { "licencia=cuenta-guardada", "usuario=usuario-guardado", "clave= clave guardada ",
            "idDispositivo=WINDOWS", "IdProducto=88", "IdAlmacen=4" },
        [](FakeCentral& central, const QString& endpoint, const QString& operacion) {
            // The figure travels as text in the third member of respuesta, after the state 0 and
            // the message, so this entry prepares its own answer instead of using UnaFila.
            central.Responder(endpoint, operacion, respuesta { 0, "Exito", "1234.5" });
            // The caller passes five values but six parameters are expected: idDispositivo=WINDOWS
            // is added by the client. The key has a space at both ends, and the expected parameter
            // keeps them, so trimming it would break the case.
            const respuesta r = wsProductos::GetwsProductosSoap().ObtenerExistencia(
                "cuenta-guardada", "usuario-guardado", " clave guardada ", 88, 4);
            // Exact comparison is possible because 1234.5 has an exact binary form.
            EXPECT_EQ(ValorComoNumero(r), 1234.5);
        } },
    { { "ObtenerVendedores" }, "wsVendedores.asmx", wsVendedores::Operaciones, 0,
        ConCredenciales({}),
        UnaFila<wsVendedores::clVendedor>(
            [](auto& f) {
                f.IdVendedor = 12;
                // The accented letter makes the text depend on the encoding, which plain ASCII
                // would not.
                f.NombreUsuario = "Ana Pérez";
                f.AsociarProductos = true;
                f.Almacen = "Centro";
            },
            [] { return wsVendedores::GetwsVendedoresSoap().ObtenerVendedores(); }) },
    { { "ObtenerConfiguracionTicketPorTipoPorEmpresa" }, "wsConfiguracionTickets.asmx",
        wsConfiguracionTickets::Operaciones, 1,
        ConCredenciales({ "TipoConfiguracionTicket=2", "idEmpresa=7" }),
        UnaFila<wsConfiguracionTickets::clConfiguracionTicket>(
            [](auto& f) {
                f.TipoConfiguracionTicket = 2;
                f.Logotipo = true;
                // Text that happens to contain a comma. It must stay a string even when ',' is the
                // decimal separator.
                f.CadenaCortarPapel = "27,105";
                f.NumeroDecimalesUnidades = 3;
                // A yes/no setting in this row type, not a rate as its name might suggest.
                f.TipoCambio = true;
            },
            [] {
                // Type first, company second, as in the expected parameters; 2 and 7 differ, so
                // swapped arguments would be noticed.
                return wsConfiguracionTickets::GetwsConfiguracionTicketsSoap()
                    .ObtenerConfiguracionTicketPorTipoPorEmpresa(2, 7);
            }) },
    { { "ObtenerCategoriasHorarios" }, "wsCategoriasHorarios.asmx",
        wsCategoriasHorarios::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsCategoriasHorarios::clCategoriaHorario>(
            [](auto& f) {
                f.IdCategoria = 5;
                f.Dom = true;
                // The hour is kept as text, not as a time type.
                f.Horario3HoraFin = "23:00";
                f.DescripcionCategoria = "Vinos";
            },
            [] {
                return wsCategoriasHorarios::GetwsCategoriasHorariosSoap()
                    .ObtenerCategoriasHorarios();
            }) },
    { { "ObtenerCategoriasProducto" }, "wsCategoriasProductos.asmx",
        wsCategoriasProductos::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsCategoriasProductos::clCategoriaProducto>(
            [](auto& f) {
                f.IdCategoria = 5;
                f.Categoria = "VIN";
                f.IdTipoCategoriaProducto = 1;
            },
            [] {
                return wsCategoriasProductos::GetwsCategoriasProductosSoap()
                    .ObtenerCategoriasProducto();
            }) },
    { { "ObtenerAlmacenes" }, "wsAlmacenes.asmx", wsAlmacenes::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsAlmacenes::clAlmacen>(
            [](auto& f) {
                f.IdAlmacen = 4;
                f.NombreAlmacen = "Centro";
                f.PorcentajeImpuestosEsp = Dec("8");
                f.ClaveGerente = "abc";
            },
            [] { return wsAlmacenes::GetwsAlmacenesSoap().ObtenerAlmacenes(); }) },
    { { "ObtenerConfiguracionesBasculasPorIdEmpresa" }, "wsConfiguracionesBasculas.asmx",
        wsConfiguracionesBasculas::Operaciones, 0, ConCredenciales({ "IdEmpresa=7" }),
        UnaFila<wsConfiguracionesBasculas::EWConfiguracionBascula>(
            [](auto& f) {
                f.Prefijo = "20";
                // The doubled backslashes are C++ escapes; the pattern itself has single ones. It
                // accepts 13 digits, 2 + 5 + 5 + 1, starting with the prefix above: 2000123015007
                // gives the groups 00123 and 01500, and the final 7 is matched but not captured.
                f.RegexCodigoBarras = "^20(\\d{5})(\\d{5})\\d$";
                f.ImprimePeso = true;
                f.FactorConversionUnidad = Dec("1000");
                f.NombreEmpresa = "Abarrotes";
            },
            [] {
                return wsConfiguracionesBasculas::GetwsConfiguracionesBasculasSoap()
                    .ObtenerConfiguracionesBasculasPorIdEmpresa(7);
            }) },
    { { "ObtenerPromocionesAplicaPorEmpresa" }, "wsPromocionesAplica.asmx",
        wsPromocionesAplica::Operaciones, 1, ConCredenciales({ "idEmpresa=7" }),
        UnaFila<wsPromocionesAplica::clPromocionesAplica>(
            [](auto& f) {
                f.IdPromocion = 30;
                f.FechaHoraAlta = Momento;
                f.Cantidad1 = Dec("3");
                // A percentage with a fraction, so reading it as an integer would lose the half.
                f.PorcDescuento = Dec("12.5");
                f.TipoPromocionAplica = "Producto";
            },
            [] {
                return wsPromocionesAplica::GetwsPromocionesAplicaSoap()
                    .ObtenerPromocionesAplicaPorEmpresa(7);
            }) },
    { { "ObtenerPromocionesPorEmpresa" }, "wsPromociones.asmx", wsPromociones::Operaciones, 1,
        ConCredenciales({ "idEmpresa=7" }),
        UnaFila<wsPromociones::clPromociones>(
            [](auto& f) {
                f.IdPromocion = 30;
                f.MontoPorcentaje = Dec("10");
                f.FechaFinal = Momento;
                f.AplicaPorCatsClientes = true;
                f.IdEmpresa = 7;
            },
            [] { return wsPromociones::GetwsPromocionesSoap().ObtenerPromocionesPorEmpresa(7); }) },
    { { "ObtenerConceptosSkims" }, "wsConceptosSkims.asmx", wsConceptosSkims::Operaciones, 0,
        ConCredenciales({}),
        UnaFila<wsConceptosSkims::clConceptosSkims>(
            [](auto& f) {
                f.ConceptoSkim = "Retiro";
                f.IdTipoSkim = 1;
                f.Baja = true;
                f.TipoSkim = "Salida";
            },
            [] { return wsConceptosSkims::GetwsConceptosSkimsSoap().ObtenerConceptosSkims(); }) },
    { { "ObtenerEstatusDevoluciones" }, "wsEstatusDevoluciones.asmx",
        wsEstatusDevoluciones::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsEstatusDevoluciones::clEstatusDevolucion>(
            [](auto& f) {
                f.IdEstatusDevolucion = 2;
                f.EstatusDevolucion = "Aplicada";
            },
            [] {
                return wsEstatusDevoluciones::GetwsEstatusDevolucionesSoap()
                    .ObtenerEstatusDevoluciones();
            }) },
    { { "ObtenerRazonesDevoluciones" }, "wsRazonesDevoluciones.asmx",
        wsRazonesDevoluciones::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsRazonesDevoluciones::clRazonDevolucion>(
            [](auto& f) {
                f.Clave = "DEF";
                f.FechaHoraCambio = Momento;
                f.UsuarioCambio = "admin";
            },
            [] {
                return wsRazonesDevoluciones::GetwsRazonesDevolucionesSoap()
                    .ObtenerRazonesDevoluciones();
            }) },
};

// Under a regional setting with ',' as decimal separator, so that every decimal read checks it.
class CatalogoTest : public ConComaDecimal, public testing::WithParamInterface<CasoLlamada> { };

// Runs once per entry of Casos. The fixture supplies both central and the comma setting, so a
// decimal read through the regional settings would fail here.
TEST_P(CatalogoTest, EnviaCredencialesYParametrosEnOrdenYLeeLaFila)
{
    ComprobarLlamada(central, GetParam());
}

// ValuesIn takes the whole array, so a new entry in Casos becomes a test without further
// registration. GoogleTest requires the names from NombreCaso to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Llamadas, CatalogoTest, testing::ValuesIn(Casos), NombreCaso);

// Both elements end with their own IdRespuesta and MensajeRespuesta, after the data fields, so the
// reader cannot expect the state at the beginning. The first element, with id 0, holds the state;
// the second is the only row.
TEST_F(ConComaDecimal, TiposCambioTraenElEstadoTrasLosDatosYElOrigenPorNombre)
{
    central.ResponderXml("wsTiposCambio.asmx", "ObtenerTiposCambio",
        SobreLiteral("ObtenerTiposCambio",
            "<EWTipoCambio><IdTipoCambio>0</IdTipoCambio><Valor>0</Valor>"
            "<IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito</MensajeRespuesta>"
            "</EWTipoCambio>"
            "<EWTipoCambio><IdTipoCambio>41</IdTipoCambio><Valor>17.2345</Valor>"
            "<FechaAplica>2024-05-01T00:00:00</FechaAplica><ClaveMoneda>USD</ClaveMoneda>"
            "<Descripcion>Dólar</Descripcion><IdEmpresa>7</IdEmpresa><NombreEmpresa />"
            "<IdUsuarioAlta>1</IdUsuarioAlta><FechaHoraAlta>2024-05-01T08:00:00</FechaHoraAlta>"
            "<IdUsuarioCambio>1</IdUsuarioCambio>"
            "<FechaHoraCambio>2024-05-01T08:00:00</FechaHoraCambio><Origen>BANXICO</Origen>"
            "<IdRespuesta>0</IdRespuesta><MensajeRespuesta /></EWTipoCambio>"));

    // The range has no effect on the result, as the answer was prepared by endpoint and operation
    // alone.
    const soap::RespuestaLista<wsTiposCambio::EWTipoCambio> r
        = wsTiposCambio::GetwsTiposCambioSoap().ObtenerTiposCambio(Momento, Momento);

    // Comes from the first element; the row's own MensajeRespuesta is empty and must not replace
    // it.
    EXPECT_EQ(r.Mensaje(), "Exito");
    // Must stop the test on failure, because the next line takes the first row.
    ASSERT_TRUE(r.ConFilas());
    // Index 0 is the element with id 41: Filas() leaves out the state element. The reference
    // points into r, which has to stay alive while it is used.
    const wsTiposCambio::EWTipoCambio& tipo = r.Filas()[0];
    EXPECT_EQ(tipo.IdTipoCambio, 41);
    // The digits are checked as text and then as a number; a conversion that expected ',' would
    // stop at 17.
    EXPECT_EQ(tipo.Valor.Texto(), "17.2345");
    EXPECT_DOUBLE_EQ(tipo.Valor.ComoDouble(), 17.2345);
    EXPECT_EQ(tipo.ClaveMoneda, "USD");
    EXPECT_EQ(tipo.Descripcion, "Dólar");
    EXPECT_EQ(tipo.FechaAplica, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(tipo.Origen, wsTiposCambio::EOrigenTipoCambio::BANXICO);
}

// The state element reports -1 while the element after it is a complete currency with state 0. The
// error of the first must prevail over the success of the second.
TEST_F(ConCentral, MonedasConEstadoDeErrorTrasLosDatosNoTraenFilas)
{
    central.ResponderXml("wsMonedas.asmx", "ObtenerMonedas",
        SobreLiteral("ObtenerMonedas",
            "<EWMoneda><IdMoneda>0</IdMoneda><ParaCobro>false</ParaCobro>"
            "<IdRespuesta>-1</IdRespuesta><MensajeRespuesta>Licencia vencida</MensajeRespuesta>"
            "</EWMoneda>"
            "<EWMoneda><IdMoneda>1</IdMoneda><Clave>MXN</Clave><IdRespuesta>0</IdRespuesta>"
            "</EWMoneda>"));

    const soap::RespuestaLista<wsMonedas::EWMoneda> r
        = wsMonedas::GetwsMonedasSoap().ObtenerMonedas();

    // size() counts the state element too: one state plus one row gives 2. It also guards the
    // access to Filas()[0] at the end.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r.Estado(), -1);
    EXPECT_EQ(r.Mensaje(), "Licencia vencida");
    // The row was read and can be reached, yet ConFilas() is false because the state is an error.
    // Code that uses the rows has to ask ConFilas(), since neither size() nor Filas() reveals the
    // failure.
    EXPECT_FALSE(r.ConFilas());
    EXPECT_EQ(r.Filas()[0].Clave, "MXN");
}

}
