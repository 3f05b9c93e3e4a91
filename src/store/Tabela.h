#pragma once
// Table object: a named handle on one table of the data directory, with an
// index order, a filter, a current row and a state, the way every window and
// worker of the program reads and writes rows.
//
// Rows come from the SQLite database of the data directory (BancoDados).
// Writing a row (grava) goes to the database at once (inside the caller's
// Transacao when one is active). Filters (FiltroTabela) are comparisons
// joined by AND, built from values (FiltraContribuinte, FiltraItem) or read
// from a filter text ("NR_CPF = '123' AND NR_ITEM = '03'"); their values
// are bound as parameters, never pasted into SQL.
#include "store/Campo.h"
#include "store/FiltroTabela.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

enum class EstadoTabela { Inativa, Navegando, Editando, Inserindo };

// Marks a row so that vaiPara can come back to it; invalid when default.
struct Marcador {
    qint64 id = -1;
    bool valido() const { return id >= 0; }
};

class TTabela : public QObject {
    Q_OBJECT
public:
    // `nomeObjeto` is the object name the program looks tables up by
    // ("TbGc_apura"); `dono` owns it (a form or a non-visual holder).
    explicit TTabela(const QString& nomeObjeto = {}, QObject* dono = nullptr);
    ~TTabela() override;

    // Configuration (while closed, except the filter).
    void defineNomeTabela(const QString& nome);      // "GC_APURA" or "GC_APURA.DB", any case
    QString nomeTabela() const;                      // as given
    QString nomeBase() const;                        // "GC_APURA"
    void defineDiretorio(const QString& diretorio);  // data directory
    QString diretorio() const;
    void defineIndice(const QStringList& campos);  // order; empty: the primary key
    void defineNomeIndice(const QString& nome);    // "Nom_Cont" or empty
    void defineExclusiva(bool exclusiva);
    bool exclusiva() const;

    void defineFiltro(const QString& filtro);  // throws ErroZelt for a text it cannot parse
    void defineFiltro(FiltroTabela filtro);
    QString filtro() const;
    void defineFiltrado(bool ligado);
    bool filtrado() const;

    // Opening fails with ErroBanco (missing database or table, lock conflict
    // whose text contains "busy", unknown schema version).
    void abre();
    // Opens the table showing none of its rows: rows are appended
    // (acrescenta, grava) and never read back, for work that writes many
    // rows and looks at none of them. Fails as abre does.
    void abreParaAcrescentar();
    void fecha();  // pending edits are cancelled
    bool aberta() const;
    EstadoTabela estado() const;

    // Navigation over the rows that pass the filter, in index order (rows
    // equal in the index in entry order). Moving, re-reading or changing the
    // filter first writes a pending edit that changed something and drops
    // one that did not. abre, primeiro, ultimo, localizaChave, vaiPara,
    // atualiza and a filter change read the rows again when any table
    // object wrote since; proximo and anterior never do.
    void primeiro();
    void ultimo();
    void proximo();
    void anterior();
    bool fim() const;     // ultimo, or proximo from the last row, or no rows
    bool inicio() const;  // primeiro, or anterior from the first row, or no rows
    bool vazia() const;
    int quantidade() const;
    int posicao() const;  // 0-based index of the current row, -1 when empty
    void vaiParaPosicao(int indice);
    bool localizaChave(const QVariantList& valores);  // to the row whose index fields hold these values
    Marcador marcador() const;
    bool vaiPara(const Marcador& m);  // false when that row is gone or filtered out
    void atualiza();                  // re-reads the rows, keeps the current row when it still passes

    // Editing.
    // Rows inserted into GC_QUOTA, GC_REDUC, GC_REFORMA and GC_PLANI with
    // NR_ORDEM empty or 0 get the table's highest NR_ORDEM + 1 when written.
    void insere();      // new row before the current one (state Inserindo)
    void acrescenta();  // new row at the end
    void edita();       // starts from the row as stored now; on an empty table it inserts
    void grava();       // writes the row; ErroBanco for an empty required field or a duplicate key
    void cancela();
    void exclui();  // deletes the current row
    // Deletes every row that passes the filter, in one statement when no
    // antesDeExcluir or depoisDeExcluir event is set, row by row through
    // exclui otherwise; a pending edit is cancelled first.
    void excluiTodas();
    void descarrega();  // forces written changes to disk

    // Bound controls (for the windows): while suspended, no change signals.
    void suspendeControles();
    void retomaControles();
    bool controlesSuspensos() const;

    // Fields of the table, in table order, then calculated ones.
    QList<TCampo*> campos() const;
    TCampo& campo(const QString& nome);         // throws ErroZelt when unknown
    TCampo* procuraCampo(const QString& nome);  // null when unknown
    TCampo& operator[](const QString& nome) { return campo(nome); }
    // Adds a calculated field before opening; filled by aoCalcularCampos.
    void adicionaCampoCalculado(const QString& nome, TipoCampo tipo, int tamanho = 0);

    // Events, named after the moments they run. An exception from
    // antesDe*, aoNovoRegistro or aoValidar aborts the operation and leaves
    // the table as it was; depoisDe* run once the operation is done and
    // their exception only reaches the caller.
    std::function<void(TTabela&)> antesDeInserir;
    std::function<void(TTabela&)> depoisDeInserir;
    std::function<void(TTabela&)> aoNovoRegistro;
    std::function<void(TTabela&)> antesDeGravar;
    std::function<void(TTabela&)> depoisDeGravar;
    std::function<void(TTabela&)> antesDeExcluir;
    std::function<void(TTabela&)> depoisDeExcluir;
    std::function<void(TTabela&)> aoCalcularCampos;

    // Internal: used by TCampo.
    QVariant valorAtual(const TCampo& campo) const;
    void gravaValorAtual(const TCampo& campo, const QVariant& valor);

Q_SIGNALS:
    void estadoMudou();
    void registroMudou();  // another row became current, or the rows were re-read
    void campoMudou(const QString& nome);

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};
