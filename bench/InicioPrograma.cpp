// The desktop program's start-up, as its main runs it, up to the main
// window on screen (see SaiAoMostrar.h).
#include "SaiAoMostrar.h"

#include "shell/janelas/AplicacaoZelt.h"
#include "shell/janelas/Inicializacao.h"

#include <clocale>

int main(int argc, char** argv)
{
    Inicializacao::PreparaPlataforma(argc, argv);
    AplicacaoZelt app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SaiAoMostrar sai("TFoPrincipal");
    app.installEventFilter(&sai);
    Inicializacao inicio(QApplication::arguments().mid(1));
    return inicio.executa();
}
