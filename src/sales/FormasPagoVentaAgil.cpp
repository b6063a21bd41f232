/*
 * Keeps the payment forms, other than cash, that a customer can combine in one agile sale. The
 * register's forms are read from the local database into a list, which the caller places in
 * FormasPagoAgil; the drawn rows, the captured amounts and the references all refer to that list
 * by position. The sum then adds the cash to the captured amounts and prepares the texts to show.
 * Database and sum failures are logged and reported through the returned value instead of an
 * exception.
 */
#include "sales/FormasPagoVentaAgil.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"
#include "sales/VentaEnCurso.h"

namespace {

double R(double Valor)
{
    return RedondearDecimalesEmpresa(Valor);
}

bool EsClaveMonedaPago(const TVentaEnCurso& Agil, const QString& ClaveSAT)
{
    for (const TDatosMonedaVenta& m : Agil.MonedasPagoVentaAgil)
        if (m.Moneda.Clave == ClaveSAT)
            return true;
    return false;
}

bool FilaValida(const TVentaEnCurso& Agil, int Fila)
{
    return Fila >= 0 && Fila < int(Agil.FormasPagoAgil.size());
}

}

namespace CDFormasPago {

// The query leaves out cash, and the loop leaves out the forms whose SAT key matches a payment
// currency, so MonedasPagoVentaAgil must be filled before this call.
AFormaPagoAgil ObtenerFormasPagoPorCajaParaVentaAgil(const TVentaEnCurso& Agil, const TCaja& Caja)
{
    AFormaPagoAgil formas;
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select FPC.*, FP.UsaReferencia from idsFormasPagoPorCaja as FPC join IdsFormasPago "
            "as FP on FPC.IdFormaPago = FP.ID where FPC.IdCaja = :PIdCaja and ClaveSAT <> "
            ":PClaveSAT");
        c.ParamByName("PIdCaja").SetAsInteger(Caja.IdCaja);
        c.ParamByName("PClaveSAT").SetAsString(QStringLiteral("01"));
        c.Open();
        for (; !c.Eof(); c.Next()) {
            if (EsClaveMonedaPago(Agil, c.FieldByName("ClaveSAT").AsString()))
                continue;
            TFormaPagoAgil f;
            f.IdFormaPago = c.FieldByName("IdFormaPago").AsInteger();
            f.FormaPago = c.FieldByName("FormaPago").AsString();
            f.UsaReferencia = StrToBool(c.FieldByName("UsaReferencia").AsString());
            f.ClaveMoneda = Agil.PedidoVentaAgil.ClaveMonedaBase;
            // A rate of 1 goes with the base currency set above; SumaFormasPago adds these amounts
            // without converting them.
            f.ValorTipoCambio = 1;
            formas.push_back(f);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener las formas de pago "
                               "LNFormasPago.ObtenerFormasPagoPorCajaParaVentaAgil: "
            + MensajeDe(e));
        // Returns a new empty list, not the rows read before the failure, so a partial set of
        // forms is not offered.
        return {};
    }
    return formas;
}

// Each drawn row carries its position in the list, the same number that the capture functions
// expect. After the list changes, the rows have to be created again or their edits would reach
// another form.
std::vector<TFilaFormaPagoAgil> CrearFormasPagoVentaAgil(const TVentaEnCurso& Agil)
{
    std::vector<TFilaFormaPagoAgil> filas;
    for (int i = 0; i < int(Agil.FormasPagoAgil.size()); ++i) {
        const TFormaPagoAgil& f = Agil.FormasPagoAgil[i];
        filas.push_back({ i, QString::number(f.IdFormaPago), f.FormaPago, f.UsaReferencia,
            f.UsaReferencia ? 110 : 80, i == 0 ? 0 : 15 });
    }
    return filas;
}

// An edit that arrives from an old row after this is ignored, because FilaValida finds no element
// at its index.
void LimpiarFormasPagoVentaAgil(TVentaEnCurso& Agil)
{
    Agil.FormasPagoAgil.clear();
}

bool CapturarImporteFormaPagoAgil(TVentaEnCurso& Agil, int Fila, const QString& Texto)
{
    if (!FilaValida(Agil, Fila))
        return false;
    try {
        const QString t = Texto.trimmed();
        // The conversion throws before the assignment takes place, so after "12x" the row still
        // holds its previous amount. Text with only spaces counts as empty and stores 0.
        Agil.FormasPagoAgil[Fila].Importe = t.isEmpty() ? 0 : StrToFloat(t);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

void CapturarReferenciaFormaPagoAgil(TVentaEnCurso& Agil, int Fila, const QString& Texto)
{
    if (FilaValida(Agil, Fila))
        Agil.FormasPagoAgil[Fila].Referencia = Texto;
}

TSumaFormasPagoAgil SumaFormasPago(
    const TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo, const QString& TextoMoneda)
{
    TSumaFormasPagoAgil r;
    try {
        // Checked before the currency is taken from the list, since an index outside it, such as
        // -1 for no selection, would read invalid memory.
        if (Efectivo.IndiceMoneda < 0
            || Efectivo.IndiceMoneda >= int(Agil.MonedasPagoVentaAgil.size()))
            throw EConvertError("No hay moneda seleccionada");
        const TDatosMonedaVenta& m = Agil.MonedasPagoVentaAgil[Efectivo.IndiceMoneda];
        const double efectivo = EfectivoVentaAgil(Agil, Efectivo);
        double formas = 0;
        for (const TFormaPagoAgil& f : Agil.FormasPagoAgil)
            formas += f.Importe;
        // Cash and forms are added at full precision and rounded once, at the end.
        r.Total = R(efectivo + formas);
        r.TotalMonedaCliente = ::TextoDinero(Sesion().MascaraMoneda(), r.Total);
        // The foreign total divides by the rate: 500 at a rate of 20 shows 25. A rate of 0 leaves
        // the text unset, which also avoids the division by zero.
        if (TextoMoneda != Agil.PedidoVentaAgil.ClaveMonedaBase && m.ValorTipoCambio != 0)
            r.TotalMonedaExtranjera
                = ::TextoDinero(Sesion().MascaraMoneda(), r.Total / m.ValorTipoCambio);
        // Set last, so an exception at an earlier step leaves it false. Callers must look at it
        // before they use the totals, because a Total of 0 can also be a real sum.
        r.Valida = true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al realizar la suma de las formas de pago "
                               "LNFormasPago.SumaFormasPago: "
            + MensajeDe(e));
    }
    return r;
}

}
