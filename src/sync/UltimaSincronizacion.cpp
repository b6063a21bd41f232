/*
 * Relays each announced text to the connected labels through one shared object, created on first
 * use.
 */
#include "sync/UltimaSincronizacion.h"

#include <QLabel>

TUltimaSincronizacion& UltimaSincronizacion()
{
    static TUltimaSincronizacion aviso;
    return aviso;
}

void SeguirUltimaSincronizacion(QLabel* Etiqueta)
{
    QObject::connect(
        &UltimaSincronizacion(), &TUltimaSincronizacion::Texto, Etiqueta, &QLabel::setText);
}
