/*
 * Starts the program: time zone and fonts come first, then the application object that
 * EjecutarPrograma receives.
 */
#include "shell/Arranque.h"

#include "platform/rtl/ZonaHoraria.h"
#include "platform/ui/AplicacionTovanel.h"
#include "platform/ui/PrecargaFuentes.h"

int main(int argc, char** argv)
{
    FijarZonaHorariaDelSistema();
    PrecargarFuentes();
    TAplicacionTovanel app(argc, argv);
    return EjecutarPrograma(app);
}
