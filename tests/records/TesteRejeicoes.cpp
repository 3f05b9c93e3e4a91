// Files the restore must refuse whole: each is a sound copy changed in one
// way; the taxpayer already stored must stay exactly as it was, and no
// question is asked.
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/CopiaSeguranca.h"
#include "records/NumeroControle.h"
#include "records/Restauracao.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// CPF of the complete taxpayer the fixture inserts. It is used both to take the snapshot of its
// tables and to name the program's backup of it.
const QString kCpf = QLatin1String(kCpfCompleto);
// Common opening of every refusal message. The checks below cut this much, plus one separator
// character, off the last message to reach the reason that follows it.
const QString kHouveProblemas = QStringLiteral(
    "Houve problemas durante a leitura da cópia de segurança do CPF 123.456.789-09. Verifique-a e tente restaurar "
    "novamente.");

using Linhas_ = QList<QByteArray>;

// Overwrites bytes.size() bytes of the line starting at posicao, so the line keeps its length. The
// line is taken by value, so the caller's copy is untouched. Example: Troca("AB123", 2, "9") gives
// "AB923".
QByteArray Troca(QByteArray linha, int posicao, const QByteArray& bytes)
{
    return linha.replace(posicao, bytes.size(), bytes);
}

// One way of spoiling a sound copy. It holds a name reported when an expectation fails, a function
// building the whole spoiled file from the copy's lines, and what the refusal message must show.
struct Alteracao {
    const char* nome;
    // Takes the lines by value, so every alteration starts again from the fixture's unchanged
    // copy.
    std::function<QByteArray(Linhas_)> aplica;
    bool pedeDisquete = false;  // refused for another program's header
    const char* motivo = "";    // what the reason given must contain
};

// Field offsets (0-based) in the lines of the complete taxpayer's copy.
constexpr int kTxBem60 = 89;
constexpr int kItem60 = 13;
constexpr int kNatur63 = 13, kItem63 = 14, kDtAquis63 = 16, kVrAlien63 = 32;
constexpr int kNatur64 = 13, kMes64 = 16;
constexpr int kMes68 = 19;
constexpr int kQtAlien65 = 16, kEntradaQuant67 = 25;
constexpr int kCpfHeader = 15, kNomeHeader = 29;

// Recomputes the controls with Sela and then joins the lines into file bytes. An alteration ending
// here passes the control checks, so the restore must refuse it for its content.
QByteArray Selado(Linhas_ l) { return Junta(Sela(std::move(l))); }

// `f` applied to the first line of `tipo`, then the file sealed again.
std::function<QByteArray(Linhas_)> NaLinha(const QByteArray& tipo, std::function<QByteArray(QByteArray)> f,
                                           bool sela = true)
{
    // Captures tipo, f and sela by value, because the lambda is stored in the static list and
    // outlives this call.
    return [=](Linhas_ l) {
        // Only the first line of the given type is changed; any later lines of that type stay as
        // they were.
        const int i = IndiceLinha(l, tipo);
        l[i] = f(l[i]);
        // When sela is false, the changed line keeps its old control number, so the refusal has to
        // come from the control check itself.
        return sela ? Selado(l) : Junta(l);
    };
}

// Built once, on the first call, as a function-local static and shared by every use. An entry with
// no motivo requires no particular reason, and pedeDisquete marks files refused without any reason
// line.
const QList<Alteracao>& Alteracoes()
{
    static const QList<Alteracao> lista = {
        {"um caractere trocado num texto",
         NaLinha(
             "60", [](QByteArray x) { return Troca(x, kTxBem60, "B"); }, false)},
        {"um caractere trocado no cabeçalho",
         NaLinha(
             "", [](QByteArray x) { return Troca(x, kNomeHeader, "X"); }, false),
         false, "Linha 1 (cabeçalho): o número de controle não confere"},
        {"um algarismo trocado no controle",
         NaLinha(
             "63",
             [](QByteArray x) {
                 // Changes only the final byte: '0' becomes '1' and anything else becomes '0', so
                 // the last digit always differs from the original.
                 x[x.size() - 1] = x.endsWith('0') ? '1' : '0';
                 return x;
             },
             false)},
        {"cabeçalho de outro programa", NaLinha("", [](QByteArray x) { return Troca(x, 0, "ZELT2009"); }), true},
        {"cabeçalho de outro programa, minúsculas", NaLinha("", [](QByteArray x) { return Troca(x, 0, "zelt2010"); }),
         true},
        {"sem trailler",
         [](Linhas_ l) {
             // Drops the last line, which the case names call the trailler.
             l.removeLast();
             return Selado(l);
         }},
        {"trailler antes da última linha",
         [](Linhas_ l) {
             // Swaps the final two lines, so the trailler ends up second to last.
             l.swapItemsAt(l.size() - 1, l.size() - 2);
             return Selado(l);
         }},
        {"dois traillers",
         [](Linhas_ l) {
             l.append(l.last());
             return Selado(l);
         }},
        {"tipo desconhecido",
         [](Linhas_ l) {
             // Inserts at index 3 a copy of the first "63" line with its two-byte type
             // overwritten. Index 3 is the fourth line, which is why the expected reason names
             // "Linha 4".
             l.insert(3, Troca(l[IndiceLinha(l, "63")], 0, "70"));
             return Selado(l);
         },
         false, "Linha 4: tipo de registro desconhecido \"70\""},
        {"tipo 17",
         [](Linhas_ l) {
             // The same insertion with type 17, a code just above 16, which the record-type tests
             // also reject.
             l.insert(3, Troca(l[IndiceLinha(l, "63")], 0, "17"));
             return Selado(l);
         }},
        {"linha começando por FA",
         [](Linhas_ l) {
             // The same insertion with a type made of letters.
             l.insert(3, Troca(l[IndiceLinha(l, "63")], 0, "FA"));
             return Selado(l);
         }},
        {"linha truncada",
         NaLinha(
             "63", [](QByteArray x) { return x.left(x.size() - 10); }, false)},
        {"linha truncada com controle refeito", NaLinha("63", [](QByteArray x) { return x.left(50) + x.right(10); })},
        {"linha longa com controle refeito",
         NaLinha("63", [](QByteArray x) { return x.left(x.size() - 10) + "00000" + x.right(10); })},
        {"linha terminada só por LF",
         [](Linhas_ l) {
             // Seals first, then replaces only the first CRLF, so a single line ends with a bare
             // LF while the controls still match.
             QByteArray b = Selado(l);
             return b.replace(b.indexOf("\r\n"), 2, "\n");
         }},
        {"lixo depois do trailler", [](Linhas_ l) { return Selado(l) + "XYZ"; }},
        {"arquivo vazio", [](Linhas_) { return QByteArray(); }, true},
        {"bytes ao acaso",
         [](Linhas_) {
             // The fixed seed makes the 4000 bytes the same on every run, so a failure can be
             // reproduced.
             QByteArray b(4000, '\0');
             QRandomGenerator gerador(2010);
             for (char& c : b)
                 c = char(gerador.bounded(256));
             return b;
         },
         true},
        {"linha de outro CPF", NaLinha("60", [](QByteArray x) { return Troca(x, 2, "52998224725"); })},
        {"trailler de outro CPF", NaLinha("99", [](QByteArray x) { return Troca(x, 2, "52998224725"); })},
        {"CPF do cabeçalho com letra", NaLinha("", [](QByteArray x) { return Troca(x, kCpfHeader, "1234567890X"); })},
        {"item 00", NaLinha("60", [](QByteArray x) { return Troca(x, kItem60, "00"); }), false,
         "(registro 60), campo NR_ITEM: 0 fora de 01 a 99"},
        {"item 00 no cálculo", NaLinha("63", [](QByteArray x) { return Troca(x, kItem63, "00"); })},
        {"mês 13", NaLinha("64", [](QByteArray x) { return Troca(x, kMes64, "13"); })},
        {"mês 00 na reforma", NaLinha("68", [](QByteArray x) { return Troca(x, kMes68, "00"); })},
        {"natureza 3 no cálculo", NaLinha("63", [](QByteArray x) { return Troca(x, kNatur63, "3"); })},
        {"natureza 4 na prestação", NaLinha("64", [](QByteArray x) { return Troca(x, kNatur64, "4"); })},
        {"natureza 0 na prestação", NaLinha("64", [](QByteArray x) { return Troca(x, kNatur64, "0"); })},
        {"valor com espaço", NaLinha("63", [](QByteArray x) { return Troca(x, kVrAlien63 + 5, " "); }), false,
         "campo VR_ALIEN"},
        // Numbers the file can write that the table columns cannot hold.
        {"quantidade acima da coluna de 32 bits",
         NaLinha("65", [](QByteArray x) { return Troca(x, kQtAlien65, "3000000000"); }), false,
         "(registro 65), campo QT_ALIEN: 3000000000 passa de 2147483647"},
        {"quantidade um acima do maior", NaLinha("65", [](QByteArray x) { return Troca(x, kQtAlien65, "2147483648"); }),
         false, "campo QT_ALIEN"},
        {"entrada acima da coluna de 32 bits",
         NaLinha("67", [](QByteArray x) { return Troca(x, kEntradaQuant67, "9999999999"); }), false,
         "(registro 67), campo VR_ENTRADA_QUANT: 9999999999 passa de 2147483647"},
        {"valor negativo", NaLinha("63", [](QByteArray x) { return Troca(x, kVrAlien63, "-"); })},
        {"data que não existe", NaLinha("63", [](QByteArray x) { return Troca(x, kDtAquis63, "31022010"); }), false,
         "campo DT_AQUIS: 31022010 não é uma data"},
        {"data zerada", NaLinha("63", [](QByteArray x) { return Troca(x, kDtAquis63, "00000000"); })},
        {"caractere de controle num texto", NaLinha("60", [](QByteArray x) { return Troca(x, kTxBem60, "\t"); })},
        {"byte sem caractere num texto", NaLinha("60", [](QByteArray x) { return Troca(x, kTxBem60, "\x81"); })},
        {"segunda linha de contribuinte",
         [](Linhas_ l) {
             // Inserts a copy of the line at index 1 just before the first "63" line. That line is
             // the one the case name treats as the taxpayer's.
             l.insert(IndiceLinha(l, "63"), l[1]);
             return Selado(l);
         }},
        {"hash errado",
         [](Linhas_ l) {
             // Seals normally, then flips the byte at offset 78 of the trailler, the last digit of
             // the ten-digit hash read at offset 69 in the record-type tests. It then rewrites the
             // trailler's five-byte control, so the line agrees with itself and only the file hash
             // is wrong.
             l = Sela(l);
             QByteArray& t = l.last();
             t.replace(78, 1, t[78] == '0' ? "1" : "0");
             t.replace(t.size() - 5, 5, NumeroControle(t, t.size() - 5));
             return Junta(l);
         }},
    };
    return lista;
}

// Each test starts with the complete taxpayer stored, a snapshot of its tables and the program's
// own backup of it split into lines. Every restore must leave Retrato equal to that snapshot.
class Rejeicoes : public ::testing::Test {
protected:
    Rejeicoes()
    {
        // Order matters: both the snapshot and the backup need the taxpayer to be inserted first.
        InsereContribuinteCompleto();
        antes = Retrato(kCpf);
        GravaCopiaSeguranca(kCpf, pasta.path());
        copia = Linhas(LeBytes(NomeArquivoCopia(pasta.path(), kCpf)));
    }
    // Always writes to the same name in the temporary folder, so each alteration overwrites the
    // file of the one before.
    QString Grava(const QByteArray& bytes)
    {
        const QString nome = pasta.filePath(QStringLiteral("12345678909-ZELT-2010-2010-COPIA-SEG.DBK"));
        GravaBytes(nome, bytes);
        return nome;
    }

    DiretorioTeste dir;
    QTemporaryDir pasta;
    // Captures the message boxes the restore shows and supplies the answers to its questions,
    // through responde, textos and limpa.
    MensagensGravadas mensagens;
    RetratoTabelas antes;
    Linhas_ copia;
};

TEST_F(Rejeicoes, CopiaSeladaDeNovoSemMudancaEhAceita)
{
    // Guards the whole list: if resealing an unchanged copy altered any byte, the resealed
    // alterations would be refused for the wrong reason.
    ASSERT_EQ(Selado(copia), Junta(copia)) << "the test's sealing agrees with the program's";
    // A sound restore over a stored taxpayer asks a question. Answering yes lets it replace the
    // data with an identical copy, so the snapshot still matches.
    mensagens.responde(BotaoSim);
    EXPECT_EQ(RestauraArquivo(Grava(Selado(copia))), SituacaoRestauracao::Restaurado);
    EXPECT_EQ(Retrato(kCpf), antes);
}

TEST_F(Rejeicoes, ArquivoAlteradoEhRecusadoInteiro)
{
    for (const Alteracao& a : Alteracoes()) {
        // Clears the previous alteration's messages, so textos holds only this file's messages.
        mensagens.limpa();
        const QString arquivo = Grava(a.aplica(copia));
        EXPECT_EQ(RestauraArquivo(arquivo), SituacaoRestauracao::Recusado) << a.nome;
        const QStringList textos = mensagens.textos();
        ASSERT_FALSE(textos.isEmpty()) << a.nome;
        // The reason follows on a line of its own, naming the line; a foreign
        // header was named in the box before.
        const QString motivo = textos.last().mid(kHouveProblemas.size() + 1);
        // Unflagged refusals must continue on a new line that begins by naming the line.
        EXPECT_TRUE(textos.last().startsWith(kHouveProblemas + (a.pedeDisquete ? "" : "\nLinha ")))
            << a.nome << ": " << textos.last().toStdString();
        // The message is exactly the opening, with nothing after it, precisely for the entries
        // marked pedeDisquete.
        EXPECT_EQ(textos.last().size() == kHouveProblemas.size(), a.pedeDisquete) << a.nome;
        // An empty motivo is contained in any string, so this check only bites for entries that
        // give a reason.
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(a.motivo))) << a.nome << ": " << motivo.toStdString();
        EXPECT_EQ(textos.contains("Você deve colocar um disquete com os dados salvos do programa Zelt - 2010"),
                  a.pedeDisquete)
            << a.nome;
        // The file must be refused before the restore gets as far as asking about the CPF already
        // stored.
        EXPECT_FALSE(textos.join('\n').contains("Já existe o CPF")) << a.nome;
        EXPECT_EQ(Retrato(kCpf), antes) << a.nome;
    }
}

TEST_F(Rejeicoes, ArquivoQueNaoSeAbre)
{
    const QString nome = pasta.filePath("12345678909-nao-existe.DBK");
    EXPECT_EQ(RestauraArquivo(nome), SituacaoRestauracao::Recusado);
    // The reason shows the path with native separators.
    EXPECT_EQ(mensagens.textos().last(),
              "Houve problemas durante a leitura da cópia de segurança do CPF 123.456.789-09. Verifique-a e tente "
              "restaurar novamente.\n" +
                  QDir::toNativeSeparators(nome) + " não existe");
}

// Only regular files are read, and never more of them than a record file
// can hold, whatever size they claim: a device gives endless bytes, a pipe
// may never give any.
TEST_F(Rejeicoes, SoArquivosComunsEAteOLimite)
{
    const QString fifo = pasta.filePath("12345678909-fifo.DBK");
    // A pipe with no writer would block a reader. It has to be refused for its type without being
    // read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString grande = pasta.filePath("12345678909-grande.DBK");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Extends the file to 65 MiB (68157440 bytes) without writing data. It is a regular file
        // whose size alone must cause the refusal.
        ASSERT_TRUE(f.resize(65LL * 1024 * 1024));  // sparse: nothing written
    }
    struct Caso {
        QString arquivo;
        QString motivo;
    };
    // The two devices, the pipe and the folder itself are refused as not regular; only the last
    // case is refused for its size.
    const Caso casos[] = {
        {"/dev/zero", "/dev/zero não é um arquivo comum"},
        {"/dev/urandom", "/dev/urandom não é um arquivo comum"},
        {fifo, fifo + " não é um arquivo comum"},
        {pasta.path(), pasta.path() + " não é um arquivo comum"},
        {grande, grande + " é grande demais para ser um arquivo deste programa"},
    };
    for (const Caso& c : casos) {
        mensagens.limpa();
        EXPECT_EQ(RestauraArquivo(c.arquivo), SituacaoRestauracao::Recusado) << c.arquivo.toStdString();
        // value(0) gives an empty string when no message was shown, so the check fails instead of
        // crashing. The reason must end the first message, after a newline.
        EXPECT_TRUE(mensagens.textos().value(0).endsWith("\n" + c.motivo))
            << mensagens.textos().join('|').toStdString();
    }
    EXPECT_EQ(Retrato(kCpf), antes);
}

}  // namespace
