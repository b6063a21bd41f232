#pragma once

#include <QMap>
#include <QString>

namespace ReembolsoVenta {

// `Importe` split over the payment forms in proportion to what each kept (forms of no positive
// amount take nothing), each part rounded to the company's decimals and the last taking what is
// left so the parts add up to `Importe`; all of it in cash ("Efectivo") when no form kept a
// positive amount.
QMap<QString, double> RepartirReembolso(double Importe, const QMap<QString, double>& Formas);

}
