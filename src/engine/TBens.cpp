/*
 * Holds one kind's per-item transports in a 1..99 array and fills them by running the kind's
 * result object item by item. CalculaColecao opens the item table and walks the CPF's rows through
 * CalculaTodos and CalculaItem; each item is cleared before TransportaItem writes into it.
 * TransportaResultado takes the same path with a result computed elsewhere. TabelasDoResultado
 * keeps the result object's tables open across the whole walk.
 */
#include "engine/TBens.h"

#include "engine/LeituraCampos.h"
#include "engine/TResultadosItem.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

namespace {

const QString kErroTransportes = QStringLiteral("Erro calculando transportes do Ganho de Capital");

// Opens the result object's tables for a scope and closes them on every way
// out, unless they were open already (a whole collection keeps them open
// from the first item to the last).
class TabelasDoResultado {
public:
    // When any own table is closed on entry, the scope opens the missing ones and on exit closes
    // every open one, including those already open before.
    explicit TabelasDoResultado(TResultadosItem& r) : resultado_(r), abriu_(!r.TabelasAbertas())
    {
        if (abriu_)
            resultado_.AbreTabelas();
    }
    ~TabelasDoResultado()
    {
        // A failure to close is swallowed: a destructor that throws while another exception
        // unwinds ends the program.
        try {
            if (abriu_)
                resultado_.FechaTabelas();
        } catch (...) { }
    }
    TabelasDoResultado(const TabelasDoResultado&) = delete;
    TabelasDoResultado& operator=(const TabelasDoResultado&) = delete;

private:
    TResultadosItem& resultado_;
    bool abriu_;
};

}  // namespace

TBens::TBens(const QString& cpf, const QString& arquivoItens)
    : Cpf(cpf.left(14)), tabelaItens_(std::make_unique<TTabela>(QStringLiteral("TabelaItens"))),
      arquivoItens_(arquivoItens)
{ }

TBens::~TBens() = default;

int TBens::IndiceItem(const QString& item)
{
    // Digits only: "+1" or " -1" must not land on item 01.
    const QString numero = item.trimmed();
    // "7" and " 07 " give 7; "100" gives 0 for its length, "00" because 0 is no valid index, "7a"
    // for its letter.
    if (numero.isEmpty() || numero.size() > 2)
        return 0;
    for (QChar c : numero)
        if (c < u'0' || c > u'9')
            return 0;
    const int n = numero.toInt();
    return IndiceValido(n) ? n : 0;
}

void TBens::LimpaItem(int indice)
{
    if (!IndiceValido(indice))
        return;
    Itens[indice] = TransporteItem{};
    LimpaValores(indice);
}

void TBens::TrocaItens(const QString& item1, const QString& item2)
{
    const int a = IndiceItem(item1);
    const int b = IndiceItem(item2);
    // Nothing moves unless both numbers are valid items.
    if (!a || !b)
        return;
    Troca(Itens, a, b);
    TrocaValores(a, b);
}

void TBens::LimpaItemPorNumero(const QString& item) { LimpaItem(IndiceItem(item)); }

double TBens::ObtemTributavelItem(int indice) const { return IndiceValido(indice) ? Itens[indice].Tributavel : 0; }

double TBens::ObtemIsentoItem(int indice) const { return IndiceValido(indice) ? Itens[indice].Isento : 0; }

double TBens::ObtemImpostoPagoItem(int indice) const { return IndiceValido(indice) ? Itens[indice].ImpostoPago : 0; }

TransporteItem TBens::ObtemTransporte(int indice) const
{
    return IndiceValido(indice) ? Itens[indice] : TransporteItem{};
}

double TBens::TotalImpostoPago() const
{
    return Soma([this](int i) { return Itens[i].ImpostoPago; });
}

double TBens::TotalTributavel() const
{
    return Soma([this](int i) { return Itens[i].Tributavel; });
}

double TBens::TotalIsentoItens() const
{
    // Goes through the virtual ObtemIsentoItem, so each kind reports its own exempt figure, unlike
    // TotalIsento, which sums only Itens[].Isento.
    return Soma([this](int i) { return ObtemIsentoItem(i); });
}

double TBens::TotalIsento() const
{
    return Soma([this](int i) { return Itens[i].Isento; });
}

double TBens::TotalImpostoDevido() const
{
    return Soma([this](int i) { return Itens[i].ImpostoDevido; });
}

void TBens::CalculaItem(const QString& item)
{
    // A number outside 01..99 has no place among the transports; the
    // verification reports it.
    const int indice = IndiceItem(item);
    if (!indice)
        return;
    // Cleared first because each TransportaItem writes only the fields of the branch it takes; a
    // figure from an earlier computation would otherwise remain.
    LimpaItem(indice);
    TResultadosItem& r = Resultado();
    r.DefineItem(item.trimmed());
    TabelasDoResultado tabelas(r);
    r.Calcula();
    TransportaItem(indice, r);
}

void TBens::TransportaResultado(const QString& item, const TResultadosItem& resultado)
{
    const int indice = IndiceItem(item);
    if (!indice)
        return;
    LimpaItem(indice);
    TransportaItem(indice, resultado);
}

void TBens::CalculaTodos()
{
    TTabela& t = *tabelaItens_;
    FiltraContribuinte(t, Cpf);
    for (t.primeiro(); !t.fim(); t.proximo()) {
        const Marcador onde = t.marcador();
        CalculaItem(LeTexto(t, QStringLiteral("NR_ITEM")));
        // After each item the loop returns to the saved row so the walk goes on from it; a row it
        // cannot find again stops the whole collection with a message and an ErroZelt.
        if (!onde.valido() || !t.vaiPara(onde)) {
            MostraErro(kErroTransportes);
            throw ErroZelt(kErroTransportes);
        }
    }
}

void TBens::CalculaColecao()
{
    TTabela& t = *tabelaItens_;
    FiltraContribuinte(t, Cpf);
    AbreTabela(t, arquivoItens_);
    try {
        // The result object's tables open on the first item's rows and stay
        // open from the first item to the last.
        if (!t.vazia())
            Resultado().DefineItem(LeTexto(t, QStringLiteral("NR_ITEM")).trimmed());
        // Declared inside the try, so the result tables are closed by unwinding before the item
        // table is closed below.
        TabelasDoResultado tabelas(Resultado());
        CalculaTodos();
    } catch (...) {
        FechaTabela(t);
        throw;
    }
    FechaTabela(t);
}
