/*
 * Keeps one help viewer for the whole program. It is made on the first Mostra and reached through
 * a guarded pointer, which goes null when the window closes and deletes itself. Mostra points the
 * viewer's browser at the page for a context, makes the viewer transient to any modal box in
 * force, then shows and activates it. TrataTeclaAjuda maps F1 in a window to the help context of
 * its focused control.
 */
#include "shell/janelas/comum/JanelaAjuda.h"

#include "shell/janelas/comum/ContextoAjuda.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QPointer<JanelaAjuda> janela;

}  // namespace

JanelaAjuda* JanelaAjuda::Instancia() { return janela.data(); }

JanelaAjuda* JanelaAjuda::Mostra(CodigoAjuda contexto)
{
    // Closing deletes the viewer (WA_DeleteOnClose) and clears the QPointer, so the next call
    // builds a new viewer at its initial size.
    if (!janela)
        janela = new JanelaAjuda;
    janela->abre(contexto);
    // Done on every call, because the modal box in force can differ from the one at the last call.
    janela->liberaDeCaixaModal();
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

JanelaAjuda::JanelaAjuda() : texto_(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, help open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName("JanelaAjuda");
    setWindowTitle(QStringLiteral("Ajuda - Zelt 2010"));
    // Links open inside the viewer and never in an outside browser, so the Voltar and Avançar
    // history follows them.
    texto_->setOpenExternalLinks(false);
    texto_->setOpenLinks(true);

    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    auto* avancar = new QPushButton(QStringLiteral("&Avançar"), this);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    // Both start disabled. The browser's history signals enable them once there is a page to go
    // back or forward to.
    voltar->setEnabled(false);
    avancar->setEnabled(false);
    connect(conteudo, &QPushButton::clicked, this, [this] { abre(AjudaConteudo); });
    connect(voltar, &QPushButton::clicked, texto_, &QTextBrowser::backward);
    connect(avancar, &QPushButton::clicked, texto_, &QTextBrowser::forward);
    connect(texto_, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
    connect(texto_, &QTextBrowser::forwardAvailable, avancar, &QPushButton::setEnabled);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {conteudo, voltar, avancar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(botoes);
    layout->addWidget(texto_);
    resize(620, 480);
}

void JanelaAjuda::abre(CodigoAjuda contexto)
{
    contexto_ = contexto;
    texto_->setSource(QUrl::fromLocalFile(PaginaDoContexto(contexto)));
}

QUrl JanelaAjuda::pagina() const { return texto_->source(); }

// A box opened with exec() blocks every other window; the viewer opened from
// its Help button is made the box's transient so it stays usable.
void JanelaAjuda::liberaDeCaixaModal()
{
    // winId() creates the native window, so windowHandle() below is not null even before the first
    // show.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal box, or with the viewer itself as the modal widget, the transient parent is
    // cleared.
    QWindow* dono = modal && modal != this ? modal->windowHandle() : nullptr;
    windowHandle()->setTransientParent(dono);
}

bool TrataTeclaAjuda(QWidget* janela, const QKeyEvent* evento)
{
    // Only a bare F1 is handled; Shift+F1 or Ctrl+F1 is left to the caller.
    if (!janela || evento->key() != Qt::Key_F1 || evento->modifiers() != Qt::NoModifier)
        return false;
    QWidget* focado = janela->focusWidget();
    const CodigoAjuda contexto = ContextoAjuda(focado ? focado : janela);
    // When neither the focused control nor anything above it has a context, the viewer opens at
    // the contents.
    JanelaAjuda::Mostra(contexto ? contexto : AjudaConteudo);
    return true;
}
