/*
 * Finds and reads the program's INI file and holds the process-wide settings drawn from it: the
 * data folder and a guarded pointer to the control to focus. The INI is looked for in the user's
 * XDG config folder, then beside the executable, and a small line parser pulls one key out of one
 * section. InicializaConfiguracao reads it once per process; the help folder is looked for beside
 * the program, then at a compile-time path relative to it.
 */
#include "shell/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

QString diretorioDados;
// QPointer turns null when its object is deleted, so ControleAFocar never hands back a dangling
// pointer.
QPointer<QObject> controleAFocar;

QString diretorioDoPrograma()
{
    // Before the application object exists this is empty, so the second INI place becomes
    // "/ZELT2010.INI" and help falls back to "/ajuda".
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return {};
}

// Latin-1 and Windows-1252 INI files written on Windows still read: a text
// that is not valid UTF-8 is taken as Latin-1 (the INI holds one path).
QString decodificaIni(const QByteArray& bytes)
{
    QString texto = QString::fromUtf8(bytes);
    // Invalid UTF-8 bytes decode as U+FFFD; any such character means a redo as Latin-1, which maps
    // every byte.
    if (texto.contains(QChar::ReplacementCharacter))
        texto = QString::fromLatin1(bytes);
    return texto;
}

// A base folder of the XDG rules: the variable when it holds an absolute
// path, else the default under the home folder.
QString diretorioXdg(const char* variavel, const QString& padraoNaPastaPessoal)
{
    const QString valor = qEnvironmentVariable(variavel);
    // An empty or relative value is ignored, as the XDG rules require.
    return valor.startsWith('/') ? valor : QDir::homePath() + padraoNaPastaPessoal;
}

}  // namespace

QString CaminhoIniUsuario()
{
    return diretorioXdg("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/zelt2010/ZELT2010.INI");
}

QString DiretorioDadosPadrao()
{
    return diretorioXdg("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/zelt2010/dados");
}

QStringList LocaisArquivoIni() { return {CaminhoIniUsuario(), diretorioDoPrograma() + "/ZELT2010.INI"}; }

QString TextoErroIni()
{
    QString texto = QString::fromUtf8(kTextoErroIni) + QStringLiteral("\n\nProcurado em:");
    for (const QString& local : LocaisArquivoIni())
        texto += u'\n' + QDir::toNativeSeparators(local);
    return texto;
}

QString LocalizaArquivoIni()
{
    const QStringList candidatos = LocaisArquivoIni();
    for (const QString& c : candidatos) {
        if (!c.startsWith('/'))
            continue;  // never relative to the current directory
        if (QFileInfo(c).isFile())
            return c;
    }
    return {};
}

QString LeValorIni(const QString& caminhoIni, const QString& secao, const QString& chave, const QString& padrao)
{
    QFile f(caminhoIni);
    if (caminhoIni.isEmpty() || !f.open(QIODevice::ReadOnly))
        return padrao;
    // Splits on '\n' only; the trim below also drops the '\r' of CRLF files.
    const QStringList linhas = decodificaIni(f.readAll()).split('\n');
    bool naSecao = false;
    for (QString linha : linhas) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(';'))
            continue;
        if (linha.startsWith('[')) {
            const int fim = linha.indexOf(']');
            // "[Banco de Dados]" gives "Banco de Dados"; a header without ']' takes the rest of
            // the line.
            const QString nome = linha.mid(1, fim < 0 ? -1 : fim - 1).trimmed();
            naSecao = nome.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao)
            continue;
        const int igual = linha.indexOf('=');
        if (igual < 0)
            continue;
        // Names compare without case; the first match wins, and the value is everything after the
        // first '=', trimmed, so it may itself hold '='.
        if (linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return padrao;
}

bool InicializaConfiguracao(QString* erro)
{
    // Later calls return the first result without rereading, only filling erro again on failure.
    static int chamadas = 0;
    static bool resultado = false;
    if (chamadas++ > 0) {
        if (!resultado && erro)
            *erro = TextoErroIni();
        return resultado;
    }
    controleAFocar = nullptr;
    // "E" marks a missing file, section or key; a dbdir whose value is exactly "E" counts as a
    // failure too.
    diretorioDados = LeValorIni(LocalizaArquivoIni(), "Banco de Dados", "dbdir", "E");
    resultado = diretorioDados != "E";
    if (!resultado && erro)
        *erro = TextoErroIni();
    return resultado;
}

QString DiretorioDados() { return diretorioDados; }

void DefineDiretorioDados(const QString& diretorio) { diretorioDados = diretorio; }

QString LocalizaDiretorioAjuda(const QString& diretorioPrograma)
{
    // Without a program folder the help folder is "/ajuda".
    if (diretorioPrograma.isEmpty())
        return QStringLiteral("/ajuda");
    const QDir programa(diretorioPrograma);
    const QString aoLado = programa.filePath(QStringLiteral("ajuda"));
    if (QFileInfo(aoLado).isDir())
        return aoLado;
    // Relative to the program, so an installation moved as a whole (or laid
    // out under a staging folder) still finds its pages.
    const QString instalada = QDir::cleanPath(programa.filePath(QStringLiteral(ZELT_AJUDA_INSTALADA)));
    if (QFileInfo(instalada).isDir())
        return instalada;
    // When neither exists, the folder beside the program is returned anyway.
    return aoLado;
}

QString DiretorioAjuda() { return LocalizaDiretorioAjuda(diretorioDoPrograma()); }

QObject* ControleAFocar() { return controleAFocar.data(); }

void DefineControleAFocar(QObject* controle) { controleAFocar = controle; }
