/*
 * Checks the rules behind the invoicing page on plain values, with no window or database: the
 * shape of an RFC, the cleaning of e-mail lists, the reading of keys, and what the combos offer.
 * Small builders make catalogue answers with a status element in front, and the Combo functions
 * turn them into a TCombo with its entries, its selected index and, for regimes, whether it is
 * enabled. Index 0 is the placeholder and -1 means no selection, and the tests keep the two apart.
 */
#include "documents/ReglasFacturacion.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

using namespace ReglasFacturacion;
using namespace wsFacturacionTimbrado;

struct CasoRFC : CasoTabla {
    const char* rfc;
    bool valido;
};

// The accepted rows have three or four letters, six digits and three more characters, as in PEAA +
// 800101 + AB1, with Ñ and & taken as letters. FechaCorta has five digits, 80010. Lower case is
// refused here, although TipoPersona and RFCGenerico accept it.
const CasoRFC CasosRFC[] = {
    { { "Moral" }, "ABC010101AB1", true },
    { { "Fisica" }, "PEAA800101AB1", true },
    { { "ConEnie" }, "ÑAÑ800101AB1", true },
    { { "ConAmpersand" }, "A&A010101AB1", true },
    { { "SoloDigitos" }, "1234567890123", false },
    { { "Minusculas" }, "peaa800101ab1", false },
    { { "FechaCorta" }, "PEAA80010AB1", false },
    { { "Guiones" }, "PEAA-800101-AB1", false },
};

class RFCConFormatoTest : public testing::TestWithParam<CasoRFC> { };

TEST_P(RFCConFormatoTest, PideLetrasFechaYHomoclave)
{
    EXPECT_EQ(GetParam().valido, RFCConFormato(QString::fromUtf8(GetParam().rfc)));
}

INSTANTIATE_TEST_SUITE_P(Casos, RFCConFormatoTest, testing::ValuesIn(CasosRFC), NombreCaso);

TEST(ReglasFacturacionTest, LimpiaLosCorreosOLosRechaza)
{
    // An empty list is valid and gives an empty text, while nullopt refuses the list as a whole:
    // one bad address, such as "luis", also discards the good one before it. Blank pieces between
    // semicolons are dropped.
    const std::pair<const char*, std::optional<QString>> casos[] = {
        { "ana@correo.mx; luis@correo.mx;", QString("ana@correo.mx;luis@correo.mx") },
        { " ; ana@correo.mx ;; ", QString("ana@correo.mx") },
        { "", QString("") },
        { "ana@", std::nullopt },
        { "ana@correo.mx; luis", std::nullopt },
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(esperado, CorreosLimpios(QString::fromUtf8(texto)));
    }
}

TEST(ReglasFacturacionTest, LeeLaClaveYLosSaltos)
{
    // The key is what stands before the dash, trimmed.
    EXPECT_EQ("G03", ClaveDeEntrada(" G03 - Gastos en general "));
    EXPECT_EQ("601", ClaveDeEntrada("601 - General de Ley Personas Morales"));
    EXPECT_EQ("a\r\nb\r\nc", MensajeConSaltos("a<br />b<br/>c"));
}

TEST(ReglasFacturacionTest, TipoDePersonaYRFCGenerico)
{
    // The type follows from the length after trimming: 12 characters give MORAL, 13 give FÍSICA,
    // and the three of "ABC" give an empty text.
    EXPECT_EQ("MORAL", TipoPersona("ABC010101AB1"));
    EXPECT_EQ("FÍSICA", TipoPersona(" peaa800101ab1 "));
    EXPECT_EQ("", TipoPersona("ABC"));
    EXPECT_TRUE(RFCGenerico(" xaxx010101000 "));
    EXPECT_TRUE(RFCGenerico("XEXX010101000"));
    EXPECT_FALSE(RFCGenerico("PEAA800101AB1"));
}

// Puts a default element that carries the status in front of the rows, so the first row sits at
// index 1 and a list without rows still has one element. A nonzero estado plays a failed answer.
template <class T> soap::RespuestaLista<T> Lista(std::vector<T> filas, int estado = 0)
{
    T cabeza;
    cabeza.IdRespuesta = estado;
    filas.insert(filas.begin(), cabeza);
    return { filas };
}

ERegimenFiscalSAT Regimen(const char* clave, bool moral, bool fisica)
{
    ERegimenFiscalSAT r;
    r.c_RegimenFiscal = clave;
    r.Descripcion = "R";
    r.AplicaPersonaMoral = moral;
    r.AplicaPersonaFisica = fisica;
    return r;
}

// Takes fisica before moral, the reverse of Regimen, so arguments copied from one to the other
// swap the person types. regimenes is one text with the keys separated by commas.
EWUsoCFDI Uso(const char* clave, bool fisica, bool moral, const char* regimenes)
{
    EWUsoCFDI u;
    u.c_usocfdi = clave;
    u.descripcion = "U";
    u.aplicaPersonaFisica = fisica;
    u.aplicaPersonaMoral = moral;
    u.regimenFiscalReceptor = regimenes;
    return u;
}

const auto Regimenes = Lista(std::vector {
    Regimen("601", true, false), Regimen("612", false, true), Regimen("616", false, true) });
// CP01 is for natural persons under 616, and G03 leaves 616 out; these two gaps are what the cases
// below tell apart.
const auto Usos = Lista(std::vector { Uso("G03", true, true, "601, 612"),
    Uso("S01", true, true, "601, 612, 616"), Uso("CP01", true, false, "616") });

struct CasoCombos : CasoTabla {
    const char* rfc;
    const char* regimenCliente;
    const char* usoCliente;
    bool cfdi40;
    QStringList regimenes; // after the placeholder
    QString regimenElegido; // "" none
    bool regimenFijo;
    QStringList usos; // after the placeholder; empty: no entries at all
    QString usoElegido;
};

// The generic RFC has 13 characters and replaces the customer's 612 with a locked 616, which
// leaves S01 and CP01. Regime 605 is not in the catalogue: placeholder and no uses. Regime 616 is
// there but not for a company: no selection, yet the uses are still filtered by it, and CP01 drops
// out because it does not apply to companies.
const CasoCombos CasosCombos[] = {
    { { "Moral" }, "ABC010101AB1", "601", "G03", true, { "601 - R" }, "601 - R", false,
        { "G03 - U", "S01 - U" }, "G03 - U" },
    { { "Fisica" }, "PEAA800101AB1", "612", "", true, { "612 - R", "616 - R" }, "612 - R", false,
        { "G03 - U", "S01 - U" }, "Seleccione..." },
    { { "GenericoFijaEl616" }, "xaxx010101000", "612", "S01", true, { "612 - R", "616 - R" },
        "616 - R", true, { "S01 - U", "CP01 - U" }, "S01 - U" },
    { { "RegimenFueraDeLaLista" }, "ABC010101AB1", "605", "G03", true, { "601 - R" },
        "Seleccione...", false, {}, "" },
    { { "RegimenQueNoAplica" }, "ABC010101AB1", "616", "S01", true, { "601 - R" }, "", false,
        { "S01 - U" }, "S01 - U" },
    { { "Sin40SoloPorTipo" }, "ABC010101AB1", "601", "", false, { "601 - R" }, "601 - R", false,
        { "G03 - U", "S01 - U" }, "Seleccione..." },
};

class CombosFacturacionTest : public testing::TestWithParam<CasoCombos> { };

TEST_P(CombosFacturacionTest, OfreceLoQueAplicaAlTipoDePersona)
{
    const CasoCombos& c = GetParam();
    const TCombo regimenes = ComboRegimenes(Regimenes, c.rfc, c.regimenCliente, c.cfdi40);
    EXPECT_EQ(QStringList { Seleccione } + c.regimenes, regimenes.Entradas);
    // A negative index is turned into an empty text, so "no selection" and "placeholder selected"
    // fail differently.
    EXPECT_EQ(c.regimenElegido,
        regimenes.Seleccion < 0 ? QString() : regimenes.Entradas.value(regimenes.Seleccion));
    EXPECT_EQ(!c.regimenFijo, regimenes.Habilitado);
    // The customer's own regime is passed even for the generic RFC. With 612 the list would hold
    // G03, so ComboUsos has to switch to 616 by itself.
    const TCombo usos = ComboUsos(Usos, c.rfc, c.usoCliente, c.regimenCliente, c.cfdi40);
    EXPECT_EQ(
        c.usos.isEmpty() ? QStringList() : QStringList { Seleccione } + c.usos, usos.Entradas);
    EXPECT_EQ(c.usoElegido, usos.Seleccion < 0 ? QString() : usos.Entradas.value(usos.Seleccion));
}

INSTANTIATE_TEST_SUITE_P(Casos, CombosFacturacionTest, testing::ValuesIn(CasosCombos), NombreCaso);

TEST(ReglasFacturacionTest, PPDEligeLaForma99)
{
    EMetodoPagoSAT pue, ppd;
    pue.c_MetodoPago = "PUE";
    pue.Descripcion = "Una";
    ppd.c_MetodoPago = "PPD";
    ppd.Descripcion = "Parcial";
    EFormaPagoSAT f01, f99;
    f01.c_FormaPago = "01";
    f01.Descripcion = "Efectivo";
    f99.c_FormaPago = "99";
    f99.Descripcion = "Por definir";
    const auto metodos = Lista(std::vector { pue, ppd });
    const auto formas = Lista(std::vector { f01, f99 });
    // The placeholder takes index 0, PUE 1 and PPD 2.
    EXPECT_EQ(2, ComboMetodos(metodos, "PPD").Seleccion);
    // With the last argument true, form 99 wins over the requested "01"; with false, "01" keeps
    // its index 1.
    EXPECT_EQ(2, ComboFormas(formas, "01", true).Seleccion);
    EXPECT_EQ(1, ComboFormas(formas, "01", false).Seleccion);
    // Status 1 marks a failed answer: the "01" it carries is ignored and the placeholder stays
    // unselected. The regime combo below reacts differently, with no entries and disabled.
    const TCombo error = ComboFormas(Lista(std::vector { f01 }, 1), "01", false);
    EXPECT_EQ(QStringList { Seleccione }, error.Entradas);
    EXPECT_EQ(-1, error.Seleccion);
    const TCombo sinRegimenes
        = ComboRegimenes(Lista(std::vector<ERegimenFiscalSAT> {}, 1), "ABC010101AB1", "601", true);
    EXPECT_TRUE(sinRegimenes.Entradas.isEmpty());
    EXPECT_FALSE(sinRegimenes.Habilitado);
}

}
