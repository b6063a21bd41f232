// The bare reference of the start-up benchmark: a Qt Widgets main window shown as the program
// shows its own (1190 x 680, maximized, titled "Tovanel"), writing the program's mark on stderr
// once its first paint is through. With `--texto` it holds a label, two line edits and a button,
// the least text a sign-in page shows.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class TVentanaDesnuda : public QMainWindow {
protected:
    bool event(QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && !pintada_) {
            pintada_ = true;
            QTimer::singleShot(0, this, [] { qInfo("Tovanel: ventana de inicio mostrada"); });
        }
        return QMainWindow::event(evento);
    }

private:
    bool pintada_ = false;
};

QWidget* CrearTexto()
{
    auto* centro = new QWidget;
    auto* columna = new QVBoxLayout(centro);
    columna->addWidget(new QLabel(QStringLiteral("Tovanel")));
    for (const char* indicacion : { "Correo Electrónico", "Contraseña" }) {
        auto* edit = new QLineEdit;
        edit->setPlaceholderText(QString::fromUtf8(indicacion));
        columna->addWidget(edit);
    }
    columna->addWidget(new QPushButton(QStringLiteral("Iniciar Sesión")));
    return centro;
}

}

int main(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    TVentanaDesnuda ventana;
    ventana.setWindowTitle(QStringLiteral("Tovanel"));
    // The program's size: where no window manager maximizes a window, both keep it.
    ventana.resize(1190, 680);
    if (aplicacion.arguments().contains(QStringLiteral("--texto")))
        ventana.setCentralWidget(CrearTexto());
    ventana.showMaximized();
    return aplicacion.exec();
}
