/*
 * Downloads the manager users into IdsUsuariosGerente, fills a combo from that table and checks a
 * typed key against it. The service's answer goes through EstadoAlFrente before DescargarMiembro
 * takes it. The combo and the key check read the local table alone and never call the service.
 */
#include "cashoffice/CDUsuariosGerente.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaTabla.h"
#include "core/manager/ModoGerente.h"
#include "platform/db/Consulta.h"
#include "services/wsUsuarios.h"

#include <QComboBox>

#include <algorithm>

using wsUsuarios::clUsuario;

namespace {

// The status element carries the answer fields and no manager.
bool EsEstado(const clUsuario& elemento)
{
    return elemento.IdUsuario == 0 && elemento.Usuario.isEmpty();
}

}

namespace CDUsuariosGerente {

soap::RespuestaLista<clUsuario> EstadoAlFrente(soap::RespuestaLista<clUsuario> Respuesta)
{
    std::vector<clUsuario>& elementos = Respuesta.elementos;
    if (elementos.empty() || EsEstado(elementos.front()))
        return Respuesta;
    // A list of one manager also ends here: front and back are the same element, neither is a
    // status, and the answer is refused.
    if (!EsEstado(elementos.back()))
        return {};
    // Rotating the reversed range by one moves just the last element and keeps the managers'
    // order: [A, B, status] becomes [status, A, B].
    std::rotate(elementos.rbegin(), elementos.rbegin() + 1, elementos.rend());
    return Respuesta;
}

void ActualizarUsuariosGerente()
{
    const TMapeoTabla<clUsuario> mapeo { "IdsUsuariosGerente", {},
        { Columna("IdUsuarioGerenteServidor", &clUsuario::IdUsuario),
            Columna("Usuario", &clUsuario::Usuario),
            ColumnaSecreta("Clave", &clUsuario::ClaveGerente) } };
    // The status element may come last: this short list is read whole to find it.
    TAlmacenFilas<clUsuario> almacen = AlmacenDe(TMiembroDescarga::UsuariosGerente, mapeo);
    almacen.LeerCompleta = true;
    DescargarMiembro<clUsuario>(
        TMiembroDescarga::UsuariosGerente,
        [] { return EstadoAlFrente(wsUsuarios::GetwsUsuariosSoap().ObtenerUsuariosGerentes()); },
        almacen);
}

void CargarUsuariosGerente(QComboBox* Combo, QWidget* LayoutUsuario)
{
    TConsulta consulta(DatosBrivalaVR(), "SELECT Usuario FROM IdsUsuariosGerente ORDER BY Usuario");
    consulta.Open();
    // Cleared after the query has opened, so an error in Open leaves the former entries in place.
    Combo->clear();
    for (; !consulta.Eof(); consulta.Next())
        Combo->addItem(consulta.FieldByName("Usuario").AsString());
    // Qt selects the first item added to an empty combo; without this line a manager would appear
    // chosen.
    Combo->setCurrentIndex(-1);
    LayoutUsuario->setVisible(Combo->count() > 0);
}

TClaveUsuarioGerente ValidarClaveUsuarioGerente(const QString& Usuario, const QString& Clave)
{
    TConsulta consulta(
        DatosBrivalaVR(), "Select Clave From IdsUsuariosGerente Where Usuario = :PUsuario");
    consulta.ParamByName("PUsuario").SetAsString(Usuario);
    consulta.Open();
    if (consulta.IsEmpty())
        return TClaveUsuarioGerente::SinUsuario;
    const QString guardada = consulta.FieldByName("Clave").AsString();
    const QString calculada = CifrarTexto(Clave);
    // Without the two emptiness tests, a user with no stored key would match whenever the hash
    // came out empty.
    return !guardada.isEmpty() && !calculada.isEmpty() && calculada == guardada
        ? TClaveUsuarioGerente::Valida
        : TClaveUsuarioGerente::Incorrecta;
}

}
