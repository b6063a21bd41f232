#pragma once

#include <QString>

#include <stdexcept>

// The failure of a mail send: connection, TLS, a refused log-in or a refused message. Its text
// is libcurl's, followed by the server's last answer when there was one.
class ESmtpError : public std::runtime_error {
public:
    explicit ESmtpError(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};

// Where and as whom mail is sent.
struct TCuentaSmtp {
    QString Servidor;
    int Puerto = 0;
    QString Usuario;
    QString Clave;
    // True: a plain connection that must turn to TLS (STARTTLS) before logging in; a server
    // that does not offer it gets neither the password nor the message. False: TLS from the
    // first byte.
    bool TlsExplicito = false;
};

// One plain-text message to one recipient, with at most one attached file.
struct TCorreo {
    QString Remitente;
    QString Destinatario;
    QString Asunto;
    QString Cuerpo;
    QString Adjunto; // path of the attached file, empty for none
};

// Connects, logs in and sends; returns once the server accepted the message. Throws ESmtpError
// for any failure, a refused log-in included.
void EnviarCorreo(const TCuentaSmtp& cuenta, const TCorreo& correo);

// The PEM file whose certificates the mail client trusts instead of the system's store (a mail
// server with a private certificate); empty for the system's store. Set once at start-up.
void EstablecerCertificadoCorreo(const QString& archivoPem);
