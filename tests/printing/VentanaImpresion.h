#pragma once

#include "core/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "services/Credenciales.h"
#include "shell/unidadTovanel.h"

#include "support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

// The main window on a fresh database, the file spool on, the user "ana" typed on the log-in
// page, the ticket buffer empty.
class VentanaImpresionTest : public ::testing::Test {
protected:
    VentanaImpresionTest()
    {
        EstablecerCarpetaSpool(spool.path());
        EstablecerCredencialesServicio({ "cuenta", "  Ana ", "clave" });
    }
    ~VentanaImpresionTest() override
    {
        MemoFormato().Clear();
        MemoFormato().SetCortarPapel(false);
        MemoFormato().SetAbrirCajon(false);
        EstablecerCarpetaSpool(QString());
    }

    void SetUp() override
    {
        bd.Abrir();
        MemoFormato().Clear();
    }

    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    TempDir spool;
    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
    TfrmTovanel ventana;
};
