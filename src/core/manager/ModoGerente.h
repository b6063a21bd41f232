#pragma once

#include <QString>

#include <functional>

// Manager mode and the manager key.

// The stored form of a manager key: Base64 of the SHA-256 of the SHA-1 of the text's UTF-8
// bytes ("abc" -> "LI4GXXZAllcs2nvQkjcQoY4bKYW/G5GLb+DAohqn+Lk="). Keys are compared in this form.
QString CifrarTexto(const QString& CadenaACifrar);

// Manager mode: whether it is open and which screen's dialog asked for it. Entrar applies what
// opening shows on the frame; Salir undoes all of it and is the only way out, whatever the road.
class TModoGerente {
public:
    bool ModoGerenteActivo() const { return activo_; }
    int CodigoPantallaGerente() const { return codigo_; }

    // The screen dialog was opened for that screen.
    void PedirPantalla(int Codigo) { codigo_ = Codigo; }

    // Installed by the owner of the frame: what opening shows (the strip, the toolbar tint),
    // called with true, and puts back, with false; and the close steps of every screen.
    std::function<void(bool)> Marco;
    std::function<void()> CerrarPantallas;

    void Entrar();
    // Runs the close steps of every screen, or only Cierre when a screen closes its own mode,
    // while the flag still says the mode was open; then the frame goes back, the screen code to 0
    // (kept when ConservarPantalla) and the flag is cleared.
    void Salir(const std::function<void()>* Cierre = nullptr, bool ConservarPantalla = false);

private:
    bool activo_ = false;
    int codigo_ = 0;
};
