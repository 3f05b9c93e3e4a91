// The opening of a taxpayer removes the items a crash left half-made, as
// the asset list deletes an item, and keeps every item that is complete or
// was closed once; rows hanging on the items follow their items.
#include "ApoioEstadoItem.h"
#include "DiretorioTeste.h"
#include "MensagensGravadas.h"
#include "editors/AberturaContribuinte.h"
#include "engine/Bens.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kOutroCpf = QStringLiteral("52998224725");

// How an item was left.
enum class Situacao {
    Fechado,            // complete, closed by its editor
    CompletoSemFechar,  // complete, the editor never closed
    IncompletoFechado,  // closed once, without its acquirer now
    Criado,             // as creation writes it, nothing typed
    SemApuracao,        // the item row alone, as creation wrote it before it was one transaction
    Digitando,          // the description and acquirer typed, the dates not yet
};

struct ItemFixo {
    const char* natureza;
    const char* descricao;
    Situacao situacao;
};

QString CampoDescricao(const QString& natureza) { return natureza == "3" ? "NM_SOC" : "TX_BEM"; }

// The rows of one item as the situation leaves them, with a receipt (and a
// reduction or a cost row) tagged with `marca`, so the rows that hang on
// an item can be followed to its number.
void InsereItem(const QString& cpf, const ItemFixo& f, const QString& numero, int marca)
{
    const QString natureza = f.natureza;
    const bool completo = f.situacao == Situacao::Fechado || f.situacao == Situacao::CompletoSemFechar;
    const bool fechado = f.situacao == Situacao::Fechado || f.situacao == Situacao::IncompletoFechado;
    QVariantMap item{{"NR_CPF", cpf}, {"NR_ITEM", numero}};
    if (natureza == "1")
        item.insert({{"IN_P1", "N"}, {"IN_P2", "N"}, {"IN_OUTRIMO", "S"}, {"IN_OUTRALI", "S"}});
    if (f.situacao != Situacao::Criado && f.situacao != Situacao::SemApuracao)
        item.insert(CampoDescricao(natureza), f.descricao);
    if (completo || f.situacao == Situacao::Digitando)
        item.insert("NM_ADQUIR", "JOSE DE SOUZA");
    if (completo)
        item.insert({{"IN_PRAZO", "N"}, {"IN_REFORMA", "N"}, {"NR_SOC", "11222333000181"}, {"DT_ALIEN", "10/05/2010"}});
    if (fechado)
        item.insert({{"IN_FICHAIDENT", "S"}, {"IN_FICHAPRAZO", "N"}});
    if (natureza == "3") {
        for (const char* campo : {"IN_REFORMA"})
            item.remove(campo);
        InsereLinha("GC_PARTI", item);
        InsereLinha("GC_QUOTA", {{"NR_CPF", cpf}, {"NR_ITEM", numero}, {"CD_ESPECIE", 1}, {"QT_ALIEN", marca}});
    } else {
        item.remove("NR_SOC");
        item.remove("DT_ALIEN");
        if (natureza == "2")
            item.remove("IN_REFORMA");
        InsereLinha(TabelaItensDaNatureza(natureza), item);
        QVariantMap apura{{"NR_CPF", cpf}, {"CD_NATUR", natureza}, {"NR_ITEM", numero}};
        if (completo || fechado)
            apura.insert({{"DT_AQUIS", "10/03/2000"}, {"DT_ALIEN", "20/08/2010"}});
        if (f.situacao != Situacao::SemApuracao)
            InsereLinha("GC_APURA", apura);
        if (natureza == "1")
            InsereLinha("GC_REDUC", {{"NR_CPF", cpf}, {"NR_ITEM", numero}, {"NR_ANO", "1990"}, {"VR_PARCELA", marca}});
    }
    InsereLinha("GC_ALIEN",
                {{"NR_CPF", cpf}, {"CD_NATUR", natureza}, {"NR_ITEM", numero}, {"NR_MES", "01"}, {"VR_RECEB", marca}});
}

// The items as listed, numbered in turn within each kind; item i (from 1)
// tags its rows with i.
void InsereItens(const QString& cpf, const QList<ItemFixo>& itens)
{
    QMap<QString, int> ultimos;
    int marca = 0;
    for (const ItemFixo& f : itens)
        InsereItem(cpf, f, NumeroItem(++ultimos[f.natureza]), ++marca);
}

// "descrição/marca do recebimento/marca da outra linha" of each item of
// the kind, in number order; the numbers must run 01..n.
QStringList Itens(const QString& cpf, const QString& natureza)
{
    QStringList r;
    const QString tabela = TabelaItensDaNatureza(natureza);
    const QList<QVariantMap> linhas = LinhasGravadas(tabela, FiltroDoContribuinte(cpf));
    for (int i = 0; i < linhas.size(); ++i) {
        const QString numero = linhas[i].value("NR_ITEM").toString();
        EXPECT_EQ(numero, NumeroItem(i + 1)) << qPrintable(tabela);
        QStringList partes{linhas[i].value(CampoDescricao(natureza)).toString()};
        for (const QVariantMap& receita : LinhasGravadas("GC_ALIEN", FiltroDoItem("GC_ALIEN", cpf, natureza, numero)))
            partes << receita.value("VR_RECEB").toString();
        const QString outra = natureza == "1" ? "GC_REDUC" : natureza == "3" ? "GC_QUOTA" : QString();
        const char* campo = natureza == "1" ? "VR_PARCELA" : "QT_ALIEN";
        if (!outra.isEmpty())
            for (const QVariantMap& l : LinhasGravadas(outra, FiltroDoItem(outra, cpf, natureza, numero)))
                partes << l.value(campo).toString();
        r << partes.join('/');
    }
    return r;
}

// Rows of the taxpayer in a table, whatever item they hang on.
qsizetype Linhas(const QString& tabela, const QString& cpf)
{
    return LinhasGravadas(tabela, FiltroDoContribuinte(cpf)).size();
}

struct CasoAbertura {
    const char* nome;
    QList<ItemFixo> itens;
    int removidos;
    // What stays of each kind, as Itens shows it.
    QStringList imoveis, moveis, participacoes;
};

const CasoAbertura kCasos[] = {
    {"o item sem GC_APURA entre dois completos",
     {{"1", "casa", Situacao::Fechado}, {"1", "", Situacao::SemApuracao}, {"1", "sítio", Situacao::Fechado}},
     1,
     {"casa/1/1", "sítio/3/3"},
     {},
     {}},
    {"recém-criado e a meio da digitação",
     {{"1", "", Situacao::Criado},
      {"1", "loja", Situacao::Fechado},
      {"1", "sala", Situacao::Digitando},
      {"2", "barco", Situacao::Digitando},
      {"2", "carro", Situacao::Fechado},
      {"3", "", Situacao::Criado}},
     4,
     {"loja/2/2"},
     {"carro/5"},
     {}},
    {"completos sem fechar e incompletos já fechados ficam",
     {{"1", "casa", Situacao::CompletoSemFechar},
      {"1", "sala", Situacao::IncompletoFechado},
      {"2", "carro", Situacao::IncompletoFechado},
      {"3", "Fábrica", Situacao::CompletoSemFechar}},
     0,
     {"casa/1/1", "sala/2/2"},
     {"carro/3"},
     {"Fábrica/4/4"}},
    // The highest goes first, so each removal moves an item that stays.
    {"vários inacabados de uma espécie",
     {{"3", "Oficina", Situacao::Digitando},
      {"3", "Fábrica", Situacao::Fechado},
      {"3", "", Situacao::Criado},
      {"3", "Mercado", Situacao::Fechado}},
     2,
     {},
     {},
     {"Mercado/4/4", "Fábrica/2/2"}},
};

class AberturaContribuinte : public testing::TestWithParam<CasoAbertura> {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

TEST_P(AberturaContribuinte, RemoveSoOsInacabados)
{
    const CasoAbertura& c = GetParam();
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereItens(kCpfTeste, c.itens);
    EXPECT_EQ(RemoveItensInacabados(kCpfTeste), c.removidos);
    EXPECT_EQ(Itens(kCpfTeste, "1"), c.imoveis);
    EXPECT_EQ(Itens(kCpfTeste, "2"), c.moveis);
    EXPECT_EQ(Itens(kCpfTeste, "3"), c.participacoes);
    // Nothing of the items that went is left behind.
    const qsizetype itens = c.imoveis.size() + c.moveis.size() + c.participacoes.size();
    EXPECT_EQ(Linhas("GC_ALIEN", kCpfTeste), itens);
    EXPECT_EQ(Linhas("GC_REDUC", kCpfTeste), c.imoveis.size());
    EXPECT_EQ(Linhas("GC_QUOTA", kCpfTeste), c.participacoes.size());
    EXPECT_LE(Linhas("GC_APURA", kCpfTeste), c.imoveis.size() + c.moveis.size());
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, AberturaContribuinte, testing::ValuesIn(kCasos));

TEST_F(AberturaContribuinte, OutroContribuinteEAsColecoes)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereItens(kCpfTeste, {{"2", "carro", Situacao::Fechado}, {"2", "", Situacao::Criado}});
    InsereItens(kOutroCpf, {{"2", "", Situacao::Criado}});
    CriaBens(kCpfTeste);
    PreparaAberturaContribuinte(kCpfTeste);
    EXPECT_EQ(Itens(kCpfTeste, "2"), QStringList{"carro/1"});
    EXPECT_EQ(Linhas("GC_BMOVE", kOutroCpf), 1) << "another taxpayer's item waits for his own opening";
    // The collections computed the item that went: they are built again.
    EXPECT_EQ(Moveis, nullptr);
    // Nothing more to do the next time.
    CriaBens(kCpfTeste);
    EXPECT_EQ(RemoveItensInacabados(kCpfTeste), 0);
    EXPECT_NE(Moveis, nullptr);
}

// Another program holding the tables keeps the items as they are and the
// opening goes on without a word; the next opening removes them.
TEST_F(AberturaContribuinte, TabelasDeOutroProgramaAdiam)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}});
    InsereItens(kCpfTeste, {{"1", "", Situacao::SemApuracao}});
    QProcess outro;
    outro.start(QStringLiteral(ZELT_BIN_DIR "/auxiliar_bloqueio"), {dados.dados(), "GC_IMOVE", "exclusiva", "segura"});
    ASSERT_TRUE(outro.waitForReadyRead(30000));
    ASSERT_EQ(outro.readLine().trimmed(), "aberta");
    EXPECT_NO_THROW(PreparaAberturaContribuinte(kCpfTeste));
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
    outro.closeWriteChannel();
    ASSERT_TRUE(outro.waitForFinished(30000));
    EXPECT_EQ(Linhas("GC_IMOVE", kCpfTeste), 1);
    PreparaAberturaContribuinte(kCpfTeste);
    EXPECT_EQ(Linhas("GC_IMOVE", kCpfTeste), 0);
}

}  // namespace
