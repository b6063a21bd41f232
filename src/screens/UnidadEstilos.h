#pragma once

#include <QList>

class QAbstractButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

// The program's style procedures. Each sets its own properties in the control's style-sheet rule
// (selected by the control's name, so children keep their own look) and leaves the others as
// they are; applying one twice changes nothing and no procedure creates a widget. A rectangle
// is a plain widget or frame painted by its style sheet.
void AplicarEstiloFondoPanel(QWidget* Control);
void AplicarEstiloBotonAzul(QWidget* Control);
void AplicarTinteAzul(QAbstractButton* Control);
void AplicarTinteRojo(QAbstractButton* Control);
void AplicarEstiloEtiquetaBlanca(QLabel* Control);
void AplicarEstiloBotonAceptar(QWidget* Control);
void AplicarEstiloBotonAceptarEnfocado(QWidget* Control);
void AplicarEstiloBotonCancelar(QWidget* Control);
void AplicarEstiloBotonCancelarEnfocado(QWidget* Control);
// The white caption of a flat button drawn over a rectangle, dimmed while disabled.
void AplicarLeyendaBlanca(QPushButton* Control);
// A push button that is its own rectangle: the look of its group, the focused look of the group
// while it has the focus, and a white caption.
void AplicarEstiloBotonAceptar(QPushButton* Control);
void AplicarEstiloBotonCancelar(QPushButton* Control);
// A push button styled as above that also draws a dark 2-pixel frame while it has the focus.
void AplicarMarcoFoco(QPushButton* Control);
void AplicarFondoEdit(QWidget* Control);
void AplicarFondoEditGris(QLineEdit* Control);
void AplicarFondoMemo(QPlainTextEdit* Control);
void AplicarFondoCombo(QComboBox* Control);
void AplicarEstiloMensajeExito(QLabel* Control);
void AplicarEstiloMensajeError(QLabel* Control);
void AplicarEstiloLinea(QFrame* Control);
void AplicarEstiloEncabezadoGrid(QTableView* Control);
void AplicarEstiloMarcoModal(QWidget* Control);
void AplicarEstiloFondoNegro(QWidget* Control);
void AplicarEstiloFondoBlanco(QWidget* Control);
void AplicarEstiloFondoTransparente(QWidget* Control);
void AplicarEstiloBotonGris(QWidget* Control);
void AplicarRellenoNegro(QWidget* Control);
void AplicarFondoComboAzul(QComboBox* Control);

// Focus twins: while the keyboard twin `Gemelo` of a visible button has the focus, the first
// of `Rectangulos` that is not hidden has the focused look of its group; when the twin loses
// the focus, that rectangle gets the normal look back.
void EnlazarGemeloAceptar(QWidget* Gemelo, const QList<QWidget*>& Rectangulos);
void EnlazarGemeloCancelar(QWidget* Gemelo, const QList<QWidget*>& Rectangulos);
