/*
 * Ties the sale page to the scale reader. The constructor builds the weight controls, hands them
 * to Lector together with the page's quantity field, and then watches the page's events. Showing
 * the page takes the register's scale settings again and lets Lector poll; hiding it reports
 * another tab to Lector. Both weighing buttons, and Alt+J through btnBascula, end in the same
 * manual reading.
 */
#include "screens/BasculaVentas.h"

#include "core/Sesion.h"
#include "printing/DireccionBascula.h"
#include "printing/LecturaBascula.h"
#include "products/ConsultasEtiquetaLocal.h"
#include "products/PesoBascula.h"
#include "screens/PaginaVentas.h"
#include "screens/UnidadEstilos.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QStackedWidget>
#include <QStyle>

TBasculaVentas::TBasculaVentas(TPaginaVentas& pagina, QHBoxLayout* fila)
    : QObject(&pagina)
    , pagina_(pagina)
{
    // The controls must exist before their pointers are copied into `controles`, and Lector before
    // the event filter is installed, since a Show or Hide of the page uses it at once.
    CrearControles(fila);
    TControlesBascula controles;
    controles.edtBascula = edtBascula;
    controles.edtCantidadProducto = pagina.edtCantidadProducto;
    controles.imgBascula = imgBascula;
    Lector = new TLectorBascula(controles, this);
    for (QPushButton* boton : { imgBascula, btnBascula })
        connect(boton, &QPushButton::clicked, this, [this] { DamePesoImagenBasculaClick(); });
    pagina.installEventFilter(this);
}

void TBasculaVentas::CrearControles(QHBoxLayout* fila)
{
    edtBascula = CrearControl<QLineEdit>(&pagina_, "edtBascula");
    edtBascula->setReadOnly(true);
    edtBascula->setFixedWidth(110);
    // The box starts with the error text, so it shows no weight that was never read.
    edtBascula->setText(QStringLiteral("Error..."));
    edtBascula->setToolTip(QStringLiteral("Error: La Url de la báscula no es válida"));
    AplicarFondoEdit(edtBascula);
    imgBascula = CrearControl<QPushButton>(&pagina_, "imgBascula");
    imgBascula->setIcon(pagina_.style()->standardIcon(QStyle::SP_ArrowDown));
    imgBascula->setFlat(true);
    btnBascula = CrearControl<QPushButton>(&pagina_, "btnBascula", QStringLiteral("Pesar"));
    btnBascula->setShortcut(QKeySequence(QStringLiteral("Alt+J")));
    for (QWidget* control :
        std::initializer_list<QWidget*> { edtBascula, imgBascula, btnBascula }) {
        control->setFocusPolicy(Qt::NoFocus);
        fila->addWidget(control);
    }
}

void TBasculaVentas::PrepararBascula()
{
    // Trimmed, so an address of blanks alone counts as no scale. It has to be stored before
    // UsarBascula is asked below, which looks at Lector's copy.
    Lector->UrlBascula = Sesion().CajaVenta().UrlBascula.trimmed();
    Lector->Certificado = CertificadoBascula();
    // A register without a scale shows no weight box and is never polled.
    const bool conBascula = UsarBascula();
    for (QWidget* control :
        std::initializer_list<QWidget*> { edtBascula, imgBascula, btnBascula })
        control->setVisible(conBascula);
    // Visibility is checked because this method is public and can run while the page is hidden; a
    // hidden page or a register without a scale gives Otra.
    Lector->TabControl1Change(pagina_.isVisible() && conBascula ? TPestanaBascula::VentaGeneral
                                                                : TPestanaBascula::Otra,
        false);
}

bool TBasculaVentas::UsarBascula() const
{
    return !Lector->UrlBascula.isEmpty();
}

void TBasculaVentas::DamePesoImagenBasculaClick()
{
    const bool manual = pagina_.TabControl2->currentWidget() == pagina_.tbitemManual;
    const QString producto = pagina_.edtElementoABuscar->text();
    // Past this point `manual` is true and there is a product text.
    if (!manual || producto.isEmpty())
        return;
    // The factor is worked out at each click from the product and unit then on screen. It may be
    // empty, and is handed to Lector as it is.
    const std::optional<double> factor
        = FactorLecturaManual(producto, pagina_.lblClaveUnidadProducto->text(),
            ConsultasEtiquetaLocal(Sesion().IdEmpresaActual(), QString(), QString(), QString()));
    Lector->DamePesoImagenBasculaClick(manual, factor);
}

bool TBasculaVentas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The settings are read at every show, so a changed register takes effect when the page is
    // next opened.
    if (evento->type() == QEvent::Show)
        PrepararBascula();
    else if (evento->type() == QEvent::Hide)
        Lector->TabControl1Change(TPestanaBascula::Otra, false);
    return QObject::eventFilter(objeto, evento);
}
