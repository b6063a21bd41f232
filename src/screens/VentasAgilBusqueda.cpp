/*
 * Builds the agile screen's sales list, one panel class that works in two modes. The constructor's
 * Abiertas flag picks the control names and the title, and later the status that Consultar asks
 * for. Consultar empties the grid, refuses a reversed range, queries the current company and
 * register, and turns each sale into texts through FilaVentaAgil. IdSeleccionado then reads the
 * sale id back from the hidden last column. The order of those texts, the header labels and column
 * 7 must therefore change together.
 */
#include "screens/VentasAgilBusqueda.h"

#include "core/Sesion.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "sales/ListadoVentas.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QHeaderView>

namespace {

// Lines marked Baja stay out of the sum, and a query without a result counts as 0. Each call
// queries the sale's lines, so FilaVentaAgil uses it just for the open sales that need it.
double SumaLineas(int IdPedido)
{
    double suma = 0;
    const auto lineas = LNPedidosDetalle::ObtenerDetallesPorIdPedido(IdPedido);
    if (lineas)
        for (const TPedidoDetalle& d : *lineas)
            if (!d.Baja)
                suma += d.Total;
    return suma;
}

// A date that cannot be parsed is shown as it came, so one bad text does not stop the whole list
// from filling.
QString FechaCorta(const QString& Fecha)
{
    try {
        return TextoAMarcaTiempo(Fecha).toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception&) {
        return Fecha;
    }
}

} // namespace

QStringList FilaVentaAgil(const TPedido& Venta, bool Abiertas)
{
    double total = Venta.ImporteTotal;
    double saldo = Venta.Saldo;
    // Both amounts are replaced, even if the stored balance was not 0. With lines of 50, 20 and a
    // cancelled one of 30, the row shows 70 as total and as balance. A sale of the other list
    // keeps its stored figures, zeros included.
    if (Abiertas && Venta.ImporteTotal == 0)
        total = saldo = SumaLineas(Venta.IdPedido);
    // The mode decides the status first: an open sale reads ABIERTO whatever it owes. Otherwise a
    // stored balance of 15 gives EstatusCredito, and 0 or less gives PAGADO. The id goes last
    // because the grid hides that column.
    return { Venta.Serie + Venta.Folio, Venta.ObservacionesPedido, Venta.Referencia,
        Abiertas              ? QStringLiteral("ABIERTO")
            : Venta.Saldo > 0 ? CDPedidos::EstatusCredito
                              : QStringLiteral("PAGADO"),
        TextoDinero(Sesion().MascaraMoneda(), total), TextoDinero(Sesion().MascaraMoneda(), saldo),
        FechaCorta(Venta.Fecha), QString::number(Venta.IdPedido) };
}

// The mode is fixed for the panel's life. The base needs its names and title before abiertas_
// exists, so they are chosen from the parameter.
TVentasAgilBusqueda::TVentasAgilBusqueda(bool Abiertas)
    : TPanelVentaAgil(Abiertas
            ? TNombres { "recFondoVentasAgil", "recEncabezadoVentasAgil", "lblEncabezadoVentasAgil",
                "spdbtnAceptarModalVentasAgil", "spdbtCancelarModalVentasAgil" }
            : TNombres { "recFondoReimprimirTicketVentaAgil",
                "recEncabezadoReimprimirTicketVentaAgil", "lblEncabezadoReimprimirTicketVentaAgil",
                "spdbtnAceptarReimprimirTicketVentaAgil", "spdbtnCancelarTicketVentaAgil" },
        Abiertas ? QStringLiteral("Ventas Abiertas") : QStringLiteral("Reimprimir Ticket"),
        QSize(960, 520))
    , abiertas_(Abiertas)
{
    auto* filtros = new QHBoxLayout;
    // Both dates start at the day the panel is built, so the first query covers that one day
    // unless the user changes them.
    FechaInicial = new QDateEdit(Hoy(), this);
    FechaInicial->setObjectName(
        Abiertas ? "dtFechaInicialVentasAgil" : "dtFechaInicialReimprimirTicketVentaAgil");
    FechaFinal = new QDateEdit(Hoy(), this);
    FechaFinal->setObjectName(
        Abiertas ? "dtFechaFinalVentasAgil" : "dtFechaFinalReimprimirTicketVentaAgil");
    for (QDateEdit* fecha : { FechaInicial, FechaFinal }) {
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        fecha->setCalendarPopup(true);
    }
    Consultar_ = new QPushButton(QStringLiteral("Consultar"), this);
    Consultar_->setObjectName(
        Abiertas ? "spdbtnConsultarModalVentasAgil" : "spdbtnConsultarReimprimirTicketVentaAgil");
    AplicarEstiloBotonAceptar(Consultar_);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha Inicial"), this));
    filtros->addWidget(FechaInicial);
    filtros->addWidget(new QLabel(QStringLiteral("Fecha Final"), this));
    filtros->addWidget(FechaFinal);
    filtros->addWidget(Consultar_);
    filtros->addStretch(1);
    Contenido->addLayout(filtros);

    // The eight columns match the eight texts of FilaVentaAgil one for one; a new field needs its
    // column, its label and a look at the index of the id.
    Rejilla = CrearControl<QTableWidget>(
        this, Abiertas ? "strgrdVentasAbiertasAgil" : "strgrdReimprimirTicketVentaAgil", 0, 8);
    Rejilla->setHorizontalHeaderLabels({ "Serie/Folio", "Observaciones", "Referencia", "Estatus",
        "Total", "Saldo", "Fecha", "IdPedido" });
    // Hidden from the user, yet its items still exist, which is how IdSeleccionado finds the sale.
    Rejilla->setColumnHidden(7, true);
    // Whole-row, single selection means that the selected cells belong to one row, so
    // IdSeleccionado may take the row from the first of them.
    Rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    Rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rejilla->verticalHeader()->hide();
    Rejilla->horizontalHeader()->setStretchLastSection(true);
    AplicarEstiloEncabezadoGrid(Rejilla);
    Contenido->addWidget(Rejilla, 1);
    SinDatos = new QLabel(QStringLiteral("Sin datos para mostrar"), this);
    SinDatos->setObjectName(
        Abiertas ? "lblSinDatosVentasAgil" : "lblSinDatosReimprimirTicketVentaAgil");
    SinDatos->hide();
    Contenido->addWidget(SinDatos);
    QObject::connect(Consultar_, &QPushButton::clicked, this, [this] { Consultar(); });
}

// The dates are left as the user set them. The "no data" label is hidden too, since it may speak
// only for a query that has run.
void TVentasAgilBusqueda::Reiniciar()
{
    SinDatos->hide();
    Rejilla->setRowCount(0);
    Rejilla->clearSelection();
}

void TVentasAgilBusqueda::Consultar()
{
    // Emptying comes before the date check, so a refused range leaves an empty grid and not the
    // rows of the previous query.
    Reiniciar();
    // Equal dates pass and ask for a single day.
    if (FechaInicial->date() > FechaFinal->date()) {
        ShowMessage(QStringLiteral("La fecha inicial no puede ser mayour a la fecha final"));
        return;
    }
    // The mode becomes the status argument: 1 for the open list, 2 for the other. Company and
    // register come from the session at each query, so a change of either takes effect on the next
    // one.
    const APedido ventas = LNPedidos::ObtenePedidosPorFechaHoraEstatus(Sesion().IdEmpresaActual(),
        abiertas_ ? 1 : 2, Sesion().CajaVenta().IdCaja, FechaInicial->date(), FechaFinal->date());
    SinDatos->setVisible(ventas.empty());
    for (const TPedido& venta : ventas) {
        // The row count before the insertion is the new row's index, and the row must exist before
        // its cells are set. The grid takes ownership of the items.
        const int fila = Rejilla->rowCount();
        Rejilla->insertRow(fila);
        const QStringList celdas = FilaVentaAgil(venta, abiertas_);
        for (int c = 0; c < celdas.size(); ++c)
            Rejilla->setItem(fila, c, new QTableWidgetItem(celdas[c]));
    }
}

// The id is parsed from the cell's text; a text that is not an integer would also give 0, which
// callers see as no selection.
int TVentasAgilBusqueda::IdSeleccionado() const
{
    const QList<QTableWidgetItem*> elegidos = Rejilla->selectedItems();
    if (elegidos.isEmpty())
        return 0;
    return Rejilla->item(elegidos.first()->row(), 7)->text().toInt();
}
