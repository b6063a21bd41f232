#include "printing/Impresoras.h"

#include "app/settings/PaginaConfiguracion.h"
#include "app/unidadTovanel.h"
#include "platform/ui/Mensajes.h"

#include <QComboBox>
#include <QPrinterInfo>

void CargaImpresoras()
{
    try {
        QComboBox* combo = frmTovanel->tbitemConfPrincipal->cbTicketImpresora;
        combo->clear();
        combo->addItems(QPrinterInfo::availablePrinterNames());
    } catch (const std::exception& e) {
        ShowMessage(QString::fromUtf8(e.what()));
    }
}
