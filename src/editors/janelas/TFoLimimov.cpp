/*
 * Builds a yes/no exemption box in one of two forms picked by the Pergunta value. That value sets
 * the object name, the question text and the field of imove that the answer is bound to. Both free
 * functions build the box on the stack and run it modally.
 */
#include "editors/janelas/TFoLimimov.h"

#include "editors/janelas/TDBRadioGroup.h"

#include <QLabel>
#include <QPushButton>

TFoLimimov::TFoLimimov(Pergunta pergunta, TTabela& imove, QWidget* pai)
    : TFoPergunta(QStringLiteral("Isenção"), AjudaIsencao, pai)
{
    // Any value other than OutroImovel gets the second question's name, text and field.
    const bool outroImovel = pergunta == OutroImovel;
    setObjectName(outroImovel ? QStringLiteral("FoLimimov1") : QStringLiteral("FoLimimov2"));
    const QLabel* texto =
        AdicionaTexto(outroImovel
                          ? QStringLiteral(
                                "     Você possui outro imóvel, seja como proprietário individual, em condomínio "
                                "ou em comunhão?")
                          : QStringLiteral(
                                "        Nos últimos cinco anos, você efetuou outra alienação  de imóvel a qualquer "
                                "título, tributada ou não?"),
                      QStringLiteral("LaPergunta"));
    Resposta().Vincula(&imove, outroImovel ? QStringLiteral("IN_OUTRIMO") : QStringLiteral("IN_OUTRALI"));
    // The label text with its leading runs of spaces collapsed, so the accessible name is the
    // question alone.
    Resposta().setAccessibleName(texto->text().simplified());
    BtOk()->setFocus(Qt::OtherFocusReason);
}

// The answer is not checked, so an empty field still closes as accepted.
void TFoLimimov::BtOkClick() { Fecha(QDialog::Accepted); }

void PerguntaOutroImovel(TTabela& imove, QWidget* pai)
{
    TFoLimimov dialogo(TFoLimimov::OutroImovel, imove, pai);
    dialogo.exec();
}

void PerguntaOutraAlienacao(TTabela& imove, QWidget* pai)
{
    TFoLimimov dialogo(TFoLimimov::OutraAlienacao, imove, pai);
    dialogo.exec();
}
