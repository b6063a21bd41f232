#pragma once

#include "screens/PanelVentaAgil.h"

#include <QLineEdit>

// The overlay that takes the sale's reference; the text stays in the edit and goes into the
// header when the sale is created.
class TReferenciaVentaAgil : public TPanelVentaAgil {
public:
    TReferenciaVentaAgil();

    QLineEdit* edtReferenciaVentaAgil;
};
