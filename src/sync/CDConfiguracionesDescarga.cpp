/*
 * Downloads the settings of the companies into the local Configuraciones table through the generic
 * member download. In incremental mode the function that stores a row is wrapped so that it also
 * collects the row's key. The final step then passes the collected keys to the deletion, which
 * removes stored settings absent from the answer.
 */
#include "sync/CDConfiguracionesDescarga.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaTabla.h"
#include "platform/db/Consulta.h"

#include <QSet>

#include <utility>

using wsConfiguracion::clConfiguracion;

namespace CDConfiguraciones {

void InsertarDatosConfiguraciones(bool Completa)
{
    const TMiembroDescarga miembro = TMiembroDescarga::Configuraciones;
    const TMapeoTabla<clConfiguracion> mapeo { "Configuraciones",
        { "IdConfiguracion", "IdEmpresa" },
        { Columna("IdConfiguracion", &clConfiguracion::IdConfiguracion),
            Columna("Configuracion", &clConfiguracion::Configuracion),
            Columna("Valor", &clConfiguracion::Valor),
            Columna("IdEmpresa", &clConfiguracion::IdEmpresa) } };
    TAlmacenFilas<clConfiguracion> almacen = AlmacenDe(miembro, mapeo);
    if (!Completa) {
        // Shared ownership, because both lambdas use the set after this block has ended. The key
        // is noted before the row is stored, so a listed row whose storing fails still counts as
        // current.
        auto vigentes = std::make_shared<QSet<std::pair<int, int>>>();
        almacen.Guardar = [vigentes, guardar = almacen.Guardar](const clConfiguracion& c) {
            vigentes->insert({ c.IdConfiguracion, c.IdEmpresa });
            guardar(c);
        };
        almacen.Terminar = [vigentes] { EliminarConfiguracionesNoVigentes(*vigentes); };
    }
    DescargarMiembro<clConfiguracion>(
        miembro, [] { return wsConfiguracion::GetwsConfiguracionSoap().ObtenerConfiguraciones(); },
        almacen);
}

void EliminarConfiguracionesNoVigentes(const QSet<std::pair<int, int>>& vigentes)
{
    TConsulta locales(DatosBrivalaVR(), "Select IdConfiguracion, IdEmpresa FROM Configuraciones");
    locales.Open();
    TConsulta borrado(DatosBrivalaVR(),
        "Delete FROM Configuraciones WHERE IdConfiguracion = :PId and IdEmpresa = :PIdEmpresa");
    for (; !locales.Eof(); locales.Next()) {
        const int id = locales.FieldByName("IdConfiguracion").AsInteger();
        const int empresa = locales.FieldByName("IdEmpresa").AsInteger();
        // Both halves of the key must match: with (5, 1) listed, a stored (5, 2) is deleted. An
        // empty set therefore deletes every stored setting.
        if (vigentes.contains({ id, empresa }))
            continue;
        borrado.ParamByName("PId").SetAsInteger(id);
        borrado.ParamByName("PIdEmpresa").SetAsInteger(empresa);
        borrado.ExecSQL();
    }
}

}
