#include "records/GeraRegistros.h"

#include "editors/CarregadorItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemMovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "engine/Bens.h"
#include "records/MensagensRetidas.h"
#include "records/PreencheResultados.h"
#include "records/TOldHash.h"
#include "records/TRegTrailler.h"
#include "records/TiposRegistro.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

#include <QBuffer>

#include <array>
#include <map>
#include <memory>

namespace {

enum Natureza { kImovel = 1, kMovel = 2, kParticipacao = 3 };

// The item table of each kind, by the type code of its lines.
constexpr std::array<int, 4> kTipoDoItem = {0, 60, 61, 62};

// The kinds whose editors hold rows of a type, in the order their lines follow.
QList<int> NaturezasDoTipo(int tipo)
{
    switch (tipo) {
    case 60: return {kImovel};
    case 61: return {kMovel};
    case 62: return {kParticipacao};
    case 63: return {kImovel, kMovel};
    case 64: return {kImovel, kMovel, kParticipacao};
    case 65: return {kParticipacao};
    case 66: return {kImovel};
    case 67: return {kParticipacao};
    case 68: return {kImovel};
    default: return {};
    }
}

// The table object of the editor state that holds the rows of a type.
QString TabelaDoTipo(int tipo)
{
    switch (tipo) {
    case 63: return QStringLiteral("TbGc_apura");
    case 64: return QStringLiteral("TbGc_alien");
    case 65: return QStringLiteral("TbGc_quota");
    case 66: return QStringLiteral("TbGc_reduc");
    case 68: return QStringLiteral("TbGc_reforma");
    default: return {};
    }
}

// The spreadsheet rows belong to the taxpayer, not to one participation:
// written once, when there is any participation.
constexpr int kTipoPlanilha = 67;

int Chave(int tipo, int natureza) { return tipo * 10 + natureza; }

// The engine's collection of a kind.
TBens* ColecaoDa(int natureza)
{
    switch (natureza) {
    case kImovel: return Imoveis.get();
    case kMovel: return Moveis.get();
    default: return Participacoes.get();
    }
}

// The control numbers of lines made ahead wait aside, also when the
// making fails.
class ControlesRetidos {
public:
    ControlesRetidos()
    {
        if (HashArquivo)
            HashArquivo->RetemControles(true);
    }
    ~ControlesRetidos()
    {
        if (HashArquivo)
            HashArquivo->RetemControles(false);
    }
    ControlesRetidos(const ControlesRetidos&) = delete;
    ControlesRetidos& operator=(const ControlesRetidos&) = delete;
};

}  // namespace

QStringList ItensDoContribuinte(const QString& cpf, int natureza)
{
    QStringList itens;
    if (natureza < kImovel || natureza > kParticipacao)
        return itens;
    TTabela tabela(QStringLiteral("TbItens"));
    AbreTabelaDoTipo(tabela, cpf, kTipoDoItem[natureza]);
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo())
        itens << tabela.campo(QStringLiteral("NR_ITEM")).comoTexto();
    FechaTabela(tabela);
    return itens;
}

GeracaoRegistros::GeracaoRegistros(const QString& cpf) : cpf_(cpf)
{
    for (int natureza : {kImovel, kMovel, kParticipacao})
        itens_[natureza] = ItensDoContribuinte(cpf, natureza);
}

GeracaoRegistros::~GeracaoRegistros() = default;

// Each item is loaded once and makes all its lines then; they wait in
// memory, by type and kind, until the file takes them in the order of the
// types, then of the kinds, then of the items.
void GeracaoRegistros::CarregaItens(const std::function<void(EstadoItem&)>& aoAbrirItem)
{
    const ControlesRetidos retidos;
    for (int natureza : {kImovel, kMovel, kParticipacao})
        Passa(natureza, aoAbrirItem);
}

void GeracaoRegistros::Escreve(QIODevice& arquivo, TRegTrailler& trailler)
{
    for (const PedidoMensagem& p : std::exchange(mensagens_, {}))
        ServicoMensagens::atual().mostra(p);
    if (falha_)
        std::rethrow_exception(falha_);
    if (HashArquivo)
        HashArquivo->SoltaRetidos();
    ReservaPendentes(arquivo);
    for (int tipo = kPrimeiroTipoDemonstrativo; tipo <= kUltimoTipoDemonstrativo; ++tipo) {
        if (tipo == kTipoPlanilha) {
            EscrevePlanilha(arquivo);
            continue;
        }
        for (int natureza : NaturezasDoTipo(tipo))
            if (const auto it = pendentes_.find(Chave(tipo, natureza)); it != pendentes_.end()) {
                arquivo.seek(arquivo.size());
                arquivo.write(it->second->data());
            }
    }
    for (const auto& [tipo, quantidade] : contagens_)
        trailler.ContaLinhas(tipo, quantidade);
}

// A file kept in memory takes the waiting lines in one allocation, instead
// of growing (and being copied) many times on the way.
void GeracaoRegistros::ReservaPendentes(QIODevice& arquivo) const
{
    auto* memoria = qobject_cast<QBuffer*>(&arquivo);
    if (!memoria)
        return;
    qint64 total = memoria->size();
    for (const auto& [chave, linhas] : pendentes_)
        total += linhas->size();
    memoria->buffer().reserve(total);
}

// The record of a type that writes into `destino`, made once: each line
// starts by blanking it (CarregaDaTabela) and is appended at the end.
TRegistroGeracao& GeracaoRegistros::Registro(int tipo, QIODevice& destino)
{
    std::unique_ptr<TRegistroGeracao>& r = registros_[{&destino, tipo}];
    if (!r)
        r = CriaRegistro(tipo, destino, -1);
    return *r;
}

// Where the lines of a type and kind wait.
QIODevice& GeracaoRegistros::Pendentes(int tipo, int natureza)
{
    std::unique_ptr<QBuffer>& b = pendentes_[Chave(tipo, natureza)];
    if (!b) {
        b = std::make_unique<QBuffer>();
        b->open(QIODevice::ReadWrite);
    }
    return *b;
}

// Loads each item of the kind as its editor does, hands its result to the
// kind's collection and writes its lines of every type; the state is freed
// also on failure.
void GeracaoRegistros::Passa(int natureza, const std::function<void(EstadoItem&)>& aoAbrirItem)
{
    if (itens_[natureza].isEmpty())
        return;
    // Without the collection the item lines fail (PreencheResultados).
    TBens* colecao = ColecaoDa(natureza);
    QList<int> tipos;
    for (int tipo = kPrimeiroTipoDemonstrativo; tipo <= kUltimoTipoDemonstrativo; ++tipo)
        if (tipo != kTipoPlanilha && NaturezasDoTipo(tipo).contains(natureza))
            tipos << tipo;
    const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(natureza);
    // The lines come from the tables and the result object, never from the
    // grids or the labels.
    estado->DispensaGrades(true);
    estado->DispensaRotulos(true);
    estado->aoAbrirItem = aoAbrirItem;
    for (const QString& item : itens_[natureza]) {
        if (falha_) {
            // Only the figures the taxpayer line needs, as they stand.
            if (colecao)
                colecao->CalculaItem(item);
            continue;
        }
        estado->CarregaItem(cpf_, item);
        if (colecao)
            colecao->TransportaResultado(estado->ObtemNrItem(), *estado->Resultado());
        EscreveLinhasDoItem(*estado, natureza, tipos);
        estado->DescarregaItem();
    }
}

// The lines come before the taxpayer line is made, but go after it in the
// file: what making them shows, and a failure, wait for Escreve, so that a
// taxpayer line that cannot be made is the one the user hears of, as when
// the lines are made in the file's order. After a failure no more lines
// are made.
void GeracaoRegistros::EscreveLinhasDoItem(EstadoItem& estado, int natureza, const QList<int>& tipos)
{
    MensagensRetidas retidas;
    try {
        for (int tipo : tipos)
            EscreveItem(estado, tipo, Pendentes(tipo, natureza));
    } catch (const AbortoSilencioso&) {
        falha_ = std::current_exception();
    } catch (const ErroZelt&) {
        falha_ = std::current_exception();
    }
    mensagens_ += retidas.Retira();
}

void GeracaoRegistros::EscreveItem(EstadoItem& estado, int tipo, QIODevice& destino)
{
    switch (tipo) {
    case 60:
    case 61:
    case 62: EscreveLinhaDoItem(estado, tipo, destino); break;
    case 63: EscreveApuracao(estado, destino); break;
    default: EscreveLinhasDaTabela(estado.Tabela(TabelaDoTipo(tipo)), tipo, destino);
    }
}

void GeracaoRegistros::Conta(TRegistroGeracao& registro, int tipo)
{
    registro.CalculaControle();
    registro.Acrescenta();
    ++contagens_[tipo];
}

void GeracaoRegistros::EscreveLinhaDoItem(EstadoItem& estado, int tipo, QIODevice& destino)
{
    TRegistroGeracao* registro = &Registro(tipo, destino);
    registro->CarregaDaTabela(estado.TabelaItem());
    if (tipo == kTipoDoItem[kImovel])
        PreencheResultadosImovel(*registro, *static_cast<EstadoItemImovel&>(estado).ResultadoImovel());
    else if (tipo == kTipoDoItem[kMovel])
        PreencheResultadosMovel(*registro, *static_cast<EstadoItemMovel&>(estado).ResultadoMovel());
    else
        PreencheResultadosParticipacao(*registro,
                                       *static_cast<EstadoItemParticipacao&>(estado).ResultadoParticipacao());
    Conta(*registro, tipo);
}

// One line per item even without a GC_APURA row; the keys of such a line
// come from the item, so the file still names its taxpayer and its item and
// reads back whole.
void GeracaoRegistros::EscreveApuracao(EstadoItem& estado, QIODevice& destino)
{
    constexpr int tipo = 63;
    TTabela& apura = estado.Tabela(TabelaDoTipo(tipo));
    TRegistroGeracao* registro = &Registro(tipo, destino);
    registro->CarregaDaTabela(apura);
    if (apura.vazia()) {
        registro->AtribuiNumero(QStringLiteral("NR_CPF"), cpf_.toDouble());
        registro->AtribuiNumero(QStringLiteral("CD_NATUR"), estado.Tipo());
        registro->AtribuiNumero(QStringLiteral("NR_ITEM"), estado.ObtemNrItem().toDouble());
    }
    registro->CalculaDerivados();
    Conta(*registro, tipo);
}

// Every row of the table, from the first.
void GeracaoRegistros::EscreveLinhasDaTabela(TTabela& tabela, int tipo, QIODevice& destino)
{
    TRegistroGeracao* registro = &Registro(tipo, destino);
    // The record types of these lines copy a row as the base record does.
    const QList<TCampo*> campos = tabela.campos();
    for (tabela.primeiro(); !tabela.fim(); tabela.proximo()) {
        registro->CarregaDosCampos(campos);
        registro->CalculaDerivados();
        Conta(*registro, tipo);
    }
}

void GeracaoRegistros::EscrevePlanilha(QIODevice& arquivo)
{
    if (itens_[kParticipacao].isEmpty())
        return;
    TTabela planilha(QStringLiteral("Tabela"));
    AbreTabelaDoTipo(planilha, cpf_, kTipoPlanilha);
    EscreveLinhasDaTabela(planilha, kTipoPlanilha, arquivo);
    FechaTabela(planilha);
}
