// Entry point of the desktop program.
#include "shell/janelas/AplicacaoZelt.h"
#include "shell/janelas/Inicializacao.h"

#include <clocale>

int main(int argc, char** argv)
{
    Inicializacao::PreparaPlataforma(argc, argv);
    AplicacaoZelt app(argc, argv);
    // The application object took the numeric conventions from the
    // environment; amounts are parsed and printed with ".".
    std::setlocale(LC_NUMERIC, "C");
    Inicializacao inicio(QApplication::arguments().mid(1));
    return inicio.executa();
}
