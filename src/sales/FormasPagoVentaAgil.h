#pragma once

#include "entities/ECaja.h"
#include "entities/EFormaPago.h"
#include "sales/PedidosVentaAgil.h"

#include <QString>

#include <optional>
#include <vector>

// The payment-form rows of the agile payment drawer (FormasPagoAgil of the agile sale Agil). The
// drawer draws one row per element, in order, and reports each edit by the row's index, so two rows
// of the same form never share an amount.

// How the drawer draws one row.
struct TFilaFormaPagoAgil {
    int Fila = 0; // index in FormasPagoAgil
    QString Nombre; // id text, the suffix of the row's control names ("edtFormaPago" + Nombre)
    QString FormaPago; // the name label
    bool UsaReferencia = false; // the row has the reference edit "* Referencia..."
    int Alto = 80; // 110 with a reference edit
    int MargenSuperior = 0; // 15 for every row but the first
};

// The drawer's captured totals.
struct TSumaFormasPagoAgil {
    bool Valida = false; // false: the cash is not a number or no currency is selected (logged)
    double Total = 0; // cash and rows in the sale's base currency
    QString TotalMonedaCliente; // lblTotalCapturadoMonedaCliente
    // lblTotalCapturadoMonedaExtranjera, only while a currency other than the base is selected.
    std::optional<QString> TotalMonedaExtranjera;
};

namespace CDFormasPago {

// The register's payment forms that get a row: neither cash (SAT key "01") nor a form keyed
// like one of the payment currencies (MonedasPagoVentaAgil), in the base currency of
// PedidoVentaAgil with amount 0. Empty on failure (logged).
AFormaPagoAgil ObtenerFormasPagoPorCajaParaVentaAgil(const TVentaEnCurso& Agil, const TCaja& Caja);

// The rows to draw for FormasPagoAgil.
std::vector<TFilaFormaPagoAgil> CrearFormasPagoVentaAgil(const TVentaEnCurso& Agil);

// Empties FormasPagoAgil; the drawer removes its rows.
void LimpiarFormasPagoVentaAgil(TVentaEnCurso& Agil);

// The amount edit of row Fila changed: its number (0 when empty) becomes the row's Importe.
// False, nothing changed, when the text is not a number or the row does not exist.
bool CapturarImporteFormaPagoAgil(TVentaEnCurso& Agil, int Fila, const QString& Texto);
// The reference edit of row Fila changed.
void CapturarReferenciaFormaPagoAgil(TVentaEnCurso& Agil, int Fila, const QString& Texto);

// Cash plus rows, compared and summed at the company's decimals. TextoMoneda is the selected
// item of cbMonedasModuloPago.
TSumaFormasPagoAgil SumaFormasPago(
    const TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo, const QString& TextoMoneda);

}
