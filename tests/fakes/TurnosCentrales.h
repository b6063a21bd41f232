#pragma once

#include "FakeCentral.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

// The shift and skim services of the central office on a fake, with state: every shift and skim
// sent is kept under a new id (a repeat makes another, as nothing in the call tells two apart),
// and the lists give them all back.
class TurnosCentrales {
public:
    struct Turno {
        int id = 0;
        int idCorteCaja = 0;
        int idCaja = 0;
    };
    struct Skim {
        int id = 0;
        int idTurno = 0;
        int idTipoSkim = 0;
        int idConceptoSkim = 0;
        int idCaja = 0;
        QString fecha; // as it arrived
        double importe = 0;
    };

    // Installs the handlers on `central`; they keep the returned state alive.
    static std::shared_ptr<TurnosCentrales> Instalar(
        FakeCentral& central, int primerTurno = 500, int primerSkim = 9100);

    std::vector<Turno> Turnos() const;
    std::vector<Skim> Skims() const;

private:
    RespuestaFake AgregarTurno(const PeticionRecibida& p);
    RespuestaFake ObtenerTurnos(const PeticionRecibida& p) const;
    RespuestaFake AgregarSkim(const PeticionRecibida& p);
    RespuestaFake ObtenerSkims(const PeticionRecibida& p) const;

    mutable std::mutex candado_;
    int siguienteTurno_ = 0;
    int siguienteSkim_ = 0;
    std::vector<Turno> turnos_;
    std::vector<Skim> skims_;
};
