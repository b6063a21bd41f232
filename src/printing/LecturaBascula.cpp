/*
 * Reads the weight from the scale on worker threads and shows it in the sale and settings
 * controls. A timer drives the periodic readings, a click on the scale image asks for a manual
 * one, and the settings button runs a test. Periodic and manual readings share enCurso_, so only
 * one of them runs at a time, and TerminarLectura decides what follows. Results return to the
 * reader's own thread through the finished signal, so only that thread touches the controls and
 * the state.
 */
#include "printing/LecturaBascula.h"

#include "core/Logs.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/Mensajes.h"
#include "printing/DireccionBascula.h"

#include <QDeadlineTimer>

#include <memory>

namespace {

const QString TextoError = QStringLiteral("Error...");
const QString HintUrlInvalida = QStringLiteral("Error: La Url de la báscula no es válida");
const QString ClickParaProbar = QStringLiteral("Click para probar");
const QString PesoEnBascula = QStringLiteral("Peso en báscula: ");
const QString SinConexion = QStringLiteral("No fue posible hacer la conexión con la báscula");
const QString UrlNoValida = QStringLiteral("La URL de la báscula no es válida");

// A reading may take the connect and read time-outs; the wait on close allows a margin.
constexpr int EsperaCierreMs = 5000;

// Like the two helpers after it, accepts a null control, so a reader can be built with some
// controls left out.
void Escribir(QLineEdit* edit, const QString& texto)
{
    if (edit)
        edit->setText(texto);
}

void Hint(QLineEdit* edit, const QString& hint)
{
    if (edit)
        edit->setToolTip(hint);
}

void Habilitar(QWidget* control, bool habilitado)
{
    if (control)
        control->setEnabled(habilitado);
}

}

// Runs inside the worker thread, so failures are turned into a result instead of leaving the
// thread as exceptions. A lost connection is kept apart because ResultadoPrueba words it
// differently.
TLecturaPeso LeerPesoBascula(const ConexionRest& conexion)
{
    try {
        TServerMethods1Client cliente(conexion);
        return { cliente.DamePeso(QString()), false, QString() };
    } catch (const ESinConexionRest& e) {
        return { std::nullopt, true, QString::fromUtf8(e.what()) };
    } catch (const std::exception& e) {
        return { std::nullopt, false, QString::fromUtf8(e.what()) };
    }
}

TLectorBascula::TLectorBascula(TControlesBascula controles, QObject* padre)
    : QObject(padre)
    , c_(std::move(controles))
{
    // Each tick stops the timer and the end of the reading restarts it, so 500 ms is the pause
    // between readings, not their rate.
    ComprobarBascula.setInterval(500);
    connect(&ComprobarBascula, &QTimer::timeout, this, &TLectorBascula::CompruebaBascula);
}

TLectorBascula::~TLectorBascula()
{
    ComprobarBascula.stop();
    // Waits up to 5 seconds for each thread still alive; the pointers of threads already deleted
    // are null and skipped.
    for (const QPointer<QThread>& hilo : hilos_)
        if (hilo)
            hilo->wait(QDeadlineTimer(EsperaCierreMs));
}

void TLectorBascula::TabControl1Change(TPestanaBascula pestana, bool basculaAgilVisible)
{
    pestana_ = pestana;
    agilVisible_ = basculaAgilVisible;
    // Stopped first because Rearmar only starts the timer: moving to a tab without a scale must
    // end the readings.
    ComprobarBascula.stop();
    Rearmar();
}

void TLectorBascula::Rearmar()
{
    // The quick-sale tab counts only while its scale control is visible. While a reading runs
    // nothing is started, since TerminarLectura calls this again.
    const bool muestra = pestana_ == TPestanaBascula::VentaGeneral
        || (pestana_ == TPestanaBascula::VentaAgil && agilVisible_);
    if (muestra && !enCurso_)
        ComprobarBascula.start();
}

void TLectorBascula::Lanzar(
    ConexionRest conexion, std::function<void(const TLecturaPeso&)> alTerminar)
{
    // Shared by the worker, which writes it, and the finished handler, which reads it once the
    // worker is done; no lock is needed.
    auto lectura = std::make_shared<TLecturaPeso>();
    QThread* hilo = QThread::create([conexion, lectura] { *lectura = LeerPesoBascula(conexion); });
    // With this as context the handler runs in the reader's thread, and it is dropped if the
    // reader is destroyed first.
    connect(hilo, &QThread::finished, this, [lectura, alTerminar] { alTerminar(*lectura); });
    connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    // Forgets threads that have deleted themselves, so the list does not grow with every reading.
    std::erase_if(hilos_, [](const QPointer<QThread>& h) { return h.isNull(); });
    hilos_.emplace_back(hilo);
    hilo->start();
}

void TLectorBascula::TerminarLectura()
{
    enCurso_ = false;
    // Takes the waiting click and clears it in one step, so it is served once. It goes before the
    // periodic reading, which resumes after it.
    if (const std::optional<double> factor = std::exchange(manualPendiente_, std::nullopt))
        LeerManual(*factor);
    else
        Rearmar();
}

void TLectorBascula::CompruebaBascula()
{
    ComprobarBascula.stop();
    // No restart is needed here: the reading in progress ends in TerminarLectura.
    if (enCurso_)
        return;
    // Built anew on each tick, so a changed UrlBascula or Certificado counts from the next
    // reading.
    const std::optional<ConexionRest> conexion = ConexionBascula(UrlBascula, Certificado);
    if (!conexion) {
        EstadoError();
        // An invalid address does not end the cycle; it is tried again after the next pause.
        Rearmar();
        return;
    }
    enCurso_ = true;
    Lanzar(*conexion, [this](const TLecturaPeso& lectura) {
        if (lectura.Peso)
            EstadoExito(*lectura.Peso);
        else
            EstadoError();
        TerminarLectura();
    });
}

void TLectorBascula::EstadoExito(double peso)
{
    const QString texto = FloatToStr(peso);
    Escribir(c_.edtBascula, texto);
    Hint(c_.edtBascula, QString());
    Escribir(c_.edtPesoBasculaConfig, PesoEnBascula + texto);
    // Tests the tab at the moment the answer arrives, which may differ from the one open when the
    // reading began.
    if (pestana_ == TPestanaBascula::VentaAgil && c_.edtBasculaAgil) {
        Escribir(c_.edtBasculaAgil, texto);
        Hint(c_.edtBasculaAgil, QString());
        c_.edtBasculaAgil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TLectorBascula::EstadoError()
{
    ErrorBascula(HintUrlInvalida);
    Escribir(c_.edtPesoBasculaConfig, ClickParaProbar);
    if (pestana_ == TPestanaBascula::VentaAgil && c_.edtBasculaAgil) {
        Escribir(c_.edtBasculaAgil, TextoError);
        Hint(c_.edtBasculaAgil, HintUrlInvalida);
        c_.edtBasculaAgil->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TLectorBascula::ErrorBascula(const QString& hint)
{
    Hint(c_.edtBascula, hint);
    Escribir(c_.edtBascula, TextoError);
}

void TLectorBascula::DamePesoImagenBasculaClick(bool pestanaManual, std::optional<double> factor)
{
    // Without a factor there is nothing to divide the weight by, so the click is ignored.
    if (!pestanaManual || !factor)
        return;
    ComprobarBascula.stop();
    // Only one click is remembered: a later one during the same reading replaces its factor.
    if (enCurso_)
        manualPendiente_ = factor;
    else
        LeerManual(*factor);
}

void TLectorBascula::LeerManual(double factor)
{
    const std::optional<ConexionRest> conexion = ConexionBascula(UrlBascula, Certificado);
    if (!conexion) {
        ErrorBascula(HintUrlInvalida);
        Habilitar(c_.imgBascula, true);
        Rearmar();
        return;
    }
    enCurso_ = true;
    Habilitar(c_.imgBascula, false);
    // A weight of 2.5 with factor 0.5 writes 5 as the quantity. A weight of 0 is still shown in
    // edtBascula but leaves the quantity as it was.
    Lanzar(*conexion, [this, factor](const TLecturaPeso& lectura) {
        if (lectura.Peso) {
            Escribir(c_.edtBascula, FloatToStr(*lectura.Peso));
            Hint(c_.edtBascula, QString());
            // A weight at or below 0 is no quantity.
            if (*lectura.Peso > 0)
                Escribir(c_.edtCantidadProducto, FloatToStr(*lectura.Peso / factor));
        } else
            ErrorBascula(HintUrlInvalida);
        // Must come before TerminarLectura: that call may start the waiting manual reading, which
        // disables the image again.
        Habilitar(c_.imgBascula, true);
        TerminarLectura();
    });
}

void TLectorBascula::spdbtnBasculaClick(const QString& url)
{
    if (url.isEmpty()) {
        Escribir(c_.edtPesoBasculaConfig, QStringLiteral("Campo URL no puede quedar vacío"));
        return;
    }
    if (!url.contains(u"https://")) {
        Escribir(c_.edtPesoBasculaConfig,
            QStringLiteral("URL inválida, el protocolo debe ser \"https\""));
        ErrorBascula(QStringLiteral("Error: la Url de la báscula no es válida"));
        return;
    }
    // Tests the address passed in, not UrlBascula, so one that is not yet in use can be tried.
    const std::optional<ConexionRest> conexion = ConexionBascula(url, Certificado);
    if (!conexion) {
        Escribir(c_.edtBascula, TextoError);
        Hint(c_.edtBascula, QStringLiteral("Error: ") + UrlNoValida);
        Escribir(c_.edtPesoBasculaConfig, QStringLiteral("Error... ") + UrlNoValida);
        ShowMessage(UrlNoValida);
        return;
    }
    // The test neither sets enCurso_ nor ends in TerminarLectura, so it can run beside a periodic
    // reading. The disabled button is what prevents a second test.
    Habilitar(c_.spdbtnBascula, false);
    Lanzar(*conexion, [this](const TLecturaPeso& lectura) { ResultadoPrueba(lectura); });
}

void TLectorBascula::ResultadoPrueba(const TLecturaPeso& lectura)
{
    // Enabled before the outcome is examined, so every path below leaves the button usable.
    Habilitar(c_.spdbtnBascula, true);
    if (lectura.Peso) {
        Hint(c_.edtBascula, QString());
        Escribir(c_.edtPesoBasculaConfig, PesoEnBascula + FloatToStr(*lectura.Peso));
        Escribir(c_.edtBascula, FloatToStr(*lectura.Peso));
        return;
    }
    Escribir(c_.edtBascula, TextoError);
    // Only a lost connection opens a message box; any other failure goes to the log with its
    // detail.
    if (lectura.SinConexion) {
        Hint(c_.edtBascula, QStringLiteral("Error: ") + SinConexion);
        Escribir(c_.edtPesoBasculaConfig, QStringLiteral("Error... ") + SinConexion);
        ShowMessage(SinConexion + u'.');
    } else
        EscribirLogExcepciones(QStringLiteral("Error al probar la báscula: ") + lectura.Detalle);
}
