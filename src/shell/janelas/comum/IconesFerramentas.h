#pragma once
// The tool bar's pictures, drawn by the program itself.
#include <QIcon>

enum class Icone {
    Novo,
    Abrir,
    Fechar,
    Imprimir,
    Verificar,
    Calculadora,
    GravarCopia,
    RestaurarCopia,
    Exportar,
    Ajuda,
};

QIcon IconeFerramenta(Icone icone);
