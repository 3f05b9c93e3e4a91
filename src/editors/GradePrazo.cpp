/*
 * Holds the grid's texts in one row-major vector of kLinhas × colunas strings, next to a cache of
 * parsed amounts that each text change clears. Cell and column accessors check bounds first, so
 * reads outside the grid give empty text or 0 and writes there are ignored. DefineCelula,
 * DefineTag and Seleciona emit mudou only when something actually changes; LimpaCelulas always
 * emits, and DefineParadaTab never does.
 */
#include "editors/GradePrazo.h"

#include "shell/Valores.h"

#include <algorithm>

// Both vectors hold one slot per cell (14 × 8 = 112 for an 8-column grid), and every column starts
// as a Tab stop.
GradePrazo::GradePrazo(const QString& nome, int colunas, QObject* dono)
    : QObject(dono), colunas_(colunas), celulas_(kLinhas * colunas), valores_(size_t(kLinhas * colunas)),
      paradasTab_(colunas, true)
{
    setObjectName(nome);
}

bool GradePrazo::CelulaValida(int linha, int coluna) const
{
    return linha >= 0 && linha < kLinhas && coluna >= 0 && coluna < colunas_;
}

QString GradePrazo::Celula(int linha, int coluna) const
{
    // The index is linha × colunas + coluna; for example, row 3, column 2 of a 9-column grid is
    // slot 29.
    return CelulaValida(linha, coluna) ? celulas_[linha * colunas_ + coluna] : QString();
}

void GradePrazo::DefineCelula(int linha, int coluna, const QString& texto)
{
    if (!CelulaValida(linha, coluna))
        return;
    QString& celula = celulas_[linha * colunas_ + coluna];
    // Writing the same text returns early, so the cached amount survives and no repaint is
    // signalled.
    if (celula == texto)
        return;
    celula = texto;
    // Dropping the cached amount makes the next ValorCelula parse the new text.
    valores_[size_t(linha * colunas_ + coluna)].reset();
    Q_EMIT mudou();
}

double GradePrazo::ValorCelula(int linha, int coluna) const
{
    if (!CelulaValida(linha, coluna))
        return 0.0;
    // The text is parsed lazily inside a const method, which is why valores_ is mutable; the
    // result stays until DefineCelula or LimpaCelulas clears it.
    std::optional<double>& valor = valores_[size_t(linha * colunas_ + coluna)];
    if (!valor) {
        const QString& texto = celulas_[linha * colunas_ + coluna];
        valor = texto.isEmpty() ? 0.0 : ValorTexto(texto);
    }
    return *valor;
}

void GradePrazo::LimpaCelulas()
{
    // Emits mudou even when the grid was already empty.
    celulas_.fill(QString());
    std::fill(valores_.begin(), valores_.end(), std::nullopt);
    Q_EMIT mudou();
}

void GradePrazo::EsvaziaCelulas(int linhaInicial, int linhaFinal, int colunaInicial, int colunaFinal)
{
    // Both ranges are inclusive, and each cell goes through DefineCelula, so cells outside the
    // grid are skipped and each cell that held text emits its own mudou.
    for (int l = linhaInicial; l <= linhaFinal; ++l)
        for (int c = colunaInicial; c <= colunaFinal; ++c)
            DefineCelula(l, c, QString());
}

void GradePrazo::DefineTag(int tag)
{
    if (tag_ == tag)
        return;
    tag_ = tag;
    Q_EMIT mudou();
}

bool GradePrazo::ParadaTab(int coluna) const { return coluna >= 0 && coluna < colunas_ && paradasTab_[coluna]; }

void GradePrazo::DefineParadaTab(int coluna, bool para)
{
    if (coluna >= 0 && coluna < colunas_)
        paradasTab_[coluna] = para;
}

void GradePrazo::Seleciona(int linha, int coluna)
{
    // An invalid target leaves the current selection unchanged.
    if (!CelulaValida(linha, coluna) || (linha == linhaSelecionada_ && coluna == colunaSelecionada_))
        return;
    linhaSelecionada_ = linha;
    colunaSelecionada_ = coluna;
    Q_EMIT mudou();
}
