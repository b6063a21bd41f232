/*
 * Counts wrong manager keys in a row and works out how long the next try has to wait. The caller
 * asks for the remaining time before comparing a key and reports the outcome afterwards; this
 * class neither blocks nor reads a clock.
 */
#include "core/manager/EsperaClaveGerente.h"

#include <algorithm>
#include <limits>

qint64 TEsperaClaveGerente::MilisegundosRestantes(qint64 AhoraMs) const
{
    // esperando_ stays set after a wait has run out, so the difference turns negative and is cut
    // to 0.
    return esperando_ ? std::max<qint64>(0, libreDesdeMs_ - AhoraMs) : 0;
}

// Rounds up: 1 ms and 1000 ms both give 1, and 1001 ms gives 2.
qint64 TEsperaClaveGerente::SegundosRestantes(qint64 AhoraMs) const
{
    // A part of a second still counts as a second to wait.
    return (MilisegundosRestantes(AhoraMs) + 999) / 1000;
}

QString TEsperaClaveGerente::TextoEspera(qint64 Segundos)
{
    return QStringLiteral("Demasiadas claves incorrectas. Intente de nuevo en %1 segundos.")
        .arg(Segundos);
}

void TEsperaClaveGerente::RegistrarFallo(qint64 AhoraMs)
{
    // The count stays at its largest value: wrapping around would end the waits.
    if (fallos_ < std::numeric_limits<int>::max())
        ++fallos_;
    if (fallos_ < IntentosLibres)
        return;
    // The cap keeps the shift small for a huge count and does not change the wait, as 30 << 10 is
    // far above the 900 s limit. The 5th failure gives 30 << 0 = 30 s, the 7th 30 << 2 = 120 s,
    // the 10th 30 << 5 = 960, cut to 900 s.
    const int exceso = std::min(fallos_ - IntentosLibres, 10);
    const qint64 espera = std::min(PrimeraEsperaSegundos << exceso, EsperaMaximaSegundos);
    libreDesdeMs_ = AhoraMs + espera * 1000;
    esperando_ = true;
}

void TEsperaClaveGerente::RegistrarAcierto()
{
    fallos_ = 0;
    esperando_ = false;
}

void TEsperaClaveGerente::Restaurar(qint64 Fallos, qint64 RestanteMs, qint64 AhoraMs)
{
    fallos_ = int(std::clamp<qint64>(Fallos, 0, std::numeric_limits<int>::max()));
    const qint64 restante = std::clamp<qint64>(RestanteMs, 0, EsperaMaximaSegundos * 1000);
    // Without time left no wait runs, but the count is kept: restored with 7 failures and 0 ms,
    // the next wrong key is the 8th and waits 240 s.
    esperando_ = restante > 0;
    libreDesdeMs_ = AhoraMs + restante;
}
