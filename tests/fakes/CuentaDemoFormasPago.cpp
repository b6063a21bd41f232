/*
 * Builds the demo's payment forms twice: as the company-wide list registered with the fake
 * central, and as the rows of one cash register, returned to the caller. The two are linked by the
 * form id, so an id used for a register must exist in the company list with the same meaning.
 */
#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsComercial.h"

#include <tuple>

namespace {

constexpr int IdCajaDolares = 1; // "Caja 1"

// Only a card payment counts a voucher (its receipt is kept and refunded by card).
wsComercial::clFormaPago Forma(
    int id, const char* nombre, const char* claveSat, bool referencia, bool comprobante = false)
{
    wsComercial::clFormaPago forma;
    forma.IdFormaPago = id;
    forma.FormaPago = QString::fromUtf8(nombre);
    forma.ClaveSAT = QString::fromLatin1(claveSat);
    forma.ContabilizaDocumentos = comprobante;
    forma.UsaReferencia = referencia;
    return forma;
}

}

void CuentaDemo::CargarFormasPago(FakeCentral& central)
{
    Lista(central, "wsComercial.asmx", "ObtenerFormasPago",
        std::vector { Forma(1, "Efectivo", "01", false), Forma(2, "Cheque nominativo", "02", true),
            Forma(3, "Transferencia electrónica", "03", true),
            Forma(4, "Tarjeta de crédito", "04", true, true), Forma(5, "Dólar", "01", false) });
}

// Every register takes cash, transfer and card; register 1 also takes dollars, and no register
// takes the cheque of the company list.
std::vector<wsComercial::clCajaFormaPago> CuentaDemo::FormasPagoCaja(
    int IdCaja, const QString& NombreCaja)
{
    std::vector<std::tuple<int, const char*, const char*>> cajaFormas { { 1, "Efectivo", "01" },
        { 3, "Transferencia electrónica", "03" }, { 4, "Tarjeta de crédito", "04" } };
    // Cash in dollars: the key of the register's form names its currency.
    if (IdCaja == IdCajaDolares)
        cajaFormas.emplace_back(5, "Dólar", "USD");
    std::vector<wsComercial::clCajaFormaPago> formas;
    for (const auto& [id, nombre, claveSat] : cajaFormas) {
        wsComercial::clCajaFormaPago forma;
        // Numbered from 1 within this call, before the row is added: for register 1 the dollar
        // form is row 4, though its IdFormaPago is 5.
        forma.IdCajaFormaPago = int(formas.size()) + 1;
        forma.IdCaja = IdCaja;
        forma.IdFormaPago = id;
        forma.NombreCaja = NombreCaja;
        forma.FormaPago = QString::fromUtf8(nombre);
        forma.ClaveSAT = QString::fromLatin1(claveSat);
        formas.push_back(forma);
    }
    return formas;
}
