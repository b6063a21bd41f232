#pragma once

#include <QWidget>

// Creates a child control with its object name, so that code and tests find it by that name.
template <class T, class... Args>
T* CrearControl(QWidget* padre, const char* nombre, Args&&... args)
{
    T* control = new T(std::forward<Args>(args)..., padre);
    control->setObjectName(QString::fromLatin1(nombre));
    return control;
}

// A page of the main window's page control, named as the page it stands for.
class TPagina : public QWidget {
public:
    TPagina(const char* nombre, QWidget* padre = nullptr)
        : QWidget(padre)
    {
        setObjectName(QString::fromLatin1(nombre));
    }
};
