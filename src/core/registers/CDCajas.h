#pragma once

#include "entities/EAlmacen.h"
#include "entities/ECaja.h"
#include "entities/EEmpresa.h"
#include "entities/ERespuesta.h"

class TConsulta;

// The station's registers (idsInformacionVendedor) with their series and folios. A stored folio
// is always the next one to use. Payment type 1 is credit, any other cash.
namespace CDCajas {

// The current row of a register query as a register record.
TCaja LeerCaja(const TConsulta& Consulta);

// The user's sale (TipoCaja 1) or return (TipoCaja 2) registers of the warehouse and its
// company; the user name is compared lower-cased, trimmed and without case. Empty on error
// (logged).
ACaja ObtenerCajasPorAlmacen(const TAlmacen& Almacen);
ACaja ObtenerCajasDevPorAlmacen(const TAlmacen& Almacen);

// The register of that company; IdCaja 0 without a row or on error (logged).
TCaja ObtenerCajaPorIdCaja(int IdCaja, int IdEmpresa);

// What to store for a register whose central series and last folios are given (cash sale,
// credit sale, cash invoice, credit invoice): a changed series restarts at the central folio + 1,
// an unchanged one keeps the larger of the local next folio and the central folio + 1. Without a
// local row, each central folio + 1. IdCaja 0 on error (a local folio that is not a number,
// logged). Writes nothing.
TCaja CompararSeriesFolios(const QString& SerieVenta, int FolioVenta,
    const QString& SerieVentaCredito, int FolioVentaCredito, const QString& SerieFactura,
    int FolioFactura, const QString& SerieFacturaCredito, int FolioFacturaCredito, int IdCaja,
    int IdEmpresa);

// The documents that take a folio from a register.
enum class TDocumentoFolio { Venta, Devolucion };

// A series-and-folio pair of a register: its columns and the record's values.
struct TParSerieFolio {
    const char* ColumnaSerie;
    const char* ColumnaFolio;
    QString Serie;
    QString Folio;
};

// The one rule for the pair a document uses, so that what is read is what is advanced.
// A sale takes the invoice pairs when `FacturaCadaVenta`, else the sale pairs; credit (1) the
// credit pair of either. A return takes the credit sale pair for a credit sale on a register
// that links the payment modality, else the cash sale pair.
TParSerieFolio ParSerieFolio(
    const TCaja& Caja, TDocumentoFolio Documento, int TipoPago, bool FacturaCadaVenta);

// Whether the company numbers each sale with the invoice pairs: it does not invoice globally
// (a company of type 1 always does).
bool FacturaCadaVenta(const TEmpresa& Empresa);

// True when both texts of the pair of a sale of that payment type are set.
bool ValidarSerieyFolio(const TCaja& Caja, int TipoPago, bool FacturacionGlobal);

// Series and folio of the next sale of the register. A folio that is not an integer throws
// EConvertError.
QString ObtenerSerieVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago = 2);
int ObtenerFolioVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago = 2);

// Series and folio of the next return of a sale of that payment type on the return register.
QString ObtenerSerieDevolucionCaja(const TCaja& Caja, int TipoPago);
int ObtenerFolioDevolucionCaja(const TCaja& Caja, int TipoPago);

// Advance the stored folio of the pair the sale or return used by one, in one statement on the
// stored value (so two terminals never take the same folio) inside the caller's transaction.
// IdRespuesta 0 with "Éxito" and the new next folio as ValorRespuesta; -1 when the stored folio
// is not an integer or the register is missing (logged, nothing changed).
TRespuesta IncrementarFolioVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago = 2);
TRespuesta IncrementarFolioDevolucionCaja(const TCaja& Caja, int TipoPago);

// The advance of a pair by register id; errors (EConvertError, database errors) reach the
// caller, nothing changed.
int AvanzarFolio(int IdCaja, const TParSerieFolio& Par);

// The integer of a folio text; EConvertError when it is not one.
int EnteroFolio(const QString& Folio);

}
