/*
 * Tracks wrong manager keys in a row and the moment from which the next try is free.
 * RegistrarFallo moves that moment, SegundosRestantes measures against it and RegistrarAcierto
 * clears both.
 */
#include "app/manager/EsperaClaveGerente.h"

#include <algorithm>

qint64 TEsperaClaveGerente::SegundosRestantes(const QDateTime& Ahora) const
{
    // An invalid moment means that no wait has been set.
    if (!libreDesde_.isValid() || Ahora >= libreDesde_)
        return 0;
    // A part of a second still counts as a second to wait.
    return (Ahora.msecsTo(libreDesde_) + 999) / 1000;
}

QString TEsperaClaveGerente::TextoEspera(qint64 Segundos)
{
    return QStringLiteral("Demasiadas claves incorrectas. Intente de nuevo en %1 segundos.")
        .arg(Segundos);
}

void TEsperaClaveGerente::RegistrarFallo(const QDateTime& Ahora)
{
    ++fallos_;
    if (fallos_ < IntentosLibres)
        return;
    // The fifth failure gives 30 << 0 = 30 s, the seventh 30 << 2 = 120 s, and the tenth 960 s,
    // cut to 900. Limiting the shift to 10 keeps it from overflowing as failures go on.
    const int exceso = std::min(fallos_ - IntentosLibres, 10);
    const qint64 espera = std::min(PrimeraEsperaSegundos << exceso, EsperaMaximaSegundos);
    libreDesde_ = Ahora.addSecs(espera);
}

void TEsperaClaveGerente::RegistrarAcierto()
{
    fallos_ = 0;
    libreDesde_ = QDateTime();
}
