/*
 * Covers the managers' local table from three sides: the download that replaces it, the combo box
 * filled from it and the check of a typed password against the stored hash. The download swaps the
 * whole list when the answer has a good status element at either end and at least one manager;
 * otherwise the old rows stay and the download error is raised. A first fixture starts with one
 * stored manager to tell these outcomes apart, and a second one starts without adding any and lets
 * the tests store their own.
 */
#include "cashoffice/LNUsuariosGerente.h"

#include "core/EstacionPrueba.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/manager/ModoGerente.h"
#include "platform/db/Consulta.h"
#include "services/wsUsuarios.h"
#include "support/Casos.h"
#include "sync/RespuestasLista.h"

#include <QComboBox>

namespace {

wsUsuarios::clUsuario Gerente(int id, const char* usuario, const char* clave)
{
    wsUsuarios::clUsuario u;
    u.IdUsuario = id;
    u.Usuario = usuario;
    u.ClaveGerente = clave;
    return u;
}

class CDUsuariosGerenteTest : public EstacionPrueba {
protected:
    // The row for "ana" is the witness of the download tests: gone if the list was replaced, still
    // there if the answer was refused.
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsUsuariosGerente (IdUsuarioGerenteServidor, Usuario, Clave) "
                    "VALUES (1, 'ana', 'x')");
    }

    QStringList Gerentes() const
    {
        return bd.Filas("SELECT IdUsuarioGerenteServidor, Usuario, Clave FROM IdsUsuariosGerente "
                        "ORDER BY 1");
    }
};

TEST_F(CDUsuariosGerenteTest, LaListaReemplazaALosGerentes)
{
    // RespuestaCon puts the status element ahead of the managers; EstadoAlFinal, below, builds the
    // opposite order.
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        RespuestaCon(std::vector { Gerente(4, "luis", "hash4"), Gerente(5, "eva", "hash5") }));

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), QStringList({ "4|luis|hash4", "5|eva|hash5" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(
        central.Peticiones().back().Nombres(), QStringList({ "licencia", "usuario", "clave" }));
}

TEST_F(CDUsuariosGerenteTest, FilaQueNoSeGuardaSeRegistraSinElHashDeSuClave)
{
    // Rejects one row of the two. The rest of the download stands: "luis" is stored and "ana" is
    // gone, so a row that fails does not bring the old list back.
    bd.Ejecutar("CREATE TRIGGER RechazaEva BEFORE INSERT ON IdsUsuariosGerente "
                "WHEN NEW.Usuario = 'eva' BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        RespuestaCon(std::vector { Gerente(4, "luis", "hash4"), Gerente(5, "eva", "hash5") }));

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), QStringList({ "4|luis|hash4" }));
    const QString log = bd.LogExcepciones();
    // The failed row is logged with its values, but the password hash is masked. The whole log is
    // printed if the check fails.
    EXPECT_TRUE(log.contains("Usuario=eva, Clave=***")) << log.toStdString();
    EXPECT_FALSE(log.contains("hash5")) << log.toStdString();
}

TEST_F(CDUsuariosGerenteTest, SoloElEstadoConservaALosGerentesYMarcaElError)
{
    // A status with no managers behind it is treated as an error and not as an order to empty the
    // table, which would leave no manager able to sign.
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        RespuestaCon(std::vector<wsUsuarios::clUsuario>()));

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), QStringList({ "1|ana|x" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

// Takes the list by value, so the shared tresGerentes is not changed. The added element has a
// message but no user, and must never end up as a manager.
std::vector<wsUsuarios::clUsuario> EstadoAlFinal(std::vector<wsUsuarios::clUsuario> filas)
{
    filas.push_back(wsUsuarios::clUsuario());
    filas.back().MensajeRespuesta = "Correcto";
    return filas;
}

struct CasoFormaRespuesta : CasoTabla {
    std::vector<wsUsuarios::clUsuario> respuesta;
    QStringList esperados;
    bool error;
};

// Has to be defined before the table below, which copies it while it is being built: globals of
// one source file are initialised in order of definition.
const std::vector<wsUsuarios::clUsuario> tresGerentes
    = { Gerente(4, "luis", "hash4"), Gerente(5, "eva", "hash5"), Gerente(6, "sol", "hash6") };

const CasoFormaRespuesta casosFormaRespuesta[] = {
    { { "EstadoPrimero" }, RespuestaCon(tresGerentes),
        { "4|luis|hash4", "5|eva|hash5", "6|sol|hash6" }, false },
    { { "EstadoAlFinal" }, EstadoAlFinal(tresGerentes),
        { "4|luis|hash4", "5|eva|hash5", "6|sol|hash6" }, false },
    { { "UnGerenteConEstadoAlFinal" }, EstadoAlFinal({ Gerente(7, "ana", "h7") }), { "7|ana|h7" },
        false },
    // Neither end is a status element: nothing is trusted, the stored managers stay.
    { { "SinEstadoEnNingunExtremo" }, tresGerentes, { "1|ana|x" }, true },
    { { "ErrorAlFinalConservaLosGerentes" },
        [] {
            auto filas = EstadoAlFinal({ Gerente(8, "leo", "h8") });
            // A negative result in the closing status refuses the whole answer, even though the
            // manager before it is well formed.
            filas.back().IdRespuesta = -1;
            return filas;
        }(),
        { "1|ana|x" }, true },
};

class FormaRespuestaGerentesTest : public CDUsuariosGerenteTest,
                                   public ::testing::WithParamInterface<CasoFormaRespuesta> { };

TEST_P(FormaRespuestaGerentesTest, GuardaCadaGerenteYNingunoVacio)
{
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes", GetParam().respuesta);

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), GetParam().esperados);
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), GetParam().error);
    // Counts rows with a NULL or empty user, which is what a status element stored by mistake
    // would leave.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsUsuariosGerente WHERE IfNull(Usuario, '') = ''"),
        QStringList({ "0" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaRespuestaGerentesTest, ::testing::ValuesIn(casosFormaRespuesta), NombreCaso);
}

namespace {

class UsuariosGerenteLocalesTest : public EstacionPrueba {
protected:
    // Binds both values, so a name with a quote such as "o'neil" can be stored. Within this
    // fixture and its tests it hides the free function of the same name.
    void Gerente(const QString& usuario, const QString& clave) const
    {
        TConsulta alta(DatosBrivalaVR(),
            "INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES (:PUsuario, :PClave)");
        alta.ParamByName("PUsuario").SetAsString(usuario);
        alta.ParamByName("PClave").SetAsString(clave);
        alta.ExecSQL();
    }

    QComboBox combo;
    QWidget layout;
};

TEST_F(UsuariosGerenteLocalesTest, SinGerentesOcultaElUsuarioYVaciaElCombo)
{
    // Starts from the opposite state, an old item and a visible widget, so that both results can
    // come only from the call.
    combo.addItem("viejo");
    layout.show();

    LNUsuariosGerente::CargarUsuariosGerente(&combo, &layout);

    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(layout.isHidden());
}

TEST_F(UsuariosGerenteLocalesTest, ConGerentesMuestraElUsuarioSinSeleccion)
{
    // Stored in the order "luis", "eva" and expected the other way round: the combo does not
    // follow the order of insertion.
    Gerente("luis", CifrarTexto("1"));
    Gerente("eva", CifrarTexto("2"));
    layout.hide();

    LNUsuariosGerente::CargarUsuariosGerente(&combo, &layout);

    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "eva");
    EXPECT_EQ(combo.itemText(1), "luis");
    // Qt selects the first item by itself when an empty combo is filled, so no selection has to be
    // set on purpose after loading.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_FALSE(layout.isHidden());
}

struct CasoClaveUsuario : CasoTabla {
    const char* usuario;
    const char* clave;
    CDUsuariosGerente::TClaveUsuarioGerente esperado;
};

using enum CDUsuariosGerente::TClaveUsuarioGerente;

// The password is case sensitive and tied to its user: the one of "eva" is Incorrecta for "luis".
// An unknown name gives SinUsuario, whatever the password.
const CasoClaveUsuario casosClaveUsuario[] = {
    { { "ClaveCorrecta" }, "luis", "Gerente1", Valida },
    { { "OtraMayuscula" }, "luis", "gerente1", Incorrecta },
    { { "ClaveDeOtroGerente" }, "luis", "clave eva", Incorrecta },
    { { "UsuarioInexistente" }, "pedro", "Gerente1", SinUsuario },
    // The name is bound: a quote is part of the name, never of the statement.
    { { "NombreConComillaEsTexto" }, "x' OR '1'='1", "Gerente1", SinUsuario },
    { { "ConComillaYSuClave" }, "o'neil", "q", Valida },
    { { "ClaveGuardadaVaciaNuncaCoincide" }, "sinclave", "", Incorrecta },
};

class ValidarClaveUsuarioGerenteTest : public UsuariosGerenteLocalesTest,
                                       public ::testing::WithParamInterface<CasoClaveUsuario> { };

TEST_P(ValidarClaveUsuarioGerenteTest, ComparaElHashConElGuardado)
{
    Gerente("luis", CifrarTexto("Gerente1"));
    Gerente("eva", CifrarTexto("clave eva"));
    Gerente("o'neil", CifrarTexto("q"));
    // Stored as an empty text, not as the hash of one. An empty password typed for this user still
    // has to be refused.
    Gerente("sinclave", "");

    EXPECT_EQ(LNUsuariosGerente::ValidarClaveUsuarioGerente(GetParam().usuario, GetParam().clave),
        GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarClaveUsuarioGerenteTest, ::testing::ValuesIn(casosClaveUsuario), NombreCaso);

}
