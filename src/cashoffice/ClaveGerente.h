#pragma once

#include <QString>

// The manager-key check shared by the key dialogs.

enum class TDialogoGerente {
    Venta, // the sale dialog opening manager mode
    EliminarDetalle, // the sale dialog authorising line deletion
    Pantalla, // the dialog of the history, returns, cash-cut and utilities screens
};

struct TCapturaClaveGerente {
    bool ConUsuarios = false; // the manager-user layout is shown
    QString Usuario; // the chosen manager user; empty when none is chosen
    QString Clave; // the key as typed
};

// Empty when the key is valid, otherwise the text for the dialog's error label. With manager
// users the chosen user's stored key is compared; without them the warehouse key: the current
// warehouse's for the sale dialog, the warehouse of the user's sale register for the screen
// dialog. Database errors reach the caller.
QString ValidarClaveGerente(TDialogoGerente Dialogo, const TCapturaClaveGerente& Captura);

// The stored key of the warehouse of that user's sale register; empty when any step finds no row.
QString ObtenerClaveGerenteAlmacenUsuario(const QString& Usuario);
