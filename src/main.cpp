#include "shell/Arranque.h"

#include "platform/ui/AplicacionTovanel.h"
#include "platform/ui/PrecargaFuentes.h"

int main(int argc, char** argv)
{
    PrecargarFuentes();
    TAplicacionTovanel app(argc, argv);
    return EjecutarPrograma(app);
}
