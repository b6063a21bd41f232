// Any body: the scale answer's reader refuses it or gives a finite weight >= 0.

#include "services/RespuestaRest.h"
#include "services/UServerClasses.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    try {
        const double peso = LeerPesoRest(
            QByteArray::fromRawData(reinterpret_cast<const char*>(datos), qsizetype(tamano)));
        if (!std::isfinite(peso) || peso < 0)
            std::abort();
    } catch (const EServidorRest&) {
    }
    return 0;
}
