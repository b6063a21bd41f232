/*
 * Defines the returns history page, a TPagina named tbHistorialDevoluciones with no content of its
 * own here.
 */
#pragma once

#include "platform/ui/Controles.h"

// Returns history page.
class TPaginaHistorialDevoluciones : public TPagina {
public:
    explicit TPaginaHistorialDevoluciones(QWidget* padre = nullptr)
        : TPagina("tbHistorialDevoluciones", padre)
    {
    }
};
