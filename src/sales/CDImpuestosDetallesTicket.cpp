/*
 * Puts a sale's stored tax rows on the ticket: one query reads them, and each row passes through
 * the short AgregarImpuestoTicket, which supplies the ticket buffer, to the one that builds the
 * line. A sale without tax rows adds nothing, not even an empty line.
 */
#include "core/Sesion.h"
#include "sales/CDImpuestosDetalles.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "printing/MemoFormato.h"
#include "printing/TextoTicket.h"

#include <algorithm>

namespace CDImpuestosDetalles {

void AgregarImpuestosTicketVenta(int IdPedido)
{
    TConsulta impuestos(
        DatosBrivalaVR(), "Select * from IdsImpuestosDetalles where IdPedido = :PIdVenta");
    impuestos.ParamByName("PIdVenta").SetAsInteger(IdPedido);
    impuestos.Open();
    for (; !impuestos.Eof(); impuestos.Next())
        AgregarImpuestoTicket(impuestos.FieldByName("Nombre").AsString(),
            impuestos.FieldByName("Impuesto").AsFloat());
}

void AgregarImpuestoTicket(TMemoFormato& memo, const QString& Nombre, double Importe)
{
    // "IVA 16% $" becomes "IVA 16%", 7 characters, so the amount gets 33 - 7 = 26 and the line
    // measures 5 + 7 + 2 + 26 = 40.
    const QString nombre = QString(Nombre).remove(QStringLiteral(" $"));
    // The amount ends in column 40; a name too long for it leaves no room at all.
    const int ancho = std::max(0, 33 - int(nombre.size()));
    memo.Add("     " + nombre + ": "
        + RellenaCadena(FormatFloat(Sesion().MascaraMoneda(), Importe), ancho, 3));
    memo.Add(QString());
}

void AgregarImpuestoTicket(const QString& Nombre, double Importe)
{
    AgregarImpuestoTicket(MemoFormato(), Nombre, Importe);
}

}
