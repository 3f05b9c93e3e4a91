/*
 * Prepares a user's first start. PreparaPrimeiroUso does nothing when an INI is already found.
 * Otherwise it makes the default data directory if its database is missing, then has gravaIni
 * write the user's INI into a temporary file that is renamed into place. The database step comes
 * first, so a failure there ends the run before any INI is written. A database or INI that another
 * start makes meanwhile is accepted and not replaced.
 */
#include "iniciar/PrimeiroUso.h"

#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/BancoDados.h"
#include "store/CriacaoDados.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The INI is written in full beside its final name and renamed into place;
// the rename refuses an existing file, so an INI that appeared meanwhile
// wins and a half-written one is never seen.
bool gravaIni(const QString& caminho, const QString& dados, QString* erro)
{
    const QString pasta = QFileInfo(caminho).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // fails here.
    if (!QDir().mkpath(pasta)) {
        *erro = QStringLiteral("Não foi possível criar a pasta %1").arg(pasta);
        return false;
    }
    // The temporary file sits in the INI's own folder, so the rename below only gives it its final
    // name.
    QTemporaryFile temporario(QDir(pasta).filePath(QStringLiteral("ZELT2010.INI.XXXXXX")));
    if (!temporario.open()) {
        *erro = QStringLiteral("Não foi possível criar um arquivo em %1: %2").arg(pasta, temporario.errorString());
        return false;
    }
    const QByteArray texto = "[Banco de Dados]\ndbdir=" + dados.toUtf8() + "\n";
    if (temporario.write(texto) != texto.size() || !temporario.flush()) {
        *erro = QStringLiteral("Não foi possível gravar %1: %2").arg(caminho, temporario.errorString());
        return false;
    }
    temporario.close();
    if (!QFile::rename(temporario.fileName(), caminho)) {
        // The rename fails when the target exists. An INI that appeared meanwhile counts as
        // success, and the temporary file is removed when it goes out of scope.
        if (QFileInfo(caminho).isFile())
            return true;
        *erro = QStringLiteral("Não foi possível gravar %1").arg(caminho);
        return false;
    }
    // The file now lives under `caminho`, so the destructor must not try to remove it.
    temporario.setAutoRemove(false);
    return true;
}

}  // namespace

SituacaoPrimeiroUso PreparaPrimeiroUso(QString* mensagem)
{
    // An INI found anywhere the lookup searches means nothing is created.
    if (!LocalizaArquivoIni().isEmpty())
        return SituacaoPrimeiroUso::JaConfigurado;

    const QString dados = DiretorioDadosPadrao();
    const QString banco = BancoDados::caminhoBanco(dados);
    bool criouBanco = false;
    // An existing database is kept as it is. criouBanco becomes true only when this run made it,
    // and it chooses the closing message.
    if (!QFileInfo::exists(banco)) {
        try {
            CriaDiretorioDados(dados);
            criouBanco = true;
        } catch (const ErroZelt& e) {
            // Another first start may have made it meanwhile.
            if (!QFileInfo::exists(banco)) {
                *mensagem = e.texto();
                return SituacaoPrimeiroUso::Falhou;
            }
        }
    }

    const QString ini = CaminhoIniUsuario();
    QString erro;
    if (!gravaIni(ini, dados, &erro)) {
        *mensagem = erro;
        return SituacaoPrimeiroUso::Falhou;
    }
    *mensagem = criouBanco ? QStringLiteral("Criados %1 e o banco de dados %2").arg(ini, banco)
                           : QStringLiteral("Criado %1 (dados em %2)").arg(ini, dados);
    return SituacaoPrimeiroUso::Preparado;
}
