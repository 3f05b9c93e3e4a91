#pragma once
// The program's few global settings: the data directory named by
// ZELT2010.INI, the help pages, the control to refocus after a warning.
#include <QString>
#include <QStringList>

class QObject;

inline constexpr const char* kTextoErroIni = "Arquivo de inicialização 'ZELT2010.INI' incorreto ou não localizado";

// The user's own ZELT2010.INI: $XDG_CONFIG_HOME/zelt2010/ZELT2010.INI
// (default ~/.config/zelt2010/ZELT2010.INI), whether it exists or not. A
// relative XDG_CONFIG_HOME is ignored, as the XDG rules ask.
QString CaminhoIniUsuario();

// The data directory a first start makes: $XDG_DATA_HOME/zelt2010/dados
// (default ~/.local/share/zelt2010/dados).
QString DiretorioDadosPadrao();

// Where ZELT2010.INI is looked for, in order: the user's own
// (CaminhoIniUsuario()), then the program's directory. Never the current
// directory. Empty when none exists.
QString LocalizaArquivoIni();
// The places LocalizaArquivoIni looks at, in its order.
QStringList LocaisArquivoIni();
// kTextoErroIni followed by the places the file was looked for.
QString TextoErroIni();

// Reads a classic INI text: section and key matched without regard to case,
// the value taken as written (no escapes, no lists, surrounding blanks
// trimmed). `padrao` when the file, section or key is missing.
QString LeValorIni(const QString& caminhoIni, const QString& secao, const QString& chave, const QString& padrao);

// Runs once (later calls return the first outcome): reads "dbdir" of
// section "Banco de Dados" with default "E" into DiretorioDados(). Returns
// false when the value is "E" (missing file, section or key), with
// TextoErroIni() in *erro.
bool InicializaConfiguracao(QString* erro = nullptr);

QString DiretorioDados();
void DefineDiretorioDados(const QString& diretorio);

// Folder of the help pages: "ajuda" beside the program (the build tree),
// else the one installed with it (bin/../share/zelt2010/ajuda).
QString DiretorioAjuda();
// The same choice for a program living in `diretorioPrograma`; the folder
// beside the program when neither exists.
QString LocalizaDiretorioAjuda(const QString& diretorioPrograma);

// Control that should get the focus back after a warning (see MostraMensagem).
QObject* ControleAFocar();
void DefineControleAFocar(QObject* controle);
