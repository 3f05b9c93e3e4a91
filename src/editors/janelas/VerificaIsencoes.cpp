/*
 * Answers the exemption questions with dialogs. DialogosIsencao sends each question of
 * PerguntasIsencao to its Pergunta... function over the window pai_. VerificaIsencoes hands one
 * such object to PerguntaIsencoes, which picks the questions from the item state.
 */
#include "editors/janelas/VerificaIsencoes.h"

#include "editors/PerguntasIsencao.h"
#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TFoLimqual.h"

namespace {

class DialogosIsencao : public PerguntasIsencao {
public:
    explicit DialogosIsencao(QWidget* pai) : pai_(pai) { }

    void PequenoValor(TTabela& item, VariantePequenoValor variante, int mes) override
    {
        // The variant is passed on as its integer value.
        PerguntaPequenoValor(item, static_cast<int>(variante), mes, pai_);
    }
    void OutroImovel(TTabela& item) override { PerguntaOutroImovel(item, pai_); }
    void OutraAlienacao(TTabela& item) override { PerguntaOutraAlienacao(item, pai_); }

private:
    QWidget* pai_;
};

}  // namespace

void VerificaIsencoes(EstadoItem& estado, double adicao, QWidget* pai)
{
    DialogosIsencao dialogos(pai);
    PerguntaIsencoes(estado, dialogos, adicao);
}
