// The closing of a loaded item, the same for the three kinds: what was
// typed is written, the page flags are stored, the item is checked (the
// questions may leave the item for deletion or keep the user in the
// editor) and cleaned of the data its answers do not use.
#include "editors/EstadoItem.h"

#include "editors/CompletudeItem.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/ExclusaoPendente.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItem.h"
#include "shell/ServicoMensagens.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QScopeGuard>

namespace {

void Edita(TTabela& tabela)
{
    if (tabela.estado() == EstadoTabela::Navegando)
        tabela.edita();
}

}  // namespace

Fechamento EstadoItem::SaiExcluindoSe(const QString& pergunta)
{
    return PerguntaSimNao(pergunta) ? Fechamento::FechaExcluindo : Fechamento::Fica;
}

bool EstadoItem::ItemCompleto() const
{
    RegistrosItem registros{LinhaAtual(TabelaItem()), std::nullopt};
    if (&TabelaValores() != &TabelaItem())
        registros.apuracao = LinhaAtual(TabelaValores());
    return ::ItemCompleto(Natureza(), registros);
}

int EstadoItem::CodigoExclusao() const { return CodigoExclusaoPendente(tipo_, NrItem); }

void EstadoItem::LimpaDadosDoIsento() { ExcluiLinhasItem(TabelaAlien(), Cpf, Natureza(), NrItem); }

Fechamento EstadoItem::Fecha()
{
    if (!Carregado())
        return Fechamento::Fecha;
    if (!EntradaValida)
        return Fechamento::Fica;
    // Receipts typed in the month grid are kept whichever way the editor
    // closes, as when it loses the focus.
    GravaAoDesativar();
    GravaFichas();

    if (!ItemCompleto())
        return SaiExcluindoSe(PerguntaExclusao());
    if (resultado_->ObtemAnoAlienacao() == 2010) {
        if (TabelaValores().campo(QStringLiteral("VR_ALIEN")).vazio())
            return SaiExcluindoSe(PerguntaValorAlienacao());
        if (const Fechamento outros = ConfereOutrosValores(); outros != Fechamento::Fecha)
            return outros;
        if (EhIsento())
            LimpaDadosDoIsento();
    } else {
        LimpaDadosNaoUsados();
    }
    if (!ConfereRegistrosPrazo()) {
        MostraAviso(QString::fromUtf8(kMaisDeDozeRecebimentos));
        return Fechamento::Fica;
    }
    GravaTabelasForm(this);
    CalculaNaColecao();
    return Fechamento::Fecha;
}

void EstadoItem::GravaFichas()
{
    GravaAntesDasFichas();
    TTabela& item = TabelaItem();
    Edita(item);
    const QStringList campos = CamposFichasDaNatureza(Natureza());
    for (int pagina = 0; pagina < campos.size(); ++pagina)
        item.campo(campos[pagina])
            .defineTexto(fichas_->FichaHabilitada(pagina) ? QStringLiteral("S") : QStringLiteral("N"));
    GravaTabelasForm(this);
    TTabela& alien = TabelaAlien();
    alien.suspendeControles();
    const auto retoma = qScopeGuard([&alien] { alien.retomaControles(); });
    resultado_->Calcula();
}

bool EstadoItem::ConfereRegistrosPrazo()
{
    TTabela& alien = TabelaAlien();
    if (LeTexto(TabelaItem(), QStringLiteral("IN_PRAZO")) != QLatin1String("S")) {
        if (ApagaRecebimentosAVista())
            ExcluiLinhasItem(alien, Cpf, Natureza(), NrItem);
        return true;
    }
    if (!EhIsento()) {
        TTabela& valores = TabelaValores();
        Edita(valores);
        for (const QString& campo : ImpostosDoPrazo())
            valores.campo(campo).limpa();
    }
    FiltraItem(alien);
    return alien.quantidade() <= 12;
}
