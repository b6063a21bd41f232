#pragma once

#include "entities/EEmpresa.h"

// The companies stored at station set-up (IdsEmpresa): the display masks that follow the
// company's decimals, the company's base currency and type, and the company record.
namespace CDEmpresas {

// MascaraNumero "#,##0." and MascaraMoneda "$ #,##0." followed by one "0" per decimal place of
// the company (2 without a row or an empty value). On error both end in "0.00" (logged).
void ObtenerCantidadDecimales(int IdEmpresa);

// The base currency id (MonedaBase.IdMoneda) and TipoEmpresa (1 when empty) of the current
// company IdEmpresaActual. Without a row nothing changes. Errors are logged and shown.
void MostrarLeyendaEmpresa(int IdEmpresa);

// The company's row; IdEmpresa 0 without a row or on error (logged). A company of type 1 always
// invoices globally; for the other types the stored flag decides.
TEmpresa ObtenerEmpresaPorIdEmpresa(int IdEmpresa);

}
