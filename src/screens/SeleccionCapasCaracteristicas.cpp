/*
 * Turns stock layers and variants into grid rows, and judges the rows the user has filled in.
 * FilaTomada decides which rows count, and the stock check, the expiry question and the component
 * quantities build on it. Questions and refusals come back as text, where an empty string means
 * there is nothing to say. The column flags that FilaCapa sets are of the type MedidasModal takes
 * to size the modal. No state is kept between calls.
 */
#include "screens/SeleccionCapasCaracteristicas.h"

#include "platform/rtl/Fechas.h"
#include "platform/rtl/Numeros.h"
#include "products/CDProductosCaracteristicas.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums compared at nine decimals, so 0.1 + 0.2 matches 0.3.
bool Iguales(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// The lot's expiry date as stored ("dd/mm/yyyy hh:nn:ss"); none when empty or unreadable.
QDate FechaCaducidad(const TCapa& Capa)
{
    const QString texto = Capa.FechaHotaCaducidad.trimmed();
    if (texto.isEmpty())
        return {};
    // A date that cannot be parsed becomes an invalid QDate, which PreguntaLotesCaducados skips,
    // so such a lot raises no question.
    try {
        return StrToDateTimeSqlLite(texto).date();
    } catch (const std::exception&) {
        return {};
    }
}

}

bool FilaTomada(const TFilaSeleccion& Fila, bool ModoSerie)
{
    return ModoSerie ? Fila.Marcada : Fila.Cantidad > 0;
}

bool ValidarExistenciasCapasSeleccion(const std::vector<TFilaSeleccion>& Filas, bool ModoSerie)
{
    // Asking for exactly the stock passes: with 3 in stock, 3 is accepted and 3.5 is not. An empty
    // list passes too, so having no rows must be caught separately.
    return std::none_of(Filas.begin(), Filas.end(), [&](const TFilaSeleccion& f) {
        return FilaTomada(f, ModoSerie) && f.Existencia < f.Cantidad;
    });
}

QString PreguntaLotesCaducados(
    const ACapa& Capas, const std::vector<TFilaSeleccion>& Filas, bool ModoSerie, QDate Hoy)
{
    QStringList lotes;
    // Capas and Filas are paired by index, and the loop stops at the end of the shorter one.
    for (size_t i = 0; i < Capas.size() && i < Filas.size(); ++i) {
        const TCapa& c = Capas[i];
        if (!FilaTomada(Filas[i], ModoSerie) || c.NumeroLote.trimmed().isEmpty())
            continue;
        const QDate caducidad = FechaCaducidad(c);
        // The comparison is strict and ignores the time of day: with Hoy on the 10th, a lot that
        // expired on the 9th is listed and one expiring on the 10th is not.
        if (caducidad.isValid() && caducidad < Hoy)
            lotes << "El lote " + c.NumeroLote.trimmed() + " caducó el "
                    + caducidad.toString(QStringLiteral("dd/MM/yyyy")) + ".";
    }
    if (lotes.isEmpty())
        return {};
    return lotes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n¿Desea venderlo de todos modos?");
}

QString MensajeSinFilas(bool ModoSerie)
{
    return ModoSerie ? QStringLiteral("Seleccione al menos un registro del grid.")
                     : QStringLiteral("La cantidad a registrar debe ser mayor a 0.");
}

TCantidadesComponente CantidadesComponente(
    const std::vector<TFilaSeleccion>& Filas, bool ModoSerie, bool Capas, double Requerida)
{
    TCantidadesComponente r { std::vector<double>(Filas.size(), 0.0), {} };
    bool contada = false;
    double suma = 0;
    for (size_t i = 0; i < Filas.size(); ++i) {
        // In lot mode a row with quantity 0 still counts, so leaving all rows at 0 is normally
        // reported as a wrong sum, and the no-rows message appears only when Filas is empty.
        const bool cuenta = Capas && !ModoSerie ? true : FilaTomada(Filas[i], ModoSerie);
        if (!cuenta)
            continue;
        contada = true;
        r.Surtidas[i] = Filas[i].Cantidad;
        suma += Filas[i].Cantidad;
    }
    // With Requerida 5, quantities 2 and 3 are accepted as they are, while 2 and 2 add up to 4 and
    // give the "menor" message.
    if (!contada)
        r.Mensaje = MensajeSinFilas(ModoSerie);
    else if (!Iguales(suma, Requerida))
        r.Mensaje = QStringLiteral("La suma de las cantidades agregadas es %1 a la cantidad de "
                                   "producto que se debe surtir.")
                        .arg(suma > Requerida ? "mayor" : "menor");
    // A refusal also clears the quantities already copied, so no partial result reaches the
    // caller.
    if (!r.Mensaje.isEmpty())
        std::fill(r.Surtidas.begin(), r.Surtidas.end(), 0.0);
    return r;
}

TFilaCapaGrid FilaCapa(const TCapa& Capa, double Factor)
{
    // All 15 cells exist from the start, so those of a group the layer lacks stay empty and the
    // others keep their fixed positions.
    TFilaCapaGrid fila { QStringList(15), {} };
    QStringList& c = fila.Celdas;
    TColumnasCapas& v = fila.Columnas;
    // Marca starts out equal to Serie, but a lot or a pedimento below clears it. A layer with both
    // a serial and a lot therefore shows both groups of columns and is taken by quantity, not by
    // tick.
    v.Marca = v.Serie = !Capa.NumeroSerie.isEmpty();
    if (v.Serie) {
        c[0] = "False";
        c[1] = Capa.NumeroSerie;
    }
    v.Lote = !Capa.NumeroLote.isEmpty();
    if (v.Lote) {
        v.Marca = false;
        c[2] = Capa.NumeroLote.trimmed();
        c[3] = Capa.FechaHoraFabricacion.trimmed();
        c[4] = Capa.FechaHotaCaducidad.trimmed();
    }
    v.Pedimento = !Capa.NumeroPedimento.trimmed().isEmpty();
    if (v.Pedimento) {
        v.Marca = false;
        c[5] = Capa.NumeroPedimento.trimmed();
        c[6] = Capa.FechaHoraPedimento.trimmed();
        c[7] = QString::number(Capa.NumeroAduana);
        c[8] = Capa.Aduana.trimmed();
        c[9] = Capa.ClaveSAT.trimmed();
    }
    v.ExistenciaCantidad = !v.Marca;
    // A stock of 10 with Factor 0.5 shows as 5, or as 10 when the row is ticked.
    c[10] = FloatToStr(v.Marca ? Capa.Existencia : Capa.Existencia * Factor);
    c[11] = v.Marca ? "1" : "0";
    c[12] = QString::number(Capa.IdCapa);
    c[13] = QString::number(Capa.IdProducto);
    c[14] = Capa.NumeroProducto.trimmed();
    return fila;
}

QStringList FilaCaracteristica(const TCaracteristica& Car, double Factor)
{
    using CDProductosCaracteristicas::TextoCeldaCaracteristica;
    // The cell order is fixed: three characteristics, the number, the stock in cell 4, the
    // starting quantity in cell 5, then the ids and the product number.
    return { TextoCeldaCaracteristica(Car.ClaveCaracteristica1, Car.DescripcionCaracteristica1),
        TextoCeldaCaracteristica(Car.ClaveCaracteristica2, Car.DescripcionCaracteristica2),
        TextoCeldaCaracteristica(Car.ClaveCaracteristica3, Car.DescripcionCaracteristica3),
        Car.NumeroCaracteristica.trimmed(), FloatToStr(Car.Existencia * Factor), "0",
        QString::number(Car.IdCaracteristica), QString::number(Car.IdProducto),
        Car.NumeroProducto.trimmed() };
}

TMedidasModal MedidasModal(bool Caracteristicas, const TColumnasCapas& v)
{
    if (Caracteristicas)
        return { 900, 450 };
    if (v.Marca)
        return { 380, 190 };
    // A lot alone gives 32 + 450 + 200 = 682 and a button width of 341. A lot with a pedimento
    // gives 1297, which is capped at 900 and 450.
    const int ancho = (v.Serie ? 182 : 32) + (v.Lote ? 450 : 0) + (v.Pedimento ? 615 : 0)
        + (v.ExistenciaCantidad ? 200 : 0);
    return ancho <= 900 ? TMedidasModal { ancho, ancho / 2 } : TMedidasModal { 900, 450 };
}

QString NotaUnidad(const QString& Unidad)
{
    return "Las cantidades capturadas se asumirán en " + Unidad + "."
        + " Las existencias se muestran en " + Unidad + ".";
}

QString NotaPaquete(const QString& Descripcion, double Paquetes)
{
    return "Seleccione los detalles del producto " + Descripcion
        + ". Las cantidades capturadas se miltiplicarán por la cantidad de paquetes previamente "
          "indicada ("
        + FloatToStr(Paquetes) + ").";
}
