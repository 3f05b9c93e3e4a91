/*
 * Builds the movable-goods editor on the shared base. The constructor creates four pages:
 * identification, acquisition cost and gain, the shared instalment page, and the cash page over
 * TbGc_apura. It then lays out the window and wires the state's events with a focus-next callback.
 * The operation combo is created with its page but bound to TX_OPER only in VinculaEntradas, once
 * the item is loaded. PaginaMostrada sets each page's caption and focus and asks the state to
 * prepare the instalment or cash page; the cash page also shows the exemption box when the state
 * reports one.
 */
#include "editors/janelas/TFoGanbmove.h"

#include "editors/EstadoItemMovel.h"
#include "editors/EventosMovel.h"
#include "editors/janelas/FocaProximoControle.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TGradeMeses.h"
#include "shell/janelas/comum/Escala.h"
#include "store/Tabela.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The buyer and the goods text live in this table; dates, values and tax live in kApura.
const QString kBmove = QStringLiteral("TbGc_bmove");
const QString kApura = QStringLiteral("TbGc_apura");

// The fixed choices of the operation combo, whose answer is stored in TX_OPER of the item table.
const QStringList kOperacoes = {"Venda",
                                "Desapropriação",
                                "Dação em Pagamento",
                                "Doação",
                                "Proc. Causa Própria",
                                "Prom. Compra e Venda",
                                "Cessão de Direitos",
                                "Outros"};

}  // namespace

TFoGanbmove::TFoGanbmove(QWidget* lista)
    : TFoEditorBem(new EstadoItemMovel, {"Identificação", "Apuração", "Cálculo do Imposto"},
                   {"&Identificação", "&Apuração", "Cá&lculo do Imposto"}, lista)
{
    // The order here fixes the indices PaginaMostrada switches on: 0 identification, 1 acquisition
    // cost and gain, 2 instalments, 3 cash.
    AdicionaPaginas({paginaIdentificacao(), paginaApuracao(), CriaPaginaPrazo(), paginaCalculo()});
    // Runs only after every page has been added, because the window layout takes the pages as they
    // stand.
    MontaJanela();
    LigaEventosMovel(EstadoMovel(), this, [this] { FocaProximoControle(this); });
}

// The cast holds because the constructor always hands the base an EstadoItemMovel.
EstadoItemMovel& TFoGanbmove::EstadoMovel() const { return static_cast<EstadoItemMovel&>(Estado()); }

QWidget* TFoGanbmove::paginaIdentificacao()
{
    auto* pagina = new QWidget(this);
    QGroupBox* adquirente = CriaGrupoAdquirente(kBmove, pagina);

    auto* bem = new QGroupBox(QStringLiteral("Especificação do bem móvel e dados da operação"), pagina);
    auto* fb = new QFormLayout(bem);
    LinhaEdit(fb, QStringLiteral("&Especificação"), kBmove, QStringLiteral("TX_BEM"), TDBEdit::Formato::Texto);
    natureza_ = new TDBComboLista(kOperacoes, bem);
    natureza_->setObjectName(QStringLiteral("DBCoBm_tx_oper"));
    auto* rotuloNatureza = new QLabel(QStringLiteral("Na&tureza"), bem);
    // Linking the label lets its "Na&tureza" mnemonic reach the combo.
    natureza_->DefineRotulo(rotuloNatureza);
    natureza_->setMaximumWidth(Escala(this, 260));
    fb->addRow(rotuloNatureza, natureza_);
    LinhaEdit(fb, QStringLiteral("Data de a&quisição"), kApura, QStringLiteral("DT_AQUIS"), TDBEdit::Formato::Data,
              120);
    LinhaEdit(fb, QStringLiteral("Data de a&lienação"), kApura, QStringLiteral("DT_ALIEN"), TDBEdit::Formato::Data,
              120);
    LinhaEdit(fb, QStringLiteral("&Valor de alienação(R$)"), kApura, QStringLiteral("VR_ALIEN"),
              TDBEdit::Formato::Valor, 180);
    fb->addRow(CriaGrupoPrazo(QStringLiteral("A alienação foi a prazo/prestação?"), bem));

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(adquirente);
    layout->addWidget(bem);
    layout->addStretch(1);
    return pagina;
}

QWidget* TFoGanbmove::paginaApuracao()
{
    auto* pagina = new QWidget(this);
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight);
    LinhaValor(f, QStringLiteral("Valor da alienação"), QStringLiteral("LaTotBmi_Vr_Alien"));
    // The object name is set on the edit that LinhaEdit returns, after it has already been placed
    // in the row.
    LinhaEdit(f, QStringLiteral("&Custo de aquisição"), kApura, QStringLiteral("VR_PAGO"), TDBEdit::Formato::Valor, 180)
        ->setObjectName(QStringLiteral("DBEditCustoAquis"));
    LinhaValor(f, QStringLiteral("Ganho de capital - Resultado 1"), QStringLiteral("LaTotBmi_vr_result1"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(f);
    layout->addStretch(1);
    return pagina;
}

QWidget* TFoGanbmove::paginaCalculo() { return CriaPaginaCalculo(kApura); }

// The binding waits until the item is loaded, since the item table it reads from only then holds
// this item.
void TFoGanbmove::VinculaEntradas() { natureza_->Vincula(&Estado().TabelaItem(), QStringLiteral("TX_OPER")); }

void TFoGanbmove::PaginaMostrada(int pagina)
{
    EstadoItemMovel& e = EstadoMovel();
    switch (pagina) {
    case 0: PreparaPagina(QStringLiteral("Bens Móveis - Identificação"), Edit(QStringLiteral("NM_ADQUIR"))); break;
    case 1:
        PreparaPagina(QStringLiteral("Bens Móveis - Apuração do ganho de capital"), Edit(QStringLiteral("VR_PAGO")));
        break;
    case 2:
        PreparaPagina(QStringLiteral("Bens Móveis - Alienação a prazo/prestação e cálculo do imposto"), Meses());
        // The state fills the instalment page only after the caption and focus are set.
        e.PreparaPaginaPrazo();
        break;
    case 3:
        PreparaPagina(QStringLiteral("Bens Móveis - Alienação à vista e cálculo do imposto"),
                      Edit(QStringLiteral("VR_IMPOSTO")));
        e.PreparaPaginaCalculo();
        // The exemption box comes after the page has been prepared, so it reflects the figures
        // just computed.
        if (e.EhIsento())
            InformaIsencao();
        break;
    default: break;
    }
}

bool AbreEditorBemMovel(const QString& nrItem, const QString& cpf, QWidget* lista)
{
    return AbreEditorItem(new TFoGanbmove(lista), nrItem, cpf);
}
