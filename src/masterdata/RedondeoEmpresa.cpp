#include "masterdata/RedondeoEmpresa.h"

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"

QString TextoDecimalesEmpresa(double Valor)
{
    return FormatFloat(QString(MascaraNumero).remove(u','), Valor);
}

double RedondearDecimalesEmpresa(double Valor)
{
    return StrToFloat(TextoDecimalesEmpresa(Valor));
}
