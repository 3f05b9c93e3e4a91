#pragma once
// Which result label of an editor shows which figure of the item, and how
// the label writes it.
#include "editors/FigurasItem.h"

#include <QString>

enum class FormatoRotulo {
    Valor,             // "1.234,56"
    Percentual,        // "50,92%"
    PercentualInteiro  // "20%"
};

struct RotuloFigura {
    const char* nome;  // the label's object name in the editor
    double FigurasItem::*figura;
    FormatoRotulo formato = FormatoRotulo::Valor;
};

// The label's text for the figure.
QString TextoRotulo(double valor, FormatoRotulo formato);
