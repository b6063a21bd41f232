#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "services/wsConfiguracion.h"

#include <QSet>

#include <utility>

// The settings download of CDConfiguraciones (its getters live in app/settings).
namespace CDConfiguraciones {

// Brings the per-company settings of the service into Configuraciones, each updated or inserted
// by (IdConfiguracion, IdEmpresa); the incremental mode also deletes the settings no longer
// listed. A failed call or answer changes nothing.
void InsertarDatosConfiguraciones(bool Completa);

// Deletes every stored setting whose (IdConfiguracion, IdEmpresa) is not in `Vigentes`.
void EliminarConfiguracionesNoVigentes(const QSet<std::pair<int, int>>& Vigentes);

}
