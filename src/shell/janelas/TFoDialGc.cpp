/*
 * Builds the modal introduction dialog: two read-only text boxes stacked above a centred row with
 * Ok and Ajuda. criaTexto sizes each box to show all its lines whole. The texts come from the
 * static TextoSuperior and TextoInferior, which join their lines with '\n' so that criaTexto can
 * split them again to measure them. Ajuda and F1 both open the introduction help page, and the
 * layout fixes the dialog's size.
 */
#include "shell/janelas/TFoDialGc.h"

#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A read-only text sized to show every line without wrapping or scrolling.
QPlainTextEdit* criaTexto(const QString& texto, const QString& nome, QWidget* pai)
{
    // The box is parented to pai, so it is freed with the dialog.
    auto* memo = new QPlainTextEdit(texto, pai);
    memo->setObjectName(nome);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    // The box's own font is measured before the box is shown, so the fixed size matches what it
    // draws.
    const QFontMetrics fm(memo->font());
    int largura = 0;
    // Each line, empty ones included, adds one lineSpacing of height. TextoSuperior gives 10
    // lines, two of them empty.
    const QStringList linhas = texto.split('\n');
    for (const QString& l : linhas)
        largura = std::max(largura, fm.horizontalAdvance(l));
    // This is the frame and the document margin on both sides, plus 4 pixels of slack. With a
    // frame of 1 and a margin of 4 it is 2*(1+4)+4 = 14.
    const int margens = 2 * (memo->frameWidth() + int(memo->document()->documentMargin())) + 4;
    // The size is fixed and both scroll bars are off, so the box never grows or scrolls. Its width
    // is the widest line plus the margins.
    memo->setFixedSize(largura + margens, int(linhas.size()) * fm.lineSpacing() + margens);
    return memo;
}

}  // namespace

QString TFoDialGc::TextoSuperior()
{
    return QStringList{
        QString(),
        QStringLiteral("Este programa deve ser utilizado pela pessoa física residente no país que alienar, em"),
        QStringLiteral("qualquer mês de 2010, bens ou direitos, exceto as participações societárias negociadas"),
        QStringLiteral("em bolsa de valores. Também deve utilizá-lo o contribuinte que receber, em 2010,  parcela"),
        QStringLiteral(
            "relativa  à alienação a  prazo/prestação efetuada em anos anteriores, cuja tributação foi diferida."),
        QString(),
        QStringLiteral("Não utilize este aplicativo para apuração de ganho de capital decorrente da alienação de"),
        QStringLiteral("bens ou direitos e da liquidação ou resgate de aplicações financeiras, adquiridos em"),
        QStringLiteral("moeda estrangeira. Neste caso, deve ser usado o aplicativo Zelt em Moeda"),
        QStringLiteral("Estrangeira."),
    }
        .join('\n');
}

QString TFoDialGc::TextoInferior()
{
    return QStringList{
        QStringLiteral("Para esclarecimentos sobre a obrigatoriedade e  preenchimento  do  Demonstrativo de"),
        QStringLiteral("Apuração dos Zelt e sobre as vantagens que o programa oferece, clique no"),
        QStringLiteral("botão Ajuda ou pressione F1."),
    }
        .join('\n');
}

TFoDialGc::TFoDialGc(QWidget* pai) : QDialog(pai)
{
    setObjectName("FoDialGc");
    setWindowTitle(QStringLiteral("Imposto de Renda - Zelt 2010"));
    DefineContextoAjuda(this, AjudaIntroducao);

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName("BtOk");
    ok->setDefault(true);
    auto* ajuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    ajuda->setObjectName("BtAjuda");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ajuda, &QPushButton::clicked, this, [] { JanelaAjuda::Mostra(AjudaIntroducao); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [] { JanelaAjuda::Mostra(AjudaIntroducao); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(ajuda);
    botoes->addStretch();

    QPlainTextEdit* superior = criaTexto(TextoSuperior(), "MeSuperior", this);
    QPlainTextEdit* inferior = criaTexto(TextoInferior(), "MeInferior", this);
    // Both boxes take the wider box's width so their edges line up; their heights stay as
    // criaTexto set them.
    const int largura = std::max(superior->width(), inferior->width());
    superior->setFixedWidth(largura);
    inferior->setFixedWidth(largura);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(superior);
    layout->addWidget(inferior);
    layout->addLayout(botoes);
    // The dialog takes the layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MostraIntroducao(QWidget* pai)
{
    // The dialog lives on the stack: exec blocks until Ok or close, and the dialog is destroyed on
    // return.
    TFoDialGc dialogo(pai);
    dialogo.exec();
}
