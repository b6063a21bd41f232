#pragma once

#include "platform/ui/Controles.h"

// Agile-sale page.
class TPaginaVentaAgil : public TPagina {
public:
    explicit TPaginaVentaAgil(QWidget* padre = nullptr)
        : TPagina("tbiVentaAgil", padre)
    {
    }
};
