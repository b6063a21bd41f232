// A long day under faults, kept out of ctest (scripts/dia-con-fallas runs it):
//   dia_con_fallas <seed> <sales>
// The till (caja_con_fallas) sells the seed's sales in a child process on one station folder,
// uploading each, while the link to the central service drops, loses or cuts calls and the till
// is killed with SIGKILL, once the service kept a call or at a random moment; it is started
// again on the same folder until the day is sold. Then a clean synchronisation, and central
// against local to the cent. Prints one line of figures; exit 1 with the seed and the first
// difference on a mismatch, 2 when the till could not finish the day.

#include "CentralContraLocal.h"
#include "FallasDia.h"
#include "app/database/BaseDatosLocal.h"
#include "fakes/VentasCentrales.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "support/ConexionPrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <iostream>

namespace {

enum class Fin { Vendio, Muerta, Fallo };

// One run of the till; a random run of three is killed at a moment drawn from the seed.
Fin CorrerCaja(FallasDia& fallas, const QStringList& args, int& muertes)
{
    QProcess caja;
    caja.setProcessChannelMode(QProcess::ForwardedChannels);
    // The temporary folders a killed till leaves go with the station.
    const QString temporal = QDir(args[0]).filePath("tmp");
    QDir().mkpath(temporal);
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("TMPDIR", temporal);
    caja.setProcessEnvironment(entorno);
    caja.start(QStringLiteral(CAJA_CON_FALLAS), args);
    if (!caja.waitForStarted())
        return Fin::Fallo;
    fallas.Caja(caja.processId());
    const bool aDestiempo = fallas.Entre(1, 3) == 1;
    if (!caja.waitForFinished(aDestiempo ? fallas.Entre(200, 5000) : 1800000)) {
        caja.kill();
        caja.waitForFinished();
        ++muertes;
    }
    fallas.Caja(0);
    if (caja.exitStatus() == QProcess::CrashExit)
        return Fin::Muerta;
    return caja.exitCode() == 0 ? Fin::Vendio : Fin::Fallo;
}

// The manual synchronisation of the station, with no fault on the link.
bool Sincronizar(const QString& carpeta, int puerto)
{
    QProcess subida;
    subida.setProcessChannelMode(QProcess::ForwardedChannels);
    subida.start(QStringLiteral(SUBIDA_INTERRUMPIDA),
        { carpeta, QString::number(puerto), " Juan ", "sincronizar" });
    return subida.waitForFinished(600000) && subida.exitStatus() == QProcess::NormalExit
        && subida.exitCode() == 0;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments().mid(1);
    if (args.size() != 2)
        return 2;
    const quint32 semilla = args[0].toUInt();
    const int ventas = args[1].toInt();
    QTemporaryDir estacion;
    FakeCentral central;
    const std::shared_ptr<VentasCentrales> centrales = VentasCentrales::Instalar(central);
    FallasDia fallas(central, semilla);
    const QStringList argsCaja { estacion.path(), QString::number(central.Puerto()),
        QString::number(semilla), QString::number(ventas) };
    fallas.Activar(true);
    int arranques = 0;
    int aDestiempo = 0;
    Fin fin = Fin::Muerta;
    while (fin == Fin::Muerta && arranques < 20 * ventas) {
        ++arranques;
        fin = CorrerCaja(fallas, argsCaja, aDestiempo);
    }
    fallas.Activar(false);
    std::cout << "semilla " << semilla << ": " << ventas << " ventas, " << arranques
              << " arranques, " << aDestiempo << " muertes a destiempo, "
              << fallas.Resumen().toStdString() << std::endl;
    if (fin != Fin::Vendio || !Sincronizar(estacion.path(), central.Puerto())) {
        estacion.setAutoRemove(false);
        std::cout << "semilla " << semilla << ": la caja no terminó el día (estación en "
                  << estacion.path().toStdString() << ")" << std::endl;
        return 2;
    }
    CargarMotorPrueba(1);
    DatosBrivalaVR().Abrir(AbridorSQLCipher(
        { QDir(estacion.path()).filePath("prueba.s3db"), "aes-128", "36092" }));
    const QString diferencia = PrimeraDiferencia(centrales->Pedidos());
    DatosBrivalaVR().Cerrar();
    if (!diferencia.isEmpty()) {
        estacion.setAutoRemove(false);
        std::cout << "semilla " << semilla << ": " << diferencia.toStdString() << " (estación en "
                  << estacion.path().toStdString() << ")" << std::endl;
        return 1;
    }
    std::cout << "semilla " << semilla << ": central = local, " << centrales->Pedidos().size()
              << " pedidos" << std::endl;
    return 0;
}
