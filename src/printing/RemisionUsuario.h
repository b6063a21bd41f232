#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The heading of the delivery note: the company name, RFC, tax regime, postal code, telephone and
// two address lines, the observations and the logo.
struct TEncabezadoRemision {
    QStringList Lineas = QStringList(7, QString());
    QString Observaciones;
    QImage Logo;
};

// The signed-in user's delivery-note heading, loaded from his settings row at sign-in and by the
// settings page (CDConfiguracion::CargaMetodosDeImpresion), forgotten at sign-out; the
// delivery-note page and its A4 report print it.
class TRemisionUsuario {
public:
    const TEncabezadoRemision& Encabezado() const { return encabezado_; }

    // The non-empty `Lineas` replace those held, by position; the observations replace the
    // previous ones, so that loading twice does not repeat them.
    void Cargar(const QStringList& Lineas, const QString& Observaciones);
    void CargarLogo(const QImage& Logo);
    // Back to an empty heading.
    void Olvidar();

private:
    TEncabezadoRemision encabezado_;
};

TRemisionUsuario& RemisionUsuario();
