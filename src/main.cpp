#include "app/Arranque.h"

#include "platform/ui/AplicacionTovanel.h"

int main(int argc, char** argv)
{
    TAplicacionTovanel app(argc, argv);
    return EjecutarPrograma(app);
}
