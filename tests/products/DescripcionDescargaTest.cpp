// A downloaded description is stored cut to its field's length, whatever the central sends.

#include "products/LNPaquetes.h"
#include "products/LNProductos.h"

#include "ProductosPrueba.h"
#include "core/downloads/LimitesDescarga.h"
#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"
#include "support/Casos.h"
#include "sync/RespuestasLista.h"

#include <gtest/gtest.h>

namespace {

// "ñ" is one character; "😀" is two (a surrogate pair).
struct CasoDescripcion : CasoTabla {
    QString enviada;
    QString guardada;
};

// Exactly at the limit in characters but 2000 bytes in UTF-8, so a cut that counted bytes would
// shorten it. It must stay defined above the table, which copies it during static initialisation.
const QString Mil = QString(1000, QChar(u'ñ'));

// The last two cases place a surrogate pair around position 1000. After 999 letters the pair would
// be split, so both halves go and 999 characters remain; after 998 it fits exactly, and just the
// "b" is dropped.
const CasoDescripcion casosDescripcion[] = {
    { { "Corta" }, "Martillo 16 oz", "Martillo 16 oz" },
    { { "JustoEnElLimite" }, Mil, Mil },
    { { "UnMegaDeTexto" }, QString(1 << 20, QChar(u'x')), QString(1000, QChar(u'x')) },
    { { "ElParQueCruzaElLimiteSeQuitaEntero" }, QString(999, QChar(u'a')) + QStringLiteral("😀b"),
        QString(999, QChar(u'a')) },
    { { "ElParQueTerminaEnElLimiteSeQueda" }, QString(998, QChar(u'a')) + QStringLiteral("😀b"),
        QString(998, QChar(u'a')) + QStringLiteral("😀") },
};

class DescripcionProductoTest : public ProductosPrueba,
                                public ::testing::WithParamInterface<CasoDescripcion> { };

TEST_P(DescripcionProductoTest, ElProductoGuardaSuDescripcionHastaMilCaracteres)
{
    auto p = Producto(21, "p-21", "750021");
    p.Descripcion = GetParam().enviada;
    // The list opens with a status element, and the product follows it; the tax reply holds its
    // status element alone.
    ResponderProductos({ EstadoProductos(), p });
    ResponderImpuestos({ EstadoImpuestos() });

    ASSERT_TRUE(LNProductos::InsertarDatosProductos(true, {}));

    EXPECT_EQ(LNProductos::ObtenerProductoPorIdProducto(21).Descripcion, GetParam().guardada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescripcionProductoTest, ::testing::ValuesIn(casosDescripcion), NombreCaso);

TEST_F(ProductosPrueba, UnPaqueteConUnaDescripcionEnormeLaGuardaCortadaYSeDescargaEntero)
{
    wsPaquetes::clPaquetes paquete;
    paquete.IdPaquete = 9;
    paquete.Codigo = "KIT-9";
    paquete.IdEmpresa = 1;
    paquete.Descripcion = QString(300'000, QChar(u'k'));
    central.Responder(
        "wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa", RespuestaCon(std::vector { paquete }));
    // The package has no components, but its detail download still needs an answer, here an empty
    // list.
    central.Responder("wsDetallePaquete.asmx", "ObtenerDetallesPaquete",
        RespuestaCon(std::vector<wsDetallePaquete::clDetallePaquete> {}));

    LNPaquetes::ActualizarPaquetes(1);

    // Of 300,000 characters 1000 are kept, and reading the character at position 1000 shows that
    // the text is filled up to the limit.
    EXPECT_EQ(bd.Filas("SELECT Codigo, length(Descripcion), substr(Descripcion, 1000, 1) FROM "
                       "IdsPaquetes WHERE IdPaqueteServidor = 9"),
        QStringList({ "KIT-9|1000|k" }));
}

}
