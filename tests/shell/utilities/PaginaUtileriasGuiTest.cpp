/*
 * Drives the utilities page inside a real main window and checks what the operator sees, what
 * reaches the fakes and what stays on disk. A press on a send button starts background work that
 * asks the fake central for the mail account; the page then opens a modal from which the packed
 * file goes to the fake SMTP server. Other tests cover the database status dialog and the choice
 * of the database folder. The fixture's helpers wait for the workers after a press, so assertions
 * read a settled state. Message texts are collected in one object that the whole test shares,
 * which is why many tests compare the full list.
 */
#include "core/Sesion.h"
#include "shell/utilities/PaginaUtilerias.h"

#include "core/Configuracion.h"
#include "core/EntornoApp.h"
#include "core/FilasBD.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "fakes/CuentaDemoUtilerias.h"
#include "fakes/FakeCentral.h"
#include "fakes/FakeSmtp.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "platform/zip/ArchivoZip.h"
#include "screens/DialogosGerente.h"
#include "screens/PanelClaveGerente.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/unidadTovanel.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString Remitente = "envios@example.com";
const QString Clave = "secreta";
const QString Operacion = "ObtenerConfiguracionCuentaEnvioPorNickName";

// Two-digit day and month followed by a four-digit year, eight digits in all, as the names of the
// ZIP files carry it; the mail body uses the same day with slashes.
QString Hoy()
{
    return QDate::currentDate().toString("ddMMyyyy");
}

// Google Test builds a new fixture for each test, so files, mails, requests and collected messages
// start over. The window is held by pointer because it must be built after the configuration file
// is written and destroyed before the database is closed.
class PaginaUtileriasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the mail account service at the fake central and names the fake SMTP server's
        // certificate. Both addresses exist only once the fakes are running, so the file is
        // composed here instead of being a fixed text.
        QByteArray ini = "[Configuracion]\r\nWSDLEnvioCorreos="
            + central.DireccionBase(soap::Base::WSDLEnvioCorreos).toUtf8()
            + "\r\nCertificadoCorreo=" + FakeSmtp::Certificado().toUtf8() + "\r\n";
        entorno.EscribirArchivo("Configuracion.ini", ini);
        ventana = std::make_unique<TfrmTovanel>();
        // The page must be the current tab and the window shown: isVisible() is true only when the
        // widget's ancestors are visible too, and many tests rely on it.
        ventana->TabControl1->setCurrentWidget(Pagina());
        ventana->show();
        EnLinea();
        CambiarSesion().Iniciar("juan", "cuenta1", Sesion().ClaveSesion());
        // Default answer for the tests; one that needs another account, a fault or an empty reply
        // replaces it before pressing the button.
        ResponderCuenta("true");
    }

    void TearDown() override
    {
        // Background jobs get up to 20 seconds to end before the window goes away. EXPECT, not
        // ASSERT, lets a timeout be reported while the window and the database are still closed
        // below.
        EXPECT_TRUE(EsperarTrabajadores(20000));
        ventana.reset();
        DatosBrivalaVR().Cerrar();
    }

    // The port of the fake central doubles as the target of the internet check, so the station
    // counts as online while that fake listens.
    void EnLinea() const { EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto())); }

    // `usaSSL` goes into the reply as raw text so that tests can send "true", "-1" or something
    // that is no boolean. A `puerto` of 0 means the port of the fixture's own SMTP server.
    void ResponderCuenta(const QString& usaSSL, const QString& clave = Clave, int puerto = 0)
    {
        central.ResponderXml("MotorEnvioCorreoBrivalaSW.asmx", Operacion,
            SobreCuentaEnvio(
                "127.0.0.1", puerto ? puerto : smtp.Puerto(), Remitente, clave, usaSSL));
    }

    TPaginaUtilerias* Pagina() const { return ventana->tbItemUtilerias; }
    TPanelEnvioCorreos* Modal() const { return Pagina()->RecFondoEnvioCorreos; }

    // click() runs the button's handler before returning, but the handler's work may go on in a
    // worker, hence the wait. A disabled button ignores click(). A fatal failure here leaves this
    // helper, not the test that called it.
    void Pulsar(QPushButton* boton)
    {
        boton->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // Opens the mail modal of that kind and sends to `destinatario` (typed with blanks).
    void Enviar(QPushButton* inicio, const QString& destinatario = "soporte@example.com")
    {
        Pulsar(inicio);
        // When the modal did not open, the collected messages are printed, since they usually hold
        // the reason.
        ASSERT_TRUE(Modal()->isVisible()) << mensajes.Textos().join(" / ").toStdString();
        // The blanks around the address let the tests that compare the received recipient prove
        // that it is trimmed before sending.
        QTest::keyClicks(Modal()->edtDestinatario, "  " + destinatario + " ");
        Pulsar(Modal()->btnEnviarCorreo);
    }

    // The attachment of the only mail received, unpacked.
    QMap<QString, QByteArray> Adjunto(const QString& nombre)
    {
        // Exactly one mail with exactly one attachment of that name is required. Otherwise the
        // failure is recorded and an empty map returned, so the caller's comparisons go on without
        // indexing an empty vector.
        const std::vector<CorreoRecibido> correos = smtp.Correos();
        if (correos.size() != 1) {
            ADD_FAILURE() << "correos recibidos: " << correos.size();
            return {};
        }
        const std::vector<AdjuntoRecibido> adjuntos = correos[0].Adjuntos();
        if (adjuntos.size() != 1 || adjuntos[0].nombre != nombre) {
            ADD_FAILURE() << "adjuntos: " << adjuntos.size();
            return {};
        }
        // The unpacking works from a path, so the received bytes are first written to the
        // temporary folder, apart from the station's own files; closing flushes them before they
        // are read.
        QFile zip(temporal.file(nombre));
        zip.open(QIODevice::WriteOnly);
        zip.write(adjuntos[0].contenido);
        zip.close();
        return LeerZip(zip.fileName());
    }

    EntornoApp entorno;
    TempDir temporal;
    FakeCentral central;
    // Accepts this sender and password and offers STARTTLS; a test that needs a server without
    // encryption creates its own.
    FakeSmtp smtp { Remitente, Clave, FakeSmtp::ConStartTls };
    // Records the text of each box the page shows. The folder tests also queue here the path that
    // the file dialog is to return; with none queued the dialog counts as cancelled.
    ContestadorMensajes mensajes;
    std::unique_ptr<TfrmTovanel> ventana;
};

TEST_F(PaginaUtileriasTest, LogsLleganComprimidosAlDestinatario)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción de prueba\r\n");
    entorno.EscribirArchivo(ArchivoLogOperaciones, "operación de prueba\r\n");

    Enviar(Pagina()->spdbtnEnviarLogs);

    ASSERT_EQ(central.Peticiones().size(), 1u);
    const PeticionRecibida p = central.Peticiones()[0];
    // The account name is the one the session was started with in SetUp.
    EXPECT_EQ(p.Parametro("NickName")->texto, "cuenta1");
    EXPECT_EQ(p.Parametro("IdSistema")->texto, "3");
    const QMap<QString, QByteArray> archivos = Adjunto("LOGS_" + Hoy() + ".zip");
    // QMap returns its keys in ascending order, so the expected list has to be in that order too,
    // whatever order the files were packed in.
    EXPECT_EQ(archivos.keys(), QStringList({ ArchivoLogExcepciones, ArchivoLogOperaciones }));
    EXPECT_EQ(archivos.value(ArchivoLogExcepciones), QByteArray("excepción de prueba\r\n"));
    // Only the beginning is compared: the station adds its own lines to the operation log before
    // packing it, while the exception log must arrive unchanged.
    EXPECT_TRUE(archivos.value(ArchivoLogOperaciones).startsWith("operación de prueba\r\n"));
    const CorreoRecibido correo = smtp.Correos().at(0);
    EXPECT_TRUE(correo.cifrado);
    EXPECT_EQ(correo.destinatarios, QStringList({ "soporte@example.com" }));
    EXPECT_EQ(correo.Encabezado("Subject"), "Logs de Operaciones y Excepciones");
    EXPECT_EQ(correo.Texto(), "Fecha de envío: " + QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Correo enviado con éxito" }));
    EXPECT_FALSE(Modal()->isVisible());
    // The ZIP is a working file of the station and has to be gone after a successful sending.
    EXPECT_FALSE(QFile::exists(entorno.Archivo("LOGS_" + Hoy() + ".zip")));
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogOperaciones)
                    .contains("Se enviaron Logs al correo: soporte@example.com"));
    EXPECT_TRUE(Pagina()->recEnviarLogs->isVisible());
    EXPECT_TRUE(ventana->TabControl1->isEnabled());
}

// Tab keeps to the mail modal, from the recipient to the "Enviar" twin and back; Enter on the
// twin, held, sends one mail.
TEST_F(PaginaUtileriasTest, ElTabuladorDaLaVueltaYEnterEnElGemeloEnviaUnaVez)
{
    // Qt gives keyboard focus only within the active window, so the focus checks below mean
    // nothing until the activation has taken place.
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    Pulsar(Pagina()->spdbtnEnviarLogs);
    ASSERT_TRUE(Modal()->isVisible());
    QLineEdit* destinatario = Modal()->edtDestinatario;
    QTest::keyClicks(destinatario, "soporte@example.com");
    ASSERT_TRUE(destinatario->hasFocus());

    QTest::keyClick(destinatario, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Modal()->btnFocusEnviarCorreo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), destinatario);
    QTest::keyClick(destinatario, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), Modal()->btnFocusEnviarCorreo);

    // Pressed without a release, as a held key. The event built next has its auto-repeat flag set
    // and is delivered at once by sendEvent, so it arrives before the wait for the workers, while
    // the first sending may still be under way.
    QTest::keyPress(Modal()->btnFocusEnviarCorreo, Qt::Key_Return);
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Modal()->btnFocusEnviarCorreo, &repetida);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(smtp.Correos().size(), 1u);
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Correo enviado con éxito" }));
}

TEST_F(PaginaUtileriasTest, SoloUnLogExistenteEsElUnicoDelArchivo)
{
    // The internet check writes the operation log; no exception was logged.
    Enviar(Pagina()->spdbtnEnviarLogs);
    EXPECT_EQ(Adjunto("LOGS_" + Hoy() + ".zip").keys(), QStringList({ ArchivoLogOperaciones }));
}

TEST_F(PaginaUtileriasTest, RespaldoEsUnaBaseCifradaQueAbreConLaMismaClave)
{
    // Marker row written to the live database; finding it in the mailed copy proves that the copy
    // holds the current data.
    DatosBrivalaVR().EjecutarScript(
        "INSERT INTO Configuraciones (Configuracion, Valor) VALUES ('Respaldo', 'sí')");

    Enviar(Pagina()->spdbtnGenerarBackBD);

    // The size is tested first so that Correos()[0] is not read on an empty vector; with any count
    // but one the comparison with "" fails the check.
    EXPECT_EQ(smtp.Correos().size() == 1 ? smtp.Correos()[0].Encabezado("Subject") : "", "BD");
    const QMap<QString, QByteArray> archivos = Adjunto("BD_" + Hoy() + ".zip");
    ASSERT_EQ(archivos.keys(), QStringList({ "TovanelDesconectado1.s3db" }));
    const QByteArray base = archivos.value("TovanelDesconectado1.s3db");
    // An unencrypted SQLite file starts with 15 characters of text and a zero byte. The length 16
    // makes the QByteArray include the literal's terminator, so all 16 bytes are compared.
    EXPECT_NE(base.left(16), QByteArray("SQLite format 3", 16));
    QFile copia(temporal.file("copia.s3db"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(base);
    copia.close();
    TConexion conexion;
    // A different cipher or key would make the file unreadable, so the query below is what proves
    // the encryption settings of the copy.
    conexion.Abrir(AbridorSQLCipher({ copia.fileName(), "aes-128", "36092" }));
    TConsulta consulta(
        conexion, "SELECT Valor FROM Configuraciones WHERE Configuracion = 'Respaldo'");
    consulta.Open();
    EXPECT_EQ(consulta.FieldByName("Valor").AsString(), "sí");
    // The copy made for mailing has its own name, with a 1 before the extension, and is removed
    // from the station's folder afterwards.
    EXPECT_FALSE(QFile::exists(entorno.Archivo("TovanelDesconectado1.s3db")));
}

// The copy that leaves the station carries no password and no manager key, hashed or not; the
// station's own file keeps them.
TEST_F(PaginaUtileriasTest, RespaldoEnviadoNoLlevaClavesYLaBaseVivaLasConserva)
{
    // One row in each of the three tables that hold a password or a key.
    const QString filas[] = {
        "INSERT INTO IdsConfiguracion (Usuario, Password, Licencia) "
        "VALUES ('juan', 'ClaveDeJuan', 'cuenta1')",
        "INSERT INTO IdsUsuariosGerente (Usuario, Clave) VALUES ('ana', 'HashDeAna')",
        "INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) "
        "VALUES (3, 'Centro', 'HashDelAlmacen')",
    };
    for (const QString& fila : filas)
        DatosBrivalaVR().EjecutarScript(fila);
    // Joins the user and the three secrets into one text. IFNULL is needed because joining a NULL
    // with || gives NULL; it also makes a NULL and an empty secret look the same. The tables are
    // crossed without a condition: one row in each gives one result row, and an empty table would
    // give none.
    const QString secretas = "SELECT c.Usuario || '|' || IFNULL(c.Password, '') || '|' || "
                             "IFNULL(g.Clave, '') || '|' || IFNULL(a.ClaveGerente, '') "
                             "FROM IdsConfiguracion c, IdsUsuariosGerente g, IdsAlmacenes a";

    Enviar(Pagina()->spdbtnGenerarBackBD);

    const QByteArray base = Adjunto("BD_" + Hoy() + ".zip").value("TovanelDesconectado1.s3db");
    ASSERT_FALSE(base.isEmpty());
    QFile copia(temporal.file("copia.s3db"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write(base);
    copia.close();
    TConexion conexion;
    conexion.Abrir(AbridorSQLCipher({ copia.fileName(), "aes-128", "36092" }));
    TConsulta consulta(conexion, secretas);
    consulta.Open();
    // The user name followed by three bare bars: the rows survive in the copy and only the secrets
    // are blanked.
    EXPECT_EQ(consulta.Fields(0).AsString(), "juan|||");
    // The same query on the live database, after the sending, still returns the three values.
    EXPECT_EQ(FilasBD(secretas), QStringList({ "juan|ClaveDeJuan|HashDeAna|HashDelAlmacen" }));
}

TEST_F(PaginaUtileriasTest, UsaSSLConUnServidorSinStartTlsNoEnviaYDiceElPorque)
{
    // Without the third argument this server does not announce STARTTLS, while the account answer
    // below asks for encryption through "-1".
    FakeSmtp plano { Remitente, Clave };
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    ResponderCuenta("-1", Clave, plano.Puerto());

    Enviar(Pagina()->spdbtnEnviarLogs);

    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_EQ(mensajes.Textos()[0],
        "ESmtpError Error: El servidor de correo 127.0.0.1 no ofrece conexión cifrada "
        "(STARTTLS); el correo no se envió");
    // One connection and no authentication: the client gives up after seeing what the server
    // offers and before sending the password.
    EXPECT_EQ(plano.Conexiones(), 1);
    EXPECT_EQ(plano.Autenticaciones(), 0);
    EXPECT_TRUE(plano.Correos().empty());
    EXPECT_TRUE(Modal()->isVisible());
}

TEST_F(PaginaUtileriasTest, ClaveRechazadaSeMuestraYElReintentoEnviaElAdjunto)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    // The wrong password comes from the central's answer, so the modal opens already filled with
    // it and the SMTP server rejects the first attempt.
    ResponderCuenta("-1", "equivocada");

    Enviar(Pagina()->spdbtnEnviarLogs);

    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("ESmtpError Error: "))
        << mensajes.Textos()[0].toStdString();
    // The error reaches the exception log as well as the message box, which matters for the
    // attachment checked at the end of the test.
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones).contains("ESmtpError Error: "));
    EXPECT_EQ(smtp.Rechazos(), 1);
    EXPECT_TRUE(smtp.Correos().empty());
    EXPECT_TRUE(Modal()->isVisible());
    EXPECT_TRUE(Modal()->btnEnviarCorreo->isEnabled());

    // The operator corrects the password in the open modal and sends again without a new query to
    // the central.
    Modal()->edtClaveEnvioCorreo->setText(Clave);
    Pulsar(Modal()->btnEnviarCorreo);

    // The attachment holds just the original line, although the failed attempt has since added its
    // error to that log: the retry sends the ZIP packed before the first attempt.
    EXPECT_EQ(Adjunto("LOGS_" + Hoy() + ".zip").value(ArchivoLogExcepciones), "excepción\r\n");
    EXPECT_EQ(mensajes.Textos().last(), "Correo enviado con éxito");
}

TEST_F(PaginaUtileriasTest, SinRegistroDeCuentaSeAvisaYNoSeAbreElModal)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    // Replaces the answer prepared in SetUp with one that carries no account.
    central.ResponderXml("MotorEnvioCorreoBrivalaSW.asmx", Operacion, SobreSinCuentaEnvio());

    Pulsar(Pagina()->spdbtnEnviarLogs);

    EXPECT_EQ(
        mensajes.Textos(), QStringList({ "No se encontraron datos para el envío de correos" }));
    EXPECT_FALSE(Modal()->isVisible());
    EXPECT_TRUE(Pagina()->spdbtnEnviarLogs->isEnabled());
    EXPECT_TRUE(ventana->TabControl1->isEnabled());
    // No ZIP may remain when the modal does not open, because closing the modal is what would have
    // deleted it.
    EXPECT_FALSE(QFile::exists(entorno.Archivo("LOGS_" + Hoy() + ".zip")));
}

TEST_F(PaginaUtileriasTest, FalloDeLaConsultaSeRegistraYSeMuestra)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "");
    central.Fallar("MotorEnvioCorreoBrivalaSW.asmx", Operacion, Fallo::FalloSoap);

    Pulsar(Pagina()->spdbtnEnviarLogs);

    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].contains(" Error: ")) << mensajes.Textos()[0].toStdString();
    // The log must contain the whole text shown to the operator, not just some error.
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones).contains(mensajes.Textos()[0]));
    EXPECT_FALSE(Modal()->isVisible());
}

TEST_F(PaginaUtileriasTest, UsaSSLQueNoEsBooleanoEsUnErrorDeLaRespuesta)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "");
    // Neither true nor false in any accepted spelling, so the reply itself is reported as wrong
    // instead of being read as "no encryption".
    ResponderCuenta("quizá");
    Pulsar(Pagina()->spdbtnEnviarLogs);
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].contains(" Error al consultar los datos de envío de correos "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_FALSE(QFile::exists(entorno.Archivo("LOGS_" + Hoy() + ".zip")));
}

TEST_F(PaginaUtileriasTest, SinArchivosNiInternetNoSeConsulta)
{
    // Taking the database file away while the station is online isolates the missing-file message
    // from the internet check.
    ASSERT_TRUE(QFile::remove(RutaArchivoBD()));
    Pulsar(Pagina()->spdbtnGenerarBackBD);
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Archivo de base de datos no encontrado" }));

    // Moves the internet check off the fake central's port. The database file is still missing,
    // yet the login page's label now gets the internet warning.
    EstablecerDestinoInternet("127.0.0.1", 9);
    Pulsar(Pagina()->spdbtnGenerarBackBD);
    EXPECT_EQ(
        ventana->tbiLogin2->lblMsgLogin2->text(), "Favor de verificar su conexión a internet.");
    // Covers both presses: neither the missing file nor the missing connection lets a request
    // reach the central.
    EXPECT_TRUE(central.Peticiones().empty());
    EXPECT_TRUE(Pagina()->recGenerarBackBD->isVisibleTo(Pagina()));
}

TEST_F(PaginaUtileriasTest, OtrosUsuariosActivosDetienenElEnvio)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    // Two active rows: one for the session's own user, which must not be listed, and one for
    // another user, stored with blanks around the name and in lower case.
    DatosBrivalaVR().EjecutarScript("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja, Activo) "
                                    "VALUES ('juan', 'Caja 1', 1), (' pedro ', 'caja 2', 1)");

    Pulsar(Pagina()->spdbtnEnviarLogs);

    EXPECT_TRUE(Pagina()->rectFondoUsuariosActivos->isVisible());
    QListWidget* lista = Pagina()->rectFondoUsuariosActivos->lstUsuariosActivos;
    ASSERT_EQ(lista->count(), 1);
    // The name is trimmed and both name and register are shown in upper case: "caja 2" becomes
    // "CAJA 2".
    EXPECT_EQ(lista->item(0)->text(), "PEDRO En Caja: CAJA 2");
    // The check for other users comes before the account query, so nothing has been asked yet.
    EXPECT_TRUE(central.Peticiones().empty());
    Pagina()->rectFondoUsuariosActivos->spdbtnAceptarUsuariosActivos->click();
    EXPECT_FALSE(Pagina()->rectFondoUsuariosActivos->isVisible());
}

TEST_F(PaginaUtileriasTest, CerrarElModalBorraLosArchivos)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    Pulsar(Pagina()->spdbtnEnviarLogs);
    // The ZIP already exists while the modal is merely open, so cancelling has something to clean
    // up.
    ASSERT_TRUE(QFile::exists(entorno.Archivo("LOGS_" + Hoy() + ".zip")));
    EXPECT_TRUE(Modal()->ChkBxUsaSSL->isChecked());
    EXPECT_EQ(Modal()->edtRemitenteUsuario->text(), Remitente);

    Modal()->btnCerrarModalEnvioCorreos->click();

    EXPECT_FALSE(Modal()->isVisible());
    EXPECT_FALSE(QFile::exists(entorno.Archivo("LOGS_" + Hoy() + ".zip")));
    EXPECT_TRUE(smtp.Correos().empty());
}

// One recipient text and whether it may be sent to; `nombre` labels the case in a failure message.
struct CasoDestinatario {
    const char* nombre;
    const char* texto;
    bool permitido;
};

TEST_F(PaginaUtileriasTest, EnviarSoloConUnDestinatarioConArrobaYPunto)
{
    entorno.EscribirArchivo(ArchivoLogExcepciones, "excepción\r\n");
    Pulsar(Pagina()->spdbtnEnviarLogs);
    // The rule needs both an "@" and a dot and asks for little more: "a@b" lacks the dot, "a.b"
    // lacks the "@", and "a@." passes although nothing follows the dot.
    const CasoDestinatario casos[] = { { "Vacio", "", false }, { "DosLetras", "a@", false },
        { "SinPunto", "a@b", false }, { "SinArroba", "a.b", false }, { "Minimo", "a@.", true },
        { "Completo", "soporte@example.com", true } };
    for (const CasoDestinatario& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Modal()->edtDestinatario->setText(caso.texto);
        EXPECT_EQ(Modal()->btnEnviarCorreo->isEnabled(), caso.permitido);
        // The focusable twin is hidden, not disabled, when sending is not allowed, which also
        // takes it out of the Tab order. isVisibleTo() asks about its state relative to the modal.
        EXPECT_EQ(Modal()->btnFocusEnviarCorreo->isVisibleTo(Modal()), caso.permitido);
    }
}

TEST_F(PaginaUtileriasTest, EstatusDeUnaBaseSanaYDeUnaDanada)
{
    // Called directly because the page's button first opens the manager dialog, as a later test
    // shows.
    Pagina()->MostrarEstatusBD();
    TPanelEstatusBD* dialogo = Pagina()->recFondoEstatusBD;
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->imgOkEstatusBD->isVisibleTo(dialogo));
    EXPECT_FALSE(dialogo->recAceptarEstatusBD->isVisibleTo(dialogo));
    EXPECT_EQ(dialogo->lblMensajeEstatusBD->text(), "La base de datos se encuentra estable");
    dialogo->spdbtnCerrarEstatusBD->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(ventana->TabControl1->isEnabled());

    // The file itself stays readable; one missing table is enough for the check to call the
    // database unstable. The same dialog object is then shown again and has to swap its icon and
    // buttons.
    DatosBrivalaVR().EjecutarScript("DROP TABLE idsZonas");
    Pagina()->MostrarEstatusBD();
    EXPECT_TRUE(dialogo->imgWaringEstatusBD->isVisibleTo(dialogo));
    EXPECT_TRUE(dialogo->recAceptarEstatusBD->isVisibleTo(dialogo));
    EXPECT_EQ(dialogo->lblMensajeEstatusBD->text(),
        "La base de datos se encuentra en un estado inestable.\rAl presionar aceptar iniciara el "
        "programa de restauracion.");
}

// The sound database's dialog opens with "Cerrar" focused: Enter closes it, as Space does.
TEST_F(PaginaUtileriasTest, EnterEnCerrarCierraElEstatusDeLaBase)
{
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    // The dialog is reopened for each key, so the second round also proves that closing it leaves
    // the page ready to show it again with the focus in place.
    for (const Qt::Key tecla : { Qt::Key_Return, Qt::Key_Space }) {
        SCOPED_TRACE(tecla);
        Pagina()->MostrarEstatusBD();
        TPanelEstatusBD* dialogo = Pagina()->recFondoEstatusBD;
        ASSERT_TRUE(dialogo->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), dialogo->spdbtnCerrarEstatusBD);

        QTest::keyClick(dialogo->spdbtnCerrarEstatusBD, tecla);

        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_TRUE(ventana->TabControl1->isEnabled());
    }
}

TEST_F(PaginaUtileriasTest, ValidarEstatusEnModoSQLServerNoHaceNada)
{
    // Engine 2 is SQL Server and 1 the local file. The written value takes effect only when
    // ObtenerParametrosConexion reads it, hence the pair of calls around the click.
    EscribirValorConfiguracion("MotorBD", "2");
    ObtenerParametrosConexion();
    Pagina()->spdbtnValidarEstatusBD->click();
    EscribirValorConfiguracion("MotorBD", "1");
    ObtenerParametrosConexion();
    // Opening the manager dialog leaves a line in the operation log, so its absence shows that the
    // first click did nothing; the second click, on the local engine, must leave it.
    EXPECT_FALSE(entorno.LeerArchivo(ArchivoLogOperaciones).contains("modo gerente"));

    Pagina()->spdbtnValidarEstatusBD->click();
    EXPECT_TRUE(ventana->DialogosGerente->recfondoModoGerente->isVisible());
    EXPECT_EQ(ventana->DialogosGerente->Modo.CodigoPantallaGerente(), 5);
    EXPECT_FALSE(ventana->TabControl1->isEnabled());
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogOperaciones)
                    .contains("Se abrió modal modo gerente en pantalla utilerías"));
}

// "Buscar" of the database folder: the chosen file's folder becomes RUTABD and the base is opened
// there; a cancel leaves everything as it was; a folder that cannot hold it says why.
TEST_F(PaginaUtileriasTest, BuscarAbreLaBaseEnLaCarpetaElegida)
{
    QDir(entorno.Carpeta()).mkpath("datos");
    // The trailing slash is part of the value the page shows and stores in RUTABD.
    const QString datos = entorno.Archivo("datos") + '/';
    mensajes.AgregarRuta(datos + "otra.s3db");
    // Still locked, this press must not open the file dialog. The queued path stays for the second
    // press, and the final message list holds a single dialog title.
    Pagina()->spdbtnBuscarDirBD->click();
    ASSERT_EQ(Pagina()->edtUbicacionBDLocal->text(), "") << "the folder needs the manager key";
    Pagina()->DesbloquearGerente();

    Pagina()->spdbtnBuscarDirBD->click();

    EXPECT_EQ(Pagina()->edtUbicacionBDLocal->text(), datos);
    EXPECT_EQ(LeerValorConfiguracion("RUTABD"), datos);
    // Only the folder of the chosen file is used: "otra.s3db" is dropped and the database keeps
    // its fixed name.
    EXPECT_EQ(ParametrosDatosBrivalaVR().Database, datos + "TovanelDesconectado.s3db");
    // The folder was empty, so a count of 0 instead of a failed query shows that a database with
    // its tables was created there.
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsConfiguracion"), QStringList({ "0" }));
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Base de datos" }));
}

TEST_F(PaginaUtileriasTest, BuscarCanceladoNoCambiaNada)
{
    // A text that differs from the stored value, so that any rewriting of the field by the
    // cancelled search would show.
    Pagina()->edtUbicacionBDLocal->setText("previa/");
    Pagina()->DesbloquearGerente();

    Pagina()->spdbtnBuscarDirBD->click();

    EXPECT_EQ(Pagina()->edtUbicacionBDLocal->text(), "previa/");
    EXPECT_EQ(LeerValorConfiguracion("RUTABD"), "");
}

TEST_F(PaginaUtileriasTest, BuscarCarpetaConSaltoDeLineaSeRechazaYNadaCambia)
{
    // Written as it is, this folder name would split into two lines of the configuration file, and
    // the second would read as a setting of its own.
    const QString carpeta = entorno.Archivo("caja\r\nWSDL=http://evil");
    // The folder does exist, so the refusal can come only from the characters in its name.
    ASSERT_TRUE(QDir().mkpath(carpeta));
    mensajes.AgregarRuta(carpeta + "/otra.s3db");
    const QString configuracion = entorno.LeerArchivo("Configuracion.ini");
    const QString base = ParametrosDatosBrivalaVR().Database;
    Pagina()->DesbloquearGerente();

    Pagina()->spdbtnBuscarDirBD->click();

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Base de datos",
            "Excepción Cargar BD: El valor de RUTABD contiene un salto de línea u otro carácter de "
            "control; no se guardó" }));
    // The whole file is compared, not just RUTABD, so an added line or a partly written value
    // would be noticed.
    EXPECT_EQ(entorno.LeerArchivo("Configuracion.ini"), configuracion);
    EXPECT_EQ(Pagina()->edtUbicacionBDLocal->text(), "");
    EXPECT_EQ(ParametrosDatosBrivalaVR().Database, base);
    // The original database is still open and answering after the refusal.
    EXPECT_EQ(FilasBD("SELECT COUNT(*) FROM IdsConfiguracion"), QStringList({ "0" }));
}

TEST_F(PaginaUtileriasTest, BuscarEnCarpetaInservibleLoAvisa)
{
    // A plain file with the name of the supposed folder: no database can be created beneath it.
    entorno.EscribirArchivo("bloqueo", "no es carpeta");
    mensajes.AgregarRuta(entorno.Archivo("bloqueo") + "/otra.s3db");
    Pagina()->DesbloquearGerente();

    Pagina()->spdbtnBuscarDirBD->click();

    EXPECT_EQ(Pagina()->edtUbicacionBDLocal->text(), "");
    // The first text is the file dialog's title, the second the error.
    ASSERT_EQ(mensajes.Textos().size(), 2);
    EXPECT_TRUE(mensajes.Textos()[1].startsWith("Error al cargar BD: "))
        << mensajes.Textos()[1].toStdString();
}

}
