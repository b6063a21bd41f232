#pragma once

#include <QSet>
#include <QString>

// The sales the cashier of a generated day saw cancelled at the till ("Se ha cancelado la
// venta"), noted in the file "ventas-canceladas" of the station folder, "register|series|folio"
// a line.
QSet<QString> VentasCanceladasEnCaja(const QString& Carpeta);

// Notes the sale's key; false when the file could not be written.
bool AnotarVentaCancelada(const QString& Carpeta, const QString& Clave);
