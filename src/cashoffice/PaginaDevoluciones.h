#pragma once

#include "platform/ui/Controles.h"

// Returns page.
class TPaginaDevoluciones : public TPagina {
public:
    explicit TPaginaDevoluciones(QWidget* padre = nullptr)
        : TPagina("tbDevoluciones", padre)
    {
    }
};
