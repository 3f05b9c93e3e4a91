/*
 * Builds the header strip of an editor window: the constructor makes the bold labels and the exit
 * button as children of the window and wires the button to close it. MontaJanela later stacks the
 * menu bar, the strip and the pages in a layout set on that same window.
 */
#include "editors/janelas/CabecalhoEditor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

CabecalhoEditor::CabecalhoEditor(QWidget* janela)
    : janela_(janela), item_(new QLabel(janela)), descricao_(new QLabel(janela)),
      sair_(new QPushButton(QStringLiteral("&Sair"), janela))
{
    item_->setObjectName(QStringLiteral("LbItem"));
    descricao_->setObjectName(QStringLiteral("LaDescricao"));
    for (QLabel* r : {item_, descricao_}) {
        QFont negrito = r->font();
        negrito.setBold(true);
        r->setFont(negrito);
    }
    sair_->setObjectName(QStringLiteral("BitBtnSair"));
    sair_->setToolTip(QStringLiteral("Sai deste bem ou direito e volta para a declaração"));
    QObject::connect(sair_, &QPushButton::clicked, janela, &QWidget::close);
}

void CabecalhoEditor::MontaJanela(QMenuBar* menu, QWidget* paginas, QWidget* extra) const
{
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(item_);
    // Stretch 1 gives the description all the spare width, so the item label, any extra widget and
    // the button keep their natural sizes.
    faixa->addWidget(descricao_, 1);
    if (extra)
        faixa->addWidget(extra);
    faixa->addWidget(sair_);
    auto* layout = new QVBoxLayout(janela_);
    layout->setMenuBar(menu);
    layout->addLayout(faixa);
    layout->addWidget(paginas, 1);
}
