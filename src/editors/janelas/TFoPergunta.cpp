/*
 * Builds the base question box. Explanation labels go into conteudo_, the radio group sits below
 * them, then rodape_, then the base dialog's button box. The radio group falls back to the yes/no
 * items and values when none are given. OK first confirms any pending entry and only then calls
 * the virtual BtOkClick, which subclasses replace.
 */
#include "editors/janelas/TFoPergunta.h"

#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/VinculoCampo.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Default items get a two-column group. Custom items get one column, whether or not custom values
// are also given.
TFoPergunta::TFoPergunta(const QString& titulo, CodigoAjuda contextoAjuda, QWidget* pai, const QStringList& itens,
                         const QStringList& valores)
    : TFoDialogoEditor(titulo, contextoAjuda, pai), conteudo_(new QVBoxLayout), rodape_(new QVBoxLayout),
      resposta_(new TDBRadioGroup(QString(), itens.isEmpty() ? TDBRadioGroup::ItensSimNao() : itens,
                                  valores.isEmpty() ? TDBRadioGroup::ValoresSimNao() : valores, this,
                                  itens.isEmpty() ? 2 : 1))
{
    resposta_->setObjectName(QStringLiteral("DBRGpag_95"));
    ok_ = AdicionaBotao(QStringLiteral("&OK"), QStringLiteral("OKBtn"));
    ok_->setDefault(true);
    AdicionaBotaoAjuda();
    // When ConfirmaEntradaPendente returns false, BtOkClick is not called and the box stays open.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (ConfirmaEntradaPendente())
            BtOkClick();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(conteudo_);
    layout->addWidget(resposta_);
    layout->addLayout(rodape_);
    layout->addSpacing(6);
    layout->addWidget(&Botoes());
}

QLabel* TFoPergunta::AdicionaTexto(const QString& texto, const QString& nomeObjeto, int largura)
{
    auto* rotulo = new QLabel(texto, this);
    rotulo->setObjectName(nomeObjeto);
    rotulo->setWordWrap(true);
    // A fixed width (560 by default) makes the text wrap at that width instead of widening the
    // box.
    rotulo->setFixedWidth(largura);
    // Plain text, so the question is never read as rich-text markup.
    rotulo->setTextFormat(Qt::PlainText);
    conteudo_->addWidget(rotulo);
    return rotulo;
}

// Reads what the bound field shows now; ExigeResposta treats an empty string as no answer.
QString TFoPergunta::Valor() const { return resposta_->Vinculo().TextoExibicao(); }

bool TFoPergunta::ExigeResposta()
{
    if (!Valor().isEmpty())
        return true;
    MostraErro(QStringLiteral("Não houve resposta para a pergunta."));
    resposta_->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFoPergunta::GravaResposta()
{
    // Posts only when the binding has a table and that table is not in the browsing state; a null
    // or browsing table leaves nothing to post.
    if (TTabela* t = resposta_->Vinculo().Tabela(); t && t->estado() != EstadoTabela::Navegando)
        GravaPendente(*t);
}
