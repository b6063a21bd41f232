#pragma once

#include "platform/ui/Controles.h"

#include <QLineEdit>
#include <QVBoxLayout>

// The hidden page that holds the credentials of the signed-in user (tbitemLoginPage): account
// key, user name and password, read before every service call.
class TPaginaLogin : public TPagina {
public:
    explicit TPaginaLogin(QWidget* padre = nullptr)
        : TPagina("tbitemLoginPage", padre)
    {
        auto* layout = new QVBoxLayout(this);
        EditLicencia = CrearControl<QLineEdit>(this, "EditLicencia");
        EditUsuario = CrearControl<QLineEdit>(this, "EditUsuario");
        EditPass = CrearControl<QLineEdit>(this, "EditPass");
        EditPass->setEchoMode(QLineEdit::Password);
        layout->addWidget(EditLicencia);
        layout->addWidget(EditUsuario);
        layout->addWidget(EditPass);
        layout->addStretch(1);
    }

    QLineEdit* EditLicencia;
    QLineEdit* EditUsuario;
    QLineEdit* EditPass;
};
