#include "editors/RotulosFiguras.h"

#include "shell/Convencoes.h"

// Writes a figure for its label: a plain value, or a value with its default decimals or with none,
// followed by "%".
QString TextoRotulo(double valor, FormatoRotulo formato)
{
    switch (formato) {
    case FormatoRotulo::Percentual: return FormataValor(valor) + u'%';
    case FormatoRotulo::PercentualInteiro: return FormataValor(valor, 0) + u'%';
    case FormatoRotulo::Valor: break;
    }
    return FormataValor(valor);
}
