#pragma once

#include "platform/ui/Controles.h"

// Utilities page: database status, logs by mail.
class TPaginaUtilerias : public TPagina {
public:
    explicit TPaginaUtilerias(QWidget* padre = nullptr)
        : TPagina("tbItemUtilerias", padre)
    {
    }
};
