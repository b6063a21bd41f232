#pragma once

#include "entities/ECliente.h"
#include "entities/EEmpresa.h"
#include "entities/EFormaPago.h"
#include "entities/EMoneda.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "sales/VentaEnCurso.h"
#include "services/wsComercial.h"

#include <QList>
#include <QMap>
#include <QString>

// The current company's price-list currencies, filled by the master data.
inline TEmpresaExtra EmpresaExtraActual; // price-list currencies of IdEmpresaActual
