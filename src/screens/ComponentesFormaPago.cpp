/*
 * Builds the rows where the cashier types how much is paid with each payment form. The user's
 * register gives the list of forms; each form is matched to a currency, labelled with the amount
 * to charge in it, and added to a scroll box with its edit. The pointers and names go into
 * parallel lists that the caller uses to read the rows. The helpers above
 * GenerarComponentesFormaPago each answer one question for a row, and the loop there decides
 * whether to skip the form, stop, or build it.
 */
#include "screens/ComponentesFormaPago.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Mensajes.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"
#include "screens/VentanaPrincipal.h"

#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace CDConfiguracion {

namespace {

    struct TCajaPago {
        int IdCaja = 0;
        int PagoDefault = 0;
    };

    // Goes in two steps: the user's configuration gives the register's number, and that number
    // finds the register's id and its default payment form.
    TCajaPago CajaDelUsuario()
    {
        TConsulta caja(
            DatosBrivalaVR(), "Select NumeroCaja from IdsConfiguracion where Usuario = :U");
        caja.ParamByName("U").SetAsString(UsuarioActual());
        caja.Open();
        TConsulta datos(DatosBrivalaVR(),
            "Select IdCaja, PagoDefault FROM IdsInformacionVendedor WHERE Caja = :PCaja");
        datos.ParamByName("PCaja").SetAsString(caja.FieldByName("NumeroCaja").AsString());
        datos.Open();
        return { datos.FieldByName("IdCaja").AsInteger(),
            datos.FieldByName("PagoDefault").AsInteger() };
    }

    bool UsaReferencia(int idFormaPago)
    {
        TConsulta consulta(
            DatosBrivalaVR(), "Select UsaReferencia FROM IdsFormasPago WHERE ID = :PID");
        consulta.ParamByName("PID").SetAsInteger(idFormaPago);
        consulta.Open();
        // The column holds its flag as text, and -1 is the value that means yes.
        return consulta.FieldByName("UsaReferencia").AsString() == "-1";
    }

    // The currency key of a shown form; empty when the form gets no row.
    QString MonedaDeForma(const QString& claveSAT, const QString& nombre)
    {
        // When the SAT key is itself a currency key, that currency decides alone: it is used if it
        // is the base one or is accepted for charging, else the form is left out. Other keys fall
        // back on the form's name, which can only yield the base currency.
        if (LNMonedas::ExisteMonedaPorClave(claveSAT)) {
            if (claveSAT == Sesion().MonedaBase().Clave
                || LNMonedas::ObtenerMonedaParaCobroPorClave(claveSAT))
                return claveSAT;
            return {};
        }
        return LNMonedas::EsMonedaBasePorDescripcion(nombre) ? Sesion().MonedaBase().Clave
                                                             : QString();
    }

    QString Numero(double valor)
    {
        return QString::number(valor, 'f', 2);
    }

    // The row's label; nullopt when the form's currency has no rate today.
    std::optional<QString> TextoEtiqueta(
        TVentaEnCurso& venta, const QString& nombre, const QString& moneda)
    {
        // A base-currency form in a base-currency sale needs no conversion, so its label is just
        // the name. Every other pairing shows the amount in the form's own currency.
        const bool ventaBase = venta.MonedaVenta.Clave == Sesion().MonedaBase().Clave;
        if (ventaBase && moneda == Sesion().MonedaBase().Clave)
            return nombre;
        QString importe;
        // Three cases follow. The sale's own currency shows the amount as it is; the base currency
        // multiplies by the sale's rate, so 10 at 18.50 gives 185.00; a third currency must pass
        // the check of today's rate before it is converted.
        if (moneda == venta.MonedaVenta.Clave)
            // The label carries its own "$": the mask's sign is not repeated.
            importe = FormatFloat(Sesion().MascaraMoneda(), venta.ImporteCobrarVenta)
                          .remove(' ')
                          .remove(u'$');
        else if (moneda == Sesion().MonedaBase().Clave)
            importe = Numero(venta.ImporteCobrarVenta * venta.ValorTipoCambioVenta);
        else if (!MonedaVenta::ValidarTipoCambioHoy(venta, moneda, QStringLiteral("Pago")))
            return std::nullopt;
        else
            importe = Numero(
                MonedaVenta::ConvertirImporteVentaAMoneda(venta, moneda, venta.ImporteCobrarVenta));
        return nombre + ' ' + moneda + " $" + importe;
    }

    QWidget* Fila(QWidget* padre, const QString& nombre, QLabel* etiqueta, QLineEdit* edit)
    {
        auto* fila = new QWidget(padre);
        fila->setObjectName(nombre);
        auto* capa = new QHBoxLayout(fila);
        capa->setContentsMargins(0, 5, 5, 0);
        etiqueta->setStyleSheet("font-size: 25px; margin-left: 5px;");
        etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setAlignment(Qt::AlignRight);
        capa->addWidget(etiqueta);
        capa->addWidget(edit, 1);
        return fila;
    }

    // Every row's label takes the widest label's width, so the boxes start in one column.
    void AlinearEtiquetas(QWidget* lista)
    {
        const QList<QLabel*> etiquetas = lista->findChildren<QLabel*>();
        int ancho = 0;
        for (QLabel* etiqueta : etiquetas) {
            // The font size comes from the style sheet, which is applied on polishing; without
            // this the width would be measured with the default font.
            etiqueta->ensurePolished();
            ancho = std::max(ancho, etiqueta->sizeHint().width());
        }
        for (QLabel* etiqueta : etiquetas)
            etiqueta->setMinimumWidth(ancho);
    }

}

TComponentesFormaPago GenerarComponentesFormaPago(TVentaEnCurso& Venta, bool DescuentoCompleto)
{
    TComponentesFormaPago c;
    QWidget* contenedor = frmTovanel->tbitemMainPos->trectCatalogoDinamico;
    // Deleting the old scroll box deletes its rows too, so pointers kept from an earlier result
    // must not be used after this call. When there is no box yet, deleting null does nothing.
    delete contenedor->findChild<QScrollArea*>("VertCatalogoDinamico");
    try {
        const TCajaPago caja = CajaDelUsuario();
        TConsulta formas(
            DatosBrivalaVR(), "SELECT *  FROM idsFormasPagoPorCaja where IdCaja = :PIdCaja");
        formas.ParamByName("PIdCaja").SetAsInteger(caja.IdCaja);
        formas.Open();
        // The lists are sized for every form of the register, but skipped forms build no row, so
        // the tail can hold null pointers and empty texts.
        const int total = formas.RecordCount();
        c.Importes.resize(total);
        c.NombresFormaPago.resize(total);
        c.Etiquetas.resize(total);
        c.Referencias.resize(total);
        c.NombresReferencia.resize(total);
        c.TextosReferencia.resize(total);
        auto* desplazable = new QScrollArea(contenedor);
        desplazable->setObjectName("VertCatalogoDinamico");
        desplazable->setWidgetResizable(true);
        desplazable->setFocusPolicy(Qt::TabFocus);
        auto* lista = new QWidget;
        auto* filas = new QVBoxLayout(lista);
        // This stretch stays the last item and pushes the rows to the top; that is why rows are
        // inserted at count() - 1.
        filas->addStretch(1);
        desplazable->setWidget(lista);
        if (auto* capa = qobject_cast<QBoxLayout*>(contenedor->layout()))
            capa->insertWidget(0, desplazable, 1);
        // Rows and references are counted apart. If only the second row needs a reference, its
        // edit is Referencias[0] while its amount is Importes[1], so the two lists can't be paired
        // by index.
        int fila = 0;
        int referencia = 0;
        for (; !formas.Eof(); formas.Next()) {
            const QString nombre = formas.FieldByName("FormaPago").AsString().trimmed();
            const int idForma = formas.FieldByName("IdFormaPago").AsInteger();
            const QString moneda
                = MonedaDeForma(formas.FieldByName("ClaveSAT").AsString().trimmed(), nombre);
            // Skipping leaves the row counter alone, so the lists fill without gaps.
            if (moneda.isEmpty())
                continue;
            const std::optional<QString> texto = TextoEtiqueta(Venta, nombre, moneda);
            if (!texto)
                break;
            auto* importe = new QLineEdit(lista);
            importe->setObjectName("edtCat" + QString::number(fila) + moneda);
            importe->setValidator(
                new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), importe));
            importe->setStyleSheet("font-size: 20px;");
            auto* etiqueta = new QLabel(*texto, lista);
            QWidget* renglon
                = Fila(lista, "lytCatalogo" + QString::number(fila), etiqueta, importe);
            const bool porDefecto = idForma == caja.PagoDefault;
            // The default form moves to the top of the screen but keeps its build index in the
            // lists. If it is built third, it is shown first and IndiceFormaPagoDefault is 2.
            filas->insertWidget(porDefecto ? 0 : filas->count() - 1, renglon);
            if (porDefecto)
                c.IndiceFormaPagoDefault = fila;
            c.Importes[fila] = importe;
            c.NombresFormaPago[fila] = nombre;
            c.Etiquetas[fila] = etiqueta;
            if (UsaReferencia(idForma)) {
                auto* ref = new QLineEdit(lista);
                ref->setObjectName("edtCatRef" + QString::number(referencia));
                ref->setMaxLength(30);
                // The label first carries the form's name so that NombresReferencia can keep the
                // full text, such as "Referencia Tarjeta"; it is then shortened to the word that
                // is shown and kept in TextosReferencia.
                auto* textoRef = new QLabel(QStringLiteral("Referencia ") + nombre, lista);
                c.NombresReferencia[referencia] = textoRef->text();
                textoRef->setText(QStringLiteral("Referencia"));
                c.TextosReferencia[referencia] = textoRef->text();
                c.Referencias[referencia] = ref;
                // The position is looked up from the row itself, since a default form sits at the
                // top and not at the end.
                filas->insertWidget(filas->indexOf(renglon) + 1,
                    Fila(lista, "lytCatalogoRef" + QString::number(referencia), textoRef, ref));
                ++referencia;
            }
            ++fila;
        }
        AlinearEtiquetas(lista);
        if (DescuentoCompleto) {
            // The null check is needed because both lists may have unused entries at the end.
            for (QLineEdit* edit : c.Importes + c.Referencias)
                if (edit)
                    edit->setEnabled(false);
        }
    } catch (const std::exception& e) {
        const QString textoError
            = NombreClase(e) + " Error generar componentes forma pago : " + MensajeDe(e);
        ShowMessage(textoError);
        EscribirLogExcepciones(textoError);
    }
    return c;
}

}
