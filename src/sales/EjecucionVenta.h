#pragma once

#include "sales/ValidacionPagoVenta.h"
#include "sales/VentaPorGuardar.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The execution of a paid sale: the checks, the customer's credit, the storing, the print and
// the upload, run on a worker from values copied on the main thread. Each screen change is one
// step handed to the screen (TPantallaPago); the screen applies it on the main thread.

enum class ETipoPago { Seleccione = 0, Contado = 1, Credito = 2 };

// Everything the execution reads, copied from the payment modal and the sale state before the
// worker starts; Venta carries the rows as the sale records store them.
struct TCapturaPago {
    TVentaPorGuardar Venta;
    TCobroVenta Cobro;
    AFilaPago Pagos;
    ETipoPago TipoPago = ETipoPago::Seleccione;
    bool AplicarPago = true;
    QDateTime FechaPago;
    QString Cliente; // the customer box's text
    bool VentaDescuentoTotal = false;
    double SaldoPorPagar = 0;
    int IdVentaEnEspera = 0;
    int IdVentaMostrada = 0;
    int IdVentaCredito = 0;
    int IdEmpresa = 0;
    int IdModoEmpresa = 1; // the company type (TipoEmpresa): 2 checks credit online
    bool LoginSinConexion = false;
};

enum class EPasoPago {
    ChecksFallidos, // message line (error) with Mensaje; buttons restored
    FaltaCliente, // "Indique un cliente"
    FaltanImportes, // "Debe seleccionar al menos una forma de pago"
    Comprobado, // a check passed: change label (Cambio) and credit balance line (Resta)
    AntesDeGuardar,
    Imprimir,
    VentasPendientes,
    Completada, // "Venta ejecutada correctamente"
    PagoCreditoParcial, // "Puede continuar registrando pagos a la venta"
    SoloRestaurar,
    Interrumpida, // no connection or credit refused: buttons restored, overlay hidden
    Final,
};

struct TPasoPago {
    EPasoPago Paso = EPasoPago::Final;
    double SaldoPorPagar = 0;
    QString Mensaje;
    QString Cambio;
    QString Resta;
    int IdVenta = 0; // the stored sale (Imprimir, Completada, PagoCreditoParcial)
    int DiasCredito = 0; // credit days the customer's credit check granted it (Imprimir)
    int IdVentaCredito = 0; // the credit sale whose payments continue (PagoCreditoParcial)
    double NuevoTotal = 0; // the credit sale's new balance (PagoCreditoParcial after a payment)
};

using TPantallaPago = std::function<void(const TPasoPago&)>;

// Outcome of storing a sale or a credit payment.
struct TVentaGuardada {
    bool Guardada = false;
    int IdVenta = 0;
    double Saldo = 0; // a credit payment: what the sale still owes
};

struct TCreditoCliente {
    int DiasCredito = 0;
    QString Mensaje;
};

// The parts the execution calls beyond the checks; the program's are ServiciosPagoPrograma().
struct TServiciosPago {
    std::function<bool()> HayInternet;
    std::function<TCreditoCliente(int IdCliente, double Total)> ObtenerDiasCreditoCliente;
    // A new sale, a held one, or the next payments of the credit sale IdVentaCredito.
    std::function<TVentaGuardada(const TCapturaPago&, double SaldoPorPagar)> GuardarVenta;
    // Payments on a credit sale opened from the history.
    std::function<TVentaGuardada(const TCapturaPago&, double SaldoPorPagar)> AgregarPagoCredito;
    std::function<bool(int IdEmpresa)> SincronizarAlVender;
    std::function<void(int IdVenta)> EnviarVenta;
    // Whether sales other than the one just stored wait to be uploaded.
    std::function<bool(int IdVenta)> HayVentasPendientes;
};

// Runs the execution on the calling thread (a worker). `Pantalla` gets every step in order and
// must apply it before it returns.
void EjecutarVenta(
    const TCapturaPago& Captura, const TServiciosPago& Servicios, const TPantallaPago& Pantalla);
