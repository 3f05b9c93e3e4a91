#pragma once
// Commands of zelt2010-lote. Each command lives in its own file and is
// listed once in Comandos.cpp.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

struct ContextoLote {
    QString diretorioDados;   // from --dados, else from ZELT2010.INI (empty when neither)
    QTextStream& saida;
    QTextStream& erros;
};

struct ComandoLote {
    QString nome;
    QString uso;        // e.g. "criar-dados DIR"
    QString descricao;  // one line, Portuguese
    bool precisaDados;  // needs the data directory (from --dados or the INI)
    std::function<int(const QStringList& argumentos, ContextoLote& ctx)> executa;
    // Draws pages with fonts (PDF files): runs under a GUI application
    // object on the offscreen platform.
    bool desenhaPaginas = false;
};

const QList<ComandoLote>& ComandosLote();
