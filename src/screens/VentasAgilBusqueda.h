#pragma once

#include "entities/EPedido.h"
#include "screens/PanelVentaAgil.h"

#include <QDateEdit>
#include <QStringList>
#include <QTableWidget>

#include <vector>

// One row of the open or paid sales list: "Serie/Folio", "Observaciones", "Referencia",
// "Estatus", "Total", "Saldo", "Fecha" and the hidden sale id. An open sale stored with total 0
// shows the sum of its lines in both amounts; a paid sale that still owes is on credit.
QStringList FilaVentaAgil(const TPedido& Venta, bool Abiertas);

// The agile screen's list of its register's sales between two dates: the open ones ("Buscar
// Venta", to load one again) or the paid ones ("Reimprimir Ticket").
class TVentasAgilBusqueda : public TPanelVentaAgil {
public:
    explicit TVentasAgilBusqueda(bool Abiertas);

    // Emptied and unselected, as the overlay opens.
    void Reiniciar();
    // "Consultar": the sales of the dates, or the message that refuses a reversed range.
    void Consultar();
    // The id of the selected row; 0 without one.
    int IdSeleccionado() const;

    QDateEdit* FechaInicial;
    QDateEdit* FechaFinal;
    QPushButton* Consultar_;
    QTableWidget* Rejilla;
    QLabel* SinDatos;

private:
    bool abiertas_;
};
