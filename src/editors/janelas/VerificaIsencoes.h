#pragma once
// The exemption questions of a 2010 alienation, asked when the user leaves
// the identification (and, for an exchange, the computation) page: the
// small-value question up to R$ 35.000,00 (R$ 20.000,00 for shares traded
// over the counter), and for real estate up to R$ 440.000,00 the two
// single-property questions, the second only after a "NÃO".
#include <QString>

class QWidget;
class TCampo;
class TTabela;

// `valor` is VR_ALIEN (its table holds DT_ALIEN); `item` the item table;
// `tipo` "1", "2" or "3"; the value compared is `valorVenda` + `adicao`.
void VerificaIsencoes(TCampo& valor, TTabela& item, const QString& tipo, double adicao, double valorVenda,
                      QWidget* pai = nullptr);
