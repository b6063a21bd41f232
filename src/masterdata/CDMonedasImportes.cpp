#include "masterdata/CDMonedas.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"

namespace CDMonedas {

bool ValidarImporteCapturadoMoneda(
    const QString& Clave, const QString& Texto, const QString& TextoImporte, double Importe)
{
    QString resto = TextoImporte;
    resto.remove(u',');
    if (!Texto.isEmpty())
        resto.remove(Texto);
    if (!Clave.isEmpty())
        resto.remove(Clave);
    resto.remove(u'$').remove(u' ');
    return StrToFloat(resto) == Importe;
}

bool ValidarImporteConvertido(double TipoCambio, double Importe, double ImporteBase)
{
    return RedondearDecimalesEmpresa(ImporteBase / TipoCambio) == Importe;
}

}
