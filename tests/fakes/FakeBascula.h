#pragma once

#include "services/UServerClasses.h"

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>

// A stand-in for the scale server: answers the REST methods of TServerMethods1 (DamePeso,
// DamePesoS, DameUnidad) on 127.0.0.1 (a free port) with the scripted weight and unit, and
// records every request. Serves concurrent readings.
//
//   FakeBascula bascula;
//   bascula.Pesar(1.25, "kg");
//   TServerMethods1Client cliente(bascula.Conexion());
//   cliente.DamePeso();                                   // 1.25

struct PeticionBascula {
    QString metodo; // "GET"
    QString ruta; // "/datasnap/rest/TServerMethods1/DamePeso/"
    QString consulta; // the query, without '?'
    int puertoCliente = 0; // the client's end of the connection
};

enum class ProtocoloBascula { Http, Https };

class FakeBascula {
public:
    // Https serves with the test-only self-signed pair of tests/fakes/datos (bascula.crt and
    // bascula.key, made with openssl for 127.0.0.1 and localhost, valid for a century).
    // It listens on `puertoPreferido` when that port is free, otherwise on any free port.
    explicit FakeBascula(
        ProtocoloBascula protocolo = ProtocoloBascula::Http, int puertoPreferido = 0);
    ~FakeBascula();
    FakeBascula(const FakeBascula&) = delete;
    FakeBascula& operator=(const FakeBascula&) = delete;

    // 127.0.0.1 at the fake's port; over HTTPS it trusts the fake's certificate.
    ConexionRest Conexion() const;
    int Puerto() const;

    // The PEM certificate the HTTPS mode serves, and one of another key.
    static QString Certificado();
    static QString OtroCertificado();

    void Pesar(double peso, const QString& unidad);
    // Every answer waits this long first (cut short when the fake stops).
    void Demorar(int ms);
    // Every answer is HTTP 500 with the server's error object carrying `mensaje`.
    void Fallar(const QString& mensaje);
    // Every answer is HTTP 200 with this body in place of the method's result.
    void ResponderCuerpo(const QByteArray& cuerpo);

    std::vector<PeticionBascula> Peticiones() const;

    // Closes the port; later readings find nothing listening.
    void Detener();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};
