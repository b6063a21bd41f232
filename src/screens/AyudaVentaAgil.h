#pragma once

#include <QFrame>
#include <QPushButton>

#include <functional>

// The help overlay of the agile screen ("Teclas Rápidas"): one button per Alt+letter key with
// the key shown as "Alt + letter"; a click runs the same action as the key.
class TAyudaVentaAgil : public QFrame {
public:
    explicit TAyudaVentaAgil(QWidget* padre);

    // Runs the action of a help button; set by the page.
    std::function<void(char Letra)> Ejecutar;
    QPushButton* spdbtnCerrarAyudaVentaAgil;
    QWidget* recCerrarAyudaVentaAgil;

protected:
    // The close button turns black while the pointer is over it.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};
