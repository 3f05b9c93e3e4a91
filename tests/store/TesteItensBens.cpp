// Asset items: the lowest free number and the limit of 99 per kind, the key
// and answers of a new item, and the deletion that moves the last item,
// with its rows and its stored results, into the gap — all or nothing.
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "OutraConexao.h"
#include "engine/Bens.h"
#include "engine/ExclusaoItem.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The taxpayer whose items each test numbers, moves and deletes; kOutroCpf is a second taxpayer
// whose rows must come out of every test unchanged.
const QString kCpf = QStringLiteral("11144477735");
const QString kOutroCpf = QStringLiteral("52998224725");

// The rows of each item carry the item's number in a value of their own
// (the number times `escala`), so where a row ends up tells which item it
// came from.
struct TabelaMarcada {
    const char* tabela;
    const char* campo;
    // The divisor that turns the stored field back into the item number: insereItemCompleto gives
    // item n a sale value of 100000 × n, so a GC_APURA VR_ALIEN of 300000 reads back as marker 3.
    double escala;
};

// Tables checked for a real-estate item: the item table itself first, then the tables whose rows
// must follow the item when it is renumbered.
const QList<TabelaMarcada> kImovel = {{"GC_IMOVE", "TX_BEM", 1},
                                      {"GC_APURA", "VR_ALIEN", 100000},
                                      {"GC_REDUC", "VR_PARCELA", 1},
                                      {"GC_REFORMA", "VR_PARCELA", 1},
                                      {"GC_ALIEN", "VR_RECEB", 1}};
const QList<TabelaMarcada> kMovel = {{"GC_BMOVE", "TX_BEM", 1},
                                     {"GC_APURA", "VR_ALIEN", 100000},
                                     {"GC_ALIEN", "VR_RECEB", 1}};
const QList<TabelaMarcada> kParticipacao = {{"GC_PARTI", "NM_SOC", 1},
                                            {"GC_PLANI", "VR_ENTRADA_QUANT", 1},
                                            {"GC_QUOTA", "QT_ALIEN", 1},
                                            {"GC_ALIEN", "VR_RECEB", 1}};

const QList<TabelaMarcada>& tabelasDaNatureza(const QString& natureza)
{
    // Any kind other than "1" or "2", such as "3", is taken as participations.
    return natureza == "1" ? kImovel : natureza == "2" ? kMovel : kParticipacao;
}

// Item n of the kind: a sale with a gain of its own, and one row of every
// dependent table marked n.
void insereItemCompleto(const QString& cpf, const QString& natureza, int n)
{
    const QString item = NumeroItem(n);
    const QString descricao = QString::number(n);
    // Only VR_ALIEN and the description grow with n; VR_PAGO is the same for every item.
    const QVariantMap venda = {{"VR_ALIEN", 100000.0 * n}, {"VR_PAGO", 40000.0}, {"TX_BEM", descricao}};
    if (natureza == "1") {
        InsereImovel(cpf, item, venda);
        // Reductions and reforms are inserted only for real estate, matching the tables listed in
        // kImovel.
        InsereLinha("GC_REDUC", {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"NR_ANO", "1990"}, {"VR_PARCELA", n}});
        InsereLinha("GC_REFORMA",
                    {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"NR_ANO", "2000"}, {"NR_MES", "01"}, {"VR_PARCELA", n}});
    } else if (natureza == "2") {
        InsereMovel(cpf, item, venda);
    } else {
        InsereParticipacao(cpf, item, {{"NM_SOC", descricao}, {"VR_ALIEN", 100000.0 * n}});
        // GC_PLANI and GC_QUOTA carry the marker in their quantity fields, as listed in
        // kParticipacao.
        InsereLinha("GC_PLANI", {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"CD_ESPECIE", 1}, {"VR_ENTRADA_QUANT", n}});
        InsereLinha("GC_QUOTA", {{"NR_CPF", cpf}, {"NR_ITEM", item}, {"CD_ESPECIE", 1}, {"QT_ALIEN", n}});
    }
    // The receipt row also records the kind, because two kinds can both have an item with the same
    // number.
    InsereLinha("GC_ALIEN",
                {{"NR_CPF", cpf}, {"CD_NATUR", natureza}, {"NR_ITEM", item}, {"NR_MES", "05"}, {"VR_RECEB", n}});
}

// "item=marker" for every row of the taxpayer in the table (of the nature
// where the table has one), sorted.
QStringList marcas(const QString& cpf, const QString& natureza, const TabelaMarcada& t)
{
    TTabela tabela;
    tabela.defineDiretorio(DiretorioDados());
    tabela.defineNomeTabela(t.tabela);
    tabela.abre();
    FiltroTabela filtro = FiltroDoContribuinte(cpf);
    // The kind filter is added only where the table has a CD_NATUR field, so item tables are
    // filtered by taxpayer alone.
    if (tabela.procuraCampo("CD_NATUR"))
        filtro = filtro.com("CD_NATUR", "=", natureza);
    FiltraTabela(tabela, filtro);
    QStringList r;
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo()) {
        // The field is read as text, divided by the scale and rounded, so a stored 200000.0 in
        // GC_APURA becomes marker 2.
        const int marca = qRound(tabela.campo(t.campo).comoTexto().toDouble() / t.escala);
        r << tabela.campo("NR_ITEM").comoTexto() + "=" + QString::number(marca);
    }
    // Sorting lets the snapshot be compared regardless of the order in which the table returns
    // rows.
    r.sort();
    return r;
}

// The markers of every table of the kind.
std::map<QString, QStringList> retrato(const QString& cpf, const QString& natureza)
{
    std::map<QString, QStringList> r;
    // One entry per table of the kind, keyed by table name, so a mismatch report names the table.
    for (const TabelaMarcada& t : tabelasDaNatureza(natureza))
        r[t.tabela] = marcas(cpf, natureza, t);
    return r;
}

// "01=1", "02=3" for the expected item → marker pairs.
QStringList esperado(const QList<int>& marcadores)
{
    QStringList r;
    for (int i = 0; i < marcadores.size(); ++i)
        r << NumeroItem(i + 1) + "=" + QString::number(marcadores[i]);
    return r;
}

TBens* colecaoDaNatureza(const QString& natureza)
{
    // The cast picks the common base of the three collections; these tests call it only after
    // CriaBens.
    return natureza == "1" ? static_cast<TBens*>(Imoveis.get())
        : natureza == "2"  ? static_cast<TBens*>(Moveis.get())
                           : static_cast<TBens*>(Participacoes.get());
}

bool mesmoTransporte(const TransporteItem& a, const TransporteItem& b)
{
    // Two results count as equal only when all four values match; a default TransporteItem stands
    // for an empty slot.
    return a.Isento == b.Isento && a.Tributavel == b.Tributavel && a.ImpostoPago == b.ImpostoPago &&
        a.ImpostoDevido == b.ImpostoDevido;
}

class ItensBens : public ::testing::Test {
protected:
    std::unique_ptr<TTabela> tabelaItens(const QString& nomeObjeto, const QString& tabela, const QString& cpf)
    {
        // The object name is passed through because, as ChaveERespostasDoNovoItem shows, it
        // decides which answers a new item gets.
        auto t = std::make_unique<TTabela>(nomeObjeto);
        t->defineDiretorio(DiretorioDados());
        t->defineNomeTabela(tabela);
        // Ordered by taxpayer, then item, and filtered to one taxpayer before it is returned.
        t->defineIndice({"NR_CPF", "NR_ITEM"});
        t->abre();
        FiltraContribuinte(*t, cpf);
        return t;
    }

    DiretorioTeste dir_;
    // Records every message box shown, so the tests can require that none appeared or check the
    // exact text.
    MensagensGravadas mensagens_;
};

}  // namespace

TEST_F(ItensBens, NovoItemTomaOMenorNumeroLivre)
{
    struct Caso {
        const char* nome;
        QList<int> existentes;
        int esperado;
    };
    // The expected number is the lowest one not in use, not the highest plus one: {5} gives 1, and
    // 1 to 98 gives 99.
    const Caso casos[] = {
        {"nenhum item", {}, 1},
        {"01 e 03: o buraco", {1, 3}, 2},
        {"01 a 03", {1, 2, 3}, 4},
        {"só 05", {5}, 1},
        {"98 itens",
         [] {
             QList<int> l;
             for (int i = 1; i <= 98; ++i)
                 l << i;
             return l;
         }(),
         99},
    };
    for (const Caso& c : casos) {
        DiretorioTeste dir;
        for (int n : c.existentes)
            InsereLinha("GC_BMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", NumeroItem(n)}});
        // Items of another taxpayer do not take numbers.
        InsereLinha("GC_BMOVE", {{"NR_CPF", kOutroCpf}, {"NR_ITEM", NumeroItem(c.esperado)}});
        auto t = tabelaItens("TbGc_bmove", "GC_BMOVE", kCpf);
        EXPECT_EQ(ProximoNumeroItem(*t), c.esperado) << c.nome;
        t->acrescenta();
        QString item;
        // NumeraNovoItem stores the key in the new row and also returns the item number through
        // item.
        NumeraNovoItem(*t, kCpf, item);
        EXPECT_EQ(item, NumeroItem(c.esperado)) << c.nome;
        t->grava();
    }
    EXPECT_TRUE(mensagens_.mostradas.isEmpty());
}

TEST_F(ItensBens, LimiteDe99PorTipo)
{
    // Ninety-nine items fill the kind, so asking for another number must fail.
    for (int n = 1; n <= 99; ++n)
        InsereLinha("GC_IMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", NumeroItem(n)}});
    auto imoveis = tabelaItens("TbGc_imove", "GC_IMOVE", kCpf);
    const QString texto = QString::fromUtf8(kTextoLimiteItens);
    try {
        ProximoNumeroItem(*imoveis);
        ADD_FAILURE() << "o centésimo item foi aceito";
    } catch (const ErroZelt& e) {
        // The error carries the same text that was shown in the box.
        EXPECT_EQ(e.texto(), texto);
    }
    // Shown once in a box before the error carries it on.
    ASSERT_EQ(mensagens_.textos(), QStringList{texto});
    // Nothing was kept for a new row.
    imoveis->acrescenta();
    QString item;
    // Numbering the pending row fails the same way, so no number is left behind for it.
    EXPECT_THROW(NumeraNovoItem(*imoveis, kCpf, item), ErroZelt);
    imoveis->cancela();

    // The other kinds, and the same kind of another taxpayer, still take items.
    auto moveis = tabelaItens("TbGc_bmove", "GC_BMOVE", kCpf);
    EXPECT_EQ(ProximoNumeroItem(*moveis), 1);
    auto outro = tabelaItens("TbGc_imove", "GC_IMOVE", kOutroCpf);
    EXPECT_EQ(ProximoNumeroItem(*outro), 1);
}

TEST_F(ItensBens, ChaveERespostasDoNovoItem)
{
    struct Caso {
        const char* objeto;
        const char* tabela;
        QMap<QString, QString> esperados;
    };
    // Each object name maps to the answers expected in a new row; an empty text means the field
    // was left unset.
    const Caso casos[] = {
        {"TbGc_imove",
         "GC_IMOVE",
         {{"IN_P1", "N"},
          {"IN_P2", "N"},
          {"IN_OUTRIMO", "S"},
          {"IN_OUTRALI", "S"},
          {"IN_PRAZO", ""},
          {"IN_BAIXO", ""}}},
        // The object name decides, in any case.
        {"tbgc_IMOVE", "GC_IMOVE", {{"IN_P1", "N"}, {"IN_OUTRALI", "S"}}},
        // A real-estate table under another object name gets only its key.
        {"TabelaItens", "GC_IMOVE", {{"IN_P1", ""}, {"IN_OUTRIMO", ""}}},
        {"TbGc_bmove", "GC_BMOVE", {{"IN_PRAZO", ""}, {"IN_BAIXO", ""}}},
        {"TbGc_parti", "GC_PARTI", {{"IN_PRAZO", ""}, {"IN_ESPECIE", ""}}},
    };
    for (const Caso& c : casos) {
        auto t = tabelaItens(c.objeto, c.tabela, kCpf);
        // As in the first test, the number is requested before the row is appended and numbered.
        ProximoNumeroItem(*t);
        t->acrescenta();
        QString item;
        NumeraNovoItem(*t, kCpf, item);
        t->grava();
        EXPECT_EQ(t->campo("NR_CPF").comoTexto(), kCpf) << c.objeto;
        EXPECT_EQ(t->campo("NR_ITEM").comoTexto(), item) << c.objeto;
        for (auto it = c.esperados.cbegin(); it != c.esperados.cend(); ++it)
            EXPECT_EQ(t->campo(it.key()).comoTexto(), it.value()) << c.objeto << " " << it.key().toStdString();
    }
}

TEST_F(ItensBens, ExclusaoMoveOUltimoParaOBuraco)
{
    struct Caso {
        const char* nome;
        const char* natureza;
        int itens;
        const char* excluido;
        QList<int> restam;  // the marker of the item now numbered 01, 02...
        bool excluiu;
    };
    const Caso casos[] = {
        {"imóvel: o do meio", "1", 3, "02", {1, 3}, true},
        {"imóvel: o último", "1", 3, "03", {1, 2}, true},
        {"imóvel: o primeiro", "1", 3, "01", {3, 2}, true},
        {"imóvel: o único", "1", 1, "01", {}, true},
        {"imóvel: um que não existe", "1", 3, "07", {1, 2, 3}, false},
        {"móvel: o do meio", "2", 3, "02", {1, 3}, true},
        {"móvel: o último", "2", 3, "03", {1, 2}, true},
        {"participação: o do meio", "3", 3, "02", {1, 3}, true},
        {"participação: o primeiro", "3", 3, "01", {3, 2}, true},
        {"participação: o último", "3", 3, "03", {1, 2}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DiretorioTeste dir;
        const QString natureza = c.natureza;
        for (int n = 1; n <= c.itens; ++n)
            insereItemCompleto(kCpf, natureza, n);
        // The same numbers of another taxpayer and of another kind stay put.
        const QString outraNatureza = natureza == "1" ? "2" : "1";
        for (int n = 1; n <= 3; ++n) {
            insereItemCompleto(kOutroCpf, natureza, n);
            insereItemCompleto(kCpf, outraNatureza, n);
        }
        const auto outroAntes = retrato(kOutroCpf, natureza);
        const auto outraNaturezaAntes = retrato(kCpf, outraNatureza);

        CriaBens(kCpf);
        TBens* colecao = colecaoDaNatureza(natureza);
        // Four slots so items 1 to 3 can be indexed by their own number; slot 0 is never used.
        TransporteItem antes[4];
        for (int n = 1; n <= 3; ++n)
            antes[n] = colecao->ObtemTransporte(n);

        // false: no confirmation is asked; NaoNaConfirmacaoNaoMudaNada passes true and gets a
        // question box.
        EXPECT_EQ(ExcluiItem(kCpf, natureza, c.excluido, colecao, false), c.excluiu);

        for (const auto& [tabela, linhas] : retrato(kCpf, natureza))
            EXPECT_EQ(linhas, esperado(c.restam)) << tabela.toStdString();
        EXPECT_EQ(retrato(kOutroCpf, natureza), outroAntes);
        EXPECT_EQ(retrato(kCpf, outraNatureza), outraNaturezaAntes);
        // The stored results went with the rows; the freed last slot is empty.
        for (int n = 1; n <= 3; ++n) {
            const TransporteItem agora = colecao->ObtemTransporte(n);
            if (n <= c.restam.size())
                EXPECT_TRUE(mesmoTransporte(agora, antes[c.restam[n - 1]])) << "item " << n;
            else
                EXPECT_TRUE(mesmoTransporte(agora, {})) << "item " << n;
        }
        EXPECT_TRUE(mensagens_.mostradas.isEmpty());
        // The collections are released before the next case builds its own directory and items.
        LiberaBens();
    }
}

// Without this the table above could pass with every transport at zero.
TEST_F(ItensBens, ItensDoRetratoTemResultadosDistintos)
{
    for (const char* natureza : {"1", "2", "3"}) {
        DiretorioTeste dir;
        for (int n = 1; n <= 3; ++n)
            insereItemCompleto(kCpf, natureza, n);
        CriaBens(kCpf);
        TBens* colecao = colecaoDaNatureza(natureza);
        // Items 2 and 3 are the ones that trade places in the deletion test, so their results must
        // differ for that test to mean anything.
        EXPECT_FALSE(mesmoTransporte(colecao->ObtemTransporte(2), colecao->ObtemTransporte(3))) << natureza;
        LiberaBens();
    }
}

TEST_F(ItensBens, NaoNaConfirmacaoNaoMudaNada)
{
    for (int n = 1; n <= 3; ++n)
        insereItemCompleto(kCpf, "1", n);
    const auto antes = retrato(kCpf, "1");
    CriaBens(kCpf);
    const TransporteItem segundo = Imoveis->ObtemTransporte(2);
    auto lista = tabelaItens("tbgc_imove", "GC_IMOVE", kCpf);

    // The answer is set before the call, so the question box receives No.
    mensagens_.responde(BotaoNao);
    EXPECT_FALSE(ExcluiItem(kCpf, "1", "02", Imoveis.get(), true, lista.get()));
    ASSERT_EQ(mensagens_.textos(), QStringList{QString::fromUtf8(kPerguntaExclusaoItem)});
    EXPECT_EQ(mensagens_.mostradas.first().tipo, TipoCaixa::Pergunta);
    // The question must offer both Yes and No.
    EXPECT_EQ(mensagens_.mostradas.first().botoes & (BotaoSim | BotaoNao), BotaoSim | BotaoNao);
    EXPECT_EQ(retrato(kCpf, "1"), antes);
    EXPECT_TRUE(mesmoTransporte(Imoveis->ObtemTransporte(2), segundo));

    // Yes goes ahead, and the list table shows the result from its first row.
    mensagens_.responde(BotaoSim);
    EXPECT_TRUE(ExcluiItem(kCpf, "1", "02", Imoveis.get(), true, lista.get()));
    // Three items minus the deleted one.
    EXPECT_EQ(lista->quantidade(), 2);
    EXPECT_EQ(lista->posicao(), 0);
    // The list table's controls must not stay suspended once the deletion ends.
    EXPECT_FALSE(lista->controlesSuspensos());
}

TEST_F(ItensBens, FalhaNoMeioDeixaTudoComoEstava)
{
    // Deleting 02 works up to the move of item 03's receipts, which fails.
    struct Caso {
        const char* natureza;
        const char* gatilho;
    };
    const Caso casos[] = {
        {"1", "CREATE TRIGGER falha BEFORE UPDATE ON GC_ALIEN BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"},
        {"3",
         "CREATE TRIGGER falha BEFORE DELETE ON GC_PARTI WHEN old.NR_ITEM = '03' "
         "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.natureza);
        DiretorioTeste dir;
        for (int n = 1; n <= 3; ++n)
            insereItemCompleto(kCpf, c.natureza, n);
        const auto antes = retrato(kCpf, c.natureza);
        CriaBens(kCpf);
        TBens* colecao = colecaoDaNatureza(c.natureza);
        const TransporteItem segundo = colecao->ObtemTransporte(2);
        // The empty result means the trigger was created on its own connection.
        ASSERT_EQ(ExecutaEmOutraConexao(DiretorioDados(), c.gatilho), QString());

        // The failure comes out as ErroZelt, and the snapshot taken afterward must still match the
        // one from before, so every row change made up to that step was undone.
        EXPECT_THROW(ExcluiItem(kCpf, c.natureza, "02", colecao, false), ErroZelt);
        EXPECT_EQ(retrato(kCpf, c.natureza), antes);
        // The stored results of item 02 are also left as they were.
        EXPECT_TRUE(mesmoTransporte(colecao->ObtemTransporte(2), segundo));
        LiberaBens();
    }
}
