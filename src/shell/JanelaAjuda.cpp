/*
 * Implements the single help viewer: a widget whose text browser shows the page found for a
 * context number through the index, with buttons for contents, back, forward and close. Mostra
 * builds the window on first use and reuses it afterwards. The window deletes itself on close, and
 * the guarded pointer then reads null, so the next Mostra builds a fresh one. Each Mostra also
 * sets the window's transient parent to whichever modal box is active.
 */
#include "shell/JanelaAjuda.h"

#include "shell/Configuracao.h"
#include "shell/ContextoAjuda.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// QPointer clears itself when the window is deleted on close. Instancia then returns null, and
// Mostra recreates the window instead of using a freed object.
QPointer<JanelaAjuda> janela;

constexpr const char* kIndice = "contextos.txt";
constexpr const char* kPaginaConteudo = "conteudo.html";

// The index's page name for the context, empty when it is not listed.
QString paginaNoIndice(int contexto)
{
    QFile f(QDir(DiretorioAjuda()).filePath(kIndice));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString linha = in.readLine().trimmed();
        if (linha.isEmpty() || linha.startsWith('#'))
            continue;
        const QStringList partes = linha.split(QRegularExpression("\\s+"));
        bool ok = false;
        if (partes.size() == 2 && partes[0].toInt(&ok) == contexto && ok)
            return partes[1];
    }
    return {};
}

} // namespace

// Same rule as the free PaginaDoContexto in IndiceAjuda.cpp, but it takes a plain int, so any
// number can be asked for. It rereads the index on every call.
QString JanelaAjuda::PaginaDoContexto(int contexto)
{
    const QDir dir(DiretorioAjuda());
    const QString nome = paginaNoIndice(contexto);
    // Names with a path would leave the help folder.
    if (!nome.isEmpty() && !nome.contains('/') && QFileInfo(dir.filePath(nome)).isFile())
        return dir.filePath(nome);
    return dir.filePath(kPaginaConteudo);
}

JanelaAjuda* JanelaAjuda::Instancia()
{
    return janela.data();
}

JanelaAjuda* JanelaAjuda::Mostra(int contexto)
{
    if (!janela)
        janela = new JanelaAjuda;
    janela->abre(contexto);
    // Called before show(), so the transient parent is set on the native window by the time it is
    // shown and raised.
    janela->liberaDeCaixaModal();
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

JanelaAjuda::JanelaAjuda()
    : texto_(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, help open or not.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName("JanelaAjuda");
    setWindowTitle(QStringLiteral("Ajuda - Zelt 2010"));
    texto_->setOpenExternalLinks(false);
    texto_->setOpenLinks(true);

    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    auto* avancar = new QPushButton(QStringLiteral("&Avançar"), this);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    voltar->setEnabled(false);
    avancar->setEnabled(false);
    // Contents goes through abre like any other context, so it also updates contexto_ and adds an
    // entry to the browser history.
    connect(conteudo, &QPushButton::clicked, this, [this] { abre(kContextoConteudo); });
    connect(voltar, &QPushButton::clicked, texto_, &QTextBrowser::backward);
    connect(avancar, &QPushButton::clicked, texto_, &QTextBrowser::forward);
    // Back and forward start disabled and then follow the browser's own history signals.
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

void JanelaAjuda::abre(int contexto)
{
    contexto_ = contexto;
    texto_->setSource(QUrl::fromLocalFile(PaginaDoContexto(contexto)));
}

QUrl JanelaAjuda::pagina() const
{
    return texto_->source();
}

// A box opened with exec() blocks every other window; the viewer opened from
// its Help button is made the box's transient so it stays usable.
void JanelaAjuda::liberaDeCaixaModal()
{
    // winId() forces the native window to be created. windowHandle() is null before that, so the
    // call below would have no window to set the transient parent on.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* dono = modal && modal != this ? modal->windowHandle() : nullptr;
    windowHandle()->setTransientParent(dono);
}
