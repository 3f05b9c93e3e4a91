/*
 * Configuration, opening, closing, signals and field lookup of TTabela, whose state lives in
 * Dados. Settings that touch the database, lock or fields are refused while open, but index and
 * filter changes apply at once and re-read the rows. abre validates everything before taking the
 * table lock and records the lock only after, so liberaRecursos gives back exactly what was taken.
 * Field lookup tries a small address-keyed cache, then a name hash, then a case-insensitive scan.
 */
#include "store/Tabela.h"

#include "store/BloqueiosTabelas.h"
#include "store/ErroBanco.h"
#include "store/NomeCampo.h"
#include "store/TabelaDados.h"

// Dados receives *this while the object is still being built; its constructor only stores the
// reference.
TTabela::TTabela(const QString& nomeObjeto, QObject* dono) : QObject(dono), d(std::make_unique<Dados>(*this))
{
    setObjectName(nomeObjeto);
}

// liberaRecursos still gives back the lock and the database when the object dies open.
TTabela::~TTabela()
{
    // No signals here: whoever listens may already be half destroyed.
    d->liberaRecursos();
}

// ---- configuration ----

QString TTabela::Dados::nomeExibido() const { return def ? def->nome : Esquema::nomeBase(nomeTabela); }

void TTabela::Dados::criaCampos()
{
    // The old TCampo objects go, so the name hash and the cached lookups pointing at them are
    // cleared too; calculated fields stay.
    armazenados.clear();
    camposPorNome.clear();
    camposLembrados.fill(CampoLembrado{});
    if (!def)
        return;
    // Each stored field's posicao is its index in armazenados, which posicaoEntre later checks.
    for (const auto& c : def->campos)
        armazenados.push_back(
            std::make_unique<TCampo>(t, c.nome, c.tipo, c.tamanho, c.obrigatorio, false, int(armazenados.size())));
}

void TTabela::defineNomeTabela(const QString& nome)
{
    // While open, another spelling of the same base name passes; a different table is refused.
    if (aberta() && Esquema::nomeBase(nome) != d->def->nome)
        throw ErroZelt(QStringLiteral("Tabela %1 aberta: não é possível trocar o nome").arg(d->nomeExibido()));
    d->nomeTabela = nome;
    // Clearing the name keeps the fields and their events for the next opening.
    if (nome.trimmed().isEmpty())
        return;
    const DefinicaoTabela* def = Esquema::tabela(nome);
    // Same definition: fields and their events are kept. An unknown name gives a null def, no
    // stored fields, and abre reports the table missing.
    if (def == d->def)
        return;
    d->def = def;
    d->criaCampos();
}

QString TTabela::nomeTabela() const { return d->nomeTabela; }
QString TTabela::nomeBase() const { return Esquema::nomeBase(d->nomeTabela); }

void TTabela::defineDiretorio(const QString& diretorio)
{
    if (aberta() && diretorio != d->diretorio)
        throw ErroZelt(QStringLiteral("Tabela %1 aberta: não é possível trocar o diretório").arg(d->nomeExibido()));
    d->diretorio = diretorio;
}

QString TTabela::diretorio() const { return d->diretorio; }

// Setting a field list clears the index name and vice versa, so only one of them is ever in
// effect.
void TTabela::defineIndice(const QStringList& campos) { d->trocaOrdem(campos, {}); }

void TTabela::defineNomeIndice(const QString& nome) { d->trocaOrdem({}, nome); }

// Closed: only stored, resolved by abre. Open: resolved now; a bad name restores both previous
// settings before rethrowing, then atualiza re-reads in the new order.
void TTabela::Dados::trocaOrdem(const QStringList& campos, const QString& nome)
{
    const QStringList indiceAntes = indice;
    const QString nomeAntes = nomeIndice;
    indice = campos;
    nomeIndice = nome;
    if (estado == EstadoTabela::Inativa)
        return;
    try {
        ordem = resolveOrdem();
    } catch (...) {
        indice = indiceAntes;
        nomeIndice = nomeAntes;
        throw;
    }
    t.atualiza();
}

// Precedence: explicit list, then named index, else the primary key. Each name is trimmed and
// replaced by the definition's own spelling. def must be set.
QStringList TTabela::Dados::resolveOrdem() const
{
    QStringList nomes = def->chave;
    if (!indice.isEmpty())
        nomes = indice;
    else if (!nomeIndice.isEmpty()) {
        nomes = def->camposIndice(nomeIndice);
        // An unknown index name is refused rather than falling back to the key.
        if (nomes.isEmpty())
            throw ErroZelt(QStringLiteral("Índice %1 não existe na tabela %2").arg(nomeIndice, def->nome));
    }
    QStringList r;
    for (const QString& n : nomes) {
        const int i = def->posicaoCampo(n.trimmed());
        if (i < 0)
            throw ErroZelt(QStringLiteral("Campo %1 do índice não existe na tabela %2").arg(n, def->nome));
        r << def->campos[i].nome;
    }
    return r;
}

void TTabela::defineExclusiva(bool exclusiva)
{
    if (aberta() && exclusiva != d->exclusiva)
        throw ErroZelt(
            QStringLiteral("Tabela %1 aberta: não é possível mudar o acesso exclusivo").arg(d->nomeExibido()));
    d->exclusiva = exclusiva;
}

bool TTabela::exclusiva() const { return d->exclusiva; }

void TTabela::defineFiltro(const QString& filtro) { defineFiltro(FiltroTabela::analisa(filtro)); }

void TTabela::defineFiltro(FiltroTabela novo)
{
    // Run only to reject fields the table lacks, before anything changes.
    if (d->def) {
        QVariantList ignorados;
        d->condicaoDoFiltro(novo, ignorados);  // refuses fields the table lacks
    }
    // The pending edit is written or dropped under the old filter; a closed or unfiltered table
    // only stores the new one.
    if (aberta() && d->filtrado)
        d->garanteNavegacao();
    d->filtro = std::move(novo);
    if (aberta() && d->filtrado) {
        d->leSeMudou();
        d->vaiPara(0);
        d->tornaAtual();
    }
}

QString TTabela::filtro() const { return d->filtro.texto(); }

void TTabela::defineFiltrado(bool ligado)
{
    // No change: nothing written, read or signalled.
    if (ligado == d->filtrado)
        return;
    if (aberta())
        d->garanteNavegacao();
    d->filtrado = ligado;
    if (aberta()) {
        d->leSeMudou();
        d->vaiPara(0);
        d->tornaAtual();
    }
}

bool TTabela::filtrado() const { return d->filtrado; }

// ---- opening and closing ----

void TTabela::abre() { d->abre(false); }

void TTabela::abreParaAcrescentar() { d->abre(true); }

void TTabela::Dados::abre(bool paraAcrescentar)
{
    // Already open: nothing happens, even when paraAcrescentar differs.
    if (t.aberta())
        return;
    if (nomeTabela.trimmed().isEmpty())
        throw ErroBanco(QStringLiteral("Tabela sem nome"));
    const QString nome = nomeExibido();
    if (diretorio.isEmpty())
        throw ErroBanco(QStringLiteral("Diretório de dados não definido para a tabela %1").arg(nome));
    auto aberto = BancoDados::abre(diretorio);
    if (!def || !aberto->existeTabela(def->nome))
        throw ErroBanco(QStringLiteral("Tabela %1 não encontrada no banco de dados %2")
                            .arg(nome, BancoDados::caminhoBanco(aberto->diretorio())));
    // Filter and order are checked before the lock, so a bad field fails with nothing to release.
    if (!filtro.vazio()) {
        QVariantList ignorados;
        condicaoDoFiltro(filtro, ignorados);
    }
    ordem = resolveOrdem();

    const int posicao = Esquema::posicaoTabela(def->nome);
    // If adquire throws, banco and posicaoBloqueio are not yet set, so nothing is released for it.
    BloqueiosTabelas::instancia().adquire(aberto->diretorio(), posicao, def->nome, exclusiva);
    banco = std::move(aberto);
    posicaoBloqueio = posicao;
    bloqueioExclusivo = exclusiva;
    soAcrescenta = paraAcrescentar;
    try {
        le();
    } catch (...) {
        liberaRecursos();
        throw;
    }
    // Set only after le succeeds, so aberta() stays false when the read throws.
    estado = EstadoTabela::Navegando;
    vaiPara(0);
    sinalizaEstado();
    tornaAtual();
}

void TTabela::Dados::liberaRecursos()
{
    // posicaoBloqueio -1 means no lock held, so a second call, or one on a table never opened,
    // releases nothing.
    if (banco && posicaoBloqueio >= 0)
        BloqueiosTabelas::instancia().libera(banco->diretorio(), posicaoBloqueio, bloqueioExclusivo);
    posicaoBloqueio = -1;
    soAcrescenta = false;
    banco.reset();
    linhas.limpa();
    buffer.clear();
    valoresCalculados.clear();
    atual = -1;
    fim = inicio = true;
    modificado = false;
    estado = EstadoTabela::Inativa;
}

void TTabela::fecha()
{
    if (!aberta())
        return;
    d->liberaRecursos();
    // Signalled only once the state is Inativa and the edit buffer is gone.
    d->sinalizaEstado();
    d->sinalizaRegistro();
}

bool TTabela::aberta() const { return d->estado != EstadoTabela::Inativa; }
EstadoTabela TTabela::estado() const { return d->estado; }

void TTabela::descarrega()
{
    // Nothing is held back in memory: a row written outside a Transacao is
    // committed with synchronous=FULL, so it is on disk already, and one
    // inside reaches the disk with the guard's confirma().
    d->exigeAberta();
}

// ---- bound controls ----

void TTabela::suspendeControles() { ++d->suspensao; }

void TTabela::retomaControles()
{
    // An unbalanced call is ignored. Only the outermost one emits a single registroMudou covering
    // everything missed; estadoMudou is not replayed.
    if (d->suspensao == 0)
        return;
    if (--d->suspensao == 0)
        Q_EMIT registroMudou();
}

bool TTabela::controlesSuspensos() const { return d->suspensao > 0; }

void TTabela::Dados::sinalizaEstado()
{
    if (suspensao == 0)
        Q_EMIT t.estadoMudou();
}

void TTabela::Dados::sinalizaRegistro()
{
    if (suspensao == 0)
        Q_EMIT t.registroMudou();
}

void TTabela::Dados::sinalizaCampo(const QString& nome)
{
    if (suspensao == 0)
        Q_EMIT t.campoMudou(nome);
}

// ---- fields ----

QList<TCampo*> TTabela::campos() const
{
    QList<TCampo*> r;
    r.reserve(qsizetype(d->armazenados.size() + d->calculados.size()));
    for (const auto& c : d->armazenados)
        r << c.get();
    for (const auto& c : d->calculados)
        r << c.get();
    return r;
}

TCampo* TTabela::procuraCampo(const QString& nome)
{
    const QChar* caracteres = nome.constData();
    Dados::CampoLembrado& lembrado =
        d->camposLembrados[(reinterpret_cast<quintptr>(caracteres) >> 4) % Dados::kLembrados];
    if (lembrado.campo && lembrado.nome.constData() == caracteres && lembrado.nome.size() == nome.size())
        return lembrado.campo;
    if (const auto achado = d->camposPorNome.constFind(nome); achado != d->camposPorNome.cend()) {
        lembrado = {nome, *achado};
        return *achado;
    }
    // Last resort: case-insensitive scan, stored fields before calculated ones, first match wins.
    // Only hits are cached, so an unknown name scans again each time.
    const auto mesmoNome = [&](const std::unique_ptr<TCampo>& c) { return MesmoNomeCampo(c->nome(), nome); };
    TCampo* campo = nullptr;
    for (const auto& c : d->armazenados)
        if (!campo && mesmoNome(c))
            campo = c.get();
    for (const auto& c : d->calculados)
        if (!campo && mesmoNome(c))
            campo = c.get();
    if (campo) {
        d->camposPorNome.insert(nome, campo);
        lembrado = {nome, campo};
    }
    return campo;
}

TCampo& TTabela::campo(const QString& nome)
{
    if (TCampo* c = procuraCampo(nome))
        return *c;
    throw ErroZelt(QStringLiteral("Campo %1 não existe na tabela %2").arg(nome, d->nomeExibido()));
}

void TTabela::adicionaCampoCalculado(const QString& nome, TipoCampo tipo, int tamanho)
{
    if (aberta())
        throw ErroZelt(
            QStringLiteral("Tabela %1 aberta: campo calculado %2 não pode ser criado").arg(d->nomeExibido(), nome));
    // Through procuraCampo, so a name clashing in any case with a stored or calculated field is
    // refused.
    if (procuraCampo(nome))
        throw ErroZelt(QStringLiteral("Campo %1 já existe na tabela %2").arg(nome, d->nomeExibido()));
    d->calculados.push_back(
        std::make_unique<TCampo>(*this, nome, tipo, tamanho, false, true, int(d->calculados.size())));
}

namespace {

// Where the field stands among `campos`, -1 when it is not one of them: the
// field knows its place, asked for on every value read.
int posicaoEntre(const std::vector<std::unique_ptr<TCampo>>& campos, const TCampo& campo)
{
    const int i = campo.posicao();
    // A field of another list whose posicao happens to be in range fails the pointer check and
    // gets -1.
    return i >= 0 && size_t(i) < campos.size() && campos[i].get() == &campo ? i : -1;
}

}  // namespace

int TTabela::Dados::posicaoArmazenado(const TCampo& campo) const { return posicaoEntre(armazenados, campo); }

int TTabela::Dados::posicaoCalculado(const TCampo& campo) const { return posicaoEntre(calculados, campo); }
