// The field handlers the editors share, installed as field events on items
// loaded as the editors load them: what each refuses, with which message,
// what it asks, and what the changes of the alienation date and of the
// instalment answer do to the month grids, the pages and the receipts.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/AlteracoesItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TratadoresCampos.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

namespace {

// gtest builds a fresh fixture for each case, so both members last exactly one test.
class TratadoresTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;

    // Writes `valor` into the field with the table in editing state; true
    // when the field took it.
    static bool Escreve(TCampo& campo, const QVariant& valor)
    {
        // Puts the table in editing state before writing. A handler's refusal arrives as
        // AbortoSilencioso and becomes false; any other exception still reaches the test.
        campo.tabela().edita();
        try {
            campo.defineValor(valor);
            return true;
        } catch (const AbortoSilencioso&) {
            return false;
        }
    }
};

// One typed acquirer number: whether the field takes it, and the shown messages joined with '|',
// empty when none was shown.
struct CasoDocumento {
    const char* nome;
    const char* digitado;
    bool aceito;
    const char* mensagem;
};

class DocumentoAdquirente : public TratadoresTeste, public testing::WithParamInterface<CasoDocumento> { };

// The item starts with a valid CNPJ so that a refusal can be seen: the field must still hold it
// afterwards. The validator receives kCpfTeste as the taxpayer's own number.
TEST_P(DocumentoAdquirente, ValidadoPelosDigitos)
{
    const CasoDocumento& caso = GetParam();
    InsereMovel(kCpfTeste, "01", {{"NR_ADQUIR", "11222333000181"}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TCampo& campo = estado.TabelaItem().campo("NR_ADQUIR");
    campo.aoValidar = [](TCampo& c) { ValidaDocumentoAdquirente(c, kCpfTeste); };
    campo.tabela().edita();
    bool aceito = true;
    try {
        // defineTextoEntrada takes the text as typed; the accepted cases show that dots, slashes
        // and dashes are allowed.
        campo.defineTextoEntrada(QString::fromUtf8(caso.digitado));
    } catch (const AbortoSilencioso&) {
        aceito = false;
    }
    EXPECT_EQ(aceito, caso.aceito) << caso.nome;
    EXPECT_EQ(mensagens.textos().join('|'), QString::fromUtf8(caso.mensagem)) << caso.nome;
    if (!aceito) {
        EXPECT_EQ(campo.comoTexto(), "11222333000181") << caso.nome;
    }
}

// Only the check digits decide: 52998224726 differs from the accepted 52998224725 in its last
// digit and is refused. An empty entry is refused with nothing after the colon in the message.
INSTANTIATE_TEST_SUITE_P(Casos, DocumentoAdquirente,
                         testing::Values(CasoDocumento{"CPF com pontuação", "529.982.247-25", true, ""},
                                         CasoDocumento{"CNPJ com pontuação", "11.222.333/0001-81", true, ""},
                                         CasoDocumento{"dígito errado", "52998224726", false,
                                                       "Número de Inscrição no CPF/CNPJ inválido: 52998224726."},
                                         CasoDocumento{"vazio", "", false,
                                                       "Número de Inscrição no CPF/CNPJ inválido: ."}));

// The acquirer may not be the seller: the number written here is refused with that message when
// checked against the kCpfTeste given to the validator.
TEST_F(TratadoresTeste, CpfDoProprioContribuinteRecusado)
{
    InsereMovel(kCpfTeste, "01", {});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TCampo& campo = estado.TabelaItem().campo("NR_ADQUIR");
    campo.aoValidar = [](TCampo& c) { ValidaDocumentoAdquirente(c, kCpfTeste); };
    EXPECT_FALSE(Escreve(campo, QString("11144477735")));
    EXPECT_EQ(mensagens.textos(), QStringList{"CPF não pode ser o mesmo do alienante."});
}

// Postal code and state of the property, and a company's CNPJ: which
// refuse (the field keeps its value) and which only warn.
TEST_F(TratadoresTeste, CepUfECnpjDaFonte)
{
    InsereImovel(kCpfTeste, "01", {{"NR_CEP", "30110000"}, {"SG_UF", "MG"}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TTabela& imove = estado.TabelaItem();
    imove["NR_CEP"].aoValidar = [](TCampo& c) { ValidaCep(c); };
    imove["SG_UF"].aoValidar = [&estado](TCampo& c) { ValidaUf(c, estado.Tabela("TbTabuf")); };
    bool focou = false;
    imove["NR_ADQUIR"].aoValidar = [&focou](TCampo& c) { ValidaCnpjCpfFonte(c, [&focou] { focou = true; }); };

    // A short postal code is kept as typed and only warned about, so Escreve returns true and the
    // field reads "3011".
    EXPECT_TRUE(Escreve(imove["NR_CEP"], QString("3011")));
    EXPECT_EQ(imove["NR_CEP"].comoTexto(), "3011");
    EXPECT_EQ(mensagens.textos(), QStringList{"CEP inválido. Informe-o com oito dígitos numericos."});

    mensagens.limpa();
    // An unknown state is refused and the field returns to "MG". A known state and an empty value
    // pass silently, so the block yields a single message.
    EXPECT_FALSE(Escreve(imove["SG_UF"], QString("XX")));
    EXPECT_EQ(imove["SG_UF"].comoTexto(), "MG");
    EXPECT_TRUE(Escreve(imove["SG_UF"], QString("SP")));
    EXPECT_TRUE(Escreve(imove["SG_UF"], QString()));
    EXPECT_EQ(mensagens.textos(), QStringList{"Sigla de UF inválida."});

    mensagens.limpa();
    // An invalid source CNPJ is also kept: the handler warns and calls the focus callback instead
    // of refusing.
    EXPECT_TRUE(Escreve(imove["NR_ADQUIR"], QString("11222333000182")));
    EXPECT_TRUE(focou);
    EXPECT_EQ(imove["NR_ADQUIR"].comoTexto(), "11222333000182");
    EXPECT_EQ(mensagens.textos(), QStringList{"Número de Inscrição no CPF/CNPJ inválido"});
}

struct CasoData {
    const char* nome;
    const char* campo;
    const char* data;
    int resposta;  // to the confirmation, when one is asked
    bool aceita;
    const char* mensagem;
};

class DataOperacao : public TratadoresTeste, public testing::WithParamInterface<CasoData> { };

// The stored dates, acquisition 10/03/1960 and alienation 20/08/2010, are what a new date is
// checked against. The answer is set before writing, so it is used only when a confirmation is
// asked.
TEST_P(DataOperacao, RecusasEConfirmacoes)
{
    const CasoData& caso = GetParam();
    InsereMovel(kCpfTeste, "01", {{"DT_AQUIS", "10/03/1960"}, {"DT_ALIEN", "20/08/2010"}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TTabela& apura = estado.Tabela("TbGc_apura");
    TCampo& campo = apura.campo(caso.campo);
    const QDate antes = campo.comoData();
    campo.aoValidar = [](TCampo& c) { ValidaDataOperacao(c, "2"); };
    mensagens.responde(caso.resposta);
    EXPECT_EQ(Escreve(campo, QDate::fromString(caso.data, "dd/MM/yyyy")), caso.aceita) << caso.nome;
    EXPECT_EQ(mensagens.textos().join('|'), QString::fromUtf8(caso.mensagem)) << caso.nome;
    // A refused date leaves the field as loaded.
    EXPECT_EQ(campo.comoData(), caso.aceita ? QDate::fromString(caso.data, "dd/MM/yyyy") : antes) << caso.nome;
}

// From the cases, an acquisition in 1965 asks for confirmation and one in 1970 does not; an
// alienation in 1988 asks and one in 1989 does not. 02/01/2011 is refused, 01/01/1959 falls before
// the stored acquisition, and year 0985 fails the dd/mm/aaaa format.
INSTANTIATE_TEST_SUITE_P(
    Casos, DataOperacao,
    testing::Values(CasoData{"aquisição de 1965 confirmada", "DT_AQUIS", "10/05/1965", BotaoSim, true,
                             "A Data de Aquisição digitada foi 10/05/1965. Você confirma?"},
                    CasoData{"aquisição de 1965 negada", "DT_AQUIS", "10/05/1965", BotaoNao, false,
                             "A Data de Aquisição digitada foi 10/05/1965. Você confirma?"},
                    CasoData{"aquisição de 1970 sem pergunta", "DT_AQUIS", "10/05/1970", BotaoSim, true, ""},
                    CasoData{"alienação de 1988 pergunta", "DT_ALIEN", "10/05/1988", BotaoSim, true,
                             "A Data de Alienação digitada foi 10/05/1988. Você confirma?"},
                    CasoData{"alienação de 1989 sem pergunta", "DT_ALIEN", "10/05/1989", BotaoSim, true, ""},
                    CasoData{"alienação depois de 2010", "DT_ALIEN", "02/01/2011", BotaoSim, false, "Data inválida."},
                    CasoData{"alienação antes da aquisição", "DT_ALIEN", "01/01/1959", BotaoSim, false,
                             "Data de Alienação anterior à data de Aquisição."},
                    CasoData{"ano de três algarismos", "DT_AQUIS", "10/05/0985", BotaoSim, false,
                             "Data inválida. Este campo deverá ser preenchido com dd/mm/aaaa. Exemplo: 18/09/1964."}));

// A typed reduction year, whether the breakdown is annual, and the year the field should then
// hold.
struct CasoAno {
    const char* nome;
    const char* digitado;
    bool desdobramentoAnual;
    const char* gravado;  // empty: refused
    const char* mensagem;
};

class AnoReducao : public TratadoresTeste, public testing::WithParamInterface<CasoAno> { };

TEST_P(AnoReducao, CompletadoEConferido)
{
    const CasoAno& caso = GetParam();
    // Acquisition in 1980 is the lower bound for a year, and IN_REFORMA "N" is what the 1996 case
    // runs into. The stored row of 1982 is the value a refused entry must leave in place.
    InsereImovel(kCpfTeste, "01", {{"DT_AQUIS", "10/03/1980"}, {"IN_REFORMA", "N"}});
    InsereLinha(
        "GC_REDUC",
        {{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"NR_ANO", "1982"}, {"NR_ORDEM", 1}, {"VR_PARCELA", 1000.0}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    // The function given here tells the handlers whether the breakdown is annual; each case
    // returns its own flag.
    LigaEventosDesdobramento(estado, nullptr, [&caso] { return caso.desdobramentoAnual; });
    TTabela& reduc = estado.Tabela("TbGc_reduc");
    reduc.primeiro();
    reduc.edita();
    bool aceito = true;
    try {
        reduc.campo("NR_ANO").defineTextoEntrada(QString::fromUtf8(caso.digitado));
    } catch (const AbortoSilencioso&) {
        aceito = false;
    }
    const QString gravado = QString::fromUtf8(caso.gravado);
    EXPECT_EQ(aceito, !gravado.isEmpty()) << caso.nome;
    EXPECT_EQ(reduc.campo("NR_ANO").comoTexto(), gravado.isEmpty() ? QString("1982") : gravado) << caso.nome;
    EXPECT_EQ(mensagens.textos().join('|'), QString::fromUtf8(caso.mensagem)) << caso.nome;
}

// "85" becomes 1985 and "5" becomes 2005. 2011 is refused, and so is 1979, before the 1980
// acquisition. 1996 is refused only when the breakdown is annual and the item says there was no
// building or renovation.
INSTANTIATE_TEST_SUITE_P(
    Casos, AnoReducao,
    testing::Values(CasoAno{"85 é 1985", "85", false, "1985", ""}, CasoAno{"5 é 2005", "5", false, "2005", ""},
                    CasoAno{"1990 fica", "1990", false, "1990", ""},
                    CasoAno{"2011 recusado", "2011", false, "", "Ano inválido."},
                    CasoAno{"antes da aquisição", "1979", false, "", "Ano inválido."},
                    // An empty or non-numeric year would give a full reduction.
                    CasoAno{"vazio recusado", "", false, "", "Ano inválido."},
                    CasoAno{"não numérico recusado", "19a5", false, "", "Ano inválido."},
                    CasoAno{"depois de 1995 sem reforma no desdobramento anual", "1996", true, "",
                            "De acordo com informação na ficha Identificação, não houve edificação, ampliação ou "
                            "reforma a partir de 1996. Corrija a resposta na ficha Identificação ou o ano."},
                    CasoAno{"depois de 1995 fora do desdobramento anual", "1996", false, "1996", ""}));

// Writing a row without a year aborts with AbortoSilencioso either way; what differs is whether
// the row is dropped.
TEST_F(TratadoresTeste, LinhaSemAnoDescartadaOuMantida)
{
    InsereImovel(kCpfTeste, "01", {{"DT_AQUIS", "10/03/1980"}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    LigaEventosDesdobramento(estado, nullptr, {});
    TTabela& reduc = estado.Tabela("TbGc_reduc");

    // Nothing typed that counts: the row goes without a question.
    reduc.acrescenta();
    // An empty row is dropped without a message, and the table goes back to browsing.
    EXPECT_THROW(reduc.grava(), AbortoSilencioso);
    EXPECT_EQ(reduc.estado(), EstadoTabela::Navegando);
    EXPECT_TRUE(mensagens.mostradas.isEmpty());

    // An amount without a year: "Não" keeps the row being typed, "Sim" drops it.
    reduc.acrescenta();
    reduc.campo("VR_PARCELA").defineTextoEntrada("1.000,00");
    mensagens.responde(BotaoNao);
    // With an amount typed the question is asked, and "Não" leaves the row in insertion so typing
    // can go on.
    EXPECT_THROW(reduc.grava(), AbortoSilencioso);
    EXPECT_EQ(reduc.estado(), EstadoTabela::Inserindo);
    mensagens.responde(BotaoSim);
    // The second attempt, answered "Sim", drops the row, leaving the table empty and two questions
    // recorded.
    EXPECT_THROW(reduc.grava(), AbortoSilencioso);
    EXPECT_EQ(reduc.estado(), EstadoTabela::Navegando);
    EXPECT_TRUE(reduc.vazia());
    EXPECT_EQ(mensagens.mostradas.size(), 2);
    EXPECT_EQ(mensagens.mostradas.first().texto,
              "O campo ano deve ser preenchido e não o foi. Deseja sair desta linha e deletar o registro?");
}

// Acquisition in 1997 with IN_REFORMA "S". The two monthly renovation rows of 1998 add up to the
// acquisition cost: 100.000,00 + 50.000,50 = 150.000,50 in VR_PAGO.
TEST_F(TratadoresTeste, DesdobramentoMensalViraCustoDeAquisicao)
{
    InsereImovel(kCpfTeste, "01", {{"DT_AQUIS", "10/03/1997"}, {"IN_REFORMA", "S"}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    LigaEventosDesdobramento(estado, nullptr, {});
    TTabela& reforma = estado.Tabela("TbGc_reforma");
    for (const auto& [mes, valor] : {std::pair{"01", "100.000,00"}, std::pair{"06", "50.000,50"}}) {
        reforma.acrescenta();
        reforma.campo("NR_ANO").defineTextoEntrada("98");
        reforma.campo("NR_MES").defineTextoEntrada(mes);
        reforma.campo("VR_PARCELA").defineTextoEntrada(valor);
        reforma.grava();
    }
    EXPECT_DOUBLE_EQ(estado.Tabela("TbGc_apura").campo("VR_PAGO").comoNumero(), 150000.50);
    reforma.edita();
    // Month 13 is refused while editing the last row, with the only message of the test.
    EXPECT_THROW(reforma.campo("NR_MES").defineTextoEntrada("13"), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(), QStringList{"Mês Inválido."});
}

TEST_F(TratadoresTeste, ValorPositivoEPercentual)
{
    InsereMovel(kCpfTeste, "01", {{"VR_ALIEN", 500.0}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TTabela& apura = estado.Tabela("TbGc_apura");
    TCampo& valor = apura.campo("VR_ALIEN");
    // DefineValorPositivo handles the typed text. A negative amount is refused and 500 stays; the
    // message has nothing after its colon. An empty entry clears the field.
    valor.aoDefinirTexto = [](TCampo& c, const QString& t) { DefineValorPositivo(c, t); };
    apura.edita();
    EXPECT_THROW(valor.defineTextoEntrada("-1,00"), AbortoSilencioso);
    EXPECT_DOUBLE_EQ(valor.comoNumero(), 500.0);
    EXPECT_EQ(mensagens.textos(), QStringList{"Este campo não aceita valor negativo: ."});
    valor.defineTextoEntrada("1.234,56");
    EXPECT_DOUBLE_EQ(valor.comoNumero(), 1234.56);
    valor.defineTextoEntrada("");
    EXPECT_TRUE(valor.vazio());

    TCampo& percentual = estado.TabelaAlien().campo("PC_DIFER");
    // The percentage is checked on a new row of the alienation table: 100 is accepted, 100.01 is
    // refused.
    percentual.aoValidar = [](TCampo& c) { ValidaPercentual(c); };
    estado.TabelaAlien().acrescenta();
    EXPECT_TRUE(Escreve(percentual, 100.0));
    EXPECT_FALSE(Escreve(percentual, 100.01));
    EXPECT_EQ(mensagens.textos().last(), "Percentual excede a 100%.");
    // Cancelling discards the row added only for this check.
    estado.TabelaAlien().cancela();
}

// Alienation moves from 10/01/2010 to 05/03/2010. January and February lines are disabled and
// their stored receipts deleted, leaving only March's.
TEST_F(TratadoresTeste, AlienacaoEm2010DesabilitaMesesAnteriores)
{
    InsereMovel(kCpfTeste, "01", {{"DT_ALIEN", "10/01/2010"}, {"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.0}});
    InsereReceitas(kCpfTeste, "2", "01",
                   {{"01", {{"VR_RECEB", 1000.0}}}, {"02", {{"VR_RECEB", 2000.0}}}, {"03", {{"VR_RECEB", 3000.0}}}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TCampo& data = estado.Tabela("TbGc_apura").campo("DT_ALIEN");
    data.aoMudar = [&estado](TCampo& c) { AlteraDataAlienacao(c, estado); };
    ASSERT_TRUE(Escreve(data, QDate(2010, 3, 5)));

    const TControlaLinhas& linhas = *estado.Linhas();
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(linhas.LinhaHabilitada(mes), mes >= 3) << mes;
    EXPECT_EQ(ReceitasGravadas("2", "01").keys(), QStringList{"03"});
    // Row 3 of the instalment grid shows 0,00 in columns 2 and 3, column 2 loses its tab stop, and
    // the instalment group stays enabled.
    EXPECT_EQ(estado.SgPrazo().Celula(3, 2), "0,00");
    EXPECT_EQ(estado.SgPrazo().Celula(3, 3), "0,00");
    EXPECT_FALSE(estado.SgPrazo().ParadaTab(2));
    EXPECT_TRUE(estado.GrupoPrazoHabilitado());
}

// An alienation in 2009 turns the item into an instalment sale: IN_PRAZO becomes "S" through
// AlteraVendaPrazo, every month line is enabled and the instalment group is disabled. Of pages 1
// to 4, only page 3 stays enabled.
TEST_F(TratadoresTeste, AlienacaoDeAnoAnteriorPassaAPrazo)
{
    InsereImovel(kCpfTeste, "01", {{"IN_PRAZO", "N"}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TTabela& imove = estado.TabelaItem();
    TCampo& data = estado.Tabela("TbGc_apura").campo("DT_ALIEN");
    data.aoMudar = [&estado](TCampo& c) { AlteraDataAlienacao(c, estado); };
    imove.campo("IN_PRAZO").aoMudar = [&estado](TCampo& c) { AlteraVendaPrazo(c, estado); };
    ASSERT_TRUE(Escreve(data, QDate(2009, 7, 1)));

    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_TRUE(estado.Linhas()->LinhaHabilitada(mes)) << mes;
    EXPECT_EQ(imove.campo("IN_PRAZO").comoTexto(), "S");
    EXPECT_FALSE(estado.GrupoPrazoHabilitado());
    const QList<int> fichas = FichasHabilitadas(estado);
    EXPECT_FALSE(fichas.contains(1));
    EXPECT_FALSE(fichas.contains(2));
    EXPECT_TRUE(fichas.contains(3));
    EXPECT_FALSE(fichas.contains(4));
    // The first month cell is left empty and column 2 keeps its tab stop.
    EXPECT_EQ(estado.SgPrazo().Celula(1, 2), "");
    EXPECT_TRUE(estado.SgPrazo().ParadaTab(2));
}

// Clearing the alienation date is refused with "Data não preenchida.", and the focus callback is
// called.
TEST_F(TratadoresTeste, DataDeAlienacaoApagadaRecusada)
{
    InsereMovel(kCpfTeste, "01", {});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TCampo& data = estado.Tabela("TbGc_apura").campo("DT_ALIEN");
    bool focou = false;
    data.aoMudar = [&estado, &focou](TCampo& c) { AlteraDataAlienacao(c, estado, [&focou] { focou = true; }); };
    EXPECT_FALSE(Escreve(data, QVariant()));
    EXPECT_TRUE(focou);
    EXPECT_EQ(mensagens.textos(), QStringList{"Data não preenchida."});
}

// Answering "N" to instalments deletes the stored September receipt, empties its cell and leaves
// pages {0, 1, 3} enabled. Returning the answer to "S" switches them to {0, 1, 2}.
TEST_F(TratadoresTeste, VendaAVistaApagaRecebimentos)
{
    InsereMovel(kCpfTeste, "01", {{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.0}});
    InsereReceitas(kCpfTeste, "2", "01", {{"09", {{"VR_RECEB", 1000.0}}}});
    EstadoItemMovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TCampo& prazo = estado.TabelaItem().campo("IN_PRAZO");
    prazo.aoMudar = [&estado](TCampo& c) { AlteraVendaPrazo(c, estado); };

    ASSERT_TRUE(Escreve(prazo, QString("N")));
    EXPECT_TRUE(ReceitasGravadas("2", "01").isEmpty());
    EXPECT_EQ(estado.SgPrazo().Celula(9, 1), "");
    EXPECT_EQ(FichasHabilitadas(estado), (QList<int>{0, 1, 3}));

    ASSERT_TRUE(Escreve(prazo, QString("S")));
    EXPECT_EQ(FichasHabilitadas(estado), (QList<int>{0, 1, 2}));
}

// A reinvested amount against a sale value of 0 is 0 % of it, never a
// division by zero in the grid.
TEST_F(TratadoresTeste, PercentualAplicadoSemValorDeAlienacao)
{
    // Sale value and cost paid are both 0, with a reinvested amount of 1000.00. Months 8 to 12
    // show that amount in column 4 and 0,00 in columns 5 and 6.
    InsereImovel(kCpfTeste, "01",
                 {{"IN_PRAZO", "S"},
                  {"IN_MP252", "P"},
                  {"VR_ALIEN", 0.0},
                  {"VR_PAGO", 0.0},
                  {"IN_BAIXO", "S"},
                  {"IN_OUTRIMO", "S"}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    estado.DefineValorAplicadoDigitado(1000.0);
    estado.PreparaPaginaPrazo();
    const GradePrazo& grade = estado.SgPrazoMP252();
    for (int mes = 8; mes <= 12; ++mes) {
        EXPECT_EQ(grade.Celula(mes, 4), "1.000,00") << mes;
        EXPECT_EQ(grade.Celula(mes, 5), "0,00") << mes;
        EXPECT_EQ(grade.Celula(mes, 6), "0,00") << mes;
    }
}

// Only types "1", "2" and "3" have a title; "4" gives an empty string.
TEST(TituloIdentificacao, PorTipo)
{
    EXPECT_EQ(TituloIdentificacao("1"), "Bens Imóveis - Identificação");
    EXPECT_EQ(TituloIdentificacao("2"), "Bens Móveis - Identificação");
    EXPECT_EQ(TituloIdentificacao("3"), "Participações Societárias - Identificação");
    EXPECT_EQ(TituloIdentificacao("4"), "");
}

}  // namespace
