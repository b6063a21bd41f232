#pragma once

#include "entities/EInformacionVendedor.h"

#include <QString>

#include <vector>

// A register (till) of the station. A default-constructed record is the empty value.
// Its first twenty fields are those of TInfoVendedor, in the same order (the first named
// IdInfoUsuarioVendedor here); the rest are the credit and invoice series and folios and
// three flags.
struct TCaja {
    int IdInfoUsuarioVendedor = 0;
    int IdInfoVendedor = 0;
    int IdCaja = 0;
    QString Caja;
    int IdAlmacen = 0;
    QString Almacen;
    QString SerieVenta;
    QString FolioVenta;
    int TipoCaja = 0;
    bool UsaSerieFolio = false;
    int IdUsuarioVendedor = 0;
    int IdRol = 0;
    bool PermisoCorte = false;
    int IdTipoPagoDef = 0;
    int IdClienteDefault = 0;
    bool PagoDefault = false;
    int IdConceptoDoctoCONTPAQ = 0;
    int IdEmpresa = 0;
    QString Usuario;
    QString UrlBascula;
    QString SerieVentaCredito;
    QString FolioVentaCredito;
    QString SerieFactura;
    QString FolioFactura;
    QString SerieFacturaCredito;
    QString FolioFacturaCredito;
    bool ParaVentaAgil = false;
    bool EditableTipoPago = false;
    bool AsociarModalidadPago = false;
};
using ACaja = std::vector<TCaja>;

// The first twenty fields of a register as its seller part.
inline TInfoVendedor InfoVendedorDeCaja(const TCaja& caja)
{
    return { caja.IdInfoUsuarioVendedor, caja.IdInfoVendedor, caja.IdCaja, caja.Caja,
        caja.IdAlmacen, caja.Almacen, caja.SerieVenta, caja.FolioVenta, caja.TipoCaja,
        caja.UsaSerieFolio, caja.IdUsuarioVendedor, caja.IdRol, caja.PermisoCorte,
        caja.IdTipoPagoDef, caja.IdClienteDefault, caja.PagoDefault, caja.IdConceptoDoctoCONTPAQ,
        caja.IdEmpresa, caja.Usuario, caja.UrlBascula };
}
