#include "platform/rtl/ZonaHoraria.h"

#include <cstdlib>
#include <ctime>

void FijarZonaHorariaDelSistema()
{
    // Without TZ the C library stats /etc/localtime at every conversion; with this value (which
    // Qt reads as the system's zone too) it keeps what it read.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}
