/*
 * Passes a fixed name and the parent to TPagina, nothing more.
 */
#pragma once

#include "platform/ui/Controles.h"

// Customer form page.
class TPaginaAgregarCliente : public TPagina {
public:
    explicit TPaginaAgregarCliente(QWidget* padre = nullptr)
        : TPagina("tbItemAgregarCliente", padre)
    {
    }
};
