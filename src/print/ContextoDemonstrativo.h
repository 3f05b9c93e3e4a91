#pragma once
// What the blocks of a statement share while one item is drawn: the page,
// the loaded item (its tables, figures, month grids and page flags), the
// section the item belongs to and the two kinds of page break.
#include "print/TPaginaImpressao.h"

#include <QList>
#include <QString>
#include <functional>

class EstadoItem;
class TTabela;
struct FigurasItem;

// Rows of a table start no lower than this line; further rows go to the
// next page.
inline constexpr int kUltimaLinhaTabela = 60;
// Texts of table rows and headings sit this many pixels below the rule
// over them.
inline constexpr int kDescidaLinha = 8;

class ContextoDemonstrativo {
public:
    ContextoDemonstrativo(TPaginaImpressao& pagina, EstadoItem& estado, const QString& titulo);

    TPaginaImpressao& Pagina() const { return pagina_; }
    EstadoItem& Estado() const { return estado_; }
    int Tipo() const;  // 1 real estate, 2 movable goods, 3 participation
    int& LinhaAtual() const;

    // Whether the editor shows a page of the item (its page flag).
    bool FichaHabilitada(int pagina) const;
    // The figures of the loaded item, as its editor computes them.
    const FigurasItem& Figuras() const;
    // The loaded item's table object of that name, on the item's row.
    TTabela& Tabela(const QString& nomeObjeto) const;
    TTabela& TabelaItem() const;
    // Fields of the current row of a table; empty when it has no row.
    QString Texto(TTabela& tabela, const QString& campo) const;
    QString Data(TTabela& tabela, const QString& campo) const;  // dd/mm/yyyy
    double Numero(TTabela& tabela, const QString& campo) const;

    // "I - ..." or "II - ...", by the kind.
    QString TituloSecao() const;
    void EscreveTituloSecao(int linha);

    // A break inside a table: foot, new page, head, the section title at
    // line 5; LinhaAtual 7.
    void QuebraPagina();
    // A break between blocks: foot, new page, head; a real-estate item
    // names itself and its section on lines 5 and 6 (LinhaAtual 8), the
    // other kinds go on at line 5.
    void QuebraSecao();

private:
    void ComecaPagina();

    TPaginaImpressao& pagina_;
    EstadoItem& estado_;
    QString titulo_;
};

// A table of a block across the page, drawn row by row: its headings
// (labels, on two lines when one has a second line) come again on the
// next page when a row would start past `ultimaLinha`; the frame around
// it closes at every break and at the end.
class TabelaDemonstrativo {
public:
    TabelaDemonstrativo(ContextoDemonstrativo& contexto, int ultimaLinha, QList<TextoColuna> cabecalhos,
                        bool negrito = false);
    // The line of the next row (LinhaAtual, advanced past it), after a
    // page break when it would not fit.
    int ProximaLinha();
    // One row for each row of `dados`, written by `escreve` at its line in
    // the values' font.
    void Linhas(TTabela& dados, const std::function<void(int linha)>& escreve);
    // Closes the frame below the last row.
    void Fecha();

private:
    void Abre();

    ContextoDemonstrativo& contexto_;
    int ultimaLinha_;
    QList<TextoColuna> cabecalhos_;
    bool negrito_;
    int inicio_ = 0;
};
