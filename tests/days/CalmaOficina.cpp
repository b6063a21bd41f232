// The quiet point of a generated day, run in a child process on the station folder once the
// till has stopped, with no fault on the link:
//   calma_oficina <folder> <port>
// The upload steps of the quick synchronisation (pending sales, unsent sales, the reconciliation
// with the office's orders, returns, cut marks, cuts), twice, so that what the first pass left
// to send goes too. The messages the program shows are answered and printed.

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "fakes/FakeCentral.h"
#include "masterdata/SesionUsuario.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "services/Credenciales.h"
#include "support/ConexionPrueba.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments().mid(1);
    if (args.size() != 2)
        return 2;
    const QString carpeta = args[0];
    EstablecerCarpetaPrograma(carpeta);
    CargarMotorPrueba(1);
    DatosBrivalaVR().Abrir(
        AbridorSQLCipher({ QDir(carpeta).filePath("prueba.s3db"), "aes-128", "36092" }));
    for (const soap::Base base :
        { soap::Base::WSDL, soap::Base::WSDLIdentidades, soap::Base::WSDLEnvioCorreos })
        soap::EstablecerDireccionBase(base, FakeCentral::DireccionBase(base, args[1].toInt()));
    EstablecerCredencialesServicio({ " Cuenta1 ", " Juan ", " secreta " });
    CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
    CDConfiguracion::CargarCajaDelUsuario();
    ContestadorMensajes mensajes;
    for (int pasada = 0; pasada < 2; ++pasada) {
        LNPedidos::EnviarPedidosPendientes();
        LNPedidos::EnviarVentasAPosDemanda();
        LNPedidos::ActualizarVentasDesconectado();
        LNDevoluciones::SincronizarDevolucionesAWeb();
        CDPedidos::ActualizarCorteCajaPedidos();
        CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    }
    for (const QString& texto : mensajes.Textos())
        std::cout << "mensaje: " << texto.toStdString() << std::endl;
    DatosBrivalaVR().Cerrar();
    return 0;
}
