/*
 * Sets up the monthly breakdown dialog on top of TFoDesdobramento: its explanation and six
 * columns, with year, month and amount titled and three without a title. Unlike the yearly dialog,
 * OK checks the sum against no cost. Once the row being typed is posted or dropped, the pending
 * rows are written and the dialog is accepted. DesdobraCustoMensal builds the dialog on the stack
 * and returns what exec returns.
 */
#include "editors/janelas/TFoDialreforma.h"

#include "editors/janelas/ModeloTabela.h"
#include "store/AcessoTabelas.h"

namespace {

const QStringList kExplicacao = {
    QStringLiteral("De acordo com a sua resposta,"),
    QStringLiteral("houve no  imóvel alienado edifi-"),
    QStringLiteral("cação, ampliação, reforma ou"),
    QStringLiteral("trata-se de imóvel adquirido em"),
    QStringLiteral("partes e em datas diferentes, a"),
    QStringLiteral("partir de 1° de janeiro de 1996."),
    QStringLiteral("Informe nas linhas do quadro ao"),
    QStringLiteral("lado o total mensal dos valores"),
    QStringLiteral("pagos,  desde  a  aquisição  do "),
    QStringLiteral("imóvel, inclusive os pagos antes"),
    QStringLiteral("de 1996."),
    QStringLiteral("O total do custo será transportado"),
    QStringLiteral("para a ficha  Apuração."),
};

QList<ColunaGrade> Colunas()
{
    return {
        {QStringLiteral("NR_ANO"), QStringLiteral("Ano"), Qt::AlignLeft},
        {QStringLiteral("NR_MES"), QStringLiteral("Mes"), Qt::AlignLeft},
        {QStringLiteral("VR_PARCELA"), QStringLiteral("Desdobramento do custo~de aquisição R$"), Qt::AlignRight},
        {QStringLiteral("PC_PARC"), {}, Qt::AlignRight, true, false},
        {QStringLiteral("PC_RED35"), {}, Qt::AlignRight, true, false},
        {QStringLiteral("PC_RED60"), {}, Qt::AlignRight, true, false},
    };
}

}  // namespace

TFoDialreforma::TFoDialreforma(TTabela& reforma, QWidget* pai)
    : TFoDesdobramento(QStringLiteral("Desdobramento do custo de aquisição"), AjudaDesdobramentoMensal, reforma,
                       kExplicacao, Colunas(), pai)
{
    setObjectName(QStringLiteral("FoDialreforma"));
}

void TFoDialreforma::BtOkClick()
{
    // A row that stays in edit after a failed post keeps the dialog open, and nothing is written.
    if (!GravaLinha())
        return;
    // Reached after an empty row has been dropped too, so an empty grid is accepted.
    GravaPendente(Tabela());
    Fecha(QDialog::Accepted);
}

int DesdobraCustoMensal(TTabela& reforma, QWidget* pai)
{
    TFoDialreforma dialogo(reforma, pai);
    return dialogo.exec();
}
