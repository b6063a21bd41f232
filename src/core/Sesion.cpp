/*
 * Holds one set of sign-in values for the whole program and changes it through plain setters.
 * Sesion returns the same object that CambiarSesion creates, so readers see a change at once. No
 * setter checks what it is given.
 */
#include "core/Sesion.h"

void TSesion::ElegirConexion(bool SinConexion)
{
    sinConexion_ = SinConexion;
}

void TSesion::Iniciar(const QString& Usuario, const QString& Cuenta, const QString& Clave)
{
    usuario_ = Usuario;
    cuenta_ = Cuenta;
    clave_ = Clave;
}

void TSesion::TomarMarcaUltimoLogin(const QString& UsuarioAnterior)
{
    ultimoLoginAnterior_ = UsuarioAnterior;
}

void TSesion::ElegirEmpresa(int IdEmpresa)
{
    idEmpresa_ = IdEmpresa;
}

void TSesion::EstablecerMascaras(const QString& Numero, const QString& Moneda)
{
    mascaraNumero_ = Numero;
    mascaraMoneda_ = Moneda;
}

void TSesion::EmpresaCargada(int IdMonedaBase, int Tipo, const TEmpresaExtra& Extra)
{
    // Only the id changes; the currency's key and plural name keep their former values until
    // EstablecerMonedaBase replaces the whole structure.
    monedaBase_.IdMoneda = IdMonedaBase;
    tipoEmpresa_ = Tipo;
    empresaExtra_ = Extra;
}

void TSesion::OlvidarEmpresa()
{
    // The company id, masks and extras stay as they were.
    monedaBase_ = {};
    tipoEmpresa_ = 1;
}

void TSesion::EstablecerMonedaBase(const TMonedaBase& Moneda)
{
    monedaBase_ = Moneda;
}

void TSesion::ElegirCaja(const TCaja& Caja)
{
    cajaVenta_ = Caja;
}

void TSesion::ElegirCajaDevolucion(const TCaja& Caja)
{
    cajaDevolucion_ = Caja;
}

void TSesion::ElegirVendedor(int IdVendedor)
{
    idVendedor_ = IdVendedor;
}

void TSesion::ElegirUltimaVenta(int IdVenta)
{
    idUltimaVenta_ = IdVenta;
}

void TSesion::Terminar()
{
    *this = TSesion();
}

TSesion& CambiarSesion()
{
    static TSesion sesion;
    return sesion;
}

const TSesion& Sesion()
{
    return CambiarSesion();
}
