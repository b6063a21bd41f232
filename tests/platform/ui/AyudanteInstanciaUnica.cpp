#include "platform/ui/InstanciaUnica.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

// Child process of the single-instance tests. Arguments: the lock folder and "probar" (exit
// 0 when the lock was taken, 1 when not), "retener" (take it, print "listo", wait to be
// killed), "escuchar" (take it and listen for window requests, print "listo", wait to be killed)
// or "pedir" (ask the holder for its window: exit 0 when it answered, 3 when not).
int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 3)
        return 2;
    EstablecerCarpetaInstancia(QString::fromLocal8Bit(argv[1]));
    if (QByteArray(argv[2]) == "pedir")
        return PedirVentanaAlFrente(10000) ? 0 : 3;
    if (!AdquirirInstanciaUnica())
        return 1;
    if (QByteArray(argv[2]) == "escuchar") {
        EscucharPeticionesVentana([] {});
        std::puts("listo");
        std::fflush(stdout);
        return aplicacion.exec();
    }
    if (QByteArray(argv[2]) != "retener")
        return 0;
    std::puts("listo");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
