#pragma once

#include "services/UServerClasses.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

// The scale readings of the sale screens and the settings page: polling while a sale screen
// shows the scale, the manual reading of the general screen and the address test. Each reading
// runs on a worker of its own that gets a copy of the connection and touches no widget; its
// result is applied on the main thread when the worker ends. At most one polling or manual
// reading is in flight. Destroying the reader stops the polling and waits for the readings,
// which the time-outs bound to about three seconds.

// The controls the readings write; a control the screen lacks stays null.
struct TControlesBascula {
    QPointer<QLineEdit> edtBascula;
    QPointer<QLineEdit> edtPesoBasculaConfig;
    QPointer<QLineEdit> edtBasculaAgil;
    QPointer<QLineEdit> edtCantidadProducto;
    QPointer<QWidget> imgBascula;
    QPointer<QWidget> spdbtnBascula;
};

enum class TPestanaBascula { VentaGeneral, VentaAgil, Otra };

// The outcome of one call of DamePeso.
struct TLecturaPeso {
    std::optional<double> Peso;
    bool SinConexion = false; // refused connection or unknown host
    QString Detalle; // the error's message
};

class TLectorBascula : public QObject {
public:
    explicit TLectorBascula(TControlesBascula controles, QObject* padre = nullptr);
    ~TLectorBascula() override;

    // The register's scale address and the trusted certificate, read at every reading.
    QString UrlBascula;
    QString Certificado;

    QTimer ComprobarBascula;

    // The timer follows the active tab: on for the general sale, on for the agile sale while
    // its scale panel shows, off elsewhere.
    void TabControl1Change(TPestanaBascula pestana, bool basculaAgilVisible);
    // One polling reading (the timer's tick).
    void CompruebaBascula();
    // The general screen's reading into its quantity box: only on the manual tab and for a
    // product sold in units (`factor`, see FactorLecturaManual). While another reading runs it
    // waits for it.
    void DamePesoImagenBasculaClick(bool pestanaManual, std::optional<double> factor);
    // The settings page's test of the address typed.
    void spdbtnBasculaClick(const QString& url);

    bool LecturaEnCurso() const { return enCurso_; }

private:
    void Lanzar(ConexionRest conexion, std::function<void(const TLecturaPeso&)> alTerminar);
    void LeerManual(double factor);
    void TerminarLectura();
    void Rearmar();
    void EstadoExito(double peso);
    void EstadoError();
    void ErrorBascula(const QString& hint);
    void ResultadoPrueba(const TLecturaPeso& lectura);

    TControlesBascula c_;
    TPestanaBascula pestana_ = TPestanaBascula::Otra;
    bool agilVisible_ = false;
    bool enCurso_ = false;
    std::optional<double> manualPendiente_;
    std::vector<QPointer<QThread>> hilos_;
};

// One DamePeso on `conexion`; never throws.
TLecturaPeso LeerPesoBascula(const ConexionRest& conexion);
