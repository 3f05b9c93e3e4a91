/*
 * Builds the reinvestment question of a real-estate item on top of TFoPergunta: the explanatory
 * texts, three answers bound to IN_MP252 of the item table, and a footer with the amount applied.
 * The amount field is shown only while the answer is P and the item is an instalment sale
 * (IN_PRAZO "S"), and hiding it clears it. The amount is checked against the sale value from the
 * item's results when editing finishes and again on OK. Only after that check passes on OK is it
 * handed to the item state. PerguntaAplicacao builds the dialog and runs it modally.
 */
#include "editors/janelas/TFoAplicMP252.h"

#include "editors/EstadoItemImovel.h"
#include "editors/GradePrazo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Convencoes.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/Valores.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/TrataErroJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kLargura = 640;

// Paragraphs are joined with CR LF so that each label gets one multi-line text.
const QString kQuebra = QStringLiteral("\r\n");

}  // namespace

TFoAplicMP252::TFoAplicMP252(EstadoItemImovel& estado, QWidget* pai)
    : TFoPergunta(QStringLiteral("Lei nº 11.196, de 2005, art. 39"), AjudaAplicacaoResidencial, pai,
                  {QStringLiteral("Sim, integralmente"), QStringLiteral("Sim, parcialmente"), QStringLiteral("Não")},
                  {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("N")}),
      estado_(estado)
{
    setObjectName(QStringLiteral("FoAplicMP252"));
    // The heading is drawn 1.4 times the normal size and bold; for example, a 10 pt font becomes
    // 14 pt.
    QLabel* atencao = AdicionaTexto(QStringLiteral("LEIA COM ATENÇÃO") + kQuebra +
                                        QStringLiteral("E RESPONDA À PERGUNTA NO FINAL DO TEXTO"),
                                    QStringLiteral("LaAtencao"), kLargura);
    atencao->setAlignment(Qt::AlignCenter);
    QFont grande = atencao->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    atencao->setFont(grande);
    AdicionaTexto(
        QStringList{
            QStringLiteral(
                "       De acordo com o artigo 39 da Lei nº 11.196, de 21 de novembro de 2005, fica isento do "
                "imposto de renda o ganho auferido por pessoa física residente no País na venda de imóveis "
                "residenciais, desde que o alienante, no prazo de cento e oitenta dias contados da celebração "
                "do contrato, aplique o produto da venda na aquisição de imóveis residenciais."),
            QStringLiteral(
                "       No caso de venda de mais de um imóvel, o prazo referido acima será contado a partir da "
                "data de celebração do contrato relativo à primeira operação."),
            QStringLiteral("       A aplicação parcial do produto da venda implicará tributação do ganho, "
                           "proporcionalmente, ao valor da parcela não aplicada."),
            QStringLiteral(
                "        No caso de aquisição de mais de um imóvel, a isenção aplicar-se-á ao ganho de capital "
                "correspondente à parcela empregada na aquisição de imóvel residencial."),
            QStringLiteral(
                "       A inobservância das condições estabelecidas acima importará em exigência do imposto com "
                "base no ganho de capital, acrescido de:")}
            .join(kQuebra),
        QStringLiteral("LaIsencao"), kLargura);
    AdicionaTexto(QStringList{QStringLiteral(
                                  "         I - juros de mora, calculados a partir do segundo mês subseqüente "
                                  "ao do recebimento do valor ou de parcela do valor do imóvel vendido; e"),
                              QStringLiteral(
                                  "        II - multa, de mora ou de ofício, calculada a partir do segundo mês "
                                  "seguinte ao do recebimento do valor ou de parcela do valor do imóvel "
                                  "vendido, se o imposto não for pago até trinta dias após o prazo de que "
                                  "trata o primeiro parágrafo.")}
                      .join(kQuebra),
                  QStringLiteral("LaPenalidades"), kLargura);
    const QString pergunta = QStringLiteral(
        "     Trata-se de alienação de imóvel residencial e no prazo de cento e oitenta dias, contados da data de "
        "celebração do contrato, o produto da venda foi ou será aplicado na aquisição de imóvel residencial, nos "
        "termos do artigo 39 da Lei nº 11.196, de 2005? ");
    // A rule of 97 dashes separates the five-year note from the question that follows it.
    AdicionaTexto(QStringList{QStringLiteral("     A pessoa física somente poderá usufruir deste benefício uma vez a "
                                             "cada cinco anos, contado a partir da data da celebração do contrato "
                                             "relativo à primeira operação de venda."),
                              QString(97, u'-'), pergunta}
                      .join(kQuebra),
                  QStringLiteral("LaPergunta"), kLargura);

    // The radio group takes its value from IN_MP252 of the item table and writes back to it, so
    // Valor() reads the current answer.
    Resposta().Vincula(&estado.TabelaItem(), QStringLiteral("IN_MP252"));
    // simplified() removes the leading indentation and the runs of spaces, so the accessible name
    // is the bare question.
    Resposta().setAccessibleName(pergunta.simplified());

    rotuloAplicado_ = new QLabel(QStringLiteral("Valor aplicado na aquisição de imóvel residencial"), this);
    rotuloAplicado_->setObjectName(QStringLiteral("LbValorAplicado"));
    vrAplicado_ = new QLineEdit(this);
    vrAplicado_->setObjectName(QStringLiteral("vr_aplicado"));
    vrAplicado_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The field is as wide as the widest formatted amount plus a 16-pixel margin.
    vrAplicado_->setFixedWidth(vrAplicado_->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000,00")) + 16);
    rotuloAplicado_->setBuddy(vrAplicado_);
    vrAplicado_->setAccessibleName(rotuloAplicado_->text());
    DefineContextoAjuda(vrAplicado_, AjudaValorAplicado);
    auto* linha = new QHBoxLayout;
    linha->addWidget(rotuloAplicado_);
    linha->addWidget(vrAplicado_);
    linha->addStretch();
    Rodape().addLayout(linha);

    // An instalment sale starts from the cell at row kUltimoMes, column 4, of the item's
    // instalment grid; mostraAplicado below clears it again unless the answer is P.
    if (aPrazo())
        vrAplicado_->setText(estado.SgPrazoMP252().Celula(GradePrazo::kUltimoMes, 4));
    // Every choice reruns mostraAplicado, so the field appears and disappears with the answer.
    connect(&Resposta(), &TDBRadioGroup::escolhido, this, &TFoAplicMP252::mostraAplicado);
    connect(vrAplicado_, &QLineEdit::editingFinished, this, [this] {
        // conferindo_ keeps a second check from starting while one is running; the message box or
        // the focus change inside confereAplicado can end the editing again.
        if (vrAplicado_->isVisible() && !conferindo_)
            confereAplicado();
    });
    mostraAplicado();
    BtOk()->setFocus(Qt::OtherFocusReason);
}

bool TFoAplicMP252::aPrazo() const
{
    return LeTexto(estado_.TabelaItem(), QStringLiteral("IN_PRAZO")) == QLatin1String("S");
}

void TFoAplicMP252::mostraAplicado()
{
    // The field is hidden for S and N and for sales that are not in instalments. Clearing it means
    // a hidden field never keeps an old amount.
    const bool visivel = Valor() == QLatin1String("P") && aPrazo();
    rotuloAplicado_->setVisible(visivel);
    vrAplicado_->setVisible(visivel);
    if (!visivel)
        vrAplicado_->clear();
}

// The amount typed, as money with two decimals, at most the sale value.
bool TFoAplicMP252::confereAplicado()
{
    // The flag stays raised through the message and the focus change, until the check returns.
    conferindo_ = true;
    bool aceito = false;
    ExecutaNaJanela([&] {
        const double valor = ValorTexto(vrAplicado_->text());
        // The typed text is replaced by its formatted value, so the user sees the amount as it was
        // read.
        vrAplicado_->setText(FormataValor(valor));
        // An amount equal to the sale value is accepted; only a greater one is refused, with a
        // message, and focus goes back to the field.
        aceito = valor <= estado_.ResultadoImovel()->ObtemValorAlienacao();
        if (!aceito)
            MostraMensagem(this, MsgAplicacaoMaiorQueAlienacao);
    });
    if (!aceito)
        vrAplicado_->setFocus(Qt::OtherFocusReason);
    conferindo_ = false;
    return aceito;
}

void TFoAplicMP252::BtOkClick()
{
    // Nothing happens until ExigeResposta is satisfied.
    if (!ExigeResposta())
        return;
    // This is the same condition that shows the field, so only a visible amount is checked and
    // stored.
    if (Valor() == QLatin1String("P") && aPrazo()) {
        if (!confereAplicado())
            return;
        // The amount reaches the item state only after it passed the check; answers S and N store
        // nothing here.
        estado_.DefineValorAplicadoDigitado(ValorTexto(vrAplicado_->text()));
    }
    Fecha(QDialog::Accepted);
}

void PerguntaAplicacao(EstadoItemImovel& estado, QWidget* pai)
{
    // The dialog lives on the stack and exec() blocks until it closes; the result code is not
    // used.
    TFoAplicMP252 dialogo(estado, pai);
    dialogo.exec();
}
