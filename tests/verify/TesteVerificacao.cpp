// The lines of whole verification runs over small taxpayers: every case
// stores its rows in a fresh data directory and runs the silent check.
#include "DadosTeste.h"
#include "DadosVerificacao.h"
#include "ImpressaoQt.h"
#include "MensagensGravadas.h"
#include "records/Exportacao.h"
#include "records/TRegHeader.h"
#include "verify/VerificaPendencias.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One whole run: the rows a case stores, the lines expected and the final code. linhas leaves out
// the taxpayer's OK line unless semContribuinte is set, since then the case stores its own
// taxpayer.
struct CasoVerificacao {
    const char* nome;
    std::function<void()> prepara;
    QStringList linhas;  // after the taxpayer's OK line, unless `semContribuinte`
    CodigoVerificacao codigo;
    bool semContribuinte = false;  // the case stores its own CONTRIBU row
    QString cpf = kCpfTeste;       // the taxpayer verified
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const CasoVerificacao& caso, std::ostream* saida) { *saida << caso.nome; }

// Section title lines as they appear when a section has at least one pendency.
const QString kImoveis = QStringLiteral("=BENS IMÓVEIS");
const QString kMoveis = QStringLiteral("=BENS MÓVEIS");
const QString kParticipacoes = QStringLiteral("=PARTICIPAÇÕES SOCIETÁRIAS");

// A property bought in 1980 and built on later: its cost needs the yearly
// breakdown unless an exemption applies.
void ImovelDe1980(const QVariantMap& campos = {})
{
    // Com receives the 1980 date and IN_P1 "S" together with the caller's campos.
    // DesdobramentoAcimaDoCusto uses this to pass IN_P1 "N" and IN_P2 "S".
    ImovelCorreto("01", Com({{"DT_AQUIS", "15/05/1980"}, {"IN_P1", "S"}}, campos));
}

// One receipt of 1000 per listed month, for item 01 of the given nature.
void ReceitasDoMovel(const QString& natureza, const QStringList& meses)
{
    for (const QString& mes : meses)
        InsereReceita(kCpfTeste, natureza, "01", mes, {{"VR_RECEB", 1000.0}});
}

// Every case runs on the same taxpayer, kCpfTeste, unless cpf says otherwise.
const CasoVerificacao kCasos[] = {
    {"SemDemonstrativos", [] {}, {}, VerificacaoLimpa},
    {"ItensCorretosDasTresEspecies",
     [] {
         ImovelCorreto("01");
         MovelCorreto("01");
         ParticipacaoCorreta("01");
     },
     {"OBENS IMÓVEIS.", "OBENS MÓVEIS.", "OPARTICIPAÇÕES SOCIETÁRIAS."},
     VerificacaoLimpa},
    {"EspecieSemItensNaoAparece", [] { MovelCorreto("01"); }, {"OBENS MÓVEIS."}, VerificacaoLimpa},
    {"SoLinhasSoltasContamComoDemonstrativo",
     [] {
         // A receipt with no item: the expected lines show no section title and no OK line for it.
         InsereReceita(kCpfTeste, "1", "01", "03", {{"VR_RECEB", 10.0}});
     },
     {},
     VerificacaoLimpa},
    {"SecaoComUmErro",
     [] {
         // The adquirer's number appears formatted before the item in the complement.
         ImovelCorreto("01", {{"NM_ADQUIR", QVariant()}});
     },
     {kImoveis, "E - Nome do adquirente não informado: 529.982.247-25 - Item 01"},
     VerificacaoComErros},
    {"DoisAvisosSemErros",
     [] {
         // A missing number and one of only blanks give the same warning, so blanks count as
         // empty.
         ImovelCorreto("01", {{"NR_NUMERO", QVariant()}});
         ImovelCorreto("02", {{"NR_NUMERO", "   "}});
     },
     {kImoveis, "A - Endereço incompleto, número: Item 01", "A - Endereço incompleto, número: Item 02"},
     VerificacaoComAvisos},
    {"ContribuinteInexistente", [] { InsereContribuinte("52998224725"); }, {}, ContribuinteInexistente, true},

    // Taxpayer section.
    {"CpfRestauradoInvalido",
     [] { InsereContribuinte("11111111111"); },
     {"=Identificação do Contribuinte", "E - Número de Inscrição no CPF/CNPJ inválido: 111.111.111-11"},
     VerificacaoComErros,
     true,
     "11111111111"},
    {"NomeComBrancosRepetidosPassa",
     [] { InsereContribuinte(kCpfTeste, "MARIA  DA   SILVA"); },
     {kLinhaOkContribuinte},
     VerificacaoLimpa,
     true},
    {"NomeComAlgarismo",
     [] { InsereContribuinte(kCpfTeste, "MARIA 2 SILVA"); },
     {"=Identificação do Contribuinte", "E - Não são válidos algarismos (0,1 ... 9): MARIA 2 SILVA"},
     VerificacaoComErros,
     true},
    {"NomeVazio",
     [] { InsereContribuinte(kCpfTeste, ""); },
     {"=Identificação do Contribuinte", "E - Nome deve ser preenchido."},
     VerificacaoComErros,
     true},
    {"NomeLongoApareceInteiro",
     [] { InsereContribuinte(kCpfTeste, "MARIA DESOXIRRIBONUCLEICAMENTE SILVA"); },
     {"=Identificação do Contribuinte",
      "E - Cada palavra deve ter no máximo 20 caracteres: MARIA DESOXIRRIBONUCLEICAMENTE SILVA"},
     VerificacaoComErros,
     true},
    {"CpfENomeInvalidosNaMesmaSecao",
     [] { InsereContribuinte("11144477736", "JOSE AAA SILVA"); },
     {"=Identificação do Contribuinte", "E - Número de Inscrição no CPF/CNPJ inválido: 111.444.777-36",
      "E - Não deve haver repetição de 3 ou mais caracteres em uma parte do nome: JOSE AAA SILVA"},
     VerificacaoComErros,
     true,
     "11144477736"},

    // Buyer.
    {"AdquirenteComCpfInvalido",
     [] {
         // The buyer's number is shown with CPF punctuation even when its check digits fail.
         MovelCorreto("01", {{"NR_ADQUIR", "12345678900"}});
     },
     {kMoveis, "E - CPF/CNPJ do adquirente inválido: 123.456.789-00 - Item 01"},
     VerificacaoComErros},
    {"AdquirenteSemNumeroENome",
     [] {
         // With no number the complement starts empty, hence the two spaces before "- Item 01".
         MovelCorreto("01", {{"NR_ADQUIR", QVariant()}, {"NM_ADQUIR", QVariant()}});
     },
     {kMoveis, "E - CPF/CNPJ inválido e nome do adquirente não informado:  - Item 01"},
     VerificacaoComErros},
    {"AdquirenteComLetras",
     [] {
         // A letter in the number produces two lines: the invalid-number line with the item, and a
         // second line with no item.
         ParticipacaoCorreta("01", {{"NR_ADQUIR", "1114447773A"}});
     },
     {kParticipacoes, "E - CPF/CNPJ do adquirente inválido: 111.444.777-3A - Item 01",
      "E - CPF/CNPJ não deve conter letras: 111.444.777-3A"},
     VerificacaoComErros},
    {"AdquirenteComCnpj",
     [] {
         MovelCorreto("01", {{"NR_ADQUIR", "11222333000181"}});
     },
     {"OBENS MÓVEIS."},
     VerificacaoLimpa},

    // Questions and descriptions.
    {"PrazoNaoRespondido",
     [] {
         // A description of only spaces counts as not given.
         MovelCorreto("01", {{"IN_PRAZO", QVariant()}, {"TX_OPER", "  "}});
     },
     {kMoveis, "E - Não foi respondido se alienação foi a prazo: Item 01",
      "E - Descrição da operação não informada: Item 01"},
     VerificacaoComErros},
    {"ReformaEBaixoNaoRespondidos",
     [] {
         ImovelCorreto("01", {{"IN_REFORMA", QVariant()}, {"IN_BAIXO", "X"}});
     },
     {kImoveis,
      "E - Pergunta \"Houve no imóvel alienado edificação, ampliação ou reforma...?\" não foi respondida.: Item 01",
      "E - Pergunta com resposta inválida: Item 01"},
     VerificacaoComErros},

    // Address.
    {"EnderecoNaoInformado",
     [] {
         // With street, number and CEP all missing, a single "not informed" error replaces the
         // separate address errors.
         ImovelCorreto("01", {{"NM_LOGRA", QVariant()}, {"NR_NUMERO", QVariant()}, {"NR_CEP", QVariant()}});
     },
     {kImoveis, "E - Endereço não informado: Item 01"},
     VerificacaoComErros},
    {"SoComplementoSemLogradouro",
     [] {
         ImovelCorreto("01", {{"NM_LOGRA", QVariant()}, {"NM_COMPLEM", "FUNDOS"}});
     },
     {kImoveis, "E - Endereço inválido: Item 01"},
     VerificacaoComErros},
    {"ExteriorSemCepNemMunicipio",
     [] {
         // UF "EX" makes CEP, municipality and number optional; the clean result shows no warning
         // for the missing number.
         ImovelCorreto("01",
                       {{"SG_UF", "EX"},
                        {"NR_CEP", QVariant()},
                        {"NM_MUNICIP", QVariant()},
                        {"NR_NUMERO", QVariant()}});
     },
     {"OBENS IMÓVEIS."},
     VerificacaoLimpa},
    {"ExteriorComCep",
     [] {
         ImovelCorreto("01", {{"SG_UF", "EX"}});
     },
     {kImoveis, "E - Para declarantes no Exterior o campo CEP não deve ser preenchido: Item 01"},
     VerificacaoComErros},
    {"DistritoFederalSemNumero",
     [] {
         // In "DF" a missing number gives no warning either.
         ImovelCorreto("01", {{"SG_UF", "DF"}, {"NR_NUMERO", QVariant()}});
     },
     {"OBENS IMÓVEIS."},
     VerificacaoLimpa},
    {"CepMunicipioEUfInvalidos",
     [] {
         // Three address faults on one item give three lines, in the order CEP, municipality, UF.
         ImovelCorreto("01", {{"NR_CEP", "0131010"}, {"NM_MUNICIP", QVariant()}, {"SG_UF", "XX"}});
     },
     {kImoveis, "E - CEP inválido. Informe-o com oito dígitos numericos: Item 01",
      "E - Endereço inválido. Falta nome do município: Item 01", "E - Sigla de UF inválida: XX - Item 01"},
     VerificacaoComErros},
    {"UfVazia",
     [] {
         ImovelCorreto("01", {{"SG_UF", QVariant()}});
     },
     {kImoveis, "E - Sigla de UF inválida:  - Item 01"},
     VerificacaoComErros},

    // Gain computation row.
    {"SemLinhaDeApuracao",
     [] {
         // Only the item row is stored, with no acquisition/alienation row.
         InsereLinha("GC_BMOVE",
                     {{"NR_CPF", kCpfTeste},
                      {"NR_ITEM", "01"},
                      {"TX_OPER", "Venda"},
                      {"IN_PRAZO", "N"},
                      {"NR_ADQUIR", "52998224725"},
                      {"NM_ADQUIR", "JOAO"}});
     },
     {kMoveis, "E - Não informados detalhes da aquisição/alienação: Item 01"},
     VerificacaoComErros},
    {"MovelCompradoDepoisDeVendido",
     [] {
         MovelCorreto("01", {{"DT_AQUIS", "10/10/2010"}, {"DT_ALIEN", "05/05/2010"}});
     },
     {kMoveis, "E - Data de Alienação anterior à data de Aquisição: 05/05/2010 - Item 01"},
     VerificacaoComErros},
    {"DatasFaltando",
     [] {
         // The missing dates and value show as empty complements after the colon.
         MovelCorreto("01", {{"DT_AQUIS", QVariant()}, {"DT_ALIEN", QVariant()}, {"VR_ALIEN", QVariant()}});
     },
     {kMoveis, "E - Data de aquisição não informada:  - Item 01", "E - Data de alienação inválida:  - Item 01"},
     VerificacaoComErros},
    {"AlienacaoDepoisDe2010",
     [] {
         MovelCorreto("01", {{"DT_ALIEN", "03/01/2011"}});
     },
     {kMoveis, "E - Data de alienação inválida: 03/01/2011 - Item 01"},
     VerificacaoComErros},
    {"ValoresFaltandoEm2010",
     [] {
         MovelCorreto("01", {{"VR_ALIEN", QVariant()}, {"VR_PAGO", QVariant()}});
     },
     {kMoveis, "E - Valor da Alienação não informado:  - Item 01", "E - Custo de Aquisição não informado:  - Item 01"},
     VerificacaoComErros},
    {"ValoresDeAnoAnteriorNaoSaoExigidos",
     [] {
         // An alienation in 2009 needs no cost, and IN_PRAZO "S" without receipts passes as well.
         MovelCorreto("01", {{"DT_ALIEN", "10/10/2009"}, {"VR_PAGO", QVariant()}, {"IN_PRAZO", "S"}});
     },
     {"OBENS MÓVEIS."},
     VerificacaoLimpa},

    // Yearly breakdown of the cost of an old property.
    {"DesdobramentoDifereMaisDeUmReal",
     [] {
         // Against the 100.000,00 cost, 60000 + 39998.99 = 99998.99 misses by 1.01, which is an
         // error. The next case misses by exactly 1.00 and passes, and 100001.50 is over by 1.50
         // and fails.
         ImovelDe1980();
         InsereParcelaCusto("01", "1980", 60000.00);
         InsereParcelaCusto("01", "1985", 39998.99);
     },
     {kImoveis, "E - Custo de Aquisição difere do Custo Desdobrado: Item 01"},
     VerificacaoComErros},
    {"DesdobramentoDifereUmReal",
     [] {
         ImovelDe1980();
         InsereParcelaCusto("01", "1980", 60000.00);
         InsereParcelaCusto("01", "1985", 39999.00);
     },
     {"OBENS IMÓVEIS."},
     VerificacaoLimpa},
    {"DesdobramentoAcimaDoCusto",
     [] {
         ImovelDe1980({{"IN_P1", "N"}, {"IN_P2", "S"}});
         InsereParcelaCusto("01", "1980", 100001.50);
     },
     {kImoveis, "E - Custo de Aquisição difere do Custo Desdobrado: Item 01"},
     VerificacaoComErros},
    {"DesdobramentoNaoPreenchido",
     [] { ImovelDe1980(); },
     {kImoveis, "E - Desdobramento do Custo de Aquisição não preenchido: Item 01"},
     VerificacaoComErros},
    {"UnicoImovelDispensaDesdobramento",
     [] {
         // Answering "N" to both other-property questions waives the breakdown.
         ImovelDe1980({{"IN_OUTRIMO", "N"}, {"IN_OUTRALI", "N"}});
     },
     {"OBENS IMÓVEIS."},
     VerificacaoLimpa},
    {"PequenoValorDispensaDesdobramento",
     [] {
         ImovelDe1980({{"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.0}});
     },
     {"OBENS IMÓVEIS."},
     VerificacaoLimpa},
    {"PermutaSomaOCustoAoValor",
     // 30.000,00 of cash adjustment plus the 100.000,00 cost is no longer small.
     [] {
         ImovelDe1980({{"IN_BAIXO", "N"}, {"VR_ALIEN", 30000.0}, {"TX_OPER", "Permuta com recebimento de torna"}});
     },
     {kImoveis, "E - Desdobramento do Custo de Aquisição não preenchido: Item 01"},
     VerificacaoComErros},
    {"DesdobramentoSemNecessidade",
     [] {
         // An acquisition in 1995 needs no breakdown, so a stored parcel is itself an error.
         ImovelCorreto("01", {{"DT_AQUIS", "15/05/1995"}, {"IN_P1", "S"}});
         InsereParcelaCusto("01", "1995", 100000.00);
     },
     {kImoveis, "E - Existem informações no Quadro Desdobramento do Custo de Aquisição: Item 01"},
     VerificacaoComErros},

    // Participations.
    {"ParticipacaoSemQuotas",
     [] { ParticipacaoCorreta("01", {}, false); },
     {kParticipacoes, "E - Não informados os dados da ficha Custo de Aquisição.: Item 01"},
     VerificacaoComErros},
    {"ParticipacaoSemMunicipioECnpj",
     [] {
         // Municipality and company CNPJ errors carry the item, and a bad check digit in NR_SOC is
         // enough.
         ParticipacaoCorreta("01", {{"NM_CIDADE", QVariant()}, {"NR_SOC", "11222333000180"}});
     },
     {kParticipacoes, "E - Falta nome do município: Item 01", "E - CNPJ da sociedade inválido: Item 01"},
     VerificacaoComErros},
    {"SociedadeNoExteriorSemCnpj",
     [] {
         // A company abroad needs no CNPJ.
         ParticipacaoCorreta("01", {{"SG_UF", "EX"}, {"NR_SOC", QVariant()}});
     },
     {"OPARTICIPAÇÕES SOCIETÁRIAS."},
     VerificacaoLimpa},

    // Instalments.
    {"ReceitasSemVendaAPrazo",
     [] {
         // Receipts exist while the question still says the sale was not instalments.
         MovelCorreto("01");
         ReceitasDoMovel("2", {"03"});
     },
     {kMoveis,
      "E - Quadro Alienação a Prazo e Cálculo do Imposto inconsistente com informação da pergunta: "
      "\"A alienação foi a prazo?\": Item 01"},
     VerificacaoComErros},
    {"MesInexistente",
     [] {
         // Months 13 and 00 do not exist. All receipts of one item give a single line.
         MovelCorreto("01", {{"IN_PRAZO", "S"}});
         ReceitasDoMovel("2", {"05", "13", "00"});
     },
     {kMoveis, "E - dados de Alienação a Prazo inconsistentes : meses inexistentes: Item 01, mês 08"},
     VerificacaoComErros},
    {"MesesDeOutraEspecieNaoContam",
     [] {
         // Month 13 stored under nature "1" is not checked against the movable item, so the result
         // stays clean.
         MovelCorreto("01", {{"IN_PRAZO", "S"}});
         ReceitasDoMovel("2", {"01", "12"});
         ReceitasDoMovel("1", {"13"});
     },
     {"OBENS MÓVEIS."},
     VerificacaoLimpa},
    {"MesInexistenteDeParticipacao",
     [] {
         ParticipacaoCorreta("01", {{"IN_PRAZO", "S"}, {"DT_ALIEN", "10/03/2010"}});
         InsereReceita(kCpfTeste, "3", "01", "AB", {{"VR_RECEB", 10.0}});
     },
     {kParticipacoes, "E - dados de Alienação a Prazo inconsistentes : meses inexistentes: Item 01, mês 03"},
     VerificacaoComErros},

    // Order and counting across items and sections.
    {"ItensEmOrdemDeChaveComTituloUmaVez",
     [] {
         // Items are stored out of order, movable ones first. The lines come out by section, with
         // real estate first, then by item number, and each title appears once.
         MovelCorreto("02", {{"TX_OPER", QVariant()}});
         MovelCorreto("01", {{"IN_PRAZO", "X"}});
         ImovelCorreto("01", {{"NR_NUMERO", QVariant()}});
     },
     {kImoveis, "A - Endereço incompleto, número: Item 01", kMoveis,
      "E - Não foi respondido se alienação foi a prazo: Item 01", "E - Descrição da operação não informada: Item 02"},
     VerificacaoComErros},
};

// A fresh data directory and message recorder for every case of both parameterized tests.
class Verificacao : public ::testing::TestWithParam<CasoVerificacao> {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

TEST_P(Verificacao, LinhasECodigo)
{
    const CasoVerificacao& caso = GetParam();
    // The default taxpayer is stored before the case's own rows, so prepara may add items that
    // refer to it.
    if (!caso.semContribuinte)
        InsereContribuinte();
    caso.prepara();
    QStringList esperadas = caso.linhas;
    if (!caso.semContribuinte)
        esperadas.prepend(kLinhaOkContribuinte);

    const ResultadoVerificacao r = VerificaPendencias(caso.cpf, false);

    // Joined into one string, so a failure prints both whole listings.
    EXPECT_EQ(r.linhas.join('\n').toStdString(), esperadas.join('\n').toStdString());
    EXPECT_EQ(r.codigo, caso.codigo);
    // Totals are counted from the expected lines' first letters. Worked: SecaoComUmErro expects
    // the OK line, "=BENS IMÓVEIS" and one "E - " line, so erros is 1 and avisos 0.
    EXPECT_EQ(r.erros, esperadas.filter(QRegularExpression("^E")).size());
    EXPECT_EQ(r.avisos, esperadas.filter(QRegularExpression("^A")).size());
    // No case may show a message box; any text shown is printed on failure.
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

// The batch export checks each item as it loads it: its header carries the
// counts of the run above, made before any loading wrote to the rows. A
// receipt month that is no number cannot be written in the file at all.
TEST_P(Verificacao, ExportacaoLevaAsContagensDaVerificacao)
{
    const CasoVerificacao& caso = GetParam();
    if (!caso.semContribuinte)
        InsereContribuinte();
    caso.prepara();
    // The verification runs first, so its totals exist before the export loads anything.
    const ResultadoVerificacao r = VerificaPendencias(caso.cpf, false);

    QTemporaryDir pasta;
    const SituacaoExportacao situacao = ExportaContribuinte(caso.cpf, pasta.path());
    // A taxpayer not found is reported by the export as NaoEncontrado, and there is no header to
    // read.
    if (r.codigo == ContribuinteInexistente) {
        EXPECT_EQ(situacao, SituacaoExportacao::NaoEncontrado);
        return;
    }
    // The only case whose receipt month is not a number.
    if (QString(caso.nome) == "MesInexistenteDeParticipacao") {
        // The month goes into a numeric field: the export refuses, says so
        // and leaves no file behind.
        EXPECT_EQ(situacao, SituacaoExportacao::NaoGravado);
        EXPECT_FALSE(mensagens.mostradas.isEmpty());
        EXPECT_FALSE(QFile::exists(NomeArquivoExportacao(pasta.path(), caso.cpf)));
        return;
    }
    // Every other case must produce the file, whatever errors its verification found.
    ASSERT_EQ(situacao, SituacaoExportacao::Gravado) << mensagens.textos().join('\n').toStdString();
    QFile arquivo(NomeArquivoExportacao(pasta.path(), caso.cpf));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    TRegHeader header(arquivo, 0);
    header.LeLinha();
    // The header totals must equal those of the verification above.
    EXPECT_EQ(header.LeNumero("NR_ERROS"), r.erros);
    EXPECT_EQ(header.LeNumero("NR_AVISOS"), r.avisos);
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

// Each instance is named after its case, so the names must stay unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Verificacao, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
