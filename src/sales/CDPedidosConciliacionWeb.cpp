#include "core/ConfiguracionEstacion.h"
#include "sales/CDPedidos.h"

#include "core/Logs.h"
#include "core/RegistroAcotado.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "sales/AvisosOficina.h"
#include "sales/ConciliacionVenta.h"
#include "sales/VidaOficinaVenta.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

#include <QHash>
#include <QList>

namespace {

using wsComercial::clPedidoComercial;

struct TVentana {
    QDateTime inicio;
    QDateTime fin;
};

// The signed-in user's synchronisation window; both ends invalid when it has none.
TVentana VentanaUsuario()
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT FechaInicioSinc, FechaFinSinc FROM IdsConfiguracion WHERE Usuario = :PUsuario");
    c.ParamByName("PUsuario").SetAsString(CredencialesServicioRecortadas().EditUsuario.toLower());
    c.Open();
    if (c.IsEmpty() || c.FieldByName("FechaInicioSinc").AsString().trimmed().isEmpty())
        return {};
    return { StrToDateTimeSqlLite(c.FieldByName("FechaInicioSinc").AsString()),
        StrToDateTimeSqlLite(c.FieldByName("FechaFinSinc").AsString()) };
}

// Copies the order's status, cut mark and amounts onto the sale whose current order it is.
void Actualizar(const clPedidoComercial& orden, const VidaOficinaVenta::TVida& local)
{
    const int corte = local.CorteCaja || orden.CorteCaja ? 1 : 0;
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(orden.IdEstatusPedido, corte, orden.IdPedido,
        orden.ImporteTotal.ComoDouble(), orden.Saldo.ComoDouble(), orden.ImportePagado.ComoDouble(),
        orden.IdAlmacen, local.IdLocal);
}

// The orders of a sale's key that are not the sale's, gathered over the listing by sale, to be
// kept once per sale at its end.
class TAjenosListado {
public:
    void Agregar(const VidaOficinaVenta::TVida& Vida, const VidaOficinaVenta::TOrden& Orden)
    {
        auto venta = porVenta_.find(Vida.IdLocal);
        if (venta == porVenta_.end()) {
            ventas_.append(Vida);
            venta = porVenta_.insert(Vida.IdLocal, {});
        }
        venta->append(Orden);
    }

    void Anotar() const
    {
        for (const VidaOficinaVenta::TVida& vida : ventas_)
            VidaOficinaVenta::AnotarAjenas(vida, porVenta_.value(vida.IdLocal));
    }

private:
    QList<VidaOficinaVenta::TVida> ventas_;
    QHash<int, QList<VidaOficinaVenta::TOrden>> porVenta_;
};

// What the order means for the local sales. The listing changes only the sale whose current
// order it names (VidaOficinaVenta::Dictaminar); an order it leaves alone goes to the listing's
// log, an order of the key of a sale whose header answer was never read that is not the sale's
// is gathered to be told to the cashier once.
void Conciliar(const clPedidoComercial& orden, TRegistroAcotado& ignorados, TAjenosListado& ajenos)
{
    using VidaOficinaVenta::TDictamen;
    const VidaOficinaVenta::TOrden listada = ConciliacionVenta::OrdenListada(orden);
    const VidaOficinaVenta::TDecision decision = VidaOficinaVenta::Dictaminar(listada);
    const VidaOficinaVenta::TVida& local = decision.Vida;
    if (!decision.Registro.isEmpty())
        ignorados.Anotar(decision.Registro);
    switch (decision.Dictamen) {
    case TDictamen::Ignorar:
        break;
    case TDictamen::Ajeno:
        ajenos.Agregar(local, listada);
        break;
    case TDictamen::Vincular:
        VidaOficinaVenta::Vincular(local, orden.IdPedido);
        break;
    case TDictamen::Actualizar:
        Actualizar(orden, local);
        break;
    case TDictamen::Cancelar:
        VidaOficinaVenta::AsentarCancelacion(
            local, orden.IdPedido, DateTimeToTexto(orden.FechaHoraCambio.toLocalTime()));
        Actualizar(orden, local);
        break;
    }
}

// Ids of the sales to purge: sent, not pending, older than `inicio`, with their cut done, no
// cut row left to send and nothing left to tell the cashier.
QList<int> VentasDepurables(const QDateTime& inicio)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT p.ID FROM IdsPedidos p WHERE p.Fecha < :PFecha AND p.Pendiente = '0' AND "
        "p.Enviado = 1 AND p.CorteCajaRealizado = 1 AND COALESCE(p.AvisoOficina, '') = '' AND "
        "NOT EXISTS (SELECT 1 FROM IdsCortePagosCompras c WHERE c.IdPedido = p.ID AND "
        "COALESCE(c.Enviado, 0) <> 1) ORDER BY p.Fecha ASC");
    c.ParamByName("PFecha").SetAsString(inicio.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    QList<int> ids;
    for (c.Open(); !c.Eof(); c.Next())
        ids.append(c.FieldByName("ID").AsInteger());
    return ids;
}

void BorrarVenta(int id)
{
    EnTransaccion([id] {
        TConsulta venta(DatosBrivalaVR(), "Delete FROM IdsPedidos WHERE ID = :PID");
        venta.ParamByName("PID").SetAsInteger(id);
        venta.ExecSQL();
        TConsulta lineas(DatosBrivalaVR(), "Delete FROM IdsPedidosDetalle WHERE IDPEd = :PID");
        lineas.ParamByName("PID").SetAsInteger(id);
        lineas.ExecSQL();
    });
}

}

namespace CDPedidos {

void DepurarVentasEnviadas(const QDateTime& Inicio)
{
    for (const int id : VentasDepurables(Inicio))
        BorrarVenta(id);
}

// Tells the cashier, at the end, what is left to tell of the sales at the office (the sales it
// cancelled and what is left to undo of them; orders of a sale's key that are not the sale's),
// also what an earlier run could not tell, whether this listing arrived or not.
void ActualizarVentasDesconectado()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la actualización de ventas"));
    bool terminada = false;
    try {
        const TVentana ventana = VentanaUsuario();
        if (Estacion().MotorBaseDatos() == 1)
            DepurarVentasEnviadas(ventana.inicio);
        const auto ordenes = wsComercial::GetwsComercialSoap().ObtenerPedidosPorFechas(
            ventana.inicio, ventana.fin);
        if (ordenes.empty())
            throw std::runtime_error("El servicio no devolvió ventas");
        if (ordenes.Correcta()) {
            TRegistroAcotado ignorados(QStringLiteral(
                "Se ignoraron %1 pedidos web del listado; el registro muestra los primeros %2"));
            TAjenosListado ajenos;
            for (const clPedidoComercial& orden : ordenes.Filas())
                Conciliar(orden, ignorados, ajenos);
            ajenos.Anotar();
        }
        terminada = true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de obtención de ventas: "
            + NombreClase(e) + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
    }
    AvisosOficina::MostrarPendientes();
    if (terminada)
        EscribirLogOperaciones(QStringLiteral("Se terminó la actualización de ventas"));
}

}
