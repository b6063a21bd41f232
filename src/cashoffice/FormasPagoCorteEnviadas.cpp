/*
 * Records in IdsControl how far each payment-form total of a cut sale has got on its way to the
 * central cut. MarcarEnvio is meant to run before the call; afterwards MarcarAceptado replaces
 * that mark or QuitarEnvio removes it, so a mark still found later means the answer was never
 * read. Accepted totals also raise a separate count per central cut and form, which outlives the
 * marks. Olvidar clears the marks of an order once they are no longer needed.
 */
#include "cashoffice/FormasPagoCorteEnviadas.h"

#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Consulta.h"

namespace {

// The kind of a mark row of one total: accepted, or its call out.
enum class MarcaTotal { Aceptado, Envio };

// A mark row: the central cut, the kind and the currency kind in Descripcion, the form in Valor,
// the order number in ValorFechaSincronizacion.
QString Clave(int idCorteServidor, bool extranjera, MarcaTotal marca = MarcaTotal::Aceptado)
{
    // For central cut 12 the four keys are "FormaPagoCorte 12", "FormaPagoCorteExtranjera 12",
    // "FormaPagoCorteEnvio 12" and "FormaPagoCorteEnvioExtranjera 12". Stored marks are found by
    // exact text, so a change here would orphan the existing ones.
    const QString tipo = marca == MarcaTotal::Envio ? QStringLiteral("FormaPagoCorteEnvio")
                                                    : QStringLiteral("FormaPagoCorte");
    return tipo + (extranjera ? QStringLiteral("Extranjera ") : QStringLiteral(" "))
        + QString::number(idCorteServidor);
}

// The count row of a central cut's form: the count in Valor, the form in
// ValorFechaSincronizacion.
QString ClaveCuentaFormas(int idCorteServidor)
{
    // This text differs from the keys of the marks, so deleting marks leaves the count alone.
    return "FormasPagoCorteAceptadas " + QString::number(idCorteServidor);
}

// The mark's key of that total.
void Enlazar(TConsulta& c, const FormasPagoCorteEnviadas::TTotalCorte& total,
    MarcaTotal marca = MarcaTotal::Aceptado)
{
    // The three parameters identify one total together with its kind. The statements that look up,
    // insert and delete a mark all bind them here, so they agree on the same row.
    c.ParamByName("PDescripcion")
        .SetAsString(Clave(total.IdCorteCajaServidor, total.Extranjera, marca));
    c.ParamByName("PIdFormaPago").SetAsInteger(total.IdFormaPago);
    c.ParamByName("PNumeroOrden").SetAsString(total.NumeroOrden);
}

bool TotalMarcado(const FormasPagoCorteEnviadas::TTotalCorte& total, MarcaTotal marca)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Marcas FROM IdsControl WHERE Descripcion = :PDescripcion AND Valor = "
        ":PIdFormaPago AND ValorFechaSincronizacion = :PNumeroOrden");
    Enlazar(c, total, marca);
    c.Open();
    return c.FieldByName("Marcas").AsInteger() > 0;
}

void MarcarTotal(const FormasPagoCorteEnviadas::TTotalCorte& total, MarcaTotal marca)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) "
        "VALUES(:PDescripcion, :PIdFormaPago, :PNumeroOrden)");
    Enlazar(c, total, marca);
    c.ExecSQL();
}

void QuitarMarcaTotal(const FormasPagoCorteEnviadas::TTotalCorte& total, MarcaTotal marca)
{
    TConsulta c(DatosBrivalaVR(),
        "DELETE FROM IdsControl WHERE Descripcion = :PDescripcion AND Valor = :PIdFormaPago AND "
        "ValorFechaSincronizacion = :PNumeroOrden");
    Enlazar(c, total, marca);
    c.ExecSQL();
}

// Tries to raise the existing count first and inserts a row starting at 1 when there was none to
// update. National and foreign totals of a form share that row.
void ContarAceptado(int idCorteServidor, int idFormaPago)
{
    const auto enlazar = [&](TConsulta& c) {
        // Here the form sits in ValorFechaSincronizacion, the column that holds the order number
        // in a mark row, and is bound as text; Valor is taken by the count.
        c.ParamByName("PDescripcion").SetAsString(ClaveCuentaFormas(idCorteServidor));
        c.ParamByName("PIdFormaPago").SetAsString(QString::number(idFormaPago));
    };
    TConsulta suma(DatosBrivalaVR(),
        "UPDATE IdsControl SET Valor = Valor + 1 WHERE Descripcion = :PDescripcion AND "
        "ValorFechaSincronizacion = :PIdFormaPago");
    enlazar(suma);
    if (suma.ExecSQL() > 0)
        return;
    TConsulta alta(DatosBrivalaVR(),
        "INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) "
        "VALUES(:PDescripcion, 1, :PIdFormaPago)");
    enlazar(alta);
    alta.ExecSQL();
}

}

namespace FormasPagoCorteEnviadas {

bool Aceptado(const TTotalCorte& total)
{
    return TotalMarcado(total, MarcaTotal::Aceptado);
}

void MarcarAceptado(const TTotalCorte& total)
{
    // The three steps go in one transaction. If it stopped halfway, the total could be left
    // without any mark and be sent again, or be marked but not counted, and the comparison with
    // the central count would be off. It does not check for an earlier accepted mark, so a second
    // call for the same total would count it twice.
    EnTransaccion([&] {
        QuitarMarcaTotal(total, MarcaTotal::Envio);
        MarcarTotal(total, MarcaTotal::Aceptado);
        ContarAceptado(total.IdCorteCajaServidor, total.IdFormaPago);
    });
}

void MarcarEnvio(const TTotalCorte& total)
{
    // A retry may find the mark of an earlier unanswered call still there; it is kept and no
    // second row is added.
    if (!TotalMarcado(total, MarcaTotal::Envio))
        MarcarTotal(total, MarcaTotal::Envio);
}

void QuitarEnvio(const TTotalCorte& total)
{
    QuitarMarcaTotal(total, MarcaTotal::Envio);
}

bool EnvioSinRespuesta(const TTotalCorte& total)
{
    return TotalMarcado(total, MarcaTotal::Envio);
}

int AceptadosDeForma(int IdCorteCajaServidor, int IdFormaPago)
{
    // The count is shared by all the sales of that central cut, so it is to be compared with the
    // central number of totals for the form, not with those of one order.
    TConsulta c(DatosBrivalaVR(),
        "SELECT SUM(Valor) AS Cuenta FROM IdsControl WHERE Descripcion = :PDescripcion AND "
        "ValorFechaSincronizacion = :PIdFormaPago");
    c.ParamByName("PDescripcion").SetAsString(ClaveCuentaFormas(IdCorteCajaServidor));
    c.ParamByName("PIdFormaPago").SetAsString(QString::number(IdFormaPago));
    c.Open();
    return c.FieldByName("Cuenta").AsInteger();
}

void Olvidar(int IdCorteCajaServidor, const QString& NumeroOrden)
{
    // Covers both currency kinds and both mark kinds, so no pending call of the order is left
    // behind either. The form is not part of the condition, which is why one statement clears all
    // of them.
    TConsulta c(DatosBrivalaVR(),
        "DELETE FROM IdsControl WHERE Descripcion IN (:PNacional, :PExtranjera, :PEnvio, "
        ":PEnvioExtranjera) AND ValorFechaSincronizacion = :PNumeroOrden");
    c.ParamByName("PNacional").SetAsString(Clave(IdCorteCajaServidor, false));
    c.ParamByName("PExtranjera").SetAsString(Clave(IdCorteCajaServidor, true));
    c.ParamByName("PEnvio").SetAsString(Clave(IdCorteCajaServidor, false, MarcaTotal::Envio));
    c.ParamByName("PEnvioExtranjera")
        .SetAsString(Clave(IdCorteCajaServidor, true, MarcaTotal::Envio));
    c.ParamByName("PNumeroOrden").SetAsString(NumeroOrden);
    c.ExecSQL();
}

}
