#include "cashoffice/LNUsuariosGerente.h"

#include "app/EstacionPrueba.h"
#include "services/wsUsuarios.h"
#include "sync/RespuestasLista.h"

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
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        RespuestaCon(std::vector { Gerente(4, "luis", "hash4"), Gerente(5, "eva", "hash5") }));

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), QStringList({ "4|luis|hash4", "5|eva|hash5" }));
    EXPECT_FALSE(ErrorDescarga);
    EXPECT_EQ(
        central.Peticiones().back().Nombres(), QStringList({ "licencia", "usuario", "clave" }));
}

TEST_F(CDUsuariosGerenteTest, SoloElEstadoConservaALosGerentesYMarcaElError)
{
    central.Responder("wsUsuarios.asmx", "ObtenerUsuariosGerentes",
        RespuestaCon(std::vector<wsUsuarios::clUsuario>()));

    LNUsuariosGerente::ActualizarUsuariosGerente();

    EXPECT_EQ(Gerentes(), QStringList({ "1|ana|x" }));
    EXPECT_TRUE(ErrorDescarga);
}

}
