#include "store/AcessoTabelas.h"

#include "shell/Configuracao.h"
#include "shell/Mensagens.h"
#include "shell/Valores.h"
#include "store/BancoDados.h"
#include "store/ComandosTabela.h"
#include "store/ErroBanco.h"
#include "store/Esquema.h"
#include "store/FiltroTabela.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

namespace {

// Keeps the bound controls quiet for a scope, also when it is left by an exception.
class ControlesSuspensos {
public:
    explicit ControlesSuspensos(TTabela& t) : t_(t) { t_.suspendeControles(); }
    ~ControlesSuspensos() { t_.retomaControles(); }
    ControlesSuspensos(const ControlesSuspensos&) = delete;
    ControlesSuspensos& operator=(const ControlesSuspensos&) = delete;

private:
    TTabela& t_;
};

// Message 95 with the table, then what the data store said: the folder,
// the file, a table in use by another program, SQLite's own reason.
void mostraErroTabela(const QString& nome, const ErroBanco& erro)
{
    QString causa = erro.texto().trimmed();
    while (causa.endsWith(u'.'))
        causa.chop(1);
    MostraMensagem(nullptr, MsgTabelaInacessivel, QStringLiteral(": '") + nome + QStringLiteral("'. ") + causa);
}

// The table bound to the data directory and opened; a table not open yet
// gets `filtro` first, so that its first read is already narrowed.
void abre(TTabela& tabela, const QString& nome, const QString& indice, const FiltroTabela* filtro, bool paraAcrescentar)
{
    try {
        tabela.defineDiretorio(DiretorioDados());
        tabela.defineNomeTabela(nome);
        if (!indice.isEmpty())
            tabela.defineIndice(indice.split(u';', Qt::SkipEmptyParts));
        if (filtro && !tabela.aberta()) {
            tabela.defineFiltro(*filtro);
            tabela.defineFiltrado(true);
        }
        if (paraAcrescentar)
            tabela.abreParaAcrescentar();
        else
            tabela.abre();
    } catch (const ErroBanco& e) {
        mostraErroTabela(nome, e);
    }
    if (filtro)
        FiltraTabela(tabela, *filtro);
}

}  // namespace

void AbreTabela(TTabela& tabela, const QString& nome, const QString& indice, const QString& filtro)
{
    if (filtro.isEmpty()) {
        abre(tabela, nome, indice, nullptr, false);
        return;
    }
    const FiltroTabela lido = FiltroTabela::analisa(filtro);
    abre(tabela, nome, indice, &lido, false);
}

void AbreTabelaFiltrada(TTabela& tabela, const QString& nome, const FiltroTabela& filtro, const QString& indice)
{
    abre(tabela, nome, indice, &filtro, false);
}

void AbreTabelaParaAcrescentar(TTabela& tabela, const QString& nome) { abre(tabela, nome, {}, nullptr, true); }

void FiltraTabela(TTabela& tabela, const FiltroTabela& filtro)
{
    // The filter in force already gives these rows: the table stays on them
    // and goes to the first, as setting it again would leave it.
    if (tabela.aberta() && tabela.filtrado() && tabela.filtro() == filtro.texto()) {
        tabela.primeiro();
        return;
    }
    tabela.primeiro();
    tabela.defineFiltro(filtro);
    tabela.defineFiltrado(true);
    tabela.primeiro();
}

void FiltraTabela(TTabela& tabela, const QString& filtro) { FiltraTabela(tabela, FiltroTabela::analisa(filtro)); }

void ExcluiRegistros(TTabela& tabela, const QString& filtro) { ExcluiRegistros(tabela, FiltroTabela::analisa(filtro)); }

void ExcluiRegistros(TTabela& tabela, const FiltroTabela& filtro)
{
    if (!tabela.aberta()) {
        tabela.defineFiltro(filtro);
        tabela.defineFiltrado(true);
    }
    tabela.abre();
    ControlesSuspensos suspensos(tabela);
    Transacao transacao(tabela.diretorio());
    FiltraTabela(tabela, filtro);
    tabela.excluiTodas();
    transacao.confirma();
    tabela.defineFiltro(FiltroTabela());
}

void ExcluiLinhas(const QString& nomeTabela, const FiltroTabela& filtro)
{
    const DefinicaoTabela* def = Esquema::tabela(nomeTabela);
    if (!def)
        throw ErroBanco(QStringLiteral("Tabela desconhecida: ") + nomeTabela);
    const auto banco = BancoDados::abre(DiretorioDados());
    QVariantList valores;
    const QString condicao = filtro.condicaoSql(*def, valores);
    banco->executa(ComandosTabela::excluiOnde(*def, condicao), valores);
    banco->registraEscrita();
}

double SomaCampo(TTabela& tabela, const QString& campo)
{
    TCampo& c = tabela.campo(campo);
    ControlesSuspensos suspensos(tabela);
    const Marcador volta = tabela.marcador();
    double soma = 0;
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo())
        soma = TruncaDuasCasas(soma + c.comoNumero());
    if (volta.valido())
        tabela.vaiPara(volta);
    return soma;
}

void GravaPendente(TTabela& tabela)
{
    const EstadoTabela e = tabela.estado();
    if (e != EstadoTabela::Editando && e != EstadoTabela::Inserindo)
        return;
    try {
        tabela.grava();
    } catch (const ErroBanco& e) {
        mostraErroTabela(tabela.nomeTabela(), e);
    }
}

void GravaTabela(TTabela& tabela)
{
    GravaPendente(tabela);
    if (tabela.aberta())
        tabela.descarrega();
}

void FechaTabela(TTabela& tabela)
{
    // Written before the filter goes, so a failure shows message 95 like any other write.
    GravaTabela(tabela);
    tabela.fecha();
    tabela.defineFiltrado(false);
    tabela.defineFiltro(FiltroTabela());
    tabela.defineNomeTabela({});
    tabela.defineIndice({});
}
