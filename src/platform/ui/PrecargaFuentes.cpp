#include "platform/ui/PrecargaFuentes.h"

#include <fontconfig/fontconfig.h>

#include <thread>

void PrecargarFuentes()
{
    // fontconfig sets its configuration once: a first use that meets this load halfway builds
    // its own and keeps whichever is set first. Joined when the program ends.
    static std::jthread lectura([] { FcInit(); });
}
