#pragma once
// Scope guard for a multi-row operation on the data directory: begins on
// construction, confirma() commits, leaving the scope without confirma()
// (an early return, an exception) rolls every change back. Guards nest:
// an inner one is a savepoint of the outer transaction. Table objects on
// the same directory write through the same connection, so their writes
// belong to the guard in force.
#include <QString>
#include <memory>

class BancoDados;

class Transacao {
public:
    // ErroBanco when the directory has no database or it is busy.
    explicit Transacao(const QString& diretorio);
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
