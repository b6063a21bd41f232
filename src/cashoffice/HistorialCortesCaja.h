#pragma once

#include <QDate>
#include <QStringList>

#include <vector>

// The stored cuts a manager may reprint.
namespace CDCorteCaja {

// Cells of one row of the reprint grid, by column.
enum ColumnaHistorialCortes {
    ColFechaCorte,
    ColRealizaCorte,
    ColAlmacen,
    ColCaja,
    ColImporteTotal,
    ColImporteCancelado,
    ColIdCorte,
    ColumnasHistorialCortes = 17
};

// The cuts of register `IdCaja` made from `Inicio` to the end of `Fin`, newest first, each as
// the reprint grid shows it: its date, user, warehouse, register, amounts and id, then the
// stored texts of its figures. Database and date-text errors reach the caller.
std::vector<QStringList> ConsultarCortesCaja(const QDate& Inicio, const QDate& Fin, int IdCaja);

}
