#pragma once

#include "sync/CDTablasASincronizar.h"

namespace LNTablasASincronizar {

using CDTablasASincronizar::CargarInfoTablasParaSincronizar;
using CDTablasASincronizar::GuardarTablasASincronizar;

}
