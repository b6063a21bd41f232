#pragma once

#include <atomic>

// The station's synchronisation status: how the last uploads went, whether a manual
// synchronisation runs and may go on, whether the download now running failed, and whether a
// long operation holds the window. Upload and download workers change it from their threads, so
// every value is atomic; each change has its own method.
class TEstadoSincronizacion {
public:
    bool EnvioCorteCorrecto() const { return envioCorte_; }
    bool EnvioPendienteCorrecto() const { return envioPendiente_; }
    bool EnvioVentaCorrecto() const { return envioVenta_; }
    bool ContinuarSincronizacion() const { return continuar_; }
    bool SincronizacionEnProceso() const { return enProceso_; }
    bool ErrorDescarga() const { return errorDescarga_; }
    bool OperacionEnCurso() const { return operacion_; }

    // A manual synchronisation starts (running, its steps allowed) and ends.
    void EmpezarSincronizacion();
    void TerminarSincronizacion();
    // An upload step failed: the steps after it do not run.
    void DetenerSincronizacion() { continuar_ = false; }

    // How the last upload of each kind went.
    void AnotarEnvioCorte(bool Correcto) { envioCorte_ = Correcto; }
    void AnotarEnvioPendiente(bool Correcto) { envioPendiente_ = Correcto; }
    void AnotarEnvioVenta(bool Correcto) { envioVenta_ = Correcto; }

    // A download run starts clean; any failure of it marks it.
    void EmpezarDescarga() { errorDescarga_ = false; }
    void FallarDescarga() { errorDescarga_ = true; }

    // A long operation holds the window (true) or lets it go (false).
    void MarcarOperacion(bool EnCurso) { operacion_ = EnCurso; }

private:
    std::atomic<bool> envioCorte_ = false;
    std::atomic<bool> envioPendiente_ = false;
    std::atomic<bool> envioVenta_ = false;
    std::atomic<bool> continuar_ = true;
    std::atomic<bool> enProceso_ = false;
    std::atomic<bool> errorDescarga_ = false;
    std::atomic<bool> operacion_ = false;
};

// The station's one status, alive as long as the program.
TEstadoSincronizacion& EstadoSincronizacion();
