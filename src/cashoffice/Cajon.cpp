/*
 * Keeps the drawer's state in memory: each start method refuses while its own flag is set, and a
 * cut's figures build up from EmpezarCalculoCorte through the skims to TerminarCalculoCorte.
 */
#include "cashoffice/Cajon.h"

void TCajon::AnotarEfectivo(double Efectivo, double Maximo)
{
    efectivo_ = Efectivo;
    maximo_ = Maximo;
    // Strictly above the limit: 500 against 500 is not exceeded, 501 is.
    excedida_ = maximo_ > 0 && efectivo_ > maximo_;
}

void TCajon::TerminarTurno()
{
    turno_ = {};
    AnotarEfectivo(0, 0);
}

bool TCajon::EmpezarDeposito()
{
    if (deposito_)
        return false;
    deposito_ = true;
    return true;
}

bool TCajon::EmpezarCorte()
{
    if (corte_)
        return false;
    corte_ = true;
    return true;
}

void TCajon::EmpezarCalculoCorte()
{
    retiros_ = 0;
    depositos_ = 0;
    entregar_ = 0;
    skims_ = 0;
}

void TCajon::SumarSkimCorte(int IdTipoSkim, double Importe)
{
    ++skims_;
    if (IdTipoSkim == 1)
        retiros_ += Importe;
    else if (IdTipoSkim == 2)
        depositos_ += Importe;
}

void TCajon::TerminarCalculoCorte(double EfectivoVentas, double EfectivoDevoluciones)
{
    // Deposits 200, sales 1000, withdrawals 300 and returns 50 give 850 to deliver.
    entregar_ = depositos_ + EfectivoVentas - retiros_ - EfectivoDevoluciones;
}

void TCajon::CargarTotalesCorte(double Depositos, double Retiros, double EfectivoAEntregar)
{
    // The skim count is left as it was.
    depositos_ = Depositos;
    retiros_ = Retiros;
    entregar_ = EfectivoAEntregar;
}

TCajon& Cajon()
{
    static TCajon cajon;
    return cajon;
}
