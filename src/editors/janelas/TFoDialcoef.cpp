/*
 * Sets up the yearly breakdown dialog on top of TFoDesdobramento: the explanation, six columns of
 * which only year and amount have titles, and a label with the cost placed under the explanation.
 * A file-wide counter goes up in the constructor and down in the destructor, which lets Aberto
 * report that such a dialog exists. OK posts the row being typed and compares the sum of
 * VR_PARCELA with the cost. Only within R$ 1,00 does it write the pending rows and accept.
 */
#include "editors/janelas/TFoDialcoef.h"

#include "editors/janelas/TDBGrade.h"
#include "shell/Convencoes.h"
#include "shell/Mensagens.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/Tabela.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

int& Abertos()
{
    // A count rather than a flag: Aberto stays true until every dialog built has been destroyed.
    static int abertos = 0;
    return abertos;
}

const QStringList kExplicacao = {
    QStringLiteral("De acordo com a sua resposta, houve  no  imóvel"),
    QStringLiteral("construção,  reforma, etc  ou  trata-se  de  imóvel"),
    QStringLiteral("adquirido em partes e em anos diferentes."),
    QStringLiteral("O programa calcula os percentuais de redução do"),
    QStringLiteral("ganho, de acordo com os anos  de   aquisição/pa-"),
    QStringLiteral("gamento. Para tanto, digite nas  linhas  do quadro"),
    QStringLiteral("ao lado  cada ano de  aquisição/pagamento e o to-"),
    QStringLiteral("tal dos valores pagos em  cada  ano. No  caso  de"),
    QStringLiteral("construção até 31/12/88, inclua os valores gastos"),
    QStringLiteral("com a mesma no ano de aquisição do terreno. "),
    QStringLiteral("O somatório dos valores digitados deve ser igual"),
    QStringLiteral("ao custo de aquisição informado na  ficha  Apura-"),
    QStringLiteral("ção."),
};

QList<ColunaGrade> Colunas()
{
    return {
        {QStringLiteral("NR_ANO"), QStringLiteral("Ano"), Qt::AlignLeft},
        {QStringLiteral("VR_PARCELA"), QStringLiteral("Valor em Reais"), Qt::AlignRight},
        {QStringLiteral("PC_COEF"), {}, Qt::AlignRight, true, false},
        {QStringLiteral("VR_PASRED"), {}, Qt::AlignRight, true, false},
        {QStringLiteral("PC_REDUC"), {}, Qt::AlignRight, true, false},
        {QStringLiteral("VR_REDUC"), {}, Qt::AlignRight, true, false},
    };
}

}  // namespace

TFoDialcoef::TFoDialcoef(TTabela& reduc, double custo, QWidget* pai)
    : TFoDesdobramento(QStringLiteral("Desdobramento do custo de aquisição"), AjudaDesdobramentoAnual, reduc,
                       kExplicacao, Colunas(), pai),
      custo_(custo), custoTotal_(new QLabel(this))
{
    setObjectName(QStringLiteral("FoDialcoef"));
    // The form's keys are its controls' own: Enter in the grid moves on.
    DefineEnterAvanca(false);
    custoTotal_->setObjectName(QStringLiteral("LaCustoTotal"));
    custoTotal_->setWordWrap(true);
    custoTotal_->setText(QStringLiteral("O custo total de aquisição foi R$ ") + FormataValor(custo) + u'.');
    // Index 1 puts the label between the memo (0) and the stretch the base added after it.
    Esquerda().insertWidget(1, custoTotal_);
    ++Abertos();
}

TFoDialcoef::~TFoDialcoef() { --Abertos(); }

bool TFoDialcoef::Aberto() { return Abertos() > 0; }

void TFoDialcoef::BtOkClick()
{
    if (!GravaLinha())
        return;
    // Example: against a cost of 1000,00 a sum of 999,00 passes (the difference is exactly 1), and
    // a sum of 998,99 is refused.
    const double soma = TruncaDuasCasas(SomaCampo(Tabela(), QStringLiteral("VR_PARCELA")));
    // The sum moves the cursor; primeiro puts it back, and AtualizaTotal refreshes the label.
    Tabela().primeiro();
    AtualizaTotal();
    if (std::abs(custo_ - soma) > 1) {
        // On a mismatch nothing is written and the dialog stays open, with focus on the grid.
        Grade().setFocus(Qt::OtherFocusReason);
        MostraMensagem(this, MsgDesdobramentoDifereCusto);
        return;
    }
    GravaPendente(Tabela());
    Fecha(QDialog::Accepted);
}

int DesdobraCustoAnual(TTabela& reduc, double custo, QWidget* pai)
{
    TFoDialcoef dialogo(reduc, custo, pai);
    return dialogo.exec();
}
