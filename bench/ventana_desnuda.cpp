// The bare reference of the start-up benchmark: a Qt Widgets main window shown as the program
// shows its own (maximized, titled "Tovanel"), writing the program's mark on stderr once its
// first paint is through.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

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

}

int main(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    TVentanaDesnuda ventana;
    ventana.setWindowTitle(QStringLiteral("Tovanel"));
    ventana.showMaximized();
    return aplicacion.exec();
}
