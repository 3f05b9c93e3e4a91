/*
 * Answers questions about the taxpayers stored in CONTRIBU and removes one taxpayer's rows. Most
 * functions go through TabelaContribu, which sets up CONTRIBU on the data directory in Nom_Cont
 * order and, when a CPF is passed, filters it to that CPF before opening. ExisteContribuinte opens
 * the table only for its usual refusals and then asks the database directly for one row.
 * ExcluiDadosContribuinte clears each table of TabelasDoContribuinte inside one Transacao,
 * confirmed only after every table is cleared.
 */
#include "store/Contribuintes.h"

#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/BancoDados.h"
#include "store/ErroBanco.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

namespace {

const QString kContribu = QStringLiteral("CONTRIBU");

// CONTRIBU of the data directory, open, in name order; narrowed to one
// taxpayer from the start when a CPF is given.
class TabelaContribu {
public:
    explicit TabelaContribu(const QString& cpf = {})
    {
        t_.defineDiretorio(DiretorioDados());
        t_.defineNomeTabela(kContribu);
        t_.defineNomeIndice(QStringLiteral("Nom_Cont"));
        // A null CPF (the default) means no filter; an empty but non-null CPF still filters, on an
        // empty NR_CPF.
        if (!cpf.isNull()) {
            t_.defineFiltro(FiltroDoContribuinte(cpf));
            t_.defineFiltrado(true);
        }
        t_.abre();
    }
    TTabela* operator->() { return &t_; }
    TTabela& operator*() { return t_; }

private:
    TTabela t_;
};

}  // namespace

bool ExisteContribuinte()
{
    // The table opens as for any reading (the same refusals when it cannot)
    // but shows no rows: the first row of the store answers, whatever the
    // number of taxpayers.
    try {
        TTabela t;
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela(kContribu);
        t.abreParaAcrescentar();
        bool existe = false;
        // The callback only sets existe, so existe stays false when the query gives no row.
        BancoDados::abre(DiretorioDados())
            ->percorre(QStringLiteral("SELECT 1 FROM \"%1\" LIMIT 1").arg(kContribu), {},
                       [&](const ConsultaSqlite&) { existe = true; });
        return existe;
    } catch (const ErroBanco&) {
        return false;
    }
}

bool ContribuintesAcessiveis()
{
    try {
        TTabela t;
        AbreTabela(t, kContribu);
        return true;
    } catch (const AbortoSilencioso&) {
        return false;
    }
}

bool ContribuinteCadastrado(const QString& cpf)
{
    TabelaContribu t(cpf);
    // The filter is in place from the opening, so any row left means the CPF is registered.
    return !t->vazia();
}

QString NomeContribuinte(const QString& cpf)
{
    TabelaContribu t(cpf);
    return t->vazia() ? QString() : t->campo(QStringLiteral("NM_NOME")).comoTexto();
}

QList<Contribuinte> ListaContribuintes()
{
    TabelaContribu t;
    QList<Contribuinte> r;
    // No filter: every row, in the order of the Nom_Cont index the table was opened on.
    for (t->primeiro(); !t->fim(); t->proximo())
        r << Contribuinte{t->campo(QStringLiteral("NR_CPF")).comoTexto(),
                          t->campo(QStringLiteral("NM_NOME")).comoTexto()};
    return r;
}

const QStringList& TabelasDoContribuinte()
{
    static const QStringList tabelas = {"GC_PLANI", "GC_ALIEN", "GC_APURA", "GC_BMOVE",   "GC_IMOVE",
                                        "GC_PARTI", "GC_QUOTA", "GC_REDUC", "GC_REFORMA", "CONTRIBU"};
    return tabelas;
}

void ExcluiDadosContribuinte(const QString& cpf)
{
    // If a deletion or close throws, confirma is never reached, so none of the deletions is
    // confirmed.
    Transacao transacao(DiretorioDados());
    for (const QString& nome : TabelasDoContribuinte()) {
        TTabela t;
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela(nome);
        t.defineFiltro(FiltroDoContribuinte(cpf));
        t.defineFiltrado(true);
        t.abre();
        t.excluiTodas();
        t.fecha();
    }
    transacao.confirma();
}
