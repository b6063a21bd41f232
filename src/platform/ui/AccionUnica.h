#pragma once

#include <atomic>
#include <functional>
#include <memory>

// A long action that runs once at a time however it is started (its button, the keyboard twin,
// a key and its auto-repeat): its worker does not start again while the previous one runs.
class TAccionUnica {
public:
    // True from Iniciar until that worker has ended.
    bool EnCurso() const;
    // Starts `trabajo` on a worker (IniciarTrabajador); false, and nothing started, while the
    // previous worker of this action still runs. Main thread.
    bool Iniciar(std::function<void()> trabajo);

private:
    std::shared_ptr<std::atomic<bool>> enCurso_ = std::make_shared<std::atomic<bool>>(false);
};
