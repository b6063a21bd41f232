// Generated sequences of a shop day under faults, checked against a model of the office:
//   dia_con_fallas <seed> <sales> [--sin-reenvios] [--sin-cancelaciones] [--sin-misma-caja]
//                  [--sin-fallas-en-descuento] [--sin-skims] [--sin-devoluciones] [--sin-cortes]
//                  [--sin-cancelaciones-devolucion] [--sin-abonos] [--sin-cancelaciones-venta]
//                  [--sin-cancelaciones-sin-aviso] [--sin-consultas-dudosas]
//                  [--sin-ajenos-misma-clave] [--sin-cancelaciones-en-corte]
//                  [--sin-reimpresiones] [--sin-reloj] [--sin-devoluciones-credito]
// The till (caja_con_fallas) sells the seed's sales in a child process on one station folder,
// uploading each and now and then resending an earlier one from the sales history, making a
// deposit or a withdrawal, returning a unit of an earlier sale (of a credit sale too, while it
// owes more), cancelling the last confirmed return, paying on a credit sale, reprinting every cut
// or cutting (CajeroOficina), after a cut setting its clock back a minute or paying on a credit
// sale in the cut's own second, or cancelling an earlier sale from the history
// (CancelacionesVenta), while the link to the central service drops, loses or cuts calls, the
// till is killed with SIGKILL once the service kept a call, and the office (OficinaDia) cancels
// orders (also ones whose header reply the till never read), refuses look-ups of what it holds,
// lists orders that are not the till's and keeps other tills' orders of the till's register,
// series, folio and total, which it cancels at the quiet point once the cashier told it of them,
// and cancels orders of sales its cuts hold as paid. The till is started again on the same
// folder until it has sold up to the next quiet point, drawn from the seed every one to ten
// sales; there the faults stop, the quick synchronisation's uploads run (calma_oficina) and the
// office and the local sales are held to the model (ModeloOficina): every paid sale one live
// order equal to it field by field, no sale cancelled here unless the office cancelled its
// current order or the cashier saw it cancelled here (then never live there nor paid here
// again), no order holding more copies of a line or payment than its sale (CopiasOficina), each
// later payment of a credit sale there once and its balance what it still owes (AbonosDia);
// every return, skim and cut at the office once, a return cancelled here live nowhere there, a
// cut's payment-form totals its sales' payments (ModeloCaja); every reprint of a cut its first
// print, every money movement taken by the next cut made after it whatever the clock said, every
// cut's cash to deliver the money that moved in its drawer, its payment forms and pending credit
// what it took, and its stored header and office copy what it printed (CuadreCortes); no notice
// of the office left unshown to the cashier.
// A failing sequence prints its seed, the quiet point it failed at and, run again on shorter
// prefixes of the same seed, its shortest failing prefix. Exit 1 on a difference, 2 when the
// till could not go on.

#include "AbonosDia.h"
#include "CancelacionesPedidas.h"
#include "CopiasOficina.h"
#include "CuadreCortes.h"
#include "FallasDia.h"
#include "GeneradorDia.h"
#include "ModeloCaja.h"
#include "ModeloOficina.h"
#include "OficinaDia.h"
#include "VentasCanceladasCaja.h"
#include "core/FilasBD.h"
#include "core/database/BaseDatosLocal.h"
#include "fakes/VentasCentrales.h"
#include "platform/db/Conexion.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "support/ConexionPrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <QSet>

#include <algorithm>
#include <iostream>
#include <random>

namespace {

struct Secuencia {
    quint32 Semilla = 1;
    int Ventas = 300;
    bool Reenvios = true;
    // The global discount's call meets faults too.
    bool FallasEnDescuento = true;
    OficinaDia::Opciones Oficina;
    bool Skims = true;
    bool Devoluciones = true;
    bool Cortes = true;
    bool CancelacionesDevolucion = true;
    bool Abonos = true;
    bool CancelacionesVenta = true;
    bool Reimpresiones = true;
    bool Reloj = true;
    bool DevolucionesCredito = true;
};

struct Resultado {
    int Ventas = 0; // sold at the quiet point that failed; 0 none failed
    int Calmas = 0; // sold at the last quiet point that held
    QString Diferencia;
    bool Atorada = false; // the till could not go on
    QString Resumen;
    int Cortes = 0; // cuts whose totals were compared at the last quiet point
    int Abonos = 0; // later payments on credit sales stored at the last quiet point
    CuadreResumen Cuadre; // the cuts held to the record at the last quiet point
};

enum class Fin { Vendio, Muerta, Fallo };

// One run of the till, killed or not by a fault.
Fin CorrerCaja(FallasDia& fallas, const QStringList& args)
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
    const bool termino = caja.waitForFinished(1800000);
    fallas.Caja(0);
    if (!termino) {
        caja.kill();
        caja.waitForFinished();
        return Fin::Fallo;
    }
    if (caja.exitStatus() == QProcess::CrashExit)
        return Fin::Muerta;
    return caja.exitCode() == 0 ? Fin::Vendio : Fin::Fallo;
}

bool Calmar(const QString& carpeta, int puerto)
{
    QProcess calma;
    calma.setProcessChannelMode(QProcess::ForwardedChannels);
    calma.start(QStringLiteral(CALMA_OFICINA), { carpeta, QString::number(puerto) });
    return calma.waitForFinished(600000) && calma.exitStatus() == QProcess::NormalExit
        && calma.exitCode() == 0;
}

// The sales the till noted it rang up on the agile page, the last note of each counting.
QSet<int> EnPaginaAgil(const QString& carpeta)
{
    QFile archivo(QDir(carpeta).filePath("paginas"));
    QSet<int> agiles;
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return agiles;
    for (const QByteArray& linea : archivo.readAll().split('\n')) {
        const QList<QByteArray> campos = linea.trimmed().split(' ');
        if (campos.size() != 2)
            continue;
        if (campos[1] == "agil")
            agiles.insert(campos[0].toInt());
        else
            agiles.remove(campos[0].toInt());
    }
    return agiles;
}

// The first `vendidas` sales of the day against the station's sales and the office's orders,
// on the station's open database.
// `canceladas`: the keys whose order the office cancelled; `enCaja`: those the cashier saw
// cancelled at the till.
QString CompararVentas(const QString& carpeta, const VentasDia& dia, int vendidas,
    const QSet<QString>& canceladas, const QSet<QString>& enCaja,
    const std::vector<PedidoCentral>& oficina, int& abonos)
{
    const QSet<int> agiles = EnPaginaAgil(carpeta);
    const QStringList locales
        = FilasBD("SELECT IdCaja, Serie, TRIM(FolioVenta), IdEstatus, COALESCE(Enviado, 0), "
                  "COALESCE(Pendiente, '') , ID FROM IdsPedidos WHERE IdEstatus IN ('2', '3') "
                  "ORDER BY ID");
    if (locales.size() != vendidas)
        return QStringLiteral("la caja guarda %1 ventas donde el cajero cobró %2")
            .arg(locales.size())
            .arg(vendidas);
    // The sales a return took lines of at some time, cancelled since or not.
    QSet<QString> devueltas;
    for (const QString& id : FilasBD("SELECT DISTINCT l.IDPEd FROM IdsDevolucionesDetalle d JOIN "
                                     "IdsPedidosDetalle l ON l.ID = d.IdDetallePedido"))
        devueltas.insert(id);
    for (const ReembolsoAnotado& a : ReembolsosAnotados(carpeta))
        devueltas.insert(a.IdPedido);
    std::vector<PedidoModelo> modelo;
    for (int i = 0; i < vendidas; ++i) {
        const QStringList l = locales[i].split(u'|');
        const QString clave = QStringLiteral("%1|%2|%3").arg(l.value(0), l.value(1), l.value(2));
        const QString nombre = QStringLiteral("venta %1 (%2)").arg(i + 1).arg(clave);
        if (enCaja.contains(clave) && l.value(3) != QStringLiteral("3"))
            return nombre
                + QStringLiteral(": cancelada en la caja y de nuevo en estatus %1").arg(l.value(3));
        const bool cancelada = canceladas.contains(clave) || enCaja.contains(clave);
        if (canceladas.contains(clave) && l.value(3) != QStringLiteral("3"))
            return nombre
                + QStringLiteral(": la oficina canceló su pedido y la caja la tiene "
                                 "en estatus %1")
                      .arg(l.value(3));
        if (!cancelada && l.value(3) != QStringLiteral("2"))
            return nombre
                + QStringLiteral(": cancelada en la caja sin que la oficina cancelara "
                                 "su pedido");
        if (!cancelada && (l.value(4) != QStringLiteral("1") || l.value(5) != QStringLiteral("0")))
            return nombre
                + QStringLiteral(": pagada y sin enviar entera tras la calma "
                                 "(enviado %1, pendiente \"%2\")")
                      .arg(l.value(4), l.value(5));
        const VentaLibro& venta = dia.Ventas[std::size_t(i)];
        modelo.push_back(ModeloVenta(venta, clave, agiles.contains(i)));
        if (venta.Forma != FormaPagoDia::Credito)
            continue;
        if (const QString d = AbonosGuardados(
                venta, l.value(6).toInt(), devueltas.contains(l.value(6)), modelo.back().Pagos);
            !d.isEmpty())
            return nombre + QStringLiteral(": ") + d;
        abonos += int(modelo.back().Pagos.size());
        modelo.back().Pagos.sort();
    }
    if (const QString d = DiferenciaCopias(modelo, oficina); !d.isEmpty())
        return d;
    return DiferenciaOficina(modelo, canceladas + enCaja, oficina, 1);
}

// The first sale whose notice of the office (a cancellation, another till's order of its key)
// the cashier has not seen once the quiet point's uploads and listings ran; empty when none.
QString AvisosSinMostrar()
{
    const QString venta = FilasBD("SELECT NumeroOrden FROM IdsPedidos WHERE "
                                  "COALESCE(AvisoOficina, '') <> '' ORDER BY ID")
                              .value(0);
    return venta.isEmpty()
        ? QString()
        : QStringLiteral("venta %1: aviso de la oficina sin mostrar al cajero").arg(venta);
}

// The office as the faked central services hold it.
struct Central {
    FakeCentral Servicio;
    std::shared_ptr<VentasCentrales> Ventas = VentasCentrales::Instalar(Servicio);
    DevolucionesCentral Devoluciones { Servicio };
    std::shared_ptr<TurnosCentrales> Turnos = TurnosCentrales::Instalar(Servicio);
    std::shared_ptr<CortesCentrales> Cortes = CortesCentrales::Instalar(Servicio);
};

// The sales, then the other records, against the office.
QString Comparar(const QString& carpeta, const VentasDia& dia, int vendidas,
    const QSet<QString>& canceladas, const Central& central, Resultado& r)
{
    CargarMotorPrueba(1);
    DatosBrivalaVR().Abrir(
        AbridorSQLCipher({ QDir(carpeta).filePath("prueba.s3db"), "aes-128", "36092" }));
    const QSet<QString> enCaja = VentasCanceladasEnCaja(carpeta);
    QString diferencia = CompararVentas(
        carpeta, dia, vendidas, canceladas, enCaja, central.Ventas->Pedidos(), r.Abonos);
    if (diferencia.isEmpty())
        diferencia = AvisosSinMostrar();
    if (diferencia.isEmpty())
        diferencia = DiferenciaCaja(dia, canceladas + enCaja, CancelacionesPedidas(carpeta),
            { central.Devoluciones.Devoluciones(), central.Turnos->Skims(),
                central.Cortes->Cortes() },
            r.Cortes);
    if (diferencia.isEmpty())
        diferencia = DiferenciaCuadreCortes(
            dia, central.Cortes->Cortes(), ReembolsosAnotados(carpeta), carpeta, r.Cuadre);
    DatosBrivalaVR().Cerrar();
    return diferencia;
}

Resultado Correr(const Secuencia& s)
{
    QTemporaryDir estacion;
    Central oficinaCentral;
    FakeCentral& central = oficinaCentral.Servicio;
    const std::shared_ptr<VentasCentrales> centrales = oficinaCentral.Ventas;
    FallasDia fallas(central, s.Semilla);
    if (!s.FallasEnDescuento)
        fallas.Respetar(QStringLiteral("ActualizarPorcDescuento"));
    OficinaDia oficina(central, centrales, oficinaCentral.Cortes, fallas, s.Semilla, s.Oficina);
    OpcionesDia opciones;
    opciones.Semilla = s.Semilla;
    opciones.Operaciones = s.Ventas;
    const VentasDia dia = GenerarVentas(opciones);
    // The quiet points, apart from the other draws so that a prefix keeps them.
    std::mt19937 calmas(s.Semilla ^ 0x5eedcau);
    Resultado r;
    int vendidas = 0;
    int arranques = 0;
    while (vendidas < s.Ventas && r.Ventas == 0) {
        const int hasta
            = std::min(s.Ventas, vendidas + std::uniform_int_distribution<int>(1, 10)(calmas));
        QStringList args { estacion.path(), QString::number(central.Puerto()),
            QString::number(s.Semilla), QString::number(hasta) };
        for (const auto& [camino, nombre] :
            { std::pair { s.Reenvios, "reenvios" }, std::pair { s.Skims, "skims" },
                std::pair { s.Devoluciones, "devoluciones" }, std::pair { s.Cortes, "cortes" },
                std::pair { s.CancelacionesDevolucion, "cancelaciones-devolucion" },
                std::pair { s.Abonos, "abonos" },
                std::pair { s.CancelacionesVenta, "cancelaciones-venta" },
                std::pair { s.Reimpresiones, "reimpresiones" }, std::pair { s.Reloj, "reloj" },
                std::pair { s.DevolucionesCredito, "devoluciones-credito" } })
            if (camino)
                args.append(QString::fromUtf8(nombre));
        fallas.Activar(true);
        oficina.Activar(true);
        Fin fin = Fin::Muerta;
        for (int intentos = 0; fin == Fin::Muerta && intentos < 50; ++intentos) {
            ++arranques;
            fin = CorrerCaja(fallas, args);
        }
        fallas.Activar(false);
        oficina.Activar(false);
        oficina.AtenderAvisos();
        if (fin != Fin::Vendio || !Calmar(estacion.path(), central.Puerto())) {
            r.Ventas = hasta;
            r.Atorada = true;
            r.Diferencia = QStringLiteral("la caja no llegó a la venta %1").arg(hasta);
            break;
        }
        vendidas = hasta;
        r.Cortes = 0;
        r.Abonos = 0;
        r.Cuadre = {};
        r.Diferencia
            = Comparar(estacion.path(), dia, vendidas, oficina.Canceladas(), oficinaCentral, r);
        if (!r.Diferencia.isEmpty())
            r.Ventas = vendidas;
        else
            r.Calmas = vendidas;
    }
    int reenvios = 0;
    for (const PeticionRecibida& p : central.Peticiones())
        reenvios += p.operacion == QStringLiteral("CancelarPedido") ? 1 : 0;
    int devueltasCanceladas = 0;
    for (const DevolucionesCentral::Devolucion& d : oficinaCentral.Devoluciones.Devoluciones())
        devueltasCanceladas += d.cancelada ? 1 : 0;
    r.Resumen = QStringLiteral("%1 ventas, %2 arranques, %3 reenvíos, %4 devoluciones (%5 "
                               "canceladas), %6 pagos posteriores a crédito, %7 skims, %8 cortes "
                               "(%9 con sus totales exactos, %15 cuadrados con lo que tomaron, %13 "
                               "con el reembolso de una venta cancelada tras su corte, %14 con el "
                               "de una devolución cancelada tras el suyo), %10 ventas canceladas "
                               "en la caja, %11, %12")
                    .arg(vendidas)
                    .arg(arranques)
                    .arg(reenvios)
                    .arg(oficinaCentral.Devoluciones.Devoluciones().size())
                    .arg(devueltasCanceladas)
                    .arg(r.Abonos)
                    .arg(oficinaCentral.Turnos->Skims().size())
                    .arg(oficinaCentral.Cortes->Cortes().size())
                    .arg(r.Cortes)
                    .arg(VentasCanceladasEnCaja(estacion.path()).size())
                    .arg(fallas.Resumen(), oficina.Resumen())
                    .arg(r.Cuadre.Reembolsos)
                    .arg(r.Cuadre.Devueltas)
                    .arg(r.Cuadre.Exactos);
    if (r.Ventas > 0) {
        estacion.setAutoRemove(false);
        r.Diferencia += " (estación en " + estacion.path() + ")";
    }
    return r;
}

void Imprimir(const Secuencia& s, const QString& que, const Resultado& r)
{
    std::cout << "semilla " << s.Semilla << ": " << que.toStdString() << r.Ventas
              << " ventas: " << r.Diferencia.toStdString() << std::endl;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication aplicacion(argc, argv);
    const QStringList args = aplicacion.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    Secuencia s;
    s.Semilla = args[0].toUInt();
    s.Ventas = args[1].toInt();
    s.Reenvios = !args.contains(QStringLiteral("--sin-reenvios"));
    s.Oficina.Cancelaciones = !args.contains(QStringLiteral("--sin-cancelaciones"));
    s.Oficina.MismaCaja = !args.contains(QStringLiteral("--sin-misma-caja"));
    s.FallasEnDescuento = !args.contains(QStringLiteral("--sin-fallas-en-descuento"));
    s.Skims = !args.contains(QStringLiteral("--sin-skims"));
    s.Devoluciones = !args.contains(QStringLiteral("--sin-devoluciones"));
    s.Cortes = !args.contains(QStringLiteral("--sin-cortes"));
    s.CancelacionesDevolucion = !args.contains(QStringLiteral("--sin-cancelaciones-devolucion"));
    s.Abonos = !args.contains(QStringLiteral("--sin-abonos"));
    s.CancelacionesVenta = !args.contains(QStringLiteral("--sin-cancelaciones-venta"));
    s.Reimpresiones = !args.contains(QStringLiteral("--sin-reimpresiones"));
    s.Reloj = !args.contains(QStringLiteral("--sin-reloj"));
    s.DevolucionesCredito = !args.contains(QStringLiteral("--sin-devoluciones-credito"));
    s.Oficina.SinAviso = !args.contains(QStringLiteral("--sin-cancelaciones-sin-aviso"));
    s.Oficina.ConsultasDudosas = !args.contains(QStringLiteral("--sin-consultas-dudosas"));
    s.Oficina.AjenosMismaClave = !args.contains(QStringLiteral("--sin-ajenos-misma-clave"));
    s.Oficina.CanceladasEnCorte = !args.contains(QStringLiteral("--sin-cancelaciones-en-corte"));
    const Resultado r = Correr(s);
    std::cout << "semilla " << s.Semilla << ": " << r.Resumen.toStdString() << std::endl;
    if (r.Ventas == 0) {
        std::cout << "semilla " << s.Semilla << ": oficina = modelo en cada calma" << std::endl;
        return 0;
    }
    Imprimir(s, QStringLiteral("falla en la calma tras "), r);
    // The shortest prefix of the seed's sequence that fails: the same sales, faults and office
    // moves up to a quiet point at its end. The prefixes up to the last quiet point that held
    // hold.
    Resultado corto = r;
    int desde = r.Calmas + 1;
    while (!r.Atorada && desde < corto.Ventas) {
        Secuencia prefijo = s;
        prefijo.Ventas = (desde + corto.Ventas) / 2;
        const Resultado p = Correr(prefijo);
        if (p.Ventas > 0)
            corto = p;
        else
            desde = prefijo.Ventas + 1;
    }
    Imprimir(s, QStringLiteral("prefijo más corto que falla: "), corto);
    return r.Atorada ? 2 : 1;
}
