// The completeness of an item on its rows, and with it the half-made item
// (incomplete and never closed) that the opening of a taxpayer removes.
#include "editors/CompletudeItem.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Rows with `mudancas` over `base`; a null value empties the field.
QVariantMap Com(QVariantMap base, const QVariantMap& mudancas)
{
    // Copies every change over the base, null values included. A null sets the key to a null value
    // rather than removing it, which is how a case empties a field.
    for (auto it = mudancas.cbegin(); it != mudancas.cend(); ++it)
        base[it.key()] = it.value();
    return base;
}

// A complete real-estate row with every answer the cases vary.
const QVariantMap kImovel{{"NR_ITEM", "01"}, {"TX_BEM", "Casa"},  {"NM_ADQUIR", "JOSE DE SOUZA"},
                          {"IN_PRAZO", "N"}, {"IN_REFORMA", "N"}, {"IN_P1", "N"},
                          {"IN_P2", "N"},    {"IN_OUTRIMO", "S"}, {"IN_OUTRALI", "S"}};
// The GC_APURA row: bought in 2000, sold in August 2010.
const QVariantMap kApuracao{{"NR_ITEM", "01"}, {"DT_AQUIS", QDate(2000, 3, 10)}, {"DT_ALIEN", QDate(2010, 8, 20)}};
// A complete movable-goods row, with fewer fields than a real-estate row.
const QVariantMap kMovel{{"NR_ITEM", "01"}, {"TX_BEM", "Carro"}, {"NM_ADQUIR", "JOSE DE SOUZA"}, {"IN_PRAZO", "S"}};
// A complete holding sale, with no GC_APURA row needed.
const QVariantMap kParticipacao{{"NR_ITEM", "01"},
                                {"NM_SOC", "Fábrica S.A."},
                                {"NM_ADQUIR", "JOSE DE SOUZA"},
                                {"NR_SOC", "11222333000181"},
                                {"SG_UF", "SP"},
                                {"DT_ALIEN", QDate(2010, 5, 10)},
                                {"IN_PRAZO", "N"}};
// What an editor's closing writes.
const QVariantMap kFichasImovel{{"IN_FICHAIDENT", "S"},
                                {"IN_FICHAAPURACAO", "S"},
                                {"IN_FICHAREDUCAO", "N"},
                                {"IN_FICHAPRAZO", "N"},
                                {"IN_FICHACALCULO", "S"}};
// A row of a new real-estate item: the key and the answers it starts with.
const QVariantMap kImovelNovo{{"NR_ITEM", "01"},
                              {"IN_P1", "N"},
                              {"IN_P2", "N"},
                              {"IN_OUTRIMO", "S"},
                              {"IN_OUTRALI", "S"}};

// One row of the table. natureza is the kind code; apuracao is empty when there is no GC_APURA
// row; completo and inacabado are the two expected answers.
struct CasoCompletude {
    const char* nome;
    const char* natureza;
    QVariantMap item;
    std::optional<QVariantMap> apuracao;
    bool completo;
    bool inacabado;
};

// Patterns the cases bear out: a complete item is never half-made; IN_REFORMA is needed for a 2010
// sale but not for a 2009 one; a value of blanks only counts as missing; a holding with SG_UF "EX"
// needs no NR_SOC; and any IN_FICHA field present, even with the value "N", marks an incomplete
// item as closed, so not half-made. The unknown kind "4" is incomplete and half-made even with
// full rows.
const CasoCompletude kCasos[] = {
    {"imóvel de 2010 completo", "1", kImovel, kApuracao, true, false},
    {"imóvel de 2010 sem a resposta das reformas", "1", Com(kImovel, {{"IN_REFORMA", {}}}), kApuracao, false, true},
    {"imóvel de 2009 sem a resposta das reformas", "1", Com(kImovel, {{"IN_REFORMA", {}}}),
     Com(kApuracao, {{"DT_ALIEN", QDate(2009, 10, 10)}}), true, false},
    {"imóvel sem especificação", "1", Com(kImovel, {{"TX_BEM", {}}}), kApuracao, false, true},
    {"imóvel especificado só com brancos", "1", Com(kImovel, {{"TX_BEM", "   "}}), kApuracao, false, true},
    {"imóvel sem adquirente", "1", Com(kImovel, {{"NM_ADQUIR", {}}}), kApuracao, false, true},
    {"imóvel sem a resposta do prazo", "1", Com(kImovel, {{"IN_PRAZO", {}}}), kApuracao, false, true},
    {"imóvel sem data de aquisição", "1", kImovel, Com(kApuracao, {{"DT_AQUIS", {}}}), false, true},
    {"imóvel sem data de alienação", "1", kImovel, Com(kApuracao, {{"DT_ALIEN", {}}}), false, true},
    {"imóvel completo sem a linha de GC_APURA", "1", kImovel, std::nullopt, false, true},
    {"imóvel recém-criado", "1", kImovelNovo, QVariantMap{{"NR_ITEM", "01"}}, false, true},
    {"imóvel de antes da criação numa transação", "1", kImovelNovo, std::nullopt, false, true},
    {"imóvel incompleto já fechado", "1", Com(kImovelNovo, kFichasImovel), QVariantMap{{"NR_ITEM", "01"}}, false,
     false},
    {"imóvel sem GC_APURA já fechado", "1", Com(kImovelNovo, kFichasImovel), std::nullopt, false, false},
    {"imóvel incompleto fechado com páginas desligadas", "1", Com(kImovelNovo, {{"IN_FICHAIDENT", "N"}}), std::nullopt,
     false, false},
    {"bem móvel completo", "2", kMovel, kApuracao, true, false},
    {"bem móvel sem a resposta do prazo", "2", Com(kMovel, {{"IN_PRAZO", {}}}), kApuracao, false, true},
    {"bem móvel sem data de aquisição", "2", kMovel, Com(kApuracao, {{"DT_AQUIS", {}}}), false, true},
    {"bem móvel sem a linha de GC_APURA", "2", kMovel, std::nullopt, false, true},
    {"bem móvel incompleto já fechado", "2", Com(kMovel, {{"TX_BEM", {}}, {"IN_FICHAPRAZO", "N"}}), kApuracao, false,
     false},
    {"participação completa", "3", kParticipacao, std::nullopt, true, false},
    {"participação no exterior sem CNPJ", "3", Com(kParticipacao, {{"NR_SOC", {}}, {"SG_UF", "EX"}}), std::nullopt,
     true, false},
    {"participação sem CNPJ", "3", Com(kParticipacao, {{"NR_SOC", {}}}), std::nullopt, false, true},
    {"participação sem sociedade", "3", Com(kParticipacao, {{"NM_SOC", {}}}), std::nullopt, false, true},
    {"participação sem data de alienação", "3", Com(kParticipacao, {{"DT_ALIEN", {}}}), std::nullopt, false, true},
    {"participação incompleta já fechada", "3", Com(kParticipacao, {{"DT_ALIEN", {}}, {"IN_FICHACUSTO", "S"}}),
     std::nullopt, false, false},
    {"natureza desconhecida", "4", kImovel, kApuracao, false, true},
};

// Only the parameter is needed, so the fixture has no setup.
class Completude : public testing::TestWithParam<CasoCompletude> { };

TEST_P(Completude, PelasLinhasDoItem)
{
    const CasoCompletude& c = GetParam();
    // The item row and the optional GC_APURA row, passed together to both functions.
    const RegistrosItem registros{c.item, c.apuracao};
    EXPECT_EQ(ItemCompleto(c.natureza, registros), c.completo) << c.nome;
    // c.nome in the failure message names the failing case.
    EXPECT_EQ(ItemInacabado(c.natureza, registros), c.inacabado) << c.nome;
}

// One test per element of kCasos.
INSTANTIATE_TEST_SUITE_P(TresEspecies, Completude, testing::ValuesIn(kCasos));

}  // namespace
