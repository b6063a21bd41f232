/*
 * Looks up a sale on the web service by series, number and seller, and lists the result for a
 * ticket reprint. Abrir turns the page's keys off and shows an emptied form; the cancel action
 * hides it and turns them on again. A query checks the form, calls the service on a worker and
 * returns to the main thread to store the reply and fill the grid. The reply is kept whole in
 * clPedidoReimpresion_, and its first element is not listed, so grid row r stands for element r +
 * 1. The print action depends on that offset.
 */
#include "screens/PaginaBusquedaArticulosWeb.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/login/UsuarioNormalizado.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNVendedores.h"
#include "platform/db/Consulta.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Controles.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used both when opening the modal and when querying, as the connection may drop in between.
const QString SinInternet = QStringLiteral("Favor de verificar su conexión a internet");

// Gives the seller tied to the current user, used to preselect the combo. On SQLite, NOCASE
// matches the user name whatever the case of its ASCII letters; the other text leaves that to the
// database's own collation.
int VendedorAsociado()
{
    TConsulta c(DatosBrivalaVR(),
        SQLSegunMotor("Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario "
                      "COLLATE NOCASE",
            "Select IdVendedorAsociado from IdsConfiguracion where Usuario = :PUsuario"));
    c.ParamByName("PUsuario").SetAsString(UsuarioActual());
    c.Open();
    return c.FieldByName("IdVendedorAsociado").AsInteger();
}

// The currency key, a blank and the amount, as the history grid writes money.
QString Dinero(const QString& clave, double valor)
{
    return clave + " " + TextoDinero(Sesion().MascaraMoneda(), valor);
}

}

TModalObtenerVentaWeb::TModalObtenerVentaWeb(TPaginaBusquedaArticulos* pagina)
    : QWidget(pagina)
    , pagina_(pagina)
{
    setObjectName(QStringLiteral("recFondoObtenerVentaWeb"));
    // A child widget paints no background by default, so without this the page would show through
    // the modal.
    setAutoFillBackground(true);
    edtSerieModalObtenerVentaWeb = CrearControl<QLineEdit>(this, "edtSerieModalObtenerVentaWeb");
    edtFolioModalObtenerVentaWeb = CrearControl<QLineEdit>(this, "edtFolioModalObtenerVentaWeb");
    // Lets only digits be typed, but accepts an empty field, so the query has to test for that
    // itself.
    edtFolioModalObtenerVentaWeb->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), edtFolioModalObtenerVentaWeb));
    cmbVendedorModalObtenerVentaWeb
        = CrearControl<QComboBox>(this, "cmbVendedorModalObtenerVentaWeb");
    spdbtnConsultarModalObtenerVentaWeb = CrearControl<QPushButton>(
        this, "spdbtnConsultarModalObtenerVentaWeb", QStringLiteral("C&onsultar"));
    strgrdVentasModalObtenerVentasWeb
        = CrearControl<QTableWidget>(this, "strgrdVentasModalObtenerVentasWeb", 0, 5);
    QTableWidget* grid = strgrdVentasModalObtenerVentasWeb;
    grid->setHorizontalHeaderLabels({ "Serie y Folio", "Cliente", "SubTotal", "Total", "" });
    // Column 4 holds the order id, kept in the grid but not shown.
    grid->setColumnHidden(4, true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    spdbtnImprimirModalObtenerVentaWeb = CrearControl<QPushButton>(
        this, "spdbtnImprimirModalObtenerVentaWeb", QStringLiteral("&Imprimir Ticket"));
    spdbtnCancelarModalObtenerVentaWeb = CrearControl<QPushButton>(
        this, "spdbtnCancelarModalObtenerVentaWeb", QStringLiteral("&Cancelar"));

    auto* datos = new QFormLayout;
    datos->addRow(QStringLiteral("Serie venta:"), edtSerieModalObtenerVentaWeb);
    datos->addRow(QStringLiteral("Folio venta:"), edtFolioModalObtenerVentaWeb);
    datos->addRow(QStringLiteral("Vendedor:"), cmbVendedorModalObtenerVentaWeb);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(spdbtnImprimirModalObtenerVentaWeb);
    botones->addWidget(spdbtnCancelarModalObtenerVentaWeb);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Obtener venta de web"), this));
    layout->addLayout(datos);
    layout->addWidget(spdbtnConsultarModalObtenerVentaWeb);
    layout->addWidget(grid, 1);
    layout->addLayout(botones);
    resize(640, 460);
    // Without an explicit hide, a child created before its parent is shown would appear together
    // with the page.
    hide();
    AplicarFondoEdit(edtSerieModalObtenerVentaWeb);
    AplicarFondoEdit(edtFolioModalObtenerVentaWeb);
    AplicarFondoCombo(cmbVendedorModalObtenerVentaWeb);
    AplicarEstiloEncabezadoGrid(grid);

    connect(spdbtnConsultarModalObtenerVentaWeb, &QPushButton::clicked, this,
        [this] { spdbtnConsultarModalObtenerVentaWebClick(); });
    connect(spdbtnCancelarModalObtenerVentaWeb, &QPushButton::clicked, this,
        [this] { spdbtnCancelarModalObtenerVentaWebClick(); });
    connect(spdbtnImprimirModalObtenerVentaWeb, &QPushButton::clicked, this,
        [this] { spdbtnImprimirModalObtenerVentaWebClick(); });
}

// Fills the combo so that entry 0 is the prompt and entry k is vendedores_[k - 1]. The query
// depends on this offset, so both have to change together.
void TModalObtenerVentaWeb::LlenarVendedores()
{
    vendedores_ = LNVendedores::ObtenerVendedoresPorIdEmpresa(Sesion().IdEmpresaActual());
    // With no sellers the combo is left as it was. The query still refuses any choice, because it
    // checks the index against the size of vendedores_.
    if (vendedores_.empty())
        return;
    const int asociado = VendedorAsociado();
    QComboBox* combo = cmbVendedorModalObtenerVentaWeb;
    combo->clear();
    combo->addItem(QStringLiteral("Seleccione..."));
    combo->setCurrentIndex(0);
    for (const TVendedor& v : vendedores_) {
        combo->addItem(v.NombreUsuario);
        // The item just added is the last one, so its index is count minus 1. If no seller
        // matches, the prompt stays selected and the user has to choose.
        if (v.IdVendedorWeb == asociado)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

void TModalObtenerVentaWeb::Abrir()
{
    // Tested before the keys are turned off, so this early return leaves the page as it was.
    if (!CheckInternet()) {
        ShowMessage(SinInternet);
        return;
    }
    EscribirLogOperaciones(
        QStringLiteral("Se abrió modal obtener venta de web en pantalla historial ventas"));
    pagina_->TeclasRapidasHistorialVentas(false);
    // A failure here is only logged and the modal still opens.
    try {
        LlenarVendedores();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener los vendedores: " + MensajeDe(e));
    }
    // Emptying the grid is enough to block a reprint of an earlier reply: printing needs a current
    // row, and there is none.
    strgrdVentasModalObtenerVentasWeb->setRowCount(0);
    edtSerieModalObtenerVentaWeb->clear();
    edtFolioModalObtenerVentaWeb->clear();
    frmTovanel->MostrarModal(this, edtSerieModalObtenerVentaWeb);
}

void TModalObtenerVentaWeb::spdbtnConsultarModalObtenerVentaWebClick()
{
    const QString serie = edtSerieModalObtenerVentaWeb->text().trimmed();
    const QString folio = edtFolioModalObtenerVentaWeb->text().trimmed();
    const int elegido = cmbVendedorModalObtenerVentaWeb->currentIndex();
    QString rechazo;
    // Only the first failed condition is reported. The seller test comes last and turns away -1,
    // the prompt at 0 and any index beyond the loaded sellers, which keeps the vector access below
    // in range.
    if (!CheckInternet())
        rechazo = SinInternet;
    else if (serie.isEmpty())
        rechazo = QStringLiteral("Favor de ingresar una serie");
    else if (folio.isEmpty())
        rechazo = QStringLiteral("Favor de ingresar un folio");
    else if (elegido < 1 || elegido > int(vendedores_.size()))
        rechazo = QStringLiteral("Favor de seleccionar un vendedor");
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        return;
    }
    // The old result goes before the request starts, so it cannot be printed while the new one is
    // on its way.
    strgrdVentasModalObtenerVentasWeb->setRowCount(0);
    clPedidoReimpresion_.clear();
    // Undoes the offset of the prompt: combo entry 3 is vendedores_[2].
    const int idVendedor = vendedores_[elegido - 1].IdVendedorWeb;
    const int idCaja = Sesion().CajaVenta().IdCaja;
    const int numero = folio.toInt();
    // The search values are read beforehand and captured by value, so the worker does not read
    // widgets or the session from its own thread.
    IniciarTrabajador([this, idVendedor, idCaja, serie, numero] {
        std::vector<wsComercial::clPedidoReimpresion> respuesta;
        QString falla;
        // Errors are caught inside the worker and carried as text, because the message box has to
        // be opened on the main thread.
        try {
            respuesta = wsComercial::GetwsComercialSoap()
                            .ObtenerPedidosParaReimpresion(idVendedor, idCaja, serie, numero)
                            .elementos;
        } catch (const std::exception& e) {
            falla = "Ocurrió un error al obtener la venta de web: " + MensajeDe(e);
            EscribirLogExcepciones(falla);
        }
        // The reply and the error text are locals of the worker, captured by reference, so this
        // call has to finish before the worker returns.
        EjecutarEnHiloPrincipal([this, &respuesta, &falla] {
            // Stored on failure too: respuesta is then empty, so nothing is left to print.
            clPedidoReimpresion_ = respuesta;
            if (!falla.isEmpty())
                ShowMessage(falla);
            else
                MostrarResultado();
        });
    });
}

void TModalObtenerVentaWeb::MostrarResultado()
{
    // Element 0 is not a listed sale, so a reply with one element counts as no result, just like
    // an empty one.
    if (clPedidoReimpresion_.size() < 2) {
        ShowMessage(QStringLiteral("No se encontraron resultados con los datos proporcionados"));
        return;
    }
    QTableWidget* grid = strgrdVentasModalObtenerVentasWeb;
    // One row fewer than the reply has elements: 3 elements give 2 rows, filled from elements 1
    // and 2.
    grid->setRowCount(int(clPedidoReimpresion_.size()) - 1);
    for (int r = 0; r + 1 < int(clPedidoReimpresion_.size()); ++r) {
        // An element without an order gets a row of default values instead of being skipped, as
        // skipping it would shift later rows away from their elements.
        const wsComercial::clPedidoComercial p
            = clPedidoReimpresion_[r + 1].Pedido.value_or(wsComercial::clPedidoComercial {});
        // The order of these texts is the column order, ending with the id for the hidden column.
        // The service sends only the customer's id, so the name is looked up for each row.
        const QString textos[] = { p.Serie + QString::number(p.Folio),
            LNClientes::ObtenerRazonSocialClientePorIdCliente(
                p.IdCliente, Sesion().IdEmpresaActual()),
            Dinero(p.ClaveMoneda, p.SubTotal.ComoDouble()),
            Dinero(p.ClaveMoneda, p.ImporteTotal.ComoDouble()), QString::number(p.IdPedido) };
        for (int c = 0; c < 5; ++c)
            grid->setItem(r, c, new QTableWidgetItem(textos[c]));
    }
}

// The way out of the modal, used by the cancel button and after printing. Any new way to close it
// should come through here, or the page's keys would stay off.
void TModalObtenerVentaWeb::spdbtnCancelarModalObtenerVentaWebClick()
{
    frmTovanel->OcultarModal(this);
    pagina_->TeclasRapidasHistorialVentas(true);
}
