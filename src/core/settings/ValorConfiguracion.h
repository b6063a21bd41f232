#pragma once

#include "platform/db/Valor.h"

#include <QString>

#include <optional>

// Valor of the company's per-company setting `Clave` (compared exactly, blanks included), from
// its first row; nothing without a row. Database errors reach the caller.
std::optional<TValor> ValorConfiguracion(const QString& Clave, int IdEmpresa);

// The setting read as a Boolean ("-1"/"0", "True"/"False", numbers); false without a row.
bool BanderaConfiguracion(const QString& Clave, int IdEmpresa);

// The stock-check switch "ValidarExistencia" of the company read as a Boolean. Callers differ
// on a company without the row, so each one says what that means through `SinFila`.
bool ValidarExistenciaConfigurada(int IdEmpresa, bool SinFila);

// The setting read as an integer; true exactly when it is 1, false without a row.
bool UnoConfiguracion(const QString& Clave, int IdEmpresa);
