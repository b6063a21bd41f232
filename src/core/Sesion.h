#pragma once

#include "entities/ECaja.h"
#include "entities/EEmpresa.h"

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

// The signed-in user's session: who he is, how he signed in, his company with its masks, type,
// base currency and price-list currencies, his sale and returns registers (the sale register's
// warehouse is the current one), his seller, and the last sale printed. Started by the sign-in,
// filled by the loaders of the company, registers and seller through the named methods below,
// and cleared whole by Terminar at sign-out.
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
    // The user's sale register (TipoCaja 1); IdCaja 0 until one is chosen.
    const TCaja& CajaVenta() const { return cajaVenta_; }
    int IdCajaActual() const { return cajaVenta_.IdCaja; }
    int IdAlmacenActual() const { return cajaVenta_.IdAlmacen; }
    // The user's returns register (TipoCaja 2); IdCaja 0 until one is chosen.
    const TCaja& CajaDevolucion() const { return cajaDevolucion_; }
    // The current company's price-list currencies and where its taxes are looked up.
    const TEmpresaExtra& EmpresaExtra() const { return empresaExtra_; }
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
    // The company's base currency id, type and extras, as its rows give them.
    void EmpresaCargada(int IdMonedaBase, int Tipo, const TEmpresaExtra& Extra);
    // The company's base currency and type back to their start until a company is loaded.
    void OlvidarEmpresa();
    void EstablecerMonedaBase(const TMonedaBase& Moneda);
    // The sale register, with its warehouse; the empty register for none.
    void ElegirCaja(const TCaja& Caja);
    void ElegirCajaDevolucion(const TCaja& Caja);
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
    TEmpresaExtra empresaExtra_;
    TCaja cajaVenta_;
    TCaja cajaDevolucion_;
    int idVendedor_ = 0;
    int idUltimaVenta_ = 0;
    QString ultimoLoginAnterior_;
};

// The program's one session, for reading.
const TSesion& Sesion();
// The same, for the sign-in, the sign-out and the loaders that change it through its methods.
TSesion& CambiarSesion();
