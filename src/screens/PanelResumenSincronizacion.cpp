/*
 * Lays out a modal that compares record counts per catalogue, local against web, and makes it
 * usable from the keyboard. The visible buttons refuse the focus; CrearFoco adds tiny twin
 * controls that take it in their place and pass their clicks on. The constructor must create the
 * buttons before calling CrearFoco, which connects to them. MostrarCatalogos fills the grid, and
 * keyPressEvent turns Enter and Esc into button clicks. What the visible buttons then do is left
 * to whoever connects to them.
 */
#include "screens/PanelResumenSincronizacion.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The name the summary shows for a catalogue of the central count answer ("CategoriasClientes"
// reads "Categorías de clientes"); a catalogue it does not know keeps the answer's name.
QString NombreVisibleCatalogo(const QString& Catalogo)
{
    // Built once, on the first call. The lookup is exact, capitals included: "EstatusPedidos"
    // gives "Estatus de ventas", while "estatuspedidos" would come back unchanged.
    static const QHash<QString, QString> nombres = {
        { QStringLiteral("Almacenes"), QStringLiteral("Almacenes") },
        { QStringLiteral("CategoriasClientes"), QStringLiteral("Categorías de clientes") },
        { QStringLiteral("CategoriasPrecios"), QStringLiteral("Categorías de precios") },
        { QStringLiteral("Clientes"), QStringLiteral("Clientes") },
        { QStringLiteral("ConfiguracionesEmpresa"), QStringLiteral("Configuración de la empresa") },
        { QStringLiteral("ConfiguracionesTickets"), QStringLiteral("Configuración de tickets") },
        { QStringLiteral("EstatusClientes"), QStringLiteral("Estatus de clientes") },
        { QStringLiteral("EstatusDevoluciones"), QStringLiteral("Estatus de devoluciones") },
        { QStringLiteral("EstatusPedidos"), QStringLiteral("Estatus de ventas") },
        { QStringLiteral("FormasPago"), QStringLiteral("Formas de pago") },
        { QStringLiteral("MetodosPago"), QStringLiteral("Métodos de pago") },
        { QStringLiteral("Paises"), QStringLiteral("Países") },
        { QStringLiteral("Productos"), QStringLiteral("Productos") },
        { QStringLiteral("ProductosImpuestos"), QStringLiteral("Impuestos de productos") },
        { QStringLiteral("RazonesDevoluciones"), QStringLiteral("Razones de devolución") },
        { QStringLiteral("Zonas"), QStringLiteral("Zonas") },
    };
    // The second argument is the fallback, so a catalogue added to the answer later still gets a
    // readable row instead of a blank cell.
    return nombres.value(Catalogo, Catalogo);
}

}

TPanelResumenSincronizacion::TPanelResumenSincronizacion(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("recFondoDiferenciasCatalogos");
    setFixedSize(620, 440);
    setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* contenido = new QVBoxLayout(this);
    contenido->setContentsMargins(1, 1, 1, 10);

    recEncabezadoResumenSincronizacion
        = CrearControl<QWidget>(this, "recEncabezadoResumenSincronizacion");
    recEncabezadoResumenSincronizacion->setAttribute(Qt::WA_StyledBackground);
    recEncabezadoResumenSincronizacion->setFixedHeight(50);
    AplicarEstiloBotonAzul(recEncabezadoResumenSincronizacion);
    auto* encabezado = new QHBoxLayout(recEncabezadoResumenSincronizacion);
    auto* titulo = CrearControl<QLabel>(recEncabezadoResumenSincronizacion,
        "lblTituloResumenSincronizacion", QStringLiteral("Resumen de sincronización"));
    titulo->setAlignment(Qt::AlignCenter);
    AplicarEstiloEtiquetaBlanca(titulo);
    encabezado->addWidget(titulo);
    contenido->addWidget(recEncabezadoResumenSincronizacion);

    // Starts with no rows; the three columns match the three cells MostrarCatalogos writes for
    // each catalogue.
    strgrdCatalogosDiferencias
        = CrearControl<QTableWidget>(this, "strgrdCatalogosDiferencias", 0, 3);
    strgrdCatalogosDiferencias->setHorizontalHeaderLabels({ QStringLiteral("Catálogo"),
        QStringLiteral("Registros Local"), QStringLiteral("Registros Web") });
    strgrdCatalogosDiferencias->verticalHeader()->hide();
    strgrdCatalogosDiferencias->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    strgrdCatalogosDiferencias->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keeps the grid out of the keyboard's way: a focused table would take keys such as Tab and
    // the arrows for itself.
    strgrdCatalogosDiferencias->setFocusPolicy(Qt::NoFocus);
    AplicarEstiloEncabezadoGrid(strgrdCatalogosDiferencias);
    contenido->addWidget(strgrdCatalogosDiferencias, 1);

    Label162 = CrearControl<QLabel>(
        this, "Label162", QStringLiteral("Fecha/Hora última sincronización:"));
    Label163 = CrearControl<QLabel>(this, "Label163",
        QStringLiteral("No se encontraron diferencias en los catálogos de Tovanel Desconectado "
                       "contra Zid Ivu"));
    Label163->setWordWrap(true);
    AplicarEstiloMensajeExito(Label163);
    // Hidden at first, as it states a result that is not known until the counts have been
    // compared.
    Label163->hide();
    for (QLabel* etiqueta : { Label162, Label163 }) {
        etiqueta->setContentsMargins(10, 0, 10, 0);
        contenido->addWidget(etiqueta);
    }

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(10, 0, 10, 0);
    // The "&" in each caption gives an Alt shortcut: Alt+S for this button, Alt+D for the
    // differences and Alt+A for accept. The letters must stay distinct, because Qt does not click
    // a button whose shortcut is ambiguous.
    recSincCompletaDifLocalvsWeb
        = CrearBoton("recSincCompletaDifLocalvsWeb", "btnrecSincCompletaDifLocalvsWeb",
            QStringLiteral("&Sincronización Completa"), btnrecSincCompletaDifLocalvsWeb);
    // This button gets no twin in CrearFoco, so Tab does not reach it; the mouse and Alt+D do.
    recSincronizarDiferencias
        = CrearBoton("recSincronizarDiferencias", "spdbtnSincronizarDiferencias",
            QStringLiteral("Sincronizar &Diferencias"), spdbtnSincronizarDiferencias);
    recCancelaSincCompletaDif = CrearBoton("recCancelaSincCompletaDif",
        "btnrecCancelaSincCompletaDif", QStringLiteral("&Aceptar"), btnrecCancelaSincCompletaDif);
    botones->addWidget(recSincCompletaDifLocalvsWeb);
    botones->addWidget(recSincronizarDiferencias);
    botones->addStretch(1);
    botones->addWidget(recCancelaSincCompletaDif);
    contenido->addLayout(botones);
    // Comes after the three CrearBoton calls because it connects the twins to the buttons those
    // calls assign.
    CrearFoco();
    hide();
}

// Returns the coloured frame and stores the flat button inside it in `destino`. All the frames
// made here get the accept style, the closing one included.
QWidget* TPanelResumenSincronizacion::CrearBoton(
    const char* marco, const char* boton, const QString& texto, QPushButton*& destino)
{
    auto* rectangulo = CrearControl<QWidget>(this, marco);
    rectangulo->setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloBotonAceptar(rectangulo);
    auto* layout = new QHBoxLayout(rectangulo);
    layout->setContentsMargins(0, 0, 0, 0);
    destino = CrearControl<QPushButton>(rectangulo, boton, texto);
    destino->setFlat(true);
    // Focus belongs to the twins, so clicking this button with the mouse does not move it away
    // from them.
    destino->setFocusPolicy(Qt::NoFocus);
    destino->setStyleSheet("color: white; padding: 8px 18px;");
    layout->addWidget(destino);
    return rectangulo;
}

// The keyboard twins of the two accept buttons and the focus edits: Tab goes round the twins,
// each twin lights its button while it has the focus and presses it.
void TPanelResumenSincronizacion::CrearFoco()
{
    auto* foco = CrearControl<QWidget>(this, "layFocusResumenSincronizacion");
    // The holder is one pixel in size and is not added to the panel's layout, so the focus
    // controls take no room among the visible ones. They cannot be hidden instead, since a hidden
    // widget does not receive the focus.
    foco->setFixedSize(1, 1);
    auto* capa = new QHBoxLayout(foco);
    capa->setContentsMargins(0, 0, 0, 0);
    edtFocusPrincipalModalResumenSincronizacion
        = CrearControl<QLineEdit>(foco, "edtFocusPrincipalModalResumenSincronizacion");
    btnFocusModalSincronizacionCompleta
        = CrearControl<QPushButton>(foco, "btnFocusModalSincronizacionCompleta");
    btnFocusAceptarModalResumenSincronizacion
        = CrearControl<QPushButton>(foco, "btnFocusAceptarModalResumenSincronizacion");
    edtFocusModalResumenSincronizacion
        = CrearControl<QLineEdit>(foco, "edtFocusModalResumenSincronizacion");
    // The list type is spelled out because the members mix line edits and buttons, and a plain
    // braced list would have no common type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*> {
             edtFocusPrincipalModalResumenSincronizacion, btnFocusModalSincronizacionCompleta,
             btnFocusAceptarModalResumenSincronizacion, edtFocusModalResumenSincronizacion }) {
        control->setFixedSize(1, 1);
        capa->addWidget(control);
    }
    // A twin does no work of its own: its click is replayed on the visible button, so whatever is
    // connected there runs the same for mouse and keyboard.
    connect(btnFocusModalSincronizacionCompleta, &QPushButton::clicked,
        btnrecSincCompletaDifLocalvsWeb, &QPushButton::click);
    connect(btnFocusAceptarModalResumenSincronizacion, &QPushButton::clicked,
        btnrecCancelaSincCompletaDif, &QPushButton::click);
    // Each twin is linked to the frame rather than to the button, as the frame is what carries the
    // colour.
    EnlazarGemeloAceptar(btnFocusModalSincronizacionCompleta, { recSincCompletaDifLocalvsWeb });
    EnlazarGemeloAceptar(btnFocusAceptarModalResumenSincronizacion, { recCancelaSincCompletaDif });
    // The last edit hands the focus back to the first twin.
    AlCambiarFoco(edtFocusModalResumenSincronizacion, [this](bool enfocado) {
        if (enfocado)
            btnFocusModalSincronizacionCompleta->setFocus();
    });
    // The order here is the Tab order: the first edit, the full synchronisation twin, the accept
    // twin, the last edit. Arriving at the last edit sends the focus on to the full
    // synchronisation twin through the handler above, so the first edit serves as a starting
    // point.
    InstalarCicloFoco(this,
        { edtFocusPrincipalModalResumenSincronizacion, btnFocusModalSincronizacionCompleta,
            btnFocusAceptarModalResumenSincronizacion, edtFocusModalResumenSincronizacion });
}

// Gets the keys that the focused child did not use. With the full synchronisation twin focused,
// Enter clicks the twin, which clicks the visible button; with one of the edits focused there is
// no button to press, so Enter falls to accept, as Esc does.
void TPanelResumenSincronizacion::keyPressEvent(QKeyEvent* Evento)
{
    auto* boton = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter;
    // A held key repeats, and without this test one long press of Enter could click several times,
    // or act on a modal that had just opened under it. Repeats and other keys go to the base
    // class.
    if (Evento->isAutoRepeat() || (!enter && Evento->key() != Qt::Key_Escape))
        QWidget::keyPressEvent(Evento);
    else if (enter && boton && isAncestorOf(boton))
        boton->click();
    else
        btnrecCancelaSincCompletaDif->click();
}

// Replaces the whole content of the grid, so it can be called again with a new count; an empty
// list leaves no rows.
void TPanelResumenSincronizacion::MostrarCatalogos(
    const std::vector<TFilaResumenSincronizacion>& Filas)
{
    // Must come before the cells are set, because setItem ignores a row outside the table. Surplus
    // rows from an earlier, longer list go away here.
    strgrdCatalogosDiferencias->setRowCount(int(Filas.size()));
    for (int i = 0; i < int(Filas.size()); ++i) {
        const TFilaResumenSincronizacion& f = Filas[i];
        const QStringList celdas { NombreVisibleCatalogo(f.Catalogo), QString::number(f.Local),
            QString::number(f.Web) };
        // The table takes ownership of each new item and deletes the one it replaces, so nothing
        // is left to free on a refill.
        for (int c = 0; c < celdas.size(); ++c)
            strgrdCatalogosDiferencias->setItem(i, c, new QTableWidgetItem(celdas[c]));
        // The repair of the differences goes by the answer's own name.
        strgrdCatalogosDiferencias->item(i, 0)->setData(Qt::UserRole, f.Catalogo);
    }
}
