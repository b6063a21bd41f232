#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QWidget>

// The accelerator letter ("&Aceptar": a) of each visible button inside `raiz`, sorted: a letter
// listed twice is an Alt key that two buttons answer.
inline QStringList Aceleradores(const QWidget* raiz)
{
    QStringList letras;
    for (const QAbstractButton* boton : raiz->findChildren<QAbstractButton*>()) {
        const qsizetype i = boton->text().indexOf(u'&');
        if (boton->isVisible() && i >= 0 && i + 1 < boton->text().size())
            letras.append(boton->text().mid(i + 1, 1).toLower());
    }
    letras.sort();
    return letras;
}
