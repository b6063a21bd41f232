/*
 * Checks how ticket flags are converted and how the ticket configuration of a company is read from
 * the database. The first part passes text, integer and null values straight to LeerBanderaTicket
 * in both modes. The second inserts rows into a temporary database and reads them back by type and
 * company, with no connection passed by the test. The lookup does not throw on a missing or
 * unreadable row: IdTicketServidor 0 is the signal, and an unreadable row is also logged.
 */
#include "printing/LecturaConfiguracionTicket.h"

#include "core/BaseDatosTemporal.h"
#include "platform/db/Valor.h"
#include "platform/rtl/Errores.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

// Pairs one stored value with the result in each mode. Estandar takes any nonzero number or "True"
// as true, while Exacto accepts only -1: "5" gives true and false, "-1" gives true in both.
struct CasoBandera : CasoTabla {
    TValor valor;
    bool estandar;
    bool exacto;
};

TValor Texto(const char* t)
{
    TValor v;
    v.SetAsString(t);
    return v;
}

TValor Entero(int n)
{
    TValor v;
    v.SetAsInteger(n);
    return v;
}

// Text and integer forms of -1 and 0 must agree. Null, empty and blank values are false in both
// modes and do not count as conversion errors.
const CasoBandera CasosBandera[] = {
    { "TextoMenosUno", Texto("-1"), true, true },
    { "TextoCero", Texto("0"), false, false },
    { "TextoOtroNumero", Texto("5"), true, false },
    { "TextoTrue", Texto("True"), true, false },
    { "TextoFalse", Texto("False"), false, false },
    { "TextoVacio", Texto(""), false, false },
    { "TextoBlancos", Texto("  "), false, false },
    { "EnteroMenosUno", Entero(-1), true, true },
    { "EnteroCero", Entero(0), false, false },
    { "Nulo", TValor(), false, false },
};

class BanderaTicketTest : public ::testing::TestWithParam<CasoBandera> { };

TEST_P(BanderaTicketTest, LeeSegunElModo)
{
    EXPECT_EQ(LeerBanderaTicket(GetParam().valor, TModoBandera::Estandar), GetParam().estandar);
    EXPECT_EQ(LeerBanderaTicket(GetParam().valor, TModoBandera::Exacto), GetParam().exacto);
}

INSTANTIATE_TEST_SUITE_P(Casos, BanderaTicketTest, ::testing::ValuesIn(CasosBandera), NombreCaso);

// Text that is neither a number nor a boolean throws in Estandar but is merely "not -1" in Exacto,
// so only callers of the first mode have to handle EConvertError.
TEST(BanderaTicketTest, TextoNoBooleanoFallaEnModoEstandar)
{
    EXPECT_THROW(LeerBanderaTicket(Texto("si"), TModoBandera::Estandar), EConvertError);
    EXPECT_FALSE(LeerBanderaTicket(Texto("si"), TModoBandera::Exacto));
}

class ConfiguracionTicketTest : public ::testing::Test {
protected:
    // A type-1 row of company 7 with every text flag "-1" unless `cambios` says otherwise.
    void Insertar(int servidor, const QString& cambios = {})
    {
        // Columns left out of the list, such as RFC, stay NULL. RazonSocial holds 'True' and
        // AbrirCajon '0', so one row covers different spellings of a flag.
        bd.Ejecutar(QString("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, "
                            "IdEmpresa, IdTicketServidor, LogoTipo, RazonSocial, CortarPapel, "
                            "AbrirCajon, MensajePie, PorcDescuentoDetalle, TipoCambio, "
                            "NumeroDecimalesImportes) VALUES (1, 7, %1, '-1', 'True', '-1', '0', "
                            "'Gracias<br/>Vuelva', -1, NULL, 2)")
                        .arg(servidor));
        // The text goes into the SET clause as it is, so string values must bring their own
        // quotes. Only the row just inserted is changed.
        if (!cambios.isEmpty())
            bd.Ejecutar("UPDATE IdsConfiguracionTicket SET " + cambios
                + QString(" WHERE IdTicketServidor = %1").arg(servidor));
    }

    BaseDatosTemporal bd;
};

TEST_F(ConfiguracionTicketTest, LeeLaFilaDelTipoYLaEmpresa)
{
    Insertar(31);
    const TConfiguracionTicket c = CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, 7);
    EXPECT_EQ(c.IdTicketServidor, 31);
    EXPECT_EQ(c.IdEmpresa, 7);
    EXPECT_EQ(c.TipoConfiguracionTicket, 1);
    EXPECT_TRUE(c.LogoTipo);
    // Stored as 'True', which only the Estandar mode reads as true.
    EXPECT_TRUE(c.RazonSocial);
    EXPECT_TRUE(c.CortarPapel);
    EXPECT_FALSE(c.AbrirCajon);
    EXPECT_FALSE(c.RFC) << "NULL text flag";
    EXPECT_TRUE(c.PorcDescuentoDetalle);
    EXPECT_FALSE(c.TipoCambio) << "NULL integer flag";
    EXPECT_EQ(c.MensajePie, "Gracias<br/>Vuelva");
    EXPECT_EQ(c.NumeroDecimalesImportes, 2);
}

// Each query misses on one key only, first the type and then the company, so dropping either
// filter would return 31 and fail.
TEST_F(ConfiguracionTicketTest, SinFilaDaServidorCero)
{
    Insertar(31);
    EXPECT_EQ(CDConfiguracionTicket::ObtenerConfiguracionPorTipo(2, 7).IdTicketServidor, 0);
    EXPECT_EQ(CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, 8).IdTicketServidor, 0);
}

// An empty logo flag is read as false. Treating it as a conversion error would give server 0 and a
// log entry, as the unreadable flag does below.
TEST_F(ConfiguracionTicketTest, LogoVacioNoDejaALaEmpresaSinConfiguracion)
{
    Insertar(31, "LogoTipo = ''");
    const TConfiguracionTicket c = CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, 7);
    EXPECT_EQ(c.IdTicketServidor, 31);
    EXPECT_FALSE(c.LogoTipo);
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// Both rows match type 1 and company 7; the second is ignored and is not an error.
TEST_F(ConfiguracionTicketTest, DosFilasUsaLaPrimera)
{
    Insertar(31);
    Insertar(32);
    EXPECT_EQ(CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, 7).IdTicketServidor, 31);
}

// The conversion error is caught inside the lookup. The result is partly filled, so callers must
// test IdTicketServidor and not IdEmpresa, which still holds 7.
TEST_F(ConfiguracionTicketTest, UnaBanderaIlegibleDaServidorCeroYSeRegistra)
{
    Insertar(31, "AbrirCajon = 'quizas'");
    const TConfiguracionTicket c = CDConfiguracionTicket::ObtenerConfiguracionPorTipo(1, 7);
    EXPECT_EQ(c.IdTicketServidor, 0);
    EXPECT_EQ(c.IdEmpresa, 7) << "fields read before the failure keep their values";
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Error al obtener Configuracion ticket. "
                                     "LNConfiguracionTickets.ObtenerConfiguracionPorTipo: "))
        << bd.LogExcepciones().toStdString();
}

}
