#pragma once

#include "core/login/EntradasMenu.h"

class QTreeWidget;

// Replaces the tree's items with the entries, all expanded, each with its Ctrl key (AtajosMenu)
// shown beside it in a second column. Main thread only.
void LlenarMenu(QTreeWidget* Menu, const AEntradaMenu& Entradas);
