#pragma once

#include "platform/soap/RespuestaLista.h"
#include "services/wsUsuarios.h"

#include <QString>

class QComboBox;
class QWidget;

// Manager users (IdsUsuariosGerente), replaced whole by the service's list.
namespace CDUsuariosGerente {

// Services answer the managers with their status element first or last: recognised by its
// content (no manager in it), it is moved to the front, where the list reader takes it. An answer
// with no status element at either end becomes the empty (refused) answer.
soap::RespuestaLista<wsUsuarios::clUsuario> EstadoAlFrente(
    soap::RespuestaLista<wsUsuarios::clUsuario> Respuesta);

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
