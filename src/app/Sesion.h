#pragma once

#include <QString>

struct TMonedaBase {
    int IdMoneda = 0;
    QString Clave;
    QString DescripcionPlural;
};

struct TMonedaVenta {
    int IdMoneda = 0;
    QString Clave;
    QString DescripcionPlural;
    bool ParaCobro = false;
    bool ParaCambio = false;
};

// The signed-in user's session: who he is, how he signed in, his company with its masks, type
// and base currency, his register, warehouse and seller, and the last sale printed. Started by
// the sign-in, filled by the loaders of the company, register and seller through the named
// methods below, and cleared whole by Terminar at sign-out.
class TSesion {
public:
    const QString& UsuarioSesion() const { return usuario_; }
    const QString& ClaveSesion() const { return clave_; }
    const QString& CuentaSesion() const { return cuenta_; }
    bool LoginSinConexion() const { return sinConexion_; }
    int IdEmpresaActual() const { return idEmpresa_; }
    const QString& MascaraMoneda() const { return mascaraMoneda_; }
    const QString& MascaraNumero() const { return mascaraNumero_; }
    int TipoEmpresa() const { return tipoEmpresa_; }
    const TMonedaBase& MonedaBase() const { return monedaBase_; }
    int IdCajaActual() const { return idCaja_; }
    int IdAlmacenActual() const { return idAlmacen_; }
    int IdVendedorActual() const { return idVendedor_; }
    int IdUltimaVenta() const { return idUltimaVenta_; }
    // The user who held the last-sign-in mark before the sign-in now running took it; a sign-in
    // that fails and removes its own row hands the mark back, so offline sign-in keeps working.
    const QString& UsuarioUltimoLoginAnterior() const { return ultimoLoginAnterior_; }

    // How the sign-in now running was checked: offline or with the central service. Lasts until
    // the next sign-in's check.
    void ElegirConexion(bool SinConexion);
    // The user, account key and password of the sign-in (or of the station's stored user).
    void Iniciar(const QString& Usuario, const QString& Cuenta, const QString& Clave);
    void TomarMarcaUltimoLogin(const QString& UsuarioAnterior);
    void ElegirEmpresa(int IdEmpresa);
    void EstablecerMascaras(const QString& Numero, const QString& Moneda);
    // The company's base currency id and type, as its row gives them.
    void EmpresaCargada(int IdMonedaBase, int Tipo);
    // The company's base currency and type back to their start until a company is loaded.
    void OlvidarEmpresa();
    void EstablecerMonedaBase(const TMonedaBase& Moneda);
    void ElegirCaja(int IdCaja, int IdAlmacen);
    void ElegirVendedor(int IdVendedor);
    void ElegirUltimaVenta(int IdVenta);
    // Every value back to its start: the session is over.
    void Terminar();

private:
    QString usuario_;
    QString clave_;
    QString cuenta_;
    bool sinConexion_ = false;
    int idEmpresa_ = 0;
    QString mascaraMoneda_;
    QString mascaraNumero_;
    int tipoEmpresa_ = 1;
    TMonedaBase monedaBase_;
    int idCaja_ = 0;
    int idAlmacen_ = 0;
    int idVendedor_ = 0;
    int idUltimaVenta_ = 0;
    QString ultimoLoginAnterior_;
};

// The program's one session, for reading.
const TSesion& Sesion();
// The same, for the sign-in, the sign-out and the loaders that change it through its methods.
TSesion& CambiarSesion();
