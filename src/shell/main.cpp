// Placeholder entry point of the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Imposto de Renda - Zelt 2010 - Versão 1.0");
    w.show();
    return app.exec();
}
