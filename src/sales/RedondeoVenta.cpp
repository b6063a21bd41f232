/*
 * Rounds a value by formatting it with the display mask and reading it back.
 */
#include "sales/RedondeoVenta.h"

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"

double RedondearDecimalesVenta(double Valor)
{
    return StrToFloat(FormatFloat(QString(MascaraNumero).remove(u','), Valor));
}
