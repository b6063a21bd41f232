/*
 * Verifies the wsComercial SOAP client in both directions. A table with one row per operation
 * drives a single parameterized test that makes the call and checks the operation name, the
 * parameter order, the credentials and the device text that went out. The remaining tests look at
 * single operations in depth: how values are written, how lists with a leading status row are
 * read, and what happens with a wrong address or an empty response. They share the ConCentral
 * fixture, whose central object must be given its answer before the call and holds the received
 * requests afterwards.
 */
#include "ConCentral.h"

#include "platform/soap/ErroresSoap.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

#include <functional>

using namespace wsComercial;

namespace {

// Name order matters, because the request's names are compared with this list as a sequence.
const QStringList Credenciales { "licencia", "usuario", "clave", "idDispositivo" };

// One expected request. The slot is the operation's index in wsComercial::Operaciones, and the
// flag tells whether the service answers with a list or with a single respuesta.
struct CasoOperacion {
    int ranura;
    const char* operacion;
    QStringList parametros; // in order
    // Compared exactly, capitals included: the operations differ among "WINDOWS", "Windows",
    // "Servicio Windows" and two spellings that start with "Vur" and "VUR".
    const char* dispositivo;
    bool lista;
    std::function<void(const wsComercialSoap&)> llamar;
};

// GoogleTest finds this overload through the argument's type and prints the operation name when a
// case fails, instead of a dump of the object's bytes.
void PrintTo(const CasoOperacion& caso, std::ostream* os)
{
    *os << caso.operacion;
}

// Splits at every single space, so adjacent literals in the table need exactly one space where
// they join: a missing one merges two names, and a double one adds an empty name.
QStringList Nombres(const char* texto)
{
    return QString::fromLatin1(texto).split(u' ');
}

QStringList ConCredenciales(const char* resto)
{
    // The empty text is handled apart because splitting it would yield a list with one empty name,
    // and the comparison would then expect a fifth parameter.
    return *resto ? Credenciales + Nombres(resto) : Credenciales;
}

// Carries no explicit offset, so it is written without one, as 2024-05-01T10:20:30.
const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));

// Rows use ConCredenciales when the four credential names come first, and spell out the whole list
// when idDispositivo sits further on. The argument values are mostly arbitrary, since the test
// checks parameter names and order plus the credentials and the device.
const CasoOperacion Casos[] = {
    { 2, "ObtenerProductosImpuestosPorEmpresa", ConCredenciales("idEmpresa"), "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerProductosImpuestosPorEmpresa(1); } },
    { 5, "EnviarCONTPAQiComercial", ConCredenciales("IdPedido UsoCFDI MetodoPago ClaveFormaPago"),
        "WINDOWS", false,
        [](const wsComercialSoap& ws) { ws.EnviarCONTPAQiComercial(1, "", "", ""); } },
    { 7, "AgregarPedidoIntegrado2",
        Nombres("licencia usuario clave FechaHora idCliente fotoA fotoD latA lonA latD lonD "
                "FechaHoraTermino "
                "observaciones idDispositivo idEstatusPedido Serie Folio IdCaja CorteCaja "
                "Referencia ModalidadPago "
                "Importe IdAlmacen IdVendedor ClaveMoneda ValorTipoCambio ClaveMonedaBase"),
        "Vur Uduverededar", false,
        [](const wsComercialSoap& ws) {
            // Here the device text is an argument of the call, and the constant passed must come
            // out as this row's expected device. The other rows pass none, so there the client
            // supplies it.
            ws.AgregarPedidoIntegrado2(Momento, 1, {}, {}, 0, 0, 0, 0, Momento, "",
                IdDispositivoEncabezadoVenta, 1, "A", 1, 1, false, "", "", 1.0, 1, 1, "MXN", 1.0,
                "MXN");
        } },
    { 9, "AgregarDetallePedidoConDescuento",
        Nombres("licencia usuario clave idPedido idProducto cantidad precioUnitario idDispositivo "
                "porcDescuento "
                "porcDescuentoCliente observaciones idAlmacen idPaquete IdProductoCapa "
                "IdProductoCaracteristica "
                "CantidadBase FactorConversion ClaveUnidad ClaveUnidadBase "
                "ValorTipoCambioPrecioPrecioProducto"),
        "Servicio Windows", false,
        [](const wsComercialSoap& ws) {
            ws.AgregarDetallePedidoConDescuento(
                1, 1, 1.0, 1.0, 0.0, 0.0, "", 1, 0, 0, 0, 1.0, 1.0, "PZA", "PZA", 1.0);
        } },
    { 22, "ObtenerPedidosPorFechas",
        Nombres("licencia usuario clave fechaInicial fechaFinal idDispositivo"), "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerPedidosPorFechas(Momento, Momento); } },
    { 23, "ObtenerPedidosParaReimpresion",
        Nombres("licencia usuario clave idVendedor idCaja serie folio idDispositivo"), "Windows",
        true, [](const wsComercialSoap& ws) { ws.ObtenerPedidosParaReimpresion(1, 1, "A", 1); } },
    { 25, "ObtenerProductosPorVendedorPorEmpresa",
        Nombres("licencia usuario clave descripProducto idDispositivo idEmpresa"), "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerProductosPorVendedorPorEmpresa("", 1); } },
    { 27, "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa",
        Nombres(
            "licencia usuario clave descripProducto idDispositivo FechaHoraModificacion idEmpresa"),
        "WINDOWS", true,
        [](const wsComercialSoap& ws) {
            ws.ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa("", Momento, 1);
        } },
    { 33, "ObtenerMetodosPago", Credenciales, "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerMetodosPago(); } },
    { 34, "ObtenerEstatusPedidos", Credenciales, "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerEstatusPedidos(); } },
    { 35, "ObtenerFormasPago", Credenciales, "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerFormasPago(); } },
    { 37, "CancelarPedido", ConCredenciales("idPedido"), "VUR Uduverededar", false,
        [](const wsComercialSoap& ws) { ws.CancelarPedido(1); } },
    { 39, "AgregarPagoPorPedidoRetId",
        ConCredenciales("idPedido idFormaPago importe referenciaPago idCliente fechaPago cambio "
                        "ValorTipoCambio ClaveMoneda"),
        "Servicio Windows", false,
        [](const wsComercialSoap& ws) {
            ws.AgregarPagoPorPedidoRetId(1, 1, 1.0, "", 1, Momento, 0.0, 1.0, "MXN");
        } },
    { 40, "ObtenerCajasPorIdUsuarioVendedor", Credenciales, "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerCajasPorIdUsuarioVendedor(); } },
    { 41, "ObtenerCajasPorIdTipoSistema", ConCredenciales("idTipoSistema"), "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerCajasPorIdTipoSistema(2); } },
    { 42, "ObtenerFormasPagoPorCaja", ConCredenciales("IdCaja"), "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerFormasPagoPorCaja(1); } },
    { 44, "AgregarCorteCajaRetornaId2",
        ConCredenciales("IdAlmacen IdCaja ImporteTotalVentas CantidadVentas ImporteTotalCancelado "
                        "CantidadVentasCanceladas "
                        "FechaCorte IdUsuarioRealizaCorte ImporteSaldoPendienteCredito "
                        "FechaHoraAlta EfectivoEntregado "
                        "Efectivofinal"),
        "WINDOWS", false,
        [](const wsComercialSoap& ws) {
            ws.AgregarCorteCajaRetornaId2(1, 1, 1.0, 1, 0.0, 0, Momento, 1, 0.0, Momento, 1, 1);
        } },
    { 45, "AgregarFormaPagoCorteCaja",
        ConCredenciales("IdFormaPago IdCorteCaja Importe Cambio ValorTipoCambio"), "WINDOWS", false,
        [](const wsComercialSoap& ws) { ws.AgregarFormaPagoCorteCaja(1, 1, 1.0, 0.0, 1.0); } },
    { 46, "AgregarDetalleCorteCaja", ConCredenciales("IdCorteCaja IdPedido IdEstatusPedido"),
        "WINDOWS", false, [](const wsComercialSoap& ws) { ws.AgregarDetalleCorteCaja(1, 1, 1); } },
    { 49, "ObtenerFormasPagoCorteCajaPorIdCorteCaja", ConCredenciales("IdCorteCaja"), "WINDOWS",
        true, [](const wsComercialSoap& ws) { ws.ObtenerFormasPagoCorteCajaPorIdCorteCaja(300); } },
    { 58, "ObtenerCantidadRegistrosTablas", Credenciales, "WINDOWS", true,
        [](const wsComercialSoap& ws) { ws.ObtenerCantidadRegistrosTablas(); } },
    { 60, "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion",
        ConCredenciales("idEmpresa fechaHoraModificacion"), "WINDOWS", true,
        [](const wsComercialSoap& ws) {
            ws.ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion(1, Momento);
        } },
    { 61, "RecalcularDetallePedido",
        ConCredenciales("idDetallePedido idPedido idProducto precioUnitario porcDescuento "
                        "CantidadBase FactorConversion "
                        "ClaveUnidad ClaveUnidadBase ValorTipoCambioPrecioPrecioProducto "
                        "DesglosarImpuestosCliente "
                        "DesglosarImpuestosProducto idEmpresa"),
        "VUR Uduverededar", false,
        [](const wsComercialSoap& ws) {
            ws.RecalcularDetallePedido(
                1, 1, 1, 1.0, 0.0, 1.0, 1.0, "PZA", "PZA", 1.0, false, true, 1);
        } },
};

// ConCentral already brings in the testing::Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test base and make the class ambiguous.
class OperacionComercialTest : public ConCentral,
                               public testing::WithParamInterface<CasoOperacion> { };

TEST_P(OperacionComercialTest, EnviaParametrosEnOrdenConCredencialesRecortadasYSuDispositivo)
{
    const CasoOperacion& caso = GetParam();
    // Ties the slot to the operation name by comparing the characters, not the pointers, so
    // reordering the Operaciones array shows up here.
    EXPECT_STREQ(wsComercial::Operaciones[caso.ranura], caso.operacion);
    // The prepared answer must have the shape that the call parses. For lists it is an empty one,
    // which the call must accept without throwing, since the test has no handler for an exception.
    if (caso.lista)
        central.Responder("wsComercial.asmx", caso.operacion, std::vector<respuesta>());
    else
        central.Responder("wsComercial.asmx", caso.operacion, respuesta { 0, "Exito", "1" });

    caso.llamar(GetwsComercialSoap());

    const PeticionRecibida p = UnicaPeticion();
    EXPECT_EQ(p.operacion, caso.operacion);
    EXPECT_EQ(p.Nombres(), caso.parametros);
    // No lambda passes credentials, so these values come from the client itself and must already
    // be trimmed.
    EXPECT_EQ(Texto(p, "licencia"), "Cuenta1");
    EXPECT_EQ(Texto(p, "usuario"), "cajero");
    EXPECT_EQ(Texto(p, "clave"), "secreta");
    EXPECT_EQ(Texto(p, "idDispositivo"), caso.dispositivo);
}

INSTANTIATE_TEST_SUITE_P(Llamadas, OperacionComercialTest, testing::ValuesIn(Casos),
    [](const auto& info) { return std::string(info.param.operacion); });

TEST_F(ConCentral, EncabezadoDeVentaEnviaFormasLexicasYRecibeIdsCrecientes)
{
    // Ids start at 500 and rise by one per call, so the two sales below must receive 500 and 501.
    central.ResponderIdsCrecientes("wsComercial.asmx", "AgregarPedidoIntegrado2", 500);
    const wsComercialSoap ws = GetwsComercialSoap();
    // The two calls differ on purpose: this one carries the values whose written form is checked
    // below, while the second mainly has to obtain the next id.
    const respuesta primera = ws.AgregarPedidoIntegrado2(Momento, 15, QByteArray("\x01\x02"),
        QByteArray(), 19.5f, -99.25f, 0, 0,
        QDateTime(QDate(2024, 5, 1), QTime(10, 25, 0), Qt::OffsetFromUTC, -6 * 3600), "", "WINDOWS",
        2, "A", 33, 4, false, "", "Contado", 0.00001, 3, 9, "MXN", 17.5, "MXN");
    const respuesta segunda = ws.AgregarPedidoIntegrado2(Momento, 15, {}, {}, 0, 0, 0, 0, Momento,
        "", "WINDOWS", 2, "A", 34, 4, false, "", "", 1.0, 3, 9, "MXN", 1.0, "MXN");

    EXPECT_EQ(ValorComoId(primera), 500);
    EXPECT_EQ(ValorComoId(segunda), 501);
    // The front element is the first request, the one with the distinctive values.
    const PeticionRecibida p = central.Peticiones().front();
    EXPECT_EQ(Texto(p, "FechaHora"), "2024-05-01T10:20:30");
    // The end time was built with an offset of -6 * 3600 = -21600 seconds, which must be written
    // as -06:00 and not converted to UTC or local time.
    EXPECT_EQ(Texto(p, "FechaHoraTermino"), "2024-05-01T10:25:00-06:00");
    EXPECT_EQ(Texto(p, "idCliente"), "15");
    // Photos travel as Base64: the two bytes 01 02 give AQI=, with one padding character.
    EXPECT_EQ(Texto(p, "fotoA"), "AQI=");
    EXPECT_EQ(Texto(p, "fotoD"), "");
    // 19.5 and -99.25 are exact in binary, so the float parameters come out without stray digits.
    EXPECT_EQ(Texto(p, "latA"), "19.5");
    EXPECT_EQ(Texto(p, "lonA"), "-99.25");
    EXPECT_EQ(Texto(p, "observaciones"), "");
    EXPECT_EQ(Texto(p, "CorteCaja"), "false");
    // Small amounts must be written in plain decimal notation; a default floating-point conversion
    // could produce 1e-05 instead.
    EXPECT_EQ(Texto(p, "Importe"), "0.00001");
    EXPECT_EQ(Texto(p, "ValorTipoCambio"), "17.5");
}

TEST_F(ConCentral, ListaDeProductosTraeElEstadoEnCIDProducto)
{
    // The first element of the list is not a product but the status: CIDProducto carries the code,
    // 0 for success, and Codigo carries the message.
    clProductoComercial estado;
    estado.CIDProducto = 0;
    estado.Codigo = "Exito";
    clProductoComercial producto;
    producto.CIDProducto = 77;
    producto.Codigo = "A-77";
    producto.Precio1 = 12.5;
    producto.DesglosarImpuestos = true;
    central.Responder("wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa",
        std::vector<clProductoComercial> { estado, producto });

    const soap::RespuestaLista<clProductoComercial> r
        = GetwsComercialSoap().ObtenerProductosPorVendedorPorEmpresa("", 3);

    EXPECT_EQ(Texto(UnicaPeticion(), "descripProducto"), "");
    ASSERT_TRUE(r.ConFilas());
    EXPECT_EQ(r.Mensaje(), "Exito");
    // Two elements were sent and one row remains, because the status element is taken out and read
    // through Mensaje instead.
    ASSERT_EQ(r.Filas().size(), 1u);
    EXPECT_EQ(r.Filas()[0].Codigo, "A-77");
    EXPECT_EQ(r.Filas()[0].Precio1.Texto(), "12.5");
    EXPECT_TRUE(r.Filas()[0].DesglosarImpuestos);
}

TEST_F(ConCentral, ReimpresionTraeEncabezadoYDetallesAnidados)
{
    // For this type the message travels in its own Mensaje field, and Pedido stays unset in the
    // status element.
    clPedidoReimpresion estado;
    estado.Mensaje = "Exito";
    clPedidoReimpresion venta;
    // Pedido is optional, so it must be given a value before its fields are written through the
    // arrow.
    venta.Pedido = clPedidoComercial();
    venta.Pedido->IdPedido = 9001;
    venta.Pedido->Serie = "A";
    venta.Pedido->FechaHora = Momento;
    venta.lstDetalles.resize(2);
    // Only the second detail gets a quantity, so reading 2.5 back at index 1 also proves that the
    // details kept their order.
    venta.lstDetalles[1].Cantidad = 2.5;
    central.Responder("wsComercial.asmx", "ObtenerPedidosParaReimpresion",
        std::vector<clPedidoReimpresion> { estado, venta });

    const soap::RespuestaLista<clPedidoReimpresion> r
        = GetwsComercialSoap().ObtenerPedidosParaReimpresion(4, 7, "A", 33);

    // Stops the test here if there are no rows, because the next line takes a reference to the
    // first one.
    ASSERT_TRUE(r.ConFilas());
    const clPedidoReimpresion& leida = r.Filas()[0];
    ASSERT_TRUE(leida.Pedido.has_value());
    EXPECT_EQ(leida.Pedido->IdPedido, 9001);
    // The date and time must come back equal after being written to XML and parsed again.
    EXPECT_EQ(leida.Pedido->FechaHora, Momento);
    ASSERT_EQ(leida.lstDetalles.size(), 2u);
    EXPECT_EQ(leida.lstDetalles[1].Cantidad.Texto(), "2.5");
}

TEST_F(ConCentral, CajasConSoloElEstadoExito)
{
    clCajaComercial estado;
    estado.MensajeRespuesta = "Exito!";
    central.Responder("wsComercial.asmx", "ObtenerCajasPorIdTipoSistema",
        std::vector<clCajaComercial> { estado });

    const soap::RespuestaLista<clCajaComercial> r
        = GetwsComercialSoap().ObtenerCajasPorIdTipoSistema(2);

    // A success status with nothing after it is a correct answer without rows, so Correcta and
    // ConFilas have to be asked separately.
    EXPECT_TRUE(r.Correcta());
    EXPECT_FALSE(r.ConFilas());
    // The message keeps its exclamation mark, so callers that compare texts must not expect the
    // same wording from each operation.
    EXPECT_EQ(r.Mensaje(), "Exito!");
    EXPECT_EQ(Texto(UnicaPeticion(), "idTipoSistema"), "2");
}

TEST_F(ConCentral, BaseSinDiagonalFinalPegaElArchivoYFallaEnElServicio)
{
    // Removes the last character, the final slash, from the base address, and does so before the
    // client is obtained.
    soap::EstablecerDireccionBase(
        soap::Base::WSDL, central.DireccionBase(soap::Base::WSDL).chopped(1));
    const wsComercialSoap ws = GetwsComercialSoap();
    // The file name is appended to the base with no separator: a base ending in /ws plus
    // wsComercial.asmx gives /wswsComercial.asmx.
    EXPECT_TRUE(ws.Destino().direccion.endsWith("/wswsComercial.asmx"))
        << ws.Destino().direccion.toStdString();
    // The joined path matches no service, so the failure surfaces as an HTTP status error during
    // the call, not when the client is created.
    EXPECT_THROW(ws.ObtenerFormasPago(), soap::EEstadoHttp);
}

TEST_F(ConCentral, RespuestaVaciaEsErrorNoUnCero)
{
    central.ResponderXml("wsComercial.asmx", "CancelarPedido",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<CancelarPedidoResponse xmlns=\"http://tempuri.org/\"/></soap:Body></soap:Envelope>");
    // An empty response element must throw; a default-built respuesta could otherwise pass for a
    // successful cancellation, since code 0 means success.
    EXPECT_THROW(GetwsComercialSoap().CancelarPedido(5), soap::EConversion);
}

}
