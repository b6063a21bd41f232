#pragma once

#include <QObject>

class TfrmTovanel;

// The keys the main window handles whatever control has the focus: F5 pays the sale, F7 and F8
// print the ticket or the delivery note from the print choice, F12 opens the user manual.
class TTeclasVentana : public QObject {
public:
    explicit TTeclasVentana(TfrmTovanel* ventana);

    void FormKeyDown(int Tecla);
    void FormKeyUp(int Tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool ModalAbierto() const;

    TfrmTovanel* ventana_;
};
