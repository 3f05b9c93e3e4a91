/*
 * Tests TTabela, the table object that rows are read and written through, using the DadosStore
 * fixture's insere, abre and coluna helpers. The tests cover cursor movement with its start and
 * end flags, and index order with ties. They also cover where the cursor lands after a write, a
 * cancel or a delete. Other tests check the order of table and field events, how a throwing event
 * cancels its operation, field type conversions and limits, and order numbers. The rest cover two
 * objects on one table, bookmarks, calculated fields and suspended notifications. A final test
 * checks MesmoNomeCampo against QString's case-insensitive compare.
 */
#include "DadosStore.h"

#include "shell/Erros.h"
#include "store/ErroBanco.h"
#include "store/NomeCampo.h"

#include <QSignalSpy>

namespace {

const QString kCpf = "11144477735";

}  // namespace

// Fixture whose tresItens helper is the shared seed for most tests.
class Tabela : public DadosStore {
protected:
    // Items 01..03 of one taxpayer in GC_BMOVE, entered out of order.
    void tresItens()
    {
        // Entered as 02, 03, 01, so tests can tell key order from entry order. TX_BEM is "BEM "
        // followed by the item.
        for (const char* item : {"02", "03", "01"})
            insere("GC_BMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"TX_BEM", QString("BEM ") + item}});
    }
};

TEST_F(Tabela, FimEInicioClassicos)
{
    // An empty table is at both ends at once and has position -1. Moving forward keeps it that
    // way.
    auto t = abre("GC_BMOVE");
    EXPECT_TRUE(t->vazia());
    EXPECT_TRUE(t->fim());
    EXPECT_TRUE(t->inicio());
    EXPECT_EQ(t->posicao(), -1);
    t->proximo();
    EXPECT_TRUE(t->fim() && t->inicio());

    tresItens();
    t->primeiro();
    EXPECT_TRUE(t->inicio());
    EXPECT_FALSE(t->fim());
    // primeiro lands on item 01, so the default order follows the item, not the entry order.
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "01");
    t->proximo();
    t->proximo();
    EXPECT_FALSE(t->fim());
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "03");
    // Moving past the last row sets fim without leaving that row.
    t->proximo();
    EXPECT_TRUE(t->fim());
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "03") << "the last row stays current";
    t->anterior();
    EXPECT_FALSE(t->fim());
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "02");
    // ultimo sets fim and clears inicio. Moving back from the first row sets inicio and keeps row
    // 01.
    t->ultimo();
    EXPECT_TRUE(t->fim());
    EXPECT_FALSE(t->inicio());
    t->primeiro();
    t->anterior();
    EXPECT_TRUE(t->inicio());
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "01");
}

TEST_F(Tabela, OrdemDoIndiceComEmpatesNaOrdemDeEntrada)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    // An index on NR_CPF alone ties all three rows. Ties keep entry order, so the rows read 02,
    // 03, 01.
    t->defineIndice({"NR_CPF"});
    QStringList itens;
    for (t->primeiro(); !t->fim(); t->proximo())
        itens << t->campo("NR_ITEM").comoTexto();
    EXPECT_EQ(itens, QStringList({"02", "03", "01"}));
    // An index on a field the table lacks throws ErroZelt.
    EXPECT_THROW(t->defineIndice({"NR_NADA"}), ErroZelt);
}

TEST_F(Tabela, IndiceDeNomes)
{
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}, {"NM_NOME", "ZULMIRA"}});
    insere("CONTRIBU", {{"NR_CPF", "22233344405"}, {"NM_NOME", "ANTONIO"}});
    auto t = std::make_unique<TTabela>();
    // Set up step by step instead of through abre. The table and index names are given in mixed
    // case, the table name with a .db suffix.
    t->defineDiretorio(dir());
    t->defineNomeTabela("Contribu.db");
    t->defineNomeIndice("nom_cont");
    t->abre();
    // After abre, the current row is the first in name order.
    EXPECT_EQ(t->campo("NM_NOME").comoTexto(), "ANTONIO");
    EXPECT_TRUE(t->localizaChave({"ZULMIRA"}));
    EXPECT_EQ(t->campo("NR_CPF").comoTexto(), "11144477735");
    // localizaChave searches the index set above, which is by name here, and returns false on a
    // miss.
    EXPECT_FALSE(t->localizaChave({"NINGUEM"}));
    EXPECT_EQ(t->campo("NR_CPF").comoTexto(), "11144477735") << "a failed search keeps the row";
}

// A field asked for again by the same string after the table's name, and
// so its fields, changed: the new table's field, or none.
TEST_F(Tabela, CampoProcuradoDeNovoDepoisDeTrocarATabela)
{
    // The fields come from the table name alone; the table is never opened.
    TTabela t;
    t.defineNomeTabela("GC_ALIEN");
    const QString cpf = QStringLiteral("NR_CPF");
    const QString mes = QStringLiteral("NR_MES");
    ASSERT_NE(t.procuraCampo(cpf), nullptr);
    ASSERT_NE(t.procuraCampo(mes), nullptr);
    // Lookups ignore case and return the same field object.
    EXPECT_EQ(t.procuraCampo(mes), t.procuraCampo(QStringLiteral("nr_mes")));
    t.defineNomeTabela("GC_BMOVE");
    // NR_MES, which GC_BMOVE lacks, now gives null. NR_CPF resolves to the new table's field,
    // still ignoring case.
    EXPECT_EQ(t.procuraCampo(mes), nullptr);
    ASSERT_NE(t.procuraCampo(cpf), nullptr);
    EXPECT_EQ(t.procuraCampo(cpf), t.procuraCampo(QStringLiteral("nr_cpf")));
    EXPECT_EQ(t.procuraCampo(cpf)->nome(), "NR_CPF");
}

TEST_F(Tabela, GravarFicaNaLinhaGravada)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    t->ultimo();
    // insere adds a blank row being inserted, so the table no longer reads as empty.
    t->insere();
    EXPECT_EQ(t->estado(), EstadoTabela::Inserindo);
    EXPECT_FALSE(t->vazia());
    t->campo("NR_CPF").defineTexto(kCpf);
    t->campo("NR_ITEM").defineTexto("00");
    t->grava();
    EXPECT_EQ(t->estado(), EstadoTabela::Navegando);
    EXPECT_EQ(t->posicao(), 0) << "re-read in index order, on the written row";
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "00");
    // Four rows now: the three seeded ones plus 00, which comes first.
    EXPECT_EQ(t->quantidade(), 4);
}

TEST_F(Tabela, GravarLinhaQueSaiDoFiltroVaiParaAMesmaPosicao)
{
    tresItens();
    // The filter admits items below 09, so position 1 is item 02.
    auto t = abre("GC_BMOVE", "NR_CPF = '" + kCpf + "' AND NR_ITEM < '09'");
    t->vaiParaPosicao(1);
    t->edita();
    t->campo("NR_ITEM").defineTexto("09");
    // After 02 becomes 09, the row leaves the filter. The cursor stays at position 1, which is now
    // item 03, and two rows remain.
    t->grava();
    EXPECT_EQ(t->quantidade(), 2);
    EXPECT_EQ(t->posicao(), 1);
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "03");
}

TEST_F(Tabela, CancelarDescartaENavegarGrava)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    t->edita();
    t->campo("TX_BEM").defineTexto("MUDADO");
    // cancela restores the row in memory, and nothing reaches the database.
    t->cancela();
    EXPECT_EQ(t->campo("TX_BEM").comoTexto(), "BEM 01");
    EXPECT_EQ(coluna("GC_BMOVE", "TX_BEM").first(), "BEM 01");

    t->edita();
    t->campo("TX_BEM").defineTexto("MUDADO");
    t->proximo();  // writes the edit first
    EXPECT_EQ(t->estado(), EstadoTabela::Navegando);
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "02");
    // coluna reads the database, which shows that moving the cursor wrote the edit.
    EXPECT_EQ(coluna("GC_BMOVE", "TX_BEM").first(), "MUDADO");

    // An inserted row nobody filled in is dropped by navigation; fecha() drops edits.
    t->insere();
    // Navigating away from an untouched inserted row drops it, so the count stays at 3.
    t->primeiro();
    EXPECT_EQ(t->quantidade(), 3);
    t->edita();
    t->campo("TX_BEM").defineTexto("PERDIDO");
    // fecha discards the pending edit, and the database keeps MUDADO.
    t->fecha();
    EXPECT_EQ(coluna("GC_BMOVE", "TX_BEM").first(), "MUDADO");
}

TEST_F(Tabela, ExcluirDeixaALinhaDaMesmaPosicao)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    t->vaiParaPosicao(1);
    // Deleting position 1 (item 02) leaves the cursor at the same position, which is now item 03.
    t->exclui();
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "03");
    t->exclui();
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "01") << "clamped to the last row";
    t->exclui();
    EXPECT_TRUE(t->vazia());
    // Deleting from an empty table throws, and the database is left with no rows.
    EXPECT_THROW(t->exclui(), ErroZelt);
    EXPECT_TRUE(coluna("GC_BMOVE", "NR_ITEM").isEmpty());
}

TEST_F(Tabela, EventosNaOrdemClassica)
{
    auto t = abre("GC_BMOVE");
    QStringList ordem;
    // Each registered event appends its name to ordem. aoNovoRegistro also fills NR_CPF, so the
    // row has its CPF when written.
    auto registra = [&](const char* nome) { return [&ordem, nome](TTabela&) { ordem << nome; }; };
    t->antesDeInserir = registra("antesDeInserir");
    t->aoNovoRegistro = [&](TTabela& tb) {
        ordem << "aoNovoRegistro";
        tb.campo("NR_CPF").defineTexto(kCpf);
    };
    t->depoisDeInserir = registra("depoisDeInserir");
    t->antesDeGravar = registra("antesDeGravar");
    t->depoisDeGravar = registra("depoisDeGravar");
    t->antesDeExcluir = registra("antesDeExcluir");
    t->depoisDeExcluir = registra("depoisDeExcluir");
    // The field events log the value they see.
    t->campo("NR_ITEM").aoValidar = [&](TCampo& c) { ordem << "aoValidar " + c.comoTexto(); };
    t->campo("NR_ITEM").aoMudar = [&](TCampo& c) { ordem << "aoMudar " + c.comoTexto(); };

    // acrescenta fires the insert events, and setting NR_ITEM fires validation before change.
    // grava and exclui each fire their before and after pair, giving the order expected below.
    t->acrescenta();
    t->campo("NR_ITEM").defineTexto("01");
    t->grava();
    t->exclui();
    EXPECT_EQ(ordem,
              QStringList({"antesDeInserir", "aoNovoRegistro", "depoisDeInserir", "aoValidar 01", "aoMudar 01",
                           "antesDeGravar", "depoisDeGravar", "antesDeExcluir", "depoisDeExcluir"}));
}

TEST_F(Tabela, EventoQueFalhaCancelaAOperacao)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    // A throw in antesDeInserir leaves the table browsing, with no row added.
    t->antesDeInserir = [](TTabela&) { throw ErroZelt("limite"); };
    EXPECT_THROW(t->acrescenta(), ErroZelt);
    EXPECT_EQ(t->estado(), EstadoTabela::Navegando);

    t->antesDeInserir = nullptr;
    // AbortoSilencioso propagates as well. A throw from aoNovoRegistro also undoes the insert, so
    // there are still three rows.
    t->aoNovoRegistro = [](TTabela&) { throw AbortoSilencioso(); };
    EXPECT_THROW(t->acrescenta(), AbortoSilencioso);
    EXPECT_EQ(t->estado(), EstadoTabela::Navegando);
    EXPECT_EQ(t->quantidade(), 3);

    t->edita();
    t->campo("TX_BEM").defineTexto("NOVO");
    // A throw in antesDeGravar keeps the table editing and keeps the typed value, so the edit can
    // be retried or cancelled.
    t->antesDeGravar = [](TTabela&) { throw AbortoSilencioso(); };
    EXPECT_THROW(t->grava(), AbortoSilencioso);
    EXPECT_EQ(t->estado(), EstadoTabela::Editando);
    EXPECT_EQ(t->campo("TX_BEM").comoTexto(), "NOVO");
    t->cancela();

    // A throw in antesDeExcluir keeps all three rows in the database.
    t->antesDeExcluir = [](TTabela&) { throw AbortoSilencioso(); };
    EXPECT_THROW(t->exclui(), AbortoSilencioso);
    EXPECT_EQ(coluna("GC_BMOVE", "NR_ITEM").size(), 3);
}

TEST_F(Tabela, ValidacaoRecusadaRestauraOValor)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    // The validator accepts only S or N and throws for any other value.
    t->campo("IN_PRAZO").aoValidar = [](TCampo& c) {
        if (c.comoTexto() != "S" && c.comoTexto() != "N")
            throw AbortoSilencioso();
    };
    t->edita();
    t->campo("IN_PRAZO").defineTexto("S");
    // The rejected X is rolled back to the last accepted value, S.
    EXPECT_THROW(t->campo("IN_PRAZO").defineTexto("X"), AbortoSilencioso);
    EXPECT_EQ(t->campo("IN_PRAZO").comoTexto(), "S");
}

TEST_F(Tabela, AtribuirForaDeEdicaoERecusado)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    // Setting a field while browsing throws with a message naming the table. Looking up an unknown
    // field name throws too.
    EXPECT_EQ(TextoDoErro([&] { t->campo("TX_BEM").defineTexto("X"); }), "Tabela GC_BMOVE não está em modo de edição");
    EXPECT_THROW(t->campo("NR_NADA"), ErroZelt);
}

TEST_F(Tabela, ValoresDosTiposDeCampo)
{
    auto t = abre("GC_PARTI");
    t->acrescenta();
    t->campo("NR_CPF").defineTexto(kCpf);
    t->campo("NR_ITEM").defineTexto("01");
    // 70 letters plus 3 blanks are read back below as 60 letters. NM_CIDADE likewise loses its
    // trailing blanks.
    t->campo("NM_SOC").defineTexto(QString(70, 'A') + "   ");
    t->campo("NM_CIDADE").defineTexto("SANTOS   ");
    // An empty text leaves the field empty.
    t->campo("SG_UF").defineTexto("");
    t->campo("DT_ALIEN").defineTexto("15/03/2010");
    t->campo("VR_ALIEN").defineNumero(1234.5678);
    // Numbers are taken from text with a dot as the decimal separator. A comma is refused below,
    // as is an impossible date.
    t->campo("VR_IMPOSTO").defineTexto("10.5");
    t->campo("VR_IMP_RENDA_FONTE").defineNumero(100000000);
    EXPECT_THROW(t->campo("VR_ISENTO").defineTexto("1,5"), ErroZelt);
    EXPECT_THROW(t->campo("DT_ALIEN").defineTexto("31/02/2010"), ErroZelt);
    t->grava();

    auto l = abre("GC_PARTI");
    EXPECT_EQ(l->campo("NM_SOC").comoTexto(), QString(60, 'A'));
    EXPECT_EQ(l->campo("NM_CIDADE").comoTexto(), "SANTOS");
    EXPECT_TRUE(l->campo("SG_UF").vazio());
    EXPECT_EQ(l->campo("DT_ALIEN").comoData(), QDate(2010, 3, 15));
    EXPECT_EQ(l->campo("DT_ALIEN").comoTexto(), "15/03/2010");
    EXPECT_DOUBLE_EQ(l->campo("VR_ALIEN").comoNumero(), 1234.5678);
    EXPECT_EQ(l->campo("VR_IMPOSTO").comoTexto(), "10.5");
    // Decimals are kept, and a large value reads back as plain digits.
    EXPECT_EQ(l->campo("VR_IMP_RENDA_FONTE").comoTexto(), "100000000");
    // A field never set reads as empty, and as zero when read as a number.
    EXPECT_TRUE(l->campo("VR_ISENTO").vazio());
    EXPECT_EQ(l->campo("VR_ISENTO").comoNumero(), 0);

    auto q = abre("GC_QUOTA");
    q->acrescenta();
    // CD_ESPECIE refuses 40000 with ErroZelt.
    EXPECT_THROW(q->campo("CD_ESPECIE").defineInteiro(40000), ErroZelt);
}

// The rows of one read share a text equal to the one above it: texts that
// differ only in length, case, an accent or a character past ASCII stay apart.
TEST_F(Tabela, TextosRepetidosEntreLinhasSeguidas)
{
    // Equal texts are placed next to each other, and some neighbours are nearly equal, all
    // inserted by SQL in this order.
    const QStringList textos = {"A", "A", "AB", "Ab", "A", "é", "é", "e", "\U0001F600", "\U0001F600", "A", "A"};
    QStringList valores;
    for (const QString& texto : textos)
        valores << QStringLiteral("('%1')").arg(texto);
    executaSql(dir(), "INSERT INTO GC_PLANI (CD_HISTORICO) VALUES " + valores.join(", "));
    auto t = abre("GC_PLANI");
    // NR_ORDEM follows entry order, so an index on it reads the rows back in the list's order.
    t->defineIndice({"NR_ORDEM"});
    QStringList lidos;
    for (t->primeiro(); !t->fim(); t->proximo())
        lidos << t->campo("CD_HISTORICO").comoTexto();
    EXPECT_EQ(lidos, textos);
}

TEST_F(Tabela, CampoObrigatorioEChaveDuplicada)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    t->acrescenta();
    t->campo("NR_CPF").defineTexto(kCpf);
    // grava checks required fields, and a failed write stays in insert mode so the row can be
    // corrected.
    EXPECT_EQ(TextoDoErro([&] { t->grava(); }), "Campo NR_ITEM da tabela GC_BMOVE deve ser preenchido");
    EXPECT_EQ(t->estado(), EstadoTabela::Inserindo);
    t->campo("NR_ITEM").defineTexto("02");
    // Item 02 already exists for this CPF.
    EXPECT_TRUE(TextoDoErro([&] { t->grava(); }).startsWith("Chave duplicada na tabela GC_BMOVE"));
    EXPECT_EQ(t->estado(), EstadoTabela::Inserindo);
    t->campo("NR_ITEM").defineTexto("04");
    t->grava();
    EXPECT_EQ(coluna("GC_BMOVE", "NR_ITEM"), QStringList({"01", "02", "03", "04"}));
}

TEST_F(Tabela, NumeroDeOrdemPorTabelaNaOrdemDeEntrada)
{
    // The three rows without a number get 1, 2 and 3 in entry order. The row given 0 gets the next
    // number, 4, and 50 is kept as given. GC_REDUC counts separately, starting from 1.
    for (const char* item : {"01", "01", "02"})
        insere("GC_QUOTA", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"CD_ESPECIE", 3}});
    insere("GC_QUOTA", {{"NR_CPF", kCpf}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 4}, {"NR_ORDEM", 0}});
    insere("GC_QUOTA", {{"NR_CPF", kCpf}, {"NR_ITEM", "03"}, {"CD_ESPECIE", 4}, {"NR_ORDEM", 50}});
    insere("GC_REDUC", {{"NR_CPF", kCpf}, {"NR_ITEM", "01"}, {"NR_ANO", "1980"}});
    EXPECT_EQ(coluna("GC_QUOTA", "NR_ORDEM"), QStringList({"1", "2", "4", "3", "50"}));
    EXPECT_EQ(coluna("GC_REDUC", "NR_ORDEM"), QStringList({"1"}));
    // An edit keeps the number.
    auto t = abre("GC_QUOTA");
    // The first row, numbered 1, keeps its number through an edit and a write.
    t->edita();
    t->campo("QT_ALIEN").defineInteiro(7);
    t->grava();
    EXPECT_EQ(t->campo("NR_ORDEM").comoInteiro(), 1);
}

TEST_F(Tabela, OutroObjetoVeAMudancaNaProximaLeitura)
{
    tresItens();
    auto a = abre("GC_BMOVE");
    auto b = abre("GC_BMOVE");
    // b sits on its last row while a deletes its own first row.
    b->ultimo();
    a->exclui();  // deletes 01
    EXPECT_EQ(b->quantidade(), 3) << "proximo/anterior never re-read";
    b->anterior();
    EXPECT_EQ(b->quantidade(), 3);
    // primeiro re-reads, so b now sees two rows starting at item 02.
    b->primeiro();
    EXPECT_EQ(b->quantidade(), 2);
    EXPECT_EQ(b->campo("NR_ITEM").comoTexto(), "02");

    a->edita();
    a->campo("TX_BEM").defineTexto("NOVO");
    a->grava();
    // localizaChave sees the text a wrote after b's last read.
    EXPECT_TRUE(b->localizaChave({kCpf, "02"}));
    EXPECT_EQ(b->campo("TX_BEM").comoTexto(), "NOVO");
}

TEST_F(Tabela, EdicaoNaoPisaNaGravacaoDeOutroObjeto)
{
    tresItens();
    auto a = abre("GC_BMOVE");
    auto b = abre("GC_BMOVE");
    a->edita();
    a->campo("TX_BEM").defineTexto("DE A");
    a->grava();
    b->edita();  // b read the row before a wrote it
    b->campo("IN_PRAZO").defineTexto("S");
    // b's write changes only the field it set, so a fresh read still shows a's TX_BEM.
    b->grava();
    auto c = abre("GC_BMOVE");
    EXPECT_EQ(c->campo("TX_BEM").comoTexto(), "DE A");
    EXPECT_EQ(c->campo("IN_PRAZO").comoTexto(), "S");
}

TEST_F(Tabela, MarcadorVoltaALinha)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    t->vaiParaPosicao(2);
    // A marcador taken on item 03 brings the cursor back after it moves. It fails once that row is
    // deleted.
    const Marcador m = t->marcador();
    t->primeiro();
    EXPECT_TRUE(t->vaiPara(m));
    EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), "03");
    t->exclui();
    EXPECT_FALSE(t->vaiPara(m));
}

TEST_F(Tabela, CamposCalculados)
{
    insere("GC_QUOTA", {{"NR_CPF", kCpf}, {"NR_ITEM", "01"}, {"CD_ESPECIE", 3}, {"QT_ALIEN", 3}, {"VR_PONDER", 2.5}});
    TTabela t;
    t.defineDiretorio(dir());
    t.defineNomeTabela("GC_QUOTA");
    // The calculated field is added before abre, after the table's six own fields, and
    // aoCalcularCampos fills it.
    t.adicionaCampoCalculado("VR_CUSTO", TipoCampo::Valor);
    int chamadas = 0;
    t.aoCalcularCampos = [&](TTabela& tb) {
        ++chamadas;
        tb["VR_CUSTO"].defineNumero(tb["QT_ALIEN"].comoNumero() * tb["VR_PONDER"].comoNumero());
        // Inside the calculation, stored fields cannot be set.
        EXPECT_THROW(tb["QT_ALIEN"].defineInteiro(1), ErroZelt);
    };
    t.abre();
    EXPECT_EQ(t.campos().size(), 7);
    EXPECT_EQ(t.campos().last()->nome(), "VR_CUSTO");
    // 3 × 2.5 = 7.5 from the seeded row.
    EXPECT_DOUBLE_EQ(t["VR_CUSTO"].comoNumero(), 7.5);
    t.edita();
    t["QT_ALIEN"].defineInteiro(4);
    // Setting QT_ALIEN recalculates: 4 × 2.5 = 10.
    EXPECT_DOUBLE_EQ(t["VR_CUSTO"].comoNumero(), 10.0);
    t.cancela();
    EXPECT_DOUBLE_EQ(t["VR_CUSTO"].comoNumero(), 7.5);
    EXPECT_GE(chamadas, 3);
    // A calculated field cannot be set directly, and no calculated field can be added once the
    // table is open.
    EXPECT_THROW(t["VR_CUSTO"].defineNumero(1), ErroZelt);
    EXPECT_THROW(t.adicionaCampoCalculado("OUTRO", TipoCampo::Valor), ErroZelt);
}

TEST_F(Tabela, ControlesSuspensosSemSinais)
{
    tresItens();
    auto t = abre("GC_BMOVE");
    QSignalSpy registro(t.get(), &TTabela::registroMudou);
    // Suspensions nest, so two suspends need two resumes. Only the final resume emits
    // registroMudou, once, although the cursor moved while suspended.
    t->suspendeControles();
    t->suspendeControles();
    for (t->primeiro(); !t->fim(); t->proximo()) { }
    t->retomaControles();
    EXPECT_EQ(registro.count(), 0);
    t->retomaControles();
    EXPECT_EQ(registro.count(), 1);
    t->proximo();
    t->primeiro();
    EXPECT_EQ(registro.count(), 2) << "the last row stays: only primeiro moved";
}

TEST_F(Tabela, NomeLimpoGuardaOsEventosDosCampos)
{
    TTabela t;
    t.defineNomeTabela("GC_BMOVE.DB");
    // The field pointer stays valid after the name is cleared and set again in another case, and
    // it keeps its event. nomeBase drops the suffix and uppercases.
    TCampo* item = &t["NR_ITEM"];
    item->aoMudar = [](TCampo&) {};
    t.defineNomeTabela("");
    t.defineNomeTabela("gc_bmove");
    EXPECT_EQ(&t["NR_ITEM"], item);
    EXPECT_TRUE(t["NR_ITEM"].aoMudar != nullptr);
    EXPECT_EQ(t.nomeBase(), "GC_BMOVE");
}

// Each pair is checked in both directions.
TEST(NomeCampo, IgualSemDistinguirMaiusculas)
{
    struct Caso {
        const char16_t* a;
        const char16_t* b;
        bool igual;
    } casos[] = {
        {u"NR_CPF", u"NR_CPF", true},
        {u"nr_cpf", u"NR_CPF", true},
        {u"Nr_Item", u"NR_ITEM", true},
        {u"NR_CPF", u"NR_MES", false},
        {u"NR_ITEM", u"NR_ITE", false},
        {u"", u"", true},
        // Only letters differ by case: '@' and '`', '[' and '{' are 0x20 apart too.
        {u"A@", u"A`", false},
        {u"A[", u"A{", false},
        {u"A_", u"A\x7f", false},
        {u"VR_AÇÃO", u"vr_ação", true},
        {u"VR_AÇÃO", u"VR_ACAO", false},
    };
    for (const Caso& c : casos) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        EXPECT_EQ(MesmoNomeCampo(a, b), c.igual) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(MesmoNomeCampo(b, a), c.igual) << b.toStdString() << " / " << a.toStdString();
        // For every case, including accented letters, the result must agree with QString::compare
        // under Qt::CaseInsensitive.
        EXPECT_EQ(MesmoNomeCampo(a, b), a.compare(b, Qt::CaseInsensitive) == 0) << a.toStdString();
    }
}
