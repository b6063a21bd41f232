#pragma once

#include <QString>

// The seller part of a register row. A default-constructed record is the empty value.
struct TInfoVendedor {
    int IdsInfoUsuarioVendedor = 0;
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
};
