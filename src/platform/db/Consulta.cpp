#include "platform/db/Consulta.h"

#include "platform/db/Conexion.h"
#include "platform/db/ErrorBaseDatos.h"

TConsulta::TConsulta(TConexion& conexion, const QString& sql)
    : conexion_(conexion)
{
    SetSQL(sql);
}

void TConsulta::SetSQL(const QString& sql)
{
    Close();
    sql_ = sql;
    sentencia_ = AnalizarSentencia(sql);
    parametros_.assign(sentencia_.Nombres.size(), TValor());
    pista_ = 0;
}

int TConsulta::IndiceParametro(QAnyStringView nombre)
{
    const int total = int(sentencia_.Nombres.size());
    // Loops set the same parameters in the same order and mostly with the text's own case: try
    // the one after the last first, and an exact match before one without regard to case.
    for (const Qt::CaseSensitivity caso : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        for (int k = 0; k < total; ++k) {
            const int indice = (pista_ + k) % total;
            if (QAnyStringView::compare(sentencia_.Nombres[indice], nombre, caso) == 0) {
                pista_ = (indice + 1) % total;
                return indice;
            }
        }
    }
    throw EDatabaseError(QStringLiteral("Parámetro no encontrado: ") + nombre.toString());
}

TValor& TConsulta::ParamByName(QAnyStringView nombre)
{
    return parametros_[IndiceParametro(nombre)];
}

qint64 TConsulta::ExecSQL()
{
    Close();
    return conexion_.Ejecutar(sentencia_, parametros_).FilasAfectadas;
}

void TConsulta::Open()
{
    Close();
    resultado_ = conexion_.Ejecutar(sentencia_, parametros_);
    // With repeated names the first column wins.
    for (int k = int(resultado_.Columnas.size()) - 1; k >= 0; --k)
        columnas_.insert(resultado_.Columnas[k].toLower(), k);
    activa_ = true;
}

void TConsulta::Close()
{
    resultado_ = TResultado();
    columnas_.clear();
    fila_ = 0;
    activa_ = false;
}

void TConsulta::Next()
{
    if (!Eof())
        ++fila_;
}

const TValor& TConsulta::Fields(int indice) const
{
    static const TValor nulo;
    if (Eof())
        return nulo;
    return resultado_.Valores[fila_ * resultado_.Columnas.size() + indice];
}

const TValor& TConsulta::FieldByName(const QString& nombre) const
{
    const auto it = columnas_.constFind(nombre.toLower());
    if (it == columnas_.constEnd())
        throw EDatabaseError(QStringLiteral("Campo no encontrado: ") + nombre);
    return Fields(*it);
}
