/*
 * Checks two jobs on a register's payment forms against a temporary database: replacing the stored
 * forms with those a fake central service answers, and gathering what a register shows for a sale.
 * Both run from tables of cases. In the first, a case sets the answer or the failure before the
 * call, and the test then reads back the table, the request received and the exception log. In the
 * second, a case fills a TCaja and the company's global invoicing setting, and the result is
 * compared field by field.
 */
#include "cashoffice/CDFormasPagoCaja.h"
#include "cashoffice/LNFormasPagoCaja.h"

#include "core/BaseDatosTemporal.h"
#include "fakes/FakeCentral.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

using wsComercial::clCajaFormaPago;

namespace {

// Row ids start at 100 so they cannot meet the seeded rows 1 and 9: form 4 becomes row 104 with
// ClaveSAT "04". The "0" prefix gives two digits only while idFormaPago is below 10.
clCajaFormaPago Forma(int idFormaPago, const char* nombreCaja, const char* formaPago, bool baja)
{
    clCajaFormaPago f;
    f.IdCajaFormaPago = 100 + idFormaPago;
    f.IdCaja = 1;
    f.IdFormaPago = idFormaPago;
    f.NombreCaja = nombreCaja;
    f.FormaPago = formaPago;
    f.Baja = baja;
    f.ClaveSAT = "0" + QString::number(idFormaPago);
    return f;
}

// The outcome travels as the first element of the same list that holds the forms, so an answer is
// one Estado followed by zero or more Forma.
clCajaFormaPago Estado(int id, const char* mensaje)
{
    clCajaFormaPago estado;
    estado.IdRespuesta = id;
    estado.MensajeRespuesta = mensaje;
    return estado;
}

// The rows the test inserts, as Filas returns them; a case that expects this list expects that
// nothing changed.
const QStringList Anteriores { "1|1|1|Caja 1|Vieja|0|01", "9|2|1|Caja 2|Efectivo|0|01" };

struct CasoFormas : CasoTabla {
    std::vector<clCajaFormaPago> respuesta;
    // When true the service replies with HTTP 500 and respuesta is not used.
    bool fallaServicio;
    QStringList esperadas;
};

// Register 1 is updated, so row 9 of register 2 must outlive every case. In the first case row 1
// goes, rows 101 and 104 come in, the apostrophe of "Caja d'Ana" survives the SQL, and Baja true
// is stored as -1. The second case shows that status 0 without forms must not empty the register,
// the third that a form behind status -1 is ignored.
const CasoFormas casosFormas[] = {
    { { "RespuestaCorrectaReemplazaLasDeLaCaja" },
        { Estado(0, "Exito"), Forma(1, "Caja d'Ana", "Efectivo", false),
            Forma(4, "Caja d'Ana", "Tarjeta", true) },
        false,
        { "9|2|1|Caja 2|Efectivo|0|01", "101|1|1|Caja d'Ana|Efectivo|0|01",
            "104|1|4|Caja d'Ana|Tarjeta|-1|04" } },
    { { "SoloElEstadoConserva" }, { Estado(0, "Exito") }, false, Anteriores },
    { { "RechazadaConserva" }, { Estado(-1, "Caja inexistente"), Forma(1, "X", "Y", false) }, false,
        Anteriores },
    { { "FallaDelServicioConserva" }, {}, true, Anteriores },
};

class FormasPagoCajaTest : public ::testing::TestWithParam<CasoFormas> {
protected:
    BaseDatosTemporal bd;
    FakeCentral central;
};

TEST_P(FormasPagoCajaTest, ReemplazaSoloConUnaRespuestaUtil)
{
    central.Apuntar();
    EstablecerCredencialesServicio({ " Cuenta1 ", " Juan ", " secreta " });
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja VALUES (1, 1, 1, 'Caja 1', 'Vieja', '0', '01'), "
                "(9, 2, 1, 'Caja 2', 'Efectivo', '0', '01')");
    if (GetParam().fallaServicio)
        central.Fallar("wsComercial.asmx", "ObtenerFormasPagoPorCaja", Fallo::Http500);
    else
        central.Responder("wsComercial.asmx", "ObtenerFormasPagoPorCaja", GetParam().respuesta);

    LNFormasPagoCaja::InsertarDatosFormasPagoPorCaja(1);

    EXPECT_EQ(bd.Filas("SELECT IdCajaFormaPago, IdCaja, IdFormaPago, NombreCaja, FormaPago, Baja, "
                       "ClaveSAT FROM idsFormasPagoPorCaja ORDER BY IdCajaFormaPago"),
        GetParam().esperadas);
    // front() needs at least one request; the failing case also reaches the service before it
    // fails.
    const PeticionRecibida peticion = central.Peticiones().front();
    EXPECT_EQ(peticion.Nombres(),
        QStringList({ "licencia", "usuario", "clave", "idDispositivo", "IdCaja" }));
    EXPECT_EQ(peticion.Parametro("IdCaja")->texto, "1");
    // Compared with the flag, this checks both ways: a failed call leaves the message, while a
    // refusal or an empty list does not.
    EXPECT_EQ(bd.LogExcepciones().contains("Error al insertar formas de pago por caja "
                                           "LNFormasPagoCaja.InsertarDatosFormasPagoPorCaja: "),
        GetParam().fallaServicio);
}

INSTANTIATE_TEST_SUITE_P(Casos, FormasPagoCajaTest, ::testing::ValuesIn(casosFormas), NombreCaso);

struct CasoCajaVenta : CasoTabla {
    // With 0 only the payment forms are filled; the series, folio and scale address stay empty
    // even though the TCaja has them.
    int idInfoUsuarioVendedor;
    bool usaSerieFolio;
    int facturacionGlobal;
    const char* nombreCaja;
    TFormasPagoCajaVenta esperado;
};

// The setting picks the pair: 1 gives V and 11, 0 gives F and 22. "Caja 9" has no rows, which
// empties the list of forms but not the other fields.
const CasoCajaVenta casosCajaVenta[] = {
    { { "FacturacionGlobalMuestraElParDeVenta" }, 7, true, 1, "Caja 1",
        { true, true, "V", "11", "http://bascula:8080", { "Efectivo", "Tarjeta" } } },
    { { "SinFacturacionGlobalMuestraElParDeFactura" }, 7, true, 0, "Caja 1",
        { true, true, "F", "22", "http://bascula:8080", { "Efectivo", "Tarjeta" } } },
    { { "SinSerieNiFolioLosVacia" }, 7, false, 1, "Caja 1",
        { true, false, "", "", "http://bascula:8080", { "Efectivo", "Tarjeta" } } },
    { { "SinVendedorSoloListaLasFormas" }, 0, true, 1, "Caja 2",
        { false, false, "", "", "", { "Vales" } } },
    { { "CajaSinFormas" }, 7, true, 1, "Caja 9",
        { true, true, "V", "11", "http://bascula:8080", {} } },
};

class FormasPagoCajaVentaTest : public ::testing::TestWithParam<CasoCajaVenta> {
protected:
    BaseDatosTemporal bd;
};

// What the settings page shows for a register, worked out without the page.
TEST_P(FormasPagoCajaVentaTest, DaLoQueMuestraLaPaginaDeConfiguracion)
{
    const CasoCajaVenta& caso = GetParam();
    // A company of licence type 2: type 1 always invoices globally.
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia, "
                               "FacturacionGlobal) VALUES (1, 2, %1)")
                    .arg(caso.facturacionGlobal));
    IniciarSesionPrueba(1);
    bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja VALUES (1, 1, 1, 'Caja 1', 'Efectivo', '0', "
                "'01'), (2, 1, 4, 'Caja 1', 'Tarjeta', '0', '04'), (3, 2, 8, 'Caja 2', 'Vales', "
                "'0', '08')");
    TCaja caja;
    caja.IdInfoUsuarioVendedor = caso.idInfoUsuarioVendedor;
    caja.UsaSerieFolio = caso.usaSerieFolio;
    caja.SerieVenta = "V";
    caja.FolioVenta = "11";
    caja.SerieFactura = "F";
    caja.FolioFactura = "22";
    caja.UrlBascula = "http://bascula:8080";

    const TFormasPagoCajaVenta r
        = CDFormasPagoCaja::ObtenerFormasPagoPorCajaVenta(caja, caso.nombreCaja);

    EXPECT_EQ(r.ConVendedor, caso.esperado.ConVendedor);
    EXPECT_EQ(r.UsaSerieFolio, caso.esperado.UsaSerieFolio);
    EXPECT_EQ(r.Serie, caso.esperado.Serie);
    EXPECT_EQ(r.Folio, caso.esperado.Folio);
    EXPECT_EQ(r.UrlBascula, caso.esperado.UrlBascula);
    EXPECT_EQ(r.FormasPago, caso.esperado.FormasPago);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormasPagoCajaVentaTest, ::testing::ValuesIn(casosCajaVenta), NombreCaso);

}
