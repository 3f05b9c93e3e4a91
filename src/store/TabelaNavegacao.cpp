// Reading the rows and moving over them.
#include "store/ColunaSqlite.h"
#include "store/ComandosTabela.h"
#include "store/ErroBanco.h"
#include "store/TabelaDados.h"
#include "store/ValorCampo.h"

#include <QHashFunctions>
#include <sqlite3.h>
#include <unordered_map>

namespace {

// What picks a read's statement, compared and hashed as it is.
struct ChaveLeitura {
    // The definition's address and its table name together pick the table; == compares all four
    // fields, while the hash below uses only three of them.
    const DefinicaoTabela* def;
    QString tabela;  // a definition made for a while may reuse another's address
    QString condicao;
    QStringList ordem;
    bool operator==(const ChaveLeitura&) const = default;
};

// Hashes a subset of the fields that == compares, so equal keys always hash alike; keys that
// differ only in tabela share a bucket and are told apart by ==.
struct HashLeitura {
    size_t operator()(const ChaveLeitura& c) const { return qHashMulti(0, c.def, c.condicao, c.ordem); }
};

// The statement of a read, built once for each table, condition and order.
const QString& sqlDaLeitura(const DefinicaoTabela& def, const QString& condicao, const QStringList& ordem)
{
    // Cap on statements kept per thread: at the cap the whole map is dropped rather than one entry
    // evicted.
    constexpr size_t kMaximo = 500;
    // thread_local gives each thread its own map, and the returned reference points into the
    // calling thread's map.
    thread_local std::unordered_map<ChaveLeitura, QString, HashLeitura> feitas;
    ChaveLeitura chave{&def, def.nome, condicao, ordem};
    auto it = feitas.find(chave);
    if (it == feitas.end()) {
        // Clearing before emplace keeps the size at most kMaximo: with 500 entries a new key
        // empties the map and becomes its only entry.
        if (feitas.size() >= kMaximo)
            feitas.clear();
        // The statement is built only on a miss, from the same definition, condition and order
        // that the key holds.
        it = feitas.emplace(std::move(chave), ComandosTabela::seleciona(def, condicao, ordem)).first;
    }
    return it->second;
}

// What picks a filter's condition on a table.
struct ChaveForma {
    const DefinicaoTabela* def;
    QString tabela;  // as in ChaveLeitura
    QString forma;
    bool operator==(const ChaveForma&) const = default;
};

struct HashForma {
    size_t operator()(const ChaveForma& c) const { return qHashMulti(0, c.def, c.forma); }
};

// The condition of the filter's form on the table, made once: every item's
// filter on a table has the same form, only the values differ.
QString condicaoDaForma(const DefinicaoTabela& def, const FiltroTabela& f)
{
    constexpr size_t kMaximo = 500;
    // Same scheme as sqlDaLeitura, keyed by the filter's form instead of its text.
    thread_local std::unordered_map<ChaveForma, QString, HashForma> feitas;
    ChaveForma chave{&def, def.nome, f.forma()};
    auto it = feitas.find(chave);
    if (it == feitas.end()) {
        // The bound values are thrown away: only the condition text is kept per form, and each
        // filter's own values are taken in condicaoDoFiltro.
        QVariantList ignorados;
        QString condicao = f.condicaoSql(def, ignorados);
        if (feitas.size() >= kMaximo)
            feitas.clear();
        it = feitas.emplace(std::move(chave), std::move(condicao)).first;
    }
    return it->second;
}

}  // namespace

// Each moving method below calls this first, so a closed table raises ErroZelt before anything is
// read.
void TTabela::Dados::exigeAberta() const
{
    if (estado == EstadoTabela::Inativa)
        throw ErroZelt(QStringLiteral("Tabela %1 não está aberta").arg(nomeExibido()));
}

// Stale when the database's generation has moved since le() last stored geracaoLida.
bool TTabela::Dados::desatualizada() { return banco->geracao() != geracaoLida; }

QString TTabela::Dados::condicaoDoFiltro(const FiltroTabela& f, QVariantList& valores) const
{
    // Keeps the last filter's condition and values, keyed by definition and filter text, so
    // applying the same text again rebuilds neither.
    CondicaoFeita& ultima = ultimaCondicao;
    if (ultima.def != def || ultima.texto != f.texto()) {
        QVariantList proprios;
        f.valoresSql(*def, proprios);  // refuses what condicaoSql refuses
        // The condition text is shared by every filter of the same form; only proprios belongs to
        // this text.
        ultima = {def, f.texto(), condicaoDaForma(*def, f), std::move(proprios)};
    }
    // The filter's values go after any the caller already put in valores, so earlier parameters
    // keep their places.
    if (valores.isEmpty())
        valores = ultima.valores;
    else
        valores += ultima.valores;
    return ultima.condicao;
}

TTabela::Dados::Consulta TTabela::Dados::consultaAtual() const
{
    Consulta c;
    // Condition 0 is false in SQLite, so with soAcrescenta the read returns no rows; an unfiltered
    // read, or one with an empty filter, leaves condicao empty.
    if (soAcrescenta)
        c.condicao = QStringLiteral("0");
    else if (filtrado && !filtro.vazio())
        c.condicao = condicaoDoFiltro(filtro, c.valores);
    c.ordem = ordem;
    return c;
}

// Each ordering field name becomes its index in def->campos; these are the columns linhaDe takes
// sort keys from.
QList<int> TTabela::Dados::colunasOrdem() const
{
    QList<int> r;
    for (const QString& campo : ordem)
        r << def->posicaoCampo(campo);
    return r;
}

// The row under the query: rowid, then every field in table order.
TTabela::Dados::Linha TTabela::Dados::linhaDe(sqlite3_stmt* st, const QList<int>& colunasOrdem,
                                              TextosRepetidos* repetidos) const
{
    Linha l;
    l.id = sqlite3_column_int64(st, 0);
    l.valores.reserve(def->campos.size());
    // Field i is at statement column i + 1, after the rowid; one repetidos object serves all the
    // fields of the row.
    for (int i = 0; i < def->campos.size(); ++i)
        l.valores << ValorCampoDaColuna(def->campos[i].tipo, st, i + 1, repetidos);
    l.chaves.reserve(colunasOrdem.size());
    for (int coluna : colunasOrdem) {
        // A text field kept the column's text as it was read: the same value, shared.
        const QVariant& campo = l.valores[coluna];
        // Only when the field is text, was kept as a QString and the column really holds text is
        // the field value reused as the key; otherwise the key is SQLite's raw column value.
        if (def->campos[coluna].tipo == TipoCampo::Texto && campo.typeId() == QMetaType::QString &&
            sqlite3_column_type(st, coluna + 1) == SQLITE_TEXT)
            l.chaves << campo;
        else
            l.chaves << ValorBrutoDaColuna(st, coluna + 1);
    }
    return l;
}

std::shared_ptr<const std::vector<TTabela::Dados::Linha>> TTabela::Dados::leLinhas(const QString& sql,
                                                                                   const QVariantList& valores) const
{
    const QList<int> colunas = colunasOrdem();
    auto novas = std::make_shared<std::vector<Linha>>();
    TextosRepetidos repetidos;
    // One Linha is appended for each row the statement yields; the same TextosRepetidos is used
    // across all rows of this read.
    banco->leLinhas(sql, valores, [&](sqlite3_stmt* st) { novas->push_back(linhaDe(st, colunas, &repetidos)); });
    return novas;
}

// The item's rows are those of the taxpayer's rows, in the same order,
// whose item fields hold the texts the item's comparisons bind: each
// comparison binds its one value and compares a text field of the index
// with =. Null for a read of any other kind.
std::shared_ptr<const std::vector<TTabela::Dados::Linha>>
TTabela::Dados::leParteDoContribuinte(const Consulta& consulta, quint64 geracao, qint64 mudancas) const
{
    // Only a filtered read with a contribuinte part can take this path; an soAcrescenta read never
    // does.
    const FiltroTabela* contribuinte = filtrado && !soAcrescenta ? filtro.contribuinte() : nullptr;
    // When divide declines for this generation and change count, null is returned and le does a
    // plain read.
    if (!contribuinte || !banco->leituras().divide(geracao, mudancas))
        return nullptr;
    const QList<ComparacaoFiltro>& comparacoes = filtro.comparacoes();
    const qsizetype doContribuinte = contribuinte->comparacoes().size();
    if (consulta.valores.size() != comparacoes.size())
        return nullptr;  // a blank value binds nothing
    QList<int> colunas;
    QStringList parte;
    // Every comparison after the contribuinte's must be = on a text ordering field with a string
    // bound; e.g. ordem {A, B, C}, the contribuinte binds 1 value and the item compares B = 'x',
    // giving colunas {1} and parte {"x"}.
    for (qsizetype i = doContribuinte; i < comparacoes.size(); ++i) {
        const DefinicaoCampo& campo = def->campos[def->posicaoCampo(comparacoes[i].campo)];
        // The position among the ordering fields, not in def->campos: linhaDe builds chaves in
        // this order, so it is also the field's index in each Linha's chaves.
        const int coluna = int(ordem.indexOf(campo.nome));
        if (coluna < 0 || campo.tipo != TipoCampo::Texto || comparacoes[i].operador != u"=" ||
            consulta.valores[i].typeId() != QMetaType::QString)
            return nullptr;
        colunas << coluna;
        parte << consulta.valores[i].toString();
    }
    // The taxpayer's comparisons come first and bind the first values.
    const QVariantList valores = consulta.valores.first(doContribuinte);
    // The broader read is the contribuinte's condition alone with the item's ordering; the item's
    // key columns and texts go to procuraParte beside it, and the lambda reads the broader rows
    // only if it is called.
    const QString sql = sqlDaLeitura(*def, condicaoDaForma(*def, *contribuinte), ordem);
    return banco->leituras().procuraParte(sql, valores, colunas, parte, geracao, mudancas,
                                          [&] { return leLinhas(sql, valores); });
}

void TTabela::Dados::le()
{
    // Taken before the read: a write that lands after it is seen next time.
    const quint64 geracao = banco->geracao();
    Consulta consulta = consultaAtual();
    // The change count is taken after the query is built; it goes with geracao to the read caches.
    const qint64 mudancas = banco->mudancas();
    auto lidas = leParteDoContribuinte(consulta, geracao, mudancas);
    // Null means the partial path did not apply, so the full statement for the current condition
    // and order is looked up or read.
    if (!lidas) {
        const QString sql = sqlDaLeitura(*def, consulta.condicao, consulta.ordem);
        // Rows read since by another table object on the same statement are the same rows.
        lidas = banco->leituras().procuraOuLe(sql, consulta.valores, geracao, mudancas,
                                              [&] { return leLinhas(sql, consulta.valores); });
    }
    linhas.partilha(std::move(lidas));
    // Set only after the rows are stored: if the read throws, the previous generation and query
    // stay recorded.
    geracaoLida = geracao;
    consultaLida = std::move(consulta);
}

// Setting the filter in force again, with nothing written since, would read the same rows.
void TTabela::Dados::leSeMudou()
{
    // Consulta equality covers condition, bound values and order, so a different value in the same
    // filter form still re-reads.
    if (consultaAtual() == consultaLida && !desatualizada())
        return;
    le();
}

void TTabela::Dados::releSeDesatualizada()
{
    if (!desatualizada())
        return;
    // The current row's id and index are kept before re-reading; e.g. at index 5 with that row
    // deleted and 4 rows left, posiciona falls back to 5, which vaiPara clamps to 3.
    const qint64 id = atual >= 0 ? linhas[atual].id : -1;
    const int posicao = atual;
    le();
    posiciona(id, posicao);
}

void TTabela::Dados::posiciona(qint64 id, int posicaoAlternativa)
{
    // Linear scan by rowid; when the id is absent, posicaoAlternativa goes through vaiPara's
    // clamping.
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].id == id) {
            vaiPara(int(i));
            return;
        }
    vaiPara(posicaoAlternativa);
}

void TTabela::Dados::vaiPara(int indice)
{
    // No rows means no current row: atual becomes -1 and both inicio and fim are set.
    if (linhas.empty()) {
        atual = -1;
        fim = inicio = true;
        return;
    }
    // Keeps atual in 0 to size - 1, e.g. -1 gives 0 and 10 on 3 rows gives 2; both flags are
    // cleared, so a caller that wants one set must set it afterwards.
    atual = std::clamp(indice, 0, int(linhas.size()) - 1);
    fim = inicio = false;
}

const QVariantList* TTabela::Dados::valoresAtuais() const
{
    // While editing, the edit buffer stands for the current row, so the calculation sees unsaved
    // values.
    if (editando())
        return &buffer;
    if (atual >= 0 && atual < int(linhas.size()))
        return &linhas[atual].valores;
    return nullptr;
}

void TTabela::Dados::calcula()
{
    // Every calculated value is reset to a null QVariant, one per entry of calculados, even when
    // no handler runs.
    valoresCalculados = QVariantList(qsizetype(calculados.size()));
    if (!t.aoCalcularCampos || !valoresAtuais())
        return;
    // calculando is true only while the handler runs; the catch clears it before rethrowing so an
    // exception does not leave it set.
    calculando = true;
    try {
        t.aoCalcularCampos(t);
    } catch (...) {
        calculando = false;
        throw;
    }
    calculando = false;
}

void TTabela::Dados::tornaAtual()
{
    // Calculated fields are filled before sinalizaRegistro, so what it signals already sees them.
    calcula();
    sinalizaRegistro();
}

void TTabela::primeiro()
{
    d->exigeAberta();
    d->garanteNavegacao();
    // Re-reads only when stale; inicio is set after vaiPara because vaiPara clears it.
    if (d->desatualizada())
        d->le();
    d->vaiPara(0);
    d->inicio = true;
    d->tornaAtual();
}

void TTabela::ultimo()
{
    d->exigeAberta();
    d->garanteNavegacao();
    if (d->desatualizada())
        d->le();
    // On an empty table this is -1, which vaiPara meets in its empty branch.
    d->vaiPara(int(d->linhas.size()) - 1);
    d->fim = true;
    d->tornaAtual();
}

void TTabela::proximo()
{
    d->exigeAberta();
    d->garanteNavegacao();
    // At the last row only fim is set: the cursor stays put, nothing is re-read and tornaAtual is
    // not called.
    if (d->atual + 1 >= int(d->linhas.size())) {
        d->fim = true;
        return;
    }
    d->vaiPara(d->atual + 1);
    d->tornaAtual();
}

void TTabela::anterior()
{
    d->exigeAberta();
    d->garanteNavegacao();
    // At the first row only inicio is set, with no move and no tornaAtual.
    if (d->atual <= 0) {
        d->inicio = true;
        return;
    }
    d->vaiPara(d->atual - 1);
    d->tornaAtual();
}

bool TTabela::fim() const { return d->fim; }
bool TTabela::inicio() const { return d->inicio; }

// A table that is inserting is not empty even with no rows, since the new row counts.
bool TTabela::vazia() const { return d->linhas.empty() && d->estado != EstadoTabela::Inserindo; }

int TTabela::quantidade() const { return int(d->linhas.size()); }

// While inserting, the position is posicaoEdicao rather than atual.
int TTabela::posicao() const { return d->estado == EstadoTabela::Inserindo ? d->posicaoEdicao : d->atual; }

void TTabela::vaiParaPosicao(int indice)
{
    d->exigeAberta();
    d->garanteNavegacao();
    d->vaiPara(indice);
    d->tornaAtual();
}

bool TTabela::localizaChave(const QVariantList& valores)
{
    d->exigeAberta();
    // A key may be shorter than the index: two values on a three-field order match on the first
    // two fields only, and the first such row in order wins.
    if (valores.size() > d->ordem.size())
        throw ErroZelt(QStringLiteral("Chave com %1 valores para o índice de %2 campos da tabela %3")
                           .arg(valores.size())
                           .arg(d->ordem.size())
                           .arg(d->nomeExibido()));
    QVariantList procurados;
    QList<int> posicoes;
    for (int i = 0; i < valores.size(); ++i) {
        const int p = d->def->posicaoCampo(d->ordem[i]);
        const DefinicaoCampo& c = d->def->campos[p];
        posicoes << p;
        // Values are normalised by the field's type and size so that == compares them in the same
        // form as the stored row values.
        procurados << NormalizaValorCampo(c.nome, c.tipo, c.tamanho, valores[i]);
    }
    d->garanteNavegacao();
    // Re-reads when stale, keeping the cursor on its row, then scans the rows from the top.
    d->releSeDesatualizada();
    for (size_t l = 0; l < d->linhas.size(); ++l) {
        bool igual = true;
        for (int i = 0; i < posicoes.size() && igual; ++i)
            igual = d->linhas[l].valores[posicoes[i]] == procurados[i];
        if (igual) {
            d->vaiPara(int(l));
            d->tornaAtual();
            return true;
        }
    }
    // With no match the cursor stays where it was and no record signal is sent.
    return false;
}

Marcador TTabela::marcador() const
{
    // While editing, the marker names the row being edited; while inserting, or with no current
    // row, it is empty.
    if (d->estado == EstadoTabela::Editando)
        return {d->idEdicao};
    if (d->estado == EstadoTabela::Navegando && d->atual >= 0)
        return {d->linhas[d->atual].id};
    return {};
}

bool TTabela::vaiPara(const Marcador& m)
{
    d->exigeAberta();
    d->garanteNavegacao();
    d->releSeDesatualizada();
    // Linear scan by rowid after any needed re-read; with no match the cursor does not move.
    for (size_t i = 0; i < d->linhas.size(); ++i)
        if (d->linhas[i].id == m.id) {
            d->vaiPara(int(i));
            d->tornaAtual();
            return true;
        }
    return false;
}

void TTabela::atualiza()
{
    d->exigeAberta();
    d->garanteNavegacao();
    // Unlike releSeDesatualizada this always re-reads, then returns to the same row by id or else
    // to the same index.
    const qint64 id = d->atual >= 0 ? d->linhas[d->atual].id : -1;
    const int posicao = d->atual;
    d->le();
    d->posiciona(id, posicao);
    d->tornaAtual();
}
