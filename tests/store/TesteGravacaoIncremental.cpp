// A table object keeps its rows in memory and, after its own write or
// delete, changes only the row it wrote. These tests hold that list against
// what a fresh object reads from the database.
#include "DadosStore.h"

#include "store/BancoDados.h"
#include "store/ErroBanco.h"
#include "store/Transacao.h"

#include <algorithm>
#include <random>

namespace {

// Values whose order SQLite decides in ways easy to get wrong: NULL, integers
// against reals (2^53 + 1 is above 2^53 as a real), the ends of the 64-bit
// range, texts by UTF-8 bytes (a character beyond U+FFFF comes after
// U+FFFD, and é after z), the empty text after numbers, blobs last.
const char* const kValoresOrdem[] = {
    "NULL",
    "0",
    "0.0",
    "-0.5",
    "1",
    "1.0",
    "2.5",
    "-3",
    "9007199254740993",
    "9007199254740992.0",
    "9007199254740994.0",
    "9223372036854775807",
    "-9223372036854775808",
    "1e300",
    "-1e300",
    "''",
    "'a'",
    "'A'",
    "'z'",
    "'é'",
    "'e'",
    "'ab'",
    "'a b'",
    "'\uFFFD'",
    "'\U0001F600'",
    "'\uE000'",
    "'10'",
    "'9'",
    "x'00'",
    "x'FF'",
    "x''",
    "x'0001'",
};

class GravacaoIncremental : public DadosStore { };

}  // namespace

TEST_F(GravacaoIncremental, ComparacaoNaOrdemDoSqlite)
{
    QStringList linhas;
    for (size_t i = 0; i < std::size(kValoresOrdem); ++i)
        linhas << QStringLiteral("(%1, %2)").arg(QString::fromUtf8(kValoresOrdem[i])).arg(i);
    auto banco = BancoDados::abre(dir());
    ConsultaSqlite q =
        banco->executa(QStringLiteral("SELECT x, s FROM (SELECT column1 AS x, column2 AS s FROM (VALUES %1)) "
                                      "ORDER BY x, s")
                           .arg(linhas.join(", ")));
    std::vector<std::pair<QVariant, int>> valores;
    QList<int> ordemSqlite;
    while (q.proxima()) {
        valores.emplace_back(q.valor(0), q.valor(1).toInt());
        ordemSqlite << q.valor(1).toInt();
    }
    ASSERT_EQ(ordemSqlite.size(), int(std::size(kValoresOrdem)));
    std::shuffle(valores.begin(), valores.end(), std::mt19937(7));
    std::sort(valores.begin(), valores.end(), [](const auto& a, const auto& b) {
        const int c = BancoDados::comparaNaOrdem(a.first, b.first);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    QList<int> ordem;
    for (const auto& v : valores)
        ordem << v.second;
    EXPECT_EQ(ordem, ordemSqlite);
}

// Writing a row reads back that row only: a row written behind every table
// object's back (no write counted) stays unseen until an explicit re-read.
// The written rows land first, between equal rows, last, and out of the
// filter, among NULLs, an empty text and a real in an integer column.
TEST_F(GravacaoIncremental, GravarNaoReleAsOutrasLinhas)
{
    executaSql(dir(),
               "INSERT INTO GC_PLANI (CD_HISTORICO, VR_ENTRADA_QUANT) "
               "VALUES (NULL, 1), ('A', NULL), ('A', 2), ('é', 5), ('', 2.5)");
    const QString filtro = "CD_HISTORICO <> 'X'";
    auto t = abre("GC_PLANI", filtro);
    t->defineIndice({"CD_HISTORICO", "VR_ENTRADA_QUANT"});
    ASSERT_EQ(t->quantidade(), 5);
    BancoDados::abre(dir())->executa("INSERT INTO GC_PLANI (CD_HISTORICO, VR_ENTRADA_QUANT) VALUES ('B', 3)");

    struct Gravacao {
        int linha;  // edited row; -1 inserts
        QVariant historico;
        QVariant quantidade;
        int posicao;  // where it lands; -1 out of the filter
    };
    const Gravacao gravacoes[] = {
        {-1, {}, {}, 0},
        {-1, {}, 0, 1},
        {-1, "A", 2, 6},
        {-1, "z", 0, 7},  // z before é: UTF-8 bytes
        {0, QString::fromUtf8("é"), 9, 8},
        {2, "X", 1, -1},
    };
    int quantidade = 5;
    for (const auto& g : gravacoes) {
        SCOPED_TRACE(g.posicao);
        if (g.linha < 0) {
            t->acrescenta();
            ++quantidade;
        } else {
            t->vaiParaPosicao(g.linha);
            t->edita();
        }
        t->campo("CD_HISTORICO").defineValor(g.historico);
        t->campo("VR_ENTRADA_QUANT").defineValor(g.quantidade);
        t->grava();
        if (g.posicao < 0)
            --quantidade;
        ASSERT_EQ(t->quantidade(), quantidade);
        if (g.posicao >= 0) {
            EXPECT_EQ(t->posicao(), g.posicao);
            EXPECT_EQ(t->campo("CD_HISTORICO").valor(), g.historico);
        }
    }
    t->exclui();
    t->defineFiltro(filtro);
    EXPECT_EQ(t->quantidade(), quantidade - 1);
    t->atualiza();
    EXPECT_EQ(t->quantidade(), quantidade);
}

// A pending edit written because the index changes is placed by a full
// read: the rows in memory are in the old order.
TEST_F(GravacaoIncremental, TrocaDeIndiceComEdicaoPendente)
{
    executaSql(dir(), "INSERT INTO GC_PLANI (CD_HISTORICO, VR_ENTRADA_QUANT) VALUES ('A', 3), ('B', 1), ('C', 2)");
    auto t = abre("GC_PLANI", "VR_ENTRADA_QUANT >= 1");
    t->defineIndice({"CD_HISTORICO"});
    t->vaiParaPosicao(1);
    t->edita();
    t->campo("VR_ENTRADA_QUANT").defineInteiro(0);
    t->defineIndice({"VR_ENTRADA_QUANT"});
    // B left the filter: its position, 1, now holds A (C, A by quantity).
    EXPECT_EQ(t->quantidade(), 2);
    EXPECT_EQ(t->campo("CD_HISTORICO").comoTexto(), "A");
}

// Table objects opened on the same rows share one read; what one of them
// writes or deletes changes its own list only. The other keeps the rows it
// read, its current row among them, until it reads again.
TEST_F(GravacaoIncremental, LeituraPartilhadaNaoMudaComAGravacaoDoOutro)
{
    enum class Acao { Exclui, Edita, Acrescenta };
    const struct {
        Acao acao;
        QStringList depois;  // what a new read gives
    } casos[] = {
        {Acao::Exclui, {"A", "C"}},
        {Acao::Edita, {"A", "C", "D"}},
        {Acao::Acrescenta, {"A", "B", "C", "E"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.depois.join(",").toStdString());
        executaSql(dir(), "DELETE FROM GC_PLANI");
        executaSql(dir(), "INSERT INTO GC_PLANI (CD_HISTORICO) VALUES ('A'), ('B'), ('C')");
        const auto banco = BancoDados::mantem(dir());  // one connection, so one store of reads
        const QString filtro = "CD_HISTORICO <> 'X'";
        auto escreve = abre("GC_PLANI", filtro);
        auto outra = abre("GC_PLANI", filtro);
        for (TTabela* t : {escreve.get(), outra.get()})
            t->defineIndice({"CD_HISTORICO"});
        outra->ultimo();
        escreve->vaiParaPosicao(1);
        switch (caso.acao) {
        case Acao::Exclui: escreve->exclui(); break;
        case Acao::Edita:
            escreve->edita();
            escreve->campo("CD_HISTORICO").defineValor("D");
            escreve->grava();
            break;
        case Acao::Acrescenta:
            escreve->acrescenta();
            escreve->campo("CD_HISTORICO").defineValor("E");
            escreve->grava();
            break;
        }
        const auto historicos = [](TTabela& t) {
            QStringList r;
            for (t.primeiro(); !t.fim(); t.proximo())
                r << t.campo("CD_HISTORICO").comoTexto();
            return r;
        };
        EXPECT_EQ(historicos(*escreve), caso.depois);

        EXPECT_EQ(outra->quantidade(), 3);
        EXPECT_EQ(outra->posicao(), 2);
        EXPECT_EQ(outra->campo("CD_HISTORICO").comoTexto(), "C");
        outra->vaiParaPosicao(1);
        EXPECT_EQ(outra->campo("CD_HISTORICO").comoTexto(), "B");
        outra->atualiza();
        EXPECT_EQ(historicos(*outra), caso.depois);
    }
}

namespace {

// One table object under random writes and deletes.
struct CasoAleatorio {
    const char* tabela;
    QStringList indice;
    const char* filtro;
    QStringList campos;  // the fields the steps fill in
    unsigned semente;
};

const QMap<QString, QVariantList>& ValoresPossiveis()
{
    static const QMap<QString, QVariantList> valores{
        {"NR_CPF", {QVariant(), "A", "B", "a", "É", "E", "Ä", "z", QString::fromUtf8("\U0001F600"), "\uFFFD", "AB"}},
        {"NR_ITEM", {"01", "02", "10"}},
        {"CD_HISTORICO", {QVariant(), "A", "B", "é", "1"}},
        {"DT_AQUIS", {QVariant(), QDate(2010, 1, 1), QDate(1999, 12, 31), QDate(2010, 1, 2)}},
        {"VR_ENTRADA_QUANT", {QVariant(), -3, 0, 2, 5, 100}},
        {"VR_ENTRADA_CUSTO", {QVariant(), -1.5, 0.0, 0.1, 2.0, 2.0000001, 1e10}},
        {"NR_ORDEM", {QVariant(), 0, 1, 7}},
        {"CD_ESPECIE", {QVariant(), 1, 3}},
        {"QT_ALIEN", {QVariant(), 5, 20}},
    };
    return valores;
}

void PrintTo(const CasoAleatorio& c, std::ostream* os)
{
    *os << c.tabela << " [" << c.indice.join(", ").toStdString() << "] " << c.filtro;
}

const QStringList kCamposPlani = {"NR_CPF",           "CD_HISTORICO",     "DT_AQUIS",
                                  "VR_ENTRADA_QUANT", "VR_ENTRADA_CUSTO", "NR_ORDEM"};

class GravacaoAleatoria : public DadosStore, public ::testing::WithParamInterface<CasoAleatorio> {
protected:
    void roda(const CasoAleatorio& caso);

private:
    std::unique_ptr<TTabela> abreCaso()
    {
        auto t = abre(caso_->tabela, QString::fromUtf8(caso_->filtro));
        t->defineIndice(caso_->indice);
        return t;
    }
    void preenche(TTabela& t, int quantos);
    void preencheEGrava(TTabela& t, int quantos);
    void passo(TTabela& t, TTabela& outra, int escolha);
    void grava(TTabela& t, int posicaoEdicao);
    void confere(TTabela& t, int posicaoEsperada, qint64 idEsperado);
    qint64 maiorId();
    int sorteia(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador_); }

    const CasoAleatorio* caso_ = nullptr;
    std::mt19937 gerador_;
};

void GravacaoAleatoria::preenche(TTabela& t, int quantos)
{
    for (int i = 0; i < quantos; ++i) {
        const QString campo = caso_->campos[sorteia(int(caso_->campos.size()))];
        const QVariantList valores = ValoresPossiveis().value(campo);
        t.campo(campo).defineValor(valores[sorteia(int(valores.size()))]);
    }
}

// A write the step does not compare: a refused one is dropped.
void GravacaoAleatoria::preencheEGrava(TTabela& t, int quantos)
{
    preenche(t, quantos);
    try {
        t.grava();
    } catch (const ErroBanco&) {
        t.cancela();
    }
}

qint64 GravacaoAleatoria::maiorId()
{
    ConsultaSqlite q = BancoDados::abre(dir())->executa(QStringLiteral("SELECT MAX(rowid) FROM %1").arg(caso_->tabela));
    return q.proxima() ? q.valor(0).toLongLong() : -1;
}

// Where the object stands after a write: on the written row when it passes
// the filter, else on the position the edit had.
void GravacaoAleatoria::grava(TTabela& t, int posicaoEdicao)
{
    const bool inserindo = t.estado() == EstadoTabela::Inserindo;
    const qint64 id = inserindo ? -1 : t.marcador().id;
    try {
        t.grava();
    } catch (const ErroBanco&) {
        // A required field left empty or a repeated key: nothing was written,
        // and the rows are as stale as before.
        t.cancela();
        t.atualiza();
        confere(t, t.posicao(), t.marcador().id);
        return;
    }
    confere(t, posicaoEdicao, inserindo ? maiorId() : id);
}

enum Passo { Insere, Edita, Exclui, MesmoFiltro, OutroObjetoGrava, GravacaoDesfeita };

// After each step but OutroObjetoGrava the object's rows are compared with
// a fresh read; that one is followed by a step that must notice the other
// object's write.
void GravacaoAleatoria::passo(TTabela& t, TTabela& outra, int escolha)
{
    if (t.vazia() && escolha != OutroObjetoGrava && escolha != MesmoFiltro)
        escolha = Insere;
    switch (escolha) {
    case Insere: {  // before the current row or at the end
        const bool noFim = sorteia(2) == 0;
        const int posicao = noFim ? t.quantidade() : std::max(t.posicao(), 0);
        noFim ? t.acrescenta() : t.insere();
        preenche(t, 1 + sorteia(int(caso_->campos.size())));
        grava(t, posicao);
        break;
    }
    case Edita: {  // often of an index or filter field
        t.vaiParaPosicao(sorteia(t.quantidade()));
        const int posicao = t.posicao();
        t.edita();
        preenche(t, 1 + sorteia(3));
        grava(t, posicao);
        break;
    }
    case Exclui: {
        t.vaiParaPosicao(sorteia(t.quantidade()));
        const int posicao = t.posicao();
        t.exclui();
        confere(t, posicao, -1);
        break;
    }
    case MesmoFiltro: {
        const int posicao = t.posicao();
        t.defineFiltro(t.filtro());
        confere(t, t.filtrado() ? 0 : posicao, -1);
        break;
    }
    case OutroObjetoGrava: {
        outra.acrescenta();
        preencheEGrava(outra, 3);
        // Setting the filter again reads only while the filter is on.
        passo(t, outra, sorteia(t.filtrado() ? MesmoFiltro + 1 : Exclui + 1));
        break;
    }
    case GravacaoDesfeita: {  // the next move reads again
        {
            Transacao desfeita(dir());
            t.edita();
            preencheEGrava(t, 2);
        }
        t.primeiro();
        confere(t, 0, -1);
        break;
    }
    }
}

// The object's rows, in order, and its current row against a fresh read.
void GravacaoAleatoria::confere(TTabela& t, int posicaoEsperada, qint64 idEsperado)
{
    auto fresca = abreCaso();
    ASSERT_EQ(t.quantidade(), fresca->quantidade());
    int esperada = fresca->vazia() ? -1 : std::clamp(posicaoEsperada, 0, fresca->quantidade() - 1);
    for (int i = 0; i < fresca->quantidade(); ++i) {
        fresca->vaiParaPosicao(i);
        if (fresca->marcador().id == idEsperado)
            esperada = i;
    }
    ASSERT_EQ(t.posicao(), esperada);
    const int atual = t.posicao();
    for (int i = 0; i < fresca->quantidade(); ++i) {
        t.vaiParaPosicao(i);
        fresca->vaiParaPosicao(i);
        SCOPED_TRACE(i);
        ASSERT_EQ(t.marcador().id, fresca->marcador().id);
        for (TCampo* c : fresca->campos())
            ASSERT_EQ(t.campo(c->nome()).valor(), c->valor()) << c->nome().toStdString();
    }
    if (atual >= 0)
        t.vaiParaPosicao(atual);
}

void GravacaoAleatoria::roda(const CasoAleatorio& caso)
{
    caso_ = &caso;
    gerador_.seed(caso.semente);
    // Rows the program would not write itself, stored in other classes than
    // their columns' own: an empty text, a real in an integer column, a text
    // in a real one.
    if (QString(caso.tabela) == "GC_PLANI") {
        executaSql(dir(),
                   "INSERT INTO GC_PLANI (NR_CPF, CD_HISTORICO, VR_ENTRADA_QUANT, VR_ENTRADA_CUSTO) "
                   "VALUES ('A', '', 2.5, 'abc'), ('', 'B', 2, 2), (NULL, 'é', 3, '')");
    }
    Transacao transacao(dir());  // keeps the many small commits off the disk
    auto t = abreCaso();
    auto outra = abre(caso.tabela);
    for (int i = 0; i < 300 && !HasFatalFailure(); ++i) {
        SCOPED_TRACE("passo " + std::to_string(i));
        // Writes and edits weigh most: they are what moves rows around.
        static const int kPassos[] = {Insere, Insere,      Insere,           Edita,           Edita, Edita,
                                      Exclui, MesmoFiltro, OutroObjetoGrava, GravacaoDesfeita};
        passo(*t, *outra, kPassos[sorteia(int(std::size(kPassos)))]);
    }
}

}  // namespace

TEST_P(GravacaoAleatoria, LinhasIguaisAsDeUmaLeituraCompleta) { roda(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoAleatoria,
    ::testing::Values(
        CasoAleatorio{"GC_PLANI", {}, "", kCamposPlani, 1},
        CasoAleatorio{"GC_PLANI", {"DT_AQUIS"}, "NR_CPF = 'A'", kCamposPlani, 2},
        CasoAleatorio{"GC_PLANI", {"VR_ENTRADA_CUSTO", "CD_HISTORICO"}, "VR_ENTRADA_QUANT >= 2", kCamposPlani, 3},
        CasoAleatorio{"GC_PLANI", {"NR_CPF", "VR_ENTRADA_QUANT"}, "CD_HISTORICO <> 'B'", kCamposPlani, 4},
        CasoAleatorio{"GC_PLANI",
                      {"CD_HISTORICO", "DT_AQUIS", "VR_ENTRADA_QUANT"},
                      "NR_CPF > 'A' AND DT_AQUIS <= '31/12/2009'",
                      kCamposPlani,
                      5},
        CasoAleatorio{"GC_QUOTA", {}, "NR_CPF = 'A'", {"NR_CPF", "NR_ITEM", "NR_ORDEM", "CD_ESPECIE", "QT_ALIEN"}, 6}));
