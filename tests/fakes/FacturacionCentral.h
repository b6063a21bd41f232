#pragma once

#include "FakeCentral.h"
#include "VentasCentrales.h"

#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

// An invoice stamped by the central service.
struct FacturaCentral {
    int idPedido = 0;
    QString uuid;
    QString folio;
};

// The invoicing operations of the central service on a fake, with state: the "VENTA" document
// type, a CFD configuration of version "4.0", no blocking, small SAT catalogues (methods PUE and
// PPD; forms 01, 03 and 99; regimes 601 moral, 612 and 616 física; uses G03, S01 and CP01),
// Facturar stamping one invoice per IdPedidos (a repeat answers Exito false), folios F-1, F-2, ...
// in stamping order, and ObtenerPedido giving the sale with its UUIDFactura and FolioFactura once
// stamped. Like a real office it lists what it stamped: a stamped sale of `Ventas` (when given)
// is listed invoiced from then on.
class FacturacionCentral {
public:
    // Installs the handlers on `central`; they keep the returned state alive.
    static std::shared_ptr<FacturacionCentral> Instalar(
        FakeCentral& central, std::shared_ptr<VentasCentrales> Ventas = nullptr);

    // Keeps the invoices in that file: those it holds are taken as stamped, and every stamp is
    // written there, so a service started again on the same file neither stamps a sale twice nor
    // gives a folio twice.
    void GuardarEn(const QString& archivo);

    std::vector<FacturaCentral> Facturas() const;

    // Facturar refuses the sale of that web id with `Mensaje` (Exito false), as the stamping
    // service does with a receiver the tax authority does not know, and stamps nothing.
    void Rechazar(int IdPedido, const QString& Mensaje);

private:
    RespuestaFake Facturar(const PeticionRecibida& p);
    RespuestaFake Pedido(const PeticionRecibida& p) const;
    void Escribir() const;

    mutable std::mutex candado_;
    std::vector<FacturaCentral> facturas_;
    std::map<int, QString> rechazos_;
    std::shared_ptr<VentasCentrales> ventas_;
    QString archivo_;
};
