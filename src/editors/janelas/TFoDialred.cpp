/*
 * Runs the reduction questions in one TFoPergunta box. The memo and the answer group start on the
 * first question, bound to IN_P1. After writing the answer, BtOkClick either moves to the second
 * question, bound to IN_P2, or closes the box. S to either question closes it as Accepted, any
 * other answer to the first shows the second, and any other answer to the second closes it as
 * Rejected.
 */
#include "editors/janelas/TFoDialred.h"

#include "editors/janelas/TDBMemo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "store/Tabela.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList kPrimeiraPergunta = {
    QStringLiteral("   Houve   no  imóvel  alienado  edificação, ampliação ou reforma"),
    QStringLiteral("    a partir de 1º de janeiro de 1989?"),
};

const QStringList kSegundaPergunta = {
    QStringLiteral("     Trata-se de imóvel constituído de partes adquiridas em datas dife-"),
    QStringLiteral("      rentes e alienadas em conjunto?"),
    QStringLiteral("     Exemplos:"),
    QStringLiteral("     a) Apartamento cuja fração de 50% foi adquirido por herança  em"),
    QStringLiteral("      1984 e os outros 50% em 1990;"),
    QStringLiteral("     b) 80% da área de terreno adquirida em 1983 e 20%  em  1987  e"),
    QStringLiteral("      unificadas anteriormente à venda."),
};

// The question as one line, the answer group's accessible name.
QString TextoSemQuebras(const QStringList& linhas) { return linhas.join(u' ').simplified(); }

}  // namespace

TFoDialred::TFoDialred(TTabela& imove, QWidget* pai)
    : TFoPergunta(QStringLiteral("Informações para a redução do ganho de capital"), AjudaReducao, pai), imove_(imove),
      memo_(new TDBMemo(this))
{
    setObjectName(QStringLiteral("FoDialred"));
    memo_->setObjectName(QStringLiteral("MePergunta"));
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setFixedSize(520, 150);
    memo_->setAccessibleName(windowTitle());
    Conteudo().addWidget(memo_);
    Resposta().setObjectName(QStringLiteral("DBRGReducao"));
    memo_->DefineLinhas(kPrimeiraPergunta);
    Resposta().Vincula(&imove_, QStringLiteral("IN_P1"));
    // The answer group's accessible name is the question as one line, and it changes with the
    // question.
    Resposta().setAccessibleName(TextoSemQuebras(kPrimeiraPergunta));
    BtOk()->setFocus(Qt::OtherFocusReason);
}

void TFoDialred::MostraSegundaPergunta()
{
    // Set before rebinding, so the next BtOkClick closes on any answer.
    pergunta_ = 2;
    memo_->DefineLinhas(kSegundaPergunta);
    Resposta().Vincula(&imove_, QStringLiteral("IN_P2"));
    Resposta().setAccessibleName(TextoSemQuebras(kSegundaPergunta));
    BtOk()->setFocus(Qt::OtherFocusReason);
}

void TFoDialred::BtOkClick()
{
    // The answer is written before Valor is read.
    GravaResposta();
    const bool sim = Valor() == QLatin1String("S");
    // Only an answer other than S to question 1 moves on, and an empty answer counts as not S.
    // Every other case closes here.
    if (pergunta_ == 1 && !sim) {
        MostraSegundaPergunta();
        return;
    }
    Fecha(sim ? QDialog::Accepted : QDialog::Rejected);
}

int PerguntaReducao(TTabela& imove, QWidget* pai)
{
    TFoDialred dialogo(imove, pai);
    return dialogo.exec();
}
