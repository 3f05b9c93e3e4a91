/*
 * Sets up a data directory under the given folder and a message service that never waits for a
 * user, then sends one byte string through the whole-file check and, when it passes, through the
 * restore of the taxpayer that the check found. The restore runs inside a transaction that is
 * never confirmed, so one input does not leave rows for the next. PreparaExercicio must run before
 * ExerceArquivo.
 */
#include "ExercicioArquivo.h"

#include "records/Restauracao.h"
#include "records/VerificacaoArquivo.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/CriacaoDados.h"
#include "store/Transacao.h"

#include <QBuffer>
#include <QDir>

namespace {

// Nobody reads the boxes; a question about going on is answered Yes, so
// that the restore runs as far as it can.
class MensagensSilenciosas : public ServicoMensagens {
public:
    // Answers Yes whenever the box offers it, and Ok for every other box, including boxes whose
    // only choices are Ok and Cancel.
    int mostra(const PedidoMensagem& p) override { return (p.botoes & BotaoSim) ? BotaoSim : BotaoOk; }
};

}  // namespace

void PreparaExercicio(const QByteArray& pasta)
{
    // The object is static because the service keeps the pointer for the rest of the process.
    static MensagensSilenciosas mensagens;
    ServicoMensagens::instala(&mensagens);
    const QString dados = QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("dados"));
    // The directory is created only when its ZELT2010.DB is missing, so a second run in the same
    // folder reuses it.
    if (!QDir(dados).exists(QStringLiteral("ZELT2010.DB")))
        CriaDiretorioDados(dados);
    DefineDiretorioDados(dados);
}

bool ExerceArquivo(const QByteArray& bytes)
{
    QBuffer arquivo;
    arquivo.setData(bytes);
    arquivo.open(QIODevice::ReadOnly);
    QString cpf;
    QString motivo;
    if (!VerificaArquivo(arquivo, &cpf, &motivo))
        return false;
    // Errors and silent aborts from the restore are expected with malformed input and are
    // swallowed, so the fuzzer stops only on crashes or sanitizer reports.
    try {
        Transacao transacao(DiretorioDados());  // never confirmed
        SubstituiContribuinte(arquivo, cpf);
    } catch (const ErroZelt&) {
    } catch (const AbortoSilencioso&) { }
    // The result is true even when the restore failed; only the check decides it.
    return true;
}
