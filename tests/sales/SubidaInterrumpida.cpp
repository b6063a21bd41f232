// Runs the real uploads on the database of a program folder against the central service
// listening on a port of 127.0.0.1, as a restarted program would, so that a test can kill it at
// any moment of an upload and run it again on the same folder:
//   subida_interrumpida <folder> <port> <user> venta <local sale id>   the upload after a sale
//   subida_interrumpida <folder> <port> <user> sincronizar             the manual synchronisation
//   subida_interrumpida <folder> <port> <user> devoluciones <register> the returns upload of the
//                                                                      returns history's button,
//                                                       on the returns register the sign-in loaded
//   subida_interrumpida <folder> <port> <user> reenviar <local id> <web id>  the resend of a sale
//                                                                      from the sales history
//   subida_interrumpida <folder> <port> <user> conciliar               the reconciliation with
//                                                                      the office's listing
// With "y-morir" after the action it kills itself with SIGKILL once the action returned; with
// "y-morir-con-aviso" it does so while a message box of the action is open, once it wrote the
// box's text to the file "aviso-visto" of the folder.

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "fakes/FakeCentral.h"
#include "masterdata/SesionUsuario.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "sales/CDPedidos.h"
#include "services/Credenciales.h"
#include "support/ConexionPrueba.h"
#include "sync/ReenviarVentas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <csignal>

namespace {

void Sincronizar()
{
    CDPedidos::EnviarPedidosPendientes();
    CDPedidos::EnviarVentasAPosDemanda();
    LNDevoluciones::SincronizarDevolucionesAWeb();
    CDPedidos::ActualizarCorteCajaPedidos();
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
}

// The returns upload, when the sign-in loaded the user's returns register `idCaja`.
bool SincronizarDevoluciones(int idCaja)
{
    if (Sesion().CajaDevolucion().IdCaja != idCaja)
        return false;
    LNDevoluciones::SincronizarDevolucionesAWeb();
    return true;
}

// Kills the program once a message box is open, its text noted in the folder.
void MorirConAviso(QTimer& vigia, const QString& carpeta)
{
    QObject::connect(&vigia, &QTimer::timeout, [carpeta] {
        const QMessageBox* caja = nullptr;
        for (const QWidget* ventana : QApplication::topLevelWidgets())
            if (ventana->isVisible() && qobject_cast<const QMessageBox*>(ventana))
                caja = qobject_cast<const QMessageBox*>(ventana);
        if (!caja)
            return;
        QFile visto(QDir(carpeta).filePath("aviso-visto"));
        if (visto.open(QIODevice::WriteOnly)) {
            visto.write(caja->text().toUtf8());
            visto.close();
        }
        std::raise(SIGKILL);
    });
    vigia.start(20);
}

}

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments().mid(1);
    if (args.size() < 4)
        return 2;
    const QString carpeta = args[0];
    const int puerto = args[1].toInt();
    EstablecerCarpetaPrograma(carpeta);
    CargarMotorPrueba(1);
    DatosBrivalaVR().Abrir(
        AbridorSQLCipher({ QDir(carpeta).filePath("prueba.s3db"), "aes-128", "36092" }));
    for (const soap::Base base :
        { soap::Base::WSDL, soap::Base::WSDLIdentidades, soap::Base::WSDLEnvioCorreos })
        soap::EstablecerDireccionBase(base, FakeCentral::DireccionBase(base, puerto));
    EstablecerCredencialesServicio({ " Cuenta1 ", args[2], " secreta " });
    CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
    CDConfiguracion::CargarCajaDelUsuario();
    QTimer vigia;
    if (args.contains(QStringLiteral("y-morir-con-aviso")))
        MorirConAviso(vigia, carpeta);
    int siguiente = 4;
    if (args[3] == QStringLiteral("venta") && args.size() > 4) {
        CDPedidos::EnviarVentaGenerada(args[4].toInt());
        siguiente = 5;
    } else if (args[3] == QStringLiteral("sincronizar")) {
        Sincronizar();
    } else if (args[3] == QStringLiteral("conciliar")) {
        CDPedidos::ActualizarVentasDesconectado();
    } else if (args[3] == QStringLiteral("reenviar") && args.size() > 5) {
        ReenviarVentas::ReenviarVenta(args[4].toInt(), args[5].toInt());
        siguiente = 6;
    } else if (args[3] == QStringLiteral("devoluciones") && args.size() > 4) {
        if (!SincronizarDevoluciones(args[4].toInt()))
            return 2;
        siguiente = 5;
    } else {
        return 2;
    }
    if (args.value(siguiente) == QStringLiteral("y-morir"))
        std::raise(SIGKILL);
    return 0;
}
