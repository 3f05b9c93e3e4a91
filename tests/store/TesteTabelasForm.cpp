/*
 * Tests the form-level table helpers on TTabela objects hung under a QObject called `form`:
 * ProcuraTabela finds a table by object name among all descendants, AbreTabelasEditor opens them,
 * GravaTabelasForm posts pending rows and FechaTabelasForm closes them. The fixture gets the store
 * directory and SQL helpers (dir, executaSql, coluna) from DadosStore, and MensagensGravadas
 * records the messages shown so the tests can assert on their text.
 */
#include "DadosStore.h"

#include "MensagensGravadas.h"
#include "shell/Erros.h"
#include "store/TabelasForm.h"

class TabelasForm : public DadosStore {
protected:
    // The object name is what ProcuraTabela matches; the table name is set separately. Parenting
    // to `form` makes the table reachable from it and deletes it with the fixture.
    TTabela* cria(const QString& nomeObjeto, const QString& tabela)
    {
        auto* t = new TTabela(nomeObjeto, &form);
        t->defineNomeTabela(tabela);
        return t;
    }

    // Declared before `form`, so it is destroyed after `form` and the tables it owns.
    MensagensGravadas mensagens;
    QObject form;
};

TEST_F(TabelasForm, ProcuraSemDiferencaDeCaixa)
{
    TTabela* lista = cria("tbgc_imove", "GC_IMOVE");
    EXPECT_EQ(ProcuraTabela(&form, "tbgc_imove"), lista);
    EXPECT_EQ(ProcuraTabela(&form, "TbGc_imove"), lista);
    // Differs in letters, not just case, so no table matches.
    EXPECT_EQ(ProcuraTabela(&form, "TbGc_bmove"), nullptr);
}

// Tables under other objects count too; the name as spelled comes first,
// then the first table in the tree's order whatever the case.
TEST_F(TabelasForm, ProcuraNosObjetosFilhos)
{
    auto* grupo = new QObject(&form);
    // Sits one level deeper and has no table name; grupo is created first, so it comes first in
    // the tree.
    auto* funda = new TTabela("TBGC_ALIEN", grupo);
    TTabela* rasa = cria("tbgc_alien", "GC_ALIEN");
    TTabela* exata = cria("TbGc_Alien", "GC_ALIEN");
    // An exact spelling wins even though two earlier tables match ignoring case.
    EXPECT_EQ(ProcuraTabela(&form, "TbGc_Alien"), exata);
    EXPECT_EQ(ProcuraTabela(&form, "tbgc_alien"), rasa);
    EXPECT_EQ(ProcuraTabela(&form, "tbGC_alien"), funda);
    // A search from grupo sees only its own subtree.
    EXPECT_EQ(ProcuraTabela(grupo, "tbgc_ALIEN"), funda);
    EXPECT_EQ(ProcuraTabela(grupo, "TbGc_apura"), nullptr);
}

TEST_F(TabelasForm, EditorSemUmaTabelaAbreAsOutrasEDevolveFalso)
{
    cria("TbGc_alien", "GC_ALIEN");
    cria("TbGc_bmove", "GC_BMOVE");
    // Fails but shows no message; the tables it finds are still opened on the store directory.
    EXPECT_FALSE(AbreTabelasEditor(&form, 2));
    EXPECT_TRUE(mensagens.mostradas.isEmpty());
    EXPECT_TRUE(ProcuraTabela(&form, "TbGc_alien")->aberta());
    EXPECT_EQ(ProcuraTabela(&form, "TbGc_bmove")->diretorio(), dir());
}

TEST_F(TabelasForm, EditorComTabelaAusenteMostraMensagem94)
{
    // Removing GC_QUOTA makes only the second table fail to open.
    executaSql(dir(), "DROP TABLE GC_QUOTA");
    for (const char* nome : {"TbGc_alien", "TbGc_quota", "TbGc_parti"})
        cria(nome, QString(nome).mid(2).toUpper() + ".DB");
    EXPECT_FALSE(AbreTabelasEditor(&form, 3));
    EXPECT_EQ(mensagens.textos(), QStringList({"Não foi possivel abrir arquivo: GC_QUOTA.DB."}));
    // A failure leaves the tables before it closed as well.
    EXPECT_FALSE(ProcuraTabela(&form, "TbGc_alien")->aberta());
}

TEST_F(TabelasForm, GravaEFechaTodas)
{
    TTabela* bmove = cria("TbGc_bmove", "GC_BMOVE");
    TTabela* apura = cria("TbGc_apura", "GC_APURA");
    for (TTabela* t : {bmove, apura}) {
        t->defineDiretorio(dir());
        t->abre();
    }
    bmove->acrescenta();
    (*bmove)["NR_CPF"].defineTexto("11144477735");
    (*bmove)["NR_ITEM"].defineTexto("01");
    apura->acrescenta();
    (*apura)["NR_CPF"].defineTexto("11144477735");
    (*apura)["CD_NATUR"].defineTexto("2");
    (*apura)["NR_ITEM"].defineTexto("01");
    // Posts both pending appends, leaving each table browsing.
    GravaTabelasForm(&form);
    EXPECT_EQ(bmove->estado(), EstadoTabela::Navegando);
    EXPECT_EQ(apura->estado(), EstadoTabela::Navegando);

    // Same NR_CPF and NR_ITEM as the row already posted in bmove.
    bmove->acrescenta();
    (*bmove)["NR_CPF"].defineTexto("11144477735");
    (*bmove)["NR_ITEM"].defineTexto("01");
    // The failed post throws AbortoSilencioso and shows one message naming the table.
    EXPECT_THROW(GravaTabelasForm(&form), AbortoSilencioso);
    EXPECT_EQ(mensagens.textos(), QStringList({"Não foi possivel abrir arquivo: GC_BMOVE."}));

    // The rejected row is dropped so the tables can be closed.
    bmove->cancela();
    FechaTabelasForm(&form);
    EXPECT_FALSE(bmove->aberta() || apura->aberta());
    // The row apura posted in the first call was stored.
    EXPECT_EQ(coluna("GC_APURA", "CD_NATUR"), QStringList({"2"}));
}
