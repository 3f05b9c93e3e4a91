/*
 * Asset items are numbered, and deleting one keeps the numbers dense. ProximoNumeroItem scans the
 * rows the table currently shows and parks the lowest free number as a dynamic property on that
 * same table object. NumeraNovoItem must come next on that object: it writes the number into the
 * new row and clears the property. ExcluiLinhasDoItem opens its own tables on the data directory
 * and checks that the item exists. Then, in one Transacao, it deletes the item's rows from the
 * item table and the kind's dependent tables and renumbers the highest item's rows into the gap.
 */
#include "store/ItensBens.h"

#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QSet>
#include <QVariantList>

#include <map>
#include <memory>

namespace {

// The number found before an insert travels to the new row on the table
// object itself, so two editors inserting at once cannot mix them up.
const char* const kNumeroReservado = "zeltNumeroItemReservado";

// Nature codes compared with the `natureza` argument; ExcluiLinhasDoItem rejects any other code
// because TabelaItensDaNatureza returns empty for it.
const QString kImovel = QStringLiteral("1");
const QString kMovel = QStringLiteral("2");
const QString kParticipacao = QStringLiteral("3");

// Keeps a table's bound controls quiet for a scope; null is allowed.
class SemControles {
public:
    // Null is checked in both constructor and destructor, so ExcluiLinhasDoItem can pass its
    // optional list as it is; copying is deleted so each suspend is matched by one resume.
    explicit SemControles(TTabela* t) : t_(t)
    {
        if (t_)
            t_->suspendeControles();
    }
    ~SemControles()
    {
        if (t_)
            t_->retomaControles();
    }
    SemControles(const SemControles&) = delete;
    SemControles& operator=(const SemControles&) = delete;

private:
    TTabela* t_;
};

// The work tables of one deletion, opened on the data directory.
class TabelasExclusao {
public:
    // The index on NR_CPF and NR_ITEM is set before the taxpayer filter, so navigation runs in
    // item order and, with two-digit numbers, ultimo() lands on the highest (rows "01", "02", "05"
    // end at "05").
    TabelasExclusao(const QString& natureza, const QString& cpf)
    {
        itens_ = abre(TabelaItensDaNatureza(natureza));
        itens_->defineIndice({QStringLiteral("NR_CPF"), QStringLiteral("NR_ITEM")});
        FiltraContribuinte(*itens_, cpf);
    }

    TTabela& itens() { return *itens_; }

    // The dependent table, opened on first use.
    TTabela& dependente(const QString& nome)
    {
        // operator[] inserts a null pointer for a name not seen yet, so each dependent table is
        // opened once and reused until this object goes.
        auto& t = dependentes_[nome];
        if (!t)
            t = abre(nome);
        return *t;
    }

private:
    static std::unique_ptr<TTabela> abre(const QString& nome)
    {
        auto t = std::make_unique<TTabela>();
        t->defineDiretorio(DiretorioDados());
        t->defineNomeTabela(nome);
        t->abre();
        return t;
    }

    std::unique_ptr<TTabela> itens_;
    std::map<QString, std::unique_ptr<TTabela>> dependentes_;
};

// The tables that hang on an item of the kind, in the order they are
// cleared after the item row (GC_PLANI of a participation goes before it).
QStringList dependentesDaNatureza(const QString& natureza)
{
    // Every code other than "1" and "2" gets the participation list; unknown codes never reach
    // here because ExcluiLinhasDoItem throws first.
    if (natureza == kImovel)
        return {"GC_APURA", "GC_REDUC", "GC_REFORMA", "GC_ALIEN"};
    if (natureza == kMovel)
        return {"GC_APURA", "GC_ALIEN"};
    return {"GC_QUOTA", "GC_ALIEN"};
}

bool existeItem(TTabela& itens, const QString& item)
{
    // Text comparison, so "3" does not match a stored "03"; the cursor is left wherever the scan
    // stopped.
    for (itens.primeiro(); !itens.fim(); itens.proximo())
        if (itens.campo(QStringLiteral("NR_ITEM")).comoTexto() == item)
            return true;
    return false;
}

void excluiLinhas(TabelasExclusao& tabelas, const QString& cpf, const QString& natureza, const QString& item)
{
    if (natureza == kParticipacao)
        ExcluiLinhasItem(tabelas.dependente(QStringLiteral("GC_PLANI")), cpf, natureza, item);
    ExcluiLinhasItem(tabelas.itens(), cpf, natureza, item);
    for (const QString& nome : dependentesDaNatureza(natureza))
        ExcluiLinhasItem(tabelas.dependente(nome), cpf, natureza, item);
}

// A participation row is written again under the new number, field by
// field, and its spreadsheet rows follow before the old row goes.
void copiaParticipacao(TabelasExclusao& tabelas, const QString& cpf, const QString& de, const QString& para)
{
    // excluiLinhas left this table filtered to the deleted item, so without clearing the filter
    // the key (cpf, de) could not be found.
    TTabela& itens = tabelas.itens();
    itens.defineFiltro(FiltroTabela());
    if (!itens.localizaChave({cpf, de}))
        throw ErroZelt(QStringLiteral("Item ") + de + QStringLiteral(" de gc_parti não encontrado"));
    QVariantList valores;
    for (const TCampo* c : itens.campos())
        if (!c->calculado())
            valores << c->valor();
    itens.acrescenta();
    itens.campo(QStringLiteral("NR_CPF")).defineTexto(cpf);
    itens.campo(QStringLiteral("NR_ITEM")).defineTexto(para);
    const QList<TCampo*> campos = itens.campos();
    // Starts at 2: the first two collected values are taken to be the key fields, already set to
    // cpf and the new number above.
    for (int i = 2; i < valores.size(); ++i)
        campos[i]->defineValor(valores[i]);
    itens.grava();
    // The spreadsheet rows move while the old row still exists; deleting the old row afterwards
    // leaves the table filtered to `de`.
    RenumeraLinhasItem(tabelas.dependente(QStringLiteral("GC_PLANI")), cpf, kParticipacao, de, para);
    ExcluiLinhasItem(itens, cpf, kParticipacao, de);
}

void moveLinhas(TabelasExclusao& tabelas, const QString& cpf, const QString& natureza, const QString& de,
                const QString& para)
{
    // Participations are copied to a new row; the other kinds have NR_ITEM rewritten in place.
    if (natureza == kParticipacao)
        copiaParticipacao(tabelas, cpf, de, para);
    else
        RenumeraLinhasItem(tabelas.itens(), cpf, natureza, de, para);
    for (const QString& nome : dependentesDaNatureza(natureza))
        RenumeraLinhasItem(tabelas.dependente(nome), cpf, natureza, de, para);
}

}  // namespace

// Width 2 with '0' fill in base 10: 7 gives "07", 12 gives "12"; 100 would give "100".
QString NumeroItem(int numero) { return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')); }

QString TabelaItensDaNatureza(const QString& natureza)
{
    if (natureza == kImovel)
        return QStringLiteral("GC_IMOVE");
    if (natureza == kMovel)
        return QStringLiteral("GC_BMOVE");
    if (natureza == kParticipacao)
        return QStringLiteral("GC_PARTI");
    return {};
}

// Only the rows the table shows are counted, so it must already be filtered to the taxpayer; used
// {1, 2, 4} gives 3, used {1, 2, 3} gives 4.
int ProximoNumeroItem(TTabela& tabela)
{
    QSet<int> usados;
    {
        SemControles quieta(&tabela);
        for (tabela.primeiro(); !tabela.fim(); tabela.proximo())
            usados.insert(tabela.campo(QStringLiteral("NR_ITEM")).comoTexto().toInt());
        tabela.primeiro();
    }
    int n = 1;
    while (usados.contains(n))
        ++n;
    // The property is cleared so a later NumeraNovoItem throws rather than reusing an old number;
    // the box is shown before the throw.
    if (n > kMaximoItensPorTipo) {
        tabela.setProperty(kNumeroReservado, QVariant());
        const QString texto = QString::fromUtf8(kTextoLimiteItens);
        MostraInformacao(texto);
        throw ErroZelt(texto);
    }
    tabela.setProperty(kNumeroReservado, n);
    return n;
}

void NumeraNovoItem(TTabela& tabela, const QString& cpf, QString& item)
{
    // Read from this very object, so a call on another table object than the one ProximoNumeroItem
    // reserved on fails here.
    const QVariant reservado = tabela.property(kNumeroReservado);
    if (!reservado.isValid())
        throw ErroZelt(QStringLiteral("Número do novo item não reservado na tabela %1").arg(tabela.nomeBase()));
    item = NumeroItem(reservado.toInt());
    tabela.campo(QStringLiteral("NR_CPF")).defineTexto(cpf);
    tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(item);
    // Matched on the object's name, case-insensitively, not on the table name.
    if (tabela.objectName().compare(QStringLiteral("TbGc_imove"), Qt::CaseInsensitive) == 0) {
        tabela.campo(QStringLiteral("IN_P1")).defineTexto(QStringLiteral("N"));
        tabela.campo(QStringLiteral("IN_P2")).defineTexto(QStringLiteral("N"));
        tabela.campo(QStringLiteral("IN_OUTRIMO")).defineTexto(QStringLiteral("S"));
        tabela.campo(QStringLiteral("IN_OUTRALI")).defineTexto(QStringLiteral("S"));
    }
    // Cleared so a number serves one insert only; the next insert must reserve again.
    tabela.setProperty(kNumeroReservado, QVariant());
}

void PreencheChaveApuracao(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item)
{
    tabela.campo(QStringLiteral("NR_CPF")).defineTexto(cpf);
    tabela.campo(QStringLiteral("CD_NATUR")).defineTexto(natureza);
    tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(item);
}

void PreencheChaveItem(TTabela& tabela, const QString& cpf, const QString& item)
{
    tabela.campo(QStringLiteral("NR_CPF")).defineTexto(cpf);
    tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(item);
}

ExclusaoItem ExcluiLinhasDoItem(const QString& cpf, const QString& natureza, const QString& item, bool pergunta,
                                TTabela* lista)
{
    // Checked before any table is opened or any transaction begins.
    if (TabelaItensDaNatureza(natureza).isEmpty())
        throw ErroZelt(QStringLiteral("Natureza de bem desconhecida: '%1'").arg(natureza));
    SemControles quieta(lista);
    TabelasExclusao tabelas(natureza, cpf);
    TTabela& itens = tabelas.itens();
    ExclusaoItem exclusao;
    // An item that is not there must not pull the last one into its number.
    if (!itens.vazia() && existeItem(itens, item) &&
        (!pergunta || PerguntaSimNao(QString::fromUtf8(kPerguntaExclusaoItem)))) {
        // Read before anything is deleted: with items 01 to 05, deleting 02 removes its rows,
        // moves 05 into 02 and reports movido "05"; deleting 05 moves nothing.
        itens.ultimo();
        const QString ultimo = itens.campo(QStringLiteral("NR_ITEM")).comoTexto();
        // An exception from any step below skips confirma, so the work is never confirmed.
        Transacao transacao(DiretorioDados());
        excluiLinhas(tabelas, cpf, natureza, item);
        if (item != ultimo)
            moveLinhas(tabelas, cpf, natureza, ultimo, item);
        transacao.confirma();
        exclusao.excluido = true;
        if (item != ultimo)
            exclusao.movido = ultimo;
    }
    // Refreshed and set to its first row even when nothing was deleted, such as when the user
    // answers no.
    if (lista && lista->aberta()) {
        lista->atualiza();
        lista->primeiro();
    }
    return exclusao;
}
