#pragma once

#include "platform/ui/Controles.h"

// Product search page.
class TPaginaBusquedaArticulos : public TPagina {
public:
    explicit TPaginaBusquedaArticulos(QWidget* padre = nullptr)
        : TPagina("tbitemBusquedaArticulos", padre)
    {
    }
};
