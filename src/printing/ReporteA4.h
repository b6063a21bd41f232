#pragma once

#include <QImage>
#include <QString>

#include <vector>

class QPagedPaintDevice;
class QPainter;

// The delivery note's A4 report: a title band (logo, folio, date, store, customer) on the first
// page, the column headings on every page, one data row per item, and a summary band (the amount
// in words and the totals) after the last row. Drawn in tenths of a millimetre on a 210 x 297 mm
// page with 10 mm margins.

struct TFilaReporteA4 {
    double Cantidad = 0;
    QString Codigo;
    QString Descripcion;
    double PrecioUnitario = 0;
    double Total = 0;
};

struct TReporteA4 {
    QImage LogoEmpresa;
    QString NumeroOrden;
    QString Fecha;
    QString NumeroCliente;
    QString AliasCliente;
    QString RazonSocial;
    QString Calle;
    QString NoExt;
    QString Colonia;
    QString Ciudad;
    QString Pais;
    QString Telefono1;
    std::vector<TFilaReporteA4> Filas;
    // The report variables, shown as given.
    QString SUBTOTAL;
    QString DESCUENTO;
    QString IVA;
    QString IEPS;
    QString TOTAL;
    QString TOTALLETRA;
};

// One page: rows [Desde, Hasta), whether it carries the title and the summary band.
struct TPaginaReporteA4 {
    int Desde = 0;
    int Hasta = 0;
    bool Titulo = false;
    bool Resumen = false;
};

// The pages `filas` data rows take: the first has the title, the last the summary; the summary
// goes to a page of its own when it does not fit under the last row.
std::vector<TPaginaReporteA4> PaginarReporteA4(int filas);

// Draws page `numero` (from 0) of `paginas` in tenths of a millimetre from the page's corner.
void PintarPaginaReporteA4(QPainter& pintor, const TReporteA4& reporte,
    const std::vector<TPaginaReporteA4>& paginas, int numero);

// Prints every page on `dispositivo` (A4, no margins set up here); returns the pages printed.
// Throws EErrorImpresion when the device does not start.
int ImprimirReporteA4(QPagedPaintDevice& dispositivo, const TReporteA4& reporte);

// Page `numero` as a white image `ancho` pixels wide in A4 proportion (the preview).
QImage ImagenPaginaReporteA4(const TReporteA4& reporte, int numero, int ancho);
