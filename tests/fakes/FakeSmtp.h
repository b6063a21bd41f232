#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A file attached to a received message.
struct AdjuntoRecibido {
    QString nombre;
    QByteArray contenido; // decoded
};

// One message as the fake SMTP server received it.
struct CorreoRecibido {
    QString usuario; // of the log-in that preceded it, empty without one
    QString clave;
    bool cifrado = false; // sent after STARTTLS
    QString remitente; // MAIL FROM, without the angle brackets
    QStringList destinatarios; // RCPT TO
    QByteArray datos; // the message as sent after DATA, dot-stuffing undone

    // A top-level header's value (RFC 2047 words decoded), empty when absent.
    QString Encabezado(const QByteArray& nombre) const;
    // The text of the first part that is not an attachment.
    QString Texto() const;
    std::vector<AdjuntoRecibido> Adjuntos() const;
};

// An SMTP server on 127.0.0.1 at a free port, serving one connection at a time on a thread of its
// own. It offers AUTH PLAIN and LOGIN, and STARTTLS only when asked to (with the test certificate
// of Certificado()); it accepts only the user and password it is given and records every accepted
// message.
class FakeSmtp {
public:
    enum TTls { SinStartTls, ConStartTls };
    FakeSmtp(const QString& usuario, const QString& clave, TTls tls = SinStartTls);
    ~FakeSmtp();
    FakeSmtp(const FakeSmtp&) = delete;
    FakeSmtp& operator=(const FakeSmtp&) = delete;

    int Puerto() const;
    std::vector<CorreoRecibido> Correos() const;
    // Connections accepted so far, a failed TLS start or a refused log-in included.
    int Conexiones() const;
    // Log-ins refused so far.
    int Rechazos() const;
    // AUTH commands received so far, accepted or not.
    int Autenticaciones() const;

    // The PEM file of the certificate the server presents after STARTTLS (valid for 127.0.0.1).
    static QString Certificado();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
