// Inserting, editing, writing and deleting rows, and the field values of
// the current row.
#include "store/ComandosTabela.h"
#include "store/ErroBanco.h"
#include "store/TabelaDados.h"
#include "store/Transacao.h"
#include "store/ValorCampo.h"

#include <algorithm>
#include <optional>
#include <sqlite3.h>

namespace {

const QString kCampoOrdem = QStringLiteral("NR_ORDEM");

bool ehChaveDuplicada(int codigoErro)
{
    return codigoErro == SQLITE_CONSTRAINT_PRIMARYKEY || codigoErro == SQLITE_CONSTRAINT_UNIQUE;
}

}  // namespace

// A pending edit is written when it changed something and dropped otherwise,
// before the table moves, re-reads or changes its filter.
void TTabela::Dados::garanteNavegacao()
{
    if (!editando())
        return;
    if (modificado)
        t.grava();
    else
        t.cancela();
}

void TTabela::Dados::comecaInsercao(bool noFim)
{
    exigeAberta();
    garanteNavegacao();
    if (t.antesDeInserir)
        t.antesDeInserir(t);
    posicaoEdicao = noFim ? int(linhas.size()) : std::max(atual, 0);
    buffer = QVariantList(qsizetype(armazenados.size()));
    idEdicao = -1;
    estado = EstadoTabela::Inserindo;
    fim = inicio = false;
    try {
        calcula();
        if (t.aoNovoRegistro)
            t.aoNovoRegistro(t);
    } catch (...) {
        descartaEdicao();
        throw;
    }
    // Defaults set for a new row do not count as a change of the user's.
    modificado = false;
    sinalizaEstado();
    sinalizaRegistro();
    if (t.depoisDeInserir)
        t.depoisDeInserir(t);
}

void TTabela::Dados::descartaEdicao()
{
    buffer.clear();
    idEdicao = -1;
    modificado = false;
    estado = EstadoTabela::Navegando;
    vaiPara(atual);
    calcula();
}

void TTabela::insere() { d->comecaInsercao(false); }
void TTabela::acrescenta() { d->comecaInsercao(true); }

void TTabela::Dados::releLinhaAtual()
{
    // Another table object may have changed the row since it was read.
    bool achou = false;
    banco->leLinhas(ComandosTabela::selecionaLinha(*def), {linhas[atual].id}, [&](sqlite3_stmt* st) {
        linhas.editaveis()[atual] = linhaDe(st, colunasOrdem());
        achou = true;
    });
    if (!achou)
        throw ErroBanco(QStringLiteral("O registro da tabela %1 foi excluído por outra operação").arg(def->nome));
}

void TTabela::edita()
{
    d->exigeAberta();
    if (d->editando())
        return;
    if (d->linhas.empty()) {
        d->comecaInsercao(false);
        return;
    }
    d->releLinhaAtual();
    d->buffer = d->linhas[d->atual].valores;
    d->idEdicao = d->linhas[d->atual].id;
    d->posicaoEdicao = d->atual;
    d->modificado = false;
    d->estado = EstadoTabela::Editando;
    d->calcula();
    d->sinalizaEstado();
}

void TTabela::Dados::verificaObrigatorios() const
{
    for (int i = 0; i < def->campos.size(); ++i)
        if (def->campos[i].obrigatorio && buffer[i].isNull())
            throw ErroBanco(
                QStringLiteral("Campo %1 da tabela %2 deve ser preenchido").arg(def->campos[i].nome, def->nome));
}

void TTabela::Dados::escreve()
{
    QVariantList valores = buffer;
    const bool inserindo = estado == EstadoTabela::Inserindo;
    // The order number and the row go in together; inside the caller's
    // transaction a single statement needs no savepoint of its own (a
    // failed one changes nothing).
    std::optional<Transacao> transacao;
    if (banco->nivelTransacao() == 0)
        transacao.emplace(banco->diretorio());
    const int ordem = def->posicaoCampo(kCampoOrdem);
    // Rows of one item would collide on their key without a distinct order.
    if (inserindo && ordem >= 0 && valores[ordem].toInt() == 0) {
        int proxima = 1;
        banco->percorre(ComandosTabela::proximaOrdem(*def), {},
                        [&](const ConsultaSqlite& q) { proxima = q.valor(0).toInt(); });
        valores[ordem] = proxima;
    }
    ConsultaSqlite& q = banco->preparada(inserindo ? ComandosTabela::insere(*def) : ComandosTabela::atualiza(*def));
    int coluna = 0;
    for (int i = 0; i < def->campos.size(); ++i)
        q.liga(coluna++, ValorParaSql(def->campos[i].tipo, valores[i]));
    if (!inserindo)
        q.liga(coluna, idEdicao);
    const bool executou = q.executa();
    const int codigoErro = q.codigoErro();
    const QString erro = q.textoErro();
    const qint64 afetadas = executou ? q.linhasAfetadas() : 0;
    const qint64 id = inserindo ? q.ultimoId() : idEdicao;
    q.termina();
    if (!executou) {
        if (ehChaveDuplicada(codigoErro))
            throw ErroBanco(QStringLiteral("Chave duplicada na tabela %1 (%2)").arg(def->nome, def->chave.join(u';')));
        throw ErroBanco(QStringLiteral("Erro gravando a tabela %1: %2").arg(def->nome, erro));
    }
    if (!inserindo && afetadas == 0)
        throw ErroBanco(QStringLiteral("O registro da tabela %1 foi excluído por outra operação").arg(def->nome));
    if (transacao)
        transacao->confirma();
    banco->registraEscrita();

    const int posicaoAntes = posicaoEdicao;
    buffer.clear();
    idEdicao = -1;
    modificado = false;
    estado = EstadoTabela::Navegando;
    if (soAcrescenta) {
        // Nothing is shown, so nothing is read back.
        geracaoLida = banco->geracao();
        vaiPara(atual);
        return;
    }
    bool acompanhada = false;
    try {
        acompanhada = acompanhaGravacao(id, inserindo);
    } catch (const ErroZelt&) {
        // The row is written; the full read below reports a database that
        // keeps failing. Until it succeeds the list may lack the written row.
        vaiPara(atual);
    }
    if (!acompanhada)
        le();
    posiciona(id, posicaoAntes);
}

// After this object wrote a row: when the rows in memory are still what a
// read would give but for that row, the row is fetched alone and put
// where the read would have put it. False when a full read is needed.
bool TTabela::Dados::acompanhaGravacao(qint64 id, bool inserindo)
{
    // Our own write counted one; any other since the last read, here or in
    // another process, makes the rows in memory unreliable.
    const quint64 geracao = banco->geracao();
    if (geracao != geracaoLida + 1 || consultaAtual() != consultaLida)
        return false;
    if (!inserindo) {
        const auto antiga = std::find_if(linhas.begin(), linhas.end(), [id](const Linha& l) { return l.id == id; });
        if (antiga == linhas.end())
            return false;
        const auto posicao = antiga - linhas.begin();
        std::vector<Linha>& proprias = linhas.editaveis();
        proprias.erase(proprias.begin() + posicao);
    }
    QVariantList valores{id};
    valores += consultaLida.valores;
    std::optional<Linha> lida;
    banco->leLinhas(ComandosTabela::selecionaLinha(*def, consultaLida.condicao), valores,
                    [&](sqlite3_stmt* st) { lida = linhaDe(st, colunasOrdem()); });
    if (lida) {
        Linha& nova = *lida;
        // The first row that comes after the written one, in the index and then by rowid.
        QList<bool> nomes;
        for (const QString& campo : consultaLida.ordem) {
            const int i = def->posicaoCampo(campo);
            nomes << (i >= 0 && def->campos[i].ordemDeNomes);
        }
        const auto depois =
            std::upper_bound(linhas.begin(), linhas.end(), nova, [&nomes](const Linha& a, const Linha& b) {
                for (qsizetype i = 0; i < a.chaves.size(); ++i)
                    if (const int c = BancoDados::comparaNaOrdem(a.chaves[i], b.chaves[i], nomes.value(i)))
                        return c < 0;
                return a.id < b.id;
            });
        const int lugar = int(depois - linhas.begin());
        if (!confirmaLugar(nova, lugar))
            return false;
        std::vector<Linha>& proprias = linhas.editaveis();
        proprias.insert(proprias.begin() + lugar, std::move(nova));
    }
    geracaoLida = geracao;
    return true;
}

// SQLite itself says whether the neighbours of `lugar` come before and after
// the new row, so a value compared differently here costs a read, never the order.
bool TTabela::Dados::confirmaLugar(const Linha& nova, int lugar)
{
    QVariantList valores = nova.chaves;
    valores << nova.id;
    QList<qint64> vizinhos;
    if (lugar > 0)
        vizinhos << linhas[lugar - 1].id;
    if (lugar < int(linhas.size()))
        vizinhos << linhas[lugar].id;
    if (vizinhos.isEmpty())
        return true;
    for (qint64 v : vizinhos)
        valores << v;
    QList<qint64> anteriores;
    banco->percorre(ComandosTabela::anteriores(*def, consultaLida.ordem, int(vizinhos.size())), valores,
                    [&](const ConsultaSqlite& q) { anteriores << q.valor(0).toLongLong(); });
    return lugar > 0 ? anteriores == QList<qint64>{vizinhos.first()} : anteriores.isEmpty();
}

void TTabela::grava()
{
    d->exigeAberta();
    if (!d->editando())
        return;
    if (antesDeGravar)
        antesDeGravar(*this);
    d->verificaObrigatorios();
    d->escreve();
    d->sinalizaEstado();
    d->tornaAtual();
    if (depoisDeGravar)
        depoisDeGravar(*this);
}

void TTabela::cancela()
{
    if (!d->editando())
        return;
    d->descartaEdicao();
    d->sinalizaEstado();
    d->sinalizaRegistro();
}

void TTabela::exclui()
{
    d->exigeAberta();
    if (d->estado == EstadoTabela::Inserindo) {
        cancela();
        return;
    }
    if (d->estado == EstadoTabela::Editando)
        cancela();
    if (d->linhas.empty())
        throw ErroZelt(QStringLiteral("Tabela %1 vazia: não há registro a excluir").arg(d->nomeExibido()));
    if (antesDeExcluir)
        antesDeExcluir(*this);
    d->banco->executa(ComandosTabela::exclui(*d->def), {d->linhas[d->atual].id});
    d->banco->registraEscrita();
    const int posicao = d->atual;
    const quint64 geracao = d->banco->geracao();
    if (geracao == d->geracaoLida + 1) {
        // Only this delete since the last read: the list minus this row is what a read would give.
        auto& proprias = d->linhas.editaveis();
        proprias.erase(proprias.begin() + posicao);
        d->geracaoLida = geracao;
    } else
        d->le();
    d->vaiPara(posicao);
    d->tornaAtual();
    if (depoisDeExcluir)
        depoisDeExcluir(*this);
}

void TTabela::excluiTodas()
{
    d->exigeAberta();
    cancela();
    if (antesDeExcluir || depoisDeExcluir) {
        for (primeiro(); !vazia(); primeiro())
            exclui();
        return;
    }
    const Dados::Consulta consulta = d->consultaAtual();
    d->banco->executa(ComandosTabela::excluiOnde(*d->def, consulta.condicao), consulta.valores);
    d->banco->registraEscrita();
    d->le();
    d->vaiPara(0);
    d->tornaAtual();
}

// ---- field values ----

QVariant TTabela::valorAtual(const TCampo& campo) const
{
    if (campo.calculado()) {
        const int i = d->posicaoCalculado(campo);
        return i >= 0 ? d->valoresCalculados.value(i) : QVariant();
    }
    const int i = d->posicaoArmazenado(campo);
    const QVariantList* valores = d->valoresAtuais();
    return valores && i >= 0 ? valores->value(i) : QVariant();
}

void TTabela::gravaValorAtual(const TCampo& campo, const QVariant& valor)
{
    if (campo.calculado()) {
        const int i = d->posicaoCalculado(campo);
        if (!d->calculando && !d->editando())
            throw ErroZelt(QStringLiteral("Tabela %1 não está em modo de edição").arg(d->nomeExibido()));
        if (i < 0 || i >= d->valoresCalculados.size())
            return;
        d->valoresCalculados[i] = valor;
        d->sinalizaCampo(campo.nome());
        return;
    }
    if (d->calculando)
        throw ErroZelt(QStringLiteral("Campo %1 da tabela %2 não pode ser alterado no cálculo dos campos")
                           .arg(campo.nome(), d->nomeExibido()));
    if (!d->editando())
        throw ErroZelt(QStringLiteral("Tabela %1 não está em modo de edição").arg(d->nomeExibido()));
    const int i = d->posicaoArmazenado(campo);
    if (i < 0)
        return;
    TCampo& alterado = *d->armazenados[i];
    const QVariant antigo = d->buffer[i];
    d->buffer[i] = valor;
    if (alterado.aoValidar) {
        try {
            alterado.aoValidar(alterado);
        } catch (...) {
            d->buffer[i] = antigo;
            throw;
        }
    }
    d->modificado = true;
    d->calcula();
    if (alterado.aoMudar)
        alterado.aoMudar(alterado);
    d->sinalizaCampo(alterado.nome());
}
