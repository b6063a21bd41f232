#include "platform/db/Conexion.h"

#include "platform/db/ErrorBaseDatos.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct TConexion::TEstado {
    // One thread's engine and the depth of its open transactions.
    struct TMotorHilo {
        std::unique_ptr<IControlador> Controlador;
        int Nivel = 0;
    };

    mutable std::mutex Mutex;
    TAbridorControlador Abridor; // empty while closed
    std::uint64_t Apertura = 0; // counts the openings, so a late engine of a closed one is dropped
    std::map<std::thread::id, std::shared_ptr<TMotorHilo>> Hilos;

    void Olvidar(std::thread::id hilo)
    {
        std::shared_ptr<TMotorHilo> motor;
        std::lock_guard bloqueo(Mutex);
        const auto it = Hilos.find(hilo);
        if (it == Hilos.end())
            return;
        motor = std::move(it->second);
        Hilos.erase(it);
        // `motor` closes after the lock is released (declared before it).
    }
};

namespace {

using TMotorHilo = TConexion::TEstado::TMotorHilo;

EDatabaseError NoAbierta()
{
    return EDatabaseError(QStringLiteral("La conexión a la base de datos no está abierta"));
}

// Closes the ending thread's engines on every connection it used.
class TSalidaHilo {
public:
    ~TSalidaHilo()
    {
        const std::thread::id hilo = std::this_thread::get_id();
        for (const auto& conexion : conexiones_)
            if (const auto estado = conexion.lock())
                estado->Olvidar(hilo);
    }

    void Anotar(const std::shared_ptr<TConexion::TEstado>& estado)
    {
        for (const auto& conexion : conexiones_)
            if (conexion.lock() == estado)
                return;
        std::erase_if(conexiones_, [](const auto& conexion) { return conexion.expired(); });
        conexiones_.push_back(estado);
    }

private:
    std::vector<std::weak_ptr<TConexion::TEstado>> conexiones_;
};

thread_local TSalidaHilo salidaHilo;

// The calling thread's engine, opened on first use.
std::shared_ptr<TMotorHilo> MotorDelHilo(const std::shared_ptr<TConexion::TEstado>& estado)
{
    const std::thread::id hilo = std::this_thread::get_id();
    TAbridorControlador abridor;
    std::uint64_t apertura = 0;
    {
        std::lock_guard bloqueo(estado->Mutex);
        if (const auto it = estado->Hilos.find(hilo); it != estado->Hilos.end())
            return it->second;
        if (!estado->Abridor)
            throw NoAbierta();
        abridor = estado->Abridor;
        apertura = estado->Apertura;
    }
    // Opening may take a while (a server connect): other threads go on meanwhile.
    auto motor = std::make_shared<TMotorHilo>();
    motor->Controlador = abridor();
    {
        std::lock_guard bloqueo(estado->Mutex);
        if (estado->Apertura != apertura || !estado->Abridor)
            throw NoAbierta();
        estado->Hilos.emplace(hilo, motor);
    }
    salidaHilo.Anotar(estado);
    return motor;
}

// The calling thread's engine when it has one.
std::shared_ptr<TMotorHilo> MotorExistente(const TConexion::TEstado& estado)
{
    std::lock_guard bloqueo(estado.Mutex);
    const auto it = estado.Hilos.find(std::this_thread::get_id());
    return it == estado.Hilos.end() ? nullptr : it->second;
}

}

TConexion::TConexion()
    : estado_(std::make_shared<TEstado>())
{
}

TConexion::~TConexion()
{
    Cerrar();
}

void TConexion::Abrir(TAbridorControlador abridor)
{
    Cerrar();
    {
        std::lock_guard bloqueo(estado_->Mutex);
        estado_->Abridor = std::move(abridor);
    }
    try {
        MotorDelHilo(estado_);
    } catch (...) {
        Cerrar();
        throw;
    }
}

void TConexion::Cerrar()
{
    std::map<std::thread::id, std::shared_ptr<TMotorHilo>> motores;
    {
        std::lock_guard bloqueo(estado_->Mutex);
        estado_->Abridor = nullptr;
        ++estado_->Apertura;
        motores.swap(estado_->Hilos);
    }
    // Each engine closes (rolling back its open transaction) when its last user lets it go:
    // here, or at the end of the statement another thread is running on it.
    motores.clear();
}

bool TConexion::Conectada() const
{
    std::lock_guard bloqueo(estado_->Mutex);
    return bool(estado_->Abridor);
}

void TConexion::StartTransaction()
{
    const auto motor = MotorDelHilo(estado_);
    motor->Controlador->Transaccion(TOperacionTransaccion::Iniciar, motor->Nivel + 1);
    ++motor->Nivel;
}

void TConexion::Commit()
{
    const auto motor = MotorExistente(*estado_);
    if (!motor || motor->Nivel == 0)
        throw EDatabaseError(QStringLiteral("No hay una transacción activa"));
    motor->Controlador->Transaccion(TOperacionTransaccion::Confirmar, motor->Nivel);
    --motor->Nivel;
}

void TConexion::Rollback()
{
    const auto motor = MotorExistente(*estado_);
    if (!motor || motor->Nivel == 0)
        throw EDatabaseError(QStringLiteral("No hay una transacción activa"));
    motor->Controlador->Transaccion(TOperacionTransaccion::Deshacer, motor->Nivel);
    --motor->Nivel;
}

bool TConexion::InTransaction() const
{
    const auto motor = MotorExistente(*estado_);
    return motor && motor->Nivel > 0;
}

TResultado TConexion::Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores)
{
    return MotorDelHilo(estado_)->Controlador->Ejecutar(sentencia, valores);
}

void TConexion::EjecutarScript(const QString& script)
{
    const QStringList lotes = DividirLotes(script);
    const auto motor = MotorDelHilo(estado_);
    for (const QString& lote : lotes)
        motor->Controlador->EjecutarLote(lote);
}
