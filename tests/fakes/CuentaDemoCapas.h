#pragma once

#include "services/wsComercial.h"

#include <QDate>
#include <QString>

#include <vector>

// The demo's products sold by layer or variant and its packages: CEL-01 by series, MED-01 and
// P0002 by lot, LLA-01 by customs paper, PLA-01 in two variants; KIT-BOTIQUIN asks for the lot
// of its MED-01 and adds a line per component, KIT-DESAYUNO adds one line.
namespace CuentaDemo {

inline const QString NumeroProductoSerie = QStringLiteral("CEL-01");
inline const QString NumeroProductoLote = QStringLiteral("MED-01");
inline const QString NumeroProductoPedimento = QStringLiteral("LLA-01");
inline const QString NumeroProductoVariantes = QStringLiteral("PLA-01");
inline const QString CodigoPaqueteComponentes = QStringLiteral("KIT-BOTIQUIN");
inline const QString CodigoPaqueteUnaLinea = QStringLiteral("KIT-DESAYUNO");

// MED-01's lot LT-2401 expired on this day; its lot LT-2402 expires two years from now.
inline const QDate LoteCaducado { 2026, 1, 10 };

// The catalogue rows of the four products above.
std::vector<wsComercial::clProductoComercial> ProductosCapas();

}
