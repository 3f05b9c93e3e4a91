/*
 * Builds the about box: the title, year and animated emblem on the left, and on the right two
 * framed panels inside a fixed-size side area, above an OK button. Each time the box is shown, the
 * panels start just past the side area's right edge. A timer then moves them left until the upper
 * panel passes the margin.
 */
#include "shell/janelas/TFSobre.h"

#include "shell/janelas/EmblemaAnimado.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPassoPixels = 6;
constexpr int kIntervaloMs = 65;
// Gap in pixels around and between the panels, and also the x below which the slide stops.
constexpr int kParada = 13;
constexpr int kLarguraPainel = 300;

QLabel* rotulo(const QString& texto, int tamanho, bool negrito, QWidget* pai, bool quebra = true)
{
    auto* l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setPointSize(tamanho);
    f.setBold(negrito);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(quebra);
    return l;
}

QFrame* painel(const QList<QLabel*>& rotulos, QWidget* pai)
{
    auto* quadro = new QFrame(pai);
    quadro->setFrameShape(QFrame::StyledPanel);
    quadro->setFrameShadow(QFrame::Sunken);
    auto* layout = new QVBoxLayout(quadro);
    for (QLabel* l : rotulos) {
        l->setParent(quadro);
        layout->addWidget(l);
    }
    // Width fixed first, so adjustSize gives the height the wrapped labels need; the constructor
    // reads that height to size the side area.
    quadro->setFixedWidth(kLarguraPainel);
    quadro->adjustSize();
    return quadro;
}

}  // namespace

TFSobre::TFSobre(QWidget* pai) : QDialog(pai), lateral_(new QWidget(this))
{
    setObjectName("FSobre");
    setWindowTitle(QStringLiteral("Sobre Zelt 2010"));

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(rotulo(QStringLiteral("Zelt"), 26, true, this, false));
    esquerda->addWidget(rotulo(QStringLiteral("ANO-CALENDÁRIO 2010"), 10, true, this, false));
    esquerda->addWidget(new EmblemaAnimado(this), 0, Qt::AlignHCenter);
    esquerda->addStretch();

    painelPrograma_ = painel({rotulo(QStringLiteral("QUORVEL"), 14, true, this),
                              rotulo(QStringLiteral("Secretaria da Tolvane do Brasil"), 10, false, this),
                              rotulo(QStringLiteral("Imposto de Renda - Zelt 2010"), 10, true, this)},
                             lateral_);
    painelPrograma_->setObjectName("PaPrograma");
    painelVersao_ = painel({rotulo(QStringLiteral("Programa desenvolvido pelas equipes de sistemas da "
                                                  "Secretaria da Tolvane do Brasil."),
                                   9, false, this),
                            rotulo(QStringLiteral("V. 1.0"), 10, true, this)},
                           lateral_);
    painelVersao_->setObjectName("PaVersao");
    // Three gaps: above the upper panel, between the panels and below the lower one.
    const int altura = painelPrograma_->height() + painelVersao_->height() + 3 * kParada;
    lateral_->setFixedSize(kLarguraPainel + 2 * kParada, altura);
    // The starting x equals the side area's width, kLarguraPainel + 2 * kParada = 326, which
    // leaves each panel wholly outside the visible part.
    painelPrograma_->move(lateral_->width(), kParada);
    painelVersao_->move(lateral_->width(), 2 * kParada + painelPrograma_->height());

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("BtOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* direita = new QVBoxLayout;
    direita->addWidget(lateral_);
    direita->addStretch();
    direita->addWidget(ok, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(esquerda);
    layout->addLayout(direita);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(&deslizamento_, &QTimer::timeout, this, &TFSobre::deslizaPaineis);
}

void TFSobre::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Put back at the starting x on each show, so reopening the box replays the slide.
    for (QFrame* p : {painelPrograma_, painelVersao_})
        p->move(lateral_->width(), p->y());
    deslizamento_.start(kIntervaloMs);
}

void TFSobre::deslizaPaineis()
{
    for (QFrame* p : {painelPrograma_, painelVersao_})
        p->move(p->x() - kPassoPixels, p->y());
    // From x = 326 in steps of 6, the panel passes 14 and then reaches 8, the first x below 13. It
    // stops after 53 ticks of 65 ms, about 3.4 seconds.
    if (painelPrograma_->x() < kParada)
        deslizamento_.stop();
}

void MostraSobre(QWidget* pai)
{
    // Modal and on the stack: exec returns when OK or a close ends the dialog, and the dialog is
    // destroyed on return.
    TFSobre sobre(pai);
    sobre.exec();
    // Unwinds the whole override-cursor stack after the box closes, however many levels were
    // pushed.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
