/*
 * Checks how the outgoing mail account is fetched and read: the service call returns the reply's
 * content, and LeerDatosEnvioCorreos turns it into an optional record of five text fields. The
 * table varies what follows the schema in the result element and states which record, if any, must
 * come out. Two further tests cover a reply with no result element, which gives no record, and an
 * empty base address, which throws before a request is sent.
 */
#include "LlamadasServicio.h"

#include "services/DatosEnvioCorreos.h"
#include "services/MotorEnvioCorreoBrivalaSW.h"

namespace {

using namespace MotorEnvioCorreoBrivalaSW;

// The account as a data set answers it: its schema names the fields in attributes, the record
// sits in the diffgram.
constexpr char EsquemaDataSet[]
    = "<xs:schema id=\"NewDataSet\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
      "<xs:element name=\"Table\"><xs:complexType><xs:sequence>"
      "<xs:element name=\"ServidorSMTP\" type=\"xs:string\" minOccurs=\"0\"/>"
      "<xs:element name=\"UsaSSL\" type=\"xs:boolean\" minOccurs=\"0\"/>"
      "</xs:sequence></xs:complexType></xs:element></xs:schema>";

// `esperada` without a value means that the reply must yield no record, which differs from a
// record whose fields are empty.
struct CasoCuenta : CasoTabla {
    const char* contenido; // of the result element
    std::optional<TDatosEnvioCorreos> esperada;
};

// The first row has two Table records, and "otro" from the second must not appear; it also decodes
// "a&amp;b&lt;c" to "a&b<c" and keeps the port and the SSL flag as text. The second row uses
// another wrapper element and leaves out two fields, which read as "". In the last two the schema
// is all there is to search, and its field names in attributes must not pass for a record.
const CasoCuenta Casos[] = {
    { { "RegistroDelDataSet" },
        "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\">"
        "<NewDataSet xmlns=\"\"><Table diffgr:id=\"Table1\">"
        "<ServidorSMTP>smtp.example.com</ServidorSMTP><PuertoServidorSMTP>587"
        "</PuertoServidorSMTP><Email>envios@example.com</Email><ClaveEmail>a&amp;b&lt;c"
        "</ClaveEmail><UsaSSL>true</UsaSSL></Table>"
        "<Table diffgr:id=\"Table2\"><ServidorSMTP>otro</ServidorSMTP></Table>"
        "</NewDataSet></diffgr:diffgram>",
        TDatosEnvioCorreos { "smtp.example.com", "587", "envios@example.com", "a&b<c", "true" } },
    { { "RegistroSinClaveNiSSL" },
        "<Cuenta><ServidorSMTP>smtp.example.com</ServidorSMTP>"
        "<PuertoServidorSMTP>465</PuertoServidorSMTP><Email>e@example.com</Email></Cuenta>",
        TDatosEnvioCorreos { "smtp.example.com", "465", "e@example.com", "", "" } },
    { { "DiffgramVacio" },
        "<diffgr:diffgram xmlns:diffgr=\"urn:schemas-microsoft-com:xml-diffgram-v1\"/>",
        std::nullopt },
    { { "ResultadoVacio" }, "", std::nullopt },
};

class CuentaEnvioTest : public ConCentral, public testing::WithParamInterface<CasoCuenta> { };

// The request is checked before the record, so the rows that expect no record check it as well.
TEST_P(CuentaEnvioTest, LeeLosCincoCamposDelPrimerRegistroONinguno)
{
    const CasoCuenta& caso = GetParam();
    // Ties slot 8 of the operation list to this name, since the rest of the test spells the name
    // out and does not use the slot.
    EXPECT_STREQ(Operaciones[8], "ObtenerConfiguracionCuentaEnvioPorNickName");
    // The joined QByteArray is a temporary, but it lives until the end of this statement, and by
    // then SobreLiteral has copied its bytes into the envelope.
    central.ResponderXml("MotorEnvioCorreoBrivalaSW.asmx",
        "ObtenerConfiguracionCuentaEnvioPorNickName",
        SobreLiteral("ObtenerConfiguracionCuentaEnvioPorNickName",
            (QByteArray(EsquemaDataSet) + caso.contenido).constData()));

    // The leading space is deliberate input: the nickname must reach the service untrimmed, as
    // checked below.
    const std::optional<TDatosEnvioCorreos> cuenta = LeerDatosEnvioCorreos(
        GetService1Soap().ObtenerConfiguracionCuentaEnvioPorNickName(" Cuenta1", 3));

    const PeticionRecibida p = UnicaPeticion();
    // This service has its own base address, so ComprobarLlamada, which expects soap::Base::WSDL,
    // does not fit here.
    EXPECT_EQ(p.base, soap::Base::WSDLEnvioCorreos);
    EXPECT_EQ(p.endpoint, "MotorEnvioCorreoBrivalaSW.asmx");
    EXPECT_EQ(p.accionSoap, "http://tempuri.org/ObtenerConfiguracionCuentaEnvioPorNickName");
    // The list is exact: the four credentials that ConCredenciales puts before other operations'
    // parameters are not sent.
    EXPECT_EQ(p.Nombres(), QStringList({ "NickName", "IdSistema" }));
    EXPECT_EQ(Texto(p, "NickName"), " Cuenta1");
    EXPECT_EQ(Texto(p, "IdSistema"), "3");
    ASSERT_EQ(cuenta.has_value(), caso.esperada.has_value());
    // Past the ASSERT both optionals agree, so an empty one here is the expected result and there
    // are no fields to compare.
    if (!cuenta)
        return;
    EXPECT_EQ(cuenta->ServidorSMTP, caso.esperada->ServidorSMTP);
    EXPECT_EQ(cuenta->PuertoServidorSMTP, caso.esperada->PuertoServidorSMTP);
    EXPECT_EQ(cuenta->Email, caso.esperada->Email);
    EXPECT_EQ(cuenta->ClaveEmail, caso.esperada->ClaveEmail);
    EXPECT_EQ(cuenta->UsaSSL, caso.esperada->UsaSSL);
}

INSTANTIATE_TEST_SUITE_P(Respuestas, CuentaEnvioTest, testing::ValuesIn(Casos), NombreCaso);

TEST_F(ConCentral, CuentaEnvioSinElementoDeResultadoNoTraeRegistro)
{
    // The envelope is written out in full because SobreLiteral always adds a Result element, and
    // its absence is the case under test.
    central.ResponderXml("MotorEnvioCorreoBrivalaSW.asmx",
        "ObtenerConfiguracionCuentaEnvioPorNickName",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ObtenerConfiguracionCuentaEnvioPorNickNameResponse xmlns=\"http://tempuri.org/\"/>"
        "</soap:Body></soap:Envelope>");
    EXPECT_FALSE(LeerDatosEnvioCorreos(
        GetService1Soap().ObtenerConfiguracionCuentaEnvioPorNickName("Cuenta1", 3)));
}

TEST_F(ConCentral, CuentaEnvioSinDireccionBaseFallaSinLlegarAlServicio)
{
    // Must come before the call, which is expected to find no address for this base.
    soap::EstablecerDireccionBase(soap::Base::WSDLEnvioCorreos, QString());
    EXPECT_THROW(GetService1Soap().ObtenerConfiguracionCuentaEnvioPorNickName("Cuenta1", 3),
        soap::ETransporte);
    // The exception alone would not show when the call failed; an empty request list shows that
    // nothing reached the fake service.
    EXPECT_TRUE(central.Peticiones().empty());
}

}
