#include "screens/UnidadEstilos.h"

#include "platform/ui/Foco.h"
#include "platform/ui/ListaCombo.h"
#include "platform/ui/ReglaEstilo.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

const QString Radio = QStringLiteral("4px");

// A vertical two-stop fill: `desde` at the top, `hasta` at the bottom.
QString Degradado(quint32 desde, quint32 hasta)
{
    return QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)")
        .arg(ColorEstilo(desde), ColorEstilo(hasta));
}

QString Trazo(quint32 color)
{
    return QStringLiteral("1px solid ") + ColorEstilo(color);
}

// The focused look of a button group: a two-stop fill and its edge.
struct TEnfocado {
    quint32 Desde;
    quint32 Hasta;
    quint32 Borde;
};

const TEnfocado AceptarEnfocado { 0xFF2388C1, 0xFF126FA4, 0xFF126FA4 };
const TEnfocado CancelarEnfocado { 0xFFED367F, 0xFF972552, 0xFFBD2130 };

// `estado` empty: the rule of the control itself; ":focus": the rule while it has the focus.
void Enfocado(QWidget* control, const TEnfocado& look, const QString& estado = {})
{
    FijarReglaEstilo(control,
        { { "background", Degradado(look.Desde, look.Hasta) }, { "border", Trazo(look.Borde) } },
        estado);
}

// Rectangles are plain widgets: they paint their style-sheet background only when asked to.
void Rectangulo(QWidget* control, std::initializer_list<DeclaracionEstilo> declaraciones)
{
    control->setAttribute(Qt::WA_StyledBackground, true);
    FijarReglaEstilo(control, declaraciones);
}

void Fondo(QWidget* control, const QString& relleno)
{
    FijarReglaEstilo(control, { { "background", relleno } });
}

// A tinted button is drawn in its tint colour, edge included.
void Tinte(QAbstractButton* control, quint32 color)
{
    FijarReglaEstilo(control, { { "background", ColorEstilo(color) }, { "border", Trazo(color) } });
}

// A button drawn by its style sheet loses the room the platform gave its caption.
void Holgura(QPushButton* control)
{
    FijarReglaEstilo(control, { { "padding", QStringLiteral("5px 8px") } });
}

// Flat scroll bars without arrow buttons. The platform's bars are drawn with gradients, which the
// raster engine splits among worker threads for every tall fill: a grid that grows with each
// scanned line repainted its bar with some twenty thread hand-offs per line.
void BarrasPlanas(QAbstractScrollArea* control)
{
    const std::initializer_list<DeclaracionEstilo> sinBoton = { { "width", "0px" },
        { "height", "0px" }, { "border", "none" }, { "background", "none" } };
    FijarReglasEstilo(control,
        { { " QScrollBar", { { "background", ColorEstilo(0xFFE9EDF1) }, { "border", "none" } } },
            { " QScrollBar:vertical", { { "width", "14px" } } },
            { " QScrollBar:horizontal", { { "height", "14px" } } },
            { " QScrollBar::handle",
                { { "background", ColorEstilo(0xFFA9B7C6) }, { "margin", "2px" } } },
            { " QScrollBar::handle:vertical", { { "min-height", "24px" } } },
            { " QScrollBar::handle:horizontal", { { "min-width", "24px" } } },
            { " QScrollBar::handle:pressed", { { "background", ColorEstilo(0xFF2C9AD9) } } },
            { " QScrollBar::add-line", sinBoton }, { " QScrollBar::sub-line", sinBoton },
            { " QScrollBar::add-page", { { "background", "none" } } },
            { " QScrollBar::sub-page", { { "background", "none" } } } });
}

void Mensaje(QLabel* control, quint32 color)
{
    FijarReglaEstilo(
        control, { { "font-size", QStringLiteral("19px") }, { "color", ColorEstilo(color) } });
}

// The first rectangle of a twin that is not hidden (a twin may serve two exclusive buttons).
QWidget* PrimeroVisible(const QList<QWidget*>& rectangulos)
{
    for (QWidget* rectangulo : rectangulos)
        if (!rectangulo->isHidden())
            return rectangulo;
    return nullptr;
}

void EnlazarGemelo(QWidget* gemelo, const QList<QWidget*>& rectangulos, void (*enfocado)(QWidget*),
    void (*normal)(QWidget*))
{
    AlCambiarFoco(gemelo, [rectangulos, enfocado, normal](bool conFoco) {
        if (QWidget* rectangulo = PrimeroVisible(rectangulos))
            (conFoco ? enfocado : normal)(rectangulo);
    });
}

}

void AplicarEstiloFondoPanel(QWidget* Control)
{
    Rectangulo(
        Control, { { "background", ColorEstilo(0xFFD9E0E7) }, { "border", Trazo(0xFFD9E0E7) } });
}

void AplicarEstiloBotonAzul(QWidget* Control)
{
    Rectangulo(Control,
        { { "background", Degradado(0xFF50B3EB, 0xFF2C9AD9) }, { "border", Trazo(0xFF2C9AD9) } });
}

void AplicarTinteAzul(QAbstractButton* Control)
{
    Tinte(Control, 0xFF0000FF);
}

void AplicarTinteRojo(QAbstractButton* Control)
{
    Tinte(Control, 0xFFFF0000);
}

void AplicarEstiloEtiquetaBlanca(QLabel* Control)
{
    FijarReglaEstilo(Control, { { "color", ColorEstilo(0xFFFFFFFF) } });
}

void AplicarEstiloBotonAceptar(QWidget* Control)
{
    Rectangulo(Control,
        { { "background", Degradado(0xFF50B3EB, 0xFF2C9AD9) }, { "border", Trazo(0xFF2C9AD9) },
            { "border-radius", Radio } });
}

void AplicarEstiloBotonAceptarEnfocado(QWidget* Control)
{
    Control->setAttribute(Qt::WA_StyledBackground, true);
    Enfocado(Control, AceptarEnfocado);
}

void AplicarEstiloBotonCancelar(QWidget* Control)
{
    Rectangulo(Control,
        { { "background", Degradado(0xFFFC77AC, 0xFFC94479) }, { "border", Trazo(0xFFFF5B57) },
            { "border-radius", Radio } });
}

void AplicarEstiloBotonCancelarEnfocado(QWidget* Control)
{
    Control->setAttribute(Qt::WA_StyledBackground, true);
    Enfocado(Control, CancelarEnfocado);
}

void AplicarLeyendaBlanca(QPushButton* Control)
{
    FijarReglaEstilo(Control, { { "color", ColorEstilo(0xFFFFFFFF) } });
    FijarReglaEstilo(
        Control, { { "color", ColorEstilo(0xFFD0D8E0) } }, QStringLiteral(":disabled"));
}

void AplicarEstiloBotonAceptar(QPushButton* Control)
{
    AplicarEstiloBotonAceptar(static_cast<QWidget*>(Control));
    Enfocado(Control, AceptarEnfocado, QStringLiteral(":focus"));
    AplicarLeyendaBlanca(Control);
    Holgura(Control);
}

void AplicarEstiloBotonCancelar(QPushButton* Control)
{
    AplicarEstiloBotonCancelar(static_cast<QWidget*>(Control));
    Enfocado(Control, CancelarEnfocado, QStringLiteral(":focus"));
    AplicarLeyendaBlanca(Control);
    Holgura(Control);
}

void AplicarMarcoFoco(QPushButton* Control)
{
    FijarReglaEstilo(
        Control, { { "border", QStringLiteral("2px solid ") + ColorEstilo(0xFF1B2631) } },
        QStringLiteral(":focus"));
}

void AplicarFondoEdit(QWidget* Control)
{
    Fondo(Control, ColorEstilo(0xFFF5F5DC));
}

void AplicarFondoEditGris(QLineEdit* Control)
{
    Fondo(Control, ColorEstilo(0xFFF2F2F2));
}

void AplicarFondoMemo(QPlainTextEdit* Control)
{
    Fondo(Control, ColorEstilo(0xFFF5F5DC));
}

void AplicarFondoCombo(QComboBox* Control)
{
    Fondo(Control, ColorEstilo(0xFFF5F5DC));
    // The list keeps the pale fill; its current item is marked in blue, so that a one-item list
    // does not read as empty.
    FijarReglaEstilo(Control,
        { { "background", ColorEstilo(0xFF2C9AD9) }, { "color", ColorEstilo(0xFFFFFFFF) } },
        QStringLiteral("::item:selected"));
    ResaltarActualAlAbrir(Control);
}

void AplicarEstiloMensajeExito(QLabel* Control)
{
    Mensaje(Control, 0xFF008000);
}

void AplicarEstiloMensajeError(QLabel* Control)
{
    Mensaje(Control, 0xFFFF0000);
}

void AplicarEstiloLinea(QFrame* Control)
{
    // A plain line is drawn in the text colour; a shaded one would ignore it.
    Control->setFrameShadow(QFrame::Plain);
    FijarReglaEstilo(Control, { { "color", ColorEstilo(0xFF2C9AD9) } });
}

void AplicarEstiloEncabezadoGrid(QTableView* Control)
{
    const QString relleno = Degradado(0xFF50B3EB, 0xFF2C9AD9);
    FijarReglasEstilo(Control,
        { { " QHeaderView::section",
              { { "background", relleno }, { "border", Trazo(0xFF2C9AD9) },
                  { "color", ColorEstilo(0xFFFFFFFF) } } },
            // The header's area after the last column.
            { " QHeaderView", { { "background", relleno } } } });
    BarrasPlanas(Control);
}

void AplicarEstiloMarcoModal(QWidget* Control)
{
    Rectangulo(Control, { { "border", Trazo(0xFF126FA4) }, { "border-radius", Radio } });
}

void AplicarEstiloFondoNegro(QWidget* Control)
{
    Rectangulo(
        Control, { { "background", ColorEstilo(0xFF000000) }, { "border", Trazo(0xFF000000) } });
}

void AplicarEstiloFondoBlanco(QWidget* Control)
{
    Rectangulo(Control, { { "background", ColorEstilo(0xFFFFFFFF) }, { "border", Trazo(0) } });
}

void AplicarEstiloFondoTransparente(QWidget* Control)
{
    Rectangulo(Control, { { "background", ColorEstilo(0) }, { "border", Trazo(0) } });
}

void AplicarEstiloBotonGris(QWidget* Control)
{
    Rectangulo(Control,
        { { "background", ColorEstilo(0xFF6C757D) }, { "border", Trazo(0xFF545B62) },
            { "border-radius", Radio } });
}

void AplicarRellenoNegro(QWidget* Control)
{
    Rectangulo(Control, { { "background", ColorEstilo(0xFF000000) } });
}

void AplicarFondoComboAzul(QComboBox* Control)
{
    FijarReglaEstilo(Control,
        { { "background", Degradado(0xFF2388C1, 0xFF126FA4) }, { "border", Trazo(0xFF126FA4) } });
    ResaltarActualAlAbrir(Control);
}

void EnlazarGemeloAceptar(QWidget* Gemelo, const QList<QWidget*>& Rectangulos)
{
    EnlazarGemelo(
        Gemelo, Rectangulos, &AplicarEstiloBotonAceptarEnfocado, &AplicarEstiloBotonAceptar);
}

void EnlazarGemeloCancelar(QWidget* Gemelo, const QList<QWidget*>& Rectangulos)
{
    EnlazarGemelo(
        Gemelo, Rectangulos, &AplicarEstiloBotonCancelarEnfocado, &AplicarEstiloBotonCancelar);
}
