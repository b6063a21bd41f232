#include "platform/db/Conexion.h"

#include "platform/db/ErrorBaseDatos.h"

TConexion::~TConexion()
{
    Cerrar();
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
        try {
            controlador_->Transaccion(TOperacionTransaccion::Deshacer, 1);
        } catch (const std::exception&) {
            // Closing the engine discards the open transaction all the same.
        }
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
