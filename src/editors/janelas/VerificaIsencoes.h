#pragma once
// The exemption questions of a 2010 alienation asked with the editors'
// dialogs (TFoLimqual, TFoLimimov) over the window `pai`; which questions,
// in which order, the item state decides (editors/PerguntasIsencao.h).
class EstadoItem;
class QWidget;

// `adicao` is added to the sale value (an exchange: the cost of the torna).
void VerificaIsencoes(EstadoItem& estado, double adicao = 0, QWidget* pai = nullptr);
