#include "core/Sesion.h"
#include "screens/PaginaVentaAgil.h"

#include "printing/DireccionBascula.h"
#include "printing/LecturaBascula.h"
#include "products/ConsultasEtiquetaLocal.h"
#include "products/PesoBascula.h"
#include "screens/AyudaVentaAgil.h"

// The agile screen's scale panel: its weight goes into the quantity of lines sold in a unit
// that uses the scale.

void TPaginaVentaAgil::PrepararBasculaAgil()
{
    const bool conBascula = !Sesion().CajaVenta().UrlBascula.trimmed().isEmpty();
    layBasculaAgil->setVisible(conBascula);
    LectorBasculaAgil->UrlBascula = Sesion().CajaVenta().UrlBascula.trimmed();
    LectorBasculaAgil->Certificado = CertificadoBascula();
    LectorBasculaAgil->TabControl1Change(TPestanaBascula::VentaAgil, conBascula);
}

void TPaginaVentaAgil::hideEvent(QHideEvent* evento)
{
    LectorBasculaAgil->TabControl1Change(TPestanaBascula::Otra, false);
    TPagina::hideEvent(evento);
}

// "Obtener Peso": one reading at once into edtBasculaAgil, while the panel shows.
void TPaginaVentaAgil::spdbtnObtenerPesoVentaAgilClick()
{
    recFondoAyudaVentaAgil->hide();
    if (!layBasculaAgil->isHidden())
        LectorBasculaAgil->CompruebaBascula();
    edtProductoVentaAgil->setFocus();
}

std::optional<double> TPaginaVentaAgil::PesoBasculaAgil() const
{
    if (layBasculaAgil->isHidden())
        return std::nullopt;
    bool ok = false;
    const double peso = edtBasculaAgil->text().trimmed().toDouble(&ok);
    if (!ok || !(peso > 0))
        return std::nullopt;
    return peso;
}

// The agile reading's own box stands for the general screen's, which is not polled here.
void TPaginaVentaAgil::imgBasculaAgilClick()
{
    const std::optional<QString> convertido = ConvertirPesoUnidad(edtBasculaAgil->text(),
        edtBasculaAgil->text(), edtProductoVentaAgil->text(),
        ConsultasEtiquetaLocal(Sesion().IdEmpresaActual(), QString(), QString(), QString()));
    if (convertido)
        edtBasculaAgil->setText(*convertido);
}
