/*
 * Turns key events from the whole application into actions on the main window's pages. An event
 * filter sees a key before its control does; Alt and Ctrl letters are tried first and swallow the
 * press when they run something, while other keys go to FormKeyDown or FormKeyUp and still reach
 * the control. F5, F7, F8 and Escape act on press; F12, the arrows and the Enter that pays act on
 * release. Enter's press can mark the agile page through EnterEnTipoCambioAgil, ahead of the
 * release that calls PagarConEnter.
 */
#include "shell/TeclasVentana.h"

#include "core/Configuracion.h"
#include "platform/ui/FondoFlotante.h"
#include "screens/AtajosMenu.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelValorTipoCambio.h"
#include "screens/RejillaVenta.h"
#include "shell/unidadTovanel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <algorithm>

TTeclasVentana::TTeclasVentana(TfrmTovanel* ventana)
    : QObject(ventana)
    , ventana_(ventana)
{
    // Installed on the application, not on the window, because a focused child would otherwise
    // receive its keys first and could consume them. The window is this object's parent, so the
    // filter ends with it.
    qApp->installEventFilter(this);
}

bool TTeclasVentana::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
        return false;
    // Null when the receiver is no widget, such as the native window object that Qt also sends
    // keys to. A null differs from destino, so the test below stops before it calls
    // control->window().
    const auto* control = qobject_cast<QWidget*>(objeto);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Each key once: at the control that has the focus (the window without one), not again as
    // it travels up to the parents.
    QWidget* destino = QApplication::focusWidget() ? QApplication::focusWidget() : ventana_;
    // A control in another top-level window, such as a message box, keeps its keys to itself.
    // Repeats of a held key are left out too, so holding Down moves the row one step through this
    // class.
    if (control != destino || control->window() != ventana_ || tecla->isAutoRepeat())
        return false;
    // The shortcuts are tried on press alone; the letter's release goes on to FormKeyUp, which has
    // no action for letters.
    if (tipo == QEvent::KeyPress && (TeclaRapidaVentaAgil(*tecla) || AtajoMenu(*tecla)))
        return true;
    if (tipo == QEvent::KeyPress)
        FormKeyDown(tecla->key());
    else
        FormKeyUp(tecla->key());
    return false;
}

bool TTeclasVentana::TeclaRapidaVentaAgil(const QKeyEvent& Tecla)
{
    TPaginaVentaAgil* agil = ventana_->tbiVentaAgil;
    // The comparison is exact, so Alt with Shift or Ctrl added does not count.
    if (Tecla.modifiers() != Qt::AltModifier || Tecla.key() < Qt::Key_A || Tecla.key() > Qt::Key_Z
        || ventana_->TabControl1->currentWidget() != agil)
        return false;
    // Qt numbers its letter keys in sequence, so Key_C gives 'a' + 2 = 'c'. A false from the page
    // lets the key go on to the focused control.
    return agil->TeclaRapida(char('a' + (Tecla.key() - Qt::Key_A)));
}

bool TTeclasVentana::AtajoMenu(const QKeyEvent& Tecla)
{
    QTreeWidget* menu = ventana_->treViewMenu;
    if (!menu || Tecla.modifiers() != Qt::ControlModifier || Tecla.key() < Qt::Key_A
        || Tecla.key() > Qt::Key_Z)
        return false;
    // The waiting till opening lifts both blocks, the open dialog and the disabled pages; in any
    // other state either one is enough to refuse the key.
    if (!CajaPorAbrir() && (ModalAbierto() || !ventana_->TabControl1->isEnabled()))
        return false;
    const char letra = char('a' + (Tecla.key() - Qt::Key_A));
    const auto atajo = std::find_if(AtajosMenu().begin(), AtajosMenu().end(),
        [letra](const TAtajoMenu& a) { return a.Letra == letra; });
    if (atajo == AtajosMenu().end())
        return false;
    // Searched by text at any depth of the tree and without regard to case. An entry absent from
    // the menu gives an empty list, and the key is then not consumed.
    const QList<QTreeWidgetItem*> entradas = menu->findItems(
        QString::fromUtf8(atajo->Entrada), Qt::MatchFixedString | Qt::MatchRecursive);
    if (entradas.isEmpty())
        return false;
    // As a choice in the menu: its selection opens the entry.
    menu->setCurrentItem(entradas.first());
    return true;
}

bool TTeclasVentana::CajaPorAbrir() const
{
    // isHidden reads the panel's own flag, while isVisible also needs its parents to be shown.
    // recDepositos is tested first because it may be null.
    return ventana_->recDepositos && ventana_->recDepositos->AbreCaja()
        && ventana_->RecValorTipoCambio->isHidden()
        && !ventana_->rectFondoProgressDialog->isVisible();
}

bool TTeclasVentana::ModalAbierto() const
{
    return ventana_->trectFondoFlotante->HitTest()
        || ventana_->rectFondoProgressDialog->isVisible();
}

void TTeclasVentana::FormKeyDown(int Tecla)
{
    TPaginaVentas* ventas = ventana_->tbitemMainPos;
    TPaginaVentaAgil* agil = ventana_->tbiVentaAgil;
    const QWidget* pagina = ventana_->TabControl1->currentWidget();
    switch (Tecla) {
    case Qt::Key_F5:
        // F5 pays the sale of the page shown. Behind a dialog the sale buttons stay enabled but
        // must not be reachable.
        if (ModalAbierto())
            break;
        // Both buttons must be enabled, though just the second is clicked: F5 does nothing while
        // products cannot be added.
        if (pagina == ventas && ventas->spdbtnAgregarProducto->isEnabled()
            && ventas->spdbtnConfirmarVenta->isEnabled()) {
            ventas->spdbtnConfirmarVenta->click();
            // The payment focuses its first input as it opens; the keys stay inside it.
            if (!ventas->trectCatalogoDinamico->isAncestorOf(QApplication::focusWidget()))
                ventas->trectCatalogoDinamico->setFocus();
        } else if (pagina == agil)
            agil->TeclaRapida('a');
        break;
    case Qt::Key_F7:
        // Visibility stands in for a page test, since a child of a page that is not shown is not
        // visible either.
        if (ventas->trectImprimeRemisionTicket->isVisible())
            ventas->spdbtnImpresionTicket->click();
        break;
    case Qt::Key_F8:
        if (ventas->trectImprimeRemisionTicket->isVisible())
            ventas->spdbtnImprimirRemision->click();
        break;
    case Qt::Key_Escape:
        // The agile screen's key list is an overlay without focus of its own.
        if (pagina == agil && agil->recFondoAyudaVentaAgil->isVisible())
            agil->spdbtnCerrarAyudaVentaAgilClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An Enter that confirms an exchange rate must not also pay the agile sale on release;
        // the rate asked over another page leaves the agile sale alone.
        if (pagina == agil && QApplication::focusWidget()
            && QApplication::focusWidget()->objectName() == QLatin1String("edtTipoCambio"))
            agil->EnterEnTipoCambioAgil = true;
        break;
    default:
        break;
    }
}

void TTeclasVentana::FormKeyUp(int Tecla)
{
    // Handled before the page tests, so F12 works on whichever page is shown. A blank address in
    // the configuration opens nothing.
    if (Tecla == Qt::Key_F12) {
        const QString manual = LeerValorConfiguracion("UrlManual").trimmed();
        if (!manual.isEmpty())
            ventana_->AbrirUrl(manual);
        return;
    }
    if (ventana_->TabControl1->currentWidget() == ventana_->tbitemMainPos) {
        if (Tecla == Qt::Key_Up || Tecla == Qt::Key_Down)
            MoverFilaVenta(Tecla == Qt::Key_Up ? -1 : 1);
        return;
    }
    TPaginaVentaAgil* agil = ventana_->tbiVentaAgil;
    if (ventana_->TabControl1->currentWidget() != agil)
        return;
    // Enter goes to the page without the dialog test that the arrows need, because it pays from
    // the payment drawer.
    if (Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter)
        agil->PagarConEnter();
    else if (Tecla == Qt::Key_Up && !ModalAbierto())
        agil->MoverSeleccion(-1);
    else if (Tecla == Qt::Key_Down && !ModalAbierto())
        agil->MoverSeleccion(1);
}

void TTeclasVentana::MoverFilaVenta(int Paso)
{
    TPaginaVentas* ventas = ventana_->tbitemMainPos;
    const QWidget* foco = QApplication::focusWidget();
    // The arrows count just in these entry fields. With the focus elsewhere, for instance in the
    // grid, the key is left to that control, so the row does not move twice.
    const std::initializer_list<const QWidget*> captura = { ventas->edtCodigoEscaner,
        ventas->edtElementoABuscar, ventas->cbUnidadProducto, ventas->edtCantidadProducto,
        ventas->edtPrecioManual, ventas->memObservacionesDetalleVenta };
    if (!foco || std::find(captura.begin(), captura.end(), foco) == captura.end())
        return;
    TRejillaVenta* rejilla = ventas->strgrdDatosVenta;
    const int fila = rejilla->FilaSeleccionada();
    const int destino = fila + Paso;
    // With three rows, Down on row 2 gives 3 and Up on row 0 gives -1; both are ignored, so the
    // selection does not wrap round. A negative current row stops here as well.
    if (fila < 0 || destino < 0 || destino >= rejilla->model()->rowCount())
        return;
    rejilla->selectRow(destino);
    rejilla->scrollTo(rejilla->model()->index(destino, 0));
}
