/*
 * A TPagina under its own fixed name, with no added members.
 */
#pragma once

#include "platform/ui/Controles.h"

// Customer list page.
class TPaginaAltaClientes : public TPagina {
public:
    explicit TPaginaAltaClientes(QWidget* padre = nullptr)
        : TPagina("tbItemAltaClientes", padre)
    {
    }
};
