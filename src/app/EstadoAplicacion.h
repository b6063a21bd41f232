#pragma once

#include <QMap>
#include <QString>

// Shared state of the main window's unit: one instance for the whole program, read and written
// by every subsystem. Names and start values as the rest of the program expects them.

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

inline int MotorBaseDatos = 0; // 1 local SQLite file, 2 SQL Server
inline QString UrlServicios;
inline QString UrlServiciosIdentidad;
inline QString UrlServiciosCorreo;
inline QString IdDispositivo = "WINDOWS";
inline QString RutaBaseDatos;
inline bool ArchivoBDExiste = false;
inline QString MSSQLUsuarioActual;
inline QString MSSQLClaveActual;
inline QString MSSQLServidorActual;
inline QString UsuarioSesion;
inline QString ClaveSesion;
inline QString CuentaSesion;
inline int IdEmpresaActual = 0;
inline int IdCajaActual = 0;
inline int IdAlmacenActual = 0;
inline int IdVendedorActual = 0;
inline TMonedaBase MonedaBase;
inline int TipoEmpresa = 1;
inline QString MascaraMoneda;
inline QString MascaraNumero;
inline bool LoginSinConexion = false;
inline int IdUltimaVenta = 0;
inline bool ImprimeTicket = false;
inline bool ImprimeRemision = false;
inline QString FormatoFecha = "dd/mm/yyyy";
inline bool PrimeraSeleccionGrid = true;
inline QString UrlDescargaActualizacion; // download address of a program update
// The user who held the last-sign-in mark before the sign-in now running took it; a sign-in that
// fails and removes its own row hands the mark back, so offline sign-in keeps working.
inline QString UsuarioUltimoLoginAnterior;
