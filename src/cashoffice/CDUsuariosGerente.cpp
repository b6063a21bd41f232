#include "cashoffice/CDUsuariosGerente.h"

#include "services/wsUsuarios.h"
#include "sync/DescargaTabla.h"

using wsUsuarios::clUsuario;

namespace CDUsuariosGerente {

void ActualizarUsuariosGerente()
{
    const TMapeoTabla<clUsuario> mapeo { "IdsUsuariosGerente", {},
        { Columna("IdUsuarioGerenteServidor", &clUsuario::IdUsuario),
            Columna("Usuario", &clUsuario::Usuario), Columna("Clave", &clUsuario::ClaveGerente) } };
    DescargarMiembro<clUsuario>(
        TMiembroDescarga::UsuariosGerente,
        [] { return wsUsuarios::GetwsUsuariosSoap().ObtenerUsuariosGerentes(); },
        AlmacenDe(TMiembroDescarga::UsuariosGerente, mapeo));
}

}
