/*
 * Exercises the SOAP calls for customers, categories, zones, countries, states, cities and
 * settings against a fake central service. Each row of one table pairs an operation with the
 * parameters expected for it, written as name=text, and with a lambda that makes the call. The
 * parameterised test hands one row and the fixture's fake to ComprobarLlamada. Because the calls
 * sit in lambdas, they run only after SetUp has pointed the SOAP layer at the fake and set the
 * credentials. A separate test replies with hand-written XML to pin down how customer elements map
 * to members.
 */
#include "LlamadasServicio.h"

#include "services/wsCategoriasClientes.h"
#include "services/wsCategoriasPrecios.h"
#include "services/wsCiudades.h"
#include "services/wsClientes.h"
#include "services/wsConfiguracion.h"
#include "services/wsEstados.h"
#include "services/wsPaises.h"
#include "services/wsZonas.h"

namespace {

// Carries no time zone, so it counts as local time; the row that sends it expects plain
// 2024-05-01T10:20:30, with no offset or Z.
const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));

// Called inside the lambdas rather than once for the whole table, which is built before any
// fixture exists.
wsClientes::wsClientesSoap Clientes()
{
    return wsClientes::GetwsClientesSoap();
}

// The customer screen's values from the customer number to the CONTPAQi id, as sent.
QStringList DatosCliente()
{
    // Two rows share this list: adding a customer uses it as it stands, modifying one puts
    // IdCliente=4711 in front. The 25 entries follow the argument order of both calls, so a
    // changed value or position must be changed in both. Empty arguments still appear, as in
    // "noInt=", with the name and no text.
    return { "numeroCliente=C-100", "idZona=2", "razonSocial=Abarrotes Peña", "rfc=XAXX010101000",
        "estatus=1", "idCiudad=7", "calle=Hidalgo", "noExt=12", "noInt=", "colonia=Centro",
        "municipio=Toluca", "cp=50000", "telefono1=7221234567",
        "telefono2=", "telefono3=", "nombreContacto=Ana", "correoContacto=ana@example.com",
        "idCategoriaCliente=3", "idCategoriaPrecio=4",
        "referenciaGeografica=", "aliasCliente=La Esquina",
        "referenciaDomicilio=", "precioProducto=2", "frecuenciaVisita=7", "idClienteCONTPAQi=0" };
}

// The credit check sends the copies that the log-in stored, not the snapshot of the log-in page.
Prueba CreditoDelCliente()
{
    // Has the same shape as the results of UnaRespuesta and UnaFila, so it fits the table's last
    // column. It is written out because this reply has its own type with four members to check.
    return [](FakeCentral& central, const QString& endpoint, const QString& operacion) {
        // The reply has to be scripted before the call below asks for it. It carries status 0, 15
        // credit days and the text "1:".
        central.Responder(endpoint, operacion,
            wsClientes::clDiasCreditoCliente { 0, "Exito", 15, QStringLiteral("1:") });

        // This operation takes account, user and password as arguments. Its row therefore spells
        // out all credentials instead of using ConCredenciales, and expects "cuentaguardada" where
        // the fixture's log-in would give "Cuenta1". The device is not an argument, yet
        // idDispositivo=WINDOWS is still expected.
        const wsClientes::clDiasCreditoCliente r
            = Clientes().ObtenerDiasDeCreditoClienteDesdeComercial(
                "cuentaguardada", "usuarioguardado", "claveguardada", 15, 1500.5);

        EXPECT_EQ(r.IdRespuesta, 0);
        EXPECT_EQ(r.MensajeRespuesta, "Exito");
        EXPECT_EQ(r.DiasCredito, 15);
        EXPECT_EQ(r.Mensaje, "1:");
    };
}

// A row holds the case name, the endpoint, the unit's table of operation names, the operation's
// position in it counted from 0, the expected parameters and the check to run. A wrong position
// points at another operation's name.
const CasoLlamada Casos[] = {
    { { "AgregarClienteRetornaIdCliente" }, "wsClientes.asmx", wsClientes::Operaciones, 2,
        ConCredenciales(DatosCliente()), UnaRespuesta([] {
            // Arguments are positional, and many neighbours share a type, so the values differ
            // where they can: customer category 3 next to price category 4, status 1 next to city
            // 7.
            return Clientes().AgregarClienteRetornaIdCliente("C-100", 2, "Abarrotes Peña",
                "XAXX010101000", 1, 7, "Hidalgo", "12", "", "Centro", "Toluca", "50000",
                "7221234567", "", "", "Ana", "ana@example.com", 3, 4, "", "La Esquina", "", 2, 7,
                0);
        }) },
    { { "ModificarCliente" }, "wsClientes.asmx", wsClientes::Operaciones, 3,
        ConCredenciales(QStringList { "IdCliente=4711" } + DatosCliente()), UnaRespuesta([] {
            // The customer id comes first, matching the entry put in front of the shared list; the
            // rest equals the call that adds a customer.
            return Clientes().ModificarCliente(4711, "C-100", 2, "Abarrotes Peña", "XAXX010101000",
                1, 7, "Hidalgo", "12", "", "Centro", "Toluca", "50000", "7221234567", "", "", "Ana",
                "ana@example.com", 3, 4, "", "La Esquina", "", 2, 7, 0);
        }) },
    { { "ObtenerClientesPorEmpresa" }, "wsClientes.asmx", wsClientes::Operaciones, 5,
        ConCredenciales({ "nombreCliente=", "idEmpresa=3" }),
        UnaFila<wsClientes::clCliente>(
            [](auto& f) {
                f.IdCliente = 4711;
                f.NumeroCliente = "C-100";
                // Two members differ only in the case of the first letter and a trailing
                // underscore, so they get different values, 12.5 and 3, to show any mix-up.
                f.precioProducto = 12.5;
                f.PrecioProducto_ = 3;
                // 19.25 is exact in binary floating point, so no rounding can disturb a
                // comparison.
                f.Lat = 19.25f;
                f.ClienteAgrupadoCONTPAQi = true;
                f.ClaveRegimenFiscal = "601";
            },
            [] { return Clientes().ObtenerClientesPorEmpresa("", 3); }) },
    { { "ObtenerClientesPorFechaHoraModificacionPorEmpresa" }, "wsClientes.asmx",
        wsClientes::Operaciones, 7,
        ConCredenciales(
            { "nombreCliente=", "FechaHoraModificacion=2024-05-01T10:20:30", "idEmpresa=3" }),
        UnaFila<wsClientes::clCliente>([](auto& f) { f.IdCliente = 4712; },
            [] {
                // The moment goes between the name and the company, as in the expected list.
                return Clientes().ObtenerClientesPorFechaHoraModificacionPorEmpresa("", Momento, 3);
            }) },
    { { "ObtenerEstatusClientes" }, "wsClientes.asmx", wsClientes::Operaciones, 8,
        ConCredenciales({}),
        UnaFila<wsClientes::clEstatusCliente>(
            [](auto& f) {
                f.IdEstatusCliente = 2;
                f.EstatusCliente = "Bloqueado";
            },
            [] { return Clientes().ObtenerEstatusClientes(); }) },
    { { "ExisteClientePorNumero" }, "wsClientes.asmx", wsClientes::Operaciones, 10,
        ConCredenciales({ "Numero=C-100" }),
        UnaRespuesta([] { return Clientes().ExisteClientePorNumero("C-100"); }) },
    { { "ModificarEstatusCliente" }, "wsClientes.asmx", wsClientes::Operaciones, 11,
        ConCredenciales({ "IdCliente=4711", "IdEstatusCliente=2" }),
        UnaRespuesta([] { return Clientes().ModificarEstatusCliente(4711, 2); }) },
    { { "ObtenerDiasDeCreditoClienteDesdeComercial" }, "wsClientes.asmx", wsClientes::Operaciones,
        12,
        { "licencia=cuentaguardada", "usuario=usuarioguardado", "clave=claveguardada",
            "idDispositivo=WINDOWS", "IdCliente=15", "importe=1500.5" },
        CreditoDelCliente() },
    { { "ObtenerCategoriasPrecios" }, "wsCategoriasPrecios.asmx", wsCategoriasPrecios::Operaciones,
        0, ConCredenciales({}),
        UnaFila<wsCategoriasPrecios::clCategoriaPrecio>(
            [](auto& f) {
                f.IdCategoriaPrecio = 4;
                f.CategoriaPrecio = "Mayoreo";
                // Built from text because a double cannot tell 7.50 from 7.5.
                f.PorcDescuento = soap::Decimal::DesdeTexto(std::string_view("7.50"));
            },
            [] {
                return wsCategoriasPrecios::GetwsCategoriasPreciosSoap().ObtenerCategoriasPrecios();
            }) },
    { { "ObtenerCategoriasCliente" }, "wsCategoriasClientes.asmx",
        wsCategoriasClientes::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsCategoriasClientes::clCategoriaCliente>(
            [](auto& f) {
                f.IdCategoriaCliente = 3;
                f.CategoriaCliente = "Tiendas";
            },
            [] {
                return wsCategoriasClientes::GetwsCategoriasClientesSoap()
                    .ObtenerCategoriasCliente();
            }) },
    { { "ObtenerZonas" }, "wsZonas.asmx", wsZonas::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsZonas::clZona>(
            [](auto& f) {
                f.IdZona = 2;
                f.Nombre = "Norte";
            },
            [] { return wsZonas::GetwsZonasSoap().ObtenerZonas(); }) },
    { { "ObtenerPaises" }, "wsPaises.asmx", wsPaises::Operaciones, 0, ConCredenciales({}),
        UnaFila<wsPaises::clPais>(
            [](auto& f) {
                f.IdPais = 1;
                f.Nombre = "México";
            },
            [] { return wsPaises::GetwsPaisesSoap().ObtenerPaises(); }) },
    { { "ObtenerEstadosPorPais" }, "wsEstados.asmx", wsEstados::Operaciones, 0,
        ConCredenciales({ "IdPais=1" }),
        UnaFila<wsEstados::clEstado>(
            [](auto& f) {
                f.IdEstado = 15;
                // Matches the country asked for below, as the city row's state 15 matches its own
                // argument.
                f.IdPais = 1;
                f.Nombre = "México";
                f.ClaveSAT = "MEX";
            },
            [] { return wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(1); }) },
    { { "ObtenerCiudadesPorEstado" }, "wsCiudades.asmx", wsCiudades::Operaciones, 1,
        ConCredenciales({ "IdEstado=15" }),
        UnaFila<wsCiudades::clCiudad>(
            [](auto& f) {
                f.IdCiudad = 7;
                f.IdEstado = 15;
                f.Nombre = "Toluca";
                f.ClaveSATEstado = "MEX";
            },
            [] { return wsCiudades::GetwsCiudadesSoap().ObtenerCiudadesPorEstado(15); }) },
    { { "ObtenerConfiguraciones" }, "wsConfiguracion.asmx", wsConfiguracion::Operaciones, 1,
        ConCredenciales({}),
        UnaFila<wsConfiguracion::clConfiguracion>(
            [](auto& f) {
                f.IdEmpresa = 3;
                f.IdConfiguracion = 12;
                f.Configuracion = "VentaSinExistencia";
                // The value is text even when it looks like a number, so the minus sign travels as
                // a character.
                f.Valor = "-1";
            },
            [] { return wsConfiguracion::GetwsConfiguracionSoap().ObtenerConfiguraciones(); }) },
};

// Joins the fake central service with a table row as parameter. Googletest builds a new fixture
// for each row, so no scripted reply or recorded request carries over to the next.
class ClientesTest : public ConCentral, public testing::WithParamInterface<CasoLlamada> { };

TEST_P(ClientesTest, EnviaParametrosEnOrdenYLeeLaRespuesta)
{
    ComprobarLlamada(central, GetParam());
}

// NombreCaso supplies the instance names, which googletest requires to be unique within the suite,
// so two rows must not end up with the same one.
INSTANTIATE_TEST_SUITE_P(Llamadas, ClientesTest, testing::ValuesIn(Casos), NombreCaso);

// Two elements whose names differ only in letter case fill two different members.
TEST_F(ConCentral, ClienteDistingueLosDosPrecioProductoPorMayusculas)
{
    // The first clCliente holds only status and message, the second the customer. The lower-case
    // element comes before IdCliente and the capitalised one after it.
    central.ResponderXml("wsClientes.asmx", "ObtenerClientesPorEmpresa",
        SobreLiteral("ObtenerClientesPorEmpresa",
            "<clCliente><IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito</MensajeRespuesta>"
            "</clCliente>"
            "<clCliente><IdRespuesta>0</IdRespuesta><id>0</id><precioProducto>12.5</precioProducto>"
            "<IdCliente>4711</IdCliente><PrecioProducto>3</PrecioProducto>"
            "<Lon>-99.5</Lon><DesglosarImpuestos>true</DesglosarImpuestos></clCliente>"));

    const soap::RespuestaLista<wsClientes::clCliente> r
        = Clientes().ObtenerClientesPorEmpresa("", 3);

    // Stops the test when there are no rows, since indexing an empty list below would be
    // undefined.
    ASSERT_TRUE(r.ConFilas());
    // Row 0 is the second clCliente of the reply: the leading status element does not count as a
    // row.
    const wsClientes::clCliente& cliente = r.Filas()[0];
    EXPECT_EQ(cliente.precioProducto.Texto(), "12.5");
    EXPECT_EQ(cliente.PrecioProducto_, 3);
    EXPECT_EQ(cliente.IdCliente, 4711);
    EXPECT_EQ(cliente.Lon, -99.5f);
    EXPECT_TRUE(cliente.DesglosarImpuestos);
    // The XML has no NumeroCliente element, so the member stays empty.
    EXPECT_TRUE(cliente.NumeroCliente.isEmpty());
}

}
