#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsComercial.h"

#include <tuple>

namespace {

wsComercial::clFormaPago Forma(int id, const char* nombre, const char* claveSat, bool referencia)
{
    wsComercial::clFormaPago forma;
    forma.IdFormaPago = id;
    forma.FormaPago = QString::fromUtf8(nombre);
    forma.ClaveSAT = QString::fromLatin1(claveSat);
    forma.ContabilizaDocumentos = true;
    forma.UsaReferencia = referencia;
    return forma;
}

}

void CuentaDemo::CargarFormasPago(FakeCentral& central)
{
    Lista(central, "wsComercial.asmx", "ObtenerFormasPago",
        std::vector { Forma(1, "Efectivo", "01", false), Forma(2, "Cheque nominativo", "02", true),
            Forma(3, "Transferencia electrónica", "03", true),
            Forma(4, "Tarjeta de crédito", "04", true) });
}

std::vector<wsComercial::clCajaFormaPago> CuentaDemo::FormasPagoCaja(
    int IdCaja, const QString& NombreCaja)
{
    std::vector<wsComercial::clCajaFormaPago> formas;
    for (const auto& [id, nombre, claveSat] :
        { std::tuple { 1, "Efectivo", "01" }, std::tuple { 3, "Transferencia electrónica", "03" },
            std::tuple { 4, "Tarjeta de crédito", "04" } }) {
        wsComercial::clCajaFormaPago forma;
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
