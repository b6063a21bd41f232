#pragma once

#include "platform/db/Controlador.h"

#include <QAnyStringView>
#include <QHash>
#include <QStringList>

#include <memory>

class TConexion;

// A query of one procedure on a connection (the calling thread's engine): SQL text with named
// parameters ":PName", ExecSQL for statements, Open/Eof/Next/FieldByName for rows. Values are
// always bound, never written into the text. Open fetches every row at once.
class TConsulta {
public:
    explicit TConsulta(TConexion& conexion, const QString& sql = {});

    // New text: parameters and rows start over.
    void SetSQL(const QString& sql);
    const QString& SQL() const { return sql_; }

    // The parameter of that name (any case). Throws EDatabaseError for a name not in the text.
    // A parameter never set is bound as null.
    TValor& ParamByName(QAnyStringView nombre);

    // Runs the statement; returns the number of rows it changed.
    qint64 ExecSQL();

    void Open();
    void Close();
    bool Active() const { return activa_; }
    bool Eof() const { return fila_ >= resultado_.Filas(); }
    bool IsEmpty() const { return resultado_.Filas() == 0; }
    void First() { fila_ = 0; }
    void Next();
    int RecordCount() const { return int(resultado_.Filas()); }

    int FieldCount() const { return int(resultado_.Columnas.size()); }
    const QString& FieldName(int indice) const { return resultado_.Columnas[indice]; }
    // Value of the current row; a null value when there is no current row (empty result or Eof).
    const TValor& Fields(int indice) const;
    // Throws EDatabaseError for a name that is not a column of the result.
    const TValor& FieldByName(QAnyStringView nombre) const;

private:
    int IndiceParametro(QAnyStringView nombre);
    int IndiceCampo(QAnyStringView nombre) const;

    TConexion& conexion_;
    QString sql_;
    std::shared_ptr<const TSentenciaSQL> sentencia_;
    std::vector<TValor> parametros_;
    int pista_ = 0; // where the next ParamByName most likely looks
    TResultado resultado_;
    // Column names to index: lower-case names (the first column of a name wins) and the exact
    // names of those first columns; per column, whether it is the first of its name. Shared by
    // the queries of one thread with the same columns.
    struct TIndiceColumnas {
        QStringList Columnas;
        std::vector<QByteArray> Utf8; // Columnas in UTF-8
        QHash<QString, int> Minusculas;
        QHash<QString, int> Exactas;
        std::vector<bool> Primeras;
    };
    static std::shared_ptr<const TIndiceColumnas> IndiceColumnas(const QStringList& Columnas);

    std::shared_ptr<const TIndiceColumnas> columnas_;
    mutable int pistaCampo_ = 0; // where the next FieldByName most likely looks
    qsizetype fila_ = 0;
    bool activa_ = false;
};
