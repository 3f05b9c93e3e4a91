// The printed report as drawn on the recording page surface.
#include "ImpressaoQt.h"
#include "print/TTelaGravada.h"
#include "verify/RelatorioPendencias.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The first character picks the label: "=" becomes "   -" plus the title, "O" becomes "OK -", and
// "E - " and "A - " become padded "ERRO" and "AVISO" labels. Worked: the long case is 12 label
// characters plus 120 x's, 132 in all, cut to 100.
TEST(TextoLinhaRelatorio, RotuloPorTipoECorteEm100)
{
    const QString longa = QStringLiteral("E - ") + QString(120, u'x');
    const struct {
        QString linha;
        QString impressa;
    } casos[] = {
        {"=BENS IMÓVEIS", "   -BENS IMÓVEIS"},
        {"OIdentificação do Contribuinte.", "OK -Identificação do Contribuinte."},
        {"E - Endereço não informado: Item 01", "    ERRO  - Endereço não informado: Item 01"},
        {"A - Endereço incompleto, número: Item 02", "    AVISO - Endereço incompleto, número: Item 02"},
        {longa, (QStringLiteral("    ERRO  - ") + QString(120, u'x')).left(100)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoLinhaRelatorio(c.linha), c.impressa) << c.linha.toStdString();
}

// Builds report data with the taxpayer OK line and one section title, then numbered error items
// until the list holds `linhas` lines; erros counts the items. Dados(3) gives one error, and
// Dados(200) gives 198, matching "Total de  Erros: 198".
DadosRelatorioPendencias Dados(int linhas)
{
    DadosRelatorioPendencias d{QStringLiteral("MARIA DA SILVA"), QStringLiteral("11144477735"), {}, 0, 0};
    d.linhas << QStringLiteral("OIdentificação do Contribuinte.") << QStringLiteral("=BENS IMÓVEIS");
    for (int i = 0; d.linhas.size() < linhas; ++i) {
        d.linhas << QStringLiteral("E - Endereço não informado: Item %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ++d.erros;
    }
    return d;
}

// The four header texts expected at the top of a page; only the page number changes from page to
// page.
const QStringList kCabecalho = {"Página: 1", "VERIFICAÇÃO DE PENDÊNCIAS", "Nome: MARIA DA SILVA",
                                "CPF: 111.444.777-35"};

TEST(RelatorioPendencias, UmaPagina)
{
    TTelaGravada tela;
    ImprimeRelatorioPendencias(tela, Dados(3));
    const QStringList esperados = kCabecalho +
        QStringList{"OK -Identificação do Contribuinte.", "   -BENS IMÓVEIS",
                    "    ERRO  - Endereço não informado: Item 01", "Total de  Erros: 001", "Total de Avisos: 000"};
    // Worked for Dados(3): the header, the three lines and the two totals, all on page 1.
    EXPECT_EQ(tela.textos(), esperados);
    EXPECT_EQ(tela.pagina(), 1);

    // Bold: the title, section and OK lines, the totals.
    QStringList negritos;
    // Bold writes are collected in drawing order, so the header's name and CPF lines and the error
    // line must be regular.
    for (const OperacaoTela& o : tela.escritas())
        if (o.fonte.negrito)
            negritos << o.texto;
    EXPECT_EQ(negritos,
              (QStringList{"VERIFICAÇÃO DE PENDÊNCIAS", "OK -Identificação do Contribuinte.", "   -BENS IMÓVEIS",
                           "Total de  Erros: 001", "Total de Avisos: 000"}));
    // Every write, bold or not, uses Arial at 9 points.
    for (const OperacaoTela& o : tela.escritas())
        EXPECT_EQ(o.fonte.familia + QString::number(o.fonte.pontos), "Arial9");

    // 600 pixels per inch on a 8,5-inch page: a unit of 6 pixels; text at
    // 35 units from the left, separators ending 25 units before the right.
    int tracos = 0;
    // Worked: 5100 pixels across, 35 units of 6 give x 210, and 25 units give an end at 4950. The
    // page-number text is left out of the margin check.
    for (const OperacaoTela& o : tela.operacoes()) {
        if (o.tipo == TipoOperacaoTela::Traco) {
            ++tracos;
            EXPECT_EQ(o.x, 210);
            EXPECT_EQ(o.x2, 5100 - 150);
        } else if (o.tipo == TipoOperacaoTela::Texto && !o.texto.startsWith("Página")) {
            EXPECT_EQ(o.x, 210) << o.texto.toStdString();
        }
    }
    // Exactly four separator lines on a one-page report.
    EXPECT_EQ(tracos, 4);
}

// 200 lines are enough for at least three pages. Each page must start with its own numbered
// header, and the bodies joined must equal the whole report.
TEST(RelatorioPendencias, QuebraDePaginaComCabecalhoEmCadaUma)
{
    TTelaGravada tela;
    const DadosRelatorioPendencias dados = Dados(200);
    ImprimeRelatorioPendencias(tela, dados);
    ASSERT_GT(tela.pagina(), 2);

    // Every vertical check is measured in lines of this text height.
    const int altura = tela.alturaTexto();
    QStringList corpo;
    for (int p = 1; p <= tela.pagina(); ++p) {
        const QStringList textos = tela.textos(p);
        QStringList cabecalho = kCabecalho;
        cabecalho[0] = QStringLiteral("Página: %1").arg(p);
        ASSERT_GE(textos.size(), 4);
        EXPECT_EQ(textos.mid(0, 4), cabecalho) << "página " << p;
        corpo += textos.mid(4);
    }
    // No line comes within three lines of the bottom, and a page ends only
    // when the next line would.
    QList<int> maisBaixo(tela.pagina() + 1, 0);
    for (const OperacaoTela& o : tela.operacoes()) {
        // A separator's y is treated as its middle, so its top is half a line higher.
        const int topo = o.tipo == TipoOperacaoTela::Traco ? o.y - altura / 2 : o.y;
        EXPECT_LE(topo + altura, tela.altura() - 3 * altura) << o.texto.toStdString();
        maisBaixo[o.pagina] = std::max(maisBaixo[o.pagina], topo);
    }
    // The next line's top would be maisBaixo + altura and its bottom maisBaixo + 2·altura. Every
    // page but the last must have that bottom past the limit, so no page breaks while a line still
    // fits.
    for (int p = 1; p < tela.pagina(); ++p)
        EXPECT_GT(maisBaixo[p] + 2 * altura, tela.altura() - 3 * altura) << "página " << p;

    QStringList esperado;
    for (const QString& l : dados.linhas)
        esperado << TextoLinhaRelatorio(l);
    esperado << "Total de  Erros: 198"
             << "Total de Avisos: 000";
    // The bodies in page order must match every line once, with none lost or repeated at a break,
    // followed by the two totals.
    EXPECT_EQ(corpo, esperado);
}

}  // namespace
