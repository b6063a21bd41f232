#pragma once

#include "platform/ui/Controles.h"

// One of the print-layout pages of the ticket and the delivery note
// (templateRemision, Imprime).
class TPaginaFormatoImpresion : public TPagina {
public:
    using TPagina::TPagina;
};
