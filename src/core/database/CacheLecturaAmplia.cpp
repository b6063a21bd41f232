#include "core/database/CacheLecturaAmplia.h"

#include "core/ConfiguracionEstacion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

namespace {

void FijarCache(int Valor)
{
    DatosBrivalaVR().EjecutarScript(QStringLiteral("PRAGMA cache_size = %1").arg(Valor));
}

}

TCacheLecturaAmplia::TCacheLecturaAmplia(int MiB)
{
    if (Estacion().MotorBaseDatos() != 1)
        return;
    TConsulta actual(DatosBrivalaVR(), "PRAGMA cache_size");
    actual.Open();
    anterior_ = actual.Fields(0).AsInteger();
    const int pedido = -1024 * MiB;
    // A size already larger stays as it is.
    if (anterior_ < 0 && anterior_ <= pedido)
        return;
    FijarCache(pedido);
    activa_ = true;
}

TCacheLecturaAmplia::~TCacheLecturaAmplia()
{
    if (!activa_)
        return;
    try {
        FijarCache(anterior_);
    } catch (...) {
        // A connection that cannot take the pragma keeps the larger cache until it closes.
    }
}
