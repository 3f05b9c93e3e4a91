// The field and row events of the three kinds of statement, installed on
// items loaded as the editors load them, without any window: the buyer,
// the dates and the money fields of each kind, the small-value answer
// presumed from the sale value, the instalment answer, the figures that
// follow what is typed, and the participation's kind and cost rows.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "editors/EventosImovel.h"
#include "editors/EventosMovel.h"
#include "editors/EventosParticipacao.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

namespace {

// The state of the kind with the events its editor installs.
std::unique_ptr<EstadoItem> EstadoComEventos(int tipo)
{
    // Wires the same events each editor installs onto a freshly created state. The null and empty
    // arguments stand where an editor passes its window, so no UI is needed. Any kind other than 1
    // or 2 is treated as a participation.
    std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
    switch (tipo) {
    case 1: LigaEventosImovel(static_cast<EstadoItemImovel&>(*estado), nullptr, {}); break;
    case 2: LigaEventosMovel(static_cast<EstadoItemMovel&>(*estado), nullptr, {}); break;
    default: LigaEventosParticipacao(static_cast<EstadoItemParticipacao&>(*estado), nullptr, {});
    }
    return estado;
}

// Types the text into the field, its row in editing; false when refused.
bool Digita(TCampo& campo, const QString& texto)
{
    // The row is put into editing first, as the editor does when a field is typed into. The events
    // refuse input by throwing AbortoSilencioso, which is turned into false here.
    campo.tabela().edita();
    try {
        campo.defineTextoEntrada(texto);
        return true;
    } catch (const AbortoSilencioso&) {
        return false;
    }
}

class EventosTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;

    // Inserts item "01" of the kind, then builds and loads a state with events. The state is kept
    // in estado_ so references returned to the tests stay valid for the whole test.
    EstadoItem& Carrega(int tipo, const QVariantMap& campos = {})
    {
        InsereItem(tipo, "01", campos);
        estado_ = EstadoComEventos(tipo);
        estado_->CarregaItem(kCpfTeste, "01");
        return *estado_;
    }

    std::unique_ptr<EstadoItem> estado_;
};

// ------------------------------------------------------------ every kind

class TresEspecies : public EventosTeste, public testing::WithParamInterface<int> { };

// The stored buyer document is shown with its CPF mask. Typing the seller's own CPF is refused. A
// CNPJ is accepted and stored as digits only. A blank name is refused and the old name kept, and
// each refusal shows its message once, in order.
TEST_P(TresEspecies, Adquirente)
{
    TTabela& item = Carrega(GetParam(), {{"NR_ADQUIR", "52998224725"}, {"NM_ADQUIR", "Fulano"}}).TabelaItem();
    TCampo& documento = item.campo("NR_ADQUIR");
    EXPECT_EQ(documento.textoExibicao(), "529.982.247-25");
    EXPECT_FALSE(Digita(documento, "111.444.777-35"));
    EXPECT_TRUE(Digita(documento, "11.222.333/0001-81"));
    EXPECT_EQ(documento.comoTexto(), "11222333000181");
    EXPECT_FALSE(Digita(item.campo("NM_ADQUIR"), "  "));
    EXPECT_EQ(item.campo("NM_ADQUIR").comoTexto(), "Fulano");
    EXPECT_EQ(mensagens.textos(),
              (QStringList{"CPF não pode ser o mesmo do alienante.", "Nome do Adquirente deve ser informado."}));
}

// A cash sale keeps no receipts; the real estate's reinvestment answer is
// asked again.
TEST_P(TresEspecies, VendaAVistaApagaOsRecebimentos)
{
    // A receipt is stored in September, and typing "N" into the instalment answer must delete it
    // at once. For real estate the reinvestment answer is also emptied, so it is asked again.
    const int tipo = GetParam();
    InsereReceita(kCpfTeste, QString::number(tipo), "01", "09", {{"VR_RECEB", 1000.00}});
    EstadoItem& estado = Carrega(tipo, {{"IN_PRAZO", "S"}, {"IN_MP252", "N"}, {"VR_ALIEN", 100000.00}});
    ASSERT_FALSE(ReceitasGravadas(estado.Natureza(), "01").isEmpty());
    ASSERT_TRUE(Digita(estado.TabelaItem().campo("IN_PRAZO"), "N"));
    EXPECT_TRUE(ReceitasGravadas(estado.Natureza(), "01").isEmpty());
    if (tipo == 1) {
        EXPECT_TRUE(estado.TabelaItem().campo("IN_MP252").vazio());
    }
}

INSTANTIATE_TEST_SUITE_P(Especies, TresEspecies, testing::Values(1, 2, 3));

struct CasoValor {
    int tipo;
    const char* campo;
};

class CamposDeValor : public EventosTeste, public testing::WithParamInterface<CasoValor> { };

// Money shown as money, and never negative.
TEST_P(CamposDeValor, ExibidosERecusadosNegativos)
{
    // VR_ALIEN is set high for every case, including those that then override it. The value field
    // must show money format, refuse "-1" with one message, and keep its stored 1.234,50.
    const CasoValor& caso = GetParam();
    EstadoItem& estado = Carrega(caso.tipo, {{"VR_ALIEN", 900000.00}, {caso.campo, 1234.5}});
    TCampo& campo = estado.TabelaValores().campo(caso.campo);
    EXPECT_EQ(campo.textoExibicao(), "1.234,50");
    EXPECT_FALSE(Digita(campo, "-1"));
    EXPECT_EQ(campo.comoNumero(), 1234.5);
    EXPECT_EQ(mensagens.textos(), QStringList{"Este campo não aceita valor negativo: ."});
}

// Each case names a money field of the kind's values table; real estate's VR_ALIEN is left out
// here.
INSTANTIATE_TEST_SUITE_P(Especies, CamposDeValor,
                         testing::Values(CasoValor{1, "VR_PAGO"}, CasoValor{1, "VR_IMPOSTO"}, CasoValor{1, "VR_APLICA"},
                                         CasoValor{2, "VR_ALIEN"}, CasoValor{2, "VR_PAGO"}, CasoValor{2, "VR_IMPOSTO"},
                                         CasoValor{3, "VR_ALIEN"}, CasoValor{3, "VR_IMPOSTO"},
                                         CasoValor{3, "VR_IMP_RENDA_FONTE"}));

// One date case: the kind, the date field, the text typed, whether it is accepted, and the
// messages expected, joined by '|'.
struct CasoData {
    const char* nome;
    int tipo;
    const char* campo;
    const char* digitado;
    bool aceita;
    const char* mensagem;
};

class DatasDaOperacao : public EventosTeste, public testing::WithParamInterface<CasoData> { };

TEST_P(DatasDaOperacao, ConferidasPelaNatureza)
{
    const CasoData& caso = GetParam();
    TCampo& campo = Carrega(caso.tipo).TabelaValores().campo(caso.campo);
    // Any confirmation question is answered No, so a date that needs confirming is refused.
    mensagens.responde(BotaoNao);
    EXPECT_EQ(Digita(campo, caso.digitado), caso.aceita) << caso.nome;
    EXPECT_EQ(mensagens.textos().join('|'), QString::fromUtf8(caso.mensagem)) << caso.nome;
}

// The stored dates: acquisition 10/03/2000 (none for a participation),
// alienation 20/08/2010 (10/05/2010 for a participation).
INSTANTIATE_TEST_SUITE_P(
    Casos, DatasDaOperacao,
    testing::Values(CasoData{"imóvel: depois de 2010", 1, "DT_ALIEN", "02/01/2011", false, "Data inválida."},
                    CasoData{"imóvel: aquisição apagada", 1, "DT_AQUIS", "", true, "Data não preenchida."},
                    CasoData{"bem móvel: data que não existe", 2, "DT_AQUIS", "31/13/2000", false,
                             "Data inválida: este campo deverá ser preenchido com dd/mm/aaaa. Exemplo: 16/07/1959."},
                    CasoData{"bem móvel: alienação antes da aquisição", 2, "DT_ALIEN", "01/01/1999", false,
                             "Data de Alienação anterior à data de Aquisição."},
                    CasoData{"bem móvel: alienação apagada", 2, "DT_ALIEN", "", false, "Data não preenchida."},
                    CasoData{"participação: sem data de aquisição", 3, "DT_ALIEN", "01/01/1999", true, ""},
                    CasoData{"participação: antes de 1989 não confirmada", 3, "DT_ALIEN", "10/05/1988", false,
                             "A Data de Alienação digitada foi 10/05/1988. Você confirma?"}));

// One small-value case: the kind, the stored fields, the field typed, the text typed, and the
// IN_BAIXO answer expected afterwards.
struct CasoValorBaixo {
    const char* nome;
    int tipo;
    QVariantMap campos;
    const char* campo;
    const char* digitado;
    const char* resposta;
};

class ValorBaixoPresumido : public EventosTeste, public testing::WithParamInterface<CasoValorBaixo> { };

// The typed value must be accepted; the test then reads the answer the events presumed into
// IN_BAIXO.
TEST_P(ValorBaixoPresumido, PeloValorDigitado)
{
    const CasoValorBaixo& caso = GetParam();
    EstadoItem& estado = Carrega(caso.tipo, caso.campos);
    ASSERT_TRUE(Digita(estado.TabelaValores().campo(caso.campo), caso.digitado)) << caso.nome;
    EXPECT_EQ(estado.TabelaItem().campo("IN_BAIXO").comoTexto(), caso.resposta) << caso.nome;
}

// An exchange with a balance received, where 10.000,00 is that balance.
const QVariantMap kPermuta{{"TX_OPER", "Permuta com recebimento de torna"}, {"VR_ALIEN", 10000.00}};

// Real estate by the limit in force, 35.000,00; the other kinds, and the
// cost of an exchange, by the limit of sales up to 15/06/2005, 20.000,00.
const CasoValorBaixo kValoresBaixos[] = {
    {"bem móvel no limite", 2, {}, "VR_ALIEN", "20.000,00", "N"},
    {"bem móvel acima", 2, {}, "VR_ALIEN", "20.000,01", "S"},
    {"participação no limite", 3, {}, "VR_ALIEN", "20.000,00", "N"},
    {"participação acima", 3, {}, "VR_ALIEN", "20.000,01", "S"},
    {"imóvel no limite", 1, {}, "VR_ALIEN", "35.000,00", "N"},
    {"imóvel acima", 1, {}, "VR_ALIEN", "35.000,01", "S"},
    {"torna e custo no limite", 1, {{"TX_OPER", "Permuta"}, {"VR_PAGO", 25000.00}}, "VR_ALIEN", "10.000,00", "N"},
    {"torna e custo acima", 1, {{"TX_OPER", "Permuta"}, {"VR_PAGO", 25000.01}}, "VR_ALIEN", "10.000,00", "S"},
    {"custo da permuta no limite", 1, kPermuta, "VR_PAGO", "10.000,00", "N"},
    {"custo da permuta acima", 1, kPermuta, "VR_PAGO", "10.000,01", "S"},
    {"custo de uma venda", 1, {{"VR_ALIEN", 10000.00}, {"IN_BAIXO", "N"}}, "VR_PAGO", "90.000,00", "N"},
};

INSTANTIATE_TEST_SUITE_P(Casos, ValorBaixoPresumido, testing::ValuesIn(kValoresBaixos));

// ------------------------------------------------------------ kinds

// The gain follows the cost as soon as it is typed, the income of
// exclusive taxation the tax paid, and every figure the written row.
TEST_F(EventosTeste, BemMovelMostraOQueFoiDigitado)
{
    // Cost typed as 30.000,00 against a 50.000,00 sale gives a gain of 20.000,00, and 1.000,00 tax
    // gives 19.000,00 exclusive income. A new sale value shows on the total label only after grava
    // writes the row.
    EstadoItem& estado = Carrega(2, {{"VR_ALIEN", 50000.00}, {"VR_PAGO", 10000.00}});
    TTabela& apura = estado.TabelaValores();
    ASSERT_TRUE(Digita(apura.campo("VR_PAGO"), "30.000,00"));
    EXPECT_EQ(estado.Rotulo("LaTotBmi_vr_result1"), "20.000,00");
    ASSERT_TRUE(Digita(apura.campo("VR_IMPOSTO"), "1.000,00"));
    EXPECT_EQ(estado.Rotulo("LabExclusivoVista"), "19.000,00");
    ASSERT_TRUE(Digita(apura.campo("VR_ALIEN"), "60.000,00"));
    EXPECT_EQ(estado.Rotulo("LaTotBmi_Vr_Alien"), "50.000,00");
    apura.grava();
    EXPECT_EQ(estado.Rotulo("LaTotBmi_Vr_Alien"), "60.000,00");
}

// The works question only for a sale of 2010; the reinvestment answer is
// asked again when the year changes to 2010.
TEST_F(EventosTeste, ImovelAnoDaAlienacao)
{
    // Typing a 2009 sale date empties the works answer and disables its group. IN_MP252 is set
    // back to "N" by hand so the later switch to 2010 can be seen emptying it again.
    auto& estado = static_cast<EstadoItemImovel&>(Carrega(1, {{"IN_REFORMA", "S"}, {"IN_MP252", "N"}}));
    TCampo& alienacao = estado.TabelaValores().campo("DT_ALIEN");
    ASSERT_TRUE(Digita(alienacao, "10/10/2009"));
    EXPECT_TRUE(estado.TabelaItem().campo("IN_REFORMA").vazio());
    EXPECT_FALSE(estado.GrupoReformaHabilitado());
    estado.TabelaItem().edita();
    estado.TabelaItem().campo("IN_MP252").defineTexto("N");
    ASSERT_TRUE(Digita(alienacao, "10/10/2010"));
    EXPECT_TRUE(estado.TabelaItem().campo("IN_MP252").vazio());
    EXPECT_TRUE(estado.GrupoReformaHabilitado());
}

// Answering the works question again as it stands keeps the monthly
// breakdown; another answer deletes it.
TEST_F(EventosTeste, ImovelRespostaDeReformaRepetida)
{
    // One monthly works row exists for the item. Retyping "S" keeps it, and answering "N" deletes
    // it from the store.
    EstadoItem& estado = Carrega(1, {{"IN_REFORMA", "S"}});
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", kCpfTeste},
                 {"NR_ITEM", "01"},
                 {"NR_ANO", "2000"},
                 {"NR_MES", "05"},
                 {"NR_ORDEM", 1},
                 {"VR_PARCELA", 1000.00}});
    // Filter on the test taxpayer's key and item 01, used to count the item's works rows in the
    // store.
    const QString doItem = "NR_CPF = '11144477735' AND NR_ITEM = '01'";
    TCampo& reforma = estado.TabelaItem().campo("IN_REFORMA");
    ASSERT_TRUE(Digita(reforma, "S"));
    EXPECT_EQ(LinhasGravadas("GC_REFORMA", doItem).size(), 1);
    ASSERT_TRUE(Digita(reforma, "N"));
    EXPECT_TRUE(LinhasGravadas("GC_REFORMA", doItem).isEmpty());
}

struct CasoEspecieCusto {
    const char* especieParticipacao;
    const char* digitado;
    const char* gravado;  // empty: refused
    const char* oferecidas;
};

// Parameter: the participation kind, the text typed into the cost row's kind code, the code
// expected stored (empty when refused), and the list of kinds offered.
class EspecieDaLinhaDeCusto : public EventosTeste, public testing::WithParamInterface<CasoEspecieCusto> { };

// The kinds a cost row may name follow the kind of participation; one is
// typed by its code or the start of its name.
TEST_P(EspecieDaLinhaDeCusto, PeloCodigoOuNome)
{
    // FiltraEspecies narrows the kinds a cost row may take to those of the participation. The
    // offered list then feeds both the hint text and the refusal message.
    const CasoEspecieCusto& caso = GetParam();
    auto& estado =
        static_cast<EstadoItemParticipacao&>(Carrega(3, {{"IN_ESPECIE", QString(caso.especieParticipacao)}}));
    estado.FiltraEspecies();
    const QString oferecidas = QString::fromUtf8(caso.oferecidas);
    EXPECT_EQ(estado.TextoEspecies(), "Espécies de participação societária: " + oferecidas + ".");
    TTabela& quota = estado.Tabela("TbGc_quota");
    quota.acrescenta();
    const bool aceita = Digita(quota.campo("CD_ESPECIE"), QString::fromUtf8(caso.digitado));
    const QString gravado = QString::fromUtf8(caso.gravado);
    EXPECT_EQ(aceita, !gravado.isEmpty()) << caso.digitado;
    EXPECT_EQ(quota.campo("CD_ESPECIE").comoTexto(), gravado) << caso.digitado;
    EXPECT_EQ(mensagens.textos(),
              aceita ? QStringList{}
                     : QStringList{"Espécie de participação societária inválida. Informe: " + oferecidas + "."});
}

// Matching ignores case and surrounding spaces. " ação o " picks code 2, while a prefix shared by
// two kinds, "AÇÃO", takes the first offered, code 1. A code or name outside the participation's
// list is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspecieDaLinhaDeCusto,
    testing::Values(
        CasoEspecieCusto{"A", "2", "2", "1 - Ação preferencial nominativa; 2 - Ação ordinária nominativa"},
        CasoEspecieCusto{"A", " ação o ", "2", "1 - Ação preferencial nominativa; 2 - Ação ordinária nominativa"},
        CasoEspecieCusto{"A", "AÇÃO", "1", "1 - Ação preferencial nominativa; 2 - Ação ordinária nominativa"},
        CasoEspecieCusto{"A", "3", "", "1 - Ação preferencial nominativa; 2 - Ação ordinária nominativa"},
        CasoEspecieCusto{"Q", "quo", "3", "3 - Quota; 4 - Outras"},
        CasoEspecieCusto{"Q", "4", "4", "3 - Quota; 4 - Outras"},
        CasoEspecieCusto{"Q", "Ação", "", "3 - Quota; 4 - Outras"}, CasoEspecieCusto{"F", "3", "3", "3 - Quota"},
        CasoEspecieCusto{"F", "Outras", "", "3 - Quota"}));

// A row written or deleted computes the cost again; a new kind of
// participation asks first, then deletes the rows of the old one.
TEST_F(EventosTeste, ParticipacaoCustosEEspecie)
{
    // Counts the especieMudou signals, so the test can check the kind change is announced only
    // once it is accepted.
    auto& estado = static_cast<EstadoItemParticipacao&>(Carrega(3, {{"VR_ALIEN", 10000.00}}));
    int mudancas = 0;
    QObject::connect(&estado, &EstadoItemParticipacao::especieMudou, [&mudancas] { ++mudancas; });
    estado.FiltraEspecies();
    TTabela& quota = estado.Tabela("TbGc_quota");
    quota.acrescenta();
    // The row is written with 100 units at 12,50, a cost of 1.250,00, leaving a gain of 8.750,00
    // on the 10.000,00 sale.
    ASSERT_TRUE(Digita(quota.campo("CD_ESPECIE"), "1"));
    ASSERT_TRUE(Digita(quota.campo("QT_ALIEN"), "100"));
    ASSERT_TRUE(Digita(quota.campo("VR_PONDER"), "12,5"));
    quota.grava();
    EXPECT_EQ(estado.Rotulo("LaTotPs_Custo"), "1.250,00");
    EXPECT_EQ(estado.Rotulo("LaTotPs_vr_result1"), "8.750,00");

    TCampo& especie = estado.TabelaItem().campo("IN_ESPECIE");
    const QString pergunta = "Ao mudar a espécie de participação societária, o custo de aquisição e os valores "
                             "mensais já informados serão apagados. Deseja mudar a espécie?";
    // Answered No, the new kind is refused, the old "A" stays and no signal fires. Answered Yes,
    // it is accepted. The question is shown both times, one signal fires, the quota rows are
    // deleted and the cost drops to zero.
    mensagens.responde(BotaoNao);
    EXPECT_FALSE(Digita(especie, "Q"));
    EXPECT_EQ(especie.comoTexto(), "A");
    EXPECT_EQ(mudancas, 0);
    mensagens.responde(BotaoSim);
    EXPECT_TRUE(Digita(especie, "Q"));
    EXPECT_EQ(mensagens.textos(), (QStringList{pergunta, pergunta}));
    EXPECT_EQ(mudancas, 1);
    EXPECT_TRUE(LinhasGravadas("GC_QUOTA", "NR_CPF = '11144477735'").isEmpty());
    EXPECT_EQ(estado.Rotulo("LaTotPs_Custo"), "0,00");
}

// The tax withheld at source is never above the tax due (15% of
// 10.000,00).
TEST_F(EventosTeste, RetencaoAcimaDoImpostoDevido)
{
    // The bound is 1.500,00 exactly, 15% of the 10.000,00 sale: that value is accepted, one cent
    // more is refused with one message, and the accepted value is kept.
    TCampo& fonte = Carrega(3, {{"VR_ALIEN", 10000.00}}).TabelaItem().campo("VR_IMP_RENDA_FONTE");
    EXPECT_TRUE(Digita(fonte, "1.500,00"));
    EXPECT_FALSE(Digita(fonte, "1.500,01"));
    EXPECT_EQ(fonte.comoNumero(), 1500.00);
    EXPECT_EQ(mensagens.textos(), QStringList{"O imposto na fonte não pode ser maior que o imposto devido."});
}

}  // namespace
