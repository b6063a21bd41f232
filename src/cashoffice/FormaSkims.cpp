/*
 * Decides the layout of the cash modal and checks what was typed into it, with no widget or
 * database access. FormaModalSkims turns the opening state into flags and heights, and
 * ValidarCapturaSkim takes the accepted values and returns the first complaint.
 */
#include "cashoffice/FormaSkims.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"

#include <optional>

namespace {

// Turns the conversion error into an empty value, so the caller can refuse bad text and negative
// amounts in one test.
std::optional<double> Numero(const QString& texto)
{
    try {
        return StrToFloat(texto);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}

TFormaModalSkims FormaModalSkims(const TEstadoModalSkims& Estado)
{
    TFormaModalSkims forma;
    if (!Estado.TurnoAbierto) {
        forma.Titulo = "Abrir Caja";
        forma.DepositoVisible = true;
        forma.DepositoMarcado = true;
    } else {
        forma.Titulo = "Manejo de Efectivo";
        forma.Cancelar = true;
        forma.RetiroVisible = true;
        forma.RetiroMarcado = true;
        // A maximum of 0 means no limit, and cash exactly at the maximum does not exceed it.
        const bool excedida
            = Estado.ImporteMaximoEnCaja > 0 && Estado.EfectivoEnCaja > Estado.ImporteMaximoEnCaja;
        if (excedida)
            forma.MensajeLimite = Estado.MensajeLimite;
        else {
            forma.DepositoVisible = true;
            forma.DepositoHabilitado = true;
        }
    }
    if (Estado.Autorizacion) {
        forma.AreaGerente = true;
        forma.FilaGerentes = Estado.HayGerentes;
        forma.AltoAreaGerente = Estado.HayGerentes ? 120 : 60;
        forma.AltoPanel = Estado.HayGerentes ? 420 : 360;
    }
    // Added after the manager heights so that both add up: with the manager list and the message
    // the panel is 420 + 40 = 460.
    if (!forma.MensajeLimite.isEmpty()) {
        forma.AltoPanel += 40;
        forma.AltoChecks += 40;
    }
    return forma;
}

QString ValidarCapturaSkim(const TCapturaSkim& Captura)
{
    if (!Captura.HayConcepto)
        return "Debe seleccionar un Concepto";
    const QString importe = Trim(Captura.Importe);
    if (importe.isEmpty())
        return "El campo Importe es obligatorio";
    if (Captura.AreaGerente && Captura.FilaGerentes && !Captura.HayGerente)
        return "Debe seleccionar un Gerente";
    // The key is asked for whenever the manager area is present, even without the list row that
    // the check above depends on.
    if (Captura.AreaGerente && Trim(Captura.Clave).isEmpty())
        return "El campo Clave es obligatorio";
    const std::optional<double> valor = Numero(importe);
    if (!valor || *valor < 0)
        return "El Importe debe ser mayor o igual a 0";
    // The drawer is kept in the base currency, so a withdrawal of 10 at a rate of 20 is compared
    // as 200, and a drawer holding 150 refuses it.
    if (Captura.Retiro
        && Captura.EfectivoEnCaja < RedondearDecimalesEmpresa(*valor * Captura.TipoCambio))
        return "El importe a retirar debe ser menor a la cantidad en Caja";
    return {};
}
