// Backup and restore together: a copy restored into another data directory
// gives the same rows and, copied again, the same bytes; the questions of
// the restore and what each answer leaves behind; the copy's failures.
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "FalhaArquivos.h"
#include "MensagensGravadas.h"
#include "engine/Bens.h"
#include "records/CopiaSeguranca.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/Tabela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

// The complete taxpayer's CPF as a QString, used by the fixture and most tests.
const QString kCpf = QLatin1String(kCpfCompleto);

// The constructor inserts the complete taxpayer into the test data directory and keeps a snapshot
// of its tables in `original`. Tests compare later snapshots against it to tell what a restore
// did.
class CopiaRestauracao : public ::testing::Test {
protected:
    CopiaRestauracao()
    {
        InsereContribuinteCompleto();
        original = Retrato(kCpf);
    }
    // Tests call this before restoring, so the restore lands in a data directory other than the
    // one the copy came from.
    void NovoDiretorioDados(const QString& nome) { dir.trocaDados(nome); }
    QString Pasta(const QString& nome) { return dir.pasta(nome); }
    // A copy of the complete taxpayer in the folder; its path.
    QString Copia(const QString& pasta)
    {
        // GravaCopiaSeguranca returns only an outcome, so the copy's path is rebuilt with
        // NomeArquivoCopia from the same folder and CPF.
        EXPECT_EQ(GravaCopiaSeguranca(kCpf, Pasta(pasta)), ResultadoGravacao::Continuar);
        return NomeArquivoCopia(dir.caminho(pasta), kCpf);
    }
    // Other data under the same CPF: a different name, one more item, no receipts.
    void AlteraDados()
    {
        // Adds item 03 to GC_IMOVE. The loop below then empties GC_ALIEN.
        InsereLinha("GC_IMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", "03"}, {"TX_BEM", "A MAIS"}});
        TTabela t;
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela("GC_ALIEN");
        t.abre();
        // Deletes from the front until the table is empty, moving to the first row before each
        // exclui.
        while (!t.vazia()) {
            t.primeiro();
            t.exclui();
        }
        alterado = Retrato(kCpf);
        // The two snapshots must differ. Otherwise a result equal to `original` (restored) could
        // not be told apart from one equal to `alterado` (data kept).
        ASSERT_NE(alterado, original);
    }

    DiretorioTeste dir;
    // Records every message box shown, in order, and supplies the answers queued with responde.
    MensagensGravadas mensagens;
    RetratoTabelas original;
    RetratoTabelas alterado;
};

// The exact text of the replace question the restore asks when the CPF is already in the data
// directory.
const QString kPerguntaSubstituir = QStringLiteral(
    "Já existe o CPF 123.456.789-09 em sua base de dados. Caso você opte por restaurar a cópia de segurança, "
    "as informações relativas a ele serão substituídas. Deseja restaurar este CPF?");

TEST_F(CopiaRestauracao, CopiaRestauradaNoutroDiretorioDaOsMesmosDadosEOsMesmosBytes)
{
    const QString primeira = Copia("a");
    NovoDiretorioDados("destino");
    EXPECT_EQ(RestauraArquivo(primeira), SituacaoRestauracao::Restaurado);
    EXPECT_EQ(Retrato(kCpf), original);
    const QString segunda = Copia("b");
    // A copy of the restored data is byte for byte the first copy, so the round trip loses
    // nothing.
    EXPECT_EQ(LeBytes(segunda), LeBytes(primeira));
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();

    const QList<QByteArray> linhas = Linhas(LeBytes(primeira));
    QByteArray tipos;
    for (const QByteArray& l : linhas.mid(1))
        tipos += l.left(2) + ' ';
    EXPECT_EQ(tipos, "16 60 60 61 62 62 63 63 63 64 64 64 64 64 65 65 66 66 66 67 67 67 68 68 99 ");
    // The last line starts with "99" plus the eleven-digit CPF, 13 characters in all, so the 56
    // characters from offset 13 must all be '0'.
    EXPECT_EQ(linhas.last().mid(13, 56), QByteArray(56, '0')) << "a backup keeps no counters";
}

TEST_F(CopiaRestauracao, LinhasRestauradasGuardamAOrdemDoArquivo)
{
    const QString copia = Copia("a");
    NovoDiretorioDados("destino");
    ASSERT_EQ(RestauraArquivo(copia), SituacaoRestauracao::Restaurado);
    // For each table the order values must be positive and strictly increasing: sorted, with no
    // two neighbours equal. That shows the rows kept their order in the file.
    for (const char* tabela : {"GC_QUOTA", "GC_REDUC", "GC_PLANI", "GC_REFORMA"}) {
        const QList<int> ordens = Ordens(QLatin1String(tabela), kCpf);
        ASSERT_FALSE(ordens.isEmpty()) << tabela;
        EXPECT_GT(ordens.first(), 0) << tabela;
        EXPECT_TRUE(std::is_sorted(ordens.begin(), ordens.end()) &&
                    std::adjacent_find(ordens.begin(), ordens.end()) == ordens.end())
            << tabela;
    }
}

TEST_F(CopiaRestauracao, ContribuinteSemDemonstrativosDaTresLinhas)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", "52998224725"}, {"NM_NOME", "SEM BENS"}});
    ASSERT_EQ(GravaCopiaSeguranca("52998224725", Pasta("a")), ResultadoGravacao::Continuar);
    const QList<QByteArray> linhas = Linhas(LeBytes(NomeArquivoCopia(dir.caminho("a"), "52998224725")));
    ASSERT_EQ(linhas.size(), 3);
    // The name follows the 13 characters of "16" and the CPF with no gap.
    EXPECT_TRUE(linhas[1].startsWith("1652998224725SEM BENS"));
    EXPECT_EQ(linhas[2].left(13), "9952998224725");
    EXPECT_EQ(linhas[2].mid(13, 56), QByteArray(56, '0'));
}

TEST_F(CopiaRestauracao, ContribuinteExistenteSoESubstituidoComSim)
{
    const QString copia = Copia("a");
    AlteraDados();

    // The answer is queued before the call. No leaves `alterado` in place and gives Mantido.
    mensagens.responde(BotaoNao);
    EXPECT_EQ(RestauraArquivo(copia), SituacaoRestauracao::Mantido);
    EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaSubstituir});
    // Other flags may be set, but both Yes and No must be offered.
    EXPECT_EQ(mensagens.mostradas[0].botoes & (BotaoSim | BotaoNao), BotaoSim | BotaoNao);
    EXPECT_EQ(Retrato(kCpf), alterado);

    mensagens.limpa();
    mensagens.responde(BotaoSim);
    EXPECT_EQ(RestauraArquivo(copia), SituacaoRestauracao::Restaurado);
    EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaSubstituir});
    // Yes replaces all of the taxpayer's rows: item 03 goes and the GC_ALIEN rows return.
    EXPECT_EQ(Retrato(kCpf), original) << "the item the copy lacks is gone, the receipts are back";
}

TEST_F(CopiaRestauracao, NaoNoMeioDaRestauracaoDeixaOsDadosComoEram)
{
    // A copy whose real-estate line comes twice: the second cannot be written.
    QList<QByteArray> linhas = Linhas(LeBytes(Copia("a")));
    // A copy of the first type-60 line is inserted just before it, so the file holds that line
    // twice in a row.
    const int i60 = IndiceLinha(linhas, "60");
    linhas.insert(i60, linhas[i60]);
    const QString arquivo = dir.caminho("a/12345678909-duplicada.DBK");
    GravaBytes(arquivo, Junta(linhas));
    AlteraDados();

    // Yes to replace, then No to continuing after the GC_IMOVE error. A final warning follows, the
    // result is Interrompido, and the snapshot shows the partial restore was undone.
    mensagens.responde(BotaoSim);
    mensagens.responde(BotaoNao);
    EXPECT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Interrompido);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{kPerguntaSubstituir,
                           "Erro recuperando registro da tabela GC_IMOVE.db. Deseja continuar recuperando os dados "
                           "do CPF 12345678909?",
                           "Arquivo não pode ser recuperado corretamente. Verifique se os dados do CPF 12345678909 "
                           "estão OK"}));
    EXPECT_EQ(Retrato(kCpf), alterado);

    mensagens.limpa();
    // Two Yes answers go past the duplicate. Only the question and the error box appear, with no
    // final warning.
    mensagens.responde(BotaoSim);
    mensagens.responde(BotaoSim);
    EXPECT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Restaurado);
    EXPECT_EQ(mensagens.mostradas.size(), 2);
    EXPECT_EQ(Retrato(kCpf), original) << "Yes skipped the repeated line only";
}

TEST_F(CopiaRestauracao, ArquivoSoComCabecalhoNaoApagaNada)
{
    const QList<QByteArray> linhas = Linhas(LeBytes(Copia("a")));
    const QString arquivo = dir.caminho("a/12345678909-so-cabecalho.DBK");
    // A file holding only the header line.
    GravaBytes(arquivo, Junta(linhas.mid(0, 1)));

    mensagens.responde(BotaoSim);
    EXPECT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Interrompido);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{kPerguntaSubstituir,
                           "Erro restaurando a tabela principal. Os dados do CPF 12345678909 "
                           "não foram restaurados."}));
    // With Yes given, the main-table error still leaves the data as it was.
    EXPECT_EQ(Retrato(kCpf), original);

    // In an empty data directory the CPF is absent, so no question is asked and no answer is
    // queued. The result is still Interrompido and CONTRIBU stays empty.
    NovoDiretorioDados("vazio");
    mensagens.limpa();
    EXPECT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Interrompido);
    EXPECT_TRUE(Retrato(kCpf).value("CONTRIBU").isEmpty());
}

TEST_F(CopiaRestauracao, VariosArquivosParamNoPrimeiroRecusado)
{
    const QString boa = Copia("a");
    const QString ruim = dir.caminho("a/11122233344-ruim.DBK");
    GravaBytes(ruim, "isto não é uma cópia");
    NovoDiretorioDados("destino");

    // An empty list returns an empty list and asks the user to pick a return.
    EXPECT_TRUE(RestauraArquivos({}).isEmpty());
    EXPECT_EQ(mensagens.textos(), QStringList{"Selecione pelo menos uma declaração."});

    mensagens.limpa();
    // Three files give two results: after the refusal the third file is never tried.
    EXPECT_EQ(RestauraArquivos({boa, ruim, boa}),
              (QList<SituacaoRestauracao>{SituacaoRestauracao::Restaurado, SituacaoRestauracao::Recusado}));
    // The box names the line that could not be read.
    EXPECT_EQ(mensagens.textos().last(),
              "Houve problemas durante a leitura da cópia de segurança do CPF 111.222.333-44. Verifique-a e tente "
              "restaurar novamente.\nLinha 1 (cabeçalho): Erro recuperando registro 00");
    EXPECT_FALSE(mensagens.textos().contains("Restauração realizada com sucesso"));

    mensagens.limpa();
    // No keeps the data as it is, so the success message is left out.
    mensagens.responde(BotaoNao);
    EXPECT_EQ(RestauraArquivos({boa}), QList<SituacaoRestauracao>{SituacaoRestauracao::Mantido});
    EXPECT_EQ(mensagens.textos(), QStringList{kPerguntaSubstituir}) << "nothing restored: no success message";

    mensagens.limpa();
    mensagens.responde(BotaoSim);
    EXPECT_EQ(RestauraArquivos({boa}), QList<SituacaoRestauracao>{SituacaoRestauracao::Restaurado});
    EXPECT_EQ(mensagens.textos().last(), "Restauração realizada com sucesso");
}

TEST_F(CopiaRestauracao, VariasCopiasEOAvisoFinal)
{
    InsereLinha("CONTRIBU", {{"NR_CPF", "52998224725"}, {"NM_NOME", "OUTRO"}});
    // Two CPFs give one success message at the end and two files.
    EXPECT_TRUE(GravaCopias({kCpf, "52998224725"}, Pasta("a")));
    EXPECT_EQ(mensagens.textos(), QStringList{"Cópia realizada com sucesso"});
    EXPECT_EQ(QDir(dir.caminho("a")).entryList(QDir::Files).size(), 2);

    mensagens.limpa();
    // The first CPF is missing, so the call returns false, "Cópia cancelada" is the last message
    // and folder b stays empty.
    EXPECT_FALSE(GravaCopias({"98765432100", kCpf}, Pasta("b")));
    EXPECT_EQ(mensagens.textos().last(), "Cópia cancelada");
    EXPECT_TRUE(QDir(dir.caminho("b")).entryList(QDir::Files).isEmpty()) << "the walk stopped at the failure";
}

// An earlier copy that must survive a failed one.
class CopiaQueFalha : public CopiaRestauracao {
protected:
    // Writes a placeholder at the exact name a copy for kCpf would take, so each failure can be
    // checked to leave it untouched.
    QString Anterior(const QString& pasta)
    {
        const QString nome = NomeArquivoCopia(Pasta(pasta), kCpf);
        GravaBytes(nome, "COPIA ANTERIOR\r\n");
        return nome;
    }
    // Builds the expected failure text with native separators. A reason, when given, is appended
    // after ": ". For example, NaoSalvo(p, "x") ends in "não pôde ser salvo: x".
    QString NaoSalvo(const QString& pasta, const QString& motivo = {}) const
    {
        const QString texto =
            "Arquivo " + QDir::toNativeSeparators(NomeArquivoCopia(pasta, kCpf)) + " não pôde ser salvo";
        return motivo.isEmpty() ? texto : texto + ": " + motivo;
    }
    // Expects Parar, and the messages must be exactly `antes` followed by the not-saved text.
    void EsperaFalha(const QString& pasta, const QStringList& antes, const QString& motivo)
    {
        EXPECT_EQ(GravaCopiaSeguranca(kCpf, pasta), ResultadoGravacao::Parar);
        EXPECT_EQ(mensagens.textos(), antes + QStringList{NaoSalvo(pasta, motivo)});
    }
    // The earlier copy is all the folder holds, as it was.
    void EsperaAnterior(const QString& nome)
    {
        EXPECT_EQ(LeBytes(nome), "COPIA ANTERIOR\r\n");
        // Hidden and system entries are listed too, so any temporary file left behind would break
        // the equality.
        EXPECT_EQ(QDir(QFileInfo(nome).path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QFileInfo(nome).fileName()});
    }
};

TEST_F(CopiaQueFalha, AlvoSomenteLeituraFicaComoEra)
{
    const QString nome = Anterior("a");
    // Only read permissions remain on the earlier copy.
    QFile::setPermissions(nome, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EsperaFalha(dir.caminho("a"), {}, "o arquivo existente é somente leitura");
    EsperaAnterior(nome);
}

TEST_F(CopiaQueFalha, PastaQueNaoExisteOuEhUmArquivo)
{
    EsperaFalha(dir.caminho("nao/existe"), {},
                "a pasta " + QDir::toNativeSeparators(dir.caminho("nao/existe")) + " não existe");
    GravaBytes(dir.caminho("arquivo"), "x");
    mensagens.limpa();
    // The path names a plain file, which must keep its content "x".
    EsperaFalha(dir.caminho("arquivo"), {}, QDir::toNativeSeparators(dir.caminho("arquivo")) + " não é uma pasta");
    EXPECT_EQ(LeBytes(dir.caminho("arquivo")), "x");
}

// Where permissions do not stop this user (the administrator), the folder
// refuses the file through the file system seam instead.
TEST_F(CopiaQueFalha, PastaSemPermissaoDeEscritaGuardaACopiaAnterior)
{
    const QString nome = Anterior("a");
    QFile::setPermissions(dir.caminho("a"), QFile::ReadOwner | QFile::ExeOwner);
    // Checks whether this user can still write without write permission. If so, FalhaArquivos
    // makes the open fail with EACCES, so the expected message is the same.
    const bool consegueEscrever = QFile(dir.caminho("a/teste")).open(QIODevice::WriteOnly);
    QFile::remove(dir.caminho("a/teste"));
    {
        // The optional lives only inside this block, so any injected failure ends before
        // permissions are given back.
        std::optional<FalhaArquivos> recusa;
        if (consegueEscrever)
            recusa.emplace(FalhaArquivos::Chamada::Abertura, EACCES);
        EsperaFalha(dir.caminho("a"), {},
                    "sem permissão para gravar na pasta " + QDir::toNativeSeparators(dir.caminho("a")));
    }
    // Write permission is given back so the folder can be listed and later removed with the
    // temporary data.
    QFile::setPermissions(dir.caminho("a"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EsperaAnterior(nome);
}

// Each call of the writing that can fail: the earlier copy stays, no
// temporary file is left, and the user reads why. A failed sync is found
// before the new file takes the name.
TEST_F(CopiaQueFalha, FalhaDoDiscoGuardaACopiaAnteriorEDizPorQue)
{
    using C = FalhaArquivos::Chamada;
    const QString pasta = QDir::toNativeSeparators(dir.caminho("a"));
    // The system's own text for EIO, as the expected reasons embed it.
    const QString es = QString::fromLocal8Bit(std::strerror(EIO));
    struct Caso {
        C chamada;
        int erro;
        QString motivo;
    };
    // Each case pairs the call that fails and its errno with the reason shown. EACCES reads the
    // same at open and at rename, a failed write and a failed close give the same text, and EXDEV
    // falls through to the generic system error.
    const Caso casos[] = {
        {C::Abertura, EACCES, "sem permissão para gravar na pasta " + pasta},
        {C::Abertura, EROFS, "a pasta " + pasta + " fica num disco somente leitura"},
        {C::Gravacao, EIO, "erro de gravação no disco (" + es + ")"},
        {C::Sincronizacao, EIO, "o disco não confirmou a gravação (" + es + ")"},
        {C::Fechamento, EIO, "erro de gravação no disco (" + es + ")"},
        {C::Renomeacao, EACCES, "sem permissão para gravar na pasta " + pasta},
        {C::Renomeacao, EXDEV, "erro do sistema (" + QString::fromLocal8Bit(std::strerror(EXDEV)) + ")"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo.toStdString());
        mensagens.limpa();
        const QString nome = Anterior("a");
        // The injection is scoped to one iteration. falhas() == 1 confirms exactly one injected
        // failure was hit.
        FalhaArquivos falha(c.chamada, c.erro);
        EsperaFalha(dir.caminho("a"), {}, c.motivo);
        EXPECT_EQ(falha.falhas(), 1);
        EsperaAnterior(nome);
    }
}

// A disk found full while the copy is saved is a full disk: the question,
// then the same taxpayer again (OK) or the end (Cancel).
TEST_F(CopiaQueFalha, DiscoCheioAoGravarPergunta)
{
    const QString nome = Anterior("a");
    // ENOSPC and EDQUOT both count as a full disk. OK gives Repetir with the question only. Cancel
    // gives Parar, with the question followed by the not-saved text and no reason.
    for (int erro : {ENOSPC, EDQUOT}) {
        FalhaArquivos falha(FalhaArquivos::Chamada::Gravacao, erro);
        mensagens.limpa();
        mensagens.responde(BotaoOk);
        EXPECT_EQ(GravaCopiaSeguranca(kCpf, dir.caminho("a")), ResultadoGravacao::Repetir);
        EXPECT_EQ(mensagens.textos(), QStringList{"Disco cheio, coloque outro no drive"});
        mensagens.limpa();
        mensagens.responde(BotaoCancelar);
        EXPECT_EQ(GravaCopiaSeguranca(kCpf, dir.caminho("a")), ResultadoGravacao::Parar);
        EXPECT_EQ(mensagens.textos(), (QStringList{"Disco cheio, coloque outro no drive", NaoSalvo(dir.caminho("a"))}));
        EsperaAnterior(nome);
    }
    // Any other failure is no full disk.
    FalhaArquivos falha(FalhaArquivos::Chamada::Gravacao, EIO);
    mensagens.limpa();
    EXPECT_EQ(GravaCopiaSeguranca(kCpf, dir.caminho("a")), ResultadoGravacao::Parar);
    EXPECT_FALSE(mensagens.textos().join('\n').contains("Disco cheio"));
}

TEST_F(CopiaQueFalha, TextoForaDoWindows1252NaoGravaNada)
{
    const QString nome = Anterior("a");
    // A buyer's name with characters outside windows-1252. Writing stops with three messages, and
    // the earlier copy is left untouched.
    InsereLinha("GC_BMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", "02"}, {"NM_ADQUIR", "ŐRS ÁRPÁD"}});
    EXPECT_EQ(GravaCopiaSeguranca(kCpf, dir.caminho("a")), ResultadoGravacao::Parar);
    ASSERT_EQ(mensagens.mostradas.size(), 3);
    EXPECT_TRUE(mensagens.mostradas[0].texto.startsWith("Não é possível gravar o campo NM_ADQUIR do bem móvel 02"));
    EXPECT_EQ(mensagens.mostradas[1].texto, "Erro lendo campo da tabela: NM_ADQUIR");
    EXPECT_TRUE(mensagens.mostradas[2].texto.endsWith(" não pôde ser salvo"));
    EXPECT_EQ(LeBytes(nome), "COPIA ANTERIOR\r\n");
}

TEST_F(CopiaQueFalha, ContribuinteQueNaoExiste)
{
    EXPECT_EQ(GravaCopiaSeguranca("98765432100", Pasta("a")), ResultadoGravacao::Parar);
    // The unknown CPF appears formatted with dots and a dash, and no file is created.
    EXPECT_EQ(mensagens.textos().first(), "Contribuinte 987.654.321-00 não encontrado");
    EXPECT_TRUE(QDir(dir.caminho("a")).entryList(QDir::Files).isEmpty());
    mensagens.limpa();
    EXPECT_EQ(GravaCopiaSeguranca("../../x", Pasta("a")), ResultadoGravacao::Parar);
    // An argument that is not a CPF is echoed as given, unformatted.
    EXPECT_EQ(mensagens.textos(), QStringList{"CPF inválido: ../../x"});
}

}  // namespace
