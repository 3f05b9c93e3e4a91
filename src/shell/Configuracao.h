#pragma once
// The program's few global settings: the data directory named by
// ZELT2010.INI, the help pages, the control to refocus after a warning.
#include <QString>

class QObject;

inline constexpr const char* kTextoErroIni =
    "Arquivo de inicialização 'ZELT2010.INI' incorreto ou não localizado";

// Where ZELT2010.INI is looked for, in order: $XDG_CONFIG_HOME/zelt2010/
// (default ~/.config/zelt2010/), then the program's directory. Never the
// current directory. Empty when none exists.
QString LocalizaArquivoIni();

// Reads a classic INI text: section and key matched without regard to case,
// the value taken as written (no escapes, no lists, surrounding blanks
// trimmed). `padrao` when the file, section or key is missing.
QString LeValorIni(const QString& caminhoIni, const QString& secao, const QString& chave,
                   const QString& padrao);

// Runs once (later calls return the first outcome): reads "dbdir" of
// section "Banco de Dados" with default "E" into DiretorioDados(). Returns
// false when the value is "E" (missing file, section or key), with
// kTextoErroIni in *erro.
bool InicializaConfiguracao(QString* erro = nullptr);

QString DiretorioDados();
void DefineDiretorioDados(const QString& diretorio);

// Folder of the help pages installed beside the program.
QString DiretorioAjuda();

// Control that should get the focus back after a warning (see MostraMensagem).
QObject* ControleAFocar();
void DefineControleAFocar(QObject* controle);
