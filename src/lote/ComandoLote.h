#pragma once
// Commands of zelt2010-lote. Each command lives in its own file and is
// listed once in Comandos.cpp.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

class QCoreApplication;

struct ContextoLote {
    QString diretorioDados;  // from --dados, else from ZELT2010.INI (empty when neither)
    QTextStream& saida;
    QTextStream& erros;
    // Standard error is a terminal: long commands show their progress there.
    bool errosNoTerminal = false;
};

struct ComandoLote {
    QString nome;
    QString uso;        // e.g. "criar-dados DIR"
    QString descricao;  // one line, Portuguese
    bool precisaDados;  // needs the data directory (from --dados or the INI)
    std::function<int(const QStringList& argumentos, ContextoLote& ctx)> executa;
    // The application object the command runs under; empty for a plain
    // QCoreApplication. Commands that draw pages with fonts make a GUI one.
    std::function<std::unique_ptr<QCoreApplication>(int& argc, char** argv)> criaAplicacao = {};
};

const QList<ComandoLote>& ComandosLote();

// The name, usage and description of `imprimir`. Drawing pages needs Qt Gui,
// whose loading would weigh on the start of every other command, so the
// command itself lives in zelt2010-lote-paginas; zelt2010-lote hands the
// whole command line over to it.
ComandoLote UsoImprimir();
inline constexpr const char* kProgramaPaginas = "zelt2010-lote-paginas";
