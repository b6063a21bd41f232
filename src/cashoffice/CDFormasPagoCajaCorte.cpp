#include "cashoffice/CDFormasPagoCaja.h"

#include "cashoffice/FormasPagoCorteCentrales.h"
#include "cashoffice/FormasPagoCorteEnviadas.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "services/Respuesta.h"
#include "services/wsComercial.h"

#include <map>
#include <optional>

namespace {

struct TFormaCaja {
    int IdFormaPago = 0;
    QString FormaPago;
};

// What one payment form took in the sale: payments summed, less the cancellations.
struct TTotalForma {
    double Importe = 0;
    double Cambio = 0;
    double ValorTipoCambio = 1;
};

std::vector<TFormaCaja> FormasDeCaja(int idCaja)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdFormaPago, FormaPago FROM idsFormasPagoPorCaja Where IdCaja = :PIdCaja");
    consulta.ParamByName("PIdCaja").SetAsInteger(idCaja);
    consulta.Open();
    std::vector<TFormaCaja> formas;
    for (; !consulta.Eof(); consulta.Next())
        formas.push_back({ consulta.FieldByName("IdFormaPago").AsInteger(),
            consulta.FieldByName("FormaPago").AsString() });
    return formas;
}

// The movements of one reference for the form that local cut `idCorte` took: base-currency
// payments of that form, or (with `extranjera`) cash in the currency that the form names. A
// later payment goes with the cut that took it, a cancellation made after the sale's cut with
// the cut that paid its refund.
TConsulta Movimientos(const QString& referencia, const QString& forma, const QString& orden,
    bool extranjera, int idCorte)
{
    const QString condicion = extranjera
        ? QStringLiteral("TipoPago = 'Efectivo' AND MonedaExtranjera = :varTipoPago")
        : QStringLiteral("TipoPago = :varTipoPago AND COALESCE(MonedaExtranjera, '') = ''");
    const QString sql = "SELECT ImporteMovimiento, CambioVenta, ValorTipoCambio FROM "
                        "idsMovtosVentas WHERE TipoPago <> '' AND Referencia = :VarReferencia AND "
        + condicion + " AND IdCorteCaja = :PIdCorte AND NumeroOrdenPedido = :PNumeroOrden";
    TConsulta consulta(DatosBrivalaVR(), SQLSegunMotor(sql + " COLLATE NOCASE", sql));
    consulta.ParamByName("VarReferencia").SetAsString(referencia);
    consulta.ParamByName("varTipoPago").SetAsString(forma);
    consulta.ParamByName("PIdCorte").SetAsInteger(idCorte);
    consulta.ParamByName("PNumeroOrden").SetAsString(orden);
    consulta.Open();
    return consulta;
}

TTotalForma TotalForma(const QString& forma, const QString& orden, bool extranjera, int idCorte)
{
    TTotalForma total;
    TConsulta pagos = Movimientos("PAGO", forma, orden, extranjera, idCorte);
    if (!pagos.IsEmpty())
        total.ValorTipoCambio = pagos.FieldByName("ValorTipoCambio").AsFloat();
    for (; !pagos.Eof(); pagos.Next()) {
        total.Importe += pagos.FieldByName("ImporteMovimiento").AsFloat();
        total.Cambio += pagos.FieldByName("CambioVenta").AsFloat();
    }
    for (TConsulta cancelaciones = Movimientos("CANCELACION", forma, orden, extranjera, idCorte);
         !cancelaciones.Eof(); cancelaciones.Next())
        total.Importe -= cancelaciones.FieldByName("ImporteMovimiento").AsFloat();
    total.Importe = RedondearDecimalesEmpresa(total.Importe);
    return total;
}

// True when the service accepted the total.
bool EnviarTotal(const TFormaCaja& forma, int idCorte, const TTotalForma& total)
{
    const respuesta r = wsComercial::GetwsComercialSoap().AgregarFormaPagoCorteCaja(
        forma.IdFormaPago, idCorte, soap::Decimal(total.Importe), soap::Decimal(total.Cambio),
        soap::Decimal(total.ValorTipoCambio));
    if (Exitosa(r))
        return true;
    ShowMessage(r.mensajeRespuesta + " (ENVÍA FORMA PAGO CORTE)");
    return false;
}

// What the central cut holds per payment form, asked once per sale and only for a total whose
// earlier call got no answer.
class TCorteCentral {
public:
    explicit TCorteCentral(int idCorte)
        : idCorte_(idCorte)
    {
    }

    // The total arrived with an earlier call: the central cut holds more totals of its form than
    // were accepted from here. False when the service gives no clear answer; the total is then
    // sent as before.
    bool Tiene(const FormasPagoCorteEnviadas::TTotalCorte& total)
    {
        if (!consultado_) {
            porForma_ = FormasPagoCorteCentrales::TotalesPorForma(idCorte_);
            consultado_ = true;
        }
        if (!porForma_)
            return false;
        const auto forma = porForma_->find(total.IdFormaPago);
        return forma != porForma_->end()
            && forma->second
            > FormasPagoCorteEnviadas::AceptadosDeForma(idCorte_, total.IdFormaPago);
    }

private:
    int idCorte_;
    bool consultado_ = false;
    std::optional<std::map<int, int>> porForma_;
};

// Sends the total unless it reached the central cut already; true when the cut holds it.
bool SubirTotal(const TFormaCaja& forma, const FormasPagoCorteEnviadas::TTotalCorte& enviado,
    const TTotalForma& total, TCorteCentral& central)
{
    if (FormasPagoCorteEnviadas::EnvioSinRespuesta(enviado) && central.Tiene(enviado)) {
        FormasPagoCorteEnviadas::MarcarAceptado(enviado);
        return true;
    }
    FormasPagoCorteEnviadas::MarcarEnvio(enviado);
    const bool aceptado = EnviarTotal(forma, enviado.IdCorteCajaServidor, total);
    if (aceptado)
        FormasPagoCorteEnviadas::MarcarAceptado(enviado);
    else
        FormasPagoCorteEnviadas::QuitarEnvio(enviado);
    return aceptado;
}

}

namespace CDFormasPagoCaja {

bool AgregarFormasDePagoCorteAutomatico(
    const QString& IdCorteCajaServidor, const QString& NumeroOrden, int IdCaja, int IdCorte)
{
    bool aceptados = true;
    try {
        bool numero = false;
        const int idCorte = IdCorteCajaServidor.trimmed().toInt(&numero);
        if (!numero)
            throw EConvertError("'" + IdCorteCajaServidor + "' is not a valid integer value");
        const std::vector<TFormaCaja> formas = FormasDeCaja(IdCaja);
        TCorteCentral central(idCorte);
        for (const bool extranjera : { false, true })
            for (const TFormaCaja& forma : formas) {
                const FormasPagoCorteEnviadas::TTotalCorte enviado { idCorte, NumeroOrden,
                    forma.IdFormaPago, extranjera };
                if (FormasPagoCorteEnviadas::Aceptado(enviado))
                    continue;
                const TTotalForma total
                    = TotalForma(forma.FormaPago, NumeroOrden, extranjera, IdCorte);
                if (total.Importe == 0)
                    continue;
                aceptados = SubirTotal(forma, enviado, total, central) && aceptados;
                EstadoSincronizacion().AnotarEnvioCorte(aceptados);
            }
        return aceptados;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción al enviar forma pagos corte : "
            + NombreClase(e) + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
        EstadoSincronizacion().AnotarEnvioCorte(false);
        return false;
    }
}

}
