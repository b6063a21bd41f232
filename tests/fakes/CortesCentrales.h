#pragma once

#include "FakeCentral.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

// A cash cut as the central service keeps it.
struct FormaCorteCentral {
    int id = 0;
    int idFormaPago = 0;
    double importe = 0;
    double cambio = 0;
    double valorTipoCambio = 1;
};

struct DetalleCorteCentral {
    int idPedido = 0;
    int idEstatus = 0;
};

struct CorteCentral {
    int id = 0;
    int idCaja = 0;
    int idAlmacen = 0;
    int idUsuario = 0;
    QString fechaHoraAlta;
    double importeVentas = 0;
    int cantidadVentas = 0;
    double importeCancelado = 0;
    int cantidadCanceladas = 0;
    double efectivoEntregado = 0;
    double efectivoFinal = 0;
    std::vector<FormaCorteCentral> formas;
    std::vector<DetalleCorteCentral> detalles;
};

// The cash-cut operations of the central service on a fake, with state: a cut header is kept
// by register and time of the cut, and a repeat answers success with the id it already has;
// payment-form totals and sale details are kept under their cut (refused for an unknown one);
// every total is added, a repeated one too, as nothing in the call tells two sales apart; a
// repeated detail answers the same cut without a second row. The totals of a cut are read back
// by its id (status 1 for an unknown cut).
class CortesCentrales {
public:
    // Installs the handlers on `central`; they keep the returned state alive.
    static std::shared_ptr<CortesCentrales> Instalar(FakeCentral& central, int primerId = 300);

    std::vector<CorteCentral> Cortes() const;
    // While set, every sale detail is refused.
    void RechazarDetalles(bool rechazar);
    // Every total of that payment form is refused from now on; 0 accepts them all again.
    void RechazarForma(int idFormaPago);

private:
    RespuestaFake Encabezado(const PeticionRecibida& p);
    RespuestaFake Forma(const PeticionRecibida& p);
    RespuestaFake Detalle(const PeticionRecibida& p);
    RespuestaFake FormasDelCorte(const PeticionRecibida& p);
    CorteCentral* Buscar(int id);

    mutable std::mutex candado_;
    int siguienteId_ = 0;
    int siguienteIdForma_ = 7000;
    bool rechazarDetalles_ = false;
    int formaRechazada_ = 0;
    std::vector<CorteCentral> cortes_;
};
