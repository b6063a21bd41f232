/*
 * Exercises LNConfiguracion against the IdsConfiguracion table: storing and switching users,
 * moving the UltimoLogin mark, login without a connection, reading per-user settings and reporting
 * errors. Most tests run on a temporary database seeded by DosUsuarios, whose rows come back as
 * joined text for comparison. Some settings depend on state outside the table, so tests set the
 * service credentials or fill the login page before calling. A window fixture covers the
 * procedures that write to labels and edits, and a recording connection checks the exact SQL and
 * its order for the other engine.
 */
#include "core/login/CDConfiguracion.h"
#include "core/login/LNConfiguracion.h"

#include "core/BaseDatosTemporal.h"
#include "core/ControladorGrabador.h"
#include "core/Sesion.h"
#include "platform/ui/Mensajes.h"
#include "screens/PaginaDevoluciones.h"
#include "services/Credenciales.h"
#include "shell/login/PaginaLogin.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"

#include "support/Casos.h"
#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

class ConfiguracionUsuarioTest : public ::testing::Test {
protected:
    // One string per row, columns joined by "|" in insertion order, so "juan|clave|cuenta1|1|0|0"
    // ends with Activo, CierreNormal and UltimoLogin. The expected lists depend on this column
    // order.
    QStringList Usuarios() const
    {
        return bd.Filas("SELECT Usuario, Password, Licencia, Activo, CierreNormal, UltimoLogin "
                        "FROM IdsConfiguracion ORDER BY ID");
    }

    // Juan signed in first, then Ana: Ana is the last user.
    void DosUsuarios()
    {
        LNConfiguracion::AgregarConfigUsuario("  Juan ", " clave ", " CUENTA1 ", 1, 0);
        LNConfiguracion::AgregarConfigUsuario("ANA", "secreta", "cuenta1", 1, 0);
        // Matches the stored lower-case name, not the "  Juan " that was passed in. Ana's row gets
        // no company, so lookups for company 7 can succeed only through Juan.
        bd.Ejecutar("UPDATE IdsConfiguracion SET IdEmpresa = 7 WHERE Usuario = 'juan'");
    }

    BaseDatosTemporal bd;
};

TEST_F(ConfiguracionUsuarioTest, AgregarGuardaCredencialesNormalizadasComoUltimoLogin)
{
    LNConfiguracion::AgregarConfigUsuario("  Juan ", " clave ", " CUENTA1 ", 1, 0);
    EXPECT_EQ(LNConfiguracion::ObtenerContadorCantidadRegistros(), 1);

    LNConfiguracion::AgregarConfigUsuario("ANA", "secreta", "cuenta1", 1, 0);
    EXPECT_EQ(LNConfiguracion::ObtenerContadorCantidadRegistros(), 2);
    // Names and accounts are stored trimmed and in lower case, passwords only trimmed. Adding Ana
    // takes the mark from Juan, so his last column drops to 0 and a single row holds it.
    EXPECT_EQ(Usuarios(), QStringList({ "juan|clave|cuenta1|1|0|0", "ana|secreta|cuenta1|1|0|1" }));
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST_F(ConfiguracionUsuarioTest, CambiarUsuarioMueveElUltimoLoginSinAgregarFilas)
{
    DosUsuarios();
    // Both rows start with the opposite of the values passed below. Juan's change to 1 and 0 is
    // therefore visible, and Ana keeping 0 and 1 proves that her flags were not touched.
    bd.Ejecutar("UPDATE IdsConfiguracion SET Activo = 0, CierreNormal = 1");

    LNConfiguracion::CambiarUsuarioSeleccionSistema(" JUAN\t", "clave  ", "Cuenta1 ", 1, 0, 1);
    EXPECT_EQ(Usuarios(), QStringList({ "juan|clave|cuenta1|1|0|1", "ana|secreta|cuenta1|0|1|0" }));

    // A user without a row only loses everyone's mark; AgregarConfigUsuario adds the row.
    LNConfiguracion::CambiarUsuarioSeleccionSistema("pedro", "x", "cuenta1", 1, 0, 1);
    EXPECT_EQ(Usuarios(), QStringList({ "juan|clave|cuenta1|1|0|0", "ana|secreta|cuenta1|0|1|0" }));
    EXPECT_EQ(bd.LogExcepciones(), "");
}

TEST_F(ConfiguracionUsuarioTest, CambiarUsuarioGuardaLaClaveCambiadaEnLaCentral)
{
    DosUsuarios();
    LNConfiguracion::CambiarUsuarioSeleccionSistema(" JUAN\t", " nueva ", "Cuenta1 ", 1, 0, 1);
    EXPECT_EQ(Usuarios(), QStringList({ "juan|nueva|cuenta1|1|0|1", "ana|secreta|cuenta1|1|0|0" }));
    // The password saved by the switch is the one later compared at login, so the new one answers
    // 0 and the old one -1.
    EXPECT_EQ(LNConfiguracion::ObtenerUltimoUsuarioLogueado("juan", "nueva").IdRespuesta, 0);
    EXPECT_EQ(LNConfiguracion::ObtenerUltimoUsuarioLogueado("juan", "clave").IdRespuesta, -1);

    // The row belongs to its account: the same user of another account matches nothing.
    LNConfiguracion::CambiarUsuarioSeleccionSistema("juan", "otra", "cuenta2", 1, 0, 1);
    // Neither "otra" nor a mark is written, yet Juan still loses his: clearing the marks does not
    // depend on finding a matching row.
    EXPECT_EQ(Usuarios(), QStringList({ "juan|nueva|cuenta1|1|0|0", "ana|secreta|cuenta1|1|0|0" }));
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// The switch to Pedro clears Ana's mark before his row is inserted, so at that moment the table
// itself no longer tells who was last. Removing him must still give the mark back to Ana and not
// to Juan, and she must be able to log in again.
TEST_F(ConfiguracionUsuarioTest, QuitarAlUsuarioQueFallaDevuelveLaMarcaAlAnterior)
{
    DosUsuarios();
    // Pedro signs in for the first time and his set-up fails: his row goes away again.
    LNConfiguracion::CambiarUsuarioSeleccionSistema("pedro", "x", "cuenta1", 1, 0, 1);
    LNConfiguracion::AgregarConfigUsuario("pedro", "x", "cuenta1", 1, 0);
    LNConfiguracion::EliminarConfigUsuario(" PEDRO ");

    EXPECT_EQ(Usuarios(), QStringList({ "juan|clave|cuenta1|1|0|0", "ana|secreta|cuenta1|1|0|1" }));
    EXPECT_EQ(LNConfiguracion::ObtenerUltimoUsuarioLogueado("ana", "secreta").IdRespuesta, 0);

    // Removing a user who never held the mark leaves the holder alone.
    LNConfiguracion::EliminarConfigUsuario("juan");
    EXPECT_EQ(Usuarios(), QStringList({ "ana|secreta|cuenta1|1|0|1" }));
}

// Expected answers for one spelling of the user name. The 7 comes from DosUsuarios, and 0 is what
// a name without a row yields.
struct CasoUsuario : CasoTabla {
    const char* usuario;
    bool noHayUsuario;
    int idEmpresa;
};

const CasoUsuario casosUsuario[] = {
    { { "Exacto" }, "juan", false, 7 },
    { { "MayusculasYBlancos" }, " JUAN\t", false, 7 },
    { { "OtroUsuario" }, "pedro", true, 0 },
    { { "Vacio" }, "", true, 0 },
};

// Inherits the database fixture as well as the parameter, so each case runs on freshly seeded rows
// and cannot affect the next.
class BusquedaUsuarioTest : public ConfiguracionUsuarioTest,
                            public ::testing::WithParamInterface<CasoUsuario> { };

TEST_P(BusquedaUsuarioTest, IgualaElUsuarioSinMayusculasNiBlancos)
{
    DosUsuarios();
    EXPECT_EQ(LNConfiguracion::VerificarNoHayUsuario(GetParam().usuario), GetParam().noHayUsuario);
    EXPECT_EQ(LNConfiguracion::ObtenerIdEmpresa(GetParam().usuario), GetParam().idEmpresa);
}

INSTANTIATE_TEST_SUITE_P(Casos, BusquedaUsuarioTest, ::testing::ValuesIn(casosUsuario), NombreCaso);

// An accepted login gives idRespuesta 0 and the account in licencia; a rejected one gives -1 and
// an empty licencia.
struct CasoUltimoLogin : CasoTabla {
    const char* usuario;
    const char* password;
    int idRespuesta;
    const char* licencia;
};

// "Secreta" fails against "secreta" because case is ignored for the user but not for the password.
// Juan's credentials are correct, yet he is rejected since Ana holds the mark.
const CasoUltimoLogin casosUltimoLogin[] = {
    { { "UltimoUsuarioConSuClave" }, "ana", "secreta", 0, "cuenta1" },
    { { "MayusculasYBlancosAlrededor" }, " Ana ", " secreta\t", 0, "cuenta1" },
    { { "ClaveDistinta" }, "ana", "Secreta", -1, "" },
    { { "UsuarioQueNoFueElUltimo" }, "juan", "clave", -1, "" },
};

class UltimoLoginTest : public ConfiguracionUsuarioTest,
                        public ::testing::WithParamInterface<CasoUltimoLogin> { };

TEST_P(UltimoLoginTest, SoloElUltimoUsuarioConSuClaveEntraSinConexion)
{
    DosUsuarios();
    const TRespuesta respuesta
        = LNConfiguracion::ObtenerUltimoUsuarioLogueado(GetParam().usuario, GetParam().password);
    EXPECT_EQ(respuesta.IdRespuesta, GetParam().idRespuesta);
    // The success text is expected only together with code 0; a rejection carries no message at
    // all.
    EXPECT_EQ(respuesta.MensajeRespuesta, GetParam().idRespuesta == 0 ? "Éxito!" : "");
    EXPECT_EQ(respuesta.ValorRespuesta, GetParam().licencia);
}

INSTANTIATE_TEST_SUITE_P(Casos, UltimoLoginTest, ::testing::ValuesIn(casosUltimoLogin), NombreCaso);

// registraError separates a plain false from a false caused by a value that cannot be read as a
// boolean. Both return the same result, and only the log tells them apart.
struct CasoSincVentaAuto : CasoTabla {
    const char* valor; // nullptr: NULL in the column
    int idEmpresa;
    bool esperado;
    bool registraError;
};

// "OtraEmpresa" stores a true value but asks for company 8, which no row has, so the answer is
// false without an error. "si" is the one value here that must also leave a log entry.
const CasoSincVentaAuto casosSincVentaAuto[] = {
    { { "MenosUno" }, "-1", 7, true, false },
    { { "Cero" }, "0", 7, false, false },
    { { "TextoTrue" }, "True", 7, true, false },
    { { "Vacio" }, "", 7, false, false },
    { { "Nulo" }, nullptr, 7, false, false },
    { { "OtraEmpresa" }, "-1", 8, false, false },
    { { "TextoNoBooleano" }, "si", 7, false, true },
};

class SincVentaAutoTest : public ConfiguracionUsuarioTest,
                          public ::testing::WithParamInterface<CasoSincVentaAuto> { };

TEST_P(SincVentaAutoTest, LeeElValorDelUsuarioDeLaSesionComoBooleano)
{
    DosUsuarios();
    // ID 1 is Juan, the first row inserted by DosUsuarios.
    TConsulta fijar(
        DatosBrivalaVR(), "UPDATE IdsConfiguracion SET SincVentaAuto = :PValor WHERE ID = 1");
    // Skipping the assignment leaves the parameter without a value, which keeps the null case
    // distinct from the empty string.
    if (GetParam().valor)
        fijar.ParamByName("PValor").SetAsString(GetParam().valor);
    fijar.ExecSQL();
    // ObtenerConfigSincVentaAuto receives only the company and takes the user from these
    // credentials, so they must be set first. The blanks and capitals check that the session name
    // is normalised before the search.
    EstablecerCredencialesServicio({ "cuenta1", " JUAN ", "clave" });

    EXPECT_EQ(
        LNConfiguracion::ObtenerConfigSincVentaAuto(GetParam().idEmpresa), GetParam().esperado);
    // Comparing for equality works both ways: valid values must not log this error, and the
    // unreadable one must.
    EXPECT_EQ(bd.LogExcepciones().contains("Error al obtener configuracion SincVentaAuto. "
                                           "CDConfiguracion.ObtenerConfigSincVentaAuto: "),
        GetParam().registraError);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SincVentaAutoTest, ::testing::ValuesIn(casosSincVentaAuto), NombreCaso);

// Closing the connection after seeding makes every call in the table fail. Each must swallow the
// failure, return its neutral value and write its own log text, without showing a message to the
// user.
TEST_F(ConfiguracionUsuarioTest, ErroresSeRegistranYDevuelvenElValorNeutro)
{
    DosUsuarios();
    DatosBrivalaVR().Cerrar();
    ContestadorMensajes mensajes;
    // llamar turns each result into text so that one loop can compare them all; procedures that
    // return nothing yield an empty string.
    const struct {
        const char* log;
        std::function<QString()> llamar;
        QString neutro;
    } casos[] = {
        { "Error al obtener configuracion SincVentaAuto. "
          "CDConfiguracion.ObtenerConfigSincVentaAuto: ",
            [] { return QString::number(LNConfiguracion::ObtenerConfigSincVentaAuto(7)); }, "0" },
        { "Error al cambiar usuario en la selección del sistema asociado "
          "CDConfiguracion.CambiarUsuarioSeleccionSistema: ",
            [] {
                LNConfiguracion::CambiarUsuarioSeleccionSistema("juan", "clave", "c", 1, 0, 1);
                return QString();
            },
            "" },
        { "Error al verificar no hay usuario CDConfiguración.VerificarNoHayUsuario: ",
            [] { return QString::number(LNConfiguracion::VerificarNoHayUsuario("x")); }, "0" },
        { "Error al agregar configuracion usuario CD.AgregarConfigUsuario: ",
            [] {
                LNConfiguracion::AgregarConfigUsuario("x", "y", "z", 1, 0);
                return QString();
            },
            "" },
        { "Error al obtener contador cantidad registros "
          "CDConfiguracion.ObtenerContadorCantidadRegistros: ",
            [] { return QString::number(LNConfiguracion::ObtenerContadorCantidadRegistros()); },
            "0" },
        { "Error al obtener IdEmpresa CDConfiguración.ObtenerIdEmpresa: ",
            [] { return QString::number(LNConfiguracion::ObtenerIdEmpresa("juan")); }, "0" },
        { "Erro al consultar ultimo logueado ",
            [] {
                const TRespuesta r
                    = LNConfiguracion::ObtenerUltimoUsuarioLogueado("ana", "secreta");
                // Joining code and value exposes a leaked account: a failure that still carried
                // one would read "-1cuenta1" instead of "-1".
                return QString::number(r.IdRespuesta) + r.ValorRespuesta;
            },
            "-1" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.log);
        EXPECT_EQ(caso.llamar(), caso.neutro);
        // Exactly one entry is required, so an error logged twice on its way up would fail too.
        // The conversion from UTF-8 matters for the accented texts.
        EXPECT_EQ(bd.LogExcepciones().count(QString::fromUtf8(caso.log)), 1);
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Procedures that show their results on the main window.
class ConfiguracionVentanaTest : public ConfiguracionUsuarioTest {
protected:
    // Runs once ventana has been constructed, so the window already exists when bd.Abrir() is
    // called. On destruction the window goes first, because bd belongs to the base class.
    void SetUp() override { bd.Abrir(); }

    TfrmTovanel ventana;
};

// A name and a register holding both kinds of quote must survive storing and searching unchanged
// apart from lower case, which would break if values were pasted into the SQL text.
TEST_F(ConfiguracionVentanaTest, NombresConComillasSeGuardanYBuscanTalCual)
{
    const QString usuario = "O\"Brien's";
    LNConfiguracion::AgregarConfigUsuario(usuario, "clave", "cuenta1", 1, 0);
    bd.Ejecutar("UPDATE IdsConfiguracion SET SincVentaAuto = '-1', IdEmpresa = 3, "
                "NumeroCajaDevolucion = 'Caja \"dev'' 1'");
    // In SQL '' stands for one quote, so the register is Caja "dev' 1. Two sales match it and the
    // later one, B 20, must be shown; C 30 is newer still but belongs to another register.
    bd.Ejecutar(
        "INSERT INTO idsInformacionVendedor (Caja, SerieVenta, FolioVenta) VALUES "
        "('Caja \"dev'' 1', 'A', '10'), ('Caja \"dev'' 1', 'B', '20'), ('Otra', 'C', '30')");
    EstablecerCredencialesServicio({ "cuenta1", usuario, "clave" });

    EXPECT_EQ(bd.Filas("SELECT Usuario FROM IdsConfiguracion"), QStringList({ "o\"brien's" }));
    EXPECT_FALSE(LNConfiguracion::VerificarNoHayUsuario(usuario));
    EXPECT_TRUE(LNConfiguracion::ObtenerConfigSincVentaAuto(3));
    EXPECT_EQ(LNConfiguracion::ObtenerUltimoUsuarioLogueado(usuario, "clave").IdRespuesta, 0);

    LNConfiguracion::ObtenerSerieFolioDevolucion();
    EXPECT_EQ(ventana.tbDevoluciones->lblSerieDevolucion->text(), "B");
    EXPECT_EQ(ventana.tbDevoluciones->lblFolioDevolucion->text(), "20");
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// Unlike the calls that only log, this one also shows its error, and the text shown must be the
// same one that reaches the log.
TEST_F(ConfiguracionVentanaTest, SerieFolioDevolucionMuestraYRegistraElError)
{
    DatosBrivalaVR().Cerrar();
    ContestadorMensajes mensajes;
    LNConfiguracion::ObtenerSerieFolioDevolucion();
    // Stops the test here if there is no message, since the following lines read element 0.
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith(
        "EDatabaseError Error al obtener serie y folio devolución : "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains(mensajes.Textos()[0]));
}

// Goes through three states in order: no rows, where session and address stay as they were; a
// matching row with an empty address, which fills the session only; and a row with an address,
// which replaces the text of the edit.
TEST_F(ConfiguracionVentanaTest, DatosUsuarioServicioWebLlenanLaSesionYLaDireccion)
{
    TPaginaLogin* login = ventana.tbitemLoginPage;
    QLineEdit* url = ventana.tbitemConfPrincipal->edtURLServicioWeb;
    url->setText("http://predeterminada/");
    // Changes only the password and passes the current user and account back, so "anterior"
    // reveals whether the next call touched the session.
    CambiarSesion().Iniciar(Sesion().UsuarioSesion(), Sesion().CuentaSesion(), "anterior");

    LNConfiguracion::CargarDatosUsuarioServicioWeb();
    EXPECT_EQ(Sesion().ClaveSesion(), "anterior");
    EXPECT_EQ(url->text(), "http://predeterminada/");

    // Inserted directly to keep the blanks around the password, which the session must receive
    // trimmed. Ana's different address would show up if the row were not chosen by the login
    // fields.
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, URLWebService) VALUES "
                "('juan', ' clave ', 'cuenta1', ''), ('ana', 'secreta', 'cuenta1', "
                "'http://otra/')");
    login->EditUsuario->setText(" Juan ");
    login->EditLicencia->setText(" CUENTA1 ");
    LNConfiguracion::CargarDatosUsuarioServicioWeb();
    EXPECT_EQ(Sesion().UsuarioSesion(), "juan");
    EXPECT_EQ(Sesion().ClaveSesion(), "clave");
    EXPECT_EQ(Sesion().CuentaSesion(), "cuenta1");
    EXPECT_EQ(url->text(), "http://predeterminada/");

    bd.Ejecutar("UPDATE IdsConfiguracion SET URLWebService = 'http://central/' WHERE ID = 1");
    LNConfiguracion::CargarDatosUsuarioServicioWeb();
    EXPECT_EQ(url->text(), "http://central/");
}

// Uses a connection that records statements, so tests compare SQL text instead of table contents.
// TearDown closes it while grabacion still exists, because members are destroyed only afterwards.
class ConfiguracionSQLServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CargarMotorPrueba(2);
        DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    }
    void TearDown() override { DatosBrivalaVR().Cerrar(); }

    TGrabacion grabacion;
};

TEST_F(ConfiguracionSQLServerTest, AgregarMarcaSincronizandoYLeeSinCollate)
{
    EstablecerCredencialesServicio({ "cuenta1", "Juan", "clave" });
    LNConfiguracion::AgregarConfigUsuario(" Juan", "clave ", "CUENTA1", 1, 0);
    LNConfiguracion::ObtenerConfigSincVentaAuto(7);
    // The whole list is compared, so order counts: the marked user is read before the marks are
    // cleared, and the insert follows inside the same transaction. The brackets hold the bound
    // values; the final 1, 0, 1, 1 are Activo, CierreNormal, Sincronizando and UltimoLogin. The
    // last SELECT runs after the commit.
    EXPECT_EQ(grabacion.Registro,
        QStringList({ "Iniciar 1",
            "Ejecutar SELECT Usuario FROM IdsConfiguracion WHERE UltimoLogin = ? [1]",
            "Ejecutar Update IdsConfiguracion Set UltimoLogin = ? [0]",
            "Ejecutar INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, Activo, "
            "CierreNormal, Sincronizando, UltimoLogin) VALUES(?, ?, ?, ?, ?, ?, ?) [juan, clave, "
            "cuenta1, 1, 0, 1, 1]",
            "Confirmar 1",
            "Ejecutar SELECT SincVentaAuto FROM IdsConfiguracion WHERE Usuario = ? AND IdEmpresa "
            "= ? [juan, 7]" }));
}

}
