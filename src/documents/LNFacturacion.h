#pragma once

#include "documents/CDFacturacion.h"

namespace LNFacturacion {
using CDFacturacion::CargarComboRegimenFiscal;
using CDFacturacion::CargarComboUsoCFDI;
using CDFacturacion::NavegarPantallaFacturar;
using CDFacturacion::RegresarPantallaOrigenFactura;
}
