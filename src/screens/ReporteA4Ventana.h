#pragma once

#include "documents/DatosRemision.h"
#include "printing/ReporteA4.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QVBoxLayout;

// The delivery note's report window: the A4 pages of the last sale previewed one under the
// other, printed to the chosen printer, the spool or a PDF file. Frees itself when closed.
class TfrmFastReport : public QWidget {
public:
    explicit TfrmFastReport(QWidget* padre = nullptr);

    // Reads the report of the last sale (IdUltimaVenta) with the values of its note and lays out
    // its preview. A database error shows "Error al cargar los datos: " + message, any other
    // "Excepción: " + message; the window still opens.
    void FormCreate(const TValoresReporteRemision& Valores);

    // Prints the report on the printer chosen in the combo; "PDF" asks for a file. Failures
    // are shown as "Excepción: " + message.
    void MainReportePrintReport();

    int Paginas() const { return int(PaginarReporteA4(int(reporte_.Filas.size())).size()); }

    QComboBox* cbImpresoraReporte;
    QPushButton* btnImprimirReporte;
    QPushButton* btnCerrarReporte;
    QWidget* MainReporte; // the preview pages

private:
    TReporteA4 reporte_;
    QVBoxLayout* paginas_;
};

// Creates the report window for the last sale, reads it with the values of its note and shows
// it. Main thread.
TfrmFastReport* MostrarReporteRemision(const TValoresReporteRemision& Valores);

// The entry that prints to a PDF file chosen by the user.
inline constexpr const char* OpcionPdfReporte = "PDF";
