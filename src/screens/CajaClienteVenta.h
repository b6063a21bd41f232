#pragma once

#include "entities/EMoneda.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TClienteVentaMostrado;

// The customer box of the general sale screen: number (reached with Alt + C, as its label says),
// name, price list with its currency key, customer discount and the search button of the
// customer modal.
class TCajaClienteVenta : public QWidget {
public:
    explicit TCajaClienteVenta(QWidget* padre = nullptr);

    // The sale's customer: number, name, price list with its currency key and discount.
    void Mostrar(const TClienteVentaMostrado& Cliente);

    QLabel* lblClienteSeleccionado;
    QLineEdit* edtClienteSeleccionado;
    QPushButton* spdbtnBuscaClientesModal;
    QPushButton* btnFocusBuscarCliente;
    QLineEdit* edtRazonSocialCliente;
    QComboBox* cbListaPrecios; // lists 1 to 10, item index = list - 1
    QLabel* lblTipoCambioPrecio;
    QLineEdit* edtDescCliente;
};
