#include "editors/janelas/VerificaIsencoes.h"

#include "editors/janelas/TFoLimimov.h"
#include "editors/janelas/TFoLimqual.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/Campo.h"
#include "store/Tabela.h"

void VerificaIsencoes(TCampo& valor, TTabela& item, const QString& tipo, double adicao, double valorVenda, QWidget* pai)
{
    const QDate alienacao = LeData(valor.tabela(), QStringLiteral("DT_ALIEN"));
    if (!alienacao.isValid() || alienacao.year() != 2010)
        return;
    const double v = TruncaDuasCasas(valorVenda + adicao);
    const int mes = alienacao.month();
    if (tipo == QLatin1String("1") || tipo == QLatin1String("2")) {
        if (v <= kLimitePequenoValor)
            PerguntaPequenoValor(item, 1, mes, pai);
        if (tipo == QLatin1String("1") && v > kLimitePequenoValor && v <= kLimiteUnicoImovel) {
            PerguntaOutroImovel(item, pai);
            if (LeTexto(item, QStringLiteral("IN_OUTRIMO")) == QLatin1String("N"))
                PerguntaOutraAlienacao(item, pai);
        }
        return;
    }
    if (tipo != QLatin1String("3"))
        return;
    const QString especie = LeTexto(item, QStringLiteral("IN_ESPECIE"));
    if (especie == QLatin1String("A") && v <= 20000.00)
        PerguntaPequenoValor(item, 3, mes, pai);
    else if ((especie == QLatin1String("Q") || especie == QLatin1String("F")) && v <= kLimitePequenoValor)
        PerguntaPequenoValor(item, 1, mes, pai);
}
