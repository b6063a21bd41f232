/*
 * A shared atomic mark gates the action: Iniciar claims it with a single exchange, so two starts
 * cannot both win, and the closure handed to the worker carries the guard that lowers it.
 */
#include "platform/ui/AccionUnica.h"

#include "platform/ui/Trabajadores.h"

bool TAccionUnica::EnCurso() const
{
    return enCurso_->load();
}

bool TAccionUnica::Iniciar(std::function<void()> trabajo)
{
    if (enCurso_->exchange(true))
        return false;
    // The mark is cleared when the work ends, also when it throws.
    struct TFin {
        explicit TFin(std::shared_ptr<std::atomic<bool>> marca)
            : marca_(std::move(marca))
        {
        }
        ~TFin() { marca_->store(false); }
        std::shared_ptr<std::atomic<bool>> marca_;
    };
    try {
        // Copies of the closure share one TFin, so destroying a copy does not clear the mark while
        // another remains.
        IniciarTrabajador([fin = std::make_shared<TFin>(enCurso_),
                              trabajo = std::move(trabajo)] { trabajo(); });
    } catch (...) {
        // Covers a throw before any TFin exists to clear the mark.
        enCurso_->store(false);
        throw;
    }
    return true;
}
