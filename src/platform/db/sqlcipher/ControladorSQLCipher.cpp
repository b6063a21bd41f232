#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/BaseSQLite.h"
#include "platform/db/sqlcipher/SecuenciasEnCache.h"

#include <QHash>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

#include <vector>

namespace {

constexpr qsizetype MaximoSentenciasGuardadas = 256;

// The most values a saved statement's run reserves ahead, from what its previous run read.
constexpr std::size_t MaximoValoresReservados = 1 << 16;

// How long a statement waits for another connection's write transaction (a worker's full
// synchronisation holds one for many seconds) before it fails with "database is locked".
constexpr int EsperaEscrituraMs = 60000;

// Page cache of each engine, in KiB. Every page read from the encrypted file is decrypted and
// checked again; SQLite's default 2 MiB is less than a busy shift's sales, so reports that scan
// them (a cash cut reads the window several times) paid for every page on every statement.
constexpr int CachePaginasKiB = 16384;

// Leaves a statement ready for its next use, whatever happened to this one.
class TReinicio {
public:
    explicit TReinicio(sqlite3_stmt* sentencia)
        : sentencia_(sentencia)
    {
    }
    ~TReinicio()
    {
        SqlCipher().reset(sentencia_);
        SqlCipher().clear_bindings(sentencia_);
    }
    TReinicio(const TReinicio&) = delete;
    TReinicio& operator=(const TReinicio&) = delete;

private:
    sqlite3_stmt* sentencia_;
};

class TSentenciaPropia {
public:
    explicit TSentenciaPropia(sqlite3_stmt* sentencia)
        : sentencia_(sentencia)
    {
    }
    ~TSentenciaPropia() { SqlCipher().finalize(sentencia_); }
    TSentenciaPropia(const TSentenciaPropia&) = delete;
    TSentenciaPropia& operator=(const TSentenciaPropia&) = delete;

private:
    sqlite3_stmt* sentencia_;
};

TValor LeerColumna(sqlite3_stmt* sentencia, int columna)
{
    TValor valor;
    switch (SqlCipher().column_type(sentencia, columna)) {
    case SQLITE_INTEGER:
        valor.SetAsLargeInt(SqlCipher().column_int64(sentencia, columna));
        break;
    case SQLITE_FLOAT:
        valor.SetAsFloat(SqlCipher().column_double(sentencia, columna));
        break;
    case SQLITE_TEXT:
        valor.SetAsString(QString::fromUtf8(
            reinterpret_cast<const char*>(SqlCipher().column_text(sentencia, columna)),
            SqlCipher().column_bytes(sentencia, columna)));
        break;
    case SQLITE_BLOB:
        valor.SetAsBytes(
            QByteArray(static_cast<const char*>(SqlCipher().column_blob(sentencia, columna)),
                SqlCipher().column_bytes(sentencia, columna)));
        break;
    default:
        break;
    }
    return valor;
}

// The UTF-8 of a statement's texts, written one after the other into one buffer that outlives
// its steps: bound as UTF-16, the engine would convert them at every step with an allocation of
// its own, and a buffer of their own each would cost one allocation per text and row.
class TTextosUtf8 {
public:
    // Room for the texts among the first `cuantos` values.
    template <class FValor> void Reservar(int cuantos, const FValor& valor)
    {
        qsizetype espacio = 0;
        for (int k = 0; k < cuantos; ++k) {
            const TValor& v = valor(k);
            if (v.Tipo() == TValor::TTipo::Texto)
                espacio += codificador_.requiredSpace(v.Texto().size());
        }
        buffer_.resize(espacio);
        libre_ = buffer_.data();
    }

    // `texto` written after the last one; the view stays valid while this lives.
    std::string_view Agregar(const QString& texto)
    {
        char* inicio = libre_;
        libre_ = codificador_.appendToBuffer(libre_, texto);
        return { inicio, std::size_t(libre_ - inicio) };
    }

private:
    QStringEncoder codificador_ { QStringEncoder::Utf8, QStringEncoder::Flag::Stateless };
    QVarLengthArray<char, 4096> buffer_;
    char* libre_ = nullptr;
};

// Binds `valor`; a text is bound as UTF-8 from `textos`.
int Enlazar(sqlite3_stmt* sentencia, int posicion, const TValor& valor, TTextosUtf8& textos)
{
    switch (valor.Tipo()) {
    case TValor::TTipo::Nulo:
        return SqlCipher().bind_null(sentencia, posicion);
    case TValor::TTipo::Entero:
        return SqlCipher().bind_int64(sentencia, posicion, valor.Entero());
    case TValor::TTipo::Real:
        return SqlCipher().bind_double(sentencia, posicion, valor.Real());
    case TValor::TTipo::Texto: {
        const std::string_view utf8 = textos.Agregar(valor.Texto());
        return SqlCipher().bind_text(
            sentencia, posicion, utf8.data(), int(utf8.size()), SQLITE_STATIC);
    }
    case TValor::TTipo::Bytes:
        return SqlCipher().bind_blob(sentencia, posicion, valor.Bytes().constData(),
            int(valor.Bytes().size()), SQLITE_STATIC);
    }
    return SQLITE_MISUSE;
}

// A statement kept for its text, and its column names as last read: the engine prepares it anew
// after a schema change, which may change them. `Compilaciones` is the engine's count of
// compiled statements when they were last known current.
struct TSentenciaGuardada {
    sqlite3_stmt* Preparada = nullptr;
    QStringList Columnas = {};
    std::vector<QByteArray> Utf8 = {};
    quint64 Compilaciones = 0;
    // Values its last run read; the next run reserves as many (up to MaximoValoresReservados),
    // so a list's rows are not copied again at every growth of its values.
    std::size_t ValoresLeidos = 0;

    bool Vigentes() const
    {
        if (int(Utf8.size()) != SqlCipher().column_count(Preparada))
            return false;
        for (int c = 0; c < int(Utf8.size()); ++c)
            if (Utf8[c] != SqlCipher().column_name(Preparada, c))
                return false;
        return true;
    }
};

// The engine calls its authorizer for every statement it compiles, a kept one prepared anew
// included: while the count stands still no kept statement's columns can have changed.
int ContarCompilacion(void* cuenta, int, const char*, const char*, const char*, const char*)
{
    ++*static_cast<quint64*>(cuenta);
    return SQLITE_OK;
}

QStringList NombresColumnas(sqlite3_stmt* preparada)
{
    QStringList nombres;
    const int columnas = SqlCipher().column_count(preparada);
    nombres.reserve(columnas);
    for (int c = 0; c < columnas; ++c)
        nombres.append(QString::fromUtf8(SqlCipher().column_name(preparada, c)));
    return nombres;
}

bool SoloEspacios(const char* texto)
{
    for (; *texto; ++texto)
        if (*texto != ';' && !QChar::isSpace(uchar(*texto)))
            return false;
    return true;
}

class TControladorSQLCipher final : public IControlador {
public:
    explicit TControladorSQLCipher(const TParametrosSQLite& parametros)
        : base_(ArchivoNuevoPrivado(parametros.Database),
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX)
    {
        SqlCipher().busy_timeout(base_.Handle(), EsperaEscrituraMs);
        if (!parametros.Encrypt.isEmpty())
            base_.Cifrar(parametros.Encrypt, parametros.Password);
        base_.Valor(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // Each thread has a connection of its own: in WAL mode readers go on while one writes.
        base_.Valor(QStringLiteral("PRAGMA journal_mode = WAL"));
        base_.Ejecutar(QStringLiteral("PRAGMA cache_size = -%1").arg(CachePaginasKiB));
        SqlCipher().set_authorizer(base_.Handle(), ContarCompilacion, &compilaciones_);
    }

    ~TControladorSQLCipher() override { OlvidarSentencias(); }

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores) override
    {
        if (const auto it = sentenciasGuardadas_.find(sentencia.Texto);
            it != sentenciasGuardadas_.end())
            return Correr(it->Preparada, sentencia, valores, 0, &*it);
        const QByteArray texto = sentencia.Texto.toUtf8();
        TResultado resultado;
        std::size_t enlazados = 0;
        for (const char* resto = texto.constData(); !SoloEspacios(resto);) {
            sqlite3_stmt* preparada = nullptr;
            if (SqlCipher().prepare_v2(base_.Handle(), resto, -1, &preparada, &resto) != SQLITE_OK)
                base_.Fallo();
            if (!preparada)
                break;
            if (enlazados == 0 && SoloEspacios(resto))
                return Correr(
                    preparada, sentencia, valores, 0, &Guardar(sentencia.Texto, preparada));
            TSentenciaPropia propia(preparada);
            resultado = Correr(preparada, sentencia, valores, enlazados);
            enlazados += SqlCipher().bind_parameter_count(preparada);
        }
        return resultado;
    }

    void EjecutarLote(const QString& lote) override { base_.Ejecutar(lote); }

    void Transaccion(TOperacionTransaccion operacion, int nivel) override
    {
        const QString punto = QStringLiteral("sp%1").arg(nivel);
        switch (operacion) {
        case TOperacionTransaccion::Iniciar:
            // The write lock is taken (or waited for) at once: a deferred transaction that read
            // before another connection wrote could only fail at its first write.
            base_.Ejecutar(nivel == 1 ? QStringLiteral("BEGIN IMMEDIATE") : "SAVEPOINT " + punto);
            break;
        case TOperacionTransaccion::Confirmar:
            base_.Ejecutar(nivel == 1 ? QStringLiteral("COMMIT") : "RELEASE SAVEPOINT " + punto);
            break;
        case TOperacionTransaccion::Deshacer:
            base_.Ejecutar(nivel == 1
                    ? QStringLiteral("ROLLBACK")
                    : "ROLLBACK TO SAVEPOINT " + punto + "; RELEASE SAVEPOINT " + punto);
            break;
        }
    }

private:
    // Binds the statement's parameters from occurrence `primera` on and steps it to the end;
    // a kept statement reuses its column names.
    TResultado Correr(sqlite3_stmt* preparada, const TSentenciaSQL& sentencia,
        const std::vector<TValor>& valores, std::size_t primera,
        TSentenciaGuardada* guardada = nullptr)
    {
        TReinicio reinicio(preparada);
        const int parametros = SqlCipher().bind_parameter_count(preparada);
        if (primera + parametros > sentencia.Ocurrencias.size())
            throw EDatabaseError(QStringLiteral("Parámetros sin nombre en: ") + sentencia.Texto);
        const auto valor = [&](int k) -> const TValor& {
            return valores[sentencia.Ocurrencias[primera + std::size_t(k)]];
        };
        TTextosUtf8 textos;
        textos.Reservar(parametros, valor);
        for (int k = 0; k < parametros; ++k) {
            if (Enlazar(preparada, k + 1, valor(k), textos) != SQLITE_OK)
                base_.Fallo();
        }
        // The first step prepares the statement again after a schema change: its columns are
        // read after it.
        int rc = SqlCipher().step(preparada);
        TResultado resultado;
        resultado.Columnas = Columnas(preparada, guardada);
        const int columnas = int(resultado.Columnas.size());
        if (rc == SQLITE_ROW)
            resultado.Valores.reserve(std::max<std::size_t>(columnas,
                guardada ? std::min(guardada->ValoresLeidos, MaximoValoresReservados) : 0));
        for (; rc == SQLITE_ROW; rc = SqlCipher().step(preparada)) {
            for (int c = 0; c < columnas; ++c)
                resultado.Valores.push_back(LeerColumna(preparada, c));
        }
        if (rc != SQLITE_DONE)
            base_.Fallo();
        if (guardada)
            guardada->ValoresLeidos = resultado.Valores.size();
        if (columnas == 0)
            resultado.FilasAfectadas = SqlCipher().changes(base_.Handle());
        secuencias_.TrasSentencia();
        return resultado;
    }

    QStringList Columnas(sqlite3_stmt* preparada, TSentenciaGuardada* guardada) const
    {
        if (!guardada)
            return NombresColumnas(preparada);
        if (guardada->Compilaciones == compilaciones_)
            return guardada->Columnas;
        if (!guardada->Vigentes()) {
            guardada->Columnas = NombresColumnas(preparada);
            guardada->Utf8.clear();
            for (int c = 0; c < int(guardada->Columnas.size()); ++c)
                guardada->Utf8.emplace_back(SqlCipher().column_name(preparada, c));
        }
        guardada->Compilaciones = compilaciones_;
        return guardada->Columnas;
    }

    TSentenciaGuardada& Guardar(const QString& texto, sqlite3_stmt* preparada)
    {
        if (sentenciasGuardadas_.size() >= MaximoSentenciasGuardadas)
            OlvidarSentencias();
        return *sentenciasGuardadas_.insert(texto, { preparada });
    }

    void OlvidarSentencias()
    {
        for (const TSentenciaGuardada& guardada : std::as_const(sentenciasGuardadas_))
            SqlCipher().finalize(guardada.Preparada);
        sentenciasGuardadas_.clear();
    }

    TBaseSQLite base_;
    QHash<QString, TSentenciaGuardada> sentenciasGuardadas_;
    quint64 compilaciones_ = 0;
    TSecuenciasEnCache secuencias_ { base_.Handle() };
};

}

std::unique_ptr<IControlador> AbrirSQLCipher(const TParametrosSQLite& parametros)
{
    return std::make_unique<TControladorSQLCipher>(parametros);
}

TAbridorControlador AbridorSQLCipher(const TParametrosSQLite& parametros)
{
    return [parametros] { return AbrirSQLCipher(parametros); };
}
