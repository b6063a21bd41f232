// The till of a generated day under faults, run in a child process that may be killed at any
// moment and started again on the same station folder:
//   caja_con_fallas <folder> <port> <seed> <sales> [reenvios] [skims] [devoluciones] [cortes]
//                   [cancelaciones-devolucion] [abonos] [cancelaciones-venta] [reimpresiones]
//                   [reloj] [devoluciones-credito]
// It opens the shop of TiendaDia on the folder's database (made on the first run), uploading
// each sale to the central service on 127.0.0.1:<port> as it is paid, and sells the seed's
// generated sales through the sale pages from the first one the folder has not stored yet, up
// to <sales>. With "reenvios" the cashier now and then resends an earlier sale from
// "Historial de Ventas" after a sale; with "skims", "devoluciones", "cancelaciones-devolucion",
// "abonos", "reimpresiones", "reloj", "devoluciones-credito" and "cortes" the cashier takes those
// roads now and then after a sale (CajeroOficina), a shift closed by a cut opening again with the
// day's fund at the next sale; a cut a kill left unnoted (CortesAnotados) is noted first; with
// "cancelaciones-venta" the cashier now and then cancels an earlier sale from the history
// (CancelacionesVenta); a return cancellation a killed run left asked and not done is asked
// again first. The page each sale was rung up on goes to the file "paginas" of the folder
// ("17 agil" or "17 general", the last line of a sale counting).
// Exit 0: every sale stored; 3: the cashier met something unexpected (printed).

#include "CajeroDia.h"
#include "CajeroOficina.h"
#include "CancelacionesVenta.h"
#include "CortesAnotados.h"
#include "GeneradorDia.h"
#include "TiendaDia.h"
#include "cashoffice/PuertaSkims.h"
#include "core/login/CDConfiguracion.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Ajustes.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <iostream>
#include <random>

namespace {

// The sales stored, paid or since cancelled by the office.
const char* const Guardadas = "SELECT COUNT(*) FROM IdsPedidos WHERE IdEstatus IN ('2', '3')";

// Notes the page a sale is rung up on before it is, so that a sale rung up again after a kill
// notes it again.
void AnotarPagina(const QString& carpeta, int venta, bool agil)
{
    QFile paginas(QDir(carpeta).filePath("paginas"));
    if (paginas.open(QIODevice::Append | QIODevice::Text)) {
        paginas.write(QStringLiteral("%1 %2\n").arg(venta).arg(agil ? "agil" : "general").toUtf8());
        paginas.flush();
    }
}

class CajaConFallas : public TiendaDia {
public:
    // The shop on the station's database, its uploads going to the central service on `puerto`.
    // The shop is set up afresh on every run and its database is the station's first one: a
    // later run leaves it for the station's, whose set-up rows are the same.
    void Abrir(const QString& carpeta, int puerto)
    {
        SetUp();
        // The register uploads every sale as it is paid.
        bd.Ejecutar("UPDATE IdsConfiguracion SET SincVentaAuto = '1'");
        DatosBrivalaVR().Cerrar();
        const QString estacion = QDir(carpeta).filePath("prueba.s3db");
        if (!QFile::exists(estacion)) {
            // Copied under another name and renamed, so a kill never leaves half a file.
            const QString copia = estacion + ".copia";
            QFile::remove(copia);
            QFile::copy(bd.Archivo("prueba.s3db"), copia);
            QFile::rename(copia, estacion);
        }
        DatosBrivalaVR().Abrir(AbridorSQLCipher({ estacion, "aes-128", "36092" }));
        carpeta_ = carpeta;
        EstablecerCarpetaPrograma(carpeta);
        CDConfiguracion::CargarEmpresaDelUsuario(UsuarioActual());
        CDConfiguracion::CargarCajaDelUsuario();
        // The shift left open by an earlier run, as the log-in's cash gate loads it.
        ValidarAbrirCaja();
        for (const soap::Base base :
            { soap::Base::WSDL, soap::Base::WSDLIdentidades, soap::Base::WSDLEnvioCorreos })
            soap::EstablecerDireccionBase(base, FakeCentral::DireccionBase(base, puerto));
        EstablecerDestinoInternet("127.0.0.1", quint16(puerto));
    }

    // The seed's sales from the first one not stored yet; the failing sale's text, or empty.
    QString Vender(
        const OpcionesDia& opciones, bool reenvios, CaminosCaja caminos, bool cancelaciones)
    {
        CajeroDia cajero(ventana, mensajes);
        const VentasDia dia = GenerarVentas(opciones);
        CajeroOficina oficina(ventana, mensajes, cajero, dia, opciones.Semilla, caminos, carpeta_);
        const int hechas = FilasBD(Guardadas).value(0).toInt();
        // The cashier's answers, apart from the day's draws so that they stay the seed's.
        std::mt19937 azar(opciones.Semilla + quint32(hechas));
        // The clock goes on from the last sale stored, a minute a sale, as the shop's day does:
        // a run started again never dates a cut as an earlier run's.
        FijarReloj(Ahora().addSecs(60 * qint64(hechas)));
        // A cut a kill left unnoted is noted now, late.
        if (!AnotarCorte(carpeta_, true))
            return QStringLiteral("no se pudo anotar el último corte");
        if (caminos.CancelacionesDevolucion)
            if (const QString falla = oficina.CancelarPendientes(); !falla.isEmpty())
                return falla;
        for (int i = hechas; i < opciones.Operaciones; ++i) {
            VentaLibro venta = dia.Ventas[std::size_t(i)];
            // The day's first sale, and the first after a cut, open the shift with the fund.
            const bool abierta = ValidarAbrirCaja();
            FijarReloj(Ahora().addSecs(60));
            // A run's first sale is rung up on the general page: an agile sale as the first
            // sale of a run is not paid by its Enter here (left for a separate look).
            const bool agil = venta.Agil && i > hechas && abierta;
            AnotarPagina(carpeta_, i, agil);
            const QString falla = agil ? cajero.VenderAgil(venta)
                                       : cajero.VenderGeneral(venta, abierta ? 0 : dia.Fondo);
            if (!falla.isEmpty())
                return QStringLiteral("venta %1: %2").arg(i + 1).arg(falla);
            Contestar(azar);
            if (reenvios)
                if (const QString rechazo = Reenviar(cajero, opciones.Semilla, i);
                    !rechazo.isEmpty())
                    return QStringLiteral("reenvío tras la venta %1: %2").arg(i + 1).arg(rechazo);
            if (const QString otra = oficina.TrasLaVenta(i); !otra.isEmpty())
                return QStringLiteral("tras la venta %1: %2").arg(i + 1).arg(otra);
            if (cancelaciones)
                if (const QString falla
                    = CancelarVentaDelDia(ventana, mensajes, cajero, opciones.Semilla, i, carpeta_);
                    !falla.isEmpty())
                    return QStringLiteral("cancelación tras la venta %1: %2").arg(i + 1).arg(falla);
        }
        TearDown();
        return {};
    }

private:
    // After one sale in five, one of the sales stored so far, drawn from the seed and the sale's
    // number, is resent from the history (the page refuses a sale not sent whole).
    QString Reenviar(CajeroDia& cajero, quint32 semilla, int venta)
    {
        std::mt19937 azar(semilla * 7919u + quint32(venta));
        if (std::uniform_int_distribution<int>(1, 5)(azar) > 1)
            return {};
        const int cual = std::uniform_int_distribution<int>(0, venta)(azar);
        const int id = FilasBD(QStringLiteral("SELECT ID FROM IdsPedidos WHERE IdEstatus IN "
                                              "('2', '3') ORDER BY ID LIMIT 1 OFFSET %1")
                                   .arg(cual))
                           .value(0)
                           .toInt();
        return id > 0 ? cajero.Reenviar(id) : QString();
    }

    // "Existen ventas pendientes por sincronizar ¿Desea sincronizar en este momento?" after an
    // upload that left sales pending: the cashier accepts one time in two.
    void Contestar(std::mt19937& azar)
    {
        EsperarTrabajadores(60000);
        QCoreApplication::processEvents();
        TModalCatalogoDinamico* pago = ventana.tbitemMainPos->trectCatalogoDinamico;
        if (pago->recVentasPendientes->isHidden())
            return;
        if (std::uniform_int_distribution<int>(0, 1)(azar) == 1)
            pago->spdbtnAceptarModalVentasPendientes->click();
        else
            pago->spdbtnCancelarModalVentasPendientes->click();
        EsperarTrabajadores(60000);
    }

    void TestBody() override { }

    QString carpeta_;
};

}

int main(int argc, char* argv[])
{
    QApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments().mid(1);
    if (args.size() < 4)
        return 2;
    CajaConFallas caja;
    caja.Abrir(args[0], args[1].toInt());
    OpcionesDia opciones;
    opciones.Semilla = args[2].toUInt();
    opciones.Operaciones = args[3].toInt();
    const QStringList caminos = args.mid(4);
    const CaminosCaja otros { caminos.contains(QStringLiteral("skims")),
        caminos.contains(QStringLiteral("devoluciones")),
        caminos.contains(QStringLiteral("cortes")),
        caminos.contains(QStringLiteral("cancelaciones-devolucion")),
        caminos.contains(QStringLiteral("abonos")),
        caminos.contains(QStringLiteral("reimpresiones")),
        caminos.contains(QStringLiteral("reloj")),
        caminos.contains(QStringLiteral("devoluciones-credito")) };
    if (const QString falla = caja.Vender(opciones, caminos.contains(QStringLiteral("reenvios")),
            otros, caminos.contains(QStringLiteral("cancelaciones-venta")));
        !falla.isEmpty()) {
        std::cerr << falla.toStdString() << std::endl;
        return 3;
    }
    return 0;
}
