/*
 * Lets the cashier pick which layers, series or variants of a product to sell, and in what
 * quantity. A fill loads one of two grids and keeps the matching records, so a row index finds its
 * record again; opening then sizes the panel to the visible columns. Accepting reads the grid
 * afresh, checks stock and expired lots, and takes one of two paths: loose lines lower the stock
 * and go to the screen in one transaction, while a package component is recorded in the package
 * and the next one is shown. Mode and layout are derived from which grid and columns are hidden,
 * so a fill must come before anything else.
 */
#include "screens/ModalCapasCaracteristicas.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "core/settings/CDConfiguraciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/PaqueteEnCaptura.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shared by both accept paths, so loose lines and package components are refused with the same
// words.
const QString SinExistencia
    = QStringLiteral("Existen Productos que no se pueden surtir por falta de Existencia.");

// Thrown inside the stock transaction when the screen refuses the lines.
struct LineasRechazadas : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QTableWidget* Rejilla(QWidget* padre, const char* nombre, const QStringList& encabezados)
{
    auto* rejilla = CrearControl<QTableWidget>(padre, nombre, 0, int(encabezados.size()));
    rejilla->setHorizontalHeaderLabels(encabezados);
    rejilla->verticalHeader()->hide();
    // The panel's width follows the columns shown; they share it.
    rejilla->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rejilla->verticalHeader()->setDefaultSectionSize(32);
    rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key or click may start an editor; what can really be edited is decided cell by cell in
    // PonerFila.
    rejilla->setEditTriggers(QAbstractItemView::AllEditTriggers);
    AplicarEstiloEncabezadoGrid(rejilla);
    return rejilla;
}

// Puts the cells of one row; only the quantity column can be edited.
void PonerFila(QTableWidget* rejilla, const QStringList& celdas, int columnaCantidad)
{
    // Rows are only ever appended, in the order of the records; LineasElegidas relies on this to
    // find the record of row i.
    const int fila = rejilla->rowCount();
    rejilla->insertRow(fila);
    for (int c = 0; c < celdas.size(); ++c) {
        auto* celda = new QTableWidgetItem(celdas[c]);
        if (c != columnaCantidad)
            celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
        rejilla->setItem(fila, c, celda);
    }
}

// A series row is taken when its mark is ticked, by a click or by Space.
bool Marcada(const QTableWidget* rejilla, int fila)
{
    // An empty text means that the row carries no mark at all, so it can never count as ticked.
    const QTableWidgetItem* marca = rejilla->item(fila, 0);
    return marca && !marca->text().isEmpty() && marca->checkState() == Qt::Checked;
}

QString Celda(const QTableWidget* rejilla, int fila, int columna)
{
    const QTableWidgetItem* celda = rejilla->item(fila, columna);
    // A missing cell reads as empty text, which the callers turn into the number 0.
    return celda ? celda->text() : QString();
}

// A typed quantity rounded to the company's decimals; anything unreadable is 0.
double Cantidad(const QString& texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    return ok ? RedondearDecimalesEmpresa(valor) : 0;
}

QString TextoVariante(const TCaracteristica& c)
{
    QStringList partes;
    // Blank parts are skipped, so no stray slash appears: "Rojo", "" and "M" give "Rojo/M".
    for (const QString& d : { c.DescripcionCaracteristica1, c.DescripcionCaracteristica2,
             c.DescripcionCaracteristica3 })
        if (!d.trimmed().isEmpty())
            partes.append(d.trimmed());
    return partes.join('/');
}

}

TModalCapasCaracteristicas::TModalCapasCaracteristicas(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("recCapasCaracteristicas");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#recCapasCaracteristicas { background: white; border-radius: 8px; }");
    auto* columna = new QVBoxLayout(this);
    recContenidoCapasCaracteristicas
        = CrearControl<QWidget>(this, "recContenidoCapasCaracteristicas");
    auto* contenido = new QVBoxLayout(recContenidoCapasCaracteristicas);
    lblTituloCapasCaracteristicas = CrearControl<QLabel>(
        recContenidoCapasCaracteristicas, "lblTituloCapasCaracteristicas", "Seleccione");
    lblTituloCapasCaracteristicas->setStyleSheet("font-size: 20px; font-weight: bold;");
    // The column positions are used as plain numbers elsewhere: 4 is the stock and 5 the quantity.
    // Moving a column means changing Filas and LlenarCaracteristicas too.
    strgrdCaracteristicas = Rejilla(recContenidoCapasCaracteristicas, "strgrdCaracteristicas",
        { "Característica 1", "Característica 2", "Característica 3", "Código", "Exitencia",
            "Cantidad", "IdProductoCar", "IdProducto", "NumeroProducto" });
    for (int c = 6; c <= 8; ++c)
        strgrdCaracteristicas->setColumnHidden(c, true);
    // Positions matter here as well: 0 is the mark, 1 the series, 2 to 4 the lot, 5 to 9 the
    // import data, 10 the stock and 11 the quantity. LlenarCapas, Filas and the sizing all address
    // them by number.
    strgrdCapas = Rejilla(recContenidoCapasCaracteristicas, "strgrdCapas",
        { "#", "Serie", "Lote", "Fecha Fabricación", "Fecha Caducidad", "Pedimento",
            "Fecha Pedimento", "Número Aduana", "Aduana", "Clave SAT", "Existencia", "Cantidad",
            "IdProductoCapa", "IdProducto", "NumeroProductoC" });
    for (int c = 12; c <= 14; ++c)
        strgrdCapas->setColumnHidden(c, true);
    // The mark keeps a fixed 32 pixels while the other columns stretch to share the rest.
    strgrdCapas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    strgrdCapas->setColumnWidth(0, 32);
    recUnidadesMedidaCyC
        = CrearControl<QWidget>(recContenidoCapasCaracteristicas, "recUnidadesMedidaCyC");
    auto* unidad = new QVBoxLayout(recUnidadesMedidaCyC);
    auto* descripcion = new QHBoxLayout;
    descripcion->addWidget(new QLabel("Descripción Unidad: ", recUnidadesMedidaCyC));
    lblDescripcionUnidadCyC = CrearControl<QLabel>(recUnidadesMedidaCyC, "lblDescripcionUnidadCyC");
    descripcion->addWidget(lblDescripcionUnidadCyC, 1);
    unidad->addLayout(descripcion);
    auto* nota = new QHBoxLayout;
    nota->addWidget(new QLabel("Nota:", recUnidadesMedidaCyC));
    lblNotaUnidadMedidaCyC = CrearControl<QLabel>(recUnidadesMedidaCyC, "lblNotaUnidadMedidaCyC");
    lblNotaUnidadMedidaCyC->setWordWrap(true);
    lblNotaUnidadMedidaCyC->setMinimumHeight(40);
    nota->addWidget(lblNotaUnidadMedidaCyC, 1);
    unidad->addLayout(nota);
    layMensajePaquetes
        = CrearControl<QWidget>(recContenidoCapasCaracteristicas, "layMensajePaquetes");
    auto* paquete = new QVBoxLayout(layMensajePaquetes);
    lblProductoCyCPaquete = CrearControl<QLabel>(layMensajePaquetes, "lblProductoCyCPaquete");
    lblProductoCyCPaquete->setWordWrap(true);
    auto* cantidad = new QHBoxLayout;
    cantidad->addWidget(
        new QLabel("Cantidad registrada en el paquete para el producto:", layMensajePaquetes));
    lblCantidadProductoPaquete
        = CrearControl<QLabel>(layMensajePaquetes, "lblCantidadProductoPaquete");
    lblCantidadProductoPaquete->setStyleSheet("font-weight: bold;");
    cantidad->addWidget(lblCantidadProductoPaquete, 1);
    paquete->addWidget(lblProductoCyCPaquete);
    paquete->addLayout(cantidad);
    contenido->addWidget(lblTituloCapasCaracteristicas);
    contenido->addWidget(layMensajePaquetes);
    contenido->addWidget(strgrdCaracteristicas, 1);
    contenido->addWidget(strgrdCapas, 1);
    contenido->addWidget(recUnidadesMedidaCyC);
    columna->addWidget(recContenidoCapasCaracteristicas, 1);
    auto* botones = new QHBoxLayout;
    Layout275 = CrearControl<QWidget>(this, "Layout275");
    spdbtnAceptarSeleccion
        = CrearControl<QPushButton>(Layout275, "spdbtnAceptarSeleccion", "&Aceptar");
    btnFocusAceptarModalCapasCaracteristicas
        = CrearGemeloTeclado(Layout275, "btnFocusAceptarModalCapasCaracteristicas");
    auto* aceptar = new QHBoxLayout(Layout275);
    aceptar->addWidget(btnFocusAceptarModalCapasCaracteristicas);
    aceptar->addWidget(spdbtnAceptarSeleccion);
    Layout276 = CrearControl<QWidget>(this, "Layout276");
    spdbtnCancelarSeleccion
        = CrearControl<QPushButton>(Layout276, "spdbtnCancelarSeleccion", "&Cancelar");
    btnFocusCancelarModalCapasCaracteristicas
        = CrearGemeloTeclado(Layout276, "btnFocusCancelarModalCapasCaracteristicas");
    auto* cancelar = new QHBoxLayout(Layout276);
    cancelar->addWidget(btnFocusCancelarModalCapasCaracteristicas);
    cancelar->addWidget(spdbtnCancelarSeleccion);
    botones->addWidget(Layout275);
    botones->addWidget(Layout276);
    columna->addLayout(botones);
    strgrdCaracteristicas->hide();
    strgrdCapas->hide();
    layMensajePaquetes->hide();
    recUnidadesMedidaCyC->hide();
    hide();
    // Showing and hiding go through replaceable functions, so the owner can present the panel in
    // its own way; these defaults just toggle it.
    Mostrar = [](QWidget* panel) { panel->show(); };
    Ocultar = [](QWidget* panel) { panel->hide(); };
    // Button and keyboard twin run the same handler, so both ways of accepting behave alike.
    for (QPushButton* boton : { spdbtnAceptarSeleccion, btnFocusAceptarModalCapasCaracteristicas })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnAceptarSeleccionClick(); });
    for (QPushButton* boton :
        { spdbtnCancelarSeleccion, btnFocusCancelarModalCapasCaracteristicas })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnCancelarSeleccionClick(); });
    // The grid is visited once; Tab from Cancelar comes back to Aceptar.
    InstalarCicloFoco(this,
        { strgrdCaracteristicas, strgrdCapas, btnFocusAceptarModalCapasCaracteristicas,
            btnFocusCancelarModalCapasCaracteristicas },
        2);
    // The mark's text follows its tick, however it was ticked.
    connect(strgrdCapas, &QTableWidget::itemChanged, this, [](QTableWidgetItem* marca) {
        const QString texto = marca->checkState() == Qt::Checked ? "True" : "False";
        // setText raises itemChanged again; the comparison with the current text stops that second
        // round. Rows without a mark and the other columns are left alone.
        if (marca->column() == 0 && !marca->text().isEmpty() && marca->text() != texto)
            marca->setText(texto);
    });
    connect(strgrdCapas, &QTableWidget::cellClicked, this,
        [this](int fila, int columna) { strgrdCapasSelectCell(fila, columna); });
}

void TModalCapasCaracteristicas::LlenarCapas(const ACapa& Capas, double Factor)
{
    // LineasElegidas divides by this factor, so zero or a negative value falls back to 1.
    factor_ = Factor > 0 ? Factor : 1;
    // The copy is what turns a row back into a layer on accepting. The variants are emptied so
    // that only the list of the visible grid is filled.
    capas_ = Capas;
    caracteristicas_.clear();
    lblTituloCapasCaracteristicas->setText("Detalle Producto");
    strgrdCaracteristicas->hide();
    strgrdCapas->show();
    strgrdCapas->setRowCount(0);
    strgrdCapas->clearSelection();
    TColumnasCapas v;
    for (const TCapa& capa : Capas) {
        // Besides the texts, each row reports which groups of columns it needs. The quantity,
        // column 11, is the one the cashier can edit.
        const TFilaCapaGrid fila = FilaCapa(capa, factor_);
        PonerFila(strgrdCapas, fila.Celdas, 11);
        v = fila.Columnas;
    }
    // Column visibility follows the last row, as it is set row by row.
    strgrdCapas->setColumnHidden(0, !v.Marca);
    strgrdCapas->setColumnHidden(1, !v.Serie);
    // The lot columns appear or vanish as a group, as the import columns below do; the sizing
    // relies on this and looks at one column of each.
    for (int c = 2; c <= 4; ++c)
        strgrdCapas->setColumnHidden(c, !v.Lote);
    for (int c = 5; c <= 9; ++c)
        strgrdCapas->setColumnHidden(c, !v.Pedimento);
    strgrdCapas->setColumnHidden(10, !v.ExistenciaCantidad);
    strgrdCapas->setColumnHidden(11, !v.ExistenciaCantidad);
    // Only rows with a mark text get a tick box, and every one starts unticked, so nothing is
    // chosen beforehand.
    for (int f = 0; f < strgrdCapas->rowCount(); ++f)
        if (QTableWidgetItem* marca = strgrdCapas->item(f, 0); !marca->text().isEmpty())
            marca->setCheckState(Qt::Unchecked);
}

void TModalCapasCaracteristicas::LlenarCaracteristicas(
    const ACaracteristica& Caracteristicas, double Factor)
{
    // Same rule as for layers: the factor must stay positive because it divides the chosen
    // quantities later.
    factor_ = Factor > 0 ? Factor : 1;
    caracteristicas_ = Caracteristicas;
    capas_.clear();
    lblTituloCapasCaracteristicas->setText("Características Producto");
    strgrdCapas->hide();
    strgrdCaracteristicas->show();
    strgrdCaracteristicas->setRowCount(0);
    strgrdCaracteristicas->clearSelection();
    // Column 5 is the quantity, the only cell of a variant row that opens for editing.
    for (const TCaracteristica& c : Caracteristicas)
        PonerFila(strgrdCaracteristicas, FilaCaracteristica(c, factor_), 5);
}

bool TModalCapasCaracteristicas::ModoSerie() const
{
    // Series are chosen by ticking and not by quantity, so a visible mark column is what defines
    // this mode. The answer is meaningful only after a fill.
    return !MuestraCaracteristicas() && !strgrdCapas->isColumnHidden(0);
}

bool TModalCapasCaracteristicas::MuestraCaracteristicas() const
{
    // Asks for the grid's own flag, because the modal is still closed when the sizing needs the
    // answer and isVisible would be false.
    return !strgrdCaracteristicas->isHidden();
}

// Sizes the panel for what the last fill left visible. A detail with a product id means a package
// component, whose own unit replaces the one passed in.
void TModalCapasCaracteristicas::RedimensionarModalCapasCarateristicas(
    const TPaqueteDetalle& Detalle, const QString& Unidad)
{
    layMensajePaquetes->hide();
    int alto = 510;
    // One column stands for each group: 0 mark, 1 series, 2 lot, 5 import data and 10 stock with
    // quantity.
    const TColumnasCapas columnas { !strgrdCapas->isColumnHidden(0),
        !strgrdCapas->isColumnHidden(1), !strgrdCapas->isColumnHidden(2),
        !strgrdCapas->isColumnHidden(5), !strgrdCapas->isColumnHidden(10) };
    const TMedidasModal medidas = MedidasModal(MuestraCaracteristicas(), columnas);
    const bool paquete = Detalle.IdProducto > 0;
    const QString unidad = paquete ? Detalle.ClaveUnidad.trimmed() : Unidad;
    recUnidadesMedidaCyC->setVisible(!unidad.isEmpty());
    if (!unidad.isEmpty()) {
        // The unit note needs 40 pixels more: the content grows from 510 to 550 and, with the 70
        // added below for the buttons and margins, the modal from 580 to 620.
        alto = 550;
        lblDescripcionUnidadCyC->setText(unidad);
        lblNotaUnidadMedidaCyC->setText(NotaUnidad(unidad));
    }
    if (paquete) {
        // The detail carries only the product's id here, so the description for the note is read
        // from the product record.
        const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(Detalle.IdProducto);
        lblProductoCyCPaquete->setText(
            NotaPaquete(producto.Descripcion, paquete_ ? paquete_->Paquete.CantidadSurtido : 0));
        lblCantidadProductoPaquete->setText(
            TextoDecimalesEmpresa(Detalle.Cantidad) + " " + Detalle.ClaveUnidad);
        layMensajePaquetes->show();
    }
    recContenidoCapasCaracteristicas->setFixedHeight(alto);
    Layout275->setFixedWidth(medidas.AnchoBotones - 10);
    Layout276->setFixedWidth(medidas.AnchoBotones - 10);
    setFixedSize(medidas.Ancho, alto + 70);
}

void TModalCapasCaracteristicas::Abrir(const TPaqueteDetalle& Detalle, const QString& Unidad)
{
    // Size first and show afterwards, so the panel does not appear in the measures of the previous
    // product.
    RedimensionarModalCapasCarateristicas(Detalle, Unidad);
    Mostrar(this);
    (MuestraCaracteristicas() ? strgrdCaracteristicas : strgrdCapas)->setFocus();
}

bool TModalCapasCaracteristicas::MostrarSiguienteComponente(TPaqueteEnCaptura& Paquete)
{
    // Only the address is kept: the package must outlive the choice, since accepting and
    // cancelling both write to it.
    paquete_ = &Paquete;
    const int i = CDPaqueteDetalles::SiguienteComponentePorElegir(Paquete.Detalles);
    // No component is waiting. The grid and the modal stay as they were, and closing is left to
    // the caller.
    if (i < 0)
        return false;
    indiceDetalle_ = i;
    const TPaqueteDetalle& d = Paquete.Detalles[size_t(i)];
    // A component's stock is already in its sale unit.
    if (!d.Capas.empty())
        LlenarCapas(d.Capas, 1);
    else
        LlenarCaracteristicas(d.Caracteristicas, 1);
    // No unit is passed because the component's own is taken from its detail.
    Abrir(d, {});
    return true;
}

// Reads the grid as it stands now, one entry per row, taken or not, so indexes still match the
// records. The typed quantity is rounded to the company's decimals; the stock is used as shown.
// Marks count only in the layer grid.
std::vector<TFilaSeleccion> TModalCapasCaracteristicas::Filas() const
{
    const bool car = MuestraCaracteristicas();
    const QTableWidget* rejilla = car ? strgrdCaracteristicas : strgrdCapas;
    const int existencia = car ? 4 : 10;
    const int cantidad = car ? 5 : 11;
    std::vector<TFilaSeleccion> filas;
    for (int f = 0; f < rejilla->rowCount(); ++f)
        filas.push_back({ Celda(rejilla, f, existencia).toDouble(),
            Cantidad(Celda(rejilla, f, cantidad)), !car && Marcada(rejilla, f) });
    return filas;
}

bool TModalCapasCaracteristicas::ExistenciaSuficiente(
    const std::vector<TFilaSeleccion>& filas, bool serie) const
{
    // The leading :: picks the free function; without it the name would resolve to the member of
    // the same name.
    if (!MuestraCaracteristicas())
        return ::ValidarExistenciasCapasSeleccion(filas, serie);
    std::vector<CDConfiguraciones::TFilaCaracteristica> variantes;
    // The variant check gets stock and quantity from the grid rows, both already in the unit on
    // screen.
    for (const TFilaSeleccion& f : filas)
        variantes.push_back({ f.Existencia, f.Cantidad });
    return CDConfiguraciones::ValidarExistenciaCaracteristica(
        {}, 0, variantes, [](const QString&) { return 0.0; });
}

bool TModalCapasCaracteristicas::ValidarExistenciasCapasSeleccion(
    const QString& IdCapa, double Cantidad) const
{
    // With an id, the layer's stock is read again and compared with Cantidad. Without one, the
    // whole grid is checked and Cantidad plays no part.
    if (!IdCapa.isEmpty())
        return CDProductosCapas::ObtenerExistenciaCapa(IdCapa.toInt()) >= Cantidad;
    return ::ValidarExistenciasCapasSeleccion(Filas(), ModoSerie());
}

std::vector<TLineaElegida> TModalCapasCaracteristicas::LineasElegidas(bool serie) const
{
    const std::vector<TFilaSeleccion> filas = Filas();
    std::vector<TLineaElegida> lineas;
    for (size_t i = 0; i < filas.size(); ++i) {
        // Rows not taken are skipped, but i keeps counting them; it must stay the grid row to find
        // the right record.
        if (!FilaTomada(filas[i], serie))
            continue;
        TLineaElegida l;
        l.Cantidad = filas[i].Cantidad;
        // The factor is sale units per base unit: 6 pieces with a factor of 12 lower the stock by
        // 0.5. Cantidad keeps what was typed.
        l.CantidadBase = filas[i].Cantidad / factor_;
        if (MuestraCaracteristicas()) {
            // at() throws if grid and list ever fall out of step, and the click handler reports it
            // instead of selling a wrong record.
            const TCaracteristica& c = caracteristicas_.at(i);
            l.IdProducto = c.IdProducto;
            l.NumeroProducto = c.NumeroProducto.trimmed();
            l.IdCaracteristica = c.IdCaracteristica;
            l.Texto = TextoVariante(c);
        } else {
            const TCapa& c = capas_.at(i);
            l.IdProducto = c.IdProducto;
            l.NumeroProducto = c.NumeroProducto.trimmed();
            l.IdCapa = c.IdCapa;
            l.Texto = serie ? "Serie: " + c.NumeroSerie : CDProductosCapas::TextoCapa(c);
        }
        lineas.push_back(l);
    }
    return lineas;
}

bool TModalCapasCaracteristicas::LotesCaducadosAceptados(bool serie) const
{
    // Variants have no expiry date to ask about.
    if (MuestraCaracteristicas())
        return true;
    const QString pregunta = PreguntaLotesCaducados(capas_, Filas(), serie, Hoy());
    // An empty question means that no chosen lot needs confirming, so the cashier is asked only
    // when there is something to decide.
    return pregunta.isEmpty() || Confirmar(pregunta);
}

// Every check and question comes before the transaction, so none is held open while a dialog
// waits. Each refusal leaves the modal open with what was typed.
void TModalCapasCaracteristicas::AceptarLineas()
{
    const bool serie = ModoSerie();
    if (!ExistenciaSuficiente(Filas(), serie)) {
        ShowMessage(SinExistencia);
        return;
    }
    const std::vector<TLineaElegida> lineas = LineasElegidas(serie);
    if (lineas.empty()) {
        ShowMessage(MensajeSinFilas(serie));
        return;
    }
    if (!LotesCaducadosAceptados(serie))
        return;
    try {
        // The stock falls with the lines or not at all.
        EnTransaccion([&] {
            for (const TLineaElegida& l : lineas) {
                // A layer id tells the two kinds of line apart; lines taken from the variant grid
                // leave it unset.
                if (l.IdCapa != 0)
                    CDExistenciaCapas::DisminuirExistenciaCapa(l.IdCapa, l.CantidadBase);
                else
                    CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                        l.IdCaracteristica, l.CantidadBase);
            }
            const TRespuesta r = AgregarLineas ? AgregarLineas(lineas) : TRespuesta {};
            // A non-zero answer is turned into an exception because that is how the refusal leaves
            // the transaction. Other errors pass on to the click handler.
            if (r.IdRespuesta != 0)
                throw LineasRechazadas(r.MensajeRespuesta.toStdString());
        });
    } catch (const LineasRechazadas& e) {
        ShowMessage(QString::fromStdString(e.what()));
        return;
    }
    Cerrar(true);
}

// Settles one component and moves on to the next. No stock is lowered here; the amounts are only
// recorded in the package. It needs the package and component index set by
// MostrarSiguienteComponente.
void TModalCapasCaracteristicas::AceptarComponente()
{
    TPaqueteEnCaptura& paquete = *paquete_;
    const TPaqueteDetalle& d = paquete.Detalles.at(size_t(indiceDetalle_));
    const bool serie = ModoSerie();
    const bool capas = !MuestraCaracteristicas();
    const std::vector<TFilaSeleccion> filas = Filas();
    if (!ExistenciaSuficiente(filas, serie)) {
        ShowMessage(SinExistencia);
        return;
    }
    // The amount to cover is packages times units per package: 3 packages with 2 each need 6. A
    // message in the answer means the choice does not fit.
    const TCantidadesComponente r
        = CantidadesComponente(filas, serie, capas, paquete.Paquete.CantidadSurtido * d.Cantidad);
    if (!r.Mensaje.isEmpty()) {
        ShowMessage(r.Mensaje);
        return;
    }
    if (!LotesCaducadosAceptados(serie))
        return;
    paquete.Surtir(size_t(indiceDetalle_), r.Surtidas);
    // When another component waits, this call has already refilled the grid, so the modal simply
    // stays open for it.
    if (MostrarSiguienteComponente(paquete))
        return;
    // Reached once every component is settled; the modal closes before the screen is told to add
    // the package.
    Cerrar(true);
    if (AgregarPaquete)
        AgregarPaquete();
}

void TModalCapasCaracteristicas::spdbtnAceptarSeleccionClick()
{
    // Taking the focus from the grid makes an open cell editor hand over its text; otherwise a
    // quantity still being typed would not be read.
    spdbtnAceptarSeleccion->setFocus();
    try {
        // The package path needs a package with a real id and a component on display; anything
        // else is a choice of loose lines.
        if (paquete_ && paquete_->Paquete.IdPaquete >= 1 && indiceDetalle_ >= 0)
            AceptarComponente();
        else
            AceptarLineas();
    } catch (const std::exception& e) {
        const QString texto = "Error al agregar los productos seleccionados: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

void TModalCapasCaracteristicas::keyPressEvent(QKeyEvent* evento)
{
    // A quantity being typed takes its own Enter; the next one accepts the choice.
    if (evento->key() != Qt::Key_Return && evento->key() != Qt::Key_Enter)
        return QWidget::keyPressEvent(evento);
    // Enter obeys the button's state, so disabling "Aceptar" blocks the keyboard as well.
    if (spdbtnAceptarSeleccion->isEnabled())
        spdbtnAceptarSeleccionClick();
}

void TModalCapasCaracteristicas::spdbtnCancelarSeleccionClick()
{
    // Cancelling one component drops the whole package in progress, not just that component.
    if (paquete_)
        paquete_->Olvidar();
    // Without a component index, accepting no longer takes the package path until a component is
    // shown again.
    indiceDetalle_ = -1;
    Cerrar(false);
}

void TModalCapasCaracteristicas::strgrdCapasSelectCell(int Fila, int Columna)
{
    QTableWidgetItem* marca = strgrdCapas->item(Fila, 0);
    // Only a click on the mark column of a series grid goes on, and only on a row that has a mark.
    if (!ModoSerie() || Columna != 0 || !marca || marca->text().isEmpty())
        return;
    marca->setCheckState(marca->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TModalCapasCaracteristicas::Cerrar(bool aceptado)
{
    Ocultar(this);
    // Called after hiding, with true for an accepted choice and false for a cancelled one; a
    // screen that sets no callback is simply not told.
    if (AlCerrar)
        AlCerrar(aceptado);
}
