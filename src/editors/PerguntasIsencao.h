#pragma once
// Which exemption questions the sale of a loaded item asks, and in which
// order, when the user leaves the identification page (an exchange: the
// computation page). Only a sale of 2010 asks. Up to R$ 35.000,00 the
// small-value question (shares traded over the counter: up to R$
// 20.000,00; movable goods, quotas and fund quotas: R$ 35.000,00); real
// estate above that and up to R$ 440.000,00 asks whether the taxpayer owns
// another property and, after a "N", whether he sold another in the last
// five years. The questions are the editor's dialogs, which it supplies as
// a PerguntasIsencao.
class EstadoItem;
class TTabela;

// The wording of the small-value question (the dialog's variant).
enum class VariantePequenoValor {
    Geral = 1,       // any goods, up to kLimitePequenoValor
    AcoesBalcao = 3  // shares traded over the counter, up to kLimitePequenoValorAcoes
};

// The questions, asked on the item row, where each leaves its answer:
// IN_BAIXO, IN_OUTRIMO and IN_OUTRALI.
class PerguntasIsencao {
public:
    virtual ~PerguntasIsencao() = default;
    // `mes` is the month of the alienation.
    virtual void PequenoValor(TTabela& item, VariantePequenoValor variante, int mes) = 0;
    virtual void OutroImovel(TTabela& item) = 0;
    virtual void OutraAlienacao(TTabela& item) = 0;
};

// Asks what the sale value (VR_ALIEN) plus `adicao` calls for, truncated to
// cents; an exchange adds the cost of the torna.
void PerguntaIsencoes(EstadoItem& estado, PerguntasIsencao& perguntas, double adicao = 0);
