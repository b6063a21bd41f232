/*
 * Checks the manager password asked for by the sale, delete-line and screen dialogs, and the
 * message each one shows when it is refused. The password is compared either with that of a chosen
 * manager or with that of a warehouse, depending on a flag in the request, and an empty message
 * means it was accepted. The warehouse is the session's current one for a sale and that of the
 * user's register for a screen. Tests store the warehouse themselves, before validating, because
 * its password changes from case to case.
 */
#include "cashoffice/ClaveGerente.h"

#include "core/EstacionPrueba.h"
#include "core/Sesion.h"
#include "core/manager/ModoGerente.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

namespace {

struct CasoClave : CasoTabla {
    TDialogoGerente dialogo;
    // Chooses the source: true checks the manager named in usuario, false the warehouse password.
    bool conUsuarios;
    const char* usuario;
    const char* clave;
    // Stores the warehouse with an empty password, which must refuse whatever is typed.
    bool almacenSinClave;
    const char* esperado; // empty: valid
};

using enum TDialogoGerente;

// G1 belongs to the manager and A1 to the warehouse, and both are stored in most cases. A1 is
// refused for the manager and G1 for the warehouse, so neither source stands in for the other. The
// wording also depends on the dialog: a wrong password reads differently for Venta than for the
// other two.
const CasoClave casosClave[] = {
    { { "UsuariosSinNadaVenta" }, Venta, true, "", "", false,
        "Seleccione un usuario e ingrese su clave" },
    { { "UsuariosSinUsuarioPantalla" }, Pantalla, true, "", "G1", false, "Seleccione un Usuario" },
    { { "UsuariosSinClave" }, Pantalla, true, "luis", "", false, "Ingrese una clave" },
    { { "UsuariosClaveErroneaVenta" }, Venta, true, "luis", "A1", false,
        "La clave gerente no es correcta" },
    { { "UsuariosClaveErroneaEliminar" }, EliminarDetalle, true, "luis", "g1", false,
        "¡La Clave gerente no es correcta!" },
    { { "UsuariosClaveErroneaPantalla" }, Pantalla, true, "luis", "x", false,
        "¡La Clave gerente no es correcta!" },
    { { "UsuariosClaveCorrectaVenta" }, Venta, true, "luis", "G1", false, "" },
    { { "UsuariosClaveCorrectaPantalla" }, Pantalla, true, "luis", "G1", false, "" },
    { { "UsuarioBorradoDelCombo" }, Venta, true, "pedro", "G1", false,
        "Error al validar los datos" },
    { { "AlmacenSinClaveVenta" }, Venta, false, "", "", false, "Ingrese una clave" },
    { { "AlmacenSinClavePantalla" }, Pantalla, false, "", "", false, "Ingrese una clave válida" },
    { { "AlmacenClaveErroneaVenta" }, Venta, false, "", "G1", false,
        "La clave gerente no es correcta" },
    { { "AlmacenClaveErroneaPantalla" }, Pantalla, false, "", "a1", false,
        "¡La Clave gerente no es correcta!" },
    { { "AlmacenClaveCorrectaVenta" }, Venta, false, "", "A1", false, "" },
    { { "AlmacenClaveCorrectaEliminar" }, EliminarDetalle, false, "", "A1", false, "" },
    { { "AlmacenClaveCorrectaPantalla" }, Pantalla, false, "", "A1", false, "" },
    { { "AlmacenSinClaveGuardadaVenta" }, Venta, false, "", "A1", true,
        "La clave gerente no es correcta" },
    { { "AlmacenSinClaveGuardadaPantalla" }, Pantalla, false, "", "A1", true,
        "¡La Clave gerente no es correcta!" },
};

class ClaveGerenteTest : public EstacionPrueba, public ::testing::WithParamInterface<CasoClave> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('luis', '"
            + CifrarTexto("G1") + "')");
        // Juan's sale register belongs to warehouse 3, also the current warehouse.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, "
                    "IdEmpresa) VALUES ('1', 'Caja 1', '3', 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
    }

    // Id 3 has to match the warehouse of the register added in SetUp, or the password would not be
    // found.
    void Almacen(const QString& clave) const
    {
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, "
                    "'Centro', '"
            + clave + "')");
    }
};

TEST_P(ClaveGerenteTest, DaElMensajeDelDialogo)
{
    const CasoClave& caso = GetParam();
    Almacen(caso.almacenSinClave ? QString() : CifrarTexto("A1"));

    // The expected texts hold accents and "¡", so they are read as UTF-8 before comparing.
    EXPECT_EQ(ValidarClaveGerente(
                  caso.dialogo, { caso.conUsuarios, QString::fromUtf8(caso.usuario), caso.clave }),
        QString::fromUtf8(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, ClaveGerenteTest, ::testing::ValuesIn(casosClave), NombreCaso);

TEST_F(ClaveGerenteTest, LaPantallaUsaElAlmacenDeLaCajaDelUsuarioNoElActual)
{
    Almacen(CifrarTexto("A1"));
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, ClaveGerente) VALUES (4, '"
        + CifrarTexto("B2") + "')");
    // Company 2's register of the same name is in warehouse 4: the session there makes it current.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, IdEmpresa) "
                "VALUES ('2', 'Caja 1', '4', 1, 2)");
    IniciarSesionPrueba(2, "Caja 1");
    // Stops here if the session did not move to warehouse 4, since the checks below would then
    // prove nothing.
    ASSERT_EQ(Sesion().IdAlmacenActual(), 4);

    // With warehouse 4 current, the screen still takes A1, from warehouse 3, while the sale takes
    // B2. The last check shows that the screen does not accept both.
    EXPECT_EQ(ValidarClaveGerente(Pantalla, { false, {}, "A1" }), "");
    EXPECT_EQ(ValidarClaveGerente(Venta, { false, {}, "B2" }), "");
    EXPECT_EQ(
        ValidarClaveGerente(Pantalla, { false, {}, "B2" }), "¡La Clave gerente no es correcta!");
}

TEST_F(ClaveGerenteTest, SinCajaDelUsuarioLaClaveDeAlmacenEsVacia)
{
    Almacen(CifrarTexto("A1"));
    // The warehouse and its password remain, so the empty result comes from losing the link
    // between the user and a register.
    bd.Ejecutar("DELETE FROM IdsConfiguracion");

    EXPECT_EQ(ObtenerClaveGerenteAlmacenUsuario("juan"), "");
    EXPECT_EQ(ObtenerClaveGerenteAlmacenUsuario(" JUAN "), "");
}

TEST_F(ClaveGerenteTest, ElUsuarioSeNormalizaYSeEnlaza)
{
    Almacen(CifrarTexto("A1"));

    // Returns the password as stored, encrypted, and not the typed text. The blanks around the
    // user do not matter.
    EXPECT_EQ(ObtenerClaveGerenteAlmacenUsuario(" Juan "), CifrarTexto("A1"));
    // The quote is taken as part of the name, so no user matches and the result is empty.
    EXPECT_EQ(ObtenerClaveGerenteAlmacenUsuario("x' OR '1'='1"), "");
}

}
