#pragma once
// Scope guard for a multi-row operation on the data directory: begins on
// construction, confirma() commits, leaving the scope without confirma()
// (an early return, an exception) rolls every change back. Guards nest:
// an inner one is a savepoint of the outer transaction. Table objects on
// the same directory write through the same connection, so their writes
// belong to the guard in force.
//
// A reading guard (Leitura) gives a consistent snapshot: every read inside
// it sees the data as they were when it began, and no other process can
// commit until it ends. It does not hold the write lock; a write inside it
// takes that lock when it comes.
#include <QString>
#include <memory>

class BancoDados;

class Transacao {
public:
    enum Modo { Escrita, Leitura };

    // ErroBanco when the directory has no database or it is busy.
    explicit Transacao(const QString& diretorio, Modo modo = Escrita);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void confirma();  // ErroBanco when the commit fails; the guard then rolls back
    bool confirmada() const { return confirmada_; }

private:
    std::shared_ptr<BancoDados> banco_;
    int nivel_ = 0;
    bool confirmada_ = false;
};

// A reading Transacao on the directory when its database opens and the
// snapshot can be taken; null otherwise, so that the work goes on and the
// first table it opens reports the failure as it always does.
std::unique_ptr<Transacao> IniciaLeitura(const QString& diretorio);
