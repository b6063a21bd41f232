#pragma once

#include "platform/ui/Controles.h"

// Invoicing page.
class TPaginaFacturacion : public TPagina {
public:
    explicit TPaginaFacturacion(QWidget* padre = nullptr)
        : TPagina("tbiFacturacion", padre)
    {
    }
};
