#pragma once

#include <QString>

#include <vector>

// One key of the side menu: Ctrl with a letter opens the entry of that caption, as choosing it
// in the menu does, while the signed-in user's menu holds it.
struct TAtajoMenu {
    const char* Entrada;
    char Letra;
};

// Every entry of the side menu with its key, in the order the help overlay lists them.
const std::vector<TAtajoMenu>& AtajosMenu();

// The key as the help overlay shows it: "Ctrl + N".
QString TextoAtajoMenu(const TAtajoMenu& Atajo);
