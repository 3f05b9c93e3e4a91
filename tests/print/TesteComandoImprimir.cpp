// zelt2010-lote imprimir's own contract: its arguments, the status, a
// taxpayer that is not there, items and months chosen by number.
#include "ApoioImpressao.h"
#include "DadosTeste.h"
#include "LeituraPdf.h"
#include "shell/Configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("11144477735");

class ComandoImprimir : public ::testing::Test {
protected:
    void SetUp() override
    {
        InsereLinha(QStringLiteral("CONTRIBU"), {{"NR_CPF", kCpf}, {"NM_NOME", "MARIA DA SILVA"}});
        // Sold on 10/01/2010 in instalments: July and December received.
        InsereMovel(kCpf, "01",
                    {{"TX_BEM", "CAMINHÃO"},
                     {"IN_PRAZO", "S"},
                     {"IN_BAIXO", "N"},
                     {"DT_ALIEN", "10/01/2010"},
                     {"VR_ALIEN", 100000.00},
                     {"VR_PAGO", 50000.00}});
        InsereReceitas(kCpf, "2", "01", {{"07", {{"VR_RECEB", 20000.00}}}, {"12", {{"VR_RECEB", 10000.00}}}});
        InsereMovel(kCpf, "02",
                    {{"TX_BEM", "LANCHA"},
                     {"IN_BAIXO", "N"},
                     {"DT_ALIEN", "15/03/2010"},
                     {"VR_ALIEN", 50000.00},
                     {"VR_PAGO", 40000.00}});
        InsereImovel(kCpf, "01", {{"TX_BEM", "TERRENO"}});
        saida_ = dados_.caminho("pdf");
    }

    int Imprime(const QStringList& args)
    {
        const Execucao e = Lote(QStringList{"--dados", DiretorioDados(), "imprimir"} + args);
        erros_ = e.erros;
        return e.status;
    }

    QString Arquivo(const char* tipo) const { return QDir(saida_).filePath(kCpf + "-" + tipo + ".pdf"); }

    DiretorioTeste dados_;
    QString saida_;
    QString erros_;
};

TEST_F(ComandoImprimir, ArgumentosErrados)
{
    const QList<QStringList> errados = {
        {kCpf},                                     // no --pdf
        {"--pdf", saida_},                          // no CPF
        {kCpf, "--itens", "100", "--pdf", saida_},  // no such item number
        {kCpf, "--itens", "X01", "--pdf", saida_},  // no such kind
        {kCpf, "--darf", "--meses", "13", "--pdf", saida_},
        {kCpf, "--meses", "7", "--pdf", saida_},  // months are for DARFs
        {"1114447773", "--pdf", saida_},
    };
    for (const QStringList& args : errados) {
        EXPECT_EQ(Imprime(args), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(erros_.startsWith("uso: zelt2010-lote imprimir")) << erros_.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(saida_));
}

TEST_F(ComandoImprimir, ContribuinteInexistenteNaoImpedeOsOutros)
{
    EXPECT_EQ(Imprime({"52998224725", kCpf, "--pdf", saida_}), 1);
    EXPECT_TRUE(erros_.contains("Contribuinte 52998224725 não encontrado")) << erros_.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Arquivo("DEMONSTRATIVO")));
}

TEST_F(ComandoImprimir, ItensEMesesPeloNumero)
{
    // Movable item 01 only, without the consolidation page.
    ASSERT_EQ(Imprime({kCpf, "--itens", "M1", "--pdf", saida_}), 0) << erros_.toStdString();
    const QString texto = TextoDoPdf(Arquivo("DEMONSTRATIVO"));
    EXPECT_TRUE(texto.contains("CAMINHÃO"));
    EXPECT_FALSE(texto.contains("LANCHA"));
    EXPECT_FALSE(texto.contains("TERRENO"));
    EXPECT_FALSE(texto.contains("CONSOLIDAÇÃO"));
    EXPECT_EQ(PaginasDoPdf(Arquivo("DEMONSTRATIVO")), 1);

    // The DARF of July of every kind's item 01, and of March of item 02.
    ASSERT_EQ(Imprime({kCpf, "--darf", "--itens", "01,02", "--meses", "3,7", "--pdf", saida_}), 0)
        << erros_.toStdString();
    ASSERT_EQ(PaginasDoPdf(Arquivo("DARF")), 2);
    EXPECT_TRUE(TextoDoPdf(Arquivo("DARF"), 1).contains("31/08/2010"));
    EXPECT_TRUE(TextoDoPdf(Arquivo("DARF"), 2).contains("30/04/2010"));

    // No DARF in May: no file written, not a failure.
    QFile::remove(Arquivo("DARF"));
    EXPECT_EQ(Imprime({kCpf, "--darf", "--meses", "5", "--pdf", saida_}), 0);
    EXPECT_TRUE(erros_.contains("11144477735: Não existe Darf a ser impresso.")) << erros_.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Arquivo("DARF")));
}

}  // namespace
