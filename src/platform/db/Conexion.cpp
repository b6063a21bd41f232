#include "platform/db/Conexion.h"

#include "platform/db/ErrorBaseDatos.h"

TConexion::~TConexion()
{
    try {
        Cerrar();
    } catch (const std::exception&) {
        // An engine that fails to roll back while the program ends has nothing left to tell.
    }
}

void TConexion::Abrir(std::unique_ptr<IControlador> controlador)
{
    Cerrar();
    std::lock_guard bloqueo(mutex_);
    controlador_ = std::move(controlador);
}

void TConexion::Cerrar()
{
    std::lock_guard bloqueo(mutex_);
    if (controlador_ && nivel_ > 0) {
        nivel_ = 0;
        auto controlador = std::move(controlador_);
        controlador->Transaccion(TOperacionTransaccion::Deshacer, 1);
    }
    controlador_.reset();
    nivel_ = 0;
}

bool TConexion::Conectada() const
{
    std::lock_guard bloqueo(mutex_);
    return controlador_ != nullptr;
}

IControlador& TConexion::ControladorAbierto()
{
    if (!controlador_)
        throw EDatabaseError(QStringLiteral("La conexión a la base de datos no está abierta"));
    return *controlador_;
}

void TConexion::StartTransaction()
{
    std::lock_guard bloqueo(mutex_);
    ControladorAbierto().Transaccion(TOperacionTransaccion::Iniciar, nivel_ + 1);
    ++nivel_;
}

void TConexion::Commit()
{
    std::lock_guard bloqueo(mutex_);
    if (nivel_ == 0)
        throw EDatabaseError(QStringLiteral("No hay una transacción activa"));
    ControladorAbierto().Transaccion(TOperacionTransaccion::Confirmar, nivel_);
    --nivel_;
}

void TConexion::Rollback()
{
    std::lock_guard bloqueo(mutex_);
    if (nivel_ == 0)
        throw EDatabaseError(QStringLiteral("No hay una transacción activa"));
    ControladorAbierto().Transaccion(TOperacionTransaccion::Deshacer, nivel_);
    --nivel_;
}

bool TConexion::InTransaction() const
{
    std::lock_guard bloqueo(mutex_);
    return nivel_ > 0;
}

TResultado TConexion::Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores)
{
    std::lock_guard bloqueo(mutex_);
    return ControladorAbierto().Ejecutar(sentencia, valores);
}

void TConexion::EjecutarScript(const QString& script)
{
    const QStringList lotes = DividirLotes(script);
    std::lock_guard bloqueo(mutex_);
    IControlador& controlador = ControladorAbierto();
    for (const QString& lote : lotes)
        controlador.EjecutarLote(lote);
}
