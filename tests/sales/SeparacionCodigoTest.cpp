/*
 * Checks how a typed text is split at its asterisks into quantity and product code. The table runs
 * against a database with one barcode for each of two companies, since a code that comes with a
 * quantity is looked up in the company of the session. A last test without a database shows that a
 * lone code is returned without any look-up.
 */
#include "sales/SeparacionCodigo.h"

#include "core/EstacionPrueba.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

namespace {

struct CasoSeparacion : CasoTabla {
    const char* texto;
    bool valido;
    double cantidad;
    const char* codigo;
    // True when the look-up finds no such code, false when the failure is a quantity that cannot
    // be read.
    bool vaciar;
    const char* mensaje; // a part of the failure text
};

// The look-up ignores case and returns the code as typed: "abc1" finds ABC1. A third token
// replaces the first quantity, so "2*ABC1*4" gives 4.
const CasoSeparacion CasosSeparacion[] = {
    { { "CantidadYCodigo" }, "3*abc1", true, 3, "abc1", false, "" },
    { { "CantidadConSeparadorDeMiles" }, "1,000*ABC1", true, 1000, "ABC1", false, "" },
    { { "CodigoSolo" }, "ABC1", true, 1, "ABC1", false, "" },
    { { "EmpiezaConAsterisco" }, "*ABC1", true, 1, "*ABC1", false, "" },
    { { "CantidadCeroTomaElTextoEntero" }, "0*ABC1", true, 1, "0*ABC1", false, "" },
    { { "TercerTokenEsLaCantidad" }, "2*ABC1*4", true, 4, "ABC1", false, "" },
    { { "TercerTokenQueNoEsNumero" }, "2*ABC1*x", false, 2, "ABC1", false,
        "EConvertError Error al separar codigo producto : " },
    { { "CodigoDesconocido" }, "2*ZZZ", false, 2, "ZZZ", true, "" },
    { { "CodigoConComilla" }, "2*AB'C1", false, 2, "AB'C1", true, "" },
    { { "CodigoDeOtraEmpresa" }, "2*OTRA", false, 2, "OTRA", true, "" },
};

// Product barcodes "ABC1" of company 1 and "OTRA" of company 2.
class SeparacionCodigoTest : public EstacionPrueba,
                             public ::testing::WithParamInterface<CasoSeparacion> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Barcode, IdEmpresa) VALUES "
                    "(1, 1, 'ABC1', 1), (2, 2, 'OTRA', 2)");
    }
};

TEST_P(SeparacionCodigoTest, SeparaCantidadYCodigo)
{
    const CasoSeparacion& c = GetParam();
    const TCodigoSeparado r = SepararCodigoProducto(c.texto);

    EXPECT_EQ(r.Valido, c.valido);
    EXPECT_EQ(r.Cantidad, c.cantidad);
    EXPECT_EQ(r.Codigo, c.codigo);
    EXPECT_EQ(r.VaciarCodigo, c.vaciar);
    const QString mensaje = QString::fromUtf8(c.mensaje);
    EXPECT_EQ(r.Mensaje.left(mensaje.size()), mensaje);
    // An empty expected prefix matches any message, so this second check is what catches an
    // unexpected one.
    EXPECT_EQ(r.Mensaje.isEmpty(), mensaje.isEmpty()) << r.Mensaje.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SeparacionCodigoTest, ::testing::ValuesIn(CasosSeparacion), NombreCaso);

TEST(SeparacionCodigoSinTabla, UnSoloTokenNoBuscaNada)
{
    // No database is open: a look-up would fail.
    const TCodigoSeparado r = SepararCodigoProducto("7501");

    EXPECT_TRUE(r.Valido);
    EXPECT_EQ(r.Cantidad, 1);
    EXPECT_EQ(r.Codigo, "7501");
}

}
