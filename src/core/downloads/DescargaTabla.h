#pragma once

#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/downloads/DescargaCatalogo.h"
#include "core/downloads/LimitesDescarga.h"
#include "core/downloads/PoliticasDescarga.h"
#include "platform/db/Valor.h"
#include "platform/soap/Decimal.h"
#include "platform/soap/RespuestaLista.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A member's table written from its answer rows: each column takes a value of the row, every
// value bound. The same mapping serves the insert, the update and the log line of a row.

// Values as the downloads store them: Booleans as "-1"/"0", decimals parsed from their text
// (whatever the process locale) into a floating-point value.
TValor ValorDe(int valor);
TValor ValorDe(const QString& valor);
TValor ValorDe(bool valor);
TValor ValorDe(const soap::Decimal& valor);

// The text with every single quote removed.
QString SinApostrofos(const QString& texto);

template <class T> struct TColumna {
    QString Nombre;
    std::function<TValor(const T&)> Valor;
    bool Secreta = false; // a password or key: stored, never written to a log
};

// A column filled from the row's member of that type.
template <class T, class M> TColumna<T> Columna(const char* nombre, M T::*miembro)
{
    return { QString::fromLatin1(nombre),
        [miembro](const T& fila) { return ValorDe(fila.*miembro); } };
}

// The same for a password or key (hashed or not): the log line of a failed row leaves it out.
template <class T, class M> TColumna<T> ColumnaSecreta(const char* nombre, M T::*miembro)
{
    TColumna<T> columna = Columna(nombre, miembro);
    columna.Secreta = true;
    return columna;
}

// A description column: stored cut to its field's length.
template <class T> TColumna<T> ColumnaDescripcion(const char* nombre, QString T::*miembro)
{
    return { QString::fromLatin1(nombre),
        [miembro](const T& fila) { return ValorDe(LimitesDescarga::Descripcion(fila.*miembro)); } };
}

template <class T> struct TMapeoTabla {
    QString Tabla;
    QStringList Clave; // the columns that identify a stored row
    std::vector<TColumna<T>> Columnas;
};

// The rows a replacement removes: "DELETE FROM <table>" with this condition (all rows without).
struct TAlcance {
    QString Condicion;
    std::vector<std::pair<QString, TValor>> Parametros;
};

// One row's values, in the mapping's column order.
struct TFilaTabla {
    QString Tabla;
    QStringList Columnas;
    QStringList Clave;
    std::vector<TValor> Valores;
    QStringList Secretas; // columns whose values a log line leaves out
};

namespace DescargaTabla {

void BorrarAlcance(const QString& Tabla, const TAlcance& Alcance);
void GuardarFila(TModoAlmacen Modo, const TFilaTabla& Fila);
QString Describir(const TFilaTabla& Fila);

template <class T> TFilaTabla FilaDe(const TMapeoTabla<T>& mapeo, const T& fila)
{
    TFilaTabla f { mapeo.Tabla, {}, mapeo.Clave, {}, {} };
    for (const TColumna<T>& c : mapeo.Columnas) {
        f.Columnas.append(c.Nombre);
        f.Valores.push_back(c.Valor(fila));
        if (c.Secreta)
            f.Secretas.append(c.Nombre);
    }
    return f;
}

// The stored rows of `Tabla` that a replacement deletes, moved aside into a table of the same
// database while its answer is stored: a row refused for its figures gets its stored copy back.
// What is set aside stays in the database file, however much it is.
class TApartado {
public:
    TApartado(QString Tabla, QStringList Clave);
    // Moves the rows of `Alcance` aside (deletes them from the table).
    void Apartar(const TAlcance& Alcance);
    // Writes again the kept row of these key values, once; nothing when none was kept.
    void Restaurar(const std::vector<TValor>& Clave);
    // Writes again every kept row of `Alcance`, once.
    void Restaurar(const TAlcance& Alcance);
    // Drops what was kept.
    void Soltar();

private:
    void Crear();
    void Mover(const QString& Desde, const QString& Hacia, const QString& Condicion,
        const std::vector<std::pair<QString, TValor>>& Parametros);

    QString tabla_;
    QString apartados_; // the table of the rows set aside
    QStringList clave_;
    bool creada_ = false;
};

// Whole numbers (ids named by an answer) marked during one download, kept in a table of the
// database rather than in memory: an answer may name any number of them.
class TMarcas {
public:
    explicit TMarcas(QString Nombre);
    // The mark of `Id`, none when it has none.
    std::optional<int> Marca(int Id);
    void Marcar(int Id, int Valor);
    // Drops every mark.
    void Soltar();

private:
    QString tabla_;
    bool creada_ = false;
};

// Makes `almacen` a replacement of `Tabla`'s rows in `Alcance` whose rows refused for their
// figures keep their stored copy: Preparar sets the rows aside and deletes them, a refused row
// (found by `clave`: its values of the key columns `Clave`) is written back before its own
// Guardar refuses it, Terminar frees the rest.
template <class T, class FClave>
void ConservarRechazadas(TAlmacenFilas<T>& almacen, const QString& Tabla, const TAlcance& Alcance,
    const QStringList& Clave, FClave clave)
{
    auto apartado = std::make_shared<TApartado>(Tabla, Clave);
    almacen.Preparar = [apartado, Alcance] { apartado->Apartar(Alcance); };
    almacen.Guardar = [apartado, guardar = almacen.Guardar, clave](const T& fila) {
        if (CifrasDescarga::Revisar(fila))
            apartado->Restaurar(clave(fila));
        guardar(fila);
    };
    almacen.Terminar = [apartado] { apartado->Soltar(); };
}

// The key values of a row, by the mapping's key.
template <class T> std::vector<TValor> ClaveDe(const TMapeoTabla<T>& mapeo, const T& fila)
{
    const TFilaTabla f = FilaDe(mapeo, fila);
    std::vector<TValor> clave;
    for (const QString& columna : mapeo.Clave)
        clave.push_back(f.Valores[std::size_t(f.Columnas.indexOf(columna))]);
    return clave;
}

}

// The storage of a member: a replacement clears its scope once the answer is usable; every row
// is written by the member's mode. A row that carries money is written only when its figures are
// in range (CifrasDescarga); a refused row keeps its stored copy, which a replacement leaves in
// place (found by the mapping's key).
template <class T>
TAlmacenFilas<T> AlmacenDe(
    TMiembroDescarga miembro, const TMapeoTabla<T>& mapeo, const TAlcance& alcance = {})
{
    const TModoAlmacen modo = PoliticaDe(miembro).Modo;
    TAlmacenFilas<T> almacen;
    almacen.Guardar = [modo, mapeo](const T& fila) {
        if constexpr (CifrasDescarga::ConCifras<T>)
            CifrasDescarga::Exigir(fila);
        DescargaTabla::GuardarFila(modo, DescargaTabla::FilaDe(mapeo, fila));
    };
    if (modo == TModoAlmacen::Reemplazar) {
        if constexpr (CifrasDescarga::ConCifras<T>)
            DescargaTabla::ConservarRechazadas(almacen, mapeo.Tabla, alcance, mapeo.Clave,
                [mapeo](const T& fila) { return DescargaTabla::ClaveDe(mapeo, fila); });
        else
            almacen.Preparar
                = [mapeo, alcance] { DescargaTabla::BorrarAlcance(mapeo.Tabla, alcance); };
    }
    almacen.Describir = [mapeo](const T& fila) {
        return DescargaTabla::Describir(DescargaTabla::FilaDe(mapeo, fila));
    };
    return almacen;
}

namespace DescargaTabla {
// Runs a replacement in its own transaction; any failure is logged and rolled back.
TResultadoDescarga EnTransaccionPropia(
    const TPoliticaDescarga& Politica, const std::function<TResultadoDescarga()>& Descarga);
}

// One member's download of a list answer, by its row of the policy table. `registro`: the counter
// of the download whose row runs this one (TDescargaCatalogo::Registro).
template <class T>
TResultadoDescarga DescargarMiembro(TMiembroDescarga miembro,
    const std::function<soap::RespuestaLista<T>()>& pedir, const TAlmacenFilas<T>& almacen,
    TRegistroAcotado* registro = nullptr)
{
    const TPoliticaDescarga& p = PoliticaDe(miembro);
    TDescargaCatalogo textos = p.Textos;
    textos.Registro = registro;
    const auto descarga = [&] { return DescargarLista<T>(textos, pedir, almacen, p.Regla); };
    return p.TransaccionPropia ? DescargaTabla::EnTransaccionPropia(p, descarga) : descarga();
}
