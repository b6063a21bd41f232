/*
 * Stores the rows of a service answer and reports what went wrong. In the live path Ejecutar opens
 * a transaction and runs the call; rows arriving during it open a TAlmacenamiento through Abrir
 * and are stored by GuardarFila. What stops the transfer is kept in error_, rechazo_ and detenida_
 * and judged only after the call has ended, because the exception has to cross the parser first. A
 * failed row is counted and skipped, while an unusable answer undoes the rows stored.
 */
#include "core/downloads/DescargaCatalogo.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/LogsRed.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <memory>
#include <optional>

namespace DescargaCatalogo {

namespace {

    void Registrar(const TDescargaCatalogo& d, const QString& Linea)
    {
        if (d.Registro)
            d.Registro->Anotar(Linea);
        else
            EscribirLogExcepciones(Linea);
    }

}

std::optional<QString> Pedir(const TDescargaCatalogo& d, const std::function<void()>& pedir)
{
    try {
        pedir();
        return std::nullopt;
    } catch (const std::exception& e) {
        FallarLlamada(d, MensajeDe(e));
        return MensajeDe(e);
    }
}

void Rechazar(const TDescargaCatalogo& d, const QString& Estado, bool PorEstado)
{
    if (!d.ErrorEstado.isEmpty())
        Registrar(d, d.ErrorEstado + TextoRedParaLog(Estado));
    MarcarErrorDescarga();
    if (PorEstado && d.MostrarEstado)
        ShowMessage(Estado);
}

void FallarLlamada(const TDescargaCatalogo& d, const QString& Mensaje)
{
    Registrar(d, d.ErrorLlamada + TextoRedParaLog(Mensaje));
    MarcarErrorDescarga();
}

TAlmacenamiento::TAlmacenamiento(const TDescargaCatalogo& d, int total)
    : d_(d)
    , registro_(d.ErrorFila
          + QStringLiteral("%1 filas no se guardaron; el registro muestra las primeras %2"))
{
    if (!d.ConClaves)
        sinCeros_.emplace();
    if (!d.Tabla.isEmpty()) {
        IniciarAvanceDescarga(d.Mensaje, total);
        AvisarAvanceDescarga(0, d.Tabla, total);
    }
    if (!d.TablaIdentidad.isEmpty())
        identidad_ = std::make_unique<TIdentityInsert>(d.TablaIdentidad);
}

// Defined here, where TIdentityInsert is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
TAlmacenamiento::~TAlmacenamiento() = default;

void TAlmacenamiento::Guardar(int indice, int total, const std::function<void()>& guardar,
    const std::function<QString()>& describir)
{
    // With FilaAtomica, a row whose second statement fails loses its first one too, so no half row
    // stays. EActualizacion is caught first because it is also a std::exception and the general
    // handler would take it.
    try {
        if (d_.FilaAtomica)
            EnTransaccion(guardar);
        else
            guardar();
    } catch (const EActualizacion& e) {
        const QString prefijo
            = d_.ErrorActualizacion.isEmpty() ? d_.ErrorFila : d_.ErrorActualizacion;
        RegistrarFallida(prefijo, describir, QString::fromStdString(e.what()));
    } catch (const std::exception& e) {
        RegistrarFallida(d_.ErrorFila, describir, MensajeDe(e));
    }
    if (!d_.Tabla.isEmpty())
        AvisarAvanceDescarga(indice, d_.Tabla, total);
}

void TAlmacenamiento::RegistrarFallida(
    const QString& Prefijo, const std::function<QString()>& describir, const QString& Error)
{
    ++fallidas_;
    (d_.Registro ? *d_.Registro : registro_).Anotar([&] {
        return Prefijo + TextoRedParaLog(describir()) + ": " + TextoRedParaLog(Error);
    });
}

TResultadoDescarga TAlmacenamiento::Resultado()
{
    // Closes only its own counter; a shared Registro stays open for the download that owns it.
    // Failed rows leave the answer usable: 3 of 50 failing gives { true, 3 }, for which SinFallas
    // is false.
    registro_.Cerrar();
    if (fallidas_ > 0)
        MarcarFilaFallida();
    return { true, fallidas_ };
}

void TAlmacenamiento::MostrarTotal(int total) const
{
    if (d_.Tabla.isEmpty())
        return;
    IniciarAvanceDescarga(d_.Mensaje, total);
    AvisarAvanceDescarga(total, d_.Tabla, total);
}

void TEnVivo::Rechazar(const QString& Mensaje, bool PorEstado)
{
    rechazo_ = Mensaje;
    porEstado_ = PorEstado;
}

void TEnVivo::Detener()
{
    // Set before the throw so that Ejecutar can tell this stop from a failed call, which it would
    // log.
    detenida_ = true;
    throw TDetencion();
}

void TEnVivo::Proteger(const std::function<void()>& paso)
{
    try {
        paso();
    } catch (...) {
        error_ = std::current_exception();
        Detener();
    }
}

// The total is unknown while the answer arrives: the bar shows it is busy and the counter
// counts the rows stored.
void TEnVivo::Abrir(const std::function<void()>& preparar)
{
    // TFilasEnVivo comes through here for each row, so without this return preparar would run
    // again and could delete rows just stored.
    if (almacenamiento_)
        return;
    almacenamiento_ = std::make_unique<TAlmacenamiento>(d_, 0);
    if (preparar)
        preparar();
}

void TEnVivo::GuardarFila(
    const std::function<void()>& guardar, const std::function<QString()>& describir)
{
    // Counts the rows tried, failed ones included, so an answer whose only row failed still has
    // rows. Abrir must have run before.
    ++filas_;
    almacenamiento_->Guardar(filas_, filas_, guardar, describir);
}

TResultadoDescarga TEnVivo::Ejecutar(const std::function<void()>& llamada)
{
    // Rolls the savepoint back after an unusable answer, already logged.
    struct TDeshacer { };
    TResultadoDescarga resultado;
    try {
        EnTransaccion([&] {
            std::optional<QString> fallo;
            try {
                llamada();
            } catch (const std::exception& e) {
                if (!detenida_)
                    fallo = MensajeDe(e);
            }
            if (error_)
                std::rethrow_exception(error_);
            if (fallo) {
                FallarLlamada(d_, *fallo);
                throw TDeshacer();
            }
            if (rechazo_) {
                DescargaCatalogo::Rechazar(d_, *rechazo_, porEstado_);
                throw TDeshacer();
            }
            // An accepted answer must have opened the storage by now or this pointer is null; one
            // without rows opens it through TFilasEnVivo::Terminar.
            almacenamiento_->MostrarTotal(filas_);
            resultado = almacenamiento_->Resultado();
            almacenamiento_.reset();
        });
    } catch (const TDeshacer&) {
        almacenamiento_.reset();
        return {};
    } catch (...) {
        almacenamiento_.reset();
        throw;
    }
    return resultado;
}

}
