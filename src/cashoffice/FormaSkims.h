#pragma once

#include <QString>

// What the cash modal shows, from the state it opens in.
struct TEstadoModalSkims {
    bool TurnoAbierto = false;
    double ImporteMaximoEnCaja = 0;
    double EfectivoEnCaja = 0;
    QString MensajeLimite; // the company's withdrawal message, used over the limit
    bool Autorizacion = false; // withdrawals and deposits need a manager
    bool HayGerentes = false; // manager users are downloaded
};

struct TFormaModalSkims {
    QString Titulo;
    bool Cancelar = false;
    bool RetiroVisible = false;
    bool RetiroHabilitado = false;
    bool RetiroMarcado = false;
    bool DepositoVisible = false;
    bool DepositoHabilitado = false;
    bool DepositoMarcado = false;
    QString MensajeLimite;
    bool AreaGerente = false;
    bool FilaGerentes = false;
    int AltoAreaGerente = 0;
    int AltoChecks = 40;
    int AltoPanel = 300;
};

// The three forms: "Abrir Caja" (deposit only, no Cancel) without an open shift; a forced
// withdrawal with the limit message over a positive limit; else both with the withdrawal preset.
// The panel is 300 high, 360 with the manager key, 420 with the manager list, 40 more (and the
// check row 80) with the limit message.
TFormaModalSkims FormaModalSkims(const TEstadoModalSkims& Estado);

// What the cashier filled in when accepting.
struct TCapturaSkim {
    bool HayConcepto = false;
    QString Importe;
    bool AreaGerente = false;
    bool FilaGerentes = false;
    bool HayGerente = false;
    QString Clave;
    bool Retiro = false;
    double EfectivoEnCaja = 0; // the drawer's cash, in the base currency
    double TipoCambio = 1; // today's rate of the skim's currency to the base currency
};

// The first failing check's text, empty when the capture may be recorded. An amount that is not
// a number is refused as below 0; a withdrawal is compared with the drawer's cash at its rate,
// rounded to the company's decimals.
QString ValidarCapturaSkim(const TCapturaSkim& Captura);
