#include "sales/ListadoVentas.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "sales/CDMovtos.h"

#include <QHash>

namespace {

constexpr int EstatusAbierto = 1;
constexpr int EstatusPagado = 2;

// The sale columns both lists read, with the customer name, the status text, the count and sum
// of the active lines and whether the sale was charged on credit.
const QString ConsultaVentas = QStringLiteral(
    "SELECT p.ID, p.IDPedido, p.Fecha, p.FechaTermino, p.IdEstatus, p.NumeroOrden, "
    "p.ImporteTotal, p.Serie, "
    "p.FolioVenta, p.CorteCajaRealizado, p.ClaveMoneda, p.Enviado, p.Pendiente, "
    "(SELECT c.RazonSocial FROM IdsClientes c WHERE c.CIDCliente = p.IDCliente AND c.IdEmpresa = "
    ":PIdEmpresa) AS RazonSocial, "
    "(SELECT e.Estatus FROM idsEstatusPedido e WHERE e.IdEstatusPedido = p.IdEstatus) AS "
    "Estatus, "
    "(SELECT COUNT(*) FROM IdsPedidosDetalle d WHERE d.IDPEd = p.ID AND d.Baja = 0) AS Lineas, "
    "(SELECT COALESCE(SUM(d.Total), 0) FROM IdsPedidosDetalle d WHERE d.IDPEd = p.ID AND "
    "d.Baja = 0) AS ImporteLineas, "
    "EXISTS (SELECT 1 FROM idsMovtosVentas m WHERE m.IdVenta = p.ID AND m.TipoMovimiento = 'C' "
    "AND m.Referencia = 'Monto Total Pedido Nuevo' AND m.TipoPagoCreCon = 1) AS ACredito "
    "FROM IdsPedidos p WHERE p.Fecha BETWEEN :PFechaInicial AND :PFechaFinal AND p.IdCaja = "
    ":PIdCaja");

// Opens the sales query with `filtro` added, the range and the register bound.
void Abrir(TConsulta& c, const QDate& inicial, const QDate& final)
{
    c.ParamByName("PFechaInicial").SetAsString(MarcaTiempoATexto(inicial.startOfDay()));
    c.ParamByName("PFechaFinal").SetAsString(MarcaTiempoATexto(final.addDays(1).startOfDay()));
    c.ParamByName("PIdCaja").SetAsInteger(Sesion().CajaVenta().IdCaja);
    c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    c.Open();
}

// The stored total when there is one, else the sum of the active lines.
double Importe(const TConsulta& c)
{
    return c.FieldByName("ImporteTotal").AsString().isEmpty()
        ? c.FieldByName("ImporteLineas").AsFloat()
        : c.FieldByName("ImporteTotal").AsFloat();
}

QString SerieFolio(const TConsulta& c)
{
    return c.FieldByName("Serie").AsString() + "-" + c.FieldByName("FolioVenta").AsString();
}

QString Cantidad(const TConsulta& c)
{
    return FormatFloat(Sesion().MascaraNumero(), c.FieldByName("Lineas").AsInteger());
}

// The "DD/MM/YYYY" of each sale of a list. A day's sales share their date text (what comes before
// the time), so each distinct one is converted once: building a local date and time reads the
// time zone again every time.
class TFechasLista {
public:
    QString Fecha(const TConsulta& c)
    {
        const QString inicio = c.FieldByName("Fecha").AsString();
        const QString termino = c.FieldByName("FechaTermino").AsString();
        const bool terminada = !termino.trimmed().isEmpty();
        const QString dia = (terminada ? termino : inicio).trimmed().section(u' ', 0, 0);
        QHash<QString, QString>& vistas = terminada ? terminadas_ : iniciadas_;
        auto it = vistas.constFind(dia);
        if (it == vistas.cend())
            it = vistas.insert(dia, CDPedidos::FechaListadoVenta(inicio, termino));
        return *it;
    }

private:
    QHash<QString, QString> terminadas_; // "DD/MM/YYYY ..." of FechaTermino
    QHash<QString, QString> iniciadas_; // "YYYY-MM-DD ..." of Fecha
};

struct TSaldoListado {
    double Saldo;
    QString Estatus;
};

// What a sale still owes and the state that says so. A held or unfinished sale (open) has been
// charged nothing yet and owes its whole amount; a paid sale whose credit charge still has a
// balance is on credit, not paid. Only a sale charged on credit is looked at for a balance.
TSaldoListado SaldoListado(const TConsulta& c)
{
    const int estatus = c.FieldByName("IdEstatus").AsInteger();
    if (estatus == EstatusAbierto)
        return { Importe(c), c.FieldByName("Estatus").AsString() };
    const double adeudo = c.FieldByName("ACredito").AsInteger() != 0
        ? CDMovtos::ValidarVentaCreditoMultimoneda(c.FieldByName("ID").AsInteger())
        : 0;
    if (estatus == EstatusPagado && adeudo > 0)
        return { adeudo, CDPedidos::EstatusCredito };
    return { adeudo, c.FieldByName("Estatus").AsString() };
}

QString Verdad(bool valor)
{
    return valor ? QStringLiteral("True") : QStringLiteral("False");
}

int IdClientePorNumero(const QString& numero)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT CIDCliente FROM IdsClientes WHERE NumeroCliente = :PNumero AND IdEmpresa = "
        ":PIdEmpresa");
    c.ParamByName("PNumero").SetAsString(numero);
    c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    c.Open();
    return c.FieldByName("CIDCliente").AsInteger();
}

}

namespace CDPedidos {

QString ValidarRangoFechasVentas(const QDate& FechaInicial, const QDate& FechaFinal)
{
    return FechaFinal < FechaInicial
        ? QStringLiteral("La fecha final no puede ser menor a la fecha inicial")
        : QString();
}

QString FechaListadoVenta(const QString& Fecha, const QString& FechaTermino)
{
    const QDateTime momento = FechaTermino.trimmed().isEmpty() ? TextoAMarcaTiempo(Fecha)
                                                               : StrToDateTimeSqlLite(FechaTermino);
    return momento.toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<QStringList> ListarVentasPantallaVentas(
    const QDate& FechaInicial, const QDate& FechaFinal)
{
    TConsulta c(DatosBrivalaVR(),
        ConsultaVentas
            + " AND p.IdAlmacen = :PIdAlmacen AND p.IdEmpresa = :PIdEmpresa ORDER BY p.ID");
    c.ParamByName("PIdAlmacen").SetAsInteger(Sesion().CajaVenta().IdAlmacen);
    Abrir(c, FechaInicial, FechaFinal);
    std::vector<QStringList> filas;
    TFechasLista fechas;
    for (; !c.Eof(); c.Next()) {
        const int id = c.FieldByName("ID").AsInteger();
        const QString clave = c.FieldByName("ClaveMoneda").AsString();
        QStringList fila(ColumnasVentaPantalla);
        fila[VpFecha] = fechas.Fecha(c);
        fila[VpCantidad] = Cantidad(c);
        // Money reads as on the history screen: the currency key, a blank, the amount.
        fila[VpImporte] = clave + " " + TextoDinero(Sesion().MascaraMoneda(), Importe(c));
        const TSaldoListado saldo = SaldoListado(c);
        fila[VpSaldo] = clave + " " + TextoDinero(Sesion().MascaraMoneda(), saldo.Saldo);
        fila[VpSerieFolio] = SerieFolio(c);
        fila[VpCliente] = c.FieldByName("RazonSocial").AsString();
        fila[VpEstatus] = saldo.Estatus;
        fila[VpId] = QString::number(id);
        fila[VpNumeroOrden] = c.FieldByName("NumeroOrden").AsString();
        filas.push_back(fila);
    }
    return filas;
}

std::vector<QStringList> ListarHistorialVentas(
    const QDate& FechaInicial, const QDate& FechaFinal, const QString& Cliente)
{
    const bool porCliente = !Cliente.isEmpty();
    TConsulta c(DatosBrivalaVR(),
        ConsultaVentas
            + (porCliente ? " AND p.IDCliente = :PIdCliente" : " AND p.IdAlmacen = :PIdAlmacen")
            + " ORDER BY p.ID");
    if (porCliente)
        c.ParamByName("PIdCliente").SetAsInteger(IdClientePorNumero(Cliente.section('/', 0, 0)));
    else
        c.ParamByName("PIdAlmacen").SetAsInteger(Sesion().CajaVenta().IdAlmacen);
    Abrir(c, FechaInicial, FechaFinal);
    std::vector<QStringList> filas;
    TFechasLista fechas;
    for (; !c.Eof(); c.Next()) {
        QStringList fila(ColumnasHistorialVenta);
        fila[HvIdPedidoWeb] = c.FieldByName("IDPedido").AsString();
        fila[HvFecha] = fechas.Fecha(c);
        fila[HvCantidad] = Cantidad(c);
        fila[HvImporte] = c.FieldByName("ClaveMoneda").AsString() + " "
            + TextoDinero(Sesion().MascaraMoneda(), Importe(c));
        fila[HvFolio] = SerieFolio(c);
        fila[HvEstatus] = SaldoListado(c).Estatus;
        fila[HvId] = c.FieldByName("ID").AsString();
        fila[HvNumeroOrden] = c.FieldByName("NumeroOrden").AsString();
        fila[HvCorteCaja] = c.FieldByName("CorteCajaRealizado").AsString().trimmed();
        fila[HvEnWeb] = Verdad(c.FieldByName("Enviado").AsInteger() != 0);
        fila[HvPendiente] = Verdad(c.FieldByName("Pendiente").AsInteger() != 0);
        filas.push_back(fila);
    }
    return filas;
}

}
