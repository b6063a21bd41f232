/*
 * Builds the help overlay as a white framed panel: a blue heading, a grid of key buttons, a grid
 * of side menu entries and a close button. Both grids are filled from the tables TeclasVentaAgil
 * and AtajosMenu, so a new table entry appears here without a layout change. The key buttons carry
 * no action of their own: a click passes the letter to Ejecutar, which the page supplies. The
 * overlay is built whole in the constructor and stays hidden until something shows it.
 */
#include "screens/AyudaVentaAgil.h"

#include "platform/ui/Controles.h"
#include "screens/AtajosMenu.h"
#include "screens/TeclasVentaAgil.h"
#include "screens/UnidadEstilos.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The Alt text is only part of the caption; no shortcut is registered here, so the real key has to
// be handled elsewhere.
QPushButton* BotonAyuda(QWidget* padre, const QString& nombre, const QString& accion, char letra)
{
    auto* boton
        = new QPushButton(accion + QStringLiteral("\nAlt + ") + QChar::fromLatin1(letra), padre);
    boton->setObjectName(nombre);
    boton->setMinimumHeight(52);
    // Without focus, a click on a help button leaves the keyboard focus where it was.
    boton->setFocusPolicy(Qt::NoFocus);
    return boton;
}

// The side menu's entries with their keys, under the title "Menú".
QGridLayout* ListaAtajosMenu(QWidget* padre)
{
    auto* rejilla = new QGridLayout;
    auto* titulo = CrearControl<QLabel>(padre, "lblMenuAyudaVentaAgil");
    titulo->setText(QStringLiteral("Menú"));
    rejilla->addWidget(titulo, 0, 0, 1, 4);
    int i = 0;
    for (const TAtajoMenu& atajo : AtajosMenu()) {
        auto* etiqueta = new QLabel(
            QString::fromUtf8(atajo.Entrada) + QStringLiteral("\n") + TextoAtajoMenu(atajo), padre);
        etiqueta->setObjectName(QStringLiteral("lblAtajoMenu%1").arg(i));
        etiqueta->setAlignment(Qt::AlignCenter);
        // Four entries to a row, below the title in row 0: entry 5 goes to row 2, column 1, and
        // the last of the thirteen, entry 12, to row 4, column 0.
        rejilla->addWidget(etiqueta, 1 + i / 4, i % 4);
        ++i;
    }
    return rejilla;
}

} // namespace

TAyudaVentaAgil::TAyudaVentaAgil(QWidget* padre)
    : QFrame(padre)
{
    setObjectName(QStringLiteral("recFondoAyudaVentaAgil"));
    auto* columna = new QVBoxLayout(this);
    auto* datos = CrearControl<QFrame>(this, "recDatosAyudaVentaAgil");
    AplicarEstiloFondoBlanco(datos);
    AplicarEstiloMarcoModal(datos);
    columna->addWidget(datos);
    auto* contenido = new QVBoxLayout(datos);
    auto* encabezado = CrearControl<QWidget>(datos, "recEncabezadoAyudaVentaAgil");
    AplicarEstiloBotonAzul(encabezado);
    encabezado->setFixedHeight(44);
    auto* titulo = new QVBoxLayout(encabezado);
    auto* lblEncabezado = CrearControl<QLabel>(encabezado, "lblEncabezadoAyudaVentaAgil");
    lblEncabezado->setText(QStringLiteral("Teclas Rápidas"));
    AplicarEstiloEtiquetaBlanca(lblEncabezado);
    titulo->addWidget(lblEncabezado);
    contenido->addWidget(encabezado);

    auto* rejilla = new QGridLayout;
    int i = 0;
    for (const TTeclaVentaAgil& tecla : TeclasVentaAgil()) {
        // The help button's name is the key's own button name with its first five characters
        // replaced by "btnAyuda".
        QPushButton* boton = BotonAyuda(datos,
            QStringLiteral("btnAyuda") + QString::fromLatin1(tecla.Boton).mid(5),
            QString::fromUtf8(tecla.Accion), tecla.Letra);
        const char letra = tecla.Letra;
        // The letter is captured by value because the handler outlives the loop. Ejecutar is
        // looked up at the click, so the page may set it after construction; while it is empty a
        // click does nothing.
        QObject::connect(boton, &QPushButton::clicked, this, [this, letra] {
            if (Ejecutar)
                Ejecutar(letra);
        });
        // Key 5 goes to row 1, column 1. After the loop `i` equals the number of keys, so the
        // extra button below takes the next free cell.
        rejilla->addWidget(boton, i / 4, i % 4);
        ++i;
    }
    // Listed with its key but without an action; Alt+Z is the customer change's.
    rejilla->addWidget(BotonAyuda(datos, QStringLiteral("btnAyudaBuscarPorCategoriasVentaAgil"),
                           QStringLiteral("Buscar Por Categorías"), 'k'),
        i / 4, i % 4);
    contenido->addLayout(rejilla);
    contenido->addLayout(ListaAtajosMenu(datos));

    recCerrarAyudaVentaAgil = CrearControl<QWidget>(datos, "recCerrarAyudaVentaAgil");
    AplicarEstiloBotonGris(recCerrarAyudaVentaAgil);
    auto* cerrar = new QVBoxLayout(recCerrarAyudaVentaAgil);
    cerrar->setContentsMargins(0, 0, 0, 0);
    spdbtnCerrarAyudaVentaAgil = CrearControl<QPushButton>(
        recCerrarAyudaVentaAgil, "spdbtnCerrarAyudaVentaAgil", QStringLiteral("Cerrar"));
    spdbtnCerrarAyudaVentaAgil->setFlat(true);
    spdbtnCerrarAyudaVentaAgil->setMinimumHeight(44);
    // Installed only now, when both members that eventFilter reads have been assigned.
    spdbtnCerrarAyudaVentaAgil->installEventFilter(this);
    cerrar->addWidget(spdbtnCerrarAyudaVentaAgil);
    contenido->addWidget(recCerrarAyudaVentaAgil);
    hide();
}

bool TAyudaVentaAgil::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The pointer is watched on the flat button, but the fill is put on the rectangle around it,
    // which carries the visible style. The event is then passed on, so the button still gets its
    // own enter and leave handling.
    if (Objeto == spdbtnCerrarAyudaVentaAgil && Evento->type() == QEvent::Enter)
        AplicarRellenoNegro(recCerrarAyudaVentaAgil);
    else if (Objeto == spdbtnCerrarAyudaVentaAgil && Evento->type() == QEvent::Leave)
        AplicarEstiloBotonGris(recCerrarAyudaVentaAgil);
    return QFrame::eventFilter(Objeto, Evento);
}
