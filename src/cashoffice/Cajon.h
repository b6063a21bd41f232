#pragma once

#include "entities/ETurno.h"

// The register's drawer: its open shift, the cash the last drawer-limit check found against the
// register's limit, the figures of the last cut computation and the two acceptances that must
// not run twice (the cash modal's and the cut's). Main-thread values; each change has its own
// method, and Reiniciar puts every value back as at the program's start.
class TCajon {
public:
    const TTurno& TurnoActual() const { return turno_; }
    double EfectivoEnCaja() const { return efectivo_; }
    double ImporteMaximoEnCaja() const { return maximo_; }
    bool CajaExcedida() const { return excedida_; }
    bool ProcesandoDeposito() const { return deposito_; }
    double TotalRetirosCorte() const { return retiros_; }
    double TotalDepositosCorte() const { return depositos_; }
    double EfectivoAEntregarCorte() const { return entregar_; }
    int CantidadSkimsCorte() const { return skims_; }
    bool CorteCajaEnProceso() const { return corte_; }

    // The register's open shift as just read or opened (IdTurno 0: none).
    void CargarTurno(const TTurno& Turno) { turno_ = Turno; }
    // The cut closed the shift and the cash went with it: no shift until the register's next
    // cash movement, and no cash until the next drawer-limit check. The cut's figures stay.
    void TerminarTurno();

    // The drawer-limit check found this cash against this limit (0: no limit).
    void AnotarEfectivo(double Efectivo, double Maximo);

    // The cash modal's acceptance starts (false when one already runs) and ends.
    bool EmpezarDeposito();
    void TerminarDeposito() { deposito_ = false; }

    // The cut's acceptance starts (false when one already runs) and ends.
    bool EmpezarCorte();
    void TerminarCorte() { corte_ = false; }

    // A cut computation: the four figures to 0, each skim of the window (type 1 withdrawal,
    // 2 deposit, in the base currency; a skim without amount only counts), then the cash to
    // deliver from the sales' cash and the returns' cash.
    void EmpezarCalculoCorte();
    void SumarSkimCorte(int IdTipoSkim, double Importe);
    void SinImporteSkimCorte() { ++skims_; }
    void TerminarCalculoCorte(double EfectivoVentas, double EfectivoDevoluciones);
    // A stored cut read back for its reprint: its three figures.
    void CargarTotalesCorte(double Depositos, double Retiros, double EfectivoAEntregar);

    // Sign-out and account change: every value as at the program's start.
    void Reiniciar() { *this = TCajon(); }

private:
    TTurno turno_;
    double efectivo_ = 0;
    double maximo_ = 0;
    bool excedida_ = false;
    bool deposito_ = false;
    double retiros_ = 0;
    double depositos_ = 0;
    double entregar_ = 0;
    int skims_ = 0;
    bool corte_ = false;
};

// The station's one drawer, alive as long as the program.
TCajon& Cajon();
