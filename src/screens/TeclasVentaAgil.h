#pragma once

#include <vector>

class TPaginaVentaAgil;

// One Alt+letter key of the agile screen: its letter, the caption of the help overlay, the name
// of its shortcut button and the page's action.
struct TTeclaVentaAgil {
    char Letra;
    const char* Accion;
    const char* Boton;
    void (TPaginaVentaAgil::*Manejador)();
};

// The 23 keys, in the order of the help overlay.
const std::vector<TTeclaVentaAgil>& TeclasVentaAgil();
