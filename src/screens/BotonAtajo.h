#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// A screen button with a keyboard accelerator ("&Consultar"): the rectangle holds the speed
// button, its focusable keyboard twin and the plain label that stands in for both while a dialog
// covers the screen, so no accelerator or twin works behind it.
struct TBotonAtajo {
    QWidget* Rectangulo = nullptr;
    QPushButton* Boton = nullptr;
    QPushButton* Gemelo = nullptr;
    QLabel* Etiqueta = nullptr;

    // True: the button and its twin work and the label hides; false: the reverse.
    void Activar(bool Visible) const;
    // Runs `Accion` on a click of the button or of its twin.
    void AlPulsar(QWidget* Contexto, const std::function<void()>& Accion) const;
};

// The names are those of the rectangle, the button, its twin (nullptr: none, the screen keeps a
// shared twin elsewhere) and the label; `Texto` carries the accelerator. The rectangle has the
// accept look (the cancel look when `Cancelar`), focused while its twin has the focus.
TBotonAtajo CrearBotonAtajo(QWidget* Padre, const char* Rectangulo, const char* Boton,
    const char* Gemelo, const char* Etiqueta, const QString& Texto, bool Cancelar = false);

// The names of one button of a group: its rectangle, its button and its label.
struct TNombresAtajo {
    const char* Rectangulo;
    const char* Boton;
    const char* Etiqueta;
};

// The manager-mode buttons of a returns page, without keyboard twins, 170 wide in `Fila`:
// "&Modo Gerente", then "Cerrar &Modo Gerente" and the reprint (`TextoReimprimir`), which start
// hidden. A click of the first two runs `Abrir` or `Cerrar` as they are at that moment, when set.
struct TBotonesGerente {
    TBotonAtajo Abrir;
    TBotonAtajo Cerrar;
    TBotonAtajo Reimprimir;
};
TBotonesGerente CrearBotonesGerente(QWidget* Padre, QBoxLayout* Fila, const TNombresAtajo& Abrir,
    const TNombresAtajo& Cerrar, const TNombresAtajo& Reimprimir,
    const std::function<void()>& AccionAbrir, const std::function<void()>& AccionCerrar,
    const QString& TextoReimprimir = QStringLiteral("Reimprimir Ticket"));
