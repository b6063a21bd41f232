#pragma once

#include "core/settings/DatosConfiguracion.h"

#include <QDateTime>
#include <QStringList>

// The outcome of checking the settings page: the strip text and the required marks to turn red
// (their object names), plus the red frame of the printing methods.
struct TValidacionConfiguracion {
    bool Valido = true;
    QString Mensaje = QStringLiteral("Los siguientes campos son obligatorios:");
    QStringList MarcasEnRojo;
    bool MarcoImpresionEnRojo = false;
    // What the strip shows: the heading and the missing fields, nothing when none is missing.
    QString TextoFranja() const { return Valido ? QString() : Mensaje; }
};

// The page's fourteen rules, in order, each appending its text to the strip. `Ahora` is the
// moment a custom start date may not pass.
TValidacionConfiguracion ValidarDatosConfiguracion(
    const TDatosConfiguracion& Datos, const QDateTime& Ahora);
