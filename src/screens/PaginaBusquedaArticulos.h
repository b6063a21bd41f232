#pragma once

#include "platform/ui/Controles.h"

#include <QLabel>
#include <QVBoxLayout>

// Product search page, which also holds the sales history.
class TPaginaBusquedaArticulos : public TPagina {
public:
    explicit TPaginaBusquedaArticulos(QWidget* padre = nullptr)
        : TPagina("tbitemBusquedaArticulos", padre)
    {
        auto* layout = new QVBoxLayout(this);
        lblFechaUltimaSincHistorialVentas
            = CrearControl<QLabel>(this, "lblFechaUltimaSincHistorialVentas");
        layout->addWidget(lblFechaUltimaSincHistorialVentas);
        layout->addStretch(1);
    }

    QLabel* lblFechaUltimaSincHistorialVentas;
};
