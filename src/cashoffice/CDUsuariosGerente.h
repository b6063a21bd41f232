#pragma once

#include <QString>

class QComboBox;
class QWidget;

// Manager users (IdsUsuariosGerente), replaced whole by the service's list.
namespace CDUsuariosGerente {

void ActualizarUsuariosGerente();

// Fills the combo with the stored manager users by name, none selected, and shows the user
// layout exactly when there is at least one. Database errors reach the caller.
void CargarUsuariosGerente(QComboBox* Combo, QWidget* LayoutUsuario);

enum class TClaveUsuarioGerente { Valida, SinUsuario, Incorrecta };

// Compares CifrarTexto of the key with the stored key of that manager user (the name bound as a
// parameter). An empty stored key or an empty hash never matches. Database errors reach the
// caller.
TClaveUsuarioGerente ValidarClaveUsuarioGerente(const QString& Usuario, const QString& Clave);

}
