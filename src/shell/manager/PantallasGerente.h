#pragma once

class TDialogosGerente;
class TVentanaPrincipal;

// Gives the history, returns, returns-history, cash-cut and utilities pages their manager steps
// and wires their open and close buttons to the screen dialog. The window calls it once, after
// building its manager dialogs.
void EnlazarPantallasGerente(TDialogosGerente& Dialogos, TVentanaPrincipal* Ventana);
