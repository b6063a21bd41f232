/*
 * Checks the invoicing, document type and CFD configuration clients against the fake central
 * service held by the fixture as `central`. The rows of the first table go through
 * ComprobarLlamada, which scripts a typed reply, makes the call, compares what was read with what
 * was sent, and then compares the request's parameters with the row. The remaining tests script
 * replies as literal XML, so they pin element order, escaping and absent elements without relying
 * on the serializer that the table rows use on both sides. In all of them the reply must be
 * scripted before the call is made.
 */
#include "LlamadasServicio.h"

#include "services/wsConfiguracionCFDs.h"
#include "services/wsFacturacionTimbrado.h"
#include "services/wsTiposDocumento.h"

namespace {

using namespace wsFacturacionTimbrado;

// Hour, minute and second are non-zero and all different, so a time part that is lost or swapped
// on the way changes the value compared.
const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));

// Shared by the "Facturar" row, which checks the request, and by FacturarTest, which checks how
// replies are read. The arguments are positional and follow the order of that row's parameter
// list, so a value changed here must be changed there too: the 7 in second place is expected as
// "IdEmpresa=7", and the 21 after "612" as "IdCiudad=21".
EResultado FacturarVenta()
{
    return GetwsFacturacionTimbradoSoap().Facturar("9001", 7, true, 15,
        "Pago en una sola exhibición", "PUE", "01", "Efectivo", "G03", "G03 - Gastos en general",
        "", 3, "Ana Pérez", "PEAA800101AB1", "ana@correo.mx", "612", 21, "Juárez", "10", "",
        "Centro", "Morelia", "58000", "", false, "", "", "", "", "", "", "", "", "");
}

// The number in each row is an index into the service's operation list. ComprobarLlamada takes the
// operation name from that slot, scripts the reply under it and expects the request to carry it,
// so slot 5 must hold "Facturar"; the name in the inner braces does not select the operation.
// Unqualified `Operaciones` is the invoicing service's, through the using directive, and the other
// two services qualify theirs.
const CasoLlamada Casos[] = {
    { { "ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente" }, "wsFacturacionTimbrado.asmx",
        Operaciones, 0, ConCredenciales({ "IdCliente=15" }), UnaRespuesta([] {
            // The argument must agree with the row's "IdCliente=15". The reply needs no filling
            // here because UnaRespuesta always sends id "4711" and expects 4711 back.
            return GetwsFacturacionTimbradoSoap()
                .ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente(15);
        }) },
    { { "ObtenerFormasPagosSAT" }, "wsFacturacionTimbrado.asmx", Operaciones, 1,
        ConCredenciales({}),
        UnaFila<EFormaPagoSAT>(
            [](auto& f) {
                // The row type is given explicitly to UnaFila because it cannot be deduced from a
                // lambda passed as a std::function parameter; naming it also lets the generic
                // lambda convert.
                f.Descripcion = "Efectivo";
                // The key is text, so its leading zero has to survive the round trip.
                f.c_FormaPago = "01";
            },
            [] { return GetwsFacturacionTimbradoSoap().ObtenerFormasPagosSAT(); }) },
    { { "ObtenerMetodosPagoSAT" }, "wsFacturacionTimbrado.asmx", Operaciones, 2,
        ConCredenciales({}),
        UnaFila<EMetodoPagoSAT>(
            [](auto& f) {
                f.Descripcion = "Pago en una sola exhibición";
                f.c_MetodoPago = "PUE";
            },
            [] { return GetwsFacturacionTimbradoSoap().ObtenerMetodosPagoSAT(); }) },
    { { "ObtenerRegimenesFiscalesSAT" }, "wsFacturacionTimbrado.asmx", Operaciones, 3,
        ConCredenciales({ "AplicaCFDi40=true" }),
        UnaFila<ERegimenFiscalSAT>(
            [](auto& f) {
                f.Descripcion = "Sueldos y salarios";
                f.c_RegimenFiscal = "605";
                f.AplicaPersonaFisica = true;
            },
            [] { return GetwsFacturacionTimbradoSoap().ObtenerRegimenesFiscalesSAT(true); }) },
    { { "ObtenerUsoCfdis" }, "wsFacturacionTimbrado.asmx", Operaciones, 4,
        ConCredenciales({ "AplicaCFDi40=false" }),
        UnaFila<EWUsoCFDI>(
            [](auto& f) {
                // Members left unset in this lambda still count: the comparison is between the XML
                // of the whole row sent and of the whole row read.
                f.c_usocfdi = "G03";
                f.aplicaPersonaMoral = true;
                f.fechaInicioVigencia = Momento;
                // The list of regimes travels as one string, comma and space included; the client
                // does not split it.
                f.regimenFiscalReceptor = "601, 603";
            },
            [] { return GetwsFacturacionTimbradoSoap().ObtenerUsoCfdis(false); }) },
    { { "Facturar" }, "wsFacturacionTimbrado.asmx", Operaciones, 5,
        ConCredenciales({ "IdPedidos=9001", "IdEmpresa=7", "ModificarDatosFacturacionCte=true",
            "IdCliente=15", "MetodoPago=Pago en una sola exhibición", "ClaveMetodoPago=PUE",
            "ClaveFormaPago=01", "DescripcionFormaPago=Efectivo", "ClaveUsoCFDI=G03",
            "DescripcionUsoCFDI=G03 - Gastos en general", "observacionesEnc=", "IdTipoDocumento=3",
            "RazonSocial=Ana Pérez", "RFC=PEAA800101AB1", "CorreoContacto=ana@correo.mx",
            "ClaveRegimenFiscal=612", "IdCiudad=21", "Calle=Juárez", "NoExt=10",
            "NoInt=", "Colonia=Centro", "Municipio=Morelia", "CodigoPostal=58000",
            "ReferenciaDomicilio=", "ComplementoSPC=false", "ComplementoSPCVersion=",
            "ComplementoSPCPermiso=", "ComplementoSPCCalle=", "ComplementoSPCNumeroExterior=",
            "ComplementoSPCNumeroInterior=", "ComplementoSPCColonia=", "ComplementoSPCLocalidad=",
            "ComplementoSPCReferencia=", "ComplementoSPCCodigoPostal=" }),
        UnObjeto<EResultado>(
            [](auto& r) {
                // Assigning a whole InfoEntidad is what gives the optional Info a value; its three
                // parts are the state, the message and the extra message.
                r.Info = InfoEntidad { EstadoEntidad::Correcto, "Factura A-12 timbrada", "" };
                r.Exito = true;
            },
            FacturarVenta) },
    { { "ObtenerTipoDocumentoPorDescripcion" }, "wsTiposDocumento.asmx",
        wsTiposDocumento::Operaciones, 0, ConCredenciales({ "Descripcion=VENTA" }),
        UnObjeto<wsTiposDocumento::EWTipoDocumento>(
            [](auto& t) {
                // The id is text in this type, while the configuration lookup takes the same id as
                // the number 3.
                t.IdTipoDocumento = "3";
                t.Descripcion = "VENTA";
                // UnObjeto sends a single object with no status element before it, so the status
                // message is set on the object itself.
                t.MensajeRespuesta = "Exito";
            },
            [] {
                return wsTiposDocumento::GetwsTiposDocumentoSoap()
                    .ObtenerTipoDocumentoPorDescripcion("VENTA");
            }) },
    { { "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc" }, "wsConfiguracionCFDs.asmx",
        wsConfiguracionCFDs::Operaciones, 0,
        ConCredenciales({ "IdEmpresa=7", "IdTipoDocumento=3", "IdTipoDocumentoVelto=1" }),
        UnObjeto<wsConfiguracionCFDs::EWConfiguracionCFDs>(
            [](auto& c) {
                c.IdConfiguracionCFD = 5;
                c.Version = "4.0";
                c.TipoDocumentoVelto = 1;
                c.FechaHoraCambio = Momento;
                c.CertificadosDePrueba = true;
                c.UrlImpresionDirecta = "http://impresion/";
            },
            [] {
                // The three ids differ, so swapping two of them would show up against
                // "IdEmpresa=7", "IdTipoDocumento=3" and "IdTipoDocumentoVelto=1".
                return wsConfiguracionCFDs::GetwsConfiguracionCFDsSoap()
                    .ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc(7, 3, 1);
            }) },
};

class FacturacionTest : public ConCentral, public testing::WithParamInterface<CasoLlamada> { };

// A failed ASSERT inside ComprobarLlamada returns from that helper and not from the test, so a
// statement added after it would still run.
TEST_P(FacturacionTest, EnviaParametrosEnOrdenYLeeLaRespuesta)
{
    ComprobarLlamada(central, GetParam());
}

// NombreCaso names each test after its row, and GoogleTest requires those names to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(Llamadas, FacturacionTest, testing::ValuesIn(Casos), NombreCaso);

// The document type and the CFD configuration come as one object with the status pair after
// the data members.
TEST_F(ConCentral, TipoDocumentoYConfiguracionTraenElEstadoTrasLosDatos)
{
    // Both replies are scripted up front; endpoint and operation tell them apart, so each call
    // below receives its own.
    central.ResponderXml("wsTiposDocumento.asmx", "ObtenerTipoDocumentoPorDescripcion",
        SobreLiteral("ObtenerTipoDocumentoPorDescripcion",
            "<IdTipoDocumento>3</IdTipoDocumento><Descripcion>VENTA</Descripcion>"
            "<IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito</MensajeRespuesta>"));
    central.ResponderXml("wsConfiguracionCFDs.asmx", "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
        SobreLiteral("ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
            "<IdConfiguracionCFD>5</IdConfiguracionCFD><Version>4.0</Version><Serie>A</Serie>"
            "<IdTipoDocumento>3</IdTipoDocumento><idEmpresa>7</idEmpresa>"
            "<TipoDocumentoVelto>1</TipoDocumentoVelto><CertificadosDePrueba>true"
            "</CertificadosDePrueba><UrlImpresionDirecta /><IdRespuesta>-1</IdRespuesta>"
            "<MensajeRespuesta>Sin certificado</MensajeRespuesta>"));

    const wsTiposDocumento::EWTipoDocumento tipo
        = wsTiposDocumento::GetwsTiposDocumentoSoap().ObtenerTipoDocumentoPorDescripcion("VENTA");
    const wsConfiguracionCFDs::EWConfiguracionCFDs configuracion
        = wsConfiguracionCFDs::GetwsConfiguracionCFDsSoap()
              .ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc(7, 3, 1);

    EXPECT_EQ(tipo.IdTipoDocumento, "3");
    EXPECT_EQ(tipo.Descripcion, "VENTA");
    EXPECT_EQ(tipo.IdRespuesta, 0);
    EXPECT_EQ(tipo.MensajeRespuesta, "Exito");
    EXPECT_EQ(configuracion.IdConfiguracionCFD, 5);
    EXPECT_EQ(configuracion.Version, "4.0");
    EXPECT_EQ(configuracion.idEmpresa, 7);
    EXPECT_EQ(configuracion.TipoDocumentoVelto, 1);
    EXPECT_TRUE(configuracion.CertificadosDePrueba);
    // A status of -1 neither throws nor discards the data: the same object still carries id 5 and
    // version "4.0" beside the error message.
    EXPECT_EQ(configuracion.IdRespuesta, -1);
    EXPECT_EQ(configuracion.MensajeRespuesta, "Sin certificado");
}

// The CFDI uses carry their status pair after the data members, in the status element too.
TEST_F(ConCentral, UsosCfdiTraenElEstadoTrasLosDatos)
{
    // The first EWUsoCFDI is the status element and the second is the data row, even though both
    // have the same element name and both carry a status pair.
    central.ResponderXml("wsFacturacionTimbrado.asmx", "ObtenerUsoCfdis",
        SobreLiteral("ObtenerUsoCfdis",
            "<EWUsoCFDI><aplicaPersonaFisica>false</aplicaPersonaFisica>"
            "<IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito</MensajeRespuesta></EWUsoCFDI>"
            "<EWUsoCFDI><c_usocfdi>G03</c_usocfdi><descripcion>Gastos en general</descripcion>"
            "<aplicaPersonaFisica>true</aplicaPersonaFisica>"
            "<aplicaPersonaMoral>false</aplicaPersonaMoral>"
            "<fechaInicioVigencia>2022-01-01T00:00:00</fechaInicioVigencia>"
            "<regimenFiscalReceptor>601, 605, 612</regimenFiscalReceptor>"
            "<IdRespuesta>0</IdRespuesta><MensajeRespuesta /></EWUsoCFDI>"));

    const soap::RespuestaLista<EWUsoCFDI> r = GetwsFacturacionTimbradoSoap().ObtenerUsoCfdis(true);

    // The message must come from the first element; the data row's own MensajeRespuesta is empty.
    EXPECT_EQ(r.Mensaje(), "Exito");
    ASSERT_TRUE(r.ConFilas());
    // Index 0 is the second element of the reply, since the status element is not counted as a
    // row. The ASSERT above keeps this from indexing an empty list.
    const EWUsoCFDI& uso = r.Filas()[0];
    EXPECT_EQ(uso.c_usocfdi, "G03");
    EXPECT_TRUE(uso.aplicaPersonaFisica);
    EXPECT_FALSE(uso.aplicaPersonaMoral);
    // The text has no zone offset, so it is expected to equal a QDateTime built in local time.
    EXPECT_EQ(uso.fechaInicioVigencia, QDateTime(QDate(2022, 1, 1), QTime(0, 0)));
    EXPECT_EQ(uso.regimenFiscalReceptor, "601, 605, 612");
}

// `exito` and `conInfo` are independent: a rejected invoice can still bring an Info that explains
// why. The base part comes first in the initializer, hence the inner braces around each row's
// name.
struct CasoFacturar : CasoTabla {
    const char* resultado; // content of FacturarResult
    bool exito;
    bool conInfo;
    EstadoEntidad estado; // read when conInfo
    const char* mensaje; // read when conInfo
};

// The first row checks that escaped markup is decoded exactly once and stays text: "&lt;br /&gt;"
// becomes "<br />" inside the message, not a child element. In the last row the state and message
// are placeholders that the test does not read.
const CasoFacturar CasosFacturar[] = {
    { { "TimbradaConSaltosEscapados" },
        "<Info><Estado>Correcto</Estado><Mensaje>Factura A-12&lt;br /&gt;timbrada</Mensaje>"
        "<MensajeExtra /></Info><Exito>true</Exito>",
        true, true, EstadoEntidad::Correcto, "Factura A-12<br />timbrada" },
    { { "RechazadaConTokenInvalido" },
        "<Info><Estado>Token_Invalido</Estado><Mensaje>Sesión vencida</Mensaje>"
        "<MensajeExtra>401</MensajeExtra></Info><Exito>false</Exito>",
        false, true, EstadoEntidad::Token_Invalido, "Sesión vencida" },
    { { "SinInfo" }, "<Exito>false</Exito>", false, false, EstadoEntidad::Correcto, "" },
};

// A fixture of its own is needed because its parameter type differs from that of FacturacionTest.
class FacturarTest : public ConCentral, public testing::WithParamInterface<CasoFacturar> { };

// The stamping result: the success flag, and the message and state of the nested Info, whose
// absence reads as no Info.
TEST_P(FacturarTest, LeeExitoYElInfoAnidado)
{
    const CasoFacturar& caso = GetParam();
    central.ResponderXml(
        "wsFacturacionTimbrado.asmx", "Facturar", SobreLiteral("Facturar", caso.resultado));

    const EResultado r = FacturarVenta();

    EXPECT_EQ(r.Exito, caso.exito);
    // Stops the test when the presence of Info is not the expected one, so the dereferences below
    // are reached only with a value in place.
    ASSERT_EQ(r.Info.has_value(), caso.conInfo);
    if (caso.conInfo) {
        EXPECT_EQ(r.Info->Estado, caso.estado);
        // The table holds UTF-8 bytes; read as Latin-1, the "ó" of "Sesión vencida" would turn
        // into two characters.
        EXPECT_EQ(r.Info->Mensaje, QString::fromUtf8(caso.mensaje));
    }
}

INSTANTIATE_TEST_SUITE_P(Resultados, FacturarTest, testing::ValuesIn(CasosFacturar), NombreCaso);

}
