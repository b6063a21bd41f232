// Stores VentaDePrueba in the database of a program folder and kills itself with SIGKILL at
// one point of the store, so that a test can look at what a killed program leaves:
//   venta_interrumpida <folder> <point>
// Points: encabezado, linea (the first of two), cargo, pago, antes-commit, despues-commit.

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "sales/CDPedidos.h"
#include "sales/VentaDePrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/ConexionPrueba.h"
#include "support/SesionPrueba.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>

namespace {

// Where to die: after the n-th statement starting with `inicio`, or at the outer commit.
struct TPunto {
    QString inicio;
    int vez = 1;
    bool antesCommit = false;
    bool despuesCommit = false;
};

class ControladorQueMuere : public IControlador {
public:
    ControladorQueMuere(std::unique_ptr<IControlador> real, TPunto punto)
        : real_(std::move(real))
        , punto_(std::move(punto))
    {
    }

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores) override
    {
        TResultado resultado = real_->Ejecutar(sentencia, valores);
        if (!punto_.inicio.isEmpty()
            && sentencia.Texto.trimmed().startsWith(punto_.inicio, Qt::CaseInsensitive)
            && --punto_.vez == 0)
            std::raise(SIGKILL);
        return resultado;
    }

    void EjecutarLote(const QString& lote) override { real_->EjecutarLote(lote); }

    void Transaccion(TOperacionTransaccion operacion, int nivel) override
    {
        const bool commit = operacion == TOperacionTransaccion::Confirmar && nivel == 1;
        if (commit && punto_.antesCommit)
            std::raise(SIGKILL);
        real_->Transaccion(operacion, nivel);
        if (commit && punto_.despuesCommit)
            std::raise(SIGKILL);
    }

private:
    std::unique_ptr<IControlador> real_;
    TPunto punto_;
};

TPunto Punto(const QString& nombre)
{
    if (nombre == "encabezado")
        return { "Insert into IdsPedidos " };
    if (nombre == "linea")
        return { "Insert Into IdsPedidosDetalle" };
    if (nombre == "cargo")
        return { "INSERT INTO idsMovtosVentas" };
    if (nombre == "pago")
        return { "INSERT INTO idsMovtosVentas", 2 };
    if (nombre == "antes-commit")
        return { {}, 1, true };
    return { {}, 1, false, true };
}

}

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    if (argc != 3)
        return 2;
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    const TPunto punto = Punto(QString::fromLocal8Bit(argv[2]));
    EstablecerCarpetaPrograma(carpeta);
    CargarMotorPrueba(1);
    const TAbridorControlador real
        = AbridorSQLCipher({ QDir(carpeta).filePath("prueba.s3db"), "aes-128", "36092" });
    // The session starts on the plain connection: only the sale's own store may meet the point.
    DatosBrivalaVR().Abrir(real);
    IniciarSesionPrueba(1);
    DatosBrivalaVR().Cerrar();
    DatosBrivalaVR().Abrir(
        [real, punto] { return std::make_unique<ControladorQueMuere>(real(), punto); });
    // Reaching the end means the point was never met.
    TVentaEnCurso enCurso;
    return CDPedidos::GeneraVenta(VentaDePrueba(), enCurso).IdRespuesta == 0 ? 3 : 4;
}
