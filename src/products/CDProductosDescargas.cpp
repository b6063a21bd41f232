/*
 * Brings products, their tax lines and their layers from the services into the local tables. Each
 * download pairs a service call with a TAlmacenFilas, whose steps prepare the storage, clear the
 * stored copy of a row and store the row, and hands both to DescargarLista. InsertarDatosProductos
 * goes company by company, products first and then taxes, inside the caller's transaction;
 * ActualizarProductos opens its own. Products and tax lines with figures out of range are refused
 * so that an incremental download keeps their stored copy. State needed by several steps is held
 * by shared pointers, since the steps are separate functions.
 */
#include "core/Sesion.h"
#include "products/CDProductos.h"

#include "core/Logs.h"
#include "core/RegistroAcotado.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/downloads/DescargaTabla.h"
#include "core/downloads/LimitesDescarga.h"
#include "masterdata/CDEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Texto.h"
#include "products/CDProductosImpuestos.h"
#include "services/wsComercial.h"
#include "services/wsProductosCapas.h"

#include <array>
#include <memory>
#include <optional>

namespace CDProductos {

namespace {

    using wsComercial::clProductoComercial;
    using wsComercial::clProductoImpuestoComercial;
    using wsProductosCapas::clProductoCapa;

    bool Activo(const clProductoComercial& p)
    {
        // The comparison ignores letter case but not spaces; an empty status counts as not active.
        return p.EstatusProducto.toUpper() == QLatin1String("ACTIVO");
    }

    // Same order as Precios: index 0 pairs PPrecio1 with Precio1 and index 9 pairs PPrecio10 with
    // Precio10. One index walks both, so a price added to one list alone would shift the ones
    // after it.
    const char* const ParametrosPrecio[] = { "PPrecio1", "PPrecio2", "PPrecio3", "PPrecio4",
        "PPrecio5", "PPrecio6", "PPrecio7", "PPrecio8", "PPrecio9", "PPrecio10" };

    // The ten list prices, Precio1 first.
    std::array<double, 10> Precios(const clProductoComercial& p)
    {
        return { p.Precio1.ComoDouble(), p.Precio2.ComoDouble(), p.Precio3.ComoDouble(),
            p.Precio4.ComoDouble(), p.Precio5.ComoDouble(), p.Precio6.ComoDouble(),
            p.Precio7.ComoDouble(), p.Precio8.ComoDouble(), p.Precio9.ComoDouble(),
            p.Precio10.ComoDouble() };
    }

    // An active product whose figures are out of range is refused whole: its stored copy stays.
    bool Rechazado(const clProductoComercial& p)
    {
        // An inactive product is not refused whatever its figures, so ProductosDesde can still
        // delete it.
        return Activo(p) && CifrasDescarga::Revisar(p).has_value();
    }

    // The product's values, IDUNIDAD being its position in the answer (1 for the first row).
    void EnlazarProducto(TConsulta& c, const clProductoComercial& p, int posicion)
    {
        // ID and CIDProducto both hold the service's CIDProducto; the incremental delete searches
        // by the second.
        c.ParamByName("PID").SetAsInteger(p.CIDProducto);
        c.ParamByName("PCIDProducto").SetAsInteger(p.CIDProducto);
        // Codigo and, below, CodigoProducto are stored in upper case whatever the service sends,
        // so a search by exact case has to use upper case.
        c.ParamByName("PCodigo").SetAsString(p.Codigo.toUpper());
        c.ParamByName("PDescripcion")
            .SetAsString(LimitesDescarga::Descripcion(SinComillas(p.Descripcion)));
        c.ParamByName("PBarcode").SetAsString(p.CodigoProducto.toUpper());
        c.ParamByName("PUnidadMedida").SetAsString(SinComillas(p.UnidadMedida));
        const std::array<double, 10> precios = Precios(p);
        for (std::size_t k = 0; k < precios.size(); ++k)
            c.ParamByName(ParametrosPrecio[k]).SetAsFloat(precios[k]);
        c.ParamByName("PIEPS").SetAsFloat(p.IEPS.ComoDouble());
        c.ParamByName("PDescuento").SetAsFloat(p.PorcentajeDescuento.ComoDouble());
        c.ParamByName("PIDUNIDAD").SetAsInteger(posicion);
        // The column Existencia receives the ControlExistencia code, not an amount in stock.
        c.ParamByName("PExistencia").SetAsInteger(p.ControlExistencia);
        c.ParamByName("PPrecioCosto").SetAsFloat(p.PrecioCosto.ComoDouble());
        c.ParamByName("PMargenUtilidad").SetAsFloat(p.MargenUtilidad.ComoDouble());
        c.ParamByName("PIdCategoria").SetAsInteger(p.IdCategoria);
        c.ParamByName("PIdEmpresa").SetAsInteger(p.IdEmpresa);
        // True is stored as -1 and false as 0, here as text and in UsaUnidades as a number; code
        // that reads the table must not expect 1.
        c.ParamByName("PDesglosarImpuestos")
            .SetAsString(p.DesglosarImpuestos ? QStringLiteral("-1") : QStringLiteral("0"));
        c.ParamByName("PCantidadFiscal").SetAsFloat(p.CantidadFiscal.ComoDouble());
        c.ParamByName("PUsaUnidades").SetAsInteger(p.UsaUnidades ? -1 : 0);
        c.ParamByName("PClaveUnidadVenta").SetAsString(p.ClaveUnidadVenta);
        c.ParamByName("PClaveUnidadCompra").SetAsString(p.ClaveUnidadCompra);
        c.ParamByName("PClaveProdServSAT").SetAsString(p.ClaveProdServSAT);
        c.ParamByName("PClaveUnidadSAT").SetAsString(p.ClaveUnidadSAT);
    }

    // Each parameter named here is bound by EnlazarProducto under the same name; a new column
    // needs its name, its parameter and its binding together.
    const QString InsercionProducto = QStringLiteral(
        "Insert into IdsArticulos (ID, CIDProducto, Codigo, Descripcion, Barcode, UnidadMedida, "
        "Precio1, Precio2, Precio3, Precio4, Precio5, Precio6, Precio7, Precio8, Precio9, "
        "Precio10, IEPS, Descuento, IDUNIDAD, Existencia, PrecioCosto, MargenUtilidad, "
        "IdCategoria, IdEmpresa, DesglosarImpuestos, CantidadFiscal, UsaUnidades, "
        "ClaveUnidadVenta, ClaveUnidadCompra, ClaveProdServSAT, ClaveUnidadSAT) Values (:PID, "
        ":PCIDProducto, :PCodigo, :PDescripcion, :PBarcode, :PUnidadMedida, :PPrecio1, "
        ":PPrecio2, :PPrecio3, :PPrecio4, :PPrecio5, :PPrecio6, :PPrecio7, :PPrecio8, :PPrecio9, "
        ":PPrecio10, :PIEPS, :PDescuento, :PIDUNIDAD, :PExistencia, :PPrecioCosto, "
        ":PMargenUtilidad, :PIdCategoria, :PIdEmpresa, :PDesglosarImpuestos, :PCantidadFiscal, "
        ":PUsaUnidades, :PClaveUnidadVenta, :PClaveUnidadCompra, :PClaveProdServSAT, "
        ":PClaveUnidadSAT)");

    QString DescribirProducto(const clProductoComercial& p)
    {
        // Called with several strings, arg replaces the marks in one pass, so a %1 inside a
        // description stays as it is; the numbers are turned into text to use that form. A result
        // looks like (12, 'A1', 'Jabon', '750', 3).
        return QStringLiteral("(%1, '%2', '%3', '%4', %5)")
            .arg(QString::number(p.CIDProducto), p.Codigo, p.Descripcion, p.CodigoProducto,
                QString::number(p.IdEmpresa));
    }

    void Ejecutar(const QString& sql, int valor)
    {
        TConsulta consulta(DatosBrivalaVR(), sql);
        consulta.ParamByName("PId").SetAsInteger(valor);
        consulta.ExecSQL();
    }

    // Stores the active products of an answer, read one by one, with one prepared insert;
    // `preparar` runs first.
    TAlmacenFilas<clProductoComercial> AlmacenProductos(std::function<void()> preparar = {})
    {
        struct Estado {
            std::optional<TConsulta> insercion;
            int posicion = 0;
        };
        // Preparar and Guardar are separate functions that can be copied with the store; the
        // shared pointer keeps them on the same prepared insert and the same counter, alive as
        // long as either exists.
        auto estado = std::make_shared<Estado>();
        TAlmacenFilas<clProductoComercial> almacen;
        almacen.Preparar = [estado, preparar]() {
            if (preparar)
                preparar();
            // The insert is created here and not with the store, after the caller's `preparar`.
            // Guardar dereferences it without a test, so Preparar must have run first.
            estado->insercion.emplace(DatosBrivalaVR(), InsercionProducto);
            estado->posicion = 0;
        };
        almacen.Guardar = [estado](const clProductoComercial& p) {
            // Counted before the active test, so positions follow the answer: of an active, an
            // inactive and an active row, the two stored get 1 and 3.
            const int posicion = ++estado->posicion;
            if (!Activo(p))
                return;
            // The figures are checked before binding and writing, so a refusal leaves nothing half
            // stored.
            CifrasDescarga::Exigir(p);
            EnlazarProducto(*estado->insercion, p, posicion);
            estado->insercion->ExecSQL();
        };
        almacen.Describir = DescribirProducto;
        return almacen;
    }

    TDescargaCatalogo TextosProductos()
    {
        TDescargaCatalogo d;
        d.Mensaje = QStringLiteral("Sincronizando Productos");
        d.Tabla = QStringLiteral("Productos");
        d.ErrorLlamada = QStringLiteral("Error al obtener Productos: ");
        d.ErrorEstado = QStringLiteral("Error al obtener Productos: ");
        d.ErrorFila = QStringLiteral("Error al insertar IdsArticulos: ");
        d.TablaIdentidad = QStringLiteral("IdsArticulos");
        return d;
    }

    TDescargaCatalogo TextosImpuestos()
    {
        TDescargaCatalogo d;
        d.Mensaje = QStringLiteral("Sincronizando Productos Impuestos");
        d.Tabla = QStringLiteral("Productos Impuestos");
        d.ErrorLlamada = QStringLiteral("Error al obtener Productos Impuestos: ");
        d.ErrorEstado = QStringLiteral("Error al obtener Productos Impuestos: ");
        d.ErrorFila = QStringLiteral("Error al insertar idsProductosImpuestos: ");
        d.TablaIdentidad = QStringLiteral("idsProductosImpuestos");
        return d;
    }

    // The full download shows the service's refusal to the user.
    TDescargaCatalogo ConEstadoVisible(TDescargaCatalogo d)
    {
        d.MostrarEstado = true;
        return d;
    }

    // AlmacenProductos gets no `preparar` here and no PrepararFila is set, so this store deletes
    // nothing: it adds the active products to what the table already holds.
    TResultadoDescarga ProductosCompletos(int IdEmpresa)
    {
        return DescargarLista<clProductoComercial>(
            ConEstadoVisible(TextosProductos()),
            [IdEmpresa] {
                return wsComercial::GetwsComercialSoap().ObtenerProductosPorVendedorPorEmpresa(
                    QString(), IdEmpresa);
            },
            AlmacenProductos(), TReglaRespuesta::Correcta);
    }

    TResultadoDescarga ImpuestosCompletos(int IdEmpresa)
    {
        TAlmacenFilas<clProductoImpuestoComercial> almacen;
        almacen.Guardar = CDProductosImpuestos::InsercionImpuestos();
        almacen.Describir = CDProductosImpuestos::DescribirImpuesto;
        return DescargarLista<clProductoImpuestoComercial>(
            ConEstadoVisible(TextosImpuestos()),
            [IdEmpresa] {
                return wsComercial::GetwsComercialSoap().ObtenerProductosImpuestosPorEmpresa(
                    IdEmpresa);
            },
            almacen, TReglaRespuesta::Correcta);
    }

    // Each product replaces its stored copy; one no longer active goes with its tax lines. A
    // refused one leaves its stored copy.
    TResultadoDescarga ProductosDesde(int IdEmpresa, const QDateTime& Desde)
    {
        TAlmacenFilas<clProductoComercial> almacen = AlmacenProductos();
        almacen.PrepararFila = [](const clProductoComercial& p) {
            // Returning here leaves the stored product and its tax lines in place; Guardar then
            // refuses the same product.
            if (Rechazado(p))
                return;
            // The stored copy goes whether the product is active or not: an active one is inserted
            // again by Guardar, an inactive one is skipped there and so stays deleted.
            Ejecutar(
                QStringLiteral("Delete from IdsArticulos WHERE CIDProducto = :PId"), p.CIDProducto);
            if (!Activo(p))
                Ejecutar(
                    QStringLiteral("Delete from idsProductosImpuestos WHERE IDProducto = :PId"),
                    p.CIDProducto);
        };
        return DescargarLista<clProductoComercial>(
            TextosProductos(),
            [IdEmpresa, Desde] {
                return wsComercial::GetwsComercialSoap()
                    .ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa(
                        QString(), Desde, IdEmpresa);
            },
            almacen, TReglaRespuesta::Correcta);
    }

    // Companies of a type other than 0 and 1 keep the lines of a product as the answer gives
    // them: the stored lines of a product go once, before its first line of the answer.
    bool ImpuestosPorProducto()
    {
        // The session's current company decides, not the one being downloaded, and
        // InsertarDatosProductos asks once for the entire run.
        const int tipo
            = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).TipoLicencia;
        return tipo != 0 && tipo != 1;
    }

    // The per-product form, one line at a time: the stored lines of a product are set aside
    // and deleted before its first line of the answer; a line out of range gives the product its
    // stored lines back (undoing its lines of the answer already stored), and its later lines
    // are refused with it. The lines and the products seen stay in the database.
    class TLineasPorProducto {
    public:
        // Must run for each line before it is stored. With three lines of product 7, good, out of
        // range and good: the first marks it MarcaApartado and sets its stored lines aside, the
        // second marks it MarcaRechazado and restores them, the third finds that mark and changes
        // nothing.
        void Preparar(const clProductoImpuestoComercial& i, bool rechazada)
        {
            const std::optional<int> marca = productos_.Marca(i.IdProducto);
            if (marca == MarcaRechazado)
                return;
            if (rechazada) {
                // Restoring is needed only if an earlier line had set the stored ones aside. When
                // the bad line comes first they are still in the table, and the mark is enough to
                // protect them.
                productos_.Marcar(i.IdProducto, MarcaRechazado);
                if (marca == MarcaApartado)
                    Restaurar(i.IdProducto);
                return;
            }
            // Only the first line of a product sets aside and deletes; doing it again would remove
            // the lines of the answer stored since.
            if (!marca) {
                productos_.Marcar(i.IdProducto, MarcaApartado);
                lineas_.Apartar(DelProducto(i.IdProducto));
            }
        }

        bool Rechazado(int IdProducto) { return productos_.Marca(IdProducto) == MarcaRechazado; }
        // Belongs at the end of the answer: marks and lines set aside must last until then,
        // because the line that spoils a product may be its last.
        void Soltar()
        {
            lineas_.Soltar();
            productos_.Soltar();
            conservados_.Cerrar();
        }

    private:
        enum { MarcaApartado = 1, MarcaRechazado = 2 };

        // The scope is a condition plus its named value; Apartar and Restaurar both take it, so
        // they act on the same rows.
        static TAlcance DelProducto(int IdProducto)
        {
            return { QStringLiteral("IDProducto = :PIdProducto"),
                { { QStringLiteral("PIdProducto"), ValorDe(IdProducto) } } };
        }

        void Restaurar(int IdProducto)
        {
            // Removes the lines of the answer stored so far before the old ones come back;
            // otherwise the product would hold both sets.
            Ejecutar(QStringLiteral("Delete from idsProductosImpuestos WHERE IDProducto = :PId"),
                IdProducto);
            lineas_.Restaurar(DelProducto(IdProducto));
            conservados_.Anotar([IdProducto] {
                return QStringLiteral("Error al insertar idsProductosImpuestos: una línea del "
                                      "producto %1 está fuera de rango; sus impuestos guardados "
                                      "se conservan")
                    .arg(IdProducto);
            });
        }

        DescargaTabla::TApartado lineas_ { QStringLiteral("idsProductosImpuestos"),
            { QStringLiteral("IDProductoImpuesto") } };
        DescargaTabla::TMarcas productos_ { QStringLiteral("ProductosImpuestos") };
        // The products whose stored lines were kept, logged the first few and then counted.
        TRegistroAcotado conservados_ { QStringLiteral(
            "Error al insertar idsProductosImpuestos: %1 productos conservaron sus impuestos "
            "guardados por una línea fuera de rango; el registro muestra los primeros %2") };
    };

    // A line out of range keeps the stored lines it would replace: its own line, or in the
    // per-product form every line of its product, whose other lines of the answer are refused
    // with it.
    TResultadoDescarga ImpuestosDesde(int IdEmpresa, const QDateTime& Desde, bool porProducto)
    {
        // One object for each company's download, shared by PrepararFila, Guardar and Terminar.
        // When porProducto is false nothing here marks a product, so the Rechazado test does not
        // hold lines back.
        auto productos = std::make_shared<TLineasPorProducto>();
        auto duplicados = std::make_shared<TRegistroAcotado>(QStringLiteral(
            "Error al validar impuestos duplicados: %1 líneas no se validaron; el registro "
            "muestra las primeras %2"));
        // A line with Baja is never refused for its figures, because its values are not stored.
        const auto rechazada = [](const clProductoImpuestoComercial& i) {
            return !i.Baja && CifrasDescarga::Revisar(i).has_value();
        };
        TAlmacenFilas<clProductoImpuestoComercial> almacen;
        almacen.PrepararFila = [productos, duplicados, rechazada, porProducto](
                                   const clProductoImpuestoComercial& i) {
            if (porProducto)
                productos->Preparar(i, rechazada(i));
            // Leaving here keeps the stored line: neither the duplicate check nor the delete runs.
            if (rechazada(i) || productos->Rechazado(i.IdProducto))
                return;
            CDProductosImpuestos::ValidarImpuestoDuplicados(SinComillas(i.Tipo),
                SinComillas(i.Impuesto), SinComillas(i.TipoFactor), i.IdProducto,
                i.TasaOCuota.ComoDouble(), *duplicados);
            // In the per-product form the stored lines are already gone, so only the other form
            // deletes the line by its own id.
            if (!porProducto)
                Ejecutar(QStringLiteral("Delete from idsProductosImpuestos WHERE "
                                        "IDProductoImpuesto = :PId"),
                    i.IdProductoImpuesto);
        };
        almacen.Guardar
            = [productos, rechazada, insertar = CDProductosImpuestos::InsercionImpuestos()](
                  const clProductoImpuestoComercial& i) {
                  // Nothing is inserted for a line with Baja; removing what was stored is the work
                  // of PrepararFila.
                  if (i.Baja)
                      return;
                  // Refuses a good line because of another line of its product, with the reason as
                  // the message. A line that is itself out of range goes on to insertar.
                  if (!rechazada(i) && productos->Rechazado(i.IdProducto))
                      throw CifrasDescarga::EFueraDeRango(
                          QStringLiteral("otra línea del producto %1 está fuera de rango; sus "
                                         "impuestos guardados se conservan")
                              .arg(i.IdProducto)
                              .toStdString());
                  insertar(i);
              };
        almacen.Terminar = [productos] { productos->Soltar(); };
        almacen.Describir = CDProductosImpuestos::DescribirImpuesto;
        return DescargarLista<clProductoImpuestoComercial>(
            TextosImpuestos(),
            [IdEmpresa, Desde] {
                return wsComercial::GetwsComercialSoap()
                    .ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion(IdEmpresa, Desde);
            },
            almacen, TReglaRespuesta::Correcta);
    }

    QString TextoFecha(const QDateTime& fecha)
    {
        // Dates are converted to UTC before they become text; an invalid date gives an empty text.
        return fecha.isValid() ? DateTimeToTexto(fecha.toUTC()) : QString();
    }

    // Binds all but the key PIdProductoCapa, which GuardarCapa sets. The insert and the update use
    // the same parameter names, so this serves both.
    void EnlazarCapa(TConsulta& c, const clProductoCapa& capa)
    {
        c.ParamByName("PIdProducto").SetAsInteger(capa.IdProducto);
        c.ParamByName("PNumeroSerie").SetAsString(capa.NumeroSerie);
        c.ParamByName("PNumeroLote").SetAsString(capa.NumeroLote);
        c.ParamByName("PNumeroPedimento").SetAsString(capa.NumeroPedimento);
        c.ParamByName("PFechaHoraPedimento").SetAsString(TextoFecha(capa.FechaHoraPedimento));
        c.ParamByName("PFechaHoraFabricacion").SetAsString(TextoFecha(capa.FechaHoraFabricacion));
        // The column is spelled FechaHotaCaducidad and the service member FechaHoraCaducidad; the
        // SQL and the reading of layers rely on the column's spelling.
        c.ParamByName("PFechaHotaCaducidad").SetAsString(TextoFecha(capa.FechaHoraCaducidad));
        c.ParamByName("PNumeroAduana").SetAsInteger(capa.NumeroAduana);
        c.ParamByName("PAduana").SetAsString(capa.Aduana);
        c.ParamByName("PClaveSAT").SetAsString(capa.ClaveSAT);
        c.ParamByName("PNumeroProducto").SetAsString(capa.NumeroProducto);
        c.ParamByName("PCodigoProducto").SetAsString(capa.CodigoProducto);
        c.ParamByName("PDescripcionProducto")
            .SetAsString(LimitesDescarga::Descripcion(capa.DescripcionProducto));
        c.ParamByName("PBaja").SetAsString(capa.Baja ? QStringLiteral("-1") : QStringLiteral("0"));
    }

    void GuardarCapa(const clProductoCapa& capa)
    {
        // The server's id decides: no row means insert, a row means update. The local key
        // IdProductoCapa is written by neither statement, so an update leaves it unchanged.
        TConsulta existe(DatosBrivalaVR(),
            "Select IdProductoCapa from IdsProductosCapas WHERE IdProductoCapaServidor = "
            ":PIdProductoCapa");
        existe.ParamByName("PIdProductoCapa").SetAsInteger(capa.IdProductoCapa);
        existe.Open();
        TConsulta escritura(DatosBrivalaVR(),
            existe.Eof()
                ? "Insert Into idsProductosCapas(IdProductoCapaServidor, IdProducto, NumeroSerie, "
                  "NumeroLote, NumeroPedimento, FechaHoraPedimento, FechaHoraFabricacion, "
                  "FechaHotaCaducidad, NumeroAduana, Aduana, ClaveSAT, NumeroProducto, "
                  "CodigoProducto, DescripcionProducto, Baja) Values(:PIdProductoCapa, "
                  ":PIdProducto, :PNumeroSerie, :PNumeroLote, :PNumeroPedimento, "
                  ":PFechaHoraPedimento, :PFechaHoraFabricacion, :PFechaHotaCaducidad, "
                  ":PNumeroAduana, :PAduana, :PClaveSAT, :PNumeroProducto, :PCodigoProducto, "
                  ":PDescripcionProducto, :PBaja)"
                : "UPDATE IdsProductosCapas SET IdProducto = :PIdProducto, NumeroSerie = "
                  ":PNumeroSerie, NumeroLote = :PNumeroLote, NumeroPedimento = "
                  ":PNumeroPedimento, FechaHoraPedimento = :PFechaHoraPedimento, "
                  "FechaHoraFabricacion = :PFechaHoraFabricacion, FechaHotaCaducidad = "
                  ":PFechaHotaCaducidad, NumeroAduana = :PNumeroAduana, Aduana = :PAduana, "
                  "ClaveSAT = :PClaveSAT, NumeroProducto = :PNumeroProducto, CodigoProducto = "
                  ":PCodigoProducto, DescripcionProducto = :PDescripcionProducto, Baja = :PBaja "
                  "WHERE IdProductoCapaServidor = :PIdProductoCapa");
        escritura.ParamByName("PIdProductoCapa").SetAsInteger(capa.IdProductoCapa);
        EnlazarCapa(escritura, capa);
        // `existe` still stands on the same result, so this takes the branch that matches the SQL
        // chosen above. Only the update goes through Actualizando, the case that has its own error
        // text in ErrorActualizacion.
        if (existe.Eof())
            escritura.ExecSQL();
        else
            Actualizando([&] { escritura.ExecSQL(); });
    }

}

bool InsertarDatosProductos(bool Completa, const QDateTime& Desde)
{
    // A full download does not look up TipoLicencia, since ImpuestosCompletos has a single form.
    const bool porProducto = !Completa && ImpuestosPorProducto();
    bool sinFallas = true;
    for (const int empresa : CDEmpresas::ObtenerIdsEmpresasGuardadas()) {
        const TResultadoDescarga productos
            = Completa ? ProductosCompletos(empresa) : ProductosDesde(empresa, Desde);
        // Stops before the taxes of this company and before the later companies. What earlier
        // companies stored remains in the caller's transaction, and the caller decides whether to
        // keep it.
        if (!productos.Usable)
            return false;
        const TResultadoDescarga impuestos
            = Completa ? ImpuestosCompletos(empresa) : ImpuestosDesde(empresa, Desde, porProducto);
        if (!impuestos.Usable)
            return false;
        // Failures in a usable answer do not stop the loop, but one in any company makes the final
        // result false.
        sinFallas = sinFallas && productos.SinFallas() && impuestos.SinFallas();
    }
    return sinFallas;
}

TResultadoDescarga ActualizarProductos(int IdEmpresa)
{
    TDescargaCatalogo d = TextosProductos();
    d.ErrorFila = QStringLiteral("Error al insertar el producto: ");
    // The delete is the store's preparation step, so it runs inside the transaction opened below
    // and stands or falls with the inserts.
    const TAlmacenFilas<clProductoComercial> almacen = AlmacenProductos([IdEmpresa] {
        TConsulta borrado(DatosBrivalaVR(), "Delete From IdsArticulos WHERE IdEmpresa = :PEmpresa");
        borrado.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
        borrado.ExecSQL();
    });
    TResultadoDescarga resultado;
    try {
        EnTransaccion([&] {
            resultado = DescargarLista<clProductoComercial>(
                d,
                [IdEmpresa] {
                    return wsComercial::GetwsComercialSoap().ObtenerProductosPorVendedorPorEmpresa(
                        QString(), IdEmpresa);
                },
                almacen, TReglaRespuesta::Correcta);
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al actualizar Productos LNProductos.ActualizarProductos: " + MensajeDe(e));
        // An empty result, since `resultado` may already describe rows that the transaction did
        // not keep.
        return {};
    }
    return resultado;
}

TResultadoDescarga ActualizarProductosCapas(int IdEmpresa)
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Capas");
    d.Tabla = QStringLiteral("Capas");
    d.ErrorLlamada = QStringLiteral("Error al obtener Productos Capas: ");
    d.ErrorFila = QStringLiteral("Error al insertar Capa: ");
    d.ErrorActualizacion = QStringLiteral("Error al Actualizar Capa: ");
    TAlmacenFilas<clProductoCapa> almacen;
    // No step deletes anything, so stored layers that the answer does not bring stay as they are.
    almacen.Guardar = GuardarCapa;
    almacen.Describir = [](const clProductoCapa& c) {
        return QStringLiteral("(%1, %2, '%3', '%4')")
            .arg(QString::number(c.IdProductoCapa), QString::number(c.IdProducto), c.NumeroSerie,
                c.NumeroLote);
    };
    return DescargarLista<clProductoCapa>(
        d,
        [IdEmpresa] {
            return wsProductosCapas::GetwsProductosCapasSoap().ObtenerCapasProductosPorEmpresa(
                IdEmpresa);
        },
        almacen, TReglaRespuesta::Correcta);
}

}
