#pragma once

#include <QString>

class TVentaEnCurso;

// What the rate panel does after a rate captured on the agile-sale screen.
struct TSiguienteTipoCambioAgil {
    enum class TPaso {
        Rechazado, // the rate was not stored: the panel stays as it is
        Completo, // both agile rates exist: the panel closes
        Pedir, // the other agile rate is missing: the panel asks for it (Titulo, Clave)
        Pago // a payment currency's rate: the agile payment drawer shows
    };
    TPaso Paso = TPaso::Rechazado;
    QString Titulo;
    QString Clave;
};

// Stores `Valor` as today's rate of the currency the title names on the agile-sale screen
// ("Cliente": the agile customer's, "Producto": the agile price list's, "Pago": the currency of
// `Clave`) and keeps its id and value in the agile sale Venta; a customer and price currency that
// are the same take the same rate.
TSiguienteTipoCambioAgil GuardarTipoCambioVentaAgil(
    TVentaEnCurso& Venta, const QString& Titulo, const QString& Clave, double Valor);
