#pragma once

#include "screens/PanelVentaAgil.h"

// The agile screen's yes/no overlay: a question and the action that "Aceptar" runs
// ("Cancelar Venta" or "Eliminar Producto").
class TConfirmacionVentaAgil : public TPanelVentaAgil {
public:
    TConfirmacionVentaAgil();

    void Preguntar(const QString& Pregunta, const QString& Accion);

    QLabel* lblConfirmacionModalConfirmacion;
    QString AccionConfirmacion;
};
