#pragma once

#include "entities/EConfiguracionTicket.h"

#include <QDateTime>
#include <QString>

class TMemoFormato;

// Pieces shared by the sale ticket and the web-sale reprint. Every composed line goes into the
// buffer padded or cut to 40 columns; empty lines stay empty.

// One line padded or cut to 40 columns.
void AgregarLineaTicket(TMemoFormato& memo, const QString& linea);
// 40 dashes.
void AgregarSeparadorTicket(TMemoFormato& memo);

// "*** REIMPRESIÓN ***", two empty lines and the reprint's date and time.
void AgregarEncabezadoReimpresion(TMemoFormato& memo);

// The company block of the current company as the configuration asks, then a separator.
void AgregarEmpresaTicket(TMemoFormato& memo, const TConfiguracionTicket& cfg);

// The place of issue (the register's warehouse or the company) then a separator, when the
// configuration asks for it. `EtiquetaTelefonoAlmacen` starts the warehouse's phone line.
void AgregarLugarExpedicionTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const QString& EtiquetaTelefonoAlmacen);

// The branch the sale was made at (name, address and phone of warehouse `IdAlmacen`) then a
// separator, unless the place of issue already printed the register's warehouse.
void AgregarSucursalTicket(TMemoFormato& memo, const TConfiguracionTicket& cfg, int IdAlmacen);

// "Serie: ... Folio: ..." and "Fecha: ... Hora: ...". An invalid date prints the labels alone
// and logs why.
void AgregarSerieFolioFechaTicket(
    TMemoFormato& memo, const QString& Serie, const QString& Folio, const QDateTime& Fecha);

// "Vendedor: " with the sale's seller, "Cajero: " with the logged seller and, when the
// configuration asks for it, "Cliente: " with the customer's data.
void AgregarPersonasTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, int IdVendedor, int IdCliente);

// The sale's remarks between two empty lines, when the configuration asks for them and there are
// any.
void AgregarObservacionesTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const QString& Observaciones);

// The separator, the two heading lines given and two separators.
void AgregarEncabezadosArticulos(TMemoFormato& memo, const QString& SegundaLinea);

// One item: code, quantity and price, then description, unit and discount, then its remarks.
struct TArticuloTicket {
    QString Codigo;
    QString Cantidad; // already formatted
    double Importe = 0;
    QString Descripcion;
    QString Unidad;
    double PorcDescuento = 0;
    QString Observaciones;
};
void AgregarArticuloTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TArticuloTicket& articulo);

// Two empty lines, the amount in words laid out by its length, an empty line.
void AgregarImporteConLetraTicket(
    TMemoFormato& memo, double Total, const QString& DescripcionPlural, const QString& Clave);

// "Total Cambio" with the change (0 when negative) and an empty line.
void AgregarCambioTicket(TMemoFormato& memo, double Cambio);

// The footer: each "<br/><br/>" paragraph centred and followed by an empty line.
void AgregarPieTicket(TMemoFormato& memo, const QString& MensajePie);

// White text, the three closing lines, the preview and the print; failures of these two are
// reported by them and dropped here.
void CerrarEImprimirTicket(TMemoFormato& memo);

// Masks of the tickets: the money mask without blanks and the number mask without ",".
QString MascaraMonedaCompacta();
QString MascaraNumeroCompacta();
