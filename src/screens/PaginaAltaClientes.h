#pragma once

#include "platform/ui/Controles.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Customer list page: the active customers of the current company (number, then "RFC, name"),
// its search box and "Agregar".
class TPaginaAltaClientes : public TPagina {
public:
    explicit TPaginaAltaClientes(QWidget* padre = nullptr);

    // Fills ListView1 with the active customers, in the order stored.
    void CargarListaClientesActivos();
    // Empties the search box and removes the filter.
    void ReiniciarBusqueda();

    QLabel* lblTituloClientes;
    QLineEdit* SearchBoxListView1;
    QListWidget* ListView1;
    QWidget* recEnviaAgregarCliente;
    QPushButton* spdbtnEnviaAgregarCliente;
};
