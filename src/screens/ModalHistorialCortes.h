#pragma once

#include <QWidget>

#include <functional>

class QDateEdit;
class QPushButton;
class QTableWidget;

// The reprint dialog of the cut page (trectSeleccionReimpresionCorteCaja): the register's cuts
// between two dates, one of which a manager picks and reprints.
class TModalHistorialCortes : public QWidget {
public:
    // `Fondo` is the page's click-catching background; `Inicial` and `Final` its date pickers,
    // laid out in the dialog.
    TModalHistorialCortes(QWidget* padre, QWidget* Fondo, QDateEdit* Inicial, QDateEdit* Final);

    void spdbtnMuestraModalReimpresionClick();
    void spdbtnConsultarRegistrosCortesCajaClick();
    void spdbtnAceptarReimpresionCorteClick();
    void spdbtnCancelarReimpresionCorteClick();

    // The page's shortcut buttons, off while the dialog is open.
    std::function<void(bool)> TeclasRapidas;

    QWidget* trectCorteCajaFondo;
    QDateEdit* deFinicial;
    QDateEdit* deFFinal;
    QTableWidget* strgrdHistorialCortesCaja;
    QPushButton* spdbtnConsultarRegistrosCortesCaja;
    QPushButton* btnFocusConsultarHistorialCortes;
    QPushButton* spdbtnAceptarReimpresionCorte;
    QPushButton* btnFocusAceptarModalHistorialCortes;
    QPushButton* spdbtnCancelarReimpresionCorte;
    QPushButton* btnFocusCancelarHistorialCortes;

private:
    void CrearEncabezado();
    void CrearFiltro();
    void CrearRejilla();
    void CrearBotones();
    void LlenarRejilla();
    void MostrarTeclas(bool Visible);
    // The dialog closed and the cut page's keys back.
    void Cerrar();
};
