#pragma once

#include "core/EstacionPrueba.h"
#include "core/settings/ContextoVenta.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajeroVentas.h"
#include "screens/PaginaVentas.h"
#include "screens/RejillaVenta.h"
#include "support/SesionPrueba.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

// The general sale page of a station of company 1 (two decimals, base currency pesos "MXN" id 1,
// no price-list currencies) selling in pesos to customer C7, offline (the internet check meets a
// closed port): product 11 "P11" (barcode 7501, 100.00, 16 % IVA), product 12 "P12" (barcode
// 7502, 50.00, no tax) and product 13 "P13" whose barcode is also "7502". Juan signed in on
// register 1 "Caja 1" of warehouse 3, which the seller user 7 owns.
class EstacionVentas : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        EstablecerDestinoInternet("127.0.0.1", 1);
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales, ClaveRegimenFiscal, "
                    "IdMoneda) VALUES (1, 2, '601', 1)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, "
                    "ParaCambio, DescripcionPlural) VALUES (1, 1, 'MXN', 'Peso', '-1', '-1', "
                    "'PESOS')");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, BuscarImpuestosEn) "
                    "VALUES (1, 1, 'Producto / Paquete')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVenta, FolioVenta, IdAlmacen, IdUsuarioVendedor) VALUES ('1', 'Caja 1', "
                    "1, 1, 'A', '15', 3, 7)");
        DescargaEmpresa();
        IniciarSesionPrueba(1, "Caja 1");
        InvalidarCacheCaptura();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES "
                    "(11, 11, 'P11', '7501', 'Martillo', 'PZA', 100, 0, 1), "
                    "(12, 12, 'P12', '7502', 'Clavos', 'PZA', 50, 0, 1), "
                    "(13, 13, 'P13', '7502', 'Pinzas', 'PZA', 60, 0, 1)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto) VALUES (7, 7, 1, 'C7', 'Ana Pérez', 1, "
                    "1)");
        ventana.show();
        ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);
        TomarCliente("C7");
    }

    void TearDown() override
    {
        InvalidarCacheCaptura();
        EstablecerDestinoInternet("www.google.com", 80);
    }

    // Further company rows the download brings before the sign-in loads the session.
    virtual void DescargaEmpresa() const { }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }

    void TomarCliente(const QString& numero) const { CajeroVentas::TomarCliente(Pagina(), numero); }
    void Escanear(const QString& codigo) const { CajeroVentas::Escanear(Pagina(), codigo); }

    // The texts of one grid column, row by row.
    QStringList Columna(int columna) const
    {
        const QAbstractItemModel* modelo = Pagina()->strgrdDatosVenta->model();
        QStringList textos;
        for (int fila = 0; fila < modelo->rowCount(); ++fila)
            textos.append(modelo->index(fila, columna).data().toString());
        return textos;
    }

    // What paying a sale needs: the cash payment form "Efectivo" of register 1 and a shift of the
    // seller open on it since 05/03/2024 08:00.
    void CajaAbiertaConEfectivo() const
    {
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, ContabilizaDocumento, "
                    "UsaReferencia) VALUES (1, 'Efectivo', 0, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago) VALUES (1, 1, 1, 'Caja 1', 'Efectivo')");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
    }

    void Permiso(const char* nombre, const char* descripcion = "") const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPermisosOperacion (IdUsuario, Nombre, "
                                   "Descripcion, TienePermiso) VALUES (7, '%1', '%2', 1)")
                        .arg(QString::fromUtf8(nombre), QString::fromUtf8(descripcion)));
    }

    ContestadorMensajes mensajes;
};
