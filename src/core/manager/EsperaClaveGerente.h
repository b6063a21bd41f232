#pragma once

#include <QString>
#include <QtGlobal>

// Slows down guessing of manager keys: after five wrong keys in a row every further try waits a
// delay that doubles with each wrong key (30 s, 60 s, ... up to 15 minutes). A valid key starts
// the count again. The moments are milliseconds of a monotonic clock given by the caller, so
// tests need no sleeping and changing the date does not shorten a wait.
class TEsperaClaveGerente {
public:
    static constexpr int IntentosLibres = 5;
    static constexpr qint64 PrimeraEsperaSegundos = 30;
    static constexpr qint64 EsperaMaximaSegundos = 15 * 60;

    // Seconds still to wait before a key may be compared at `AhoraMs`; 0 when it may.
    qint64 SegundosRestantes(qint64 AhoraMs) const;
    // Milliseconds still to wait at `AhoraMs`; 0 when a key may be compared.
    qint64 MilisegundosRestantes(qint64 AhoraMs) const;
    // The text shown instead of comparing while a wait runs.
    static QString TextoEspera(qint64 Segundos);

    void RegistrarFallo(qint64 AhoraMs);
    void RegistrarAcierto();
    int FallosSeguidos() const { return fallos_; }
    // A count kept from before (a restart): `Fallos` in a row and `RestanteMs` still to wait
    // from `AhoraMs`. Both saturate: a count beyond the range of the count stays at its largest,
    // a wait beyond the longest one is the longest one.
    void Restaurar(qint64 Fallos, qint64 RestanteMs, qint64 AhoraMs);

private:
    int fallos_ = 0;
    qint64 libreDesdeMs_ = 0;
    bool esperando_ = false;
};
