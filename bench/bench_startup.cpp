// Start-up of the real program, offscreen: from starting the executable to its mark on stderr
// that the first window has been painted. Two folders: a new one (the program creates and
// encrypts its database) and one whose database holds 250,000 products with one tax line each.
// Each start runs on its own copy of the folder and the program is killed once the mark shows.
// Prints the median per folder; the last line is the slower median.

#include "Mediana.h"
#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/CarpetaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Productos = 250000;
constexpr int Arranques = 9;
const char* const Marca = "Tovanel: ventana de inicio mostrada";

// The folder with the large catalogue, made once through the program's own database opening.
void CrearCatalogo(const QString& carpeta)
{
    EstablecerCarpetaPrograma(carpeta);
    MotorBaseDatos = 1;
    AbrirBaseDatosLocal({});
    TConexion& bd = DatosBrivalaVR();
    bd.StartTransaction();
    bd.EjecutarScript(QString("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                              "Barcode, UnidadMedida, Precio1, IdEmpresa) WITH RECURSIVE n(k) AS "
                              "(SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) SELECT k, k, "
                              "'P' || k, 'Producto ' || k, printf('75%011d', k), 'PZA', "
                              "10 + k % 500, 1 FROM n")
                          .arg(Productos));
    bd.EjecutarScript("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                      "TasaOCuota, Desglosar, AplicarEn, Orden) SELECT CIDProducto, 'Trasladado', "
                      "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1 FROM "
                      "IdsArticulos");
    bd.Commit();
    bd.Cerrar();
    EstablecerCarpetaPrograma(QString());
}

void CopiarCarpeta(const QString& origen, const QString& destino)
{
    for (const QString& nombre : QDir(origen).entryList(QDir::Files))
        QFile::copy(origen + u'/' + nombre, destino + u'/' + nombre);
}

// Milliseconds from the start of the program on `carpeta` to its mark; -1 when it never shows.
double Arrancar(const QString& carpeta, const QString& instancia)
{
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    entorno.insert("TOVANEL_CARPETA_INSTANCIA", instancia);
    programa.setProcessEnvironment(entorno);
    QElapsedTimer reloj;
    reloj.start();
    programa.start(TOVANEL_EXE, { "--dir", carpeta });
    QByteArray salida;
    double milis = -1;
    while (programa.state() != QProcess::NotRunning && reloj.elapsed() < 30000) {
        programa.waitForReadyRead(5);
        salida += programa.readAllStandardError();
        if (salida.contains(Marca)) {
            milis = reloj.nsecsElapsed() / 1e6;
            break;
        }
    }
    programa.kill();
    programa.waitForFinished(5000);
    return milis;
}

// Median of the starts, each on a fresh copy of `modelo` (empty for a new folder).
double MedianaArranques(const QString& modelo, const char* nombre)
{
    std::vector<double> milis;
    for (int k = 0; k < Arranques; ++k) {
        QTemporaryDir carpeta;
        QTemporaryDir instancia;
        if (!modelo.isEmpty())
            CopiarCarpeta(modelo, carpeta.path());
        const double m = Arrancar(carpeta.path(), instancia.path());
        if (m < 0) {
            std::fprintf(stderr, "%s: la ventana no se mostró\n", nombre);
            return -1;
        }
        milis.push_back(m);
    }
    const double mediana = Mediana(milis);
    std::printf("mediana arranque %s: %.1f ms (%d arranques)\n", nombre, mediana, Arranques);
    return mediana;
}

}

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    QTemporaryDir catalogo;
    CrearCatalogo(catalogo.path());
    const double nueva = MedianaArranques(QString(), "carpeta nueva");
    const double grande = MedianaArranques(catalogo.path(), "catálogo de 250.000 productos");
    if (nueva < 0 || grande < 0)
        return 1;
    std::printf("arranque: %.1f ms\n", std::max(nueva, grande));
    return 0;
}
