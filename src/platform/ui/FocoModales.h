#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

// The focus around the modal panels of a window: each panel remembers the control that had the
// focus as it opened, and gets it back as it closes when the focus was left in the panel,
// nowhere, or where opening the panel had pushed it (the control was still usable).
class TFocoModales {
public:
    // Before the panel shows: the control that holds the focus now.
    void AntesDeAbrir(QWidget* Panel);
    // Once the panel took (or did not take) the focus.
    void DespuesDeAbrir(QWidget* Panel);
    // Before the panel hides: whether the focus is left to be given back.
    bool SinDueno(QWidget* Panel) const;
    // After the panel hid and the pages are usable again.
    void Devolver(QWidget* Panel, bool SinDueno);

private:
    struct TFocos {
        QPointer<QWidget> Previo;
        QPointer<QWidget> Desplazado;
    };
    std::map<QWidget*, TFocos> focos_;
};
