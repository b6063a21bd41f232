/*
 * Splits a text such as "3*ABC" into a quantity and a product code. A text with fewer than two
 * parts is taken whole as the code, with quantity 1 and no look-up. Otherwise the code must be a
 * barcode of the current company, or the result asks for the code to be emptied.
 */
#include "sales/SeparacionCodigo.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"

#include <QStringList>

namespace {

bool BarcodeExiste(const QString& Codigo)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT ID FROM IdsArticulos WHERE Barcode = :PCodigo and IdEmpresa = :PEmpresa");
    consulta.ParamByName("PCodigo").SetAsString(Codigo.toUpper());
    consulta.ParamByName("PEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    return !consulta.Eof();
}

}

TCodigoSeparado SepararCodigoProducto(const QString& Texto)
{
    TCodigoSeparado r;
    // Empty parts are dropped, so "*ABC" has a single part and keeps its asterisk in the code.
    const QStringList tokens = Texto.split(u'*', Qt::SkipEmptyParts);
    if (tokens.size() < 2) {
        r.Valido = true;
        r.Cantidad = 1;
        r.Codigo = Texto;
        return r;
    }
    try {
        // Parts are read in pairs and the last one wins: "2*A*3*B" gives 3 and B, while "2*A*5"
        // gives 5 and A.
        for (qsizetype i = 0; i < tokens.size(); i += 2) {
            r.Cantidad = StrToFloat(QString(tokens[i]).remove(u','));
            if (i + 1 < tokens.size())
                r.Codigo = tokens[i + 1];
        }
        if (!BarcodeExiste(r.Codigo)) {
            r.VaciarCodigo = true;
            return r;
        }
        if (r.Cantidad == 0 || r.Codigo.isEmpty()) {
            r.Cantidad = 1;
            r.Codigo = Texto;
        } else
            r.CantidadIndicada = true;
        r.Valido = true;
    } catch (const std::exception& e) {
        r.Mensaje = NombreClase(e) + " Error al separar codigo producto : " + MensajeDe(e);
        EscribirLogExcepciones(r.Mensaje);
        r.Valido = false;
    }
    return r;
}
