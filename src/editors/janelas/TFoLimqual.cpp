/*
 * Builds a modal small-value question whose wording and limit depend on whether variante is 3. The
 * month goes into the question text and into a "mes" property. A count shared by every instance
 * rises in the constructor and falls in the destructor, and PerguntaPequenoValor uses it to skip
 * asking while one box is alive. OK closes as accepted only once IN_BAIXO holds an answer.
 */
#include "editors/janelas/TFoLimqual.h"

#include "editors/OperacoesGradePrazo.h"
#include "editors/janelas/TDBRadioGroup.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A function-local static, so the count starts at zero on its first use. It counts the dialogs
// that exist right now.
int& Abertos()
{
    static int abertos = 0;
    return abertos;
}

}  // namespace

TFoLimqual::TFoLimqual(TTabela& item, int variante, int mes, QWidget* pai)
    : TFoPergunta(QStringLiteral("Isenção"), AjudaIsencao, pai)
{
    setObjectName(QStringLiteral("FoLimqual"));
    setProperty("mes", mes);
    // Only 3 selects the over-the-counter text and limit; 1 or any other value gets the general
    // text.
    const bool balcao = variante == 3;
    isencao_ = AdicionaTexto(
        balcao ? QStringLiteral(
                     "     Não são tributáveis os ganhos de capital decorrentes de alienação de bens ou direitos "
                     "no caso de ações negociadas no mercado de balcão cujo preço unitário de alienação, no mês "
                     "de sua efetivação, seja igual ou inferior a R$ 20.000,00.")
               : QStringLiteral(
                     "     Não são tributáveis os ganhos de capital decorrentes de alienação de bens ou direitos "
                     "cujo preço unitário de alienação, no mês de sua efetivação, seja igual ou inferior a R$ "
                     "35.000,00, exceto no caso de alienação de ações negociadas no mercado de balcão cuja "
                     "isenção é até R$20.000,00."),
        QStringLiteral("LaIsencao"));
    limite_ =
        AdicionaTexto(QStringLiteral("     Este limite será considerado em relação ao valor do conjunto dos bens ou "
                                     "direitos da mesma natureza, alienados em um mesmo mês, tais como: veículos e "
                                     "motos; imóvel urbano e terra nua; quadros e esculturas etc..."),
                      QStringLiteral("LaLimite"));
    pergunta_ =
        AdicionaTexto(QStringLiteral("     O valor do conjunto dos bens ou direitos da mesma natureza, que  você  "
                                     "alienou  em ") +
                          NomeMes(mes) + u'/' + QStringLiteral("2010") +
                          (balcao ? QStringLiteral(", é superior a R$ 20.000,00?")
                                  : QStringLiteral(", é superior a R$ 35.000,00?")),
                      QStringLiteral("LaPergunta"));
    BtOk()->setText(QStringLiteral("OK"));
    Resposta().Vincula(&item, QStringLiteral("IN_BAIXO"));
    Resposta().setAccessibleName(pergunta_->text().simplified());
    // Paired with the decrement in the destructor, so the count stays above zero for as long as
    // this object exists, including all of exec.
    ++Abertos();
}

TFoLimqual::~TFoLimqual() { --Abertos(); }

bool TFoLimqual::Aberto() { return Abertos() > 0; }

void TFoLimqual::BtOkClick()
{
    // When IN_BAIXO is empty, ExigeResposta shows the error and focuses the group, and the box
    // stays open.
    if (!ExigeResposta())
        return;
    Fecha(QDialog::Accepted);
}

void PerguntaPequenoValor(TTabela& item, int variante, int mes, QWidget* pai)
{
    // A call made while a box is already up (count 1) returns at once, leaving the item untouched.
    if (TFoLimqual::Aberto())
        return;
    TFoLimqual dialogo(item, variante, mes, pai);
    dialogo.exec();
}
