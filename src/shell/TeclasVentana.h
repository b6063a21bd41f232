#pragma once

#include <QObject>

class QKeyEvent;

class TfrmTovanel;

// The keys the main window handles whatever control has the focus, each on the page shown: F5
// pays the sale of the sale screen or opens the agile sale's payment drawer, F7 and F8 print the
// ticket or the delivery note from the print choice, F12 opens the user manual; on the sale screen
// the arrows move the grid's selected row; on the agile sale Enter pays from the payment drawer
// and the arrows move the selected line. Ctrl with a letter opens the side menu's
// entry of that key (AtajosMenu) while no dialog is open, or while only the till's opening waits.
class TTeclasVentana : public QObject {
public:
    explicit TTeclasVentana(TfrmTovanel* ventana);

    void FormKeyDown(int Tecla);
    void FormKeyUp(int Tecla);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Alt + letter on the agile sale runs that key's action; true when it was one.
    bool TeclaRapidaVentaAgil(const QKeyEvent& Tecla);
    // Ctrl + letter chooses the menu entry of that key; true when the menu holds it.
    bool AtajoMenu(const QKeyEvent& Tecla);
    bool ModalAbierto() const;
    // The till waits for its opening deposit and nothing covers that modal: it blocks selling,
    // not the menu's keys (an entry that sells asks for the opening again).
    bool CajaPorAbrir() const;
    // Up or Down while the sale's entry has the focus: the selected grid row moves one row.
    void MoverFilaVenta(int Paso);

    TfrmTovanel* ventana_;
};
