#include "platform/db/Consulta.h"

#include "platform/db/Conexion.h"
#include "platform/db/ErrorBaseDatos.h"

#include <cstring>
#include <type_traits>

namespace {

// Whether `nombre` is exactly `texto` (`utf8` in UTF-8). Names are mostly given as literals, UTF-8
// views: their bytes are compared as they are, without decoding them.
bool MismoNombre(const QString& texto, const QByteArray& utf8, QAnyStringView nombre)
{
    return nombre.visit([&](auto vista) {
        using TVista = decltype(vista);
        constexpr bool decodificada
            = std::is_same_v<TVista, QStringView> || std::is_same_v<TVista, QLatin1StringView>;
        if constexpr (decodificada)
            return texto == vista;
        else
            return vista.size() == utf8.size()
                && std::memcmp(vista.data(), utf8.constData(), std::size_t(utf8.size())) == 0;
    });
}

}

TConsulta::TConsulta(TConexion& conexion, const QString& sql)
    : conexion_(conexion)
{
    SetSQL(sql);
}

void TConsulta::SetSQL(const QString& sql)
{
    Close();
    sql_ = sql;
    sentencia_ = SentenciaAnalizada(sql);
    parametros_.assign(sentencia_->Nombres.size(), TValor());
    pista_ = 0;
}

int TConsulta::IndiceParametro(QAnyStringView nombre)
{
    const int total = int(sentencia_->Nombres.size());
    // Loops set the same parameters in the same order and mostly with the text's own case: try
    // the one after the last first, and an exact match before one without regard to case.
    const auto encontrado = [&](int indice) {
        pista_ = (indice + 1) % total;
        return indice;
    };
    for (int k = 0; k < total; ++k) {
        const int indice = (pista_ + k) % total;
        if (MismoNombre(sentencia_->Nombres[indice], sentencia_->NombresUtf8[indice], nombre))
            return encontrado(indice);
    }
    for (int k = 0; k < total; ++k) {
        const int indice = (pista_ + k) % total;
        if (QAnyStringView::compare(sentencia_->Nombres[indice], nombre, Qt::CaseInsensitive) == 0)
            return encontrado(indice);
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
    return conexion_.Ejecutar(*sentencia_, parametros_).FilasAfectadas;
}

void TConsulta::Open()
{
    Close();
    resultado_ = conexion_.Ejecutar(*sentencia_, parametros_);
    columnas_ = IndiceColumnas(resultado_.Columnas);
    activa_ = true;
}

std::shared_ptr<const TConsulta::TIndiceColumnas> TConsulta::IndiceColumnas(
    const QStringList& Columnas)
{
    // A thread runs few distinct column lists over and over: each is indexed once. A driver
    // hands the same list again for a statement it keeps, found by its data before its names
    // are hashed; an index holds its list, so that data is never another list's.
    constexpr qsizetype MaximoIndices = 256;
    thread_local QHash<const QString*, std::shared_ptr<const TIndiceColumnas>> porDatos;
    thread_local QHash<QStringList, std::shared_ptr<const TIndiceColumnas>> indices;
    if (const auto it = porDatos.constFind(Columnas.constData());
        it != porDatos.cend() && (*it)->Columnas.size() == Columnas.size())
        return *it;
    if (porDatos.size() >= MaximoIndices)
        porDatos.clear();
    if (const auto it = indices.constFind(Columnas); it != indices.cend()) {
        if ((*it)->Columnas.constData() == Columnas.constData())
            porDatos.insert(Columnas.constData(), *it);
        return *it;
    }
    auto indice = std::make_shared<TIndiceColumnas>();
    indice->Columnas = Columnas;
    // With repeated names the first column wins.
    for (int k = int(Columnas.size()) - 1; k >= 0; --k)
        indice->Minusculas.insert(Columnas[k].toLower(), k);
    indice->Primeras.resize(Columnas.size());
    for (const QString& columna : Columnas)
        indice->Utf8.push_back(columna.toUtf8());
    for (int k = 0; k < int(Columnas.size()); ++k) {
        indice->Primeras[k] = indice->Minusculas.value(Columnas[k].toLower()) == k;
        if (indice->Primeras[k])
            indice->Exactas.insert(Columnas[k], k);
    }
    if (indices.size() >= MaximoIndices)
        indices.clear();
    indices.insert(Columnas, indice);
    porDatos.insert(Columnas.constData(), indice);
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

int TConsulta::IndiceCampo(QAnyStringView nombre) const
{
    if (!columnas_)
        return -1;
    // Rows are mostly read column after column: try the one after the last first.
    const int pista = pistaCampo_;
    if (pista < int(columnas_->Primeras.size()) && columnas_->Primeras[pista]
        && MismoNombre(columnas_->Columnas[pista], columnas_->Utf8[pista], nombre)) {
        pistaCampo_ = pista + 1;
        return pista;
    }
    const QString texto = nombre.toString();
    auto it = columnas_->Exactas.constFind(texto);
    if (it == columnas_->Exactas.cend()) {
        it = columnas_->Minusculas.constFind(texto.toLower());
        if (it == columnas_->Minusculas.cend())
            return -1;
    }
    pistaCampo_ = *it + 1;
    return *it;
}

const TValor& TConsulta::FieldByName(QAnyStringView nombre) const
{
    const int indice = IndiceCampo(nombre);
    if (indice < 0)
        throw EDatabaseError(QStringLiteral("Campo no encontrado: ") + nombre.toString());
    return Fields(indice);
}
