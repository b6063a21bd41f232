#pragma once

// The program's main window, offscreen, over a temporary program folder with the local SQLCipher
// engine: what the benchmarks of its pages run against.
#include "core/Configuracion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

// The benchmark's program folder, removed when the process ends.
inline QTemporaryDir& Carpeta()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

// Sets up the application and the benchmark library, builds the window and runs `medir` with it;
// then closes the window and the local database. Returns what `medir` returns.
inline int CorrerConVentana(int argc, char** argv, const std::function<int(TfrmTovanel&)>& medir)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    EstablecerCarpetaPrograma(Carpeta().path());
    ObtenerParametrosConexion();
    int codigo = 0;
    {
        TfrmTovanel ventana;
        codigo = medir(ventana);
        benchmark::Shutdown();
    }
    DatosBrivalaVR().Cerrar();
    return codigo;
}
