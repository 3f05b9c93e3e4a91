/*
 * Base of the per-item computations of the three kinds: it finds or creates the item's tables,
 * reads the alienation row, decides exemption and installments, and computes gain, taxable gain
 * and taxes into fields the collections read afterwards. DefineItem must set the item before the
 * tables open or the receipts are filtered, since both use its number. CalculaVendaComum reads
 * year and value; for 2010 it then takes exemption, costs, gain and tax. Installment and older
 * sales go through the receipt walk of CalculaPrestacoes.
 */
#include "engine/TResultadosItem.h"

#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/Montantes.h"
#include "shell/Erros.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QObject>

TResultadosItem::TResultadosItem(QObject* dono, const QString& cpf, const QString& especie)
    : Especie(especie), Cpf(cpf.left(14)), Dono(dono)
{
    // Without an owning form the tables get a private QObject parent, which deletes them along
    // with this object.
    if (!dono)
        tabelasProprias_ = std::make_unique<QObject>();
    TabelaAlien = Tabela(QStringLiteral("TbGc_Alien"), QStringLiteral("Gc_alien.db"));
}

TResultadosItem::~TResultadosItem()
{
    // Destructors must not throw; a table that fails to close loses nothing
    // (the engine only reads).
    try {
        FechaTabelas();
    } catch (...) { }
}

TTabela* TResultadosItem::Tabela(const QString& nomeObjeto, const QString& arquivo)
{
    // An owner's tables are looked up by object name and never enter proprias_, so AbreTabelas and
    // FechaTabelas leave them alone and TabelasAbertas reads true.
    if (Dono) {
        TTabela* t = ProcuraTabela(Dono, nomeObjeto);
        if (!t)
            throw ErroZelt(QStringLiteral("Tabela %1 não encontrada em %2").arg(nomeObjeto, Dono->objectName()));
        return t;
    }
    auto* t = new TTabela(nomeObjeto, tabelasProprias_.get());
    t->defineNomeTabela(arquivo);
    // The file is kept because AbreTabelas needs it each time the table is opened again.
    proprias_.push_back({t, arquivo});
    return t;
}

void TResultadosItem::AbreTabelas()
{
    for (const TabelaPropria& p : proprias_) {
        if (p.tabela->aberta())
            continue;
        // With the item known, only its rows are read: each item narrows
        // the tables to its own rows before using them.
        // (The name goes with the filter: a closed table has lost it.)
        if (NrItem.isEmpty()) {
            FiltraContribuinte(*p.tabela, Cpf);
            AbreTabela(*p.tabela, p.arquivo);
        } else {
            AbreTabelaFiltrada(*p.tabela, p.arquivo, FiltroDoItem(p.arquivo, Cpf, Natureza(), NrItem));
        }
    }
}

bool TResultadosItem::TabelasAbertas() const
{
    for (const TabelaPropria& p : proprias_)
        if (!p.tabela->aberta())
            return false;
    return true;
}

void TResultadosItem::FechaTabelas()
{
    for (const TabelaPropria& p : proprias_)
        if (p.tabela->aberta())
            FechaTabela(*p.tabela);
}

void TResultadosItem::Limpa()
{
    AnoAlienacao = 0;
    Isento = false;
    APrazo = false;
    ValorAlienacao = 0;
    CustoAquisicao = 0;
    GanhoCapital = 0;
    GanhoRecebido = 0;
    GanhoNaoAplicado = 0;
    GanhoTributavel = 0;
    ImpostoDevido = 0;
    ImpostoPago = 0;
}

// Only two characters are kept: "123" becomes "12".
void TResultadosItem::DefineItem(const QString& numero) { NrItem = numero.left(2); }

void TResultadosItem::CalculaGanho() { GanhoCapital = ZeroSeNegativo(ValorAlienacao - CustoAquisicao); }

double TResultadosItem::GanhoAPrazo() const { return ZeroSeNegativo(GanhoCapital); }

void TResultadosItem::CalculaPrestacoes() { CalculaPrestacoes(GanhoAPrazo()); }

void TResultadosItem::LeAnoAlienacao()
{
    const QDate data = LeData(*TabelaValores, QStringLiteral("DT_ALIEN"));
    // An empty alienation date counts as a sale of 2010.
    AnoAlienacao = data.isValid() ? data.year() : 2010;
}

void TResultadosItem::LeValorAlienacao() { ValorAlienacao = LeNumero(*TabelaValores, QStringLiteral("VR_ALIEN")); }

void TResultadosItem::VerificaPrazo() { APrazo = IndicadorSim(LeTexto(*TabelaBem, QStringLiteral("IN_PRAZO"))); }

void TResultadosItem::VerificaIsencao()
{
    Isento = EhPequenoValor(LeTexto(*TabelaBem, QStringLiteral("IN_BAIXO")),
                            LeData(*TabelaValores, QStringLiteral("DT_ALIEN")),
                            LeNumero(*TabelaValores, QStringLiteral("VR_ALIEN")));
}

void TResultadosItem::LeImpostoPago()
{
    ImpostoPago = ValorPrazoOuVista(QStringLiteral("VR_IMPPAGO"), *TabelaValores, QStringLiteral("VR_IMPOSTO"));
}

void TResultadosItem::CalculaGanhoTributavel()
{
    // An exempt 2010 sale taxes nothing, a 2010 cash sale the whole gain, anything else the gain
    // received through installments.
    if (Alienacao2010() && Isento)
        GanhoTributavel = 0;
    else if (Alienacao2010() && !APrazo)
        GanhoTributavel = GanhoCapital;
    else
        GanhoTributavel = GanhoRecebido;
}

void TResultadosItem::CalculaVendaComum()
{
    LeAnoAlienacao();
    LeValorAlienacao();
    if (Alienacao2010()) {
        VerificaIsencao();
        VerificaPrazo();
        LeCustos();
        CalculaGanho();
        GanhoTributavel = GanhoCapital;
        CalculaImpostoDevido();
        ImpostoPago = LeNumero(*TabelaValores, QStringLiteral("VR_IMPOSTO"));
    } else {
        // A sale of an earlier year is always handled through its receipts, whatever IN_PRAZO
        // says.
        APrazo = true;
    }
    // CalculaPrestacoes restarts its sums from zero, so the whole-gain tax and VR_IMPOSTO of a
    // 2010 installment sale give way to the receipts' figures.
    if (APrazo && !Isento) {
        FiltraReceitas();
        CalculaPrestacoes();
        GanhoTributavel = GanhoRecebido;
    }
    // Only taxation is zeroed; GanhoCapital keeps the gain the transports report as exempt.
    if (Isento && Alienacao2010())
        ZeraTributacao();
}

void TResultadosItem::ZeraTributacao()
{
    GanhoRecebido = 0;
    GanhoNaoAplicado = 0;
    GanhoTributavel = 0;
    ImpostoDevido = 0;
    ImpostoAposAplicacao = 0;
}

void TResultadosItem::CalculaImpostoDevido() { ImpostoDevido = TruncaDuasCasas(GanhoTributavel * Aliquota); }

void TResultadosItem::FiltraItem(TTabela& tabela) { ::FiltraItem(tabela, Cpf, Natureza(), NrItem); }

void TResultadosItem::FiltraReceitas() { FiltraItem(*TabelaAlien); }

QString TResultadosItem::Natureza() const
{
    if (Especie == QLatin1String("I"))
        return QStringLiteral("1");
    // Any Especie other than "I" or "M" reads as nature "3".
    return Especie == QLatin1String("M") ? QStringLiteral("2") : QStringLiteral("3");
}

double TResultadosItem::ValorPrazoOuVista(const QString& campoReceita, TTabela& tabelaVista, const QString& campoVista)
{
    // A cash sale reads one field; an installment sale sums the receipt field over the item's
    // receipts.
    if (!APrazo)
        return LeNumero(tabelaVista, campoVista);
    FiltraReceitas();
    return SomaReceitas(campoReceita);
}

void TResultadosItem::ParaCadaReceita(const std::function<void(TTabela&)>& passo)
{
    TTabela& t = *TabelaAlien;
    // Receipts whose month is not 01..12 take part in no sum.
    for (t.primeiro(); !t.fim(); t.proximo())
        if (MesDaReceita(t) != 0)
            passo(t);
}

double TResultadosItem::SomaReceitas(const QString& campo)
{
    TTabela& t = *TabelaAlien;
    const Marcador onde = t.marcador();
    double soma = 0;
    // Controls are resumed on every way out; the saved row is restored only on success and when
    // its bookmark is valid.
    t.suspendeControles();
    try {
        // The running total is truncated after each receipt, not only at the end.
        ParaCadaReceita([&](TTabela& r) { soma = TruncaDuasCasas(soma + LeNumero(r, campo)); });
    } catch (...) {
        t.retomaControles();
        throw;
    }
    if (onde.valido())
        t.vaiPara(onde);
    t.retomaControles();
    return soma;
}

void TResultadosItem::CalculaPrestacoes(double ganho)
{
    // Every sum restarts from zero, so a repeated run gives the same figures.
    GanhoRecebido = 0;
    GanhoNaoAplicado = 0;
    ImpostoDevido = 0;
    ImpostoAposAplicacao = 0;
    ImpostoPago = 0;

    // Deferral percentage: the share of the gain in every real received.
    // A sale of 2010 derives it from its own figures; an older sale keeps
    // the percentage of the year of the sale, typed on the receipts.
    double diferimento = 0;
    bool primeira = true;
    const bool imovel = Especie == QLatin1String("I");
    ParaCadaReceita([&](TTabela& r) {
        if (primeira) {
            primeira = false;
            // The first valid receipt fixes the percentage for all the others.
            if (Alienacao2010())
                diferimento = ValorAlienacao > 0 ? TruncaDuasCasas(ganho * 100 / ValorAlienacao) : 100;
            else
                diferimento = LeNumero(r, QStringLiteral("PC_DIFER"));
        }
        const double parcela = TruncaDuasCasas(LeNumero(r, QStringLiteral("VR_RECEB")) * diferimento / 100);
        GanhoRecebido += parcela;
        if (imovel) {
            // Real estate only: with PC_APLICA 60 a portion of 10000 leaves 4000 not applied, and
            // the tax after application is taken on those 4000.
            const double naoAplicada = parcela * (100 - LeNumero(r, QStringLiteral("PC_APLICA"))) / 100;
            GanhoNaoAplicado += TruncaDuasCasas(naoAplicada);
            ImpostoAposAplicacao += TruncaDuasCasas(naoAplicada * Aliquota);
        }
        ImpostoDevido += TruncaDuasCasas(parcela * Aliquota);
        ImpostoPago += LeNumero(r, QStringLiteral("VR_IMPPAGO"));
    });

    // A negative received total clears it together with the part not applied; the tax sums are
    // clamped separately below.
    if (GanhoRecebido < 0) {
        GanhoRecebido = 0;
        GanhoNaoAplicado = 0;
    }
    ImpostoDevido = ZeroSeNegativo(ImpostoDevido);
    ImpostoAposAplicacao = ZeroSeNegativo(ImpostoAposAplicacao);
    ImpostoPago = ZeroSeNegativo(ImpostoPago);
}
