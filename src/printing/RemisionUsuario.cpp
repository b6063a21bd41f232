/*
 * Holds the program's single delivery-note heading; Cargar and CargarLogo fill separate parts and
 * Olvidar resets both.
 */
#include "printing/RemisionUsuario.h"

void TRemisionUsuario::Cargar(const QStringList& Lineas, const QString& Observaciones)
{
    // Positions beyond the shorter list are left alone.
    for (int i = 0; i < Lineas.size() && i < encabezado_.Lineas.size(); ++i)
        if (!Lineas[i].isEmpty())
            encabezado_.Lineas[i] = Lineas[i];
    encabezado_.Observaciones = Observaciones;
}

void TRemisionUsuario::CargarLogo(const QImage& Logo)
{
    encabezado_.Logo = Logo;
}

void TRemisionUsuario::Olvidar()
{
    encabezado_ = {};
}

TRemisionUsuario& RemisionUsuario()
{
    static TRemisionUsuario remision;
    return remision;
}
