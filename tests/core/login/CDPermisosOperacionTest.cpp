/*
 * Checks how rows of IdsPermisosOperacion become yes or no answers from LNPermisosOperacion. A
 * table pairs a stored call with the rows to insert, and one parameterised body prepares the
 * seller, inserts the rows and compares the answer. A second fixture follows the side effect of
 * the cash cut check, the visibility of a button in ventana, and what each kind of check does once
 * the database is closed.
 */
#include "core/login/CDPermisosOperacion.h"
#include "core/login/LNPermisosOperacion.h"

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaCorteCaja.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using Verificacion = std::function<bool()>;

// Wrapping each check in a callable with no arguments delays the call until the test has inserted
// its rows. These objects must stand above casosPermiso, which copies them during static
// initialisation.
const Verificacion UnidadVenta
    = [] { return LNPermisosOperacion::ValidarPermisoCapturarUnidadVenta(7); };
const Verificacion Precio
    = [] { return LNPermisosOperacion::ValidarPermisoCambiarPrecioProducto(7); };
const Verificacion DescuentoGlobal
    = [] { return LNPermisosOperacion::ValidarPermisoDescuentoGlobal(7); };
const Verificacion DescuentoProducto
    = [] { return LNPermisosOperacion::ValidarPermisoDescuentoProducto(7); };
// No user id is passed here, so the answer depends on the seller that the stored station data
// leads to.
const Verificacion CorteCaja = [] { return LNPermisosOperacion::ValidarPermisoCorteCaja(); };

struct CasoPermiso : CasoTabla {
    Verificacion verificar;
    // Rows of IdsPermisosOperacion: IdUsuario, Nombre, Descripcion, Referencia, TienePermiso.
    const char* filas;
    bool esperado;
};

// The checks differ in detail. A TienePermiso of 2 grants the price change but not the cash cut;
// with two matching rows the first decides for the price, the last for the cash cut. The global
// discount also needs its text in Descripcion, not just in Nombre.
const CasoPermiso casosPermiso[] = {
    { { "UnidadVentaConcedida" }, UnidadVenta,
        "(7, 'Capturar productos con Unidad de Venta', '', '', 1)", true },
    { { "UnidadVentaNegada" }, UnidadVenta,
        "(7, 'Capturar productos con Unidad de Venta', '', '', 0)", false },
    { { "UnidadVentaDeOtroUsuario" }, UnidadVenta,
        "(8, 'Capturar productos con Unidad de Venta', '', '', 1)", false },
    { { "PrecioConDosCuentaComoConcedido" }, Precio, "(7, 'Cambiar Precio Producto', '', '', 2)",
        true },
    { { "PrecioSinFila" }, Precio, "(7, 'Aplicar Descuento Producto', '', '', 1)", false },
    { { "PrimeraFilaDecide" }, Precio,
        "(7, 'Cambiar Precio Producto', '', '', 0), (7, 'Cambiar Precio Producto', '', '', 1)",
        false },
    { { "DescuentoGlobalConDescripcion" }, DescuentoGlobal,
        "(7, 'Aplicar Descuento Global', 'Aplicar Descuento Global', '', 1)", true },
    { { "DescuentoGlobalSinDescripcion" }, DescuentoGlobal,
        "(7, 'Aplicar Descuento Global', 'Descuento', '', 1)", false },
    { { "DescuentoProducto" }, DescuentoProducto, "(7, 'Aplicar Descuento Producto', '', '', 1)",
        true },
    { { "CorteCajaConcedido" }, CorteCaja, "(7, 'Corte', '', 'tbItemCorteCaja', 1)", true },
    { { "CorteCajaConDosNegado" }, CorteCaja, "(7, 'Corte', '', 'tbItemCorteCaja', 2)", false },
    { { "CorteCajaUltimaFilaDecide" }, CorteCaja,
        "(7, 'Corte', '', 'tbItemCorteCaja', 1), (7, 'Corte', '', 'tbItemCorteCaja', 0)", false },
    { { "CorteCajaDeOtroUsuario" }, CorteCaja, "(8, 'Corte', '', 'tbItemCorteCaja', 1)", false },
};

class PermisoOperacionTest : public EstacionPrueba,
                             public ::testing::WithParamInterface<CasoPermiso> { };

TEST_P(PermisoOperacionTest, RespondeSegunLasFilasDelUsuarioVendedor)
{
    JuanConVendedor();
    // The text is spliced in as a whole VALUES list, so one case can insert several rows, as
    // PrimeraFilaDecide does.
    bd.Ejecutar(QString("INSERT INTO IdsPermisosOperacion (IdUsuario, Nombre, Descripcion, "
                        "Referencia, TienePermiso) VALUES %1")
                    .arg(GetParam().filas));
    EXPECT_EQ(GetParam().verificar(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PermisoOperacionTest, ::testing::ValuesIn(casosPermiso), NombreCaso);

class CorteCajaTest : public EstacionPrueba {
protected:
    // The tests read isHidden() on this widget because it reports the widget's own hidden flag;
    // isVisible() would also depend on its parents being shown.
    QWidget* Boton() const { return ventana.tbItemCorteCaja->trectbtnConfirmaCorteDeCaja; }
};

TEST_F(CorteCajaTest, ElBotonSigueAlPermisoYSinFilaConservaSuEstado)
{
    // A quote in the user name reaches the look-up bound.
    EstablecerCredencialesServicio({ "cuenta1", "O'Brien", "x" });
    // The stored name is in lower case while the credentials say O'Brien, so the match must ignore
    // case. From there the data leads to Caja 1 and then to user 7.
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES ('o''brien', 'Caja 1')");
    bd.Ejecutar(
        "INSERT INTO idsInformacionVendedor (Caja, IdUsuarioVendedor) VALUES ('Caja 1', '7')");
    ContestadorMensajes mensajes;

    // Starting hidden shows that a check without a matching row leaves the button alone instead of
    // showing it.
    Boton()->setVisible(false);
    EXPECT_FALSE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    EXPECT_TRUE(Boton()->isHidden());

    // The value is written as text with blanks around it and must still count as granted.
    bd.Ejecutar("INSERT INTO IdsPermisosOperacion (IdUsuario, Referencia, TienePermiso) VALUES "
                "(7, 'tbItemCorteCaja', ' 1 ')");
    EXPECT_TRUE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    EXPECT_FALSE(Boton()->isHidden());

    // Now the button starts visible: without a row the answer is false again, yet the button stays
    // shown. Only a row with 0 hides it below.
    bd.Ejecutar("DELETE FROM IdsPermisosOperacion");
    EXPECT_FALSE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    EXPECT_FALSE(Boton()->isHidden());

    bd.Ejecutar("INSERT INTO IdsPermisosOperacion (IdUsuario, Referencia, TienePermiso) VALUES "
                "(7, 'tbItemCorteCaja', 0)");
    EXPECT_FALSE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    EXPECT_TRUE(Boton()->isHidden());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(CorteCajaTest, ErroresDelCorteSeMuestranYLosDeNombreSubenAlLlamador)
{
    // With the connection closed, the cash cut check turns the error into false, one message and a
    // log entry, while the price check lets the exception out.
    DatosBrivalaVR().Cerrar();
    ContestadorMensajes mensajes;

    EXPECT_FALSE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    // An ASSERT, because the next lines index the first message.
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(
        mensajes.Textos()[0].startsWith("EDatabaseError Error al obtener permiso corte caja : "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains(mensajes.Textos()[0]));

    EXPECT_THROW(LNPermisosOperacion::ValidarPermisoCambiarPrecioProducto(7), std::exception);
}

}
