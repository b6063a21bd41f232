#pragma once

#include "app/login/EntradasMenu.h"

class QTreeWidget;

// Replaces the tree's items with the entries, all expanded. Main thread only.
void LlenarMenu(QTreeWidget* Menu, const AEntradaMenu& Entradas);
