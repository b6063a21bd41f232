#include "shell/Arranque.h"

#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/InstanciaUnica.h"
#include "printing/DestinoImpresion.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// `--dir DIR` makes DIR the program folder (configuration, logs, database, templates).
// `--spool DIR` (or the environment variable TOVANEL_SPOOL) adds the file spool printer writing
// into DIR.
void LeerOpciones(const QApplication& app)
{
    QCommandLineParser opciones;
    opciones.setApplicationDescription("Tovanel point of sale");
    opciones.addHelpOption();
    const QCommandLineOption carpeta(
        "dir", "Program folder (configuration, logs, database).", "DIR");
    opciones.addOption(carpeta);
    const QCommandLineOption spool(
        "spool", "Folder of the file spool printer (also TOVANEL_SPOOL).", "DIR");
    opciones.addOption(spool);
    opciones.process(app);
    EstablecerCarpetaSpool(
        opciones.isSet(spool) ? opciones.value(spool) : qEnvironmentVariable("TOVANEL_SPOOL"));
    if (opciones.isSet(carpeta)) {
        CrearCarpetaPrivada(opciones.value(carpeta));
        EstablecerCarpetaPrograma(opciones.value(carpeta));
    }
}

// Writes the start-up mark on stderr once the window's first paint is through.
class TMarcaArranque : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                qInfo("Tovanel: ventana de inicio mostrada");
                deleteLater();
            });
        }
        return false;
    }
};

void MarcarPrimerPintado(QWidget& ventana)
{
    ventana.installEventFilter(new TMarcaArranque(&ventana));
}

const char* const TextoYaAbierto = "Tovanel ya está abierto.";

// A second start: the running copy brings its window to the front; when it does not answer,
// the user is told that the program is already open.
int AvisarProgramaAbierto()
{
    if (PedirVentanaAlFrente(5000)) {
        qInfo("%s Se muestra su ventana.", TextoYaAbierto);
        return 0;
    }
    qWarning("%s", TextoYaAbierto);
    QMessageBox::information(nullptr, QStringLiteral("Tovanel"), QString::fromUtf8(TextoYaAbierto));
    return 0;
}

void AlFrente(QWidget& ventana)
{
    ventana.setWindowState((ventana.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    ventana.show();
    ventana.raise();
    ventana.activateWindow();
}

}

int EjecutarPrograma(QApplication& app)
{
    RestringirArchivosNuevos();
    app.setApplicationName("Tovanel");
    LeerOpciones(app);
    const QString carpetaInstancia = qEnvironmentVariable("TOVANEL_CARPETA_INSTANCIA");
    if (!carpetaInstancia.isEmpty())
        EstablecerCarpetaInstancia(carpetaInstancia);
    if (!AdquirirInstanciaUnica())
        return AvisarProgramaAbierto();
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    EscucharPeticionesVentana([&ventana] { AlFrente(ventana); });
    ventana.showMaximized();
    MarcarPrimerPintado(ventana);
    const int codigo = app.exec();
    LiberarInstanciaUnica();
    return codigo;
}
