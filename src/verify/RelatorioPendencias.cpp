#include "verify/RelatorioPendencias.h"

#include "print/TTelaImpressao.h"
#include "shell/Utilitarios.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "verify/LinhasPendencia.h"
#include "verify/TPendencias.h"

namespace {

// Places the report's lines one under the other and starts a new page, with
// its head, before a line would come within three lines of the bottom.
class Paginacao {
public:
    Paginacao(TTelaImpressao& tela, const DadosRelatorioPendencias& dados) : tela_(tela), dados_(dados)
    {
        tela_.defineFonte(FonteImpressao{});
        // A unit of the page, whatever the printer's resolution: the
        // page's pixels per inch (taken as 8,5 × 11 inches) over the 96 of
        // the screen the layout was drawn for.
        const int unidadeH = qMax(1, int(tela_.largura() / 8.5 / 96));
        const int unidadeV = qMax(1, int(tela_.altura() / 11.0 / 96));
        esquerda_ = 35 * unidadeH;
        direita_ = tela_.largura() - 25 * unidadeH;
        topo_ = 25 * unidadeV;
        altura_ = tela_.alturaTexto();
        cabecalho();
    }

    void texto(const QString& texto, bool negrito)
    {
        cabeNaPagina();
        escreve(texto, negrito);
    }

    void separador()
    {
        cabeNaPagina();
        traca();
    }

    void vazia()
    {
        cabeNaPagina();
        y_ += altura_;
    }

private:
    void escreve(const QString& texto, bool negrito)
    {
        tela_.defineNegrito(negrito);
        tela_.escreve(esquerda_, y_, texto);
        tela_.defineNegrito(false);
        y_ += altura_;
    }

    void traca()
    {
        tela_.traco(esquerda_, y_ + altura_ / 2, direita_, y_ + altura_ / 2);
        y_ += altura_;
    }

    void cabecalho()
    {
        y_ = topo_;
        tela_.escreveAlinhadoDireita(direita_, y_, QStringLiteral("Página: ") + QString::number(tela_.pagina()));
        escreve(QStringLiteral("VERIFICAÇÃO DE PENDÊNCIAS"), true);
        traca();
        escreve(QStringLiteral("Nome: ") + dados_.nome, false);
        escreve(QStringLiteral("CPF: ") + FormataCpfCnpj(dados_.cpf), false);
        traca();
        y_ += altura_;
    }

    // A line whose bottom would come within three lines of the bottom of
    // the page goes to the next page.
    void cabeNaPagina()
    {
        if (y_ + altura_ <= tela_.altura() - 3 * altura_)
            return;
        tela_.novaPagina();
        cabecalho();
    }

    TTelaImpressao& tela_;
    const DadosRelatorioPendencias& dados_;
    int esquerda_ = 0;
    int direita_ = 0;
    int topo_ = 0;
    int altura_ = 0;
    int y_ = 0;
};

}  // namespace

DadosRelatorioPendencias DadosDoRelatorio(const TPendencias& pendencias)
{
    TTabela contribu(QStringLiteral("TbContribu"));
    AbreTabelaFiltrada(contribu, QStringLiteral("CONTRIBU"), FiltroDoContribuinte(pendencias.Cpf()));
    const QString nome = contribu.vazia() ? QString() : contribu.campo(QStringLiteral("NM_NOME")).comoTexto();
    return {nome, pendencias.Cpf(), pendencias.Linhas(), pendencias.TotalErros(), pendencias.TotalAvisos()};
}

QString TextoLinhaRelatorio(const QString& linha)
{
    const QString texto = linha.mid(1);
    QString prefixo;
    switch (linha.isEmpty() ? u' ' : linha.front().unicode()) {
    case kTipoTitulo: prefixo = QStringLiteral("   -"); break;
    case kTipoOk: prefixo = QStringLiteral("OK -"); break;
    case kTipoErro: prefixo = QStringLiteral("    ERRO "); break;
    case kTipoAviso: prefixo = QStringLiteral("    AVISO"); break;
    default: break;
    }
    return (prefixo + texto).left(kLarguraLinhaRelatorio);
}

void ImprimeRelatorioPendencias(TTelaImpressao& tela, const DadosRelatorioPendencias& dados)
{
    Paginacao pagina(tela, dados);
    for (const QString& linha : dados.linhas) {
        const bool negrito = linha.startsWith(kTipoTitulo) || linha.startsWith(kTipoOk);
        pagina.texto(TextoLinhaRelatorio(linha), negrito);
    }
    pagina.vazia();
    pagina.separador();
    pagina.texto(QStringLiteral("Total de  Erros: ") + TextoTotal(dados.erros), true);
    pagina.texto(QStringLiteral("Total de Avisos: ") + TextoTotal(dados.avisos), true);
    pagina.separador();
}
