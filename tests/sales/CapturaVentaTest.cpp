/*
 * Drives the sale capture object with typed codes, the manual add button, a package code, a
 * product number and a layer choice, and checks the answer it gives together with the rows of its
 * model. Two case tables feed the parameterized suites, and the other tests are single scenarios
 * on the same base fixture. Calls go in through Captura() and results are read back through
 * Columna() or rowCount(), so a refusal has to show in the answer and also leave the grid
 * unchanged. Hooks, settings and central replies must be in place before the call that uses them.
 */
#include "CapturaVentaPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include "sales/LineaVenta.h"
#include "services/Respuesta.h"

namespace {

using Col = TModeloDatosVenta;

class CapturaVentaTest : public CapturaVentaPrueba { };

// Code entry

struct CasoCodigo : CasoTabla {
    const char* texto;
    TAccionCaptura accion;
    const char* cantidades; // column 11 of the rows, joined by "|"
    const char* mensaje; // a part of the answer's message
    // Whether the answer asks for the code box to be emptied. A refusal can do so too: 2*9999
    // clears it, while 75'01 alone leaves the text to be corrected.
    bool vaciar;
};

const CasoCodigo CasosCodigo[] = {
    { { "TresPorCodigoDeBarras" }, "3*7501", TAccionCaptura::Agregada, "3.00", "", true },
    { { "CodigoDeBarrasSolo" }, "7501", TAccionCaptura::Agregada, "1.00", "", true },
    { { "NumeroDeProducto" }, "P11", TAccionCaptura::Agregada, "1.00", "", true },
    { { "TercerTokenQueNoEsNumero" }, "2*7501*x", TAccionCaptura::Mensaje, "",
        "EConvertError Error al separar codigo producto : ", false },
    // A quantity goes before a barcode only: the refusal says so, and the code goes.
    { { "CantidadConCodigoDesconocido" }, "2*9999", TAccionCaptura::Mensaje, "",
        "9999 no es un código de barras: la cantidad con * solo se indica antes del código de "
        "barras del producto",
        true },
    { { "CodigoConComilla" }, "75'01", TAccionCaptura::Mensaje, "", "No se encontró el producto",
        false },
    { { "CantidadConCodigoConComilla" }, "2*75'01", TAccionCaptura::Mensaje, "",
        "75'01 no es un código de barras", true },
    { { "CodigoVacio" }, "", TAccionCaptura::Ninguna, "", "", false },
};

class EntradaCodigoTest : public CapturaVentaPrueba,
                          public ::testing::WithParamInterface<CasoCodigo> { };

TEST_P(EntradaCodigoTest, SeparaBuscaYAgrega)
{
    const CasoCodigo& c = GetParam();
    const TResultadoCaptura r = Captura().EntradaCodigo(c.texto, Entrada());

    EXPECT_EQ(r.Accion, c.accion);
    EXPECT_TRUE(r.Mensaje.contains(QString::fromUtf8(c.mensaje))) << r.Mensaje.toStdString();
    EXPECT_EQ(r.VaciarCodigo, c.vaciar);
    // One joined text checks both the number of rows and their quantities: 3*7501 must give a
    // single row of 3.00, not three rows of 1.00.
    EXPECT_EQ(Columna(Col::ColCantidadAceptada).join('|'), QString::fromUtf8(c.cantidades));
    // The sale's detail list and the grid have to grow together, on refusals as well as on
    // additions.
    EXPECT_EQ(venta.DetallesVentaActual.size(), std::size_t(Captura().Modelo().rowCount()));
    // A quote in the code, as in 75'01, must not break a query. A database error in the log fails
    // the case even when the answer's message matches.
    EXPECT_FALSE(bd.LogExcepciones().contains("EDatabaseError"));
}

INSTANTIATE_TEST_SUITE_P(Casos, EntradaCodigoTest, ::testing::ValuesIn(CasosCodigo), NombreCaso);

TEST_F(CapturaVentaTest, SinClienteNoSeBuscaNiSeAgrega)
{
    // The default-built entry carries no customer, so even 7501, which the table above adds, is
    // refused and stays in the code box.
    const TResultadoCaptura r = Captura().EntradaCodigo("7501", TEntradaVenta());

    EXPECT_EQ(r.Mensaje, "Indique un Cliente");
    EXPECT_EQ(r.Destino, TDestinoMensaje::ErrorCodigo);
    EXPECT_FALSE(r.VaciarCodigo);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
}

TEST_F(CapturaVentaTest, UnCodigoDeDosProductosSeOfreceYLaEleccionSeAgregaSinPreguntar)
{
    // Code 7502 fits two products, so nothing is added yet and both come back as candidates. Their
    // numbers are sorted before comparing, which keeps the test independent of the search order.
    const TResultadoCaptura r = Captura().EntradaCodigo("7502", Entrada());
    ASSERT_EQ(r.Accion, TAccionCaptura::ElegirProducto);
    QStringList numeros;
    for (const TProducto& p : r.Candidatos)
        numeros.append(p.NumeroProducto);
    numeros.sort();
    EXPECT_EQ(numeros, QStringList({ "7502", "P13" }));
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);

    // The choice is made by product id, 13 for P13, and adds the row directly instead of offering
    // the candidates again.
    const TResultadoCaptura elegido = Captura().ElegirProducto(13, Entrada(), false);

    EXPECT_EQ(elegido.Accion, TAccionCaptura::Agregada);
    EXPECT_EQ(Columna(Col::ColCodigo), QStringList({ "P13" }));
    EXPECT_EQ(Columna(Col::ColPrecioU), QStringList({ "$60.00" }));
}

// The add button of the manual tab

struct CasoBoton : CasoTabla {
    const char* codigo;
    const char* cantidad;
    const char* mensaje;
};

// Empty text and "dos" fail as a number format, while "0" parses and is refused later with a
// message of its own.
const CasoBoton CasosBoton[] = {
    { { "SinProducto" }, "", "1", "Indique un Producto" },
    { { "CantidadVacia" }, "P11", "", "El formato de cantidad no es correcto" },
    { { "CantidadQueNoEsNumero" }, "P11", "dos", "El formato de cantidad no es correcto" },
    { { "CantidadCero" }, "P11", "0", "Indique una Cantidad" },
};

class BotonAgregarTest : public CapturaVentaPrueba,
                         public ::testing::WithParamInterface<CasoBoton> { };

TEST_P(BotonAgregarTest, RevisaLaEntradaAntesDeAgregar)
{
    const CasoBoton& c = GetParam();
    const TResultadoCaptura r = Captura().AgregarProductoVenta(Manual(c.codigo, c.cantidad, "100"));

    EXPECT_EQ(r.Accion, TAccionCaptura::Mensaje);
    EXPECT_EQ(r.Mensaje, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.Destino, TDestinoMensaje::InfoProducto);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, BotonAgregarTest, ::testing::ValuesIn(CasosBoton), NombreCaso);

TEST_F(CapturaVentaTest, UnCodigoDePaqueteSoloLevantaLaBandera)
{
    QStringList paquetes;
    // The hook records its arguments, so the test can tell when a package is really added and with
    // which customer and quantity.
    ganchos.AgregarPaquete = [&](const QString& codigo, int cliente, int cantidad) {
        paquetes.append(QStringLiteral("%1 %2 %3").arg(codigo).arg(cliente).arg(cantidad));
        return codigo == u"PAQ1";
    };

    const TResultadoCaptura r = Captura().InsertaProducto("PAQ1", Entrada());
    EXPECT_EQ(r.Accion, TAccionCaptura::Paquete);
    EXPECT_EQ(paquetes, QStringList());
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);

    // Only the add button reaches the hook. It passes on customer 7 and the typed quantity 2,
    // recorded as "PAQ1 7 2"; InsertaProducto above left the list empty.
    EXPECT_EQ(
        Captura().AgregarProductoVenta(Manual("PAQ1", "2")).Accion, TAccionCaptura::Seleccion);
    EXPECT_EQ(paquetes, QStringList({ "PAQ1 7 2" }));
}

TEST_F(CapturaVentaTest, ElNumeroTecleadoPreparaLaEntrada)
{
    // Lower-case p11 finds P11. The answer brings the stored code and the formatted price for the
    // entry fields, and no row is made until the product is added.
    const TResultadoCaptura r = Captura().InsertaProducto("p11", Entrada());

    EXPECT_EQ(r.Accion, TAccionCaptura::Preparada);
    EXPECT_EQ(r.Codigo, "P11");
    EXPECT_EQ(r.Precio, "$100.00");
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
}

}

namespace {

TEST_F(CapturaVentaTest, LaEleccionDeCapaVaEnLaLineaSinRevisarExistencia)
{
    // Stock checking is on and the connection is reported as up, so the absence of requests below
    // is due to the layer choice and not to a disabled check.
    Ajuste("ValidarExistencia", "True");
    ganchos.HayInternet = [] { return true; };

    const TResultadoCaptura r
        = Captura().AgregarConEleccion("P11", 3, { 12, 0, "Serie: A1", {} }, Entrada());

    EXPECT_EQ(r.Accion, TAccionCaptura::Agregada);
    EXPECT_EQ(Columna(TModeloDatosVenta::ColCapaCaracteristica), QStringList({ "IdCapa: 12" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColObservaciones), QStringList({ "Serie: A1" }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColCantidad), QStringList({ "3.00" }));
    EXPECT_TRUE(central.Peticiones().empty());

    // The same product without a layer checks its stock and makes a row of its own.
    central.Responder("wsProductos.asmx", "ObtenerExistencia", respuesta { 0, "Exito", "9" });
    Captura().EntradaCodigo("7501", Entrada());
    EXPECT_EQ(
        Columna(TModeloDatosVenta::ColCapaCaracteristica), QStringList({ "IdCapa: 12", "0" }));
    EXPECT_EQ(central.Peticiones().size(), 1u);
}

}
