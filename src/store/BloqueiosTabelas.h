#pragma once
// Keeps other processes off the tables this process has open: one byte per
// table in the lock file ZELT2010.LCK of the data directory, read-locked
// while any table object of the process has the table open and
// write-locked while one has it open exclusively. Table objects of the same
// process never block each other; another process gets ErroBanco whose
// text contains "busy".
//
// POSIX record locks belong to the process and vanish when any descriptor
// of the file is closed, so each lock file has exactly one descriptor,
// kept open while the process holds any lock in it.
#include <QHash>
#include <QString>

class BloqueiosTabelas {
public:
    static BloqueiosTabelas& instancia();

    // `diretorio` as given by BancoDados::chaveDiretorio; `tabela` the
    // position in Esquema::tabelas().
    void adquire(const QString& diretorio, int tabela, const QString& nomeTabela, bool exclusiva);
    void libera(const QString& diretorio, int tabela, bool exclusiva);

private:
    struct Uso {
        int compartilhados = 0;
        int exclusivos = 0;
    };
    struct Arquivo {
        int fd = -1;
        QHash<int, Uso> usos;
    };

    BloqueiosTabelas() = default;
    Arquivo& arquivo(const QString& diretorio);
    // 0 none, 1 read, 2 write: what the byte of the table holds for the process.
    static int nivel(const Uso& uso);
    static bool aplica(int fd, int tabela, const Uso& uso);
    void fechaSeLivre(const QString& diretorio);

    QHash<QString, Arquivo> arquivos_;
};
