// Closing a loaded item, the same protocol for the three kinds: what was
// typed is kept, the page flags are stored, a missing answer asks whether
// to leave deleting, and the data the answers do not use are cleaned.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/GradePrazo.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A statement every kind keeps: a 2010 sale with all its answers.
QVariantMap Completo(int tipo, QVariantMap campos)
{
    QVariantMap base{{"NM_ADQUIR", "Comprador"}, {"DT_ALIEN", "10/02/2010"}, {"VR_ALIEN", 100000.00}};
    if (tipo == 3) {
        base.insert({{"NM_SOC", "Fábrica S.A."}, {"NR_SOC", "11222333000181"}});
    } else {
        base.insert({{"TX_BEM", "Bem vendido"}, {"DT_AQUIS", "10/02/2000"}, {"VR_PAGO", 60000.00}});
    }
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

void Insere(int tipo, const QVariantMap& campos)
{
    switch (tipo) {
    case 1: InsereImovel(kCpfTeste, QStringLiteral("01"), campos); break;
    case 2: InsereMovel(kCpfTeste, QStringLiteral("01"), campos); break;
    default:
        InsereParticipacao(kCpfTeste, QStringLiteral("01"), campos);
        InsereLinha(
            "GC_QUOTA",
            {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 3}, {"QT_ALIEN", 1000}, {"VR_PONDER", 60.00}});
    }
}

QString Natureza(int tipo) { return QString::number(tipo); }

class FechamentoItemTeste : public testing::Test {
protected:
    std::unique_ptr<EstadoItem> carrega(int tipo, const QVariantMap& campos)
    {
        Insere(tipo, campos);
        auto estado = CriaEstadoItem(tipo);
        estado->CarregaItem(kCpfTeste, QStringLiteral("01"));
        return estado;
    }

    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

struct CasoPergunta {
    const char* nome;
    int tipo;
    QVariantMap campos;
    const char* inicioPergunta;
};

// An answer the item cannot do without is missing: the kind's question,
// "Não" keeps the user in the editor, "Sim" leaves the item to the asset
// list's deletion under the kind's code.
const CasoPergunta kPerguntas[] = {
    {"imóvel sem adquirente", 1, {{"NM_ADQUIR", ""}}, "A especificação do bem, o nome do adquirente"},
    {"imóvel de 2010 sem resposta sobre reforma", 1, {{"IN_REFORMA", ""}}, "A especificação do bem"},
    {"imóvel sem valor de alienação", 1, {{"VR_ALIEN", QVariant()}}, "Informe o valor de alienação."},
    {"bem móvel sem especificação", 2, {{"TX_BEM", ""}}, "A especificação do bem, o nome do adquirente"},
    {"bem móvel sem valor de alienação", 2, {{"VR_ALIEN", QVariant()}}, "Informe o valor de alienação."},
    {"participação sem CNPJ fora do exterior", 3, {{"NR_SOC", ""}}, "O nome e o CNPJ da sociedade"},
    {"participação sem valor de alienação", 3, {{"VR_ALIEN", QVariant()}}, "Informe o valor de alienação."},
};

class PerguntaAoFechar : public FechamentoItemTeste, public testing::WithParamInterface<CasoPergunta> { };

TEST_P(PerguntaAoFechar, NaoFicaSimExclui)
{
    const CasoPergunta& caso = GetParam();
    auto estado = carrega(caso.tipo, Completo(caso.tipo, caso.campos));

    mensagens.responde(BotaoNao);
    EXPECT_EQ(estado->Fecha(), Fechamento::Fica) << caso.nome;
    ASSERT_EQ(mensagens.textos().size(), 1) << caso.nome;
    EXPECT_TRUE(mensagens.textos().first().startsWith(QString::fromUtf8(caso.inicioPergunta)))
        << caso.nome << ": " << qPrintable(mensagens.textos().first());

    mensagens.responde(BotaoSim);
    EXPECT_EQ(estado->Fecha(), Fechamento::FechaExcluindo) << caso.nome;
    EXPECT_EQ(estado->CodigoExclusao(), caso.tipo * 1000 + 1) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, PerguntaAoFechar, testing::ValuesIn(kPerguntas));

TEST_F(FechamentoItemTeste, ParticipacaoSemLinhaDeCustoPerguntaPeloCusto)
{
    InsereParticipacao(kCpfTeste, QStringLiteral("01"), Completo(3, {}));
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, QStringLiteral("01"));
    mensagens.responde(BotaoSim);
    EXPECT_EQ(estado.Fecha(), Fechamento::FechaExcluindo);
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos().first().startsWith("Informe o custo de aquisição."));
}

// The receipts typed in the month grid are written by the closing itself,
// whatever way the editor closes: the real-estate editor once kept them
// only when its window lost the focus.
class RecebimentosDigitados : public FechamentoItemTeste, public testing::WithParamInterface<int> { };

TEST_P(RecebimentosDigitados, GravadosAoFechar)
{
    const int tipo = GetParam();
    auto estado = carrega(tipo, Completo(tipo, {{"DT_ALIEN", "25/10/2010"}, {"IN_PRAZO", "S"}}));
    ASSERT_TRUE(FichasHabilitadas(*estado).contains(estado->PaginaDoPrazo()));
    GradePrazo& grade = estado->GradeVisivel();
    grade.DefineCelula(10, 1, QStringLiteral("74.234,35"));
    grade.DefineCelula(11, 1, QStringLiteral("117.996,38"));
    grade.DefineCelula(12, 1, QStringLiteral("37.225,13"));

    EXPECT_EQ(estado->Fecha(), Fechamento::Fecha) << qPrintable(mensagens.textos().join(" | "));
    const auto receitas = ReceitasGravadas(Natureza(tipo), QStringLiteral("01"));
    EXPECT_EQ(receitas.keys(), QStringList({"10", "11", "12"}));
    EXPECT_DOUBLE_EQ(receitas.value("11").value("VR_RECEB").toDouble(), 117996.38);
    // The page flags are stored with the item: identification on, cash page off.
    const QString tabela = tipo == 1 ? "GC_IMOVE" : tipo == 2 ? "GC_BMOVE" : "GC_PARTI";
    const QVariantMap linha = LinhasGravadas(tabela, QStringLiteral("NR_ITEM = '01'")).value(0);
    EXPECT_EQ(linha.value("IN_FICHAIDENT").toString(), "S");
    EXPECT_EQ(linha.value("IN_FICHACALCULO").toString(), "N");
    EXPECT_EQ(linha.value("IN_FICHAPRAZO").toString(), "S");
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, RecebimentosDigitados, testing::Values(1, 2, 3));

struct CasoLimpeza {
    const char* nome;
    int tipo;
    QVariantMap campos;
    // GC_ALIEN rows of the item left after closing.
    int recebimentos;
    // VR_IMPOSTO of the row that holds the taxes, after closing.
    bool impostoVazio;
};

// What the answers leave unused is deleted at closing.
const CasoLimpeza kLimpezas[] = {
    {"imóvel à vista perde os recebimentos", 1, {{"IN_PRAZO", "N"}, {"VR_IMPOSTO", 10.00}}, 0, false},
    {"bem móvel à vista guarda-os", 2, {{"IN_PRAZO", "N"}, {"VR_IMPOSTO", 10.00}}, 2, false},
    {"imóvel isento por pequeno valor",
     1,
     {{"IN_PRAZO", "S"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_IMPOSTO", 10.00}},
     0,
     false},
    {"bem móvel isento",
     2,
     {{"IN_PRAZO", "S"}, {"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.00}, {"VR_IMPOSTO", 10.00}},
     0,
     false},
    {"imóvel a prazo tributável esvazia o imposto à vista", 1, {{"IN_PRAZO", "S"}, {"VR_IMPOSTO", 10.00}}, 2, true},
    {"participação a prazo tributável", 3, {{"IN_PRAZO", "S"}, {"VR_IMPOSTO", 10.00}}, 2, true},
    {"bem móvel de 2009 perde o imposto",
     2,
     {{"DT_ALIEN", "10/02/2009"}, {"IN_PRAZO", "S"}, {"VR_IMPOSTO", 10.00}},
     2,
     true},
};

class LimpezaAoFechar : public FechamentoItemTeste, public testing::WithParamInterface<CasoLimpeza> { };

TEST_P(LimpezaAoFechar, DadosQueAsRespostasNaoUsam)
{
    const CasoLimpeza& caso = GetParam();
    Insere(caso.tipo, Completo(caso.tipo, caso.campos));
    InsereReceitas(kCpfTeste, Natureza(caso.tipo), QStringLiteral("01"),
                   {{"03", {{"VR_RECEB", 1000.00}}}, {"04", {{"VR_RECEB", 2000.00}}}});
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));

    EXPECT_EQ(estado->Fecha(), Fechamento::Fecha) << caso.nome << ": " << qPrintable(mensagens.textos().join(" | "));
    EXPECT_EQ(ReceitasGravadas(Natureza(caso.tipo), QStringLiteral("01")).size(), caso.recebimentos) << caso.nome;
    const QString tabela = caso.tipo == 3 ? "GC_PARTI" : "GC_APURA";
    const QVariantMap valores = LinhasGravadas(tabela, QStringLiteral("NR_ITEM = '01'")).value(0);
    EXPECT_EQ(valores.value("VR_IMPOSTO").isNull(), caso.impostoVazio) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, LimpezaAoFechar, testing::ValuesIn(kLimpezas));

}  // namespace
