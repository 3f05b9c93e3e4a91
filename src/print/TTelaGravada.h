#pragma once
// A page surface that draws nothing and keeps every operation, in order,
// for the tests to read. Its font metrics are simple fixed rules (no font
// engine is needed), so a layout comes out the same on every machine.
#include "print/TTelaImpressao.h"

#include <QList>
#include <QStringList>

enum class TipoOperacaoTela { Texto, Traco, Retangulo, Emblema, NovaPagina };

struct OperacaoTela {
    TipoOperacaoTela tipo = TipoOperacaoTela::Texto;
    int pagina = 1;  // page the operation was drawn on
    int x = 0, y = 0;
    int x2 = 0, y2 = 0;  // end of a stroke; width and height of a rectangle
    QString texto;
    FonteImpressao fonte;
    int pena = 0;  // stroke width of a line or frame

    bool operator==(const OperacaoTela&) const = default;
};

class TTelaGravada : public TTelaImpressao {
public:
    // A letter page of 8,5 × 11 inches at 600 pixels per inch by default.
    explicit TTelaGravada(int largura = 5100, int altura = 6600, int resolucao = 600);

    int largura() const override { return largura_; }
    int altura() const override { return altura_; }
    int resolucao() const override { return resolucao_; }

    void defineFonte(const FonteImpressao& fonte) override { fonte_ = fonte; }
    FonteImpressao fonte() const override { return fonte_; }
    // 1,2 em, rounded up; every character half an em wide.
    int alturaTexto() const override;
    int larguraTexto(const QString& texto) const override;

    void escreve(int x, int y, const QString& texto) override;
    void traco(int x1, int y1, int x2, int y2) override;
    void retangulo(int x, int y, int largura, int altura) override;
    void definePena(int largura) override { pena_ = largura; }
    int pena() const override { return pena_; }
    void emblema(int x, int y, int largura, int altura) override;
    void novaPagina() override;
    int pagina() const override { return pagina_; }

    const QList<OperacaoTela>& operacoes() const { return operacoes_; }
    // The texts written, in order; on one page only when `pagina` > 0.
    QStringList textos(int pagina = 0) const;
    // The text operations, in order.
    QList<OperacaoTela> escritas() const;

    // Draws every operation again on another surface, page by page.
    void reproduz(TTelaImpressao& destino) const;

private:
    double em() const;

    int largura_;
    int altura_;
    int resolucao_;
    int pagina_ = 1;
    int pena_ = 0;
    FonteImpressao fonte_;
    QList<OperacaoTela> operacoes_;
};
