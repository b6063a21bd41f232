/*
 * Checks how single settings are read from the Configuraciones table for the company in session,
 * and how the stock check of a characteristic depends on one of them. A table of cases drives the
 * first half: a case may insert one row, calls one reader, compares its text or expects a
 * conversion error, and then looks at the exception log. The second half stores the
 * ValidarExistencia setting itself and hands in the stock as a function or as rows. Both fixtures
 * start the session before a reader is called.
 */
#include "core/settings/CDConfiguraciones.h"
#include "core/settings/LNConfiguraciones.h"

#include "core/BaseDatosTemporal.h"
#include "core/login/LNConfiguracion.h"
#include "platform/rtl/Errores.h"

#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// Company of the session in both fixtures. A row stored under Empresa + 1, that is 4, belongs to
// another company and must not be seen by the readers.
constexpr int Empresa = 3;

using Lector = QString (*)();

// Turns a flag into text, so that flags, numbers and messages can share the one expected column of
// the case table.
QString Texto(bool valor)
{
    return valor ? "true" : "false";
}

QString Retiros()
{
    return Texto(CDConfiguraciones::ObtenerSolicitarAutorizacionRetirosDepositos());
}
QString MasPorcentaje()
{
    // QString::number drops trailing zeros, so the stored 12.5 comes back as "12.5" and the
    // default as plain "0".
    return QString::number(CDConfiguraciones::ObtenerMasPorcentajeCostoProductoParaVenta());
}
QString MargenUtilidad()
{
    return Texto(CDConfiguraciones::ObtenerValidacionCostoProductoPorMargenUtilidad());
}
QString CostoParaVenta()
{
    return Texto(LNConfiguracion::ObtenerValidacionCostoProductoParaVenta());
}
QString CambioPrecio()
{
    // Takes the company as an argument, unlike the readers above, so the constant has to be the
    // company the row is stored under.
    return Texto(LNConfiguracion::ObtenerCambioPrecioProductoUnitario(Empresa));
}
QString EliminarProducto()
{
    return Texto(CDConfiguraciones::ObtenerSolicitarAutorizacionEliminarProductoDeVenta());
}
QString ContpaqIva()
{
    return Texto(LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(Empresa));
}
QString MensajeRetiros()
{
    return LNConfiguracion::ObtenerMensajeRetirosMaximoEnCaja();
}
QString DetalleEnCero()
{
    return Texto(LNConfiguracion::ObtenerPermitirPagarVentaConDetalleEn0());
}

struct CasoAjuste : CasoTabla {
    Lector leer;
    // Written to the Configuracion column exactly as given, blanks included.
    const char* clave;
    const char* valor; // nullptr: no row
    // Company the row is stored under; it has no effect when there is no row.
    int empresaFila;
    const char* esperado; // "error": the conversion error reaches the caller
    const char* log = ""; // start of the exception-log line, empty for none
};

// The leading blank is part of the key. RetirosClaveSinBlancoNoSeEncuentra stores the same key
// without it and gets the default, false, although its value is "-1".
const char* const Retiro = " SolicitarAutorizacionRetirosDepositos";
// Only the fixed start of the logged line; the test uses contains, so whatever comes after the
// colon is free to vary.
const char* const ErrorIva = "Error al obtener todos los productos en CONTPAQi tienen IVA. "
                             "LNConfiguraciones.ObtenerTodosLosProductosEnCONTPAQiTienenIVA: ";
const char* const ErrorCambio = "Error al obtener configuracion CambioPrecioProductoUnitario. "
                                "LNConfiguracion.ObtenerCambioPrecioProductoUnitario: ";

// The readers disagree on which text means true, so each needs its own rows. "-1" is true for
// Retiros but false for MargenUtilidad and DetalleEnCero; "True" is true for Retiros, a conversion
// error for MargenUtilidad and plain false for DetalleEnCero. Unreadable text splits them too:
// Retiros, MasPorcentaje and MargenUtilidad let the error through, while CambioPrecio and
// ContpaqIva log it and return false.
const CasoAjuste casos[] = {
    { { "RetirosSinFila" }, Retiros, Retiro, nullptr, Empresa, "false" },
    { { "RetirosMenosUno" }, Retiros, Retiro, "-1", Empresa, "true" },
    { { "RetirosCero" }, Retiros, Retiro, "0", Empresa, "false" },
    { { "RetirosTrue" }, Retiros, Retiro, "True", Empresa, "true" },
    { { "RetirosUno" }, Retiros, Retiro, "1", Empresa, "true" },
    { { "RetirosClaveSinBlancoNoSeEncuentra" }, Retiros, "SolicitarAutorizacionRetirosDepositos",
        "-1", Empresa, "false" },
    { { "RetirosDeOtraEmpresa" }, Retiros, Retiro, "-1", Empresa + 1, "false" },
    { { "RetirosIlegible" }, Retiros, Retiro, "quizas", Empresa, "error" },
    { { "MasPorcentajeSinFila" }, MasPorcentaje, "MasPorcentajeCostoProductoParaVenta", nullptr,
        Empresa, "0" },
    { { "MasPorcentajeNumero" }, MasPorcentaje, "MasPorcentajeCostoProductoParaVenta", "12.5",
        Empresa, "12.5" },
    { { "MasPorcentajeDeOtraEmpresa" }, MasPorcentaje, "MasPorcentajeCostoProductoParaVenta",
        "12.5", Empresa + 1, "0" },
    { { "MasPorcentajeIlegible" }, MasPorcentaje, "MasPorcentajeCostoProductoParaVenta", "doce",
        Empresa, "error" },
    { { "MargenSinFila" }, MargenUtilidad, "ValidacionCostoProductoPorMargenUtilidad", nullptr,
        Empresa, "false" },
    { { "MargenUno" }, MargenUtilidad, "ValidacionCostoProductoPorMargenUtilidad", "1", Empresa,
        "true" },
    { { "MargenMenosUnoNoEsUno" }, MargenUtilidad, "ValidacionCostoProductoPorMargenUtilidad", "-1",
        Empresa, "false" },
    { { "MargenTrueIlegible" }, MargenUtilidad, "ValidacionCostoProductoPorMargenUtilidad", "True",
        Empresa, "error" },
    { { "CostoVentaUno" }, CostoParaVenta, "ValidacionCostoProductoParaVenta", "1", Empresa,
        "true" },
    { { "CostoVentaCero" }, CostoParaVenta, "ValidacionCostoProductoParaVenta", "0", Empresa,
        "false" },
    { { "CostoVentaDeOtraEmpresa" }, CostoParaVenta, "ValidacionCostoProductoParaVenta", "1",
        Empresa + 1, "false" },
    { { "CambioPrecioTrue" }, CambioPrecio, "CambioPrecioProductoUnitario", "True", Empresa,
        "true" },
    { { "CambioPrecioSinFila" }, CambioPrecio, "CambioPrecioProductoUnitario", nullptr, Empresa,
        "false" },
    { { "CambioPrecioIlegibleSeRegistra" }, CambioPrecio, "CambioPrecioProductoUnitario", "si",
        Empresa, "false", ErrorCambio },
    { { "EliminarMenosUno" }, EliminarProducto, "SolicitarAutorizacionEliminarProductoDeVenta",
        "-1", Empresa, "true" },
    { { "EliminarFalse" }, EliminarProducto, "SolicitarAutorizacionEliminarProductoDeVenta",
        "False", Empresa, "false" },
    { { "ContpaqMenosUno" }, ContpaqIva, "TodosLosProductosEnCONTPAQiTienenIVA", "-1", Empresa,
        "true" },
    { { "ContpaqDeOtraEmpresa" }, ContpaqIva, "TodosLosProductosEnCONTPAQiTienenIVA", "-1",
        Empresa + 1, "false" },
    { { "ContpaqIlegibleSeRegistra" }, ContpaqIva, "TodosLosProductosEnCONTPAQiTienenIVA", "x",
        Empresa, "false", ErrorIva },
    { { "MensajeSinFila" }, MensajeRetiros, "MensajeRetirosMaximoEnCaja", nullptr, Empresa, "" },
    { { "MensajeTexto" }, MensajeRetiros, "MensajeRetirosMaximoEnCaja", "Haga un retiro", Empresa,
        "Haga un retiro" },
    { { "DetalleCeroUno" }, DetalleEnCero, "PermitirPagarVentaConDetalleEn0", "1", Empresa,
        "true" },
    { { "DetalleCeroMenosUnoNo" }, DetalleEnCero, "PermitirPagarVentaConDetalleEn0", "-1", Empresa,
        "false" },
    { { "DetalleCeroTrueNo" }, DetalleEnCero, "PermitirPagarVentaConDetalleEn0", "True", Empresa,
        "false" },
    { { "DetalleCeroSinFila" }, DetalleEnCero, "PermitirPagarVentaConDetalleEn0", nullptr, Empresa,
        "false" },
};

class AjustesEmpresaTest : public ::testing::TestWithParam<CasoAjuste> {
protected:
    void SetUp() override { IniciarSesionPrueba(Empresa); }

    BaseDatosTemporal bd;
};

TEST_P(AjustesEmpresaTest, LeeElValorDeLaEmpresaConSuDefecto)
{
    const CasoAjuste& caso = GetParam();
    // A null value stands for a missing row: nothing is inserted and the reader has to fall back
    // on its default.
    if (caso.valor) {
        TConsulta alta(DatosBrivalaVR(),
            "INSERT INTO Configuraciones (IdConfiguracion, Configuracion, Valor, IdEmpresa) "
            "VALUES (1, :C, :V, :E)");
        alta.ParamByName("C").SetAsString(caso.clave);
        alta.ParamByName("V").SetAsString(caso.valor);
        alta.ParamByName("E").SetAsInteger(caso.empresaFila);
        alta.ExecSQL();
    }
    // The reader is called once in either branch, so the log examined below comes from a single
    // read.
    if (QString(caso.esperado) == "error")
        EXPECT_THROW(caso.leer(), EConvertError);
    else
        EXPECT_EQ(caso.leer(), QString(caso.esperado));
    // Checked for the error cases as well: an error that reaches the caller must leave no line in
    // the log. The empty check also catches a reader that logs a failure and then happens to
    // return the expected default.
    if (*caso.log)
        EXPECT_TRUE(bd.LogExcepciones().contains(caso.log)) << bd.LogExcepciones().toStdString();
    else
        EXPECT_EQ(bd.LogExcepciones(), QString());
}

INSTANTIATE_TEST_SUITE_P(Casos, AjustesEmpresaTest, ::testing::ValuesIn(casos), NombreCaso);

class ExistenciaCaracteristicaTest : public ::testing::Test {
protected:
    void SetUp() override { IniciarSesionPrueba(Empresa); }

    // Stores the setting that switches the stock check. Each call adds a row, so a test calls it
    // once.
    void Validar(const char* valor) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) "
                                   "VALUES ('ValidarExistencia', '%1', %2)")
                        .arg(QLatin1String(valor))
                        .arg(Empresa));
    }

    // Stock of 5 for id 7 and of -3 for every other id, giving one characteristic with stock and
    // one below zero.
    static double Existencia(const QString& id) { return id == "7" ? 5 : -3; }

    BaseDatosTemporal bd;
};

TEST_F(ExistenciaCaracteristicaTest, ApagadaSiempreAlcanza)
{
    // Asking for 100 of a characteristic with stock -3 can only pass while the check is off, and
    // both a missing row and "0" leave it off.
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica("8", 100, {}, Existencia));
    Validar("0");
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica("8", 100, {}, Existencia));
}

TEST_F(ExistenciaCaracteristicaTest, ConIdComparaLaExistenciaDeLaCaracteristica)
{
    Validar("-1");
    // Asking for exactly the stock of 5 passes and 5.5 does not, so the limit itself is allowed.
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica("7", 5, {}, Existencia));
    EXPECT_FALSE(LNConfiguraciones::ValidarExistenciaCaracteristica("7", 5.5, {}, Existencia));
    // A negative stock counts as none.
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica("8", 0, {}, Existencia));
    // With -3 taken as 0, a request for 0 still fits above and 0.1 is already too much.
    EXPECT_FALSE(LNConfiguraciones::ValidarExistenciaCaracteristica("8", 0.1, {}, Existencia));
}

// With an empty id the rows decide, not the quantity 1. { 3, 3 } passes with equal numbers, { 1, 2
// } fails because its second number is above its first, and { -2, 0 } passes because the negative
// number counts as none. One failing row fails the whole list.
TEST_F(ExistenciaCaracteristicaTest, SinIdRevisaLasFilasPedidas)
{
    Validar("True");
    using F = CDConfiguraciones::TFilaCaracteristica;
    // Throws when called, to show that an empty id leaves the stock function alone.
    const auto sinUso = [](const QString&) -> double { throw EConvertError("no se usa"); };
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica(
        "", 1, { F { 0, 0 }, F { -2, 0 } }, sinUso));
    EXPECT_TRUE(LNConfiguraciones::ValidarExistenciaCaracteristica(
        "", 1, { F { 3, 3 }, F { 0, 0 } }, sinUso));
    EXPECT_FALSE(LNConfiguraciones::ValidarExistenciaCaracteristica(
        "", 1, { F { 3, 3 }, F { 1, 2 } }, sinUso));
}

}
