#include "core/downloads/DescargaTabla.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

TValor ValorDe(int valor)
{
    TValor v;
    v.SetAsInteger(valor);
    return v;
}

TValor ValorDe(const QString& valor)
{
    TValor v;
    v.SetAsString(valor);
    return v;
}

TValor ValorDe(bool valor)
{
    return ValorDe(BoolToStr(valor));
}

TValor ValorDe(const soap::Decimal& valor)
{
    TValor v;
    v.SetAsFloat(valor.ComoDouble());
    return v;
}

QString SinApostrofos(const QString& texto)
{
    return QString(texto).remove(u'\'');
}

namespace DescargaTabla {

namespace {

    QStringList Parametros(const QStringList& columnas)
    {
        QStringList p;
        for (const QString& c : columnas)
            p.append(":P" + c);
        return p;
    }

    QString CondicionClave(const QStringList& clave)
    {
        QStringList partes;
        for (const QString& c : clave)
            partes.append(c + " = :P" + c);
        return partes.join(" AND ");
    }

    // Runs `sql` with the row's values of `columnas` bound.
    qint64 Ejecutar(const QString& sql, const TFilaTabla& fila, const QStringList& columnas)
    {
        TConsulta consulta(DatosBrivalaVR(), sql);
        for (int i = 0; i < fila.Columnas.size(); ++i)
            if (columnas.contains(fila.Columnas[i]))
                consulta.ParamByName(QString("P" + fila.Columnas[i])) = fila.Valores[i];
        return consulta.ExecSQL();
    }

    void Insertar(const TFilaTabla& fila)
    {
        Ejecutar("INSERT INTO " + fila.Tabla + " (" + fila.Columnas.join(", ") + ") VALUES ("
                + Parametros(fila.Columnas).join(", ") + ")",
            fila, fila.Columnas);
    }

    bool Actualizar(const TFilaTabla& fila)
    {
        QStringList asignaciones;
        for (const QString& c : fila.Columnas)
            if (!fila.Clave.contains(c))
                asignaciones.append(c + " = :P" + c);
        return Ejecutar("UPDATE " + fila.Tabla + " SET " + asignaciones.join(", ") + " WHERE "
                       + CondicionClave(fila.Clave),
                   fila, fila.Columnas)
            > 0;
    }

}

void BorrarAlcance(const QString& Tabla, const TAlcance& Alcance)
{
    TConsulta consulta(DatosBrivalaVR(),
        "DELETE FROM " + Tabla
            + (Alcance.Condicion.isEmpty() ? "" : " WHERE " + Alcance.Condicion));
    for (const auto& [nombre, valor] : Alcance.Parametros)
        consulta.ParamByName(nombre) = valor;
    consulta.ExecSQL();
}

void GuardarFila(TModoAlmacen Modo, const TFilaTabla& Fila)
{
    switch (Modo) {
    case TModoAlmacen::Reemplazar:
        break;
    case TModoAlmacen::ActualizarOInsertar:
        if (Actualizar(Fila))
            return;
        break;
    case TModoAlmacen::ReemplazarPorClave:
        Ejecutar(
            "DELETE FROM " + Fila.Tabla + " WHERE " + CondicionClave(Fila.Clave), Fila, Fila.Clave);
        break;
    }
    Insertar(Fila);
}

TApartado::TApartado(QString Tabla, TAlcance Alcance, QStringList Clave)
    : tabla_(std::move(Tabla))
    , alcance_(std::move(Alcance))
    , clave_(std::move(Clave))
{
}

namespace {

    QString TextoClave(const std::vector<TValor>& Clave)
    {
        QStringList partes;
        for (const TValor& v : Clave)
            partes.append(v.IsNull() ? QStringLiteral("\\0") : v.AsString());
        return partes.join(u'\x1f');
    }

}

void TApartado::Borrar()
{
    if (!clave_.isEmpty()) {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM " + tabla_
                + (alcance_.Condicion.isEmpty() ? "" : " WHERE " + alcance_.Condicion));
        for (const auto& [nombre, valor] : alcance_.Parametros)
            consulta.ParamByName(nombre) = valor;
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next()) {
            TFilaTabla fila { tabla_, {}, clave_, {}, {} };
            for (int i = 0; i < consulta.FieldCount(); ++i) {
                fila.Columnas.append(consulta.FieldName(i));
                fila.Valores.push_back(consulta.Fields(i));
            }
            std::vector<TValor> clave;
            for (const QString& c : clave_)
                clave.push_back(consulta.FieldByName(c));
            filas_.emplace(TextoClave(clave), std::move(fila));
        }
    }
    BorrarAlcance(tabla_, alcance_);
}

void TApartado::Restaurar(const std::vector<TValor>& Clave)
{
    const auto fila = filas_.find(TextoClave(Clave));
    if (fila == filas_.end())
        return;
    Insertar(fila->second);
    filas_.erase(fila);
}

void TApartado::RestaurarTodo()
{
    for (const auto& [clave, fila] : filas_)
        Insertar(fila);
    filas_.clear();
}

void TApartado::Soltar()
{
    filas_.clear();
}

QString Describir(const TFilaTabla& Fila)
{
    QStringList partes;
    for (int i = 0; i < Fila.Columnas.size(); ++i)
        partes.append(Fila.Columnas[i] + "="
            + (Fila.Secretas.contains(Fila.Columnas[i]) ? QStringLiteral("***")
                                                        : Fila.Valores[i].AsString()));
    return Fila.Tabla + " (" + partes.join(", ") + ")";
}

TResultadoDescarga EnTransaccionPropia(
    const TPoliticaDescarga& Politica, const std::function<TResultadoDescarga()>& Descarga)
{
    TResultadoDescarga resultado;
    try {
        EnTransaccion([&] { resultado = Descarga(); });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(Politica.ErrorGeneral + MensajeDe(e));
        MarcarErrorDescarga();
        return {};
    }
    return resultado;
}

}
