/*
 * Takes the program from its command line to the event loop. The program folder and the instance
 * folder are set before the single-instance check, and the window is built only after that check
 * succeeds.
 */
#include "app/Arranque.h"

#include "app/unidadTovanel.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/InstanciaUnica.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

namespace {

// `--dir DIR` makes DIR the program folder (configuration, logs, database, templates).
void LeerOpciones(const QApplication& app)
{
    QCommandLineParser opciones;
    opciones.setApplicationDescription("Tovanel point of sale");
    opciones.addHelpOption();
    const QCommandLineOption carpeta(
        "dir", "Program folder (configuration, logs, database).", "DIR");
    opciones.addOption(carpeta);
    // With --help or an unknown option, process() ends the program itself, so nothing below runs.
    opciones.process(app);
    if (opciones.isSet(carpeta)) {
        QDir().mkpath(opciones.value(carpeta));
        EstablecerCarpetaPrograma(opciones.value(carpeta));
    }
}

}

int EjecutarPrograma(QApplication& app)
{
    app.setApplicationName("Tovanel");
    LeerOpciones(app);
    const QString carpetaInstancia = qEnvironmentVariable("TOVANEL_CARPETA_INSTANCIA");
    if (!carpetaInstancia.isEmpty())
        EstablecerCarpetaInstancia(carpetaInstancia);
    // A start that does not get the instance ends with code 0, so its caller sees no error.
    if (!AdquirirInstanciaUnica())
        return 0;
    TfrmTovanel ventana;
    ventana.showMaximized();
    return app.exec();
}
