#pragma once

#include "entities/EDevolucion.h"
#include "entities/EPedido.h"
#include "entities/ERespuesta.h"

#include <QDate>

class TConsulta;

// Return headers (IdsDevoluciones). Every procedure catches its own errors, logs them and gives
// its neutral result. Lists are those of the current company and returns register.
namespace CDDevoluciones {

// Whether `Venta` may feed the return `Devolucion`: any sale while it has no header, else only a
// sale of the same base currency (an empty key counts as its company's base currency).
TRespuesta ValidarVentaParaDevolucion(const TDevolucion& Devolucion, const TPedido& Venta);

// The returns created from `Inicial` up to the end of `Final`.
ADevolucion ConsultarDevolucionesPorRangoFechas(const QDate& Inicial, const QDate& Final);

// Stores a new header with status 1, created at its FechaHoraAlta, and answers its id in
// ValorRespuesta.
TRespuesta AgregarDevolucionRetornaId(const TDevolucion& Devolucion);

TRespuesta CambiarEstatusDevolucion(int Estatus, int IdDevolucion);

// The totals a header keeps of its lines.
struct TTotalesDevolucion {
    double CantidadProductos = 0; // the number of lines
    double SubTotal = 0;
    double ImporteTotal = 0;
    double ImporteDescuento = 0;
    double ImporteImpuestos = 0;
    double ImporteImpuestosEspeciales = 0;
};

// Stores the header totals; false when they could not be stored (logged).
bool ActualizarTotalesDevolucion(int IdDevolucion, const TTotalesDevolucion& Totales);

// Status 2 with the time it is confirmed.
TRespuesta ConfirmarDevolucion(int IdDevolucion);

// Confirmed returns not marked sent yet; one whose header went up keeps its web id while a line
// is still missing centrally.
ADevolucion ObtenerDevolucionesNoEnviadas();

// Returns marked sent (confirmed, with a web id) that still hold a line not uploaded.
ADevolucion ObtenerDevolucionesConDetallesNoEnviados();

// The return's header is on the central service as `IdWeb`; the return stays unsent.
void GuardarIdDevolucionWeb(int IdDevolucion, int IdWeb);

// The return and every line of it are on the central service.
void MarcarDevolucionEnviadaWeb(int IdDevolucion, int IdWeb);

// The cash refunds a cash cut has still to count: the confirmed returns of the returns register
// that no cut has counted yet (CorteCaja 0) whose sales were not credit sales, in the order they
// were made. Each one's ImporteTotal, taxes included, left the drawer.
ADevolucion ObtenerDevolucionesContadoSinCorte();

// The cut that counted the return marks it (CorteCaja 1), inside its own transaction: the error
// is logged and reaches the caller, so the cut is not stored without its marks.
void MarcarDevolucionEnCorte(int IdDevolucion);

// The return of that local id; empty when missing or on error.
TDevolucion ObtenerDevolucionPorId(int IdDevolucion);

// The current row as a header; EConvertError on a date that does not read.
TDevolucion LeerDevolucion(const TConsulta& Consulta);

}
