#pragma once

#include "FakeCentral.h"

#include "services/wsComercial.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// A sale as the central service keeps it.
struct LineaCentral {
    int id = 0;
    int idProducto = 0;
    double cantidad = 0;
    double precioUnitario = 0;
};

// A payment as it arrives: the amount in its own currency, the rate that takes it to the base
// currency and the change handed back from it (base currency).
struct PagoCentral {
    int id = 0;
    double importe = 0;
    double valorTipoCambio = 1;
    double cambio = 0;
};

struct PedidoCentral {
    int id = 0;
    int idCaja = 0;
    QString serie;
    int folio = 0;
    QString referencia;
    int idCliente = 0;
    QString claveMoneda;
    int idVendedor = 0;
    int idAlmacen = 0;
    double importe = 0;
    double valorTipoCambio = 0;
    double porcDescuento = 0;
    // The header's FechaHora and FechaHoraTermino as they arrived (the sale's completion time).
    QDateTime fechaHora;
    QDateTime fechaHoraTermino;
    bool cancelado = false;
    bool facturado = false; // stamped as an invoice
    QDateTime cancelacion; // UTC
    bool enviadoContpaqi = false;
    std::vector<LineaCentral> lineas;
    std::vector<PagoCentral> pagos;
};

// The sale operations of the central service on a fake, with state: headers are kept by
// register, series and folio, and a repeat of one not cancelled answers success with its id
// and "(Venta Duplicada)"; lines and payments are kept under their order's web id (refused for
// an unknown or cancelled order); CancelarPedido cancels; ObtenerPedidosParaReimpresion gives the
// orders of a register, series and folio with their lines and the amount paid (in the order's
// currency: each payment at its rate, less its change, at the order's rate, never above the
// total);
// ObtenerPedidosPorFechas lists every order kept with its status (3 cancelled, 4 invoiced, else
// 2), amounts and cancellation time;
// both give back the header's times as they arrived;
// ObtenerDiasDeCreditoClienteDesdeComercial answers the credit days set per customer.
class VentasCentrales {
public:
    // Installs the handlers on `central`; they keep the returned state alive.
    static std::shared_ptr<VentasCentrales> Instalar(FakeCentral& central, int primerId = 7001);

    // Keeps the id counter in that file: the counter goes on from the number it holds, and the
    // file holds the next id after every id given, so a service started again on the same file
    // gives no id twice.
    void ContarIdsEn(const QString& archivo);

    std::vector<PedidoCentral> Pedidos() const;
    void DiasCredito(int idCliente, int dias);
    // Lines of that product are refused from now on.
    void RechazarProducto(int idProducto);
    // Lines of that product count as removed on the web: their recalculation answers -6.
    void OlvidarLineasDeProducto(int idProducto);
    // Cancels the order of web id `id` as the central office would.
    void CancelarEnWeb(int id);
    // The order of web id `id` was stamped as an invoice: the listing gives it status 4.
    void Facturado(int id);
    // From the order listing on, the `posicion`-th order kept (1 = first) is cancelled there.
    void CancelarAlListar(int posicion);
    // Keeps an order of that register, series and folio that no upload of the till under test
    // made (another till's, or a forged one), live or cancelled, completed at `termino` (by
    // default an hour before it is kept); its id.
    int PedidoAjeno(int idCaja, const QString& serie, int folio, double importe, bool cancelado,
        const QDateTime& termino = {});
    // Every later listing passes through `retoque` before it is answered (a test adds orders or
    // changes them); an empty one leaves the listing as kept.
    void RetocarListado(std::function<void(std::vector<wsComercial::clPedidoComercial>&)> retoque);
    // The answer of ObtenerPedidosParaReimpresion to that request.
    RespuestaFake Reimprimir(const PeticionRecibida& p) const;

private:
    RespuestaFake Encabezado(const PeticionRecibida& p);
    RespuestaFake Linea(const PeticionRecibida& p);
    RespuestaFake Pago(const PeticionRecibida& p);
    RespuestaFake Descuento(const PeticionRecibida& p);
    RespuestaFake Cancelar(const PeticionRecibida& p);
    RespuestaFake Contpaqi(const PeticionRecibida& p);
    RespuestaFake PorFechas(const PeticionRecibida& p);
    RespuestaFake Recalcular(const PeticionRecibida& p);
    RespuestaFake Credito(const PeticionRecibida& p) const;
    PedidoCentral* Vigente(int id);
    int NuevoId();

    mutable std::mutex candado_;
    int siguienteId_ = 0;
    QString archivoIds_;
    std::vector<PedidoCentral> pedidos_;
    std::map<int, int> diasCredito_;
    std::vector<int> rechazados_;
    std::vector<int> olvidados_;
    int cancelarAlListar_ = 0;
    std::function<void(std::vector<wsComercial::clPedidoComercial>&)> retoque_;
};
