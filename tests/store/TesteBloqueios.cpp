/*
 * Checks table locking across processes. Here, auxiliar_bloqueio is a second process that opens
 * one table either shared or exclusive. abreEmOutroProcesso opens and releases at once and returns
 * the exit code (0 when opened, 3 when refused) with the printed text. OutroProcesso holds the
 * table until it is destroyed. Within this process, any mix of shared and exclusive objects on the
 * same table may be opened. Across processes, an exclusive hold blocks every other open, while a
 * shared hold blocks only exclusive ones. The last test shows that AbreTabelasEditor reports the
 * share message and leaves every table of a form closed.
 */
#include "DadosStore.h"

#include "MensagensGravadas.h"
#include "store/ErroBanco.h"
#include "store/TabelasForm.h"

#include <QProcess>

namespace {

const QString kAuxiliar = QStringLiteral(ZELT_BIN_DIR "/auxiliar_bloqueio");

struct Resultado {
    int codigo;
    QString saida;
};

// Opens the table in another process and closes it again.
Resultado abreEmOutroProcesso(const QString& dir, const QString& tabela, bool exclusiva)
{
    // The output is trimmed, so callers compare "aberta" or the bare error text.
    QProcess p;
    p.start(kAuxiliar, {dir, tabela, exclusiva ? "exclusiva" : "compartilhada"});
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

// Keeps a table open in another process while the object lives.
class OutroProcesso {
public:
    OutroProcesso(const QString& dir, const QString& tabela, bool exclusiva)
    {
        // waitForReadyRead returns after the helper's first line, which is either "aberta" or an
        // error; with "segura" the helper then keeps the table open.
        p_.start(kAuxiliar, {dir, tabela, exclusiva ? "exclusiva" : "compartilhada", "segura"});
        p_.waitForReadyRead(30000);
        saida_ = QString::fromUtf8(p_.readAllStandardOutput()).trimmed();
    }
    ~OutroProcesso()
    {
        // Closing the helper's standard input ends its read loop, so it closes the table and
        // exits.
        p_.closeWriteChannel();
        p_.waitForFinished(30000);
    }
    const QString& saida() const { return saida_; }

private:
    QProcess p_;
    QString saida_;
};

}  // namespace

class Bloqueios : public DadosStore {
protected:
    std::unique_ptr<TTabela> abreComo(const QString& tabela, bool exclusiva, const QString& nomeObjeto = {},
                                      QObject* dono = nullptr)
    {
        // Exclusivity must be set before abre, since it decides how the table is locked when it
        // opens.
        auto t = std::make_unique<TTabela>(nomeObjeto, dono);
        t->defineDiretorio(dir());
        t->defineNomeTabela(tabela);
        t->defineExclusiva(exclusiva);
        t->abre();
        return t;
    }
};

TEST_F(Bloqueios, ExclusivaRecusaOutroProcessoMasNaoOMesmo)
{
    auto lista = abreComo("GC_IMOVE", true);
    for (bool exclusiva : {false, true}) {
        // Both a shared and an exclusive open from the other process fail, and the error text
        // contains "busy".
        const Resultado r = abreEmOutroProcesso(dir(), "GC_IMOVE", exclusiva);
        EXPECT_EQ(r.codigo, 3);
        EXPECT_TRUE(r.saida.contains("busy")) << r.saida.toStdString();
    }
    EXPECT_EQ(abreEmOutroProcesso(dir(), "GC_BMOVE", true).codigo, 0) << "other tables stay free";

    // Within the same process, the exclusive hold does not stop a shared or an exclusive open of
    // the same table.
    auto editor = abreComo("GC_IMOVE", false);
    auto outra = abreComo("GC_IMOVE", true);
    EXPECT_TRUE(editor->aberta() && outra->aberta());

    // Still held by the remaining exclusive object, then only read-locked.
    lista->fecha();
    EXPECT_EQ(abreEmOutroProcesso(dir(), "GC_IMOVE", false).codigo, 3);
    outra->fecha();
    EXPECT_EQ(abreEmOutroProcesso(dir(), "GC_IMOVE", false).codigo, 0);
    // Only the shared object is left, so another process can now read the table but not take it
    // exclusively.
    EXPECT_EQ(abreEmOutroProcesso(dir(), "GC_IMOVE", true).codigo, 3);
    editor->fecha();
    EXPECT_EQ(abreEmOutroProcesso(dir(), "GC_IMOVE", true).codigo, 0);
}

TEST_F(Bloqueios, AberturaNormalConvive)
{
    // The other process holds the table shared; a shared open here works alongside it, but an
    // exclusive one fails.
    OutroProcesso outro(dir(), "GC_APURA", false);
    ASSERT_EQ(outro.saida(), "aberta");
    auto leitura = abreComo("GC_APURA", false);
    EXPECT_TRUE(leitura->aberta());
    EXPECT_TRUE(TextoDoErro([&] { abreComo("GC_APURA", true); }).contains("busy"));
}

TEST_F(Bloqueios, EditorComTabelaPresaMostraShareEFechaAsAnteriores)
{
    MensagensGravadas mensagens;
    QObject form;
    for (const char* nome : {"TbGc_alien", "TbGc_apura", "TbGc_reduc", "TbGc_imove", "TbGc_reforma"}) {
        // The form owns each object, so findChildren finds them all. The table name is the object
        // name minus its first two characters plus ".db": "TbGc_apura" gives "Gc_apura.db".
        auto* t = new TTabela(nome, &form);
        t->defineNomeTabela(QString(nome).mid(2) + ".db");
    }
    {
        // The other process holds GC_APURA exclusively, so opening the editor's tables fails
        // partway through.
        OutroProcesso outro(dir(), "GC_APURA", true);
        ASSERT_EQ(outro.saida(), "aberta");
        EXPECT_FALSE(AbreTabelasEditor(&form, 1));
        ASSERT_EQ(mensagens.mostradas.size(), 1);
        const PedidoMensagem& m = mensagens.mostradas.first();
        EXPECT_EQ(m.texto, QString::fromUtf8(kTextoShare));
        EXPECT_EQ(m.tipo, TipoCaixa::Erro);
        EXPECT_EQ(m.botoes, BotaoOk | BotaoAjuda);
        EXPECT_EQ(m.contextoAjuda, AjudaShare);
        // Every table of the form is closed, including any that opened before the failing one.
        for (auto* t : form.findChildren<TTabela*>())
            EXPECT_FALSE(t->aberta()) << t->objectName().toStdString();
    }
    // The helper ended with the scope above, so the same call now opens all five tables and shows
    // no new message.
    EXPECT_TRUE(AbreTabelasEditor(&form, 1));
    for (auto* t : form.findChildren<TTabela*>())
        EXPECT_TRUE(t->aberta()) << t->objectName().toStdString();
    EXPECT_EQ(mensagens.mostradas.size(), 1);
}
