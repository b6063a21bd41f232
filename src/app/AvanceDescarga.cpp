/*
 * Passes each change of the download's error flag, message and progress bar to the main thread.
 */
#include "app/AvanceDescarga.h"

#include "app/EstadoAplicacion.h"
#include "app/unidadTovanel.h"
#include "platform/ui/HiloPrincipal.h"

#include <QLabel>
#include <QProgressBar>

void LimpiarErrorDescarga()
{
    EjecutarEnHiloPrincipal([] { ErrorDescarga = false; });
}

void MarcarErrorDescarga()
{
    EjecutarEnHiloPrincipal([] { ErrorDescarga = true; });
}

void IniciarAvanceDescarga(const QString& Mensaje, int Maximo)
{
    // The lambda holds references to the arguments, so it must finish before this function
    // returns.
    EjecutarEnHiloPrincipal([&] {
        frmTovanel->lblMensajeSinc->setText(Mensaje);
        // The maximum goes first, then the bar returns to 0.
        frmTovanel->ProgressBar1->setMaximum(Maximo);
        frmTovanel->ProgressBar1->setValue(0);
    });
}

void MoverAvanceDescarga(int Valor)
{
    EjecutarEnHiloPrincipal([&] { frmTovanel->ProgressBar1->setValue(Valor); });
}
