#pragma once

#include "platform/ui/Controles.h"

#include <QImage>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
struct TRemision;

// The hidden page templateRemision: the delivery-note layout lytRemision (700 x 900) that is
// filled with a sale and drawn into the print-format page's picture.
class TPaginaRemision : public TPagina {
public:
    explicit TPaginaRemision(QWidget* padre = nullptr);

    // The sale's data, totals and words into the layout; the company heading, observations and
    // logo from the user's printing settings.
    void Llenar(const TRemision& r);

    // Empties every cell of the item grid.
    void LimpiaGridRemision();

    // The layout grabbed and stretched onto a white 1275 x 1650 image.
    QImage RenderizarRemision();

    QWidget* lytRemision;
    QLabel* imgLogoRemision;
    QLabel* lblEncabezadoRemision;
    QLineEdit* edtFolio;
    QLineEdit* edtFechaYHora;
    QLineEdit* edtCodigodeTienda;
    QLineEdit* edtAliasTienda;
    QPlainTextEdit* memDatosClientes;
    QTableWidget* strgrdRemision;
    QLineEdit* edtImporteLetra;
    QLabel* lblSubTotalResultado;
    QLabel* lblDescuentoResultado;
    QLabel* lblIVAResultado;
    QLabel* lblIEPSResultado;
    QLabel* lblTotalResultado;
    QPlainTextEdit* memObservacionesRemision;

private:
    // Building the note empties, fills and draws this layout.
    void InstalarGanchos();
};
