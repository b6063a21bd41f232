#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A keyboard twin: a named, flat, transparent 1 x 1 button that takes the focus for a button
// whose rectangle shows it. Enter or Space clicks it once, however long the key is held.
QPushButton* CrearGemeloTeclado(QWidget* padre, const char* nombre);

// Gives the visible `boton` the keyboard twin `nombre`, which takes the focus in its place (the
// button takes none, focusing it focuses the twin): Enter or Space on the twin clicks the button
// once, and while the twin has the focus `rectangulo` (the button itself when none) shows the
// focused look of the accept group (the cancel one: `Cancelar`). The twin lives inside the button,
// so it hides and disables with it.
QPushButton* AgregarGemeloTeclado(
    QPushButton* boton, const char* nombre, bool Cancelar = false, QWidget* rectangulo = nullptr);

// Enter on `gemelo` clicks it once: a held key's repeats are swallowed, as Space's are. Twins
// made by CrearGemeloTeclado have it already.
void ClicConEnter(QPushButton* gemelo);

// A flat button with a white bold caption over its 1 x 1 keyboard twin, inside the area `area`
// that shows their style: the twin takes the focus, the area shows it. The caller sizes the area.
QWidget* CrearBotonGemelo(QWidget* padre, const char* area, const char* boton, const char* gemelo,
    const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino);
