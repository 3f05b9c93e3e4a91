// The start-up baseline: a bare Qt main window, shown maximised like the
// program's, up to its first expose (see SaiAoMostrar.h).
#include "SaiAoMostrar.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SaiAoMostrar sai("QMainWindow");
    app.installEventFilter(&sai);
    QMainWindow janela;
    janela.showMaximized();
    return QApplication::exec();
}
