#pragma once
// The tool bar's pictures, drawn by the program's own code when it is
// built (see GeraIcones.cpp); the windows take them ready through
// IconeFerramenta.
#include <QImage>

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

inline constexpr Icone kIcones[] = {
    Icone::Novo,        Icone::Abrir,       Icone::Fechar,         Icone::Imprimir, Icone::Verificar,
    Icone::Calculadora, Icone::GravarCopia, Icone::RestaurarCopia, Icone::Exportar, Icone::Ajuda,
};

// Side of the square pictures, in pixels.
inline constexpr int kLadoIcone = 32;

// The picture's file name without extension ("novo", "gravar-copia", ...).
const char* NomeIcone(Icone icone);

// The picture on a transparent square of kLadoIcone pixels.
QImage DesenhaFerramenta(Icone icone);
