/*
 * Checks the clients for packages, package details, product layers and product characteristics
 * against the fake central service. The table mixes two reply shapes: lists whose first element is
 * a status, handled by UnaFila, and value tuples with the status in Item1 and Item2 and the rows
 * in Item3, handled by UnaTupla. ComprobarLlamada runs each row and then checks the request it
 * produced. The tests after the table use literal XML to pin where rows start, how decimals keep
 * their digits, and what a missing tuple or a missing nested object turns into.
 */
#include "LlamadasServicio.h"

#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"
#include "services/wsProductosCapas.h"
#include "services/wsProductosCaracteristicas.h"

namespace {

using namespace wsProductosCapas;
using namespace wsProductosCaracteristicas;

const QDateTime Momento(QDate(2024, 5, 1), QTime(10, 20, 30));

// Building from text keeps amounts such as "99.90" out of binary floating point, which cannot hold
// them exactly.
soap::Decimal Dec(const char* texto)
{
    return soap::Decimal::DesdeTexto(std::string_view(texto));
}

// Answers a value tuple with one stock row and checks that the tuple read is the one sent.
template <class Tupla, class Fila>
Prueba UnaTupla(std::function<void(Fila&)> llenar, std::function<Tupla()> llamar)
{
    // The callbacks are captured by value because the returned Prueba is stored in the table and
    // runs long after this function has returned.
    return
        [llenar, llamar](FakeCentral& central, const QString& endpoint, const QString& operacion) {
            // Item3 starts with one default row, which the next line fills in place; `front()`
            // relies on that row being there.
            Tupla tupla { 0, QStringLiteral("Exito"), { Fila() } };
            llenar(tupla.Item3.front());
            central.Responder(endpoint, operacion, tupla);

            const Tupla leida = llamar();

            // A failure here leaves this lambda only, so ComprobarLlamada still goes on to check
            // the request.
            ASSERT_EQ(leida.Item3.size(), 1u);
            // Comparing the XML of the whole tuple covers the status code and message along with
            // the row. The root name "tupla" just has to be the same on both sides.
            EXPECT_EQ(soap::EscribirXml("tupla", leida), soap::EscribirXml("tupla", tupla));
        };
}

// Both product namespaces are opened by using directives and both declare `Operaciones`, so the
// rows must qualify it; the bare name would be ambiguous. As in any CasoLlamada table, the number
// is the operation's slot in that list.
const CasoLlamada Casos[] = {
    { { "ObtenerPaquetesPorEmpresa" }, "wsPaquetes.asmx", wsPaquetes::Operaciones, 1,
        ConCredenciales({ "idEmpresa=3" }),
        UnaFila<wsPaquetes::clPaquetes>(
            [](auto& f) {
                f.IdPaquete = 50;
                f.Codigo = "KIT-1";
                f.PrecioUnitario = Dec("99.90");
                f.Precio10 = Dec("80");
                f.DefinirCamposExtra = true;
            },
            [] { return wsPaquetes::GetwsPaquetesSoap().ObtenerPaquetesPorEmpresa(3); }) },
    { { "ObtenerPaquetesImpuestosPorEmpresa" }, "wsPaquetes.asmx", wsPaquetes::Operaciones, 2,
        ConCredenciales({ "idEmpresa=3" }),
        UnaFila<wsPaquetes::clPaqueteImpuesto>(
            [](auto& f) {
                f.IdPaquete = 50;
                f.Impuesto = "IVA";
                f.TasaOCuota = Dec("0.160000");
                f.Orden = 1;
            },
            [] { return wsPaquetes::GetwsPaquetesSoap().ObtenerPaquetesImpuestosPorEmpresa(3); }) },
    { { "ObtenerDetallesPaquete" }, "wsDetallePaquete.asmx", wsDetallePaquete::Operaciones, 0,
        ConCredenciales({ "idPaquete=50" }),
        UnaFila<wsDetallePaquete::clDetallePaquete>(
            [](auto& f) {
                f.IdPaquete = 50;
                f.IdProducto = 8;
                f.Cantidad = Dec("2");
                f.ImpuestosRetenidos = Dec("0.5");
            },
            [] {
                return wsDetallePaquete::GetwsDetallePaqueteSoap().ObtenerDetallesPaquete(50);
            }) },
    { { "ObtenerCapasProductosPorEmpresa" }, "wsProductosCapas.asmx", wsProductosCapas::Operaciones,
        1, ConCredenciales({ "idEmpresa=3" }),
        UnaFila<clProductoCapa>(
            [](auto& f) {
                f.IdProductoCapa = 21;
                f.ControlExistencia = "Lotes";
                f.NumeroLote = "L-9";
                f.FechaHoraCaducidad = Momento;
                f.Baja = true;
            },
            [] { return GetwsProductosCapasSoap().ObtenerCapasProductosPorEmpresa(3); }) },
    { { "ObtenerExistenciasPorEmpresa" }, "wsProductosCapas.asmx", wsProductosCapas::Operaciones, 4,
        ConCredenciales({ "idEmpresa=3" }),
        UnaTupla<ValueTupleOfInt32StringListOfEExistenciasProductoCapa, EExistenciasProductoCapa>(
            [](auto& f) {
                // This fills the row inside Item3; the tuple's status is set by UnaTupla. Both the
                // tuple type and the row type are spelled out because neither can be deduced from
                // the lambdas.
                f.IdAlmacen = 2;
                f.IdProductoCapa = 21;
                f.Existencia = Dec("12.5");
            },
            [] { return GetwsProductosCapasSoap().ObtenerExistenciasPorEmpresa(3); }) },
    { { "ObtenerCaracteristicasProductosPorEmpresa" }, "wsProductosCaracteristicas.asmx",
        wsProductosCaracteristicas::Operaciones, 1, ConCredenciales({ "idEmpresa=3" }),
        UnaFila<clProductoCaracteristica>(
            [](auto& f) {
                f.IdProductoCaracteristica = 31;
                // The nested object is optional and must be given a value before its members are
                // set through `->`. The second and third stay empty, so the comparison also covers
                // objects that are not there.
                f.Cararteristica1 = clCaracteristicas();
                f.Cararteristica1->IdCaracteristica = 4;
                f.Cararteristica1->ClaveCaracteristica = "ROJ";
                f.PrecioUnitarioCaracteristica = Dec("15.75");
            },
            [] {
                return GetwsProductosCaracteristicasSoap()
                    .ObtenerCaracteristicasProductosPorEmpresa(3);
            }) },
    { { "ObtenerExistenciasPorEmpresa" }, "wsProductosCaracteristicas.asmx",
        wsProductosCaracteristicas::Operaciones, 4, ConCredenciales({ "idEmpresa=3" }),
        UnaTupla<ValueTupleOfInt32StringListOfEExistenciasProductoCaracteristica,
            EExistenciasProductoCaracteristica>(
            [](auto& f) {
                f.IdAlmacen = 2;
                f.IdProductoCaracteristica = 31;
                // Stock can be negative in the data, so the sign has to survive the round trip as
                // well.
                f.Existencia = Dec("-1.5");
            },
            [] { return GetwsProductosCaracteristicasSoap().ObtenerExistenciasPorEmpresa(3); }) },
};

class PaquetesTest : public ConCentral, public testing::WithParamInterface<CasoLlamada> { };

TEST_P(PaquetesTest, EnviaParametrosEnOrdenYLeeLaRespuesta)
{
    ComprobarLlamada(central, GetParam());
}

// Two services share an operation name: the endpoint tells the rows apart.
INSTANTIATE_TEST_SUITE_P(Llamadas, PaquetesTest, testing::ValuesIn(Casos), [](const auto& info) {
    // ObtenerExistenciasPorEmpresa appears in two rows, and GoogleTest rejects repeated names, so
    // the service goes in front. The cut at the first dot turns "wsProductosCapas.asmx" into
    // "wsProductosCapas", giving "wsProductosCapas_ObtenerExistenciasPorEmpresa"; a dot is not
    // allowed in a test name.
    return QString::fromLatin1(info.param.endpoint).section(u'.', 0, 0).toStdString() + "_"
        + info.param.nombre;
});

// Unlike the lists read as RespuestaLista, Item3 has no leading status element, so its first
// element is already data and two elements must give two rows.
TEST_F(ConCentral, ExistenciasDeCapasTraenFilasDesdeElPrimerElemento)
{
    central.ResponderXml("wsProductosCapas.asmx", "ObtenerExistenciasPorEmpresa",
        SobreLiteral("ObtenerExistenciasPorEmpresa",
            "<Item1>0</Item1><Item2>Exito</Item2><Item3>"
            "<EExistenciasProductoCapa><IdAlmacen>2</IdAlmacen><IdProductoCapa>21</IdProductoCapa>"
            "<Existencia>12.50</Existencia></EExistenciasProductoCapa>"
            "<EExistenciasProductoCapa><IdAlmacen>3</IdAlmacen><IdProductoCapa>22</IdProductoCapa>"
            "<Existencia>0</Existencia></EExistenciasProductoCapa></Item3>"));

    const ValueTupleOfInt32StringListOfEExistenciasProductoCapa r
        = GetwsProductosCapasSoap().ObtenerExistenciasPorEmpresa(3);

    ASSERT_EQ(r.Item3.size(), 2u);
    EXPECT_EQ(r.Item3[0].IdProductoCapa, 21);
    // Compared as text to show that the trailing zero is kept: "12.50" must not become "12.5".
    EXPECT_EQ(r.Item3[0].Existencia.Texto(), "12.50");
    EXPECT_EQ(r.Item3[1].IdAlmacen, 3);
}

// A response without its result element is an error for a tuple and throws EConversion; the caller
// does not get an empty stock list that could be taken for a real answer.
TEST_F(ConCentral, ExistenciasSinTuplaSonError)
{
    central.ResponderXml("wsProductosCaracteristicas.asmx", "ObtenerExistenciasPorEmpresa",
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ObtenerExistenciasPorEmpresaResponse xmlns=\"http://tempuri.org/\"/>"
        "</soap:Body></soap:Envelope>");
    EXPECT_THROW(
        GetwsProductosCaracteristicasSoap().ObtenerExistenciasPorEmpresa(3), soap::EConversion);
}

// Covers two ways of having no value: Cararteristica2 arrives marked as nil and Cararteristica3
// does not arrive at all. Both must read as an empty optional, not as an object with default
// members.
TEST_F(ConCentral, VarianteSinSegundaNiTerceraCaracteristicaLasDejaVacias)
{
    // The first element carries just a status and is not counted as a row, so the variant with id
    // 31 is row 0.
    central.ResponderXml("wsProductosCaracteristicas.asmx",
        "ObtenerCaracteristicasProductosPorEmpresa",
        SobreLiteral("ObtenerCaracteristicasProductosPorEmpresa",
            "<clProductoCaracteristica><IdRespuesta>0</IdRespuesta></clProductoCaracteristica>"
            "<clProductoCaracteristica><IdRespuesta>0</IdRespuesta>"
            "<IdProductoCaracteristica>31</IdProductoCaracteristica>"
            "<ControlExistencia>Caracteristicas</ControlExistencia>"
            "<Cararteristica1><IdRespuesta>0</IdRespuesta><IdCaracteristica>4</IdCaracteristica>"
            "<ClaveCaracteristica>ROJ</ClaveCaracteristica>"
            "<DescripcionCaracteristica>Rojo</DescripcionCaracteristica></Cararteristica1>"
            "<Cararteristica2 xsi:nil=\"true\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"
            "<PrecioUnitarioCaracteristica>15.75</PrecioUnitarioCaracteristica>"
            "<Baja>false</Baja></clProductoCaracteristica>"));

    const soap::RespuestaLista<clProductoCaracteristica> r
        = GetwsProductosCaracteristicasSoap().ObtenerCaracteristicasProductosPorEmpresa(3);

    ASSERT_TRUE(r.ConFilas());
    const clProductoCaracteristica& variante = r.Filas()[0];
    EXPECT_EQ(variante.ControlExistencia, "Caracteristicas");
    // An ASSERT and not an EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(variante.Cararteristica1.has_value());
    EXPECT_EQ(variante.Cararteristica1->IdCaracteristica, 4);
    EXPECT_EQ(variante.Cararteristica1->DescripcionCaracteristica, "Rojo");
    EXPECT_FALSE(variante.Cararteristica2.has_value());
    EXPECT_FALSE(variante.Cararteristica3.has_value());
    EXPECT_EQ(variante.PrecioUnitarioCaracteristica.Texto(), "15.75");
}

}
