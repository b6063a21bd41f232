#pragma once

#include <QObject>

class QLabel;
class QPushButton;
class TfrmTovanel;

// The menu drawer (MenuTovanel): opened and closed by the toolbar's btnMuestraMenu, laid along
// the window's left edge below the toolbar whatever the window's size, and showing whether the
// computer is online each time it opens. While the till waits for its opening deposit the button
// is reached through the modal's background, so the cashier can still leave.
class TCajonMenu : public QObject {
public:
    explicit TCajonMenu(TfrmTovanel* ventana);

    static constexpr unsigned ColorConectado = 0xFF32CD32;
    static constexpr unsigned ColorDesconectado = 0xFF808080;

    void btnMuestraMenuClick();
    // The internet check runs on a worker; the indicator is painted when it answers.
    void ActualizarConexion();
    void PintarConexion(bool Conectado);
    unsigned ColorConexion() const { return color_; }

    QPushButton* btnMuestraMenu;
    QLabel* cirEstatusConexion;
    QLabel* lblEstatusConexion;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colocar();
    // A press on the floating background over this button while the till waits to be opened.
    bool BotonBajoFondo(const QEvent* evento) const;

    TfrmTovanel* ventana_;
    unsigned color_ = ColorDesconectado;
};
