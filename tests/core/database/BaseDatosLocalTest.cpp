/*
 * Exercises the opening of the local database: creating the folder and file, encrypting a plain
 * file, making or upgrading tables, and reporting failures. The fixture works in a temporary
 * program folder and writes the settings there before the program opens anything. The tests
 * prepare a file on disk, run the opening, and inspect the result mostly through separate
 * short-lived connections. Shown messages are collected by one member and runs of the load
 * callback are counted by another, so a test can tell a completed opening from one that gave up.
 */
#include "core/database/BaseDatosLocal.h"
#include "core/ConfiguracionEstacion.h"

#include "core/Configuracion.h"
#include "core/Logs.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/sqlcipher/Cifrado.h"
#include "platform/ini/IniFile.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/Mensajes.h"

#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const TParametrosSQLite Plano(const QString& ruta)
{
    return { ruta, "", "" };
}

// Must agree with the cipher and key the program itself uses, or the checks made through it could
// not read the file.
const TParametrosSQLite ConClave(const QString& ruta)
{
    return { ruta, "aes-128", "36092" };
}

// The connection is local and ends with the function, so a prepared file is not still held open
// when the program comes to it.
void Ejecutar(const TParametrosSQLite& parametros, const QStringList& sentencias)
{
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(parametros));
    for (const QString& sql : sentencias)
        conexion.EjecutarScript(sql);
}

// Returns the first field of the rows, so a caller that needs more joins them in SQL, as with
// NumeroOrden || ':' || DiasCredito.
QStringList Columna(const TParametrosSQLite& parametros, const QString& sql)
{
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher(parametros));
    TConsulta consulta(conexion, sql);
    consulta.Open();
    QStringList valores;
    for (; !consulta.Eof(); consulta.Next())
        valores.append(consulta.Fields(0).AsString());
    return valores;
}

// The filter on type leaves out indexes, which matters where an index carries a table's name. The
// filter on names drops SQLite's own tables, such as the sqlite_sequence that AUTOINCREMENT
// brings, which would upset the counts.
QStringList Tablas(const TParametrosSQLite& parametros)
{
    return Columna(parametros,
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY "
        "name");
}

// Reads the raw bytes without the database engine, which allows checks of the header and of exact
// equality. A file that cannot be opened gives an empty array.
QByteArray Contenido(const QString& ruta)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
}

// A log that was never written reads as empty text, so the checks that something is absent from it
// also hold when there is no log.
QString LeerLog(const char* archivo)
{
    return QString::fromUtf8(Contenido(RutaEnCarpetaPrograma(archivo)));
}

// The fifteen tables that the opening adds to a file already holding some. Tests append their own
// tables and sort, because Tablas returns names in order.
const QStringList tablasActualizacion = { "IdsConfiguracionesBasculas",
    "IdsConversionesUnidadesMedida", "IdsDetallesCorteCaja", "IdsEmpresasExtras",
    "IdsEmpresasImpuestos", "IdsExistenciaCapas", "IdsExistenciaCaracteristicas",
    "IdsExistenciaProducto", "IdsImpuestosDetalles", "IdsMonedas", "IdsMovtosDetallesPaquetes",
    "IdsPaquetesImpuestos", "IdsTiposCambio", "IdsTiposCambioDia", "IdsUnidadesMedida" };

class BaseDatosLocalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstablecerCarpetaPrograma(dir.path());
        CargarMotorPrueba(1);
        Configurar("RUTABD", carpeta());
    }

    // The program's connection outlives a single test, so it is closed here, while the temporary
    // folder still exists; the folder goes later, with the fixture's members.
    void TearDown() override
    {
        DatosBrivalaVR().Cerrar();
        EstablecerCarpetaPrograma(QString());
    }

    // The closing slash is needed because the file name is appended to the folder as plain text.
    QString carpeta() const { return dir.path() + "/datos/"; }
    QString archivo() const { return carpeta() + "TovanelDesconectado.s3db"; }

    void Configurar(const QString& clave, const QString& valor)
    {
        TIniFile(RutaArchivoConfiguracion()).EscribirTexto(SeccionConfiguracion, clave, valor);
    }

    void Abrir()
    {
        AbrirBaseDatosLocal([this] { ++cargas; });
    }

    TempDir dir;
    ContestadorMensajes mensajes;
    int cargas = 0;
};

TEST_F(BaseDatosLocalTest, CarpetaInexistenteSeCreaConArchivoCifradoYLas68Tablas)
{
    Configurar("RUTABD", dir.path() + "/datos/de/la/caja/");
    Abrir();

    const QString ruta = dir.path() + "/datos/de/la/caja/TovanelDesconectado.s3db";
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(cargas, 1);
    // The flag tells what the opening found, not what it left: it is false here although the file
    // now exists, and true in the tests that prepare one.
    EXPECT_FALSE(Estacion().ArchivoBDExiste());
    // A plain SQLite file starts with these 15 characters and a zero byte; the length 16 takes in
    // the terminator of the literal.
    EXPECT_NE(Contenido(ruta).left(16), QByteArray("SQLite format 3", 16));
    EXPECT_THROW(AbrirSQLCipher(Plano(ruta)), EDatabaseError);
    EXPECT_EQ(Tablas(ConClave(ruta)).size(), 68);
    EXPECT_TRUE(DatosBrivalaVR().Conectada());
    EXPECT_EQ(ParametrosDatosBrivalaVR().Encrypt, "aes-128");
}

TEST_F(BaseDatosLocalTest, ArchivoSinCifrarSeCifraConSusDatosYRecibeLasTablasNuevas)
{
    QDir().mkpath(carpeta());
    Ejecutar(Plano(archivo()),
        { "CREATE TABLE IdsConfiguracion (ID INTEGER PRIMARY KEY, Usuario TEXT, Activo INT)",
            "INSERT INTO IdsConfiguracion (Usuario, Activo) VALUES ('juan', 1)" });

    Abrir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(Estacion().ArchivoBDExiste());
    EXPECT_EQ(EstadoCifrado(archivo(), "aes-128:36092"), "AES-128-CBC");
    EXPECT_EQ(Columna(ConClave(archivo()), "SELECT Usuario FROM IdsConfiguracion"),
        QStringList({ "juan" }));
    // The table already there plus the fifteen of the upgrade make 16, not 68: a file with tables
    // of its own is upgraded and does not receive the full set.
    QStringList esperadas = tablasActualizacion;
    esperadas.append("IdsConfiguracion");
    esperadas.sort();
    EXPECT_EQ(Tablas(ConClave(archivo())), esperadas);
}

TEST_F(BaseDatosLocalTest, ArchivoCifradoConOtraClaveNoSeTocaYSeAvisa)
{
    QDir().mkpath(carpeta());
    CifrarArchivo(archivo(), "aes-128:11111");
    Ejecutar({ archivo(), "aes-128", "11111" }, { "CREATE TABLE Ajena (x TEXT)" });
    // Taken after the preparing connection has ended, so a later difference could come only from
    // the opening under test.
    const QByteArray antes = Contenido(archivo());

    Abrir();

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Error al cargar BD: file is encrypted or is not a database" }));
    EXPECT_EQ(cargas, 0);
    EXPECT_FALSE(DatosBrivalaVR().Conectada());
    EXPECT_EQ(Contenido(archivo()), antes);
}

TEST_F(BaseDatosLocalTest, SegundoArranqueNoCambiaNada)
{
    Abrir();
    // The row would vanish if the second opening made the table again, while the schema text below
    // would show a table or index that was altered.
    TConsulta(DatosBrivalaVR(), "INSERT INTO IdsControl (Descripcion) VALUES ('marca')").ExecSQL();
    const QString esquema = "SELECT name || ': ' || sql FROM sqlite_master ORDER BY name";
    const QStringList antes = Columna(ConClave(archivo()), esquema);

    Abrir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(Estacion().ArchivoBDExiste());
    EXPECT_EQ(cargas, 2);
    EXPECT_EQ(Columna(ConClave(archivo()), esquema), antes);
    EXPECT_EQ(Columna(ConClave(archivo()), "SELECT Descripcion FROM IdsControl ORDER BY IdControl"),
        QStringList({ "marca" }));
}

TEST_F(BaseDatosLocalTest, ArchivoAnteriorRecibeLosDiasDeCreditoDeLaVentaYConservaSusFilas)
{
    QDir().mkpath(carpeta());
    Ejecutar(Plano(archivo()),
        { "CREATE TABLE IdsPedidos (ID INTEGER PRIMARY KEY AUTOINCREMENT, NumeroOrden text)",
            "INSERT INTO IdsPedidos (NumeroOrden) VALUES ('A-1')" });

    Abrir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The UPDATE doubles as the check that the column was added, since SQLite refuses a statement
    // that names an unknown column. The old row then reads A-1:30.
    TConsulta(DatosBrivalaVR(), "UPDATE IdsPedidos SET DiasCredito = 30").ExecSQL();
    EXPECT_EQ(
        Columna(ConClave(archivo()), "SELECT NumeroOrden || ':' || DiasCredito FROM IdsPedidos"),
        QStringList({ "A-1:30" }));
    EXPECT_FALSE(LeerLog(ArchivoLogExcepciones).contains("DiasCredito"))
        << LeerLog(ArchivoLogExcepciones).toStdString();
}

TEST_F(BaseDatosLocalTest, SentenciaDeActualizacionFallidaSeRegistraYLasDemasSiguen)
{
    QDir().mkpath(carpeta());
    // An index already holds the name of one upgrade table.
    Ejecutar(Plano(archivo()),
        { "CREATE TABLE Vieja (a INTEGER)", "CREATE INDEX IdsMonedas ON Vieja (a)" });

    Abrir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(LeerLog(ArchivoLogExcepciones)
                    .contains("EDatabaseError Error al actualizar la tabla IdsMonedas de BD : "
                              "there is already an index named IdsMonedas"))
        << LeerLog(ArchivoLogExcepciones).toStdString();
    // Tables and indexes share one set of names in SQLite, so this one creation fails. The other
    // fourteen tables must still appear, which rules out stopping at the first error or undoing
    // the whole upgrade.
    QStringList esperadas = tablasActualizacion;
    esperadas.removeOne("IdsMonedas");
    esperadas.append("Vieja");
    esperadas.sort();
    EXPECT_EQ(Tablas(ConClave(archivo())), esperadas);
}

TEST_F(BaseDatosLocalTest, CreacionFallidaSeDetieneSeRegistraYSeMuestra)
{
    QDir().mkpath(carpeta());
    Ejecutar(Plano(archivo()),
        { "CREATE TABLE Vieja (a INTEGER)", "CREATE INDEX IdsControl ON Vieja (a)" });
    // The creation is called directly on an opened connection, because the normal opening would
    // upgrade a file that already has a table and not run the full creation.
    DatosBrivalaVR().Abrir(AbridorSQLCipher(Plano(archivo())));

    CrearTablasBD();

    const QString texto = "EDatabaseError Error al crear tablas de BD : there is already an index "
                          "named IdsControl";
    EXPECT_EQ(mensajes.Textos(), QStringList({ texto }));
    EXPECT_TRUE(LeerLog(ArchivoLogExcepciones).contains(texto));
    // All or nothing: the tables made before the failure are gone with it.
    EXPECT_EQ(Tablas(Plano(archivo())), QStringList({ "Vieja" }));
}

// A first start that ended while it made the tables leaves the file without any: the next start
// makes them all, not only the upgrade's.
TEST_F(BaseDatosLocalTest, ArchivoSinTablasRecibeTodasLasTablas)
{
    QDir().mkpath(carpeta());
    // Creating and dropping a table leaves a real database file without tables, which a missing or
    // merely absent file would not reproduce.
    Ejecutar(Plano(archivo()), { "CREATE TABLE Pasajera (a INTEGER)", "DROP TABLE Pasajera" });
    ASSERT_TRUE(QFile::exists(archivo()));

    Abrir();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(Estacion().ArchivoBDExiste());
    EXPECT_EQ(Tablas(ConClave(archivo())).size(), 68);
    EXPECT_FALSE(LeerLog(ArchivoLogExcepciones).contains("no such table"))
        << LeerLog(ArchivoLogExcepciones).toStdString();
}

TEST_F(BaseDatosLocalTest, TerminalNoEnteroFallaAlConectarYLaVentanaSigue)
{
    Configurar("Terminal", "x");
    Abrir();

    const QStringList textos = mensajes.Textos();
    // The connection error is shown first and the load error follows. The assertion guards the two
    // indexed reads below.
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].startsWith("EConvertError Error al conectar la BD : "))
        << textos[0].toStdString();
    EXPECT_TRUE(LeerLog(ArchivoLogExcepciones).contains(textos[0]));
    EXPECT_TRUE(textos[1].startsWith("Error al cargar BD: ")) << textos[1].toStdString();
    EXPECT_FALSE(QFile::exists(archivo()));
    EXPECT_EQ(cargas, 0);
}

TEST_F(BaseDatosLocalTest, ErrorAlCargarDatosSeMuestraSegunSuClase)
{
    // A database error and any other standard exception get different prefixes, and the text of
    // the exception follows unchanged.
    const struct {
        const char* nombre;
        std::function<void()> cargar;
        QString mensaje;
    } casos[] = {
        { "ErrorDeBaseDeDatos", [] { throw EDatabaseError("sin tabla"); },
            "Error al cargar BD: sin tabla" },
        { "OtroError", [] { throw std::runtime_error("otra cosa"); },
            "Excepción Cargar BD: otra cosa" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new collector for each case keeps the message of the previous one out of the
        // comparison.
        ContestadorMensajes contestador;
        AbrirBaseDatosLocal(caso.cargar);
        EXPECT_EQ(contestador.Textos(), QStringList({ caso.mensaje }));
    }
}

TEST_F(BaseDatosLocalTest, ModoSQLServerNoAbreNada)
{
    // Replaces the engine 1 chosen in SetUp; in this mode not even the folder may be created.
    CargarMotorPrueba(2);
    Abrir();
    EXPECT_FALSE(QDir(carpeta()).exists());
    EXPECT_EQ(cargas, 0);
    EXPECT_FALSE(DatosBrivalaVR().Conectada());
}

// An empty or relative folder is resolved against the program folder and an absolute one is kept.
// The name is joined without adding a separator, so /var/caja gives
// /var/cajaTovanelDesconectado.s3db. Nothing is opened, so the absolute folders need not exist.
TEST_F(BaseDatosLocalTest, RutaDelArchivoSegunLaCarpetaConfigurada)
{
    const struct {
        const char* nombre;
        QString carpeta;
        QString archivo;
    } casos[] = {
        { "Vacia", "", dir.path() + "/TovanelDesconectado.s3db" },
        { "Relativa", "datos/", dir.path() + "/datos/TovanelDesconectado.s3db" },
        { "Absoluta", "/var/caja/", "/var/caja/TovanelDesconectado.s3db" },
        { "SinSeparadorFinal", "/var/caja", "/var/cajaTovanelDesconectado.s3db" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CambiarEstacion().BaseDatosElegida(caso.carpeta, false);
        EXPECT_EQ(RutaArchivoBD(), caso.archivo);
    }
}

}
