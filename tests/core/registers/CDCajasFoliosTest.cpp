/*
 * Checks how a register's series and folio pairs are chosen, read, advanced and compared with the
 * central ones through LNCajas. Most tests store one register row in a temporary database, load it
 * as a TCaja, call the functions and then read the table again. The stored row, not the loaded
 * TCaja, decides the next folio. Failures come back as an answer code or a zero register id, with
 * the detail in the exception log.
 */
#include "core/registers/CDCajas.h"
#include "core/registers/LNCajas.h"

#include "core/BaseDatosTemporal.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/Errores.h"
#include "services/Credenciales.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

using CDCajas::TDocumentoFolio;

namespace {

// Register 9 of company 1 with a distinct next folio in each pair.
void GuardarCaja(const BaseDatosTemporal& bd, bool asociarModalidad = false)
{
    // The folios start at 100, 200, 300 and 400, so a changed value tells at once which pair was
    // touched. They are stored as text, which lets other tests put an empty or non-numeric folio
    // in the same columns.
    bd.Ejecutar(QStringLiteral(
        "INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, IdEmpresa, TipoCaja, "
        "Usuario, SerieVenta, FolioVenta, SerieVentaCredito, FolioVentaCredito, SerieFactura, "
        "FolioFactura, SerieFacturaCredito, FolioFacturaCredito, AsociarModalidadPago) VALUES "
        "('9', 'Caja 9', '4', 1, 1, 'ana', 'A', '100', 'AC', '200', 'F', '300', 'FC', '400', %1)")
                    .arg(asociarModalidad ? 1 : 0));
}

// The column order gives the order of the "|" separated numbers in the expected rows: cash sale,
// credit sale, cash invoice, credit invoice.
const QString Folios = "SELECT FolioVenta, FolioVentaCredito, FolioFactura, FolioFacturaCredito "
                       "FROM idsInformacionVendedor";

struct CasoPar : CasoTabla {
    TDocumentoFolio documento;
    // 1 is credit and 2 is cash; the case with 0 shows an unknown type falling back to cash.
    int tipoPago;
    bool facturacionGlobal;
    int tipoLicencia;
    bool asociarModalidad;
    const char* serie;
    const char* foliosDespues; // every folio after the advance
};

const CasoPar casosPar[] = {
    { { "VentaContadoGlobal" }, TDocumentoFolio::Venta, 2, true, 2, false, "A", "101|200|300|400" },
    { { "VentaCreditoGlobal" }, TDocumentoFolio::Venta, 1, true, 2, false, "AC",
        "100|201|300|400" },
    { { "VentaContadoTipo2SinGlobal" }, TDocumentoFolio::Venta, 2, false, 2, false, "F",
        "100|200|301|400" },
    { { "VentaCreditoTipo2SinGlobal" }, TDocumentoFolio::Venta, 1, false, 2, false, "FC",
        "100|200|300|401" },
    // The case whose reading and advancing once disagreed: it reads and advances the invoice.
    { { "VentaContadoTipo3SinGlobal" }, TDocumentoFolio::Venta, 2, false, 3, false, "F",
        "100|200|301|400" },
    { { "VentaContadoTipo3Global" }, TDocumentoFolio::Venta, 2, true, 3, false, "A",
        "101|200|300|400" },
    // A company of type 1 always invoices globally.
    { { "VentaContadoTipo1SinGlobal" }, TDocumentoFolio::Venta, 2, false, 1, false, "A",
        "101|200|300|400" },
    { { "VentaTipoPagoDesconocidoEsContado" }, TDocumentoFolio::Venta, 0, true, 2, false, "A",
        "101|200|300|400" },
    { { "DevolucionContado" }, TDocumentoFolio::Devolucion, 2, true, 2, false, "A",
        "101|200|300|400" },
    { { "DevolucionContadoConModalidad" }, TDocumentoFolio::Devolucion, 2, false, 2, true, "A",
        "101|200|300|400" },
    { { "DevolucionCreditoConModalidad" }, TDocumentoFolio::Devolucion, 1, true, 2, true, "AC",
        "100|201|300|400" },
    // The other case that once read one pair and advanced another: it stays on the cash pair.
    { { "DevolucionCreditoSinModalidad" }, TDocumentoFolio::Devolucion, 1, false, 3, false, "A",
        "101|200|300|400" },
};

// GoogleTest builds a new fixture for each case, so no advance carries over into the next one.
class ParSerieFolioTest : public ::testing::TestWithParam<CasoPar> {
protected:
    BaseDatosTemporal bd;
};

// Reading the series, reading the folio and advancing must all pick the same pair. For a credit
// sale in a company of type 2 without global invoicing, the series is "FC", the folio read is 400,
// the advance answers "401" and the row ends as 100|200|300|401.
TEST_P(ParSerieFolioTest, ElFolioLeidoEsElFolioQueAvanza)
{
    const CasoPar& caso = GetParam();
    GuardarCaja(bd, caso.asociarModalidad);
    TEmpresa empresa;
    empresa.IdEmpresa = 1;
    empresa.FacturacionGlobal = caso.facturacionGlobal;
    empresa.TipoLicencia = caso.tipoLicencia;
    const TCaja caja = LNCajas::ObtenerCajaPorIdCaja(9, 1);
    ASSERT_EQ(caja.IdCaja, 9);

    const bool venta = caso.documento == TDocumentoFolio::Venta;
    // Only a sale takes the company into account. A return receives just the register and the
    // payment type, so global invoicing and the licence type cannot change its pair.
    const QString serie = venta ? LNCajas::ObtenerSerieVentaCaja(caja, empresa, caso.tipoPago)
                                : LNCajas::ObtenerSerieDevolucionCaja(caja, caso.tipoPago);
    const int folio = venta ? LNCajas::ObtenerFolioVentaCaja(caja, empresa, caso.tipoPago)
                            : LNCajas::ObtenerFolioDevolucionCaja(caja, caso.tipoPago);
    const TRespuesta r = venta ? LNCajas::IncrementarFolioVentaCaja(caja, empresa, caso.tipoPago)
                               : LNCajas::IncrementarFolioDevolucionCaja(caja, caso.tipoPago);

    EXPECT_EQ(serie, QString(caso.serie));
    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(r.MensajeRespuesta, QStringLiteral("Éxito"));
    EXPECT_EQ(r.ValorRespuesta, QString::number(folio + 1));
    // Comparing the whole row also proves that the other three folios stayed as they were.
    EXPECT_EQ(bd.Filas(Folios), QStringList { caso.foliosDespues });
    // The advanced folio is the one read: the next reading gives the one after it.
    const TCaja despues = LNCajas::ObtenerCajaPorIdCaja(9, 1);
    EXPECT_EQ(venta ? LNCajas::ObtenerFolioVentaCaja(despues, empresa, caso.tipoPago)
                    : LNCajas::ObtenerFolioDevolucionCaja(despues, caso.tipoPago),
        folio + 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, ParSerieFolioTest, ::testing::ValuesIn(casosPar), NombreCaso);

class FoliosTest : public ::testing::Test {
protected:
    BaseDatosTemporal bd;
};

TEST_F(FoliosTest, AvanceDentroDeTransaccionDeshechaNoCambiaElFolio)
{
    GuardarCaja(bd);
    TEmpresa empresa;
    // No payment type is passed in this test, and the default takes the cash pair.
    empresa.FacturacionGlobal = true;
    DatosBrivalaVR().StartTransaction();
    // The advance has to join the transaction that is already open. If it committed by itself, the
    // rollback below could not bring 101 back to 100, and a sale that was undone would leave a gap
    // in the numbering.
    EXPECT_EQ(LNCajas::IncrementarFolioVentaCaja(LNCajas::ObtenerCajaPorIdCaja(9, 1), empresa)
                  .IdRespuesta,
        0);
    EXPECT_EQ(bd.Filas("SELECT FolioVenta FROM idsInformacionVendedor"), QStringList { "101" });
    DatosBrivalaVR().Rollback();
    EXPECT_EQ(bd.Filas(Folios), QStringList { "100|200|300|400" });
}

TEST_F(FoliosTest, AvanzaDesdeLoGuardadoNoDesdeLaCopiaDelLlamador)
{
    GuardarCaja(bd);
    TEmpresa empresa;
    empresa.FacturacionGlobal = true;
    // Two terminals loaded the same row; each advance takes its own folio.
    const TCaja copia = LNCajas::ObtenerCajaPorIdCaja(9, 1);
    // The copy was loaded at folio 100 and is passed twice. Adding one to the copy would give 101
    // both times; working from the stored row gives 101 and then 102, so two terminals do not
    // share a folio.
    EXPECT_EQ(LNCajas::IncrementarFolioVentaCaja(copia, empresa).ValorRespuesta, "101");
    EXPECT_EQ(LNCajas::IncrementarFolioVentaCaja(copia, empresa).ValorRespuesta, "102");
    EXPECT_EQ(bd.Filas(Folios), QStringList { "102|200|300|400" });
}

// Reading and advancing report a bad folio differently: the read lets EConvertError out to the
// caller, while the advance turns it into answer -1 and a log entry. A caller of the advance must
// therefore look at IdRespuesta.
TEST_F(FoliosTest, FolioNoNumericoNoAvanzaYSeRegistra)
{
    GuardarCaja(bd, true);
    // Only the credit folio is spoiled, so the failure also depends on the register being linked
    // to the payment modality, which sends a credit return to that pair.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET FolioVentaCredito = 'x1'");
    const TCaja caja = LNCajas::ObtenerCajaPorIdCaja(9, 1);
    EXPECT_THROW(LNCajas::ObtenerFolioDevolucionCaja(caja, 1), EConvertError);
    EXPECT_EQ(LNCajas::IncrementarFolioDevolucionCaja(caja, 1).IdRespuesta, -1);
    EXPECT_EQ(bd.Filas(Folios), QStringList { "100|x1|300|400" });
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "EConvertError Error Actualizar Serie y Folio Devolución : 'x1'"))
        << bd.LogExcepciones().toStdString();
    // Without the link to the payment modality a credit sale's return takes the cash pair.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET AsociarModalidadPago = 0");
    // The register is loaded again so that the TCaja passed in carries the changed link. The
    // advance then works on the cash folio, 100 to 101, and the bad credit folio no longer
    // matters.
    EXPECT_EQ(
        LNCajas::IncrementarFolioDevolucionCaja(LNCajas::ObtenerCajaPorIdCaja(9, 1), 1).IdRespuesta,
        0);
    EXPECT_EQ(bd.Filas(Folios), QStringList { "101|x1|300|400" });
}

TEST_F(FoliosTest, CajaInexistenteNoEsExito)
{
    TCaja caja;
    caja.IdCaja = 77;
    // The folio is a valid number, so the failure can only come from there being no row for
    // register 77. An update that touches no row must not be reported as a success.
    caja.FolioVenta = "5";
    TEmpresa empresa;
    empresa.FacturacionGlobal = true;
    EXPECT_EQ(LNCajas::IncrementarFolioVentaCaja(caja, empresa).IdRespuesta, -1);
    EXPECT_TRUE(bd.LogExcepciones().contains(" Error Actualizar Serie y Folio Venta : "))
        << bd.LogExcepciones().toStdString();
}

// The central series and folio go in, and the pair to use from now on comes out. A zero idCaja
// marks the cases where the comparison fails.
struct CasoComparar : CasoTabla {
    const char* folioLocal; // nullptr: no local row
    const char* serieCentral;
    int folioCentral;
    int idCaja;
    const char* serie;
    const char* folio;
};

// With the same series the local folio stays if it is ahead: 57 against a central 40 stays 57. If
// the central one is ahead, the next number is its folio plus one: 60 gives 61. A different series
// drops the local count, so "B" with 5 gives 6 in spite of the local 57. Series are compared with
// case, so "a" is not "A".
const CasoComparar casosComparar[] = {
    { { "LocalAdelanteSeQueda" }, "57", "A", 40, 9, "A", "57" },
    { { "CentralAdelanteDaElSiguiente" }, "57", "A", 60, 9, "A", "61" },
    { { "SerieCambiadaReiniciaEnElCentral" }, "57", "B", 5, 9, "B", "6" },
    { { "SerieSoloDifiereEnMayusculas" }, "57", "a", 5, 9, "a", "6" },
    { { "SinFilaLocalDaElSiguienteCentral" }, nullptr, "A", 40, 9, "A", "41" },
    { { "FolioLocalVacioDaCajaCero" }, "", "A", 40, 0, "A", "" },
    { { "FolioLocalNoNumericoDaCajaCero" }, "x", "A", 40, 0, "A", "x" },
};

class CompararSeriesFoliosTest : public ::testing::TestWithParam<CasoComparar> {
protected:
    BaseDatosTemporal bd;
};

TEST_P(CompararSeriesFoliosTest, NuncaRetrocedeNiSeQuedaAtras)
{
    const CasoComparar& caso = GetParam();
    // A null folio leaves the table without the register, while an empty one stores a row with
    // empty text. The first is a normal start from the central folio; the second is an error.
    if (caso.folioLocal) {
        GuardarCaja(bd);
        bd.Ejecutar(QStringLiteral("UPDATE idsInformacionVendedor SET FolioVenta = '%1'")
                        .arg(QLatin1String(caso.folioLocal)));
    }
    // The other three pairs are the same in each case, with the register id and the company last.
    // Credit has 200 locally against 250, which gives 251. The invoice series goes from F to G, so
    // 3 gives 4. Credit invoice has 400 locally against 399, and both the local folio and the next
    // central one are 400.
    const TCaja caja = LNCajas::CompararSeriesFolios(
        caso.serieCentral, caso.folioCentral, "AC", 250, "G", 3, "FC", 399, 9, 1);
    EXPECT_EQ(caja.IdCaja, caso.idCaja);
    EXPECT_EQ(caja.SerieVenta, QString(caso.serieCentral));
    EXPECT_EQ(caja.FolioVenta, QString(caso.folio));
    if (caso.idCaja != 0) {
        // The other pairs: credit central ahead, invoice series changed, credit invoice equal.
        EXPECT_EQ(caja.FolioVentaCredito, "251");
        EXPECT_EQ(caja.SerieFactura, "G");
        EXPECT_EQ(caja.FolioFactura, "4");
        EXPECT_EQ(caja.FolioFacturaCredito, "400");
    } else {
        // A local folio that is not a number is logged and not thrown. The returned TCaja still
        // has the sale texts filled in, so the zero IdCaja is what tells the caller to discard it.
        EXPECT_TRUE(bd.LogExcepciones().contains(
            "Error al comparar series y folios. LNCajas.CompararSeriesFolios: "));
    }
    // Nothing is written.
    EXPECT_EQ(bd.Filas(Folios).size(), caso.folioLocal ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CompararSeriesFoliosTest, ::testing::ValuesIn(casosComparar), NombreCaso);

TEST_F(FoliosTest, CajasDelAlmacenDelUsuarioSinImportarMayusculasNiBlancos)
{
    GuardarCaja(bd);
    // Each added row differs from register 9 in one condition that matters for the sale list: 10
    // is of type 2, 11 belongs to company 2, 12 to warehouse 5 and 13 to another user. Only
    // register 9 may remain for sales, and only 10 for returns.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, IdEmpresa, TipoCaja, "
                "Usuario) VALUES ('10', 'Dev 10', '4', 1, 2, 'ANA'), ('11', 'Caja 11', '4', 2, 1, "
                "'ana'), ('12', 'Caja 12', '5', 1, 1, 'ana'), ('13', 'Caja 13', '4', 1, 1, "
                "'pedro')");
    // The signed-in user has blanks around it and a capital letter, yet must match both 'ana' and
    // 'ANA' in the table.
    EstablecerCredencialesServicio({ "demo", "  Ana ", "x" });
    TAlmacen almacen;
    almacen.IdAlmacen = 4;
    almacen.IdEmpresa = 1;
    const ACaja ventas = LNCajas::ObtenerCajasPorAlmacen(almacen);
    const ACaja devoluciones = LNCajas::ObtenerCajasDevPorAlmacen(almacen);
    ASSERT_EQ(ventas.size(), 1u);
    EXPECT_EQ(ventas[0].Caja, "Caja 9");
    EXPECT_EQ(ventas[0].FolioFactura, "300");
    ASSERT_EQ(devoluciones.size(), 1u);
    EXPECT_EQ(devoluciones[0].Caja, "Dev 10");
    // A warehouse without registers gives an empty list, not an error.
    almacen.IdAlmacen = 6;
    EXPECT_TRUE(LNCajas::ObtenerCajasPorAlmacen(almacen).empty());
}

}
