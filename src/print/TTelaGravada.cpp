/*
 * Records drawing calls as a list of operations, each tagged with the page it falls on, instead of
 * drawing them. Text is measured with an estimate derived from the font size. reproduz replays the
 * list onto another surface, and textos and escritas read the recorded text back.
 */
#include "print/TTelaGravada.h"

#include <cmath>

TTelaGravada::TTelaGravada(int largura, int altura, int resolucao)
    : largura_(largura), altura_(altura), resolucao_(resolucao)
{ }

// The font size in device pixels; for example, 9 points at 300 ppi gives 37.5.
double TTelaGravada::em() const { return fonte_.pontos * resolucao_ / 72.0; }

// The estimate is 1.2 em rounded up, so 9 points at 300 ppi gives 45.
int TTelaGravada::alturaTexto() const { return int(std::ceil(em() * 1.2)); }

// Each character counts as half an em, so four characters at 9 points and 300 ppi give 75.
int TTelaGravada::larguraTexto(const QString& texto) const { return int(std::ceil(texto.size() * em() / 2)); }

void TTelaGravada::escreve(int x, int y, const QString& texto)
{
    // Each operation keeps the font and pen current when it was made, so replay can restore them.
    operacoes_.append({TipoOperacaoTela::Texto, pagina_, x, y, 0, 0, texto, fonte_, pena_});
}

void TTelaGravada::traco(int x1, int y1, int x2, int y2)
{
    operacoes_.append({TipoOperacaoTela::Traco, pagina_, x1, y1, x2, y2, {}, fonte_, pena_});
}

void TTelaGravada::retangulo(int x, int y, int largura, int altura)
{
    operacoes_.append({TipoOperacaoTela::Retangulo, pagina_, x, y, largura, altura, {}, fonte_, pena_});
}

void TTelaGravada::emblema(int x, int y, int largura, int altura)
{
    operacoes_.append({TipoOperacaoTela::Emblema, pagina_, x, y, largura, altura, {}, fonte_, pena_});
}

void TTelaGravada::novaPagina()
{
    operacoes_.append({TipoOperacaoTela::NovaPagina, pagina_, 0, 0, 0, 0, {}, fonte_, pena_});
    // The page break keeps the number of the page it ends; later operations carry the next number.
    ++pagina_;
}

void TTelaGravada::reproduz(TTelaImpressao& destino) const
{
    for (const OperacaoTela& o : operacoes_) {
        if (o.tipo == TipoOperacaoTela::NovaPagina) {
            destino.novaPagina();
            continue;
        }
        // Font and pen are set on the destination only when they differ from what it already uses.
        if (!(destino.fonte() == o.fonte))
            destino.defineFonte(o.fonte);
        if (destino.pena() != o.pena)
            destino.definePena(o.pena);
        switch (o.tipo) {
        case TipoOperacaoTela::Texto: destino.escreve(o.x, o.y, o.texto); break;
        case TipoOperacaoTela::Traco: destino.traco(o.x, o.y, o.x2, o.y2); break;
        // For rectangles and emblems, x2 and y2 hold the width and height rather than a second
        // corner.
        case TipoOperacaoTela::Retangulo: destino.retangulo(o.x, o.y, o.x2, o.y2); break;
        case TipoOperacaoTela::Emblema: destino.emblema(o.x, o.y, o.x2, o.y2); break;
        case TipoOperacaoTela::NovaPagina: break;
        }
    }
}

QStringList TTelaGravada::textos(int pagina) const
{
    QStringList r;
    // A page number of 0 or less collects the text of every page.
    for (const OperacaoTela& o : operacoes_)
        if (o.tipo == TipoOperacaoTela::Texto && (pagina <= 0 || o.pagina == pagina))
            r.append(o.texto);
    return r;
}

QList<OperacaoTela> TTelaGravada::escritas() const
{
    QList<OperacaoTela> r;
    for (const OperacaoTela& o : operacoes_)
        if (o.tipo == TipoOperacaoTela::Texto)
            r.append(o);
    return r;
}
