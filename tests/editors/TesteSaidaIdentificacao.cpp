// Leaving the identification page of an item, without any window: the
// first required field missing with its message, in each kind's order, and
// which exemption questions a sale asks, in which order and with which
// wording, by its kind, year, value and answers.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CampoExigido.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/PerguntasIsencao.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

namespace {

// Items whose identification page is complete; each case empties or
// changes some of their fields.
const QVariantMap kBem{{"NM_ADQUIR", "Fulano de Tal"}, {"TX_BEM", "Terreno"}, {"VR_ALIEN", 100000.00}};
// Its NR_SOC passes the CNPJ check, since the complete-participation case expects nothing missing;
// the invalid-CNPJ case changes only its last digit.
const QVariantMap kParticipacao{{"NM_ADQUIR", "Fulano de Tal"},
                                {"NM_SOC", "Fábrica S.A."},
                                {"NR_SOC", "11222333000181"},
                                {"VR_ALIEN", 50000.00}};

// Builds a loaded item state. It starts from the participation fields when tipo is 3 and from kBem
// for any other kind, so immovable and movable items share one base. It then overlays the case's
// changes, stores the row as item "01" and loads it back through the state class created for that
// kind.
std::unique_ptr<EstadoItem> CarregaItem(int tipo, const QVariantMap& mudancas)
{
    QVariantMap campos = tipo == 3 ? kParticipacao : kBem;
    // QMap::insert with a whole map replaces keys already present, so a case's value wins over the
    // base, including the null kVazio.
    campos.insert(mudancas);
    InsereItem(tipo, "01", campos);
    std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
    estado->CarregaItem(kCpfTeste, "01");
    return estado;
}

// gtest builds a new fixture for each case, so both members live exactly as long as one case.
class SaidaIdentificacao : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

struct CasoExigido {
    const char* nome;
    int tipo;
    QVariantMap campos;
    const char* campo;  // empty: nothing missing
    const char* mensagem;
};

class CamposExigidos : public SaidaIdentificacao, public testing::WithParamInterface<CasoExigido> { };

// Each case empties or changes fields of a complete item and expects the first missing field by
// name; an empty expected name means FaltaNaIdentificacao returned nothing.
TEST_P(CamposExigidos, OPrimeiroQueFalta)
{
    const CasoExigido& caso = GetParam();
    const std::optional<CampoExigido> falta = CarregaItem(caso.tipo, caso.campos)->FaltaNaIdentificacao();
    EXPECT_EQ(falta ? falta->campo : QString(), caso.campo) << caso.nome;
    if (falta) {
        // A missing field carries either its own text in erro or a code. The message is built from
        // the code only when erro is empty, so both ways of reporting are compared against one
        // expected text.
        EXPECT_EQ(falta->erro.isEmpty() ? MontaMensagem(falta->codigo) : falta->erro, QString::fromUtf8(caso.mensagem))
            << caso.nome;
    }
}

// Default-constructed, hence null: the cases use it to blank a field of the base item.
const QVariant kVazio;

// Order within a kind shows in cases that blank two fields: with NM_ADQUIR and TX_BEM both empty,
// NM_ADQUIR is reported. A name of blanks counts as missing. The sale value is required for a 2010
// sale but not for 10/10/2009. A company with SG_UF "EX" needs no CNPJ.
const CasoExigido kExigidos[] = {
    {"imóvel completo", 1, {}, "", ""},
    {"nome em branco", 1, {{"NM_ADQUIR", "   "}}, "NM_ADQUIR", "Nome do Adquirente deve ser informado."},
    {"nome antes do bem",
     1,
     {{"NM_ADQUIR", kVazio}, {"TX_BEM", kVazio}},
     "NM_ADQUIR",
     "Nome do Adquirente deve ser informado."},
    {"bem", 1, {{"TX_BEM", kVazio}}, "TX_BEM", "Especificação do bem deve ser informada."},
    {"operação", 1, {{"TX_OPER", kVazio}}, "TX_OPER", "Descrição da Operação deve ser informada."},
    {"aquisição", 1, {{"DT_AQUIS", kVazio}}, "DT_AQUIS", "Data deve ser informada."},
    {"valor de 2010", 1, {{"VR_ALIEN", kVazio}}, "VR_ALIEN", "Valor de Alienação deve ser informado."},
    {"torna de 2010",
     1,
     {{"VR_ALIEN", kVazio}, {"TX_OPER", "Permuta com torna"}},
     "VR_ALIEN",
     "Valor da Torna deve ser informado."},
    {"valor de 2009", 1, {{"VR_ALIEN", kVazio}, {"DT_ALIEN", "10/10/2009"}}, "", ""},
    {"resposta do prazo",
     1,
     {{"IN_PRAZO", kVazio}},
     "IN_PRAZO",
     "A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida."},
    {"bem móvel completo", 2, {}, "", ""},
    {"bem móvel: alienação antes do valor",
     2,
     {{"DT_ALIEN", kVazio}, {"VR_ALIEN", kVazio}},
     "DT_ALIEN",
     "Data deve ser informada."},
    {"bem móvel: valor de 2010", 2, {{"VR_ALIEN", kVazio}}, "VR_ALIEN", "Valor de Alienação deve ser informado."},
    {"bem móvel: resposta do prazo",
     2,
     {{"IN_PRAZO", kVazio}},
     "IN_PRAZO",
     "A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida."},
    {"participação completa", 3, {}, "", ""},
    {"sociedade", 3, {{"NM_SOC", kVazio}, {"NR_SOC", "123"}}, "NM_SOC", "Nome da sociedade deve ser informado."},
    {"CNPJ inválido antes da data",
     3,
     {{"NR_SOC", "11222333000182"}, {"DT_ALIEN", kVazio}},
     "NR_SOC",
     "CNPJ da sociedade não preenchido ou inválido"},
    {"CNPJ vazio", 3, {{"NR_SOC", kVazio}}, "NR_SOC", "CNPJ da sociedade não preenchido ou inválido"},
    {"sociedade no exterior", 3, {{"NR_SOC", kVazio}, {"SG_UF", "EX"}}, "", ""},
    {"participação: valor de 2010", 3, {{"VR_ALIEN", kVazio}}, "VR_ALIEN", "Valor de Alienação deve ser informado."},
    {"participação: valor de 2008", 3, {{"VR_ALIEN", kVazio}, {"DT_ALIEN", "10/10/2008"}}, "", ""},
    {"participação: resposta do prazo",
     3,
     {{"IN_PRAZO", kVazio}},
     "IN_PRAZO",
     "A pergunta \"A alienação foi a prazo/prestação?\" deve ser respondida."},
};

INSTANTIATE_TEST_SUITE_P(TresEspecies, CamposExigidos, testing::ValuesIn(kExigidos));

// Records the questions asked and answers the single-property one.
class PerguntasGravadas : public PerguntasIsencao {
public:
    explicit PerguntasGravadas(const QString& outroImovel) : outroImovel_(outroImovel) { }

    // Records the variant and the month as text, so a case fixes both, e.g. "pequeno valor de
    // ações em 5" for shares sold in May.
    void PequenoValor(TTabela&, VariantePequenoValor variante, int mes) override
    {
        feitas << QStringLiteral("pequeno valor %1 em %2")
                      .arg(variante == VariantePequenoValor::AcoesBalcao ? "de ações" : "geral")
                      .arg(mes);
    }
    // Writes the case's answer into IN_OUTRIMO, putting the table in editing state first, so the
    // questions asked after this one see it. The "imóvel único" case answers "N" and is then asked
    // the other-sale question as well.
    void OutroImovel(TTabela& item) override
    {
        feitas << QStringLiteral("outro imóvel");
        item.edita();
        item.campo("IN_OUTRIMO").defineTexto(outroImovel_);
    }
    void OutraAlienacao(TTabela&) override { feitas << QStringLiteral("outra alienação"); }

    QStringList feitas;

private:
    QString outroImovel_;
};

struct CasoIsencao {
    const char* nome;
    int tipo;
    QVariantMap campos;
    double adicao;
    const char* outroImovel;  // the answer to that question
    QStringList perguntas;
};

class PerguntasDeIsencao : public SaidaIdentificacao, public testing::WithParamInterface<CasoIsencao> { };

// PerguntaIsencoes drives the recorder with the loaded item and the extra amount. The whole
// recorded list is compared, so order counts as well as which questions were asked.
TEST_P(PerguntasDeIsencao, PeloValorEPelaEspecie)
{
    const CasoIsencao& caso = GetParam();
    std::unique_ptr<EstadoItem> estado = CarregaItem(caso.tipo, caso.campos);
    PerguntasGravadas perguntas(caso.outroImovel);
    PerguntaIsencoes(*estado, perguntas, caso.adicao);
    EXPECT_EQ(perguntas.feitas, caso.perguntas) << caso.nome;
}

// A sale on 20/08/2010 unless another date is given, so the small-value question names month 8.
QVariantMap Venda(double valor, const char* data = "20/08/2010") { return {{"VR_ALIEN", valor}, {"DT_ALIEN", data}}; }

// Only the kind and value change, so the stored participation date, in May, decides the month.
QVariantMap Participacao(const char* especie, double valor) { return {{"IN_ESPECIE", especie}, {"VR_ALIEN", valor}}; }

const QStringList kPequenoValorEmAgosto{"pequeno valor geral em 8"};
const QStringList kPequenoValorEmMaio{"pequeno valor geral em 5"};

// The stored sales are of 20/08/2010 (participations: 10/05/2010).
const CasoIsencao kIsencoes[] = {
    {"imóvel no limite do pequeno valor", 1, Venda(35000.00), 0, "S", kPequenoValorEmAgosto},
    {"centavo cortado", 1, Venda(35000.009), 0, "S", kPequenoValorEmAgosto},
    {"imóvel com outro imóvel", 1, Venda(35000.01), 0, "S", {"outro imóvel"}},
    {"imóvel único", 1, Venda(440000.00), 0, "N", {"outro imóvel", "outra alienação"}},
    {"imóvel acima do limite do único", 1, Venda(440000.01), 0, "N", {}},
    {"imóvel de 2009", 1, Venda(30000.00, "10/10/2009"), 0, "S", {}},
    {"torna com o custo", 1, Venda(10000.00), 25000.01, "S", {"outro imóvel"}},
    {"bem móvel no limite", 2, Venda(35000.00), 0, "S", kPequenoValorEmAgosto},
    {"bem móvel acima", 2, Venda(35000.01), 0, "N", {}},
    {"ações no limite", 3, Participacao("A", 20000.00), 0, "S", {"pequeno valor de ações em 5"}},
    {"ações acima", 3, Participacao("A", 20000.01), 0, "S", {}},
    {"quotas no limite", 3, Participacao("Q", 35000.00), 0, "S", kPequenoValorEmMaio},
    {"quotas acima", 3, Participacao("Q", 35000.01), 0, "S", {}},
    {"fundo imobiliário", 3, Participacao("F", 30000.00), 0, "S", kPequenoValorEmMaio},
    {"espécie não respondida", 3, Participacao("", 1000.00), 0, "S", {}},
};

INSTANTIATE_TEST_SUITE_P(TresEspecies, PerguntasDeIsencao, testing::ValuesIn(kIsencoes));

}  // namespace
