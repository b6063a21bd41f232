#include "products/LNProductos.h"
#include "products/ProductosPrueba.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

const char* OperacionImpuestos = "ObtenerProductosImpuestosPorEmpresa";

// A reply of the full tax download around `contenido`, the result's content.
QByteArray SobreImpuestos(const QByteArray& contenido,
    const QByteArray& declaracion = "<?xml version=\"1.0\" encoding=\"utf-8\"?>")
{
    return declaracion
        + "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
          "<ObtenerProductosImpuestosPorEmpresaResponse xmlns=\"http://tempuri.org/\">"
          "<ObtenerProductosImpuestosPorEmpresaResult>"
          "<clProductoImpuestoComercial><IdRespuesta>0</IdRespuesta></clProductoImpuestoComercial>"
        + contenido
        + "</ObtenerProductosImpuestosPorEmpresaResult></"
          "ObtenerProductosImpuestosPorEmpresaResponse>"
          "</soap:Body></soap:Envelope>";
}

QByteArray FilaImpuesto(const QByteArray& impuesto, const QByteArray& atributos = "")
{
    return "<clProductoImpuestoComercial" + atributos
        + "><IdProductoImpuesto>1</IdProductoImpuesto><IdProducto>11</IdProducto>"
          "<Tipo>Traslado</Tipo><Impuesto>"
        + impuesto
        + "</Impuesto><TipoFactor>Tasa</TipoFactor><TasaOCuota>0.16</TasaOCuota>"
          "</clProductoImpuestoComercial>";
}

QByteArray Atributos(int n)
{
    QByteArray a;
    for (int i = 0; i < n; ++i)
        a += " a" + QByteArray::number(i) + "=\"1\"";
    return a;
}

struct CasoHostil : CasoTabla {
    QByteArray (*respuesta)();
    const char* mensaje; // what the log line of the failed call says
};

// Each crosses one cap, or is not in one encoding, right after a good row.
const CasoHostil casosHostiles[] = {
    { { "AnidamientoProfundo" },
        [] { return SobreImpuestos(FilaImpuesto("IVA") + QByteArray("<a>").repeated(100000)); },
        "La respuesta es demasiado grande para leerla: anida más de 64 elementos" },
    { { "TextoEnorme" },
        [] {
            return SobreImpuestos(FilaImpuesto("IVA") + FilaImpuesto(QByteArray(17 << 20, 'x')));
        },
        "La respuesta es demasiado grande para leerla: un texto pasa de 16.0 MB" },
    { { "EtiquetaSinCerrar" },
        [] { return SobreImpuestos(FilaImpuesto("IVA") + "<a " + QByteArray(70000, 'x')); },
        "La respuesta es demasiado grande para leerla: una etiqueta pasa de 64 KB" },
    // 4 MiB of 4-byte elements in one row: two parsed nodes of 64 bytes each, 1,048,576 x 128 =
    // 134,217,728 bytes, past the 100,663,296 of the reading budget.
    { { "FilaDeElementosDiminutos" },
        [] {
            return SobreImpuestos(
                FilaImpuesto("IVA") + FilaImpuesto(QByteArray("<z/>").repeated(1 << 20)));
        },
        "La respuesta es demasiado grande para leerla: leer el elemento "
        "<clProductoImpuestoComercial> tomaría más de 96.0 MB de memoria" },
    { { "DemasiadosAtributos" }, [] { return SobreImpuestos(FilaImpuesto("IVA", Atributos(65))); },
        "La respuesta es demasiado grande para leerla: un elemento trae más de 64 atributos" },
    // Declared UTF-8, then a byte of ISO-8859-1.
    { { "CambioDeCodificacion" },
        [] { return SobreImpuestos(FilaImpuesto("IVA") + FilaImpuesto("Caf\xE9")); },
        "(texto que no es UTF-8, posición" },
    { { "CodificacionNoAdmitida" },
        [] {
            return SobreImpuestos(
                FilaImpuesto("IVA"), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>");
        },
        "(codificación windows-1252 no admitida, posición" },
    { { "SegundaDeclaracion" },
        [] {
            return SobreImpuestos(
                FilaImpuesto("IVA") + "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>");
        },
        "(declaración XML fuera del principio, posición" },
    { { "DeclaracionDeTipo" },
        [] { return "<!DOCTYPE x [<!ENTITY e \"eeee\">]>" + SobreImpuestos(FilaImpuesto("&e;")); },
        "(declaración <!...> no admitida, posición" },
    // An external entity is never loaded: the document type is refused before it is read.
    { { "EntidadExterna" },
        [] {
            return "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                + SobreImpuestos(FilaImpuesto("&e;"));
        },
        "(declaración <!...> no admitida, posición" },
    { { "EntidadSinDeclarar" }, [] { return SobreImpuestos(FilaImpuesto("&e;")); },
        "Entity 'e' not defined" },
    { { "Utf16" },
        [] {
            const QString texto = QString::fromUtf8(SobreImpuestos(
                FilaImpuesto("IVA"), "<?xml version=\"1.0\" encoding=\"utf-16\"?>"));
            return QByteArray("\xFF\xFE")
                + QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2);
        },
        "(codificación utf-16 no admitida, posición" },
    // The parser holds a comment whole until its end, up to its own lookup limit (10,000,000).
    { { "ComentarioSinFin" },
        [] { return SobreImpuestos(FilaImpuesto("IVA") + "<!--" + QByteArray(11000000, 'c')); },
        "La respuesta es demasiado grande para leerla: un comentario o una sección CDATA pasa de" },
};

class RespuestaHostilTest : public ProductosPrueba,
                            public ::testing::WithParamInterface<CasoHostil> { };

// The full download of a product and its taxes, whose reply is hostile: refused with its
// reason in the log, nothing of it stored, the download marked failed.
TEST_P(RespuestaHostilTest, SeRechazaConSuMotivoYNadaSeGuarda)
{
    ResponderProductos({ EstadoProductos(), Producto(11, "P-11") });
    central.ResponderXml("wsComercial.asmx", OperacionImpuestos, GetParam().respuesta());

    LNProductos::InsertarDatosProductos(true, QDateTime());

    EXPECT_TRUE(Impuestos().isEmpty());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    const QString log = bd.LogExcepciones();
    EXPECT_TRUE(log.contains("Error al obtener Productos Impuestos: ")) << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8(GetParam().mensaje))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RespuestaHostilTest, ::testing::ValuesIn(casosHostiles), NombreCaso);

class ImpuestosGrandesTest : public ProductosPrueba { };

// A shop of 60,000 products with one IVA line each: its tax answer (about 27 MB) used to be
// refused whole. Every line is stored, and the newest product is charged its IVA.
TEST_F(ImpuestosGrandesTest, SesentaMilProductosRecibenSusImpuestos)
{
    constexpr int Cantidad = 60000;
    std::vector<wsComercial::clProductoComercial> productos { EstadoProductos() };
    std::vector<wsComercial::clProductoImpuestoComercial> impuestos { EstadoImpuestos() };
    for (int id = 1; id <= Cantidad; ++id) {
        productos.push_back(Producto(id, QByteArray("P-" + QByteArray::number(id)).constData()));
        impuestos.push_back(Impuesto(id, id, "IVA", "0.16"));
    }
    ResponderProductos(productos);
    ResponderImpuestos(impuestos);

    LNProductos::InsertarDatosProductos(true, QDateTime());

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga()) << bd.LogExcepciones().toStdString();
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsProductosImpuestos"), QStringList { "60000" });
    // Two pieces of 12.50: 25.00 x 0.16 = 4.00 of IVA.
    EXPECT_DOUBLE_EQ(LNProductos::CalcularTotalImpuestosProducto(Cantidad, 2, 25.00), 4.00);
}

}
