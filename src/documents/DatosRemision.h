#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The delivery note of a stored sale as its layout shows it: the customer lines, the boxes, one
// grid row per sold item and the totals with their taxes.

// One grid row: quantity, code, description, unit price and amount as shown.
using TFilaRemision = std::array<QString, 5>;

struct TRemision {
    QStringList DatosCliente;
    QString Folio; // the sale's order number
    QString FechaHora;
    QString CodigoTienda; // the customer's number
    QString AliasTienda;
    std::vector<TFilaRemision> Filas;
    double SubTotal = 0;
    double Descuento = 0;
    double IVA = 0;
    double IEPS = 0;
    double Total = 0;
    QString ImporteLetra;
};

// The texts the A4 report prints as its variables, those of the note built.
struct TValoresReporteRemision {
    QString SubTotal;
    QString Descuento;
    QString IVA;
    QString IEPS;
    QString Total;
    QString TotalLetra;
};

// The items of the sale :idped, each once (the customer is read apart, no settings row is
// joined): Cantidad, PrecioUnitario, PorcDescuento, Total, IDPRoducto, Codigo and Descripcion of
// its lines with a positive quantity that were not removed, in line order.
QString SqlLineasRemision();

// The characters before the first "(" (all of them without one).
QString obtenNombre(const QString& NombreUsuario);

// Everything after each ")" up to the end of the text, in order; empty without ")".
QString EliminaAliasTel(const QString& TelAlias);

// Reads the stored sale `IdPedido` of the current company with its customer and computes the
// note: lines with a positive quantity that were not removed, each once; discounts at whole
// percentages (halves to even), taxes from the product's tax rows, amounts rounded to the
// company's decimals. The amount in words is in the sale's own currency. `Ahora` fills the date
// box. Reads no state of the sale being captured. Database errors reach the caller.
TRemision LeerRemision(int IdPedido, const QDateTime& Ahora);

// The five amount texts ("$ " + amount with the number mask) and the words of `r`.
TValoresReporteRemision ValoresDeRemision(const TRemision& r);
