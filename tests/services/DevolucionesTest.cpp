/*
 * Exercises the SOAP calls for returns, their lines, the cash cuts of returns, shifts and skims
 * against a fake central service. A table of rows drives one parameterised test, where each row
 * gives the expected parameters and a lambda that scripts a reply and makes the call. Further
 * tests reply with literal XML: one reads the header and lines of a return, another reads the
 * quantity already returned under the ConComaDecimal fixture. The last test needs no fake, as it
 * parses rows straight from text and looks up names in the operation tables.
 */
#include "LlamadasServicio.h"

#include "services/ServicioWebEnviaDatosCorte.h"
#include "services/wsCortesCajaDevoluciones.h"
#include "services/wsDetalleCorteCajaDevolucion.h"
#include "services/wsDetalleDevolucion.h"
#include "services/wsDetalleDevolucionImpuestos.h"
#include "services/wsDevoluciones.h"
#include "services/wsSkims.h"
#include "services/wsTurnos.h"
#include "services/wspoliticasdevoluciones.h"

namespace {

using namespace std::string_view_literals;

// Serves as the start of date ranges and as the opening of a shift, with Cierre as the end of
// both. The two differ in their time, so swapped arguments would show up in the expected
// parameters.
const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));
const QDateTime Cierre(QDate(2024, 5, 1), QTime(21, 0, 0));
// Passed as the CONTPAQ sending date of a return whose EnviadoACONTPAQ is false; it must go out as
// 1900-01-01T00:00:00 and not be dropped or left empty.
const QDateTime Enero1900(QDate(1900, 1, 1), QTime(0, 0));

// The first eight operations of the returns service take the password before the user name.
QStringList ClaveAntesQueUsuario(const QStringList& propios)
{
    // The fixture logs in with " Cuenta1 ", "cajero" plus a tab, and " secreta ", so these texts
    // also require the surrounding blanks to be removed. Rows at positions 2 and 4 of the
    // operation table use this order; CancelarDevolucion, at position 8, is already past the first
    // eight and uses ConCredenciales.
    return QStringList { "licencia=Cuenta1", "clave=secreta", "usuario=cajero",
        "idDispositivo=WINDOWS" }
    + propios;
}

wsDevoluciones::wsDevolucionesSoap Devoluciones()
{
    return wsDevoluciones::GetwsDevolucionesSoap();
}

wsDetalleDevolucion::wsDetalleDevolucionSoap Detalles()
{
    return wsDetalleDevolucion::GetwsDetalleDevolucionSoap();
}

wsDetalleCorteCajaDevolucion::wsDetalleCorteCajaDevolucionSoap DetallesCorte()
{
    return wsDetalleCorteCajaDevolucion::GetwsDetalleCorteCajaDevolucionSoap();
}

// Shared by the three rows that read returns, so a change here alters the reply and the expected
// row of all of them.
void LlenarDevolucion(wsDevoluciones::clDevoluciones& f)
{
    f.IdDevolucion = 900;
    f.Serie = "DV";
    f.Folio = 12;
    // Given as text to hold the two decimals; a double would reduce 116.00 to 116.
    f.ImporteTotal = soap::Decimal::DesdeTexto("116.00"sv);
    // Explicitly UTC, unlike Momento, so the rows also cover a date that carries its zone through
    // the reply.
    f.FechaHoraAlta = QDateTime(QDate(2024, 5, 1), QTime(16, 20, 30), Qt::UTC);
    f.CorteCaja = true;
}

// Shared by the rows for cancelled and not cancelled details. The fake returns what it is given,
// so Baja stays true in both: the rows check the call and the reading of the reply, not any
// filtering by the service.
void LlenarLineaCorte(wsDetalleCorteCajaDevolucion::clDetalleCorteCajaDevolucionConDetDevolucion& f)
{
    f.IdCorteCajaDevolucion = 31;
    f.DescripProducto = "Jabón";
    f.Cantidad = soap::Decimal::DesdeTexto("1.5"sv);
    f.Baja = true;
    f.NumeroProducto = "P-1";
}

// Columns are the case name, endpoint, table of operation names, position in it counted from 0,
// expected parameters and check. The expected parameters follow the argument order of the call,
// which differs even between similar operations.
const CasoLlamada Casos[] = {
    { { "AgregarDevolucionRetornaIdIntegrada" }, "wsDevoluciones.asmx", wsDevoluciones::Operaciones,
        2,
        ClaveAntesQueUsuario({ "IdAlmacen=4", "IdCliente=15", "IdVendedor=9",
            "IdEstatusDevolucion=2", "SubTotal=100", "ImporteTotal=116.5", "ImporteImpuestos=0",
            "ImporteImpuestoEspeciales=0", "CantidadProductos=2.5", "Referencia=", "EnUso=false",
            "IdUsuarioEnUso=33", "IdDocumentoCONTPAQ=0", "EnviadoACONTPAQ=false",
            "FechaHoraEnviadoCONTPAQ=1900-01-01T00:00:00", "IdUsuarioEnviaCONTPAQ=0",
            "PorcDescuento=0.00001", "ImporteDescuento=0", "Observaciones=Caja dañada",
            "ClaveMonedaExtranjera=USD", "ValorTipoCambio=17.25", "IdRazonDevolucion=3", "Serie=DV",
            "Folio=12", "IdCaja=6", "CorteCaja=false" }),
        UnaRespuesta([] {
            // The doubles show the number format expected on the wire: 100.0 goes as 100, 116.5
            // keeps its decimal, and 0.00001 must appear in full rather than as 1e-05. Booleans go
            // as the words true and false.
            return Devoluciones().AgregarDevolucionRetornaIdIntegrada(4, 15, 9, 2, 100.0, 116.5,
                0.0, 0.0, 2.5, "", false, 33, 0, false, Enero1900, 0, 0.00001, 0.0, "Caja dañada",
                "USD", 17.25, 3, "DV", 12, 6, false);
        }) },
    { { "ActualizarCorteCajaDevolucion" }, "wsDevoluciones.asmx", wsDevoluciones::Operaciones, 4,
        ClaveAntesQueUsuario({ "IdDevolucion=900", "CorteCaja=true" }),
        UnaRespuesta([] { return Devoluciones().ActualizarCorteCajaDevolucion(900, true); }) },
    { { "CancelarDevolucion" }, "wsDevoluciones.asmx", wsDevoluciones::Operaciones, 8,
        ConCredenciales({ "IdDevolucion=900" }, "VUR Uduverededar"),
        UnaRespuesta([] { return Devoluciones().CancelarDevolucion(900); }) },
    { { "ObtenerDevolucion" }, "wsDevoluciones.asmx", wsDevoluciones::Operaciones, 17,
        ConCredenciales({ "idDevolucion=900" }),
        UnaFila<wsDevoluciones::clDevoluciones>(
            LlenarDevolucion, [] { return Devoluciones().ObtenerDevolucion(900); }) },
    { { "ObtenerDevolucionesPorFechasPorAlmacenPorVendedorSinCorteCaja" }, "wsDevoluciones.asmx",
        wsDevoluciones::Operaciones, 23,
        ConCredenciales({ "FechaInicial=2024-05-01T10:20:30", "FechaFinal=2024-05-01T21:00:00",
            "IdAlmacen=4", "IdVendedor=9", "IdEstatusDevolucion=2" }),
        UnaFila<wsDevoluciones::clDevoluciones>(LlenarDevolucion,
            [] {
                // Here the order after the dates is warehouse 4, seller 9, status 2. The next
                // operation takes the status before the warehouse, so its arguments cannot be
                // copied from this one.
                return Devoluciones().ObtenerDevolucionesPorFechasPorAlmacenPorVendedorSinCorteCaja(
                    Momento, Cierre, 4, 9, 2);
            }) },
    { { "ObtenerDevolucionesPorFechasPorIdAlmacen" }, "wsDevoluciones.asmx",
        wsDevoluciones::Operaciones, 22,
        ConCredenciales({ "FechaInicial=2024-05-01T10:20:30", "FechaFinal=2024-05-01T21:00:00",
            "IdEstatusDevolucion=2", "IdAlmacen=4" }),
        UnaFila<wsDevoluciones::clDevoluciones>(LlenarDevolucion,
            [] {
                // Status 2 comes before warehouse 4. Both are integers, so the compiler would
                // accept them swapped; only the expected IdEstatusDevolucion=2 and IdAlmacen=4
                // tell them apart.
                return Devoluciones().ObtenerDevolucionesPorFechasPorIdAlmacen(
                    Momento, Cierre, 2, 4);
            }) },
    { { "ObtenerDetalleDevolucion" }, "wsDetalleDevolucion.asmx", wsDetalleDevolucion::Operaciones,
        8, ConCredenciales({ "idDevolucion=900" }),
        UnaFila<wsDetalleDevolucion::clDetalleDevolucion>(
            [](auto& f) {
                f.IdDetalleDevolucion = 901;
                f.NumeroProducto = "P-1";
                f.Producto = "Jabón";
                // Three decimals in this text and none in the next cover amounts written with and
                // without a fraction.
                f.Cantidad = soap::Decimal::DesdeTexto("2.500"sv);
                f.Importe = soap::Decimal::DesdeTexto("58"sv);
                f.FechaHoraCambio = Momento;
            },
            [] { return Detalles().ObtenerDetalleDevolucion(900); }) },
    { { "ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido" }, "wsDetalleDevolucion.asmx",
        wsDetalleDevolucion::Operaciones, 9,
        ConCredenciales({ "IdProducto=88", "IdDetallePedido=5001" }), UnaRespuesta([] {
            return Detalles().ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido(88, 5001);
        }) },
    { { "AgregarDetalleDevolucionIntegradoRetornaId" }, "wsDetalleDevolucion.asmx",
        wsDetalleDevolucion::Operaciones, 10,
        ConCredenciales({ "idDevolucion=4711", "idAlmacen=4", "idProducto=88", "cantidad=2.5",
            "precioUnitario=23.2", "porcDescuento=0", "porcDescuentoCliente=5",
            "porcDescuentoGlobal=0", "importeDescuento=0", "subTotal=50", "importe=58",
            "observaciones=", "idDetalleDocumentoCONTPAQ=0", "idUsuarioEnviaCONTPAQ=0",
            "FechaHoraEnviadoCONTPAQ=2024-05-01T10:20:30", "IdRazonDevolucion=3",
            "idDetallePedido=5001", "AgregarImpuestos=true", "DesglosarImpuestosCliente=false",
            "DesglosarImpuestosProducto=true", "CantidadFiscal=1", "ProductoInventariable=true",
            "CantidadBase=2.5", "FactorConversion=1", "ClaveUnidad=PZA", "ClaveUnidadBase=PZA",
            "ValorTipoCambioPrecioPrecioProducto=1", "ValorTipoCambio=17.25",
            "RFCCliente=XAXX010101000" }),
        UnaRespuesta([] {
            // The 29 arguments must line up with the list above, where runs of doubles and
            // booleans make a slip easy. The figures hang together: 2.5 units at 23.2 give the
            // importe 58, of which 50 is the subTotal. The flags go true, false, true, so
            // exchanging neighbours changes the result. CantidadFiscal is 1 while CantidadBase
            // repeats the quantity 2.5.
            return Detalles().AgregarDetalleDevolucionIntegradoRetornaId(4711, 4, 88, 2.5, 23.2,
                0.0, 5.0, 0.0, 0.0, 50.0, 58.0, "", 0, 0, Momento, 3, 5001, true, false, true, 1.0,
                true, 2.5, 1.0, "PZA", "PZA", 1.0, 17.25, "XAXX010101000");
        }) },
    { { "AgregarCorteCajaDevolucionRetornaId" }, "wsCortesCajaDevoluciones.asmx",
        wsCortesCajaDevoluciones::Operaciones, 1,
        ConCredenciales({ "IdAlmacen=4", "IdCaja=6", "ImporteTotal=1234.56",
            "CantidadDevoluciones=3", "ImporteTotalCancelado=0", "CantidadDevolucionesCanceladas=0",
            "FechaCorte=2024-05-01T21:00:00", "IdUsuarioRealizaCorte=33" }),
        UnaRespuesta([] {
            // Amount and count alternate: 1234.56 with 3 returns, then 0 with 0 cancelled ones.
            // The amounts are doubles and the counts integers, and both zeros go out as plain 0.
            return wsCortesCajaDevoluciones::GetwsCortesCajaDevolucionesSoap()
                .AgregarCorteCajaDevolucionRetornaId(4, 6, 1234.56, 3, 0.0, 0, Cierre, 33);
        }) },
    { { "ObtenerCortesCajaPorRangoFechasCorte" }, "wsCortesCajaDevoluciones.asmx",
        wsCortesCajaDevoluciones::Operaciones, 2,
        ConCredenciales({ "FechaIni=2024-05-01T10:20:30", "FechaFin=2024-05-01T21:00:00" }),
        UnaFila<wsCortesCajaDevoluciones::clCorteCajaDevolucion>(
            [](auto& f) {
                f.IdCorteCajaDevolucion = 31;
                f.ImporteTotal = soap::Decimal::DesdeTexto("1234.56"sv);
                f.CantidadDevolucionesCanceladas = 1;
                // The closing time, which is also the upper end of the range asked for below.
                f.FechaCorte = Cierre;
                f.UsuarioCambio = "gerente";
            },
            [] {
                return wsCortesCajaDevoluciones::GetwsCortesCajaDevolucionesSoap()
                    .ObtenerCortesCajaPorRangoFechasCorte(Momento, Cierre);
            }) },
    { { "AgregarDetalleCorteCajaDevolucion" }, "wsDetalleCorteCajaDevolucion.asmx",
        wsDetalleCorteCajaDevolucion::Operaciones, 0,
        ConCredenciales({ "IdCorteCajaDevolucion=31", "IdDevolucion=900" }),
        UnaRespuesta([] { return DetallesCorte().AgregarDetalleCorteCajaDevolucion(31, 900); }) },
    { { "ObtenerDetallesCorteCajaConDetalleDevolucionCancelados" },
        "wsDetalleCorteCajaDevolucion.asmx", wsDetalleCorteCajaDevolucion::Operaciones, 2,
        ConCredenciales({ "IdCorteCajaDevolucion=31" }),
        UnaFila<wsDetalleCorteCajaDevolucion::clDetalleCorteCajaDevolucionConDetDevolucion>(
            LlenarLineaCorte,
            [] {
                // Differs from the next row only in the operation called and its position, 2
                // against 3; the argument, row type and filler are the same.
                return DetallesCorte().ObtenerDetallesCorteCajaConDetalleDevolucionCancelados(31);
            }) },
    { { "ObtenerDetallesCorteCajaConDetalleDevolucionNoCancelados" },
        "wsDetalleCorteCajaDevolucion.asmx", wsDetalleCorteCajaDevolucion::Operaciones, 3,
        ConCredenciales({ "IdCorteCajaDevolucion=31" }),
        UnaFila<wsDetalleCorteCajaDevolucion::clDetalleCorteCajaDevolucionConDetDevolucion>(
            LlenarLineaCorte,
            [] {
                return DetallesCorte().ObtenerDetallesCorteCajaConDetalleDevolucionNoCancelados(31);
            }) },
    { { "AgregarTurno" }, "wsTurnos.asmx", wsTurnos::Operaciones, 3,
        ConCredenciales({ "FechaHoraAperturaCaja=2024-05-01T10:20:30",
            "FechaHoraCierreCaja=2024-05-01T21:00:00", "IdCorteCaja=77", "IdCaja=6" }),
        UnaRespuesta(
            [] { return wsTurnos::GetwsTurnosSoap().AgregarTurno(Momento, Cierre, 77, 6); }) },
    { { "AgregarSkimConMultimoneda" }, "wsSkims.asmx", wsSkims::Operaciones, 2,
        ConCredenciales(
            { "idTurno=40", "IdTipoSkim=1", "Fecha=2024-05-01T10:20:30", "IdConceptoSkim=2",
                "IdCaja=6", "Importe=500.75", "ClaveMoneda=USD", "ValorTipoCambio=17.25" }),
        UnaRespuesta([] {
            // 500.75 and 17.25 are exact in binary, so their text has no rounding digits. The
            // amount goes before the currency key and the exchange rate after it.
            return wsSkims::GetwsSkimsSoap().AgregarSkimConMultimoneda(
                40, 1, Momento, 2, 6, 500.75, "USD", 17.25);
        }) },
};

// Gives the test below both the fake central service and one table row; googletest creates a new
// instance, and so a new fake, for every row.
class DevolucionesTest : public ConCentral, public testing::WithParamInterface<CasoLlamada> { };

TEST_P(DevolucionesTest, EnviaParametrosEnOrdenYLeeLaRespuesta)
{
    ComprobarLlamada(central, GetParam());
}

// The prefix and the name from NombreCaso identify a row in the test output; googletest rejects
// duplicate names within the suite.
INSTANTIATE_TEST_SUITE_P(Llamadas, DevolucionesTest, testing::ValuesIn(Casos), NombreCaso);

// The return ticket reads the header's series, folio and UTC time and the lines' texts and
// amounts, by their element names.
TEST_F(ConCentral, TicketDeDevolucionLeeEncabezadoYLineasLiterales)
{
    // The first element carries only the status and message; the second is the return itself. The
    // date ends in Z, which marks it as UTC.
    central.ResponderXml("wsDevoluciones.asmx", "ObtenerDevolucion",
        SobreLiteral("ObtenerDevolucion",
            "<clDevoluciones><IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito"
            "</MensajeRespuesta></clDevoluciones>"
            "<clDevoluciones><IdRespuesta>0</IdRespuesta><IdDevolucion>900</IdDevolucion>"
            "<SubTotal>100</SubTotal><FechaHoraAlta>2024-05-01T16:20:30Z</FechaHoraAlta>"
            "<Serie>DV</Serie><Folio>12</Folio><CorteCaja>true</CorteCaja></clDevoluciones>"));
    // Replies are scripted per endpoint and operation, so both can be set up before either call is
    // made.
    central.ResponderXml("wsDetalleDevolucion.asmx", "ObtenerDetalleDevolucion",
        SobreLiteral("ObtenerDetalleDevolucion",
            "<clDetalleDevolucion><IdRespuesta>0</IdRespuesta></clDetalleDevolucion>"
            "<clDetalleDevolucion><IdRespuesta>0</IdRespuesta><NumeroProducto>P-1</NumeroProducto>"
            "<Producto>Jabón</Producto><Cantidad>2.5</Cantidad><SubTotal>50</SubTotal>"
            "<Importe>58.00</Importe><IdDetallePedido>5001</IdDetallePedido>"
            "</clDetalleDevolucion>"));

    const soap::RespuestaLista<wsDevoluciones::clDevoluciones> encabezado
        = Devoluciones().ObtenerDevolucion(900);
    const soap::RespuestaLista<wsDetalleDevolucion::clDetalleDevolucion> lineas
        = Detalles().ObtenerDetalleDevolucion(900);

    // Ends the test if the header has no rows, because the reference below would otherwise index
    // an empty list.
    ASSERT_TRUE(encabezado.ConFilas());
    const wsDevoluciones::clDevoluciones& d = encabezado.Filas()[0];
    EXPECT_EQ(d.Serie, "DV");
    EXPECT_EQ(d.Folio, 12);
    // QDateTime compares instants, so on a machine outside UTC this fails if the Z is ignored and
    // 16:20:30 is taken as local time.
    EXPECT_EQ(d.FechaHoraAlta, QDateTime(QDate(2024, 5, 1), QTime(16, 20, 30), Qt::UTC));
    EXPECT_TRUE(d.CorteCaja);
    // Checked apart from the header because the lines come from a second call with its own reply.
    ASSERT_TRUE(lineas.ConFilas());
    const wsDetalleDevolucion::clDetalleDevolucion& l = lineas.Filas()[0];
    EXPECT_EQ(l.NumeroProducto, "P-1");
    EXPECT_EQ(l.Producto, "Jabón");
    EXPECT_EQ(l.Cantidad.Texto(), "2.5");
    EXPECT_EQ(l.SubTotal.Texto(), "50");
    // The text keeps the decimals exactly as received: 58.00 does not become 58, while the
    // SubTotal sent as 50 gains none.
    EXPECT_EQ(l.Importe.Texto(), "58.00");
    EXPECT_EQ(l.IdDetallePedido, 5001);
}

// One reply for the quantity already returned and what must be read from it. The name comes from
// the CasoTabla base, which is why each entry starts with its own inner braces.
struct CasoCantidadDevuelta : CasoTabla {
    const char* respuesta; // the result element's content
    bool exitosa;
    double cantidad; // read when exitosa
};

// The first case has a fraction, where the separator matters; the second has a whole number and no
// message element. The third has status 1 together with the value 2, and must count as failed: the
// status decides, not the presence of a value.
const CasoCantidadDevuelta CasosCantidadDevuelta[] = {
    { { "ConPuntoDecimal" },
        "<idRespuesta>0</idRespuesta><mensajeRespuesta>Exito</mensajeRespuesta>"
        "<valorRespuesta>1.5</valorRespuesta>",
        true, 1.5 },
    { { "Entera" }, "<idRespuesta>0</idRespuesta><valorRespuesta>3</valorRespuesta>", true, 3 },
    { { "EstadoDistintoDeCeroAunqueTraigaValor" },
        "<idRespuesta>1</idRespuesta><mensajeRespuesta>Sin venta</mensajeRespuesta>"
        "<valorRespuesta>2</valorRespuesta>",
        false, 0 },
};

// Uses ConComaDecimal in place of ConCentral, so that the '.' in 1.5 is read while the comma is
// the decimal separator. It must still offer the fake as central.
class CantidadDevueltaTest : public ConComaDecimal,
                             public testing::WithParamInterface<CasoCantidadDevuelta> { };

// The quantity already returned is read with '.' as decimal separator whatever the regional
// settings.
TEST_P(CantidadDevueltaTest, LeeLaCantidadConPuntoDecimal)
{
    // Only the content of the result element varies per case; SobreLiteral is given the operation
    // name along with it.
    central.ResponderXml("wsDetalleDevolucion.asmx",
        "ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido",
        SobreLiteral("ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido", GetParam().respuesta));

    const respuesta r = Detalles().ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido(88, 5001);

    // Prints the service's message on a mismatch, and stops there so that no value is read from a
    // reply judged wrongly.
    ASSERT_EQ(Exitosa(r), GetParam().exitosa) << r.mensajeRespuesta.toStdString();
    // A failed reply has no meaningful quantity, so the 2 in the third case is never converted.
    if (GetParam().exitosa) {
        EXPECT_DOUBLE_EQ(ValorComoNumero(r), GetParam().cantidad);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, CantidadDevueltaTest, testing::ValuesIn(CasosCantidadDevuelta), NombreCaso);

// The three units registered without a factory still describe their rows, so a reply of theirs
// reads into typed members.
TEST(DevolucionesSoloRegistradasTest, DescribenSusFilasYSusOperaciones)
{
    // Declared before parsing because LeerXml fills an existing object through its second
    // argument.
    wspoliticasdevoluciones::clPoliticaDevolucion politica;
    soap::LeerXml("<clPoliticaDevolucion><IdRespuesta>0</IdRespuesta>"
                  "<IdPoliticaDevolucion>2</IdPoliticaDevolucion>"
                  "<PoliticaDevolucion>DiasMaximos</PoliticaDevolucion><Valor>30</Valor>"
                  "<FechaHoraCambio>2024-05-01T10:20:30</FechaHoraCambio>"
                  "</clPoliticaDevolucion>",
        politica);
    wsDetalleDevolucionImpuestos::clDetalleDevolucionImpuesto impuesto;
    // The figures agree with each other: a Base of 50 at the rate 0.160000 gives the Importe 8.
    soap::LeerXml("<clDetalleDevolucionImpuesto><IdDetalleDevolucion>901</IdDetalleDevolucion>"
                  "<Tipo>Traslado</Tipo><Base>50</Base><Impuesto>002</Impuesto>"
                  "<TasaOCuota>0.160000</TasaOCuota><Importe>8</Importe>"
                  "<ClaveImpuesto>IVA</ClaveImpuesto></clDetalleDevolucionImpuesto>",
        impuesto);

    EXPECT_EQ(politica.IdPoliticaDevolucion, 2);
    // The policy's value is kept as text, so "30" is compared as a string, not as a number.
    EXPECT_EQ(politica.Valor, "30");
    // The element has no zone suffix, so it must be read as local time to equal Momento.
    EXPECT_EQ(politica.FechaHoraCambio, Momento);
    EXPECT_EQ(impuesto.Base.Texto(), "50");
    // All six decimals survive; passing through a double would leave 0.16.
    EXPECT_EQ(impuesto.TasaOCuota.Texto(), "0.160000");
    EXPECT_EQ(impuesto.ClaveImpuesto, "IVA");
    // The tables hold C strings, hence EXPECT_STREQ, which compares characters where EXPECT_EQ
    // would compare pointers. Positions count from 0, so these lines also fix the order of
    // entries: inserting one earlier shifts the names.
    EXPECT_STREQ(wspoliticasdevoluciones::Operaciones[1], "ModificarValorPoliticaDevolucion");
    EXPECT_STREQ(wsDetalleDevolucionImpuestos::Operaciones[3], "ObtenerDetalleDevolucionImpuestos");
    // For this unit only the operation table is checked; no row of it is parsed here.
    EXPECT_STREQ(ServicioWebEnviaDatosCorte::Operaciones[1], "AgregaDatosCortesPagosCompras");
}

}
