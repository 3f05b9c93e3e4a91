/*
 * Helpers shared by every page surface, built only on its virtual calls, so every surface places
 * text alike.
 */
#include "print/TTelaImpressao.h"

#include <cmath>

void TTelaImpressao::escreveAlinhadoDireita(int direita, int y, const QString& texto)
{
    escreve(direita - larguraTexto(texto), y, texto);
}

void TTelaImpressao::defineNegrito(bool negrito)
{
    FonteImpressao f = fonte();
    f.negrito = negrito;
    defineFonte(f);
}

// With the recording's default 5100-pixel width, 5100 / 80 = 63,75, which rounds to 64; a
// 6600-pixel height gives 6600 / 65 ≈ 101,5, so 102.
int TTelaImpressao::larguraColuna() const { return int(std::lround(double(largura()) / kColunasGrade)); }

int TTelaImpressao::alturaLinhaGrade() const { return int(std::lround(double(altura()) / kLinhasGrade)); }

void TTelaImpressao::escreveNaGrade(int coluna, int linha, const QString& texto)
{
    escreve(coluna * larguraColuna(), linha * alturaLinhaGrade(), texto);
}
