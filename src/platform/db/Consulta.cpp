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
    columnas_ = IndiceColumnas(resultado_.Columnas);
    activa_ = true;
}

std::shared_ptr<const TConsulta::TIndiceColumnas> TConsulta::IndiceColumnas(
    const QStringList& Columnas)
{
    // A thread runs few distinct column lists over and over: each is indexed once.
    constexpr qsizetype MaximoIndices = 256;
    thread_local QHash<QStringList, std::shared_ptr<const TIndiceColumnas>> indices;
    if (const auto it = indices.constFind(Columnas); it != indices.cend())
        return *it;
    auto indice = std::make_shared<TIndiceColumnas>();
    indice->Columnas = Columnas;
    // With repeated names the first column wins.
    for (int k = int(Columnas.size()) - 1; k >= 0; --k)
        indice->Minusculas.insert(Columnas[k].toLower(), k);
    for (int k = 0; k < int(Columnas.size()); ++k)
        if (indice->Minusculas.value(Columnas[k].toLower()) == k)
            indice->Exactas.insert(Columnas[k], k);
    if (indices.size() >= MaximoIndices)
        indices.clear();
    indices.insert(Columnas, indice);
    return indice;
}

void TConsulta::Close()
{
    resultado_ = TResultado();
    columnas_.reset();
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
    if (columnas_) {
        if (const auto it = columnas_->Exactas.constFind(nombre); it != columnas_->Exactas.cend())
            return Fields(*it);
        if (const auto it = columnas_->Minusculas.constFind(nombre.toLower());
            it != columnas_->Minusculas.cend())
            return Fields(*it);
    }
    throw EDatabaseError(QStringLiteral("Campo no encontrado: ") + nombre);
}
