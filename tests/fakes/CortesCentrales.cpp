/*
 * Plays the central service's cash-cut operations against cuts kept in memory. Instalar ties four
 * operations to member functions; a header call creates a cut, and the form and detail calls then
 * find it by the id that was answered. The handlers, the test's switches and the copy it reads
 * share one mutex, so each request sees and leaves a whole state. Headers have to come first,
 * since the other calls are refused for an unknown cut.
 */
#include "CortesCentrales.h"

#include "services/Respuesta.h"
#include "services/wsComercial.h"

#include <algorithm>

namespace {

// Only status 0 carries the value, as decimal text; a refusal leaves it empty, so the 0 passed
// with refusals never reaches the caller.
RespuestaFake Con(const PeticionRecibida& p, int id, const QString& mensaje, int valor)
{
    return RespuestaFake::Con(
        p.operacion, respuesta { id, mensaje, id == 0 ? QString::number(valor) : QString() });
}

}

std::shared_ptr<CortesCentrales> CortesCentrales::Instalar(FakeCentral& central, int primerId)
{
    auto cortes = std::make_shared<CortesCentrales>();
    cortes->siguienteId_ = primerId;
    const auto enlazar = [&](const char* operacion, auto metodo) {
        // The lambda holds its own shared_ptr, so the state lasts as long as the handler even if
        // the test drops the returned one.
        central.Manejar(QStringLiteral("wsComercial.asmx"), QString::fromLatin1(operacion),
            [cortes, metodo](const PeticionRecibida& p) { return ((*cortes).*metodo)(p); });
    };
    enlazar("AgregarCorteCajaRetornaId2", &CortesCentrales::Encabezado);
    enlazar("AgregarFormaPagoCorteCaja", &CortesCentrales::Forma);
    enlazar("AgregarDetalleCorteCaja", &CortesCentrales::Detalle);
    enlazar("ObtenerFormasPagoCorteCajaPorIdCorteCaja", &CortesCentrales::FormasDelCorte);
    return cortes;
}

std::vector<CorteCentral> CortesCentrales::Cortes() const
{
    // Returns a copy made under the lock, so a test can go through it while requests still arrive.
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return cortes_;
}

void CortesCentrales::RechazarDetalles(bool rechazar)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    rechazarDetalles_ = rechazar;
}

void CortesCentrales::RechazarForma(int idFormaPago)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    formaRechazada_ = idFormaPago;
}

// The caller must already hold candado_, which is not recursive. The pointer goes into cortes_, so
// it is good only until the lock is released or a cut is added; null means no such cut.
CorteCentral* CortesCentrales::Buscar(int id)
{
    for (CorteCentral& corte : cortes_)
        if (corte.id == id)
            return &corte;
    return nullptr;
}

RespuestaFake CortesCentrales::Encabezado(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    CorteCentral nuevo;
    nuevo.idCaja = p.Entero("IdCaja");
    nuevo.fechaHoraAlta = p.Texto("FechaHoraAlta");
    // The time is compared as text, so the same moment written differently makes a new cut. A
    // repeat keeps the first totals and uses up no id: with the default start, the answers run
    // 300, 300 for the repeat, then 301.
    for (const CorteCentral& corte : cortes_)
        if (corte.idCaja == nuevo.idCaja && corte.fechaHoraAlta == nuevo.fechaHoraAlta)
            return Con(p, 0, QStringLiteral("(Corte Duplicado)"), corte.id);
    nuevo.id = siguienteId_++;
    nuevo.idAlmacen = p.Entero("IdAlmacen");
    nuevo.idUsuario = p.Entero("IdUsuarioRealizaCorte");
    nuevo.importeVentas = p.Numero("ImporteTotalVentas");
    nuevo.cantidadVentas = p.Entero("CantidadVentas");
    nuevo.importeCancelado = p.Numero("ImporteTotalCancelado");
    nuevo.cantidadCanceladas = p.Entero("CantidadVentasCanceladas");
    nuevo.efectivoEntregado = p.Numero("EfectivoEntregado");
    nuevo.efectivoFinal = p.Numero("Efectivofinal");
    cortes_.push_back(nuevo);
    return Con(p, 0, QStringLiteral("Exito"), nuevo.id);
}

RespuestaFake CortesCentrales::Forma(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    CorteCentral* corte = Buscar(p.Entero("IdCorteCaja"));
    if (!corte)
        return Con(p, 1, QStringLiteral("Corte inexistente"), 0);
    const int idFormaPago = p.Entero("IdFormaPago");
    // 0 means that no form is barred, so a request whose form id is 0 must not match it.
    if (formaRechazada_ != 0 && idFormaPago == formaRechazada_)
        return Con(p, 6, QStringLiteral("Forma cerrada"), 0);
    // One counter serves all cuts, so a form row's id is unique across them. The answer below
    // gives the cut's id, not this one.
    const int idForma = siguienteIdForma_++;
    corte->formas.push_back({ idForma, idFormaPago, p.Numero("Importe"), p.Numero("Cambio"),
        p.Numero("ValorTipoCambio") });
    return Con(p, 0, QStringLiteral("Exito"), corte->id);
}

RespuestaFake CortesCentrales::Detalle(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    CorteCentral* corte = Buscar(p.Entero("IdCorteCaja"));
    if (!corte)
        return Con(p, 1, QStringLiteral("Corte inexistente"), 0);
    if (rechazarDetalles_)
        return Con(p, 1, QStringLiteral("Detalle rechazado"), 0);
    const DetalleCorteCentral detalle { p.Entero("IdPedido"), p.Entero("IdEstatusPedido") };
    // Only the sale id decides; a repeat with another status keeps the status stored first.
    const bool repetido = std::any_of(corte->detalles.begin(), corte->detalles.end(),
        [&](const DetalleCorteCentral& d) { return d.idPedido == detalle.idPedido; });
    if (!repetido)
        corte->detalles.push_back(detalle);
    return Con(p, 0, QStringLiteral("Exito"), corte->id);
}

RespuestaFake CortesCentrales::FormasDelCorte(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // The first row carries the status and the forms follow from the second, so a cut without
    // forms answers with one row.
    std::vector<wsComercial::clFormaPagoCorteCaja> lista(1);
    const CorteCentral* corte = Buscar(p.Entero("IdCorteCaja"));
    if (!corte) {
        lista[0].IdRespuesta = 1;
        lista[0].MensajeRespuesta = QStringLiteral("Corte inexistente");
        return RespuestaFake::Con(p.operacion, lista);
    }
    lista[0].MensajeRespuesta = QStringLiteral("Exito");
    for (const FormaCorteCentral& f : corte->formas) {
        wsComercial::clFormaPagoCorteCaja fila;
        fila.IdFormaPagoCorteCaja = f.id;
        fila.IdCorteCaja = corte->id;
        fila.IdFormaPago = f.idFormaPago;
        fila.Importe = f.importe;
        fila.Cambio = f.cambio;
        fila.ValorTipoCambio = f.valorTipoCambio;
        lista.push_back(fila);
    }
    return RespuestaFake::Con(p.operacion, lista);
}
