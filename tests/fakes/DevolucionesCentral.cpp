/*
 * Plays the central returns services in memory: returns, their lines, cancellations and cash cuts.
 * The constructor registers one handler per operation, and each handler locks the shared Estado,
 * reads the request's parameters, changes or searches the stored returns and builds the reply. The
 * test-side methods lock the same Estado to plant failures, lost replies or product names that
 * later calls meet. A header must arrive before its lines, and a cut's returns are linked to it by
 * a separate call.
 */
#include "DevolucionesCentral.h"

#include "services/Respuesta.h"
#include "services/wsCortesCajaDevoluciones.h"
#include "services/wsDetalleCorteCajaDevolucion.h"
#include "services/wsDetalleDevolucion.h"
#include "services/wsDevoluciones.h"

#include "platform/rtl/Reloj.h"

#include <QMap>
#include <QPair>

#include <mutex>

// Shared by the handlers and the DevolucionesCentral object; the mutex guards the other members,
// and Buscar and Perder expect the caller to hold it already.
struct DevolucionesCentral::Estado {
    std::mutex mutex;
    int siguienteId = 0;
    std::vector<Devolucion> devoluciones;
    QMap<QString, int> perdidas;
    int rechazosDetalle = 0;
    int consultasFallidas = 0;
    bool crearRepetidos = false;
    QMap<int, QPair<QString, QString>> productos;
    std::vector<wsCortesCajaDevoluciones::clCorteCajaDevolucion> cortes;
    QMap<int, QList<int>> devolucionesCorte; // returns of each cut

    // The pointer goes into the vector, so it is good only until another return is added or the
    // lock is released; null means there is no return with that id.
    Devolucion* Buscar(int id)
    {
        for (Devolucion& d : devoluciones)
            if (d.id == id)
                return &d;
        return nullptr;
    }

    // Whether this call's reply is to be lost (counts it down).
    bool Perder(const QString& operacion)
    {
        // An operation with no entry counts as 0, and value() does not add one. With 2 planned,
        // two calls return true and the third returns false.
        if (perdidas.value(operacion) <= 0)
            return false;
        perdidas[operacion] -= 1;
        return true;
    }
};

namespace {

QString Texto(const PeticionRecibida& p, const char* nombre)
{
    const ParametroRecibido* parametro = p.Parametro(QLatin1String(nombre));
    return parametro ? parametro->texto.trimmed() : QString();
}

int Entero(const PeticionRecibida& p, const char* nombre)
{
    // Missing or non-numeric text gives 0, which the list query below takes as no status filter.
    return Texto(p, nombre).toInt();
}

// The reply is built in full even when it is to be cut; the flag concerns its delivery, so what
// the handler stored stays stored.
RespuestaFake Contestar(const QString& operacion, const respuesta& r, bool perder)
{
    RespuestaFake fake = RespuestaFake::Con(operacion, r);
    fake.cortada = perder;
    return fake;
}

}

DevolucionesCentral::DevolucionesCentral(FakeCentral& central, int primerId)
    : estado_(std::make_shared<Estado>())
{
    estado_->siguienteId = primerId;
    // The handlers capture this copy of the pointer rather than the object, which may be destroyed
    // while the fake central still serves calls.
    const std::shared_ptr<Estado> e = estado_;

    const QString encabezado = QStringLiteral("AgregarDevolucionRetornaIdIntegrada");
    central.Manejar("wsDevoluciones.asmx", encabezado, [e, encabezado](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        const int idCaja = Entero(p, "IdCaja");
        const QString serie = Texto(p, "Serie");
        const int folio = Entero(p, "Folio");
        int id = 0;
        // Looks for the same register, series and folio, so a client that retries after a lost
        // reply gets the first id back. With crearRepetidos set nothing matches, and the retry
        // makes a second return.
        for (const Devolucion& d : e->devoluciones)
            if (!e->crearRepetidos && d.idCaja == idCaja && d.serie == serie && d.folio == folio)
                id = d.id;
        if (id == 0) {
            id = e->siguienteId++;
            // The new return starts not cancelled and without lines; its arrival time is stored in
            // UTC, taken when the header comes in and not from the request.
            e->devoluciones.push_back({ id, Entero(p, "IdAlmacen"), Entero(p, "IdVendedor"),
                Texto(p, "CorteCaja") == u"true", idCaja, serie, folio, false, {},
                Ahora().toUTC() });
        }
        // Perder is asked only after the return is stored, so a lost reply leaves a return whose
        // id the client has not received.
        return Contestar(
            encabezado, { 0, QStringLiteral("Éxito"), QString::number(id) }, e->Perder(encabezado));
    });

    const QString detalle = QStringLiteral("AgregarDetalleDevolucionIntegradoRetornaId");
    central.Manejar("wsDetalleDevolucion.asmx", detalle, [e, detalle](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        Devolucion* d = e->Buscar(Entero(p, "idDevolucion"));
        // An unknown return is refused in the same way as a planned refusal and uses one up if any
        // is pending; max keeps the count from going below 0. Refusals pass false, so they never
        // use up a planned lost reply.
        if (!d || e->rechazosDetalle > 0) {
            e->rechazosDetalle = std::max(0, e->rechazosDetalle - 1);
            return Contestar(detalle, { 1, QStringLiteral("Detalle rechazado"), {} }, false);
        }
        const int id = e->siguienteId++;
        d->lineas.push_back({ id, Entero(p, "idProducto"), Entero(p, "idDetallePedido"),
            Texto(p, "cantidad"), Texto(p, "subTotal"), Texto(p, "importe") });
        return Contestar(
            detalle, { 0, QStringLiteral("Éxito"), QString::number(id) }, e->Perder(detalle));
    });

    central.Manejar("wsDevoluciones.asmx", "ObtenerDevolucion", [e](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        // Element 0 is the status row that precedes the data, so an unknown id gives a list with
        // that row alone.
        std::vector<wsDevoluciones::clDevoluciones> lista(1);
        if (const Devolucion* d = e->Buscar(Entero(p, "idDevolucion"))) {
            wsDevoluciones::clDevoluciones c;
            c.IdDevolucion = d->id;
            c.IdCaja = d->idCaja;
            c.Serie = d->serie;
            c.Folio = d->folio;
            // Status 3 stands for a cancelled return and 2 for one in force, here and in the
            // lists.
            c.IdEstatusDevolucion = d->cancelada ? 3 : 2;
            // Counts lines, not units: one line with quantity 5 gives 1.
            c.CantidadProductos = double(d->lineas.size());
            c.FechaHoraAlta = d->alta;
            lista.push_back(c);
        }
        return RespuestaFake::Con(QStringLiteral("ObtenerDevolucion"), lista);
    });

    // The returns of a warehouse by status and time of arrival: of one seller and not yet in a
    // cash cut, or all of them.
    for (const bool sinCorte : { true, false }) {
        const QString porFechas = sinCorte
            ? QStringLiteral("ObtenerDevolucionesPorFechasPorAlmacenPorVendedorSinCorteCaja")
            : QStringLiteral("ObtenerDevolucionesPorFechasPorIdAlmacen");
        central.Manejar(
            "wsDevoluciones.asmx", porFechas, [e, porFechas, sinCorte](const PeticionRecibida& p) {
                std::lock_guard guarda(e->mutex);
                const QDateTime desde
                    = QDateTime::fromString(Texto(p, "FechaInicial"), Qt::ISODate);
                const QDateTime hasta = QDateTime::fromString(Texto(p, "FechaFinal"), Qt::ISODate);
                const int estatus = Entero(p, "IdEstatusDevolucion");
                std::vector<wsDevoluciones::clDevoluciones> lista(1);
                if (e->consultasFallidas > 0) {
                    --e->consultasFallidas;
                    lista[0].IdRespuesta = 1;
                    lista[0].MensajeRespuesta = QStringLiteral("Servicio no disponible");
                    return RespuestaFake::Con(porFechas, lista);
                }
                for (const Devolucion& d : e->devoluciones) {
                    // Both ends count as inside the period. QDateTime compares instants, so the
                    // UTC arrival time can be set against times in another zone.
                    const bool enPeriodo = d.alta >= desde && d.alta <= hasta;
                    const bool deOtro
                        = sinCorte && (d.corteCaja || d.idVendedor != Entero(p, "IdVendedor"));
                    // A status of 0 or a missing one accepts both; 3 keeps the cancelled returns
                    // and 2 the rest.
                    if (!enPeriodo || deOtro || d.idAlmacen != Entero(p, "IdAlmacen")
                        || (estatus > 0 && estatus != (d.cancelada ? 3 : 2)))
                        continue;
                    wsDevoluciones::clDevoluciones c;
                    c.IdDevolucion = d.id;
                    c.IdAlmacen = d.idAlmacen;
                    c.IdVendedor = d.idVendedor;
                    c.IdCaja = d.idCaja;
                    c.Serie = d.serie;
                    c.Folio = d.folio;
                    c.IdEstatusDevolucion = d.cancelada ? 3 : 2;
                    c.CorteCaja = d.corteCaja;
                    c.FechaHoraAlta = d.alta;
                    lista.push_back(c);
                }
                return RespuestaFake::Con(porFechas, lista);
            });
    }

    central.Manejar(
        "wsDetalleDevolucion.asmx", "ObtenerDetalleDevolucion", [e](const PeticionRecibida& p) {
            std::lock_guard guarda(e->mutex);
            std::vector<wsDetalleDevolucion::clDetalleDevolucion> lista(1);
            if (const Devolucion* d = e->Buscar(Entero(p, "idDevolucion")))
                for (const Linea& l : d->lineas) {
                    wsDetalleDevolucion::clDetalleDevolucion c;
                    c.IdDetalleDevolucion = l.id;
                    c.IdDevolucion = d->id;
                    c.IdProducto = l.idProducto;
                    c.IdDetallePedido = l.idDetallePedido;
                    c.Cantidad = soap::Decimal::DesdeTexto(l.cantidad);
                    c.SubTotal = soap::Decimal::DesdeTexto(l.subTotal);
                    c.Importe = soap::Decimal::DesdeTexto(l.importe);
                    // A product never given to NombrarProducto comes back with empty number and
                    // name; value() adds no entry for it.
                    c.NumeroProducto = e->productos.value(l.idProducto).first;
                    c.Producto = e->productos.value(l.idProducto).second;
                    lista.push_back(c);
                }
            return RespuestaFake::Con(QStringLiteral("ObtenerDetalleDevolucion"), lista);
        });

    const QString cancelar = QStringLiteral("CancelarDevolucion");
    central.Manejar("wsDevoluciones.asmx", cancelar, [e, cancelar](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        Devolucion* d = e->Buscar(Entero(p, "IdDevolucion"));
        if (!d)
            return Contestar(cancelar, { 1, QStringLiteral("No existe la devolución"), {} }, false);
        // The lines stay stored, so the return can still be read back, but they stop counting as
        // returned quantity. Cancelling again succeeds and changes nothing.
        d->cancelada = true;
        return Contestar(cancelar, { 0, QString(), QString::number(d->id) }, e->Perder(cancelar));
    });

    const QString devuelta = QStringLiteral("ObtenerCantidadDevueltaPorIdProductoPorIdDetPedido");
    central.Manejar("wsDetalleDevolucion.asmx", devuelta, [e, devuelta](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        // Adds up the sale line's quantity over the returns in force: 1.5 and 2 give "3.5", while
        // a cancelled return adds nothing. With no match the answer is 0.
        double cantidad = 0;
        for (const Devolucion& d : e->devoluciones)
            for (const Linea& l : d.lineas)
                if (!d.cancelada && l.idProducto == Entero(p, "IdProducto")
                    && l.idDetallePedido == Entero(p, "IdDetallePedido"))
                    cantidad += l.cantidad.toDouble();
        return RespuestaFake::Con(devuelta, respuesta { 0, QString(), QString::number(cantidad) });
    });
    InstalarCortes(central, e);
}

void DevolucionesCentral::InstalarCortes(FakeCentral& central, const std::shared_ptr<Estado>& e)
{
    const QString corte = QStringLiteral("AgregarCorteCajaDevolucionRetornaId");
    central.Manejar("wsCortesCajaDevoluciones.asmx", corte, [e, corte](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        wsCortesCajaDevoluciones::clCorteCajaDevolucion c;
        c.IdCorteCajaDevolucion = e->siguienteId++;
        c.IdAlmacen = Entero(p, "IdAlmacen");
        c.IdCaja = Entero(p, "IdCaja");
        c.ImporteTotal = soap::Decimal::DesdeTexto(Texto(p, "ImporteTotal"));
        c.CantidadDevoluciones = Entero(p, "CantidadDevoluciones");
        c.ImporteTotalCancelado = soap::Decimal::DesdeTexto(Texto(p, "ImporteTotalCancelado"));
        c.CantidadDevolucionesCanceladas = Entero(p, "CantidadDevolucionesCanceladas");
        c.FechaCorte = QDateTime::fromString(Texto(p, "FechaCorte"), Qt::ISODate);
        c.IdUsuarioRealizaCorte = Entero(p, "IdUsuarioRealizaCorte");
        e->cortes.push_back(c);
        return RespuestaFake::Con(
            corte, respuesta { 0, QString(), QString::number(c.IdCorteCajaDevolucion) });
    });

    const QString rango = QStringLiteral("ObtenerCortesCajaPorRangoFechasCorte");
    central.Manejar("wsCortesCajaDevoluciones.asmx", rango, [e, rango](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        const QDateTime desde = QDateTime::fromString(Texto(p, "FechaIni"), Qt::ISODate);
        const QDateTime hasta = QDateTime::fromString(Texto(p, "FechaFin"), Qt::ISODate);
        std::vector<wsCortesCajaDevoluciones::clCorteCajaDevolucion> lista(1);
        for (const auto& c : e->cortes)
            if (c.FechaCorte >= desde && c.FechaCorte <= hasta)
                lista.push_back(c);
        return RespuestaFake::Con(rango, lista);
    });

    const QString detalle = QStringLiteral("AgregarDetalleCorteCajaDevolucion");
    central.Manejar(
        "wsDetalleCorteCajaDevolucion.asmx", detalle, [e, detalle](const PeticionRecibida& p) {
            std::lock_guard guarda(e->mutex);
            // operator[] creates the cut's list on its first return. Neither id is checked, and
            // linking does not set corteCaja; ActualizarCorteCajaDevolucion does that in a call of
            // its own.
            e->devolucionesCorte[Entero(p, "IdCorteCajaDevolucion")].append(
                Entero(p, "IdDevolucion"));
            return RespuestaFake::Con(
                detalle, respuesta { 0, QString(), QString::number(e->siguienteId++) });
        });

    // The lines of a cut's returns, cancelled or not.
    for (const bool canceladas : { true, false }) {
        const QString lineas = canceladas
            ? QStringLiteral("ObtenerDetallesCorteCajaConDetalleDevolucionCancelados")
            : QStringLiteral("ObtenerDetallesCorteCajaConDetalleDevolucionNoCancelados");
        central.Manejar("wsDetalleCorteCajaDevolucion.asmx", lineas,
            [e, lineas, canceladas](const PeticionRecibida& p) {
                std::lock_guard guarda(e->mutex);
                const int idCorte = Entero(p, "IdCorteCajaDevolucion");
                std::vector<
                    wsDetalleCorteCajaDevolucion::clDetalleCorteCajaDevolucionConDetDevolucion>
                    lista(1);
                // An unknown cut yields an empty list, so only the status row is returned.
                for (const int id : e->devolucionesCorte.value(idCorte)) {
                    const Devolucion* d = e->Buscar(id);
                    // Skips linked ids that match no return, and sorts by the state at the time of
                    // the query: a return cancelled after the cut moves to the Cancelados list.
                    if (!d || d->cancelada != canceladas)
                        continue;
                    for (const Linea& l : d->lineas) {
                        wsDetalleCorteCajaDevolucion::clDetalleCorteCajaDevolucionConDetDevolucion
                            c;
                        c.IdCorteCajaDevolucion = idCorte;
                        c.IdDevolucion = d->id;
                        c.IdEstatusDevolucion = d->cancelada ? 3 : 2;
                        c.Cantidad = soap::Decimal::DesdeTexto(l.cantidad);
                        c.SubTotal = soap::Decimal::DesdeTexto(l.subTotal);
                        c.Importe = soap::Decimal::DesdeTexto(l.importe);
                        c.NumeroProducto = e->productos.value(l.idProducto).first;
                        c.DescripProducto = e->productos.value(l.idProducto).second;
                        lista.push_back(c);
                    }
                }
                return RespuestaFake::Con(lineas, lista);
            });
    }

    const QString marca = QStringLiteral("ActualizarCorteCajaDevolucion");
    central.Manejar("wsDevoluciones.asmx", marca, [e, marca](const PeticionRecibida& p) {
        std::lock_guard guarda(e->mutex);
        Devolucion* d = e->Buscar(Entero(p, "IdDevolucion"));
        if (!d)
            return RespuestaFake::Con(
                marca, respuesta { 1, QStringLiteral("No existe la devolución"), {} });
        // Case is ignored, so True and true both close the return; other text, or none, marks it
        // as not in a cut.
        d->corteCaja = Texto(p, "CorteCaja").toLower() == QLatin1String("true");
        return RespuestaFake::Con(marca, respuesta { 0, QString(), QString::number(d->id) });
    });
}

void DevolucionesCentral::PerderRespuestas(const QString& operacion, int veces)
{
    std::lock_guard guarda(estado_->mutex);
    // Adds to what is still pending, so two calls with 1 lose two replies. The name must match the
    // operation's exactly, and only the header, line and cancellation handlers look at this count.
    estado_->perdidas[operacion] += veces;
}

void DevolucionesCentral::CrearRepetidos()
{
    std::lock_guard guarda(estado_->mutex);
    estado_->crearRepetidos = true;
}

void DevolucionesCentral::FallarConsultas(int veces)
{
    std::lock_guard guarda(estado_->mutex);
    estado_->consultasFallidas += veces;
}

void DevolucionesCentral::CerrarEnCorte(int id)
{
    std::lock_guard guarda(estado_->mutex);
    if (Devolucion* d = estado_->Buscar(id))
        d->corteCaja = true;
}

void DevolucionesCentral::RechazarDetalles(int veces)
{
    std::lock_guard guarda(estado_->mutex);
    estado_->rechazosDetalle += veces;
}

void DevolucionesCentral::NombrarProducto(
    int idProducto, const QString& numero, const QString& nombre)
{
    std::lock_guard guarda(estado_->mutex);
    // Naming a product again replaces the earlier values, also for lines already stored, since
    // names are looked up on reading.
    estado_->productos[idProducto] = { numero, nombre };
}

std::vector<DevolucionesCentral::Devolucion> DevolucionesCentral::Devoluciones() const
{
    std::lock_guard guarda(estado_->mutex);
    // Returns a copy, so the caller can inspect it without the lock while handlers go on adding
    // returns.
    return estado_->devoluciones;
}
