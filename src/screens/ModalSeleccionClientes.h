#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The customer modal of the sale screens: filters by number and name, the grid of active
// customers (column 0 "number/name", hidden column 1 the number) and its buttons.
class TModalSeleccionClientes : public QWidget {
protected:
    void hideEvent(QHideEvent* Evento) override;
    // Esc cancels while the choice may be cancelled; Enter on the grid takes its row.
    void keyPressEvent(QKeyEvent* Evento) override;

public:
    explicit TModalSeleccionClientes(QWidget* padre = nullptr);

    // Clears the search box, the name filter, the list box and the grid with its selection; the
    // cancel buttons show only when the choice may be cancelled (until the modal closes).
    void Preparar(bool Cancelable = true);

    QLabel* lblTituloClientes;
    QLineEdit* edtNumeroCliente;
    QLineEdit* edtNombreClienteFiltro;
    QPushButton* spdbtnConsultaClientesFiltro;
    QTableWidget* strgrdClientes;
    QLabel* lblMensajeErrorModalCliente;
    QLabel* lblMensajeRegistrosClientes;
    QPushButton* spdbtnAceptarClienteLista;
    QPushButton* spdbtnCancelarClienteLista;
    // The keyboard twins of "Consultar", "Aceptar" and "Cancelar", which take the focus for them.
    QPushButton* btnFocusModalBuscarCliente;
    QPushButton* btnFocusAceptarModalClientes;
    QPushButton* btnFocusCancelarModalClientes;
    QLineEdit* SearchBox1;
    QListWidget* lstbxClientes;
};
