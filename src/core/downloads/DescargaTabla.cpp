/*
 * Writes downloaded rows to the local database with SQL built from a TFilaTabla. Table and column
 * names go into the statement as text, and a row's values are bound to parameters named P plus the
 * column, so the code that writes a condition and the code that binds it must agree. GuardarFila
 * stores one row; TApartado moves rows to a side table and back, and TMarcas keeps a number per id
 * in a table of its own. Both create their table on first use and keep it until Soltar.
 */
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

    // The condition of one row by its key; `igual` " IS " matches null keys too.
    QString CondicionClave(const QStringList& clave, const QString& igual = QStringLiteral(" = "))
    {
        QStringList partes;
        for (const QString& c : clave)
            partes.append(c + igual + ":P" + c);
        return partes.join(" AND ");
    }

    void EjecutarSql(const QString& sql, const std::vector<std::pair<QString, TValor>>& parametros = {})
    {
        TConsulta consulta(DatosBrivalaVR(), sql);
        for (const auto& [nombre, valor] : parametros)
            consulta.ParamByName(nombre) = valor;
        consulta.ExecSQL();
    }

    QString Donde(const QString& condicion)
    {
        // An empty condition means the whole table: BorrarAlcance with one deletes every row.
        return condicion.isEmpty() ? QString() : " WHERE " + condicion;
    }

    // Runs `sql` with the row's values of `columnas` bound.
    qint64 Ejecutar(const QString& sql, const TFilaTabla& fila, const QStringList& columnas)
    {
        TConsulta consulta(DatosBrivalaVR(), sql);
        // Binds only the columns the statement names: the DELETE by key has no parameter for the
        // others.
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
        // Key columns are left out of SET but still bound, for WHERE: with columns Id and Nombre
        // and key Id, it is SET Nombre = :PNombre WHERE Id = :PId.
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
    EjecutarSql("DELETE FROM " + Tabla + Donde(Alcance.Condicion), Alcance.Parametros);
}

void GuardarFila(TModoAlmacen Modo, const TFilaTabla& Fila)
{
    // Reemplazar deletes nothing here, so the rows it replaces must already be gone.
    // ActualizarOInsertar inserts only when the update changed no row. The two modes that search
    // by key need at least one key column, or their WHERE would be empty.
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

// apartados_ is built from the member because the argument has been moved from; tabla_ must be
// declared before it.
TApartado::TApartado(QString Tabla, QStringList Clave)
    : tabla_(std::move(Tabla))
    , apartados_("Apartado" + tabla_)
    , clave_(std::move(Clave))
{
}

// The table of the rows set aside has the stored table's columns, indexed by its key.
void TApartado::Crear()
{
    if (creada_)
        return;
    // A table left by a run that never reached Soltar would bring back old rows. WHERE 0 copies
    // the columns and no rows.
    EjecutarSql("DROP TABLE IF EXISTS " + apartados_);
    EjecutarSql("CREATE TABLE " + apartados_ + " AS SELECT * FROM " + tabla_ + " WHERE 0");
    if (!clave_.isEmpty())
        EjecutarSql("CREATE INDEX " + apartados_ + "Clave ON " + apartados_ + " ("
            + clave_.join(", ") + ")");
    creada_ = true;
}

void TApartado::Mover(const QString& Desde, const QString& Hacia, const QString& Condicion,
    const std::vector<std::pair<QString, TValor>>& Parametros)
{
    // Copies before deleting, with the same condition and parameters, so what is deleted is what
    // was copied. SELECT * pairs columns by position, which holds because Crear takes them from
    // the stored table.
    EjecutarSql("INSERT INTO " + Hacia + " SELECT * FROM " + Desde + Donde(Condicion), Parametros);
    EjecutarSql("DELETE FROM " + Desde + Donde(Condicion), Parametros);
}

void TApartado::Apartar(const TAlcance& Alcance)
{
    Crear();
    if (clave_.isEmpty())
        BorrarAlcance(tabla_, Alcance);
    else
        Mover(tabla_, apartados_, Alcance.Condicion, Alcance.Parametros);
}

void TApartado::Restaurar(const std::vector<TValor>& Clave)
{
    if (!creada_ || clave_.isEmpty())
        return;
    // Clave holds one value for each key column, in the order of clave_. A key that was not set
    // aside moves nothing.
    std::vector<std::pair<QString, TValor>> parametros;
    for (int i = 0; i < clave_.size(); ++i)
        parametros.emplace_back("P" + clave_[i], Clave[std::size_t(i)]);
    Mover(apartados_, tabla_, CondicionClave(clave_, QStringLiteral(" IS ")), parametros);
}

void TApartado::Restaurar(const TAlcance& Alcance)
{
    if (creada_)
        Mover(apartados_, tabla_, Alcance.Condicion, Alcance.Parametros);
}

void TApartado::Soltar()
{
    if (creada_)
        EjecutarSql("DROP TABLE " + apartados_);
    creada_ = false;
}

TMarcas::TMarcas(QString Nombre)
    : tabla_("Marcas" + Nombre)
{
}

std::optional<int> TMarcas::Marca(int Id)
{
    // An empty result means either no marks yet or none for this Id; before the first Marcar there
    // is no table to query.
    if (!creada_)
        return std::nullopt;
    TConsulta consulta(DatosBrivalaVR(), "SELECT Marca FROM " + tabla_ + " WHERE Id = :PId");
    consulta.ParamByName("PId").SetAsInteger(Id);
    consulta.Open();
    if (consulta.IsEmpty())
        return std::nullopt;
    return consulta.Fields(0).AsInteger();
}

void TMarcas::Marcar(int Id, int Valor)
{
    if (!creada_) {
        EjecutarSql("DROP TABLE IF EXISTS " + tabla_);
        EjecutarSql("CREATE TABLE " + tabla_ + " (Id INTEGER PRIMARY KEY, Marca INTEGER)");
        creada_ = true;
    }
    // Id is the primary key, so the last mark wins: Marcar(5, 1) then Marcar(5, 2) leaves one row
    // with 2.
    TConsulta consulta(
        DatosBrivalaVR(), "INSERT OR REPLACE INTO " + tabla_ + " (Id, Marca) VALUES (:PId, :PMarca)");
    consulta.ParamByName("PId").SetAsInteger(Id);
    consulta.ParamByName("PMarca").SetAsInteger(Valor);
    consulta.ExecSQL();
}

void TMarcas::Soltar()
{
    if (creada_)
        EjecutarSql("DROP TABLE " + tabla_);
    creada_ = false;
}

QString Describir(const TFilaTabla& Fila)
{
    // A secret column shows *** in place of its value, as in Tabla (Id=7, Clave=***).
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
        // An empty result, not resultado, which may already be filled if the commit is what
        // failed. Rows that TAlmacenamiento skipped raise nothing and come back in the count.
        return {};
    }
    return resultado;
}

}
