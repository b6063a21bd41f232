#pragma once

#include "documents/ReglasFacturacion.h"

#include <QString>

#include <functional>

// The invoicing page's values as the logic reads them to check and send the request.
struct TFormularioFactura {
    bool GenerarHabilitado = false;
    QString RFC;
    QString Nombre;
    QString Correo;
    QString Observaciones;
    QString Calle;
    QString NoExt;
    QString NoInt;
    QString Colonia;
    QString Municipio;
    QString CP;
    QString Referencia;
    // The chosen entries: index and text of each combo.
    int MetodoPago = -1;
    QString TextoMetodoPago;
    int FormaPago = -1;
    QString TextoFormaPago;
    int RegimenFiscal = -1;
    QString TextoRegimenFiscal;
    int UsoCFDI = -1;
    QString TextoUsoCFDI;
    int RegimenesListados = 0;
};

// The receiver and the sale's notes as the page's boxes show them.
struct TReceptorFactura {
    QString RFC;
    QString Nombre;
    QString Correo;
    QString Observaciones;
    QString CP;
    QString Calle;
    QString Referencia;
    QString NoExt;
    QString NoInt;
    QString Colonia;
    QString Municipio;
    QString Ciudad;
};

enum class EComboFactura { MetodoPago, FormaPago, RegimenFiscal, UsoCFDI };

class TFacturacionEnCurso;

// What the invoicing logic shows on its page and reads from it. The page installs these when it
// is built and resets them when it goes; until then, and afterwards, nothing is shown and the
// form reads empty with "Generar" off. Main thread.
struct TGanchosPaginaFacturacion {
    // The page's invoicing in progress; null without the page, and then the logic does nothing.
    TFacturacionEnCurso* Facturacion = nullptr;
    std::function<TFormularioFactura()> Formulario = [] { return TFormularioFactura(); };
    // Shows `Texto` below the title; hiding it empties it.
    std::function<void(const QString& Texto)> MostrarMensaje = [](const QString&) {};
    std::function<void()> OcultarMensaje = [] {};
    // The missing-configuration alert.
    std::function<void()> MostrarAlerta = [] {};
    // Hides the blocks and leaves "Regresar" (the alert and message forms).
    std::function<void()> SoloRegresar = [] {};
    std::function<void(const TReceptorFactura& Receptor)> MostrarReceptor
        = [](const TReceptorFactura&) {};
    std::function<void(const QString& RFC)> MostrarRFC = [](const QString&) {};
    // Appends a line to the list of lines that cannot be invoiced and shows the list.
    std::function<void(const QString& Linea)> AgregarNoFacturable = [](const QString&) {};
    std::function<void(bool Habilitado)> HabilitarGenerar = [](bool) {};
    std::function<void(EComboFactura Combo, const ReglasFacturacion::TCombo& Datos)> LlenarCombo
        = [](EComboFactura, const ReglasFacturacion::TCombo&) {};
    std::function<void(EComboFactura Combo)> VaciarCombo = [](EComboFactura) {};
    std::function<void()> EnfocarFormaPago = [] {};
    // The keyboard on "Generar" when it can be pressed, else on "Cancelar" ("Regresar").
    std::function<void()> EnfocarBotones = [] {};
    // Back to the usable form, every box, combo and list emptied.
    std::function<void()> Restaurar = [] {};
};

TGanchosPaginaFacturacion& GanchosPaginaFacturacion();
