/*
 * A dialog that shows four capital-gain totals of one taxpayer and prints the summary page.
 * Preenche stores the CPF, resets the output choice and fills the value labels, which it finds by
 * object name, so kValores and the order of figures in Preenche must agree. The order of the radio
 * buttons is the output index handed to the print dialog. MostraConsolidacao shows the permanent
 * window when one exists, else a temporary one that is destroyed after exec returns.
 */
#include "engine/janelas/TFoResumo.h"

#include "engine/Bens.h"
#include "print/janelas/TFoDialImpr.h"
#include "shell/Convencoes.h"
#include "shell/janelas/comum/CentraNaTela.h"
#include "shell/janelas/comum/TrataEnter.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace {

// The QPointer turns null once the permanent window is destroyed; FoResumo then returns null and
// MostraConsolidacao falls back to a temporary window.
QPointer<TFoResumo> permanente;

struct DefinicaoValor {
    const char* nome;
    const char* rotulo;
};

// The order must match the figures in Preenche: tax due, tax paid, exempt items, taxable.
const DefinicaoValor kValores[] = {
    {"LabImpDev", "Imposto devido"},
    {"LabImpPago", "Imposto pago"},
    {"LabIsento", "Rendimentos isentos e não-tributáveis"},
    {"LabExclusivo", "Rendimentos sujeitos à tributação exclusiva/definitiva"},
};

QLabel* criaValor(const char* nome, QWidget* pai)
{
    auto* l = new QLabel(QStringLiteral("0,00"), pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QFontMetrics fm(l->font());
    // Wide enough for the largest formatted figure, so the column does not move as the values
    // change.
    l->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("999.999.999.999,99")) + 16);
    l->setContentsMargins(6, 2, 6, 2);
    return l;
}

QPlainTextEdit* criaTexto(QWidget* pai)
{
    auto* texto = new QPlainTextEdit(TFoResumo::TextoExplicativo(), pai);
    texto->setObjectName("MeTexto");
    texto->setReadOnly(true);
    texto->setFocusPolicy(Qt::NoFocus);
    texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics fm(texto->font());
    int largura = 0;
    const QStringList linhas = TFoResumo::TextoExplicativo().split(u'\n');
    for (const QString& l : linhas)
        largura = std::max(largura, fm.horizontalAdvance(l));
    const int margens = 2 * (texto->frameWidth() + int(texto->document()->documentMargin())) + 4;
    // With no wrap and no scroll bars, the box is sized to the longest line and to one line
    // spacing per line, three lines here.
    texto->setFixedSize(largura + margens, int(linhas.size()) * fm.lineSpacing() + margens);
    QPalette paleta = texto->palette();
    // Using the window's colour as the background makes the read-only box look like plain text.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    texto->setPalette(paleta);
    return texto;
}

}  // namespace

QString TFoResumo::TextoExplicativo()
{
    return QStringList{
        QStringLiteral("Esta ficha mostra uma consolidação dos resultados. Estes dados, bem como os do"),
        QStringLiteral("Demonstrativo, devem ser exportados para a Declaração de Ajuste Anual TALU2011"),
        QStringLiteral("por meio do menu ferramentas opção Exportar para o TALU2011."),
    }
        .join(u'\n');
}

TFoResumo::TFoResumo(QWidget* pai) : QDialog(pai)
{
    setObjectName("FoResumo");
    setWindowTitle(QStringLiteral("Consolidação dos resultados dos ganhos de capital - R$"));

    auto* valores = new QGridLayout;
    valores->setHorizontalSpacing(16);
    auto* cabeca = new QLabel(QStringLiteral("R$"), this);
    cabeca->setObjectName("LabRS");
    cabeca->setAlignment(Qt::AlignCenter);
    QFont negrito = cabeca->font();
    negrito.setBold(true);
    cabeca->setFont(negrito);
    valores->addWidget(cabeca, 0, 1);
    // Row 0 holds the R$ heading over the values column, so the figures start at row 1.
    int linha = 1;
    for (const DefinicaoValor& d : kValores) {
        valores->addWidget(new QLabel(QString::fromUtf8(d.rotulo), this), linha, 0);
        valores->addWidget(criaValor(d.nome, this), linha, 1);
        ++linha;
    }
    valores->setColumnStretch(0, 1);

    auto* quadro = new QFrame(this);
    quadro->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    quadro->setLayout(valores);

    // Where "Imprimir" sends the page, as in the print dialog.
    auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
    destino->setObjectName("GbDestino");
    auto* linhaDestino = new QHBoxLayout(destino);
    const std::pair<const char*, const char*> opcoes[] = {{"RbImpressora", "Impressora"},
                                                          {"RbPdf", "Arquivo PDF"},
                                                          {"RbVisualizar", "Visualizar na tela"}};
    for (const auto& [nome, texto] : opcoes) {
        auto* r = new QRadioButton(QString::fromUtf8(texto), destino);
        r->setObjectName(QString::fromLatin1(nome));
        linhaDestino->addWidget(r);
        // The order of destinos_ is the index that Destino returns and that TFoDialImpr::Saida
        // receives.
        destinos_ << r;
    }
    destinos_.value(int(TFoDialImpr::SaidaInicial()))->setChecked(true);

    auto* botoes = new QDialogButtonBox(Qt::Horizontal, this);
    auto* imprimir = botoes->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
    imprimir->setObjectName("BtImprimir");
    connect(imprimir, &QPushButton::clicked, this, &TFoResumo::BtImprimirClick);
    // Destino is read at click time, so the print goes where the user last chose.
    imprime = [this](const QString& cpf) { TFoDialImpr::ImprimeResumo(cpf, this, TFoDialImpr::Saida(Destino())); };
    auto* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
    fechar->setObjectName("BtFechar");
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(criaTexto(this), 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addWidget(quadro);
    layout->addSpacing(6);
    layout->addWidget(destino);
    layout->addWidget(botoes);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFoResumo::~TFoResumo() = default;

TFoResumo* TFoResumo::CriaPermanente(QWidget* pai)
{
    // The parent owns the dialog; the QPointer only observes it.
    permanente = new TFoResumo(pai);
    return permanente.data();
}

void TFoResumo::Preenche(const QString& cpf)
{
    cpf_ = cpf;
    // Each filling resets the destination, so a choice does not carry over to the next display.
    destinos_.value(int(TFoDialImpr::SaidaInicial()))->setChecked(true);
    const TotaisBens t = ObtemTotais(cpf);
    const double figuras[] = {t.ImpostoDevido, t.ImpostoPago, t.IsentoItens, t.Tributavel};
    for (int i = 0; i < 4; ++i)
        findChild<QLabel*>(kValores[i].nome)->setText(FormataValor(figuras[i]));
}

void TFoResumo::BtImprimirClick()
{
    auto* botao = findChild<QPushButton*>(QStringLiteral("BtImprimir"));
    botao->setEnabled(false);
    // The button stays disabled while printing, so a second click cannot start another print; the
    // guard re-enables it on every exit.
    const auto reabilita = qScopeGuard([botao] { botao->setEnabled(true); });
    // Before any call to Preenche the CPF is empty, and nothing prints.
    if (imprime && !cpf_.isEmpty())
        imprime(cpf_);
}

int TFoResumo::Destino() const
{
    for (int i = 0; i < destinos_.size(); ++i)
        if (destinos_[i]->isChecked())
            return i;
    // With no button checked, the first destination is used.
    return 0;
}

QString TFoResumo::Valor(const QString& nomeLabel) const
{
    const QLabel* l = findChild<QLabel*>(nomeLabel);
    // An unknown label name gives an empty string.
    return l ? l->text() : QString();
}

void TFoResumo::keyPressEvent(QKeyEvent* evento)
{
    // Keys that TrataEnter does not take go to the standard dialog handling.
    if (!TrataEnter(this, evento))
        QDialog::keyPressEvent(evento);
}

TFoResumo* FoResumo() { return permanente.data(); }

void MostraConsolidacao(const QString& cpf, QWidget* pai)
{
    // A temporary window lives only for this call; the unique_ptr deletes it after exec returns.
    std::unique_ptr<TFoResumo> temporaria;
    TFoResumo* janela = permanente.data();
    if (!janela) {
        temporaria = std::make_unique<TFoResumo>(pai);
        janela = temporaria.get();
    }
    janela->Preenche(cpf);
    CentraNaTela(janela);
    janela->exec();
}
