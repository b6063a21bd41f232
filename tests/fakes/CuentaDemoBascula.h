#pragma once

#include "services/wsComercial.h"
#include "services/wsUnidadesDeMedida.h"

#include <QString>

// The demo's weighed product: 200012, sold by the kilogram, whose labels the demo warehouse's
// scale configuration reads ("EAN-13", prefix 20, mask CCCCCCWWWWWWD, 3 weight decimals), so
// that 2000120012505 is 1.25 kg of it.
namespace CuentaDemo {

inline const QString NumeroProductoBascula = QStringLiteral("200012");

wsComercial::clProductoComercial ProductoBascula();
wsComercial::clProductoImpuestoComercial ImpuestoBascula();
// The kilogram, a unit weighed on the scale.
wsUnidadesDeMedida::clUnidadMedida UnidadKilogramo();

// "https://127.0.0.1:<puerto>", the demo register's scale address.
QString UrlBasculaDemo(int puerto);

}
