// Saving a month grid into GC_ALIEN: which months become rows, which
// fields they carry, and that a failure keeps the stored receipts.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "shell/Erros.h"
#include "store/Tabela.h"

#include <QMap>
#include <QPair>
#include <gtest/gtest.h>

namespace {

using Celulas = QMap<QPair<int, int>, QString>;
using Campos = QMap<QString, QVariantMap>;  // month → stored fields (empty ones left out)

// One save case: the item kind, whether the nine-column grid of the property state is used, the
// cells typed in months 1 to 12, and the stored fields expected per month afterwards.
struct CasoGravacao {
    const char* nome;
    int tipo;
    bool mp252;  // the real-estate partial-reinvestment grid
    Celulas celulas;
    Campos esperadas;
};

// Only months with a typed amount become rows. A month with just a percentage and a 0,00 gain
// (04), or with just the tax after compensation (06), is left out. Month 10, with only the
// reinvested amount and its percentage, is stored. The six-column gain of 400,00 in column 3 is
// not among the stored fields.
const CasoGravacao kGravacoes[] = {
    {"6 colunas",
     2,
     false,
     {{{2, 1}, "1.000,00"},
      {{2, 2}, "40,00"},
      {{2, 3}, "400,00"},
      {{2, 5}, "30,00"},
      {{3, 5}, "12,00"},
      {{4, 2}, "40,00"},
      {{4, 3}, "0,00"}},  // only a percentage: not stored
     {{"02", {{"VR_RECEB", 1000.00}, {"PC_DIFER", 40.00}, {"VR_IMPPAGO", 30.00}}}, {"03", {{"VR_IMPPAGO", 12.00}}}}},
    {"8 colunas",
     3,
     false,
     {{{5, 1}, "2.000,00"},
      {{5, 2}, "10,00"},
      {{5, 5}, "3,00"},
      {{5, 6}, "27,00"},
      {{5, 7}, "27,00"},
      {{6, 6}, "5,00"}},  // tax after compensation alone: not stored
     {{"05",
       {{"VR_RECEB", 2000.00},
        {"PC_DIFER", 10.00},
        {"VR_IMP_RENDA_FONTE", 3.00},
        {"VR_IMP_DEV_APOS_COMP", 27.00},
        {"VR_IMPPAGO", 27.00}}}}},
    {"9 colunas",
     1,
     true,
     {{{9, 1}, "5.000,00"},
      {{9, 2}, "20,00"},
      {{9, 4}, "60.000,00"},
      {{9, 5}, "30,00"},
      {{9, 8}, "70,00"},
      {{10, 4}, "60.000,00"},
      {{10, 5}, "30,00"}},  // the reinvested amount alone makes a row
     {{"09",
       {{"VR_RECEB", 5000.00},
        {"PC_DIFER", 20.00},
        {"VR_APLICA", 60000.00},
        {"PC_APLICA", 30.00},
        {"VR_IMPPAGO", 70.00}}},
      {"10", {{"VR_APLICA", 60000.00}, {"PC_APLICA", 30.00}}}}},
};

class Gravacao : public testing::TestWithParam<CasoGravacao> {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

// Reads an item's stored receipts back as month → fields. It keeps only the listed fields that are
// not null and converts them to double, so comparisons ignore empty columns and number formatting.
Campos Gravadas(const QString& natureza, const QString& item)
{
    static const QStringList kValores{"VR_RECEB",  "PC_DIFER",           "VR_IMPPAGO",          "VR_APLICA",
                                      "PC_APLICA", "VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP"};
    Campos r;
    const auto receitas = ReceitasGravadas(natureza, item);
    for (auto it = receitas.cbegin(); it != receitas.cend(); ++it) {
        QVariantMap campos;
        for (const QString& c : kValores)
            if (!it.value().value(c).isNull())
                campos.insert(c, it.value().value(c).toDouble());
        r.insert(it.key(), campos);
    }
    return r;
}

TEST_P(Gravacao, MesesComValorViramReceitas)
{
    const CasoGravacao& caso = GetParam();
    const QString natureza = QString::number(caso.tipo);
    // Both kinds share the same sale date and flag; only the kind decides which insert helper
    // stores the item.
    const QVariantMap item{{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}};
    if (caso.tipo == 1)
        InsereImovel(kCpfTeste, "01", item);
    else if (caso.tipo == 2)
        InsereMovel(kCpfTeste, "01", item);
    else
        InsereParticipacao(kCpfTeste, "01", item);
    // A month-11 receipt is stored first for items 01 and 02. This shows that saving replaces item
    // 01's old months and leaves item 02's alone.
    InsereReceita(kCpfTeste, natureza, "01", "11", {{"VR_RECEB", 1.00}});
    InsereReceita(kCpfTeste, natureza, "02", "11", {{"VR_RECEB", 2.00}});
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, "01");
    // The nine-column grid belongs to the property state, so the cast is taken only by the kind-1
    // case.
    GradePrazo& grade = caso.mp252 ? static_cast<EstadoItemImovel&>(*estado).SgPrazoMP252() : estado->SgPrazo();
    // Clearing months 1 to 12 in every data column removes whatever the load put in, here month
    // 11, so only the case's cells are saved.
    grade.EsvaziaCelulas(1, 12, 1, grade.Colunas() - 1);
    for (auto it = caso.celulas.cbegin(); it != caso.celulas.cend(); ++it)
        grade.DefineCelula(it.key().first, it.key().second, it.value());

    GravaGrade(grade, estado->TabelaAlien(), kCpfTeste, "01", natureza);

    EXPECT_EQ(Gravadas(natureza, "01"), caso.esperadas) << caso.nome;
    EXPECT_EQ(Gravadas(natureza, "02").keys(), QStringList({"11"})) << caso.nome << ": outro item intocado";
    // The in-memory table reports as many rows as months expected.
    EXPECT_EQ(estado->TabelaAlien().quantidade(), caso.esperadas.size()) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Layouts, Gravacao, testing::ValuesIn(kGravacoes));

TEST(GravacaoGrade, FalhaNoMeioGuardaAsReceitasAnteriores)
{
    DiretorioTeste dados;
    MensagensGravadas mensagens;
    InsereMovel(kCpfTeste, "01", {{"DT_ALIEN", "10/10/2009"}, {"IN_PRAZO", "S"}});
    InsereReceita(kCpfTeste, "2", "01", "01", {{"VR_RECEB", 100.00}, {"PC_DIFER", 50.00}});
    InsereReceita(kCpfTeste, "2", "01", "02", {{"VR_RECEB", 200.00}, {"PC_DIFER", 50.00}});
    auto estado = CriaEstadoItem(2);
    estado->CarregaItem(kCpfTeste, "01");
    for (int mes = 3; mes <= 6; ++mes)
        estado->SgPrazo().DefineCelula(mes, 1, "10,00");
    int gravadas = 0;
    // The hook runs before each row write. The third write throws, so the save fails partway
    // through.
    estado->TabelaAlien().antesDeGravar = [&](TTabela&) {
        if (++gravadas == 3)
            throw ErroZelt(QStringLiteral("disco cheio"));
    };

    EXPECT_THROW(GravaGrade(estado->SgPrazo(), estado->TabelaAlien(), kCpfTeste, "01", "2"), ErroZelt);

    const auto receitas = ReceitasGravadas("2", "01");
    // After the failure, the stored receipts are still months 01 and 02 with their earlier values;
    // none of the typed months 3 to 6 appear.
    EXPECT_EQ(receitas.keys(), QStringList({"01", "02"}));
    EXPECT_DOUBLE_EQ(receitas.value("02").value("VR_RECEB").toDouble(), 200.00);
}

}  // namespace
