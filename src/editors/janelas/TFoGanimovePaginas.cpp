// The five pages of the real-estate editor, laid out: inputs with their
// labels, result rows aligned in one column of sunken values, the lists of
// the cost breakdowns and the month grids.
#include "editors/janelas/TFoGanimove.h"

#include "editors/EstadoItem.h"
#include "store/Tabela.h"

#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TGradeMeses.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The nine natures of the operation, in the order the nature combo lists them; paginaIdentificacao
// builds that combo directly over this list.
const QStringList kOperacoes = {"Venda",
                                "Permuta com recebimento de torna",
                                "Desapropriação",
                                "Dação em Pagamento",
                                "Doação",
                                "Proc. Causa Própria",
                                "Prom. Compra e Venda",
                                "Cessão de Direitos",
                                "Outros"};

// One width for the value column: every sunken result, the three date and value edits of the
// identification page, the cost stack and the two fixed edits of the tax page all take it, so
// their right edges line up.
constexpr int kLarguraValor = 150;

// Rows of a caption and its value, the values in one column on the right.
class LinhasResultado {
public:
    // Column 0 takes all spare width, so captions stretch and the values stay packed against the
    // right edge, 12 pixels from their captions.
    LinhasResultado() : grade_(new QGridLayout)
    {
        grade_->setColumnStretch(0, 1);
        grade_->setHorizontalSpacing(12);
    }
    // The grid has no parent here and this object never deletes it. The caller must add it to a
    // page or container layout, which then owns it, so the object itself can end with the page
    // builder.
    QGridLayout* layout() const { return grade_; }
    // Each call fills the next row, caption in column 0 and value in column 1. The buddy lets the
    // caption's mnemonic move focus to the value widget.
    void adiciona(QLabel* legenda, QWidget* valor)
    {
        legenda->setBuddy(valor);
        grade_->addWidget(legenda, linha_, 0);
        grade_->addWidget(valor, linha_, 1);
        ++linha_;
    }

private:
    QGridLayout* grade_;
    // Next free row. Only adiciona advances it, so rows appear in call order; a widget placed
    // straight into the grid at a row number does not move it.
    int linha_ = 0;
};

}  // namespace

// Binds the field to the item table when that table has it, and otherwise to the values table,
// passing the chosen table's objectName to CriaEdit. For example, a field absent from the item
// table, such as one of the totals, lands in the values table.
TDBEdit* TFoGanimove::edit(const QString& campo, const QString& nomeObjeto, TDBEdit::Formato formato)
{
    const EstadoItem& e = Estado();
    TTabela& imove = e.TabelaItem();
    TDBEdit* entrada =
        CriaEdit(imove.procuraCampo(campo) ? imove.objectName() : e.TabelaValores().objectName(), campo, formato);
    // Set after CriaEdit, so this name replaces any name CriaEdit gave the edit.
    entrada->setObjectName(nomeObjeto);
    return entrada;
}

QLabel* TFoGanimove::rotuloValor(const QString& nome)
{
    // Shows the comma-decimal zero until some value is written into it.
    auto* r = new QLabel(QStringLiteral("0,00"), this);
    r->setObjectName(nome);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    // The minimum is the shared value width, so a short number such as "0,00" still fills the
    // value column.
    r->setMinimumWidth(kLarguraValor);
    // One line high: the free height of a page goes below its rows.
    r->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Selectable so a result can be copied, while nothing can be typed into it.
    r->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return RegistraRotulo(r);
}

QLabel* TFoGanimove::legenda(const QString& texto, const QString& nomeObjeto)
{
    auto* r = new QLabel(texto, this);
    r->setObjectName(nomeObjeto);
    return RegistraRotulo(r);
}

// A framed, word-wrapped note that starts hidden, so a page shows no empty frame until something
// puts text in it and shows it.
QLabel* TFoGanimove::observacao(const QString& nomeObjeto)
{
    auto* r = new QLabel(this);
    r->setObjectName(nomeObjeto);
    r->setWordWrap(true);
    r->setFrameShape(QFrame::StyledPanel);
    r->setMargin(6);
    r->setTextInteractionFlags(Qt::TextSelectableByMouse);
    r->hide();
    return RegistraRotulo(r);
}

QWidget* TFoGanimove::paginaIdentificacao()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("BI-Identificacao"));
    // Parents the caption to the edit's own parent, ties the two through DefineRotulo and adds
    // them as one form row. The tooltip is set only when a hint is given, so the empty default
    // leaves any tooltip the edit already has.
    const auto linha = [](QFormLayout* f, const QString& texto, TDBEdit* e, const QString& dica = {}) {
        auto* r = new QLabel(texto, e->parentWidget());
        e->DefineRotulo(r);
        if (!dica.isEmpty())
            e->setToolTip(dica);
        f->addRow(r, e);
    };
    // Installs a form layout on the group box itself. Its fields widen to the column, and its
    // captions align right against them.
    const auto formulario = [](QGroupBox* grupo) {
        auto* f = new QFormLayout(grupo);
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        f->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return f;
    };

    auto* adquirente = new QGroupBox(QStringLiteral("Adquirente"), pagina);
    QFormLayout* fa = formulario(adquirente);
    linha(fa, QStringLiteral("&Nome"), edit("NM_ADQUIR", "DBEdIm_nm_adquir", TDBEdit::Formato::Texto),
          QStringLiteral("Nome Completo da pessoa, física ou jurídica, a quem foi alienado o imóvel"));
    TDBEdit* documento = edit("NR_ADQUIR", "DBEdIm_nr_adquir", TDBEdit::Formato::CpfCnpj);
    // 14 typed characters, the digit count of a CNPJ; a CPF's 11 digits also fit.
    documento->DefineMaximoDigitado(14);
    linha(fa, QStringLiteral("CPF/CN&PJ"), documento,
          QStringLiteral("Indique o CPF, se pessoa física, ou o CGC, se jurídica, de quem adquiriu o imóvel"));

    auto* imovel = new QGroupBox(QStringLiteral("Dados do imóvel"), pagina);
    QFormLayout* fi = formulario(imovel);
    linha(fi, QStringLiteral("&Especificação"), edit("TX_BEM", "DBEdIm_tx_bem", TDBEdit::Formato::Texto),
          QStringLiteral("Descrição do imóvel"));
    linha(fi, QStringLiteral("&Rua, Avenida, Praça, etc."),
          edit("NM_LOGRA", "DBEdIm_nm_logra", TDBEdit::Formato::Texto));
    linha(fi, QStringLiteral("Nú&mero"), edit("NR_NUMERO", "DBEdIm_nr_numero", TDBEdit::Formato::Texto));
    linha(fi, QStringLiteral("C&omplemento"), edit("NM_COMPLEM", "DBEdIm_nm_complem", TDBEdit::Formato::Texto));
    linha(fi, QStringLiteral("&Bairro"), edit("NM_BAIRRO", "DBEdIm_nm_bairro", TDBEdit::Formato::Texto));
    linha(fi, QStringLiteral("M&unicípio"), edit("NM_MUNICIP", "DBEdIm_nm_municipio", TDBEdit::Formato::Texto));
    TDBEdit* cep = edit("NR_CEP", "DBEdIm_nr_cep", TDBEdit::Formato::Cep);
    auto* rotuloCep = new QLabel(QStringLiteral("CE&P"), imovel);
    cep->DefineRotulo(rotuloCep);
    // The mask's nine places and the frame, whatever the font.
    cep->setMinimumWidth(cep->fontMetrics().horizontalAdvance(QStringLiteral("99999-9999")) + 16);
    // At most 20 pixels wider than the minimum, so the code does not stretch across the row and
    // the UF combo stays beside it.
    cep->setMaximumWidth(cep->minimumWidth() + 20);
    uf_ = new TDBLookupCombo(imovel);
    uf_->setObjectName(QStringLiteral("DBLoIm_sg_uf"));
    auto* rotuloUf = new QLabel(QStringLiteral("U&F"), imovel);
    uf_->DefineRotulo(rotuloUf);
    // The open list is 230 wide, while the closed combo may be as narrow as 70.
    uf_->DefineLarguraLista(230);
    uf_->setMinimumWidth(70);
    // CEP and UF share one form row. The CEP caption heads the row, the UF caption sits inline
    // after a 16 pixel gap, and the trailing stretch keeps both at the left.
    auto* cepUf = new QHBoxLayout;
    cepUf->addWidget(cep);
    cepUf->addSpacing(16);
    cepUf->addWidget(rotuloUf);
    cepUf->addWidget(uf_);
    cepUf->addStretch();
    fi->addRow(rotuloCep, cepUf);

    auto* operacao = new QGroupBox(QStringLiteral("Dados da operação"), pagina);
    QFormLayout* fo = formulario(operacao);
    // Built over kOperacoes, so its entries keep that list's order.
    operacao_ = new TDBComboLista(kOperacoes, operacao);
    operacao_->setObjectName(QStringLiteral("DBCoIm_tx_oper"));
    auto* rotuloOperacao = new QLabel(QStringLiteral("Na&tureza"), operacao);
    operacao_->DefineRotulo(rotuloOperacao);
    fo->addRow(rotuloOperacao, operacao_);
    linha(fo, QStringLiteral("Data de a&quisição"), edit("DT_AQUIS", "DBEdIm_dt_aquis", TDBEdit::Formato::Data));
    linha(fo, QStringLiteral("Data de a&lienação"), edit("DT_ALIEN", "DBEdIm_dt_alien", TDBEdit::Formato::Data));
    TDBEdit* valor = edit("VR_ALIEN", "DBEdImvr_alien", TDBEdit::Formato::Valor);
    // Made through legenda rather than a plain QLabel, so this caption is registered like the
    // result captions.
    QLabel* rotuloValorAlien = legenda(QStringLiteral("Valor de alienação (R$)"), QStringLiteral("LbValorAlien"));
    valor->DefineRotulo(rotuloValorAlien);
    fo->addRow(rotuloValorAlien, valor);
    // Finds the three edits again through Edit by field name and narrows them to the value column.
    for (const char* campo : {"DT_AQUIS", "DT_ALIEN", "VR_ALIEN"})
        Edit(QString::fromLatin1(campo))->setMaximumWidth(kLarguraValor);

    // The instalment question comes from the base class's builder; it is not kept in a member
    // here.
    TDBRadioGroup* prazo = CriaGrupoPrazo(QStringLiteral("A alienação foi a prazo / prestação?"), pagina);
    reforma_ =
        new TDBRadioGroup(QStringLiteral("Houve no imóvel alienado edificação, ampliação, reforma ou trata-se de "
                                         "imóvel adquirido em partes e em datas diferentes, a partir de 1º de "
                                         "janeiro de 1996?"),
                          TDBRadioGroup::ItensSimNao(), TDBRadioGroup::ValoresSimNao(), pagina);
    reforma_->setObjectName(QStringLiteral("DBRGReforma"));  // the old forms' "DBRadioGroup2"

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(adquirente);
    esquerda->addWidget(imovel);
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(operacao);
    direita->addWidget(prazo);
    direita->addWidget(reforma_);
    direita->addStretch();
    // Two columns: the buyer and the address on the left, the operation and both questions on the
    // right, each topped up with a stretch.
    auto* layout = new QHBoxLayout(pagina);
    // The address takes the wider column: its captions are long.
    layout->addLayout(esquerda, 3);
    layout->addLayout(direita, 2);
    return pagina;
}

QWidget* TFoGanimove::paginaApuracao()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("BMI-Apuracao"));
    LinhasResultado linhas;
    // the old forms' "Label26"
    linhas.adiciona(legenda(QStringLiteral("Valor da alienação"), QStringLiteral("LbValorAlienApuracao")),
                    rotuloValor(QStringLiteral("LaTotBmi_Vr_Alien")));

    // The cost typed as one amount, or the total of the monthly breakdown.
    auto* custo = new QWidget(pagina);
    // Shows one child at a time: index 0 is the typed cost edit, index 1 the label with the
    // breakdown total. The first widget added, the edit, is the one shown at the start.
    auto* pilha = new QStackedLayout(custo);
    TDBEdit* custoDigitado = edit("VR_PAGO", "DBEditCustoAquis", TDBEdit::Formato::Valor);
    pilha->addWidget(custoDigitado);
    pilha->addWidget(rotuloValor(QStringLiteral("LaTotBmi_Custo_Ref")));
    // Fixed to the edit's height and the value width, so switching the stack never moves the rows
    // around it.
    custo->setFixedSize(kLarguraValor, custoDigitado->sizeHint().height());
    QLabel* rotuloCusto = legenda(QStringLiteral("&Custo de aquisição"), QStringLiteral("LbCustoAquis"));
    custoDigitado->DefineRotulo(rotuloCusto);
    linhas.adiciona(rotuloCusto, custo);
    // Holds the container, not the stack; the stack is reached as this widget's layout().
    custoReforma_ = custo;

    // The torna row lives in its own container, so it can be shown or hidden as one piece.
    custoTorna_ = new QWidget(pagina);
    LinhasResultado torna;
    torna.adiciona(legenda(QStringLiteral("Custo de aquisição da torna"), QStringLiteral("LbCustoTorna")),
                   rotuloValor(QStringLiteral("LaTotBmi_Vr_Custo")));
    custoTorna_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* lt = new QVBoxLayout(custoTorna_);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addLayout(torna.layout());
    // Row 2 is the row after the two filled by adiciona, spanning both columns. The counter of
    // linhas stays at 2, so another adiciona on it would land on this same row.
    linhas.layout()->addWidget(custoTorna_, 2, 0, 1, 2);
    // A separate grid, so Resultado 1 sits below the monthly grid rather than above it.
    LinhasResultado resultado;
    resultado.adiciona(legenda(QStringLiteral("Ganho de capital - Resultado 1"), QStringLiteral("LbResultado1")),
                       rotuloValor(QStringLiteral("LaTotBmi_vr_result1")));

    gradeReforma_ = new TDBGrade(pagina);
    gradeReforma_->setObjectName(QStringLiteral("DBGrBmi_reforma"));
    gradeReforma_->setAccessibleName(QStringLiteral("Desdobramento mensal do custo de aquisição"));
    gradeReforma_->DefineSomenteLeitura(true);

    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(linhas.layout());
    // Stretch 1: the breakdown grid takes the page's free height, and the rows keep their fixed
    // height.
    layout->addWidget(gradeReforma_, 1);
    layout->addLayout(resultado.layout());
    layout->addStretch();
    // Both column sets share one width for the values.
    for (QGridLayout* g : {linhas.layout(), torna.layout(), resultado.layout()})
        g->setColumnMinimumWidth(1, kLarguraValor);
    return pagina;
}

QWidget* TFoGanimove::paginaReducao()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("BMI-Reducao"));
    // Read-only grid of the yearly breakdown; it takes the page's free height below.
    gradeReducao_ = new TDBGrade(pagina);
    gradeReducao_->setObjectName(QStringLiteral("DBGrBmi_reduc"));
    gradeReducao_->setAccessibleName(QStringLiteral("Desdobramento anual do custo de aquisição"));
    gradeReducao_->DefineSomenteLeitura(true);

    // Container for the two plain reduction rows, fixed in height, so both can be hidden together
    // without leaving a gap.
    linhasReducaoSimples_ = new QWidget(pagina);
    LinhasResultado simples;
    simples.adiciona(legenda(QStringLiteral("Valor passível de Redução - Resultado 1"),
                             QStringLiteral("LbPassivelReducao")),
                     rotuloValor(QStringLiteral("LaTotBmi_vr_pasred")));
    simples.adiciona(legenda(QStringLiteral("Percentual de Redução (Lei nº 7.713, de 1988)"),
                             QStringLiteral("LbPercentualReducao")),
                     rotuloValor(QStringLiteral("LaTotBmi_pc_reduc")));
    simples.layout()->setColumnMinimumWidth(1, kLarguraValor);
    linhasReducaoSimples_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* ls = new QVBoxLayout(linhasReducaoSimples_);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->addLayout(simples.layout());

    LinhasResultado linhas;
    // Each pair names a caption and its value label, and textos gives the caption at the same
    // index; the two arrays must stay in step.
    const std::pair<const char*, const char*> valores[] = {{"LbValorReducao", "LaTotBmi_reduc"},
                                                           {"LbResultado2", "LaTotBmi_vr_result2"},
                                                           {"LbPercentualFR1", "LaTotBmi_ft_reduc60"},
                                                           {"LbValorFR1", "LaTotBmi_vr_reduc60"},
                                                           {"LbResultado3", "LaTotBmi_vr_result3"},
                                                           {"LbPercentualFR2", "LaTotBmi_ft_reduc35"},
                                                           {"LbValorFR2", "LaTotBmi_vr_reduc35"},
                                                           {"LbResultado4", "LaTotBmi_vr_result4"}};
    const char* const textos[] = {"Valor de redução (Lei nº 7.713, de 1988)",
                                  "Ganho de capital - Resultado 2",
                                  "Percentual de redução (Lei nº 11.196, de 2005 - FR1)",
                                  "Valor de redução (Lei nº 11.196, de 2005 - FR1)",
                                  "Ganho de capital - Resultado 3",
                                  "Percentual de redução (Lei nº 11.196, de 2005 - FR2)",
                                  "Valor de redução (Lei nº 11.196, de 2005 - FR2)",
                                  "Ganho de capital - Resultado 4"};
    // The bound 8 is the length of both arrays. A new row needs an entry in each array and a
    // larger bound. Captions go through fromUtf8 for their accents; the ASCII object names go
    // through fromLatin1.
    for (int i = 0; i < 8; ++i)
        linhas.adiciona(legenda(QString::fromUtf8(textos[i]), QString::fromLatin1(valores[i].first)),
                        rotuloValor(QString::fromLatin1(valores[i].second)));
    linhas.layout()->setColumnMinimumWidth(1, kLarguraValor);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(gradeReducao_, 1);
    layout->addWidget(linhasReducaoSimples_);
    layout->addLayout(linhas.layout());
    layout->addStretch();
    return pagina;
}

QWidget* TFoGanimove::paginaPrazo()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("BMI-Prazo"));
    // The plain instalment grid; the second grid below starts hidden.
    sgPrazo_ = new TGradeMeses(pagina);
    sgPrazo_->setObjectName(QStringLiteral("SgPrazo"));
    sgPrazo_->setAccessibleName(QStringLiteral("Alienação a prazo: valores recebidos em 2010"));
    sgPrazoMP252_ = new TGradeMeses(pagina);
    sgPrazoMP252_->setObjectName(QStringLiteral("sgPrazoMP252"));
    sgPrazoMP252_->setAccessibleName(
        QStringLiteral("Alienação a prazo com aplicação parcial: valores recebidos em 2010"));
    // Hidden widgets take no space in a layout, so at the start the visible grid gets the whole
    // stretch.
    sgPrazoMP252_->hide();

    LinhasResultado linhas;
    linhas.adiciona(legenda(QStringLiteral("Rendimento isento e não-tributável"), QStringLiteral("LbIsentoPrazo")),
                    rotuloValor(QStringLiteral("LabIsentoPrazo")));
    linhas.adiciona(legenda(QStringLiteral("Rendimento sujeito à tributação exclusiva/definitiva"),
                            QStringLiteral("LbExclusivoPrazo")),
                    rotuloValor(QStringLiteral("LabExclusivoPrazo")));
    linhas.layout()->setColumnMinimumWidth(1, kLarguraValor);

    // No closing stretch here: the two grids, with stretch 1 each, absorb the free height and the
    // note sits at the bottom.
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(sgPrazo_, 1);
    layout->addWidget(sgPrazoMP252_, 1);
    layout->addLayout(linhas.layout());
    layout->addWidget(observacao(QStringLiteral("LaObservacaoPrazo")));  // the old forms' "Label31"
    return pagina;
}

QWidget* TFoGanimove::paginaCalculo()
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(QStringLiteral("Calculo"));
    LinhasResultado antes;
    antes.adiciona(legenda(QStringLiteral("Ganho de capital - Resultado 4"), QStringLiteral("LbResultado4Calculo")),
                   rotuloValor(QStringLiteral("LaTotResult")));

    // Container for the invested-amount rows, fixed in height, so the three rows can be hidden as
    // one.
    grupoAplicacao_ = new QWidget(pagina);
    grupoAplicacao_->setObjectName(QStringLiteral("GrupoAplicacao"));
    LinhasResultado aplicacao;
    TDBEdit* aplicado = edit("VR_APLICA", "DBEdIm_vr_aplic", TDBEdit::Formato::Valor);
    aplicado->setToolTip(QStringLiteral("Valor aplicado na aquisição de imóvel residencial"));
    QLabel* rotuloAplicado = legenda(QStringLiteral("&Valor aplicado na aquisição de imóvel residencial"),
                                     QStringLiteral("LbValorAplicado"));
    aplicado->DefineRotulo(rotuloAplicado);
    aplicacao.adiciona(rotuloAplicado, aplicado);
    aplicacao.adiciona(legenda(QStringLiteral("Percentual do valor aplicado em relação ao valor de alienação "),
                               QStringLiteral("LbPercAplic")),
                       rotuloValor(QStringLiteral("LaPercAplic")));
    aplicacao.adiciona(legenda(QStringLiteral("Ganho de capital - Resultado 5"), QStringLiteral("LbResultado5")),
                       rotuloValor(QStringLiteral("LaTotResult5")));
    grupoAplicacao_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* la = new QVBoxLayout(grupoAplicacao_);
    la->setContentsMargins(0, 0, 0, 0);
    la->addLayout(aplicacao.layout());

    LinhasResultado depois;
    QLabel* aliquota = rotuloValor(QStringLiteral("LaAliquota"));  // the old forms' "Label23"
    // The only value label that starts with text other than "0,00": it shows the fixed rate.
    aliquota->setText(QStringLiteral("15%"));
    depois.adiciona(legenda(QStringLiteral("Alíquota"), QStringLiteral("LbAliquota")), aliquota);
    depois.adiciona(legenda(QStringLiteral("Imposto devido"), QStringLiteral("LbImpostoDevido")),
                    rotuloValor(QStringLiteral("LaTotImpDev")));
    TDBEdit* pago = edit("VR_IMPOSTO", "DBEdIm_vr_imposto", TDBEdit::Formato::Valor);
    pago->setToolTip(QStringLiteral("Total do Imposto Pago no ano"));
    QLabel* rotuloPago = legenda(QStringLiteral("Imposto &pago"), QStringLiteral("LbImpostoPago"));
    pago->DefineRotulo(rotuloPago);
    depois.adiciona(rotuloPago, pago);
    depois.adiciona(legenda(QStringLiteral("Rendimento isento e não-tributável"), QStringLiteral("LbIsentoVista")),
                    rotuloValor(QStringLiteral("LabIsentoVista")));
    depois.adiciona(legenda(QStringLiteral("Rendimento sujeito à tributação exclusiva/definitiva"),
                            QStringLiteral("LbExclusivoVista")),
                    rotuloValor(QStringLiteral("LabExclusivoVista")));
    for (QGridLayout* g : {antes.layout(), aplicacao.layout(), depois.layout()})
        g->setColumnMinimumWidth(1, kLarguraValor);
    // Fixed, not minimum, width, so the two typed amounts match the sunken values above and below
    // them.
    for (TDBEdit* e : {aplicado, pago})
        e->setFixedWidth(kLarguraValor);

    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(antes.layout());
    layout->addWidget(grupoAplicacao_);
    layout->addLayout(depois.layout());
    layout->addWidget(observacao(QStringLiteral("LaObservacaoVista")));  // the old forms' "Label25"
    layout->addStretch();
    return pagina;
}
