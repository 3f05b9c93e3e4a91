/*
 * Tests the helpers that delete or renumber one item's rows. FiltroDoItem builds a row filter from
 * a table name, CPF, nature and item, and ExcluiLinhasItem and RenumeraLinhasItem apply that
 * filter to an open table. The fixture seeds GC_APURA, GC_ALIEN and GC_REFORMA with rows under
 * several natures and items. Its chaves helper reads a table back as nature/item keys, so each
 * test can compare what survived. Renumbering is checked to move every row of the item or none of
 * them.
 */
#include "DadosStore.h"

#include "shell/Erros.h"
#include "store/ErroBanco.h"
#include "store/FiltroContribuinte.h"
#include "store/LinhasItem.h"

namespace {

const QString kCpf = "11144477735";

}  // namespace

// The table name is matched ignoring case, surrounding blanks and a trailing .db. GC_APURA and
// GC_ALIEN also filter on nature, while the other known tables filter only on CPF and item. Names
// that only resemble a known table, such as GC_PLAN or GC_PLANI_, fall into the nature-filtering
// case.
TEST(LinhasItem, FiltroPeloNomeDaTabela)
{
    struct Caso {
        const char* tabela;
        const char* filtro;
    };
    const Caso casos[] = {
        {"GC_APURA.DB", "NR_CPF = '1' AND CD_NATUR = '2' AND NR_ITEM = '03'"},
        {"gc_alien", "NR_CPF = '1' AND CD_NATUR = '2' AND NR_ITEM = '03'"},
        {"Gc_reforma.db", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"GC_REDUC", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"Gc_quota.db", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"GC_IMOVE.DB", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"gc_bmove", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"GC_PARTI", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"GC_PLANI.db", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {" gc_plani.DB ", "NR_CPF = '1' AND NR_ITEM = '03'"},
        {"GC_PLAN", "NR_CPF = '1' AND CD_NATUR = '2' AND NR_ITEM = '03'"},
        {"GC_PLANI_", "NR_CPF = '1' AND CD_NATUR = '2' AND NR_ITEM = '03'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FiltroDoItem(c.tabela, "1", "2", "03").texto(), c.filtro) << c.tabela;
}

class LinhasItemTabelas : public DadosStore {
protected:
    // Rows of item 01 under natures 1 and 2, and of item 02 under nature 1.
    void SetUp() override
    {
        DadosStore::SetUp();
        // Each pair adds one GC_APURA row and two GC_ALIEN rows (months 01 and 02), so GC_ALIEN
        // holds six rows.
        for (auto [natureza, item] : {std::pair{"1", "01"}, {"2", "01"}, {"1", "02"}}) {
            insere("GC_APURA", {{"NR_CPF", kCpf}, {"CD_NATUR", natureza}, {"NR_ITEM", item}});
            for (const char* mes : {"01", "02"})
                insere("GC_ALIEN", {{"NR_CPF", kCpf}, {"CD_NATUR", natureza}, {"NR_ITEM", item}, {"NR_MES", mes}});
        }
        // GC_REFORMA has no nature column, and item 01 appears twice, so deleting it must remove
        // both rows.
        for (const char* item : {"01", "01", "02"})
            insere("GC_REFORMA", {{"NR_CPF", kCpf}, {"NR_ITEM", item}, {"NR_ANO", "2005"}, {"NR_MES", "03"}});
    }

    // Reads every row of a freshly opened table as "nature/item", or as just the item when the
    // table has no CD_NATUR field.
    QStringList chaves(const QString& tabela)
    {
        auto t = abre(tabela);
        QStringList r;
        for (t->primeiro(); !t->fim(); t->proximo()) {
            // procuraCampo gives null for a field the table lacks, which is how GC_REFORMA rows
            // come out as the bare item.
            const TCampo* natureza = t->procuraCampo("CD_NATUR");
            r << (natureza ? natureza->comoTexto() + "/" : QString()) + t->campo("NR_ITEM").comoTexto();
        }
        return r;
    }
};

TEST_F(LinhasItemTabelas, ExcluiSoAsLinhasDoItem)
{
    auto apura = abre("GC_APURA");
    ExcluiLinhasItem(*apura, kCpf, "1", "01");
    // The table is left filtered to the deleted item, so it reads as empty. chaves opens a
    // separate table to see what remains.
    EXPECT_EQ(apura->filtro(), "NR_CPF = '" + kCpf + "' AND CD_NATUR = '1' AND NR_ITEM = '01'");
    EXPECT_TRUE(apura->vazia());
    EXPECT_EQ(chaves("GC_APURA"), QStringList({"1/02", "2/01"}));

    auto alien = abre("GC_ALIEN");
    ExcluiLinhasItem(*alien, kCpf, "2", "01");
    // Only nature 2, item 01 goes, with both its months. Nature 1 keeps two months for each of its
    // items.
    EXPECT_EQ(chaves("GC_ALIEN"), QStringList({"1/01", "1/01", "1/02", "1/02"}));

    // GC_REFORMA has no nature: whatever nature is passed, the item goes.
    auto reforma = abre("Gc_reforma.db");
    ExcluiLinhasItem(*reforma, kCpf, "1", "01");
    EXPECT_FALSE(reforma->filtro().contains("CD_NATUR"));
    EXPECT_EQ(chaves("GC_REFORMA"), QStringList({"02"}));
}

TEST_F(LinhasItemTabelas, RenumeraItemSemConflito)
{
    auto apura = abre("GC_APURA");
    ExcluiLinhasItem(*apura, kCpf, "1", "01");
    // Item 02 of nature 1 becomes 01 only after the old 01 is gone, so no key collides. Nature 2's
    // item 01 is untouched.
    RenumeraLinhasItem(*apura, kCpf, "1", "02", "01");
    EXPECT_TRUE(apura->vazia()) << "left filtered to the old number";
    EXPECT_EQ(chaves("GC_APURA"), QStringList({"1/01", "2/01"}));

    auto reforma = abre("GC_REFORMA");
    // A blank nature works here because the GC_REFORMA filter ignores nature. Both 01 rows go, and
    // the single 02 becomes 01.
    ExcluiLinhasItem(*reforma, kCpf, " ", "01");
    RenumeraLinhasItem(*reforma, kCpf, " ", "02", "01");
    EXPECT_EQ(chaves("GC_REFORMA"), QStringList({"01"}));
}

TEST_F(LinhasItemTabelas, RenumerarSemLinhasNaoMudaNada)
{
    auto apura = abre("GC_APURA");
    // Renumbering an item that has no rows, or renumbering an item to its own number, leaves the
    // seeded rows as they were.
    RenumeraLinhasItem(*apura, kCpf, "1", "07", "03");
    RenumeraLinhasItem(*apura, kCpf, "1", "02", "02");
    EXPECT_EQ(chaves("GC_APURA"), QStringList({"1/01", "1/02", "2/01"}));
}

TEST_F(LinhasItemTabelas, RenumeraTudoOuNada)
{
    insere("GC_ALIEN", {{"NR_CPF", kCpf}, {"CD_NATUR", "1"}, {"NR_ITEM", "03"}, {"NR_MES", "02"}});
    auto alien = abre("GC_ALIEN");
    // Month 01 of item 02 moves, month 02 collides with the row just added.
    EXPECT_THROW(RenumeraLinhasItem(*alien, kCpf, "1", "02", "03"), ErroBanco);
    // After the failure no row has moved, not even month 01 of item 02, which would not have
    // collided on its own.
    EXPECT_EQ(chaves("GC_ALIEN"), QStringList({"1/01", "1/01", "1/02", "1/02", "1/03", "2/01", "2/01"}));
}
