/*
 * Runs SQL through the ODBC driver manager for one connection. A parsed statement is prepared, its
 * values are bound by address, it is executed, and its first result is copied into a TResultado
 * before the remaining ones are drained. THandle owns each ODBC handle and turns failed return
 * codes into EDatabaseError with the driver's own messages. Transactions use the connection's
 * auto-commit mode at level 1 and named savepoints at deeper levels, whose syntax depends on the
 * server detected at connection.
 */
#include "platform/db/odbc/ControladorODBC.h"

#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/odbc/Odbc.h"

// The casts between SQLWCHAR and QString's UTF-16 data below depend on this; a driver manager
// built with 4-byte wide characters would misread the strings.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC wide characters must be UTF-16");

namespace {

// The pointer refers to the string's own buffer, so `texto` must outlive the ODBC call and stay
// unchanged during it.
const SQLWCHAR* Ancho(const QString& texto)
{
    return reinterpret_cast<const SQLWCHAR*>(texto.utf16());
}

// Joins the diagnostic records of a handle, numbered from 1, one per line. It must run before
// another call on the same handle, which would replace them. With no record to read, a generic
// text keeps the exception from being blank.
QString MensajesDiagnostico(SQLSMALLINT tipo, SQLHANDLE handle)
{
    QStringList mensajes;
    SQLWCHAR estado[6];
    SQLWCHAR mensaje[1024];
    SQLINTEGER nativo = 0;
    SQLSMALLINT largo = 0;
    for (SQLSMALLINT k = 1; Odbc().GetDiagRecW(tipo, handle, k, estado, &nativo, mensaje,
                                SQLSMALLINT(std::size(mensaje)), &largo)
         == SQL_SUCCESS;
         ++k) {
        mensajes.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(mensaje),
            qMin<qsizetype>(largo, std::size(mensaje) - 1)));
    }
    return mensajes.isEmpty() ? QStringLiteral("Error de ODBC") : mensajes.join(u'\n');
}

// SQL_NO_DATA is not an error here: ODBC 3 returns it from Execute for an UPDATE or DELETE that
// touches no rows, and the fetch and result loops use it as their end mark.
void Verificar(SQLRETURN rc, SQLSMALLINT tipo, SQLHANDLE handle)
{
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        throw EDatabaseError(MensajesDiagnostico(tipo, handle));
}

// Owns one ODBC handle of any type. It cannot be copied, because two owners would free the same
// handle twice.
class THandle {
public:
    THandle(SQLSMALLINT tipo, SQLHANDLE padre)
        : tipo_(tipo)
    {
        // A failed allocation leaves no handle to ask for diagnostics, hence the fixed message.
        // The destructor does not run after this throw.
        if (!SQL_SUCCEEDED(Odbc().AllocHandle(tipo, padre, &handle_)))
            throw EDatabaseError(QStringLiteral("No se puede reservar un handle de ODBC"));
    }
    ~THandle() { Odbc().FreeHandle(tipo_, handle_); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    SQLHANDLE Handle() const { return handle_; }
    void Verificar(SQLRETURN rc) const { ::Verificar(rc, tipo_, handle_); }

private:
    SQLSMALLINT tipo_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// Buffers of one bound parameter; they live until the statement has run.
struct TEnlace {
    qint64 entero = 0;
    double real = 0;
    SQLLEN indicador = 0;
};

// Binds one value to the "?" at `posicion`, counted from 1. ODBC keeps the addresses and reads
// them at Execute, so `e` must neither move nor die before then. Numbers are copied into `e`, but
// texts and bytes are bound in place, so `valor` has to stay alive and unchanged too.
void Enlazar(const THandle& sentencia, SQLUSMALLINT posicion, const TValor& valor, TEnlace& e)
{
    SQLSMALLINT tipoC = SQL_C_CHAR;
    SQLSMALLINT tipoSQL = SQL_VARCHAR;
    // Remains 1 for nulls, which are bound as a VARCHAR(1) with no data; the indicator alone marks
    // them as null.
    SQLULEN tamano = 1;
    SQLPOINTER datos = nullptr;
    SQLLEN bytes = 0;
    switch (valor.Tipo()) {
    case TValor::TTipo::Nulo:
        e.indicador = SQL_NULL_DATA;
        break;
    case TValor::TTipo::Entero:
        e.entero = valor.Entero();
        tipoC = SQL_C_SBIGINT;
        tipoSQL = SQL_BIGINT;
        datos = &e.entero;
        break;
    case TValor::TTipo::Real:
        e.real = valor.Real();
        tipoC = SQL_C_DOUBLE;
        tipoSQL = SQL_DOUBLE;
        datos = &e.real;
        break;
    case TValor::TTipo::Texto:
        tipoC = SQL_C_WCHAR;
        // The size is in characters but the length in bytes: "abc" gives a size of 3 and 6 bytes.
        // Texts of up to 4000 characters go as the ordinary wide type and longer ones as the long
        // type.
        tipoSQL = valor.Texto().size() > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        // An empty text still declares size 1, as drivers may reject a zero column size; its
        // indicator of 0 keeps it distinct from null.
        tamano = qMax<SQLULEN>(valor.Texto().size(), 1);
        datos = const_cast<QChar*>(valor.Texto().constData());
        bytes = SQLLEN(valor.Texto().size() * sizeof(char16_t));
        e.indicador = bytes;
        break;
    case TValor::TTipo::Bytes:
        tipoC = SQL_C_BINARY;
        tipoSQL = valor.Bytes().size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
        tamano = qMax<SQLULEN>(valor.Bytes().size(), 1);
        datos = const_cast<char*>(valor.Bytes().constData());
        bytes = valor.Bytes().size();
        e.indicador = bytes;
        break;
    }
    sentencia.Verificar(Odbc().BindParameter(sentencia.Handle(), posicion, SQL_PARAM_INPUT, tipoC,
        tipoSQL, tamano, 0, datos, bytes, &e.indicador));
}

enum class TLectura { Entero, Real, Bytes, Texto };

// Chooses how a column is fetched from its SQL type. Decimals are read as double, so digits beyond
// a double's precision (about 15 to 17) are rounded. Types not listed, dates among them, are left
// to the driver to convert to text.
TLectura LecturaDe(SQLSMALLINT tipoSQL)
{
    switch (tipoSQL) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return TLectura::Entero;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return TLectura::Real;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return TLectura::Bytes;
    default:
        return TLectura::Texto;
    }
}

// Reads a text or binary column in pieces until the driver says it is complete.
QByteArray LeerTrozos(const THandle& sentencia, SQLUSMALLINT columna, SQLSMALLINT tipoC, bool& nulo)
{
    QByteArray datos;
    char trozo[8192];
    // For wide text the driver ends each piece with a 2-byte zero, which must not reach the joined
    // data; binary pieces have none.
    const qsizetype terminador = tipoC == SQL_C_WCHAR ? 2 : 0;
    for (;;) {
        SQLLEN indicador = 0;
        const SQLRETURN rc
            = Odbc().GetData(sentencia.Handle(), columna, tipoC, trozo, sizeof(trozo), &indicador);
        if (rc == SQL_NO_DATA)
            break;
        sentencia.Verificar(rc);
        if (indicador == SQL_NULL_DATA) {
            nulo = true;
            return {};
        }
        // The indicator tells the bytes left before this call, not those delivered. A text of
        // 10000 characters has 20000 bytes: the calls report 20000, 11810 and 3620, and 8190, 8190
        // and 3620 bytes are kept.
        const qsizetype util
            = (indicador == SQL_NO_TOTAL || indicador > SQLLEN(sizeof(trozo)) - terminador)
            ? qsizetype(sizeof(trozo)) - terminador
            : qsizetype(indicador);
        datos.append(trozo, util);
        // Plain success means that the last piece fitted; a truncated piece comes back as success
        // with information and the loop goes on.
        if (rc == SQL_SUCCESS)
            break;
    }
    nulo = false;
    return datos;
}

// Reads one column of the current row. A database null leaves `valor` as constructed, which is
// null, so it stays distinct from 0 or an empty text.
TValor LeerColumna(const THandle& sentencia, SQLUSMALLINT columna, TLectura lectura)
{
    TValor valor;
    SQLLEN indicador = 0;
    bool nulo = false;
    switch (lectura) {
    case TLectura::Entero: {
        qint64 entero = 0;
        sentencia.Verificar(
            Odbc().GetData(sentencia.Handle(), columna, SQL_C_SBIGINT, &entero, 0, &indicador));
        if (indicador != SQL_NULL_DATA)
            valor.SetAsLargeInt(entero);
        break;
    }
    case TLectura::Real: {
        double real = 0;
        sentencia.Verificar(
            Odbc().GetData(sentencia.Handle(), columna, SQL_C_DOUBLE, &real, 0, &indicador));
        if (indicador != SQL_NULL_DATA)
            valor.SetAsFloat(real);
        break;
    }
    case TLectura::Bytes: {
        const QByteArray bytes = LeerTrozos(sentencia, columna, SQL_C_BINARY, nulo);
        if (!nulo)
            valor.SetAsBytes(bytes);
        break;
    }
    case TLectura::Texto: {
        const QByteArray utf16 = LeerTrozos(sentencia, columna, SQL_C_WCHAR, nulo);
        if (!nulo)
            valor.SetAsString(QString::fromUtf16(
                reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2));
        break;
    }
    }
    return valor;
}

// Drains the remaining results of a batch so that an error in a later statement is reported.
void TerminarResultados(const THandle& sentencia)
{
    SQLRETURN rc;
    while ((rc = Odbc().MoreResults(sentencia.Handle())) != SQL_NO_DATA)
        sentencia.Verificar(rc);
}

// Reads the current result, which is either a row count or a set of rows. Valores is flat, row
// after row: with 3 columns, the first value of the second row is at index 3.
TResultado LeerResultado(const THandle& sentencia)
{
    TResultado resultado;
    SQLSMALLINT columnas = 0;
    sentencia.Verificar(Odbc().NumResultCols(sentencia.Handle(), &columnas));
    if (columnas == 0) {
        SQLLEN filas = 0;
        sentencia.Verificar(Odbc().RowCount(sentencia.Handle(), &filas));
        // Drivers report -1 when the count is unknown; it becomes 0.
        resultado.FilasAfectadas = qMax<SQLLEN>(filas, 0);
        return resultado;
    }
    std::vector<TLectura> lecturas;
    for (SQLUSMALLINT c = 1; c <= columnas; ++c) {
        SQLWCHAR nombre[256];
        SQLSMALLINT largo = 0, tipo = 0, decimales = 0, nulos = 0;
        SQLULEN tamano = 0;
        sentencia.Verificar(Odbc().DescribeColW(sentencia.Handle(), c, nombre,
            SQLSMALLINT(std::size(nombre)), &largo, &tipo, &tamano, &decimales, &nulos));
        resultado.Columnas.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(nombre),
            qMin<qsizetype>(largo, std::size(nombre) - 1)));
        lecturas.push_back(LecturaDe(tipo));
    }
    SQLRETURN rc;
    while ((rc = Odbc().Fetch(sentencia.Handle())) != SQL_NO_DATA) {
        sentencia.Verificar(rc);
        // Columns are read in ascending order because many drivers do not let GetData go back to
        // an earlier one.
        for (SQLUSMALLINT c = 1; c <= columnas; ++c)
            resultado.Valores.push_back(LeerColumna(sentencia, c, lecturas[c - 1]));
    }
    return resultado;
}

// One connection with its environment. The members' order matters: the environment is built first
// and, as destruction runs backwards, freed after the connection that depends on it.
class TControladorODBC final : public IControlador {
public:
    explicit TControladorODBC(const QString& cadenaConexion)
        : entorno_(SQL_HANDLE_ENV, SQL_NULL_HANDLE)
        , conexion_(SQL_HANDLE_DBC, Preparar(entorno_))
    {
        // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a
        // dialog.
        SQLSMALLINT largo = 0;
        conexion_.Verificar(Odbc().DriverConnectW(conexion_.Handle(), nullptr,
            const_cast<SQLWCHAR*>(Ancho(cadenaConexion)), SQLSMALLINT(cadenaConexion.size()),
            nullptr, 0, &largo, SQL_DRIVER_NOPROMPT));
        SQLWCHAR nombre[128] = {};
        // GetInfoW takes the buffer size in bytes, unlike DescribeColW, which takes characters.
        conexion_.Verificar(
            Odbc().GetInfoW(conexion_.Handle(), SQL_DBMS_NAME, nombre, sizeof(nombre), &largo));
        sqlServer_ = QString::fromUtf16(reinterpret_cast<const char16_t*>(nombre))
                         .contains(QLatin1String("SQL Server"), Qt::CaseInsensitive);
    }

    ~TControladorODBC() override
    {
        // A server refuses to disconnect inside a transaction.
        Odbc().EndTran(SQL_HANDLE_DBC, conexion_.Handle(), SQL_ROLLBACK);
        // Disconnect has to come before the members free their handles, which happens after this
        // body. Return codes are ignored here, since a destructor must not throw.
        Odbc().Disconnect(conexion_.Handle());
    }

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>& valores) override
    {
        THandle preparada(SQL_HANDLE_STMT, conexion_.Handle());
        preparada.Verificar(Odbc().PrepareW(preparada.Handle(),
            const_cast<SQLWCHAR*>(Ancho(sentencia.Texto)), SQLINTEGER(sentencia.Texto.size())));
        // Sized once before binding, so no element moves while ODBC holds its address. `valores`
        // has one entry per distinct name and Ocurrencias maps each "?" to it: for "a = :X or b =
        // :Y or c = :X" it is {0, 1, 0}, and valores[0] is bound at positions 1 and 3.
        std::vector<TEnlace> enlaces(sentencia.Ocurrencias.size());
        for (std::size_t k = 0; k < enlaces.size(); ++k)
            Enlazar(preparada, SQLUSMALLINT(k + 1), valores[sentencia.Ocurrencias[k]], enlaces[k]);
        preparada.Verificar(Odbc().Execute(preparada.Handle()));
        TResultado resultado = LeerResultado(preparada);
        // Comes after the reading because MoreResults discards the current result. An error in a
        // later statement throws here, and the result already read is lost.
        TerminarResultados(preparada);
        return resultado;
    }

    void EjecutarLote(const QString& lote) override
    {
        THandle sentencia(SQL_HANDLE_STMT, conexion_.Handle());
        sentencia.Verificar(Odbc().ExecDirectW(
            sentencia.Handle(), const_cast<SQLWCHAR*>(Ancho(lote)), SQLINTEGER(lote.size())));
        TerminarResultados(sentencia);
    }

    void Transaccion(TOperacionTransaccion operacion, int nivel) override
    {
        // Level 1 is the real transaction; level 2 works on savepoint "sp2", level 3 on "sp3".
        // Starting and ending a level must pass the same number to reach the same savepoint.
        if (nivel == 1)
            TransaccionExterna(operacion);
        else
            PuntoGuardado(operacion, QStringLiteral("sp%1").arg(nivel));
    }

private:
    // Called while the members are being initialized, since ODBC requires the version to be set on
    // the environment before a connection handle is allocated from it.
    static SQLHANDLE Preparar(const THandle& entorno)
    {
        entorno.Verificar(Odbc().SetEnvAttr(entorno.Handle(), SQL_ATTR_ODBC_VERSION,
            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        return entorno.Handle();
    }

    void AutoConfirmar(bool activo)
    {
        conexion_.Verificar(Odbc().SetConnectAttrW(conexion_.Handle(), SQL_ATTR_AUTOCOMMIT,
            reinterpret_cast<SQLPOINTER>(activo ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0));
    }

    void TransaccionExterna(TOperacionTransaccion operacion)
    {
        if (operacion == TOperacionTransaccion::Iniciar) {
            // ODBC has no call to begin a transaction: with auto-commit off, the next statement
            // opens one.
            AutoConfirmar(false);
            return;
        }
        const SQLSMALLINT fin
            = operacion == TOperacionTransaccion::Confirmar ? SQL_COMMIT : SQL_ROLLBACK;
        // Must precede AutoConfirmar(true), because switching auto-commit on commits whatever is
        // open, and a rollback would then come too late.
        conexion_.Verificar(Odbc().EndTran(SQL_HANDLE_DBC, conexion_.Handle(), fin));
        AutoConfirmar(true);
    }

    void PuntoGuardado(TOperacionTransaccion operacion, const QString& punto)
    {
        switch (operacion) {
        case TOperacionTransaccion::Iniciar:
            EjecutarLote((sqlServer_ ? "SAVE TRANSACTION " : "SAVEPOINT ") + punto);
            break;
        case TOperacionTransaccion::Confirmar:
            // SQL Server keeps a savepoint's work in the outer transaction; there is no release.
            if (!sqlServer_)
                EjecutarLote("RELEASE SAVEPOINT " + punto);
            break;
        case TOperacionTransaccion::Deshacer:
            if (sqlServer_) {
                EjecutarLote("ROLLBACK TRANSACTION " + punto);
            } else {
                // Rolling back to a savepoint undoes its work but leaves it defined, so it is
                // released as well.
                EjecutarLote("ROLLBACK TO SAVEPOINT " + punto);
                EjecutarLote("RELEASE SAVEPOINT " + punto);
            }
            break;
        }
    }

    THandle entorno_;
    THandle conexion_;
    bool sqlServer_ = false;
};

}

// Pairs are written in the order given. The value "a;b}" under the key K becomes "K={a;b}}};",
// while a value without special characters is written as it is.
QString CadenaConexionODBC(const QList<std::pair<QString, QString>>& pares)
{
    static const QString especiales = QStringLiteral(";{} ");
    QString cadena;
    for (const auto& [clave, valor] : pares) {
        bool citar = false;
        for (QChar c : valor)
            citar = citar || especiales.contains(c);
        cadena += clave + u'=';
        cadena += citar ? u'{' + QString(valor).replace(u'}', QStringLiteral("}}")) + u'}' : valor;
        cadena += u';';
    }
    return cadena;
}

std::unique_ptr<IControlador> AbrirODBC(const QString& cadenaConexion)
{
    return std::make_unique<TControladorODBC>(cadenaConexion);
}

TAbridorControlador AbridorODBC(const QString& cadenaConexion)
{
    // The string is captured by copy, so the opener may outlive the caller's. Nothing connects
    // until it is called, and each call opens a separate connection.
    return [cadenaConexion] { return AbrirODBC(cadenaConexion); };
}
