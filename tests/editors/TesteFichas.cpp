// Page flags of the three editors and the clearing of the data of pages
// switched off.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookImovel.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(TControlaNotebook, FlagsEMenu)
{
    // A fresh controller for item "01" with no parent widgets. Page flags start off, yet menu
    // entries 0 and 3 are on without any page.
    TControlaNotebookImovel fichas(nullptr, nullptr, QStringLiteral("01"), kCpfTeste);
    // The spy is made after construction, so it counts only the four enable and disable calls
    // below, one redraw each.
    QSignalSpy redesenhos(&fichas, &TControlaNotebook::fichasMudaram);
    for (int p = 0; p < TControlaNotebook::kPaginas; ++p)
        EXPECT_FALSE(fichas.FichaHabilitada(p));
    EXPECT_TRUE(fichas.EntradaMenuHabilitada(0));
    EXPECT_FALSE(fichas.EntradaMenuHabilitada(1));
    EXPECT_FALSE(fichas.EntradaMenuHabilitada(2));
    EXPECT_TRUE(fichas.EntradaMenuHabilitada(3));

    // Page 7 is asked for but the test expects it to stay off, while 1 and 3 come on.
    fichas.HabilitaFichas({1, 3, 7});
    EXPECT_TRUE(fichas.FichaHabilitada(1));
    EXPECT_TRUE(fichas.FichaHabilitada(3));
    EXPECT_FALSE(fichas.FichaHabilitada(7));
    // Entry 1 goes on once pages 1 and 3 are on, and goes off again when both are switched off.
    EXPECT_TRUE(fichas.EntradaMenuHabilitada(1));

    // "Cálculo do Imposto" shows one of the last two pages: its entry stays.
    fichas.DesabilitaFichas({1, 3}, TControlaNotebook::kDesliga);
    EXPECT_FALSE(fichas.FichaHabilitada(3));
    EXPECT_FALSE(fichas.EntradaMenuHabilitada(1));
    EXPECT_TRUE(fichas.EntradaMenuHabilitada(3));

    // Clearing only: the flags stay, the tabs are redrawn anyway.
    fichas.HabilitaFichas({2});
    // Flags of 0 carry neither kDesliga nor kLimpaDados, so page 2 keeps its flag, but
    // fichasMudaram still fires.
    fichas.DesabilitaFichas({2}, 0);
    EXPECT_TRUE(fichas.FichaHabilitada(2));
    EXPECT_EQ(redesenhos.count(), 4);
}

// One clearing case. tipo picks the kind of item to insert (1 through InsereImovel, 2 InsereMovel,
// 3 InsereParticipacao). campos goes into both items, and pagina is the page switched off.
// apagaReceitas tells whether item "01"'s receipts and their month-11 cell are expected to go.
struct CasoLimpeza {
    const char* nome;
    int tipo;
    QVariantMap campos;
    int pagina;
    bool apagaReceitas;
    QStringList tabelasApagadas;   // other dependent tables emptied
    QStringList camposEsvaziados;  // fields of the values row emptied
};

const CasoLimpeza kLimpezas[] = {
    {"imóvel: prazo", 1, {{"IN_PRAZO", "S"}}, 3, true, {}, {}},
    {"imóvel: redução", 1, {}, 2, false, {"GC_REDUC"}, {}},
    {"imóvel: à vista", 1, {{"VR_IMPOSTO", 10.00}, {"VR_APLICA", 20.00}}, 4, false, {}, {"VR_IMPOSTO", "VR_APLICA"}},
    {"bem móvel: prazo", 2, {{"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}}, 2, true, {}, {}},
    {"bem móvel: à vista", 2, {{"VR_IMPOSTO", 10.00}}, 3, false, {}, {"VR_IMPOSTO"}},
    {"participação: custo", 3, {}, 1, false, {"GC_QUOTA"}, {}},
    {"participação: prazo", 3, {{"IN_PRAZO", "S"}, {"VR_ALIEN", 90000.00}}, 3, true, {}, {}},
    {"participação: à vista",
     3,
     {{"VR_IMPOSTO", 10.00}, {"VR_IMP_RENDA_FONTE", 5.00}, {"VR_IMP_DEV_APOS_COMP", 1.00}},
     4,
     false,
     {},
     {"VR_IMPOSTO", "VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP"}},
};

// gtest builds the fixture anew for each case, so every case gets its own data directory and
// message recorder.
class LimpezaDasFichas : public testing::TestWithParam<CasoLimpeza> {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

TEST_P(LimpezaDasFichas, SoComAOpcaoDeDados)
{
    const CasoLimpeza& caso = GetParam();
    // The kind's number as text is the receipt nature the checks below read back.
    const QString natureza = QString::number(caso.tipo);
    // Two identical items are written so the test can prove that clearing touches only the loaded
    // item "01".
    for (const char* item : {"01", "02"}) {
        if (caso.tipo == 1)
            InsereImovel(kCpfTeste, item, caso.campos);
        else if (caso.tipo == 2)
            InsereMovel(kCpfTeste, item, caso.campos);
        else
            InsereParticipacao(kCpfTeste, item, caso.campos);
        // A receipt for month 11 of 500, which the loaded grid shows as "500,00" in row 11, column
        // 1.
        InsereReceita(kCpfTeste, natureza, item, "11", {{"VR_RECEB", 500.00}});
        InsereLinha("GC_REDUC", {{"NR_CPF", kCpfTeste}, {"NR_ITEM", item}, {"NR_ANO", "1985"}, {"VR_PARCELA", 1.0}});
        InsereLinha("GC_QUOTA", {{"NR_CPF", kCpfTeste}, {"NR_ITEM", item}, {"CD_ESPECIE", 2}, {"QT_ALIEN", 1}});
    }
    // Only item "01" is loaded. Item "02" exists just to stay untouched.
    auto estado = CriaEstadoItem(caso.tipo);
    estado->CarregaItem(kCpfTeste, QStringLiteral("01"));
    const int pagina = caso.pagina;
    // Counts the rows of a table that belong to item "01".
    auto contagem = [&](const QString& tabela) {
        return LinhasGravadas(tabela, FiltroDoItem(tabela, kCpfTeste, {}, QStringLiteral("01"))).size();
    };

    // Switching the page off without kLimpaDados must delete nothing: the receipt, the grid cell
    // and the dependent rows all stay.
    estado->Fichas()->DesabilitaFichas({pagina}, TControlaNotebook::kDesliga);
    EXPECT_EQ(ReceitasGravadas(natureza, "01").size(), 1) << caso.nome;
    EXPECT_EQ(estado->SgPrazo().Celula(11, 1), "500,00") << caso.nome;
    for (const QString& t : caso.tabelasApagadas)
        EXPECT_EQ(contagem(t), 1) << caso.nome;

    // The same page again, now with kLimpaDados, which is the only call that empties the page's
    // data.
    estado->Fichas()->DesabilitaFichas({pagina}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
    EXPECT_FALSE(estado->Fichas()->FichaHabilitada(pagina));
    EXPECT_EQ(ReceitasGravadas(natureza, "01").isEmpty(), caso.apagaReceitas) << caso.nome;
    EXPECT_EQ(ReceitasGravadas(natureza, "02").size(), 1) << caso.nome << ": outro item intocado";
    // Every grid of the state is checked, not just SgPrazo. When receipts are deleted, row 13
    // columns 3 to 5 must read "0,00" rather than empty.
    for (GradePrazo* grade : estado->Grades()) {
        EXPECT_EQ(grade->Celula(11, 1), caso.apagaReceitas ? "" : "500,00") << caso.nome;
        if (caso.apagaReceitas) {
            for (int c = 3; c <= 5; ++c)
                EXPECT_EQ(grade->Celula(13, c), "0,00") << caso.nome << " total " << c;
        }
    }
    for (const QString& t : caso.tabelasApagadas)
        EXPECT_EQ(contagem(t), 0) << caso.nome;
    // Participations keep their values in the item's own table, the other kinds in TbGc_apura.
    TTabela& valores = caso.tipo == 3 ? estado->TabelaItem() : estado->Tabela("TbGc_apura");
    for (const QString& campo : caso.camposEsvaziados)
        EXPECT_TRUE(valores.campo(campo).vazio()) << caso.nome << " " << qPrintable(campo);
}

INSTANTIATE_TEST_SUITE_P(TresEspecies, LimpezaDasFichas, testing::ValuesIn(kLimpezas));

}  // namespace
