#pragma once

#include <QDateTime>
#include <QString>

// Slows down guessing of manager keys: after five wrong keys in a row every further try waits a
// delay that doubles with each wrong key (30 s, 60 s, ... up to 15 minutes). A valid key starts
// the count again. The moments come from the caller, so tests need no sleeping.
class TEsperaClaveGerente {
public:
    static constexpr int IntentosLibres = 5;
    static constexpr qint64 PrimeraEsperaSegundos = 30;
    static constexpr qint64 EsperaMaximaSegundos = 15 * 60;

    // Seconds still to wait before a key may be compared at `Ahora`; 0 when it may.
    qint64 SegundosRestantes(const QDateTime& Ahora) const;
    // The text shown instead of comparing while a wait runs.
    static QString TextoEspera(qint64 Segundos);

    void RegistrarFallo(const QDateTime& Ahora);
    void RegistrarAcierto();
    int FallosSeguidos() const { return fallos_; }

private:
    int fallos_ = 0;
    QDateTime libreDesde_;
};
