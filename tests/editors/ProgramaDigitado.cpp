/*
 * Drives the real main window as a user would. It opens the window, triggers commands by their
 * captions, opens the taxpayer, creates items from the asset list's pages and closes editors in
 * each Saida way, checking afterwards what stayed open. Every step returns false and stores its
 * reason in falha through falhou, so a caller can stop at the first failure. EsperaOcioso after
 * each action lets the window's queued work run before the next check.
 */
#include "ProgramaDigitado.h"

#include "ApoioJanelas.h"
#include "ApoioPrincipal.h"
#include "Digitacao.h"
#include "ProcuraControles.h"
#include "RespostasDialogos.h"

#include "editors/janelas/TFoAbGanho.h"
#include "shell/janelas/SessaoContribuinte.h"
#include "shell/janelas/TFoPrincipal.h"

#include <QtTest>

namespace {

// The asset list's pages, by kind.
const char* const kPaginasLista[] = {"Bem Imóvel", "Bem Móvel", "Participação Societária"};

// The main window's command of each way that goes through it.
QString Comando(Saida saida)
{
    switch (saida) {
    case Saida::Fechar: return QStringLiteral("Fechar...");
    case Saida::Novo: return QStringLiteral("Novo...");
    case Saida::Selecionar: return QStringLiteral("Selecionar...");
    case Saida::SairDoPrograma: return QStringLiteral("Sair do Programa");
    case Saida::Copia: return QStringLiteral("Gravar ...");
    case Saida::Restauracao: return QStringLiteral("Restaurar...");
    case Saida::Exportacao: return QStringLiteral("Exportar para TALU2011...");
    case Saida::Exclusao: return QStringLiteral("Excluir...");
    case Saida::Sair:
    // These two close through the editor itself and not through a main window command, so they
    // have no caption and give an empty string.
    case Saida::CaixaDeFechar: break;
    }
    return {};
}

}  // namespace

QString NomeSaida(Saida saida)
{
    switch (saida) {
    case Saida::Sair: return QStringLiteral("Sair");
    case Saida::CaixaDeFechar: return QStringLiteral("caixa de fechar");
    default: return Comando(saida);
    }
}

bool PeloEditor(Saida saida) { return saida == Saida::Sair || saida == Saida::CaixaDeFechar; }

ProgramaDigitado::~ProgramaDigitado()
{
    FechaListaBens();
    ::FechaContribuinte();
    delete janela_;
    // Posting deferred deletions runs the deleteLater calls made while closing, so the windows are
    // really gone before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProgramaDigitado::falhou(const QString& texto)
{
    // Returning false lets each check be written as "return falhou(...)".
    falha = texto;
    return false;
}

bool ProgramaDigitado::inicia()
{
    // Any earlier window is dropped, so the program can be started again after it was closed, as
    // AbreContribuinte does when the window is gone or hidden.
    delete janela_;
    janela_ = new TFoPrincipal;
    if (!ExibePrincipal(janela_))
        return falhou(QStringLiteral("a janela principal não abriu"));
    // The window looks for recorded taxpayers once it is on screen.
    if (!EsperaOcioso())
        return falhou(QStringLiteral("a janela principal não assentou"));
    return true;
}

bool ProgramaDigitado::comanda(const QString& texto)
{
    if (!janela_)
        return falhou(QStringLiteral("sem janela principal"));
    if (!Ativa(janela_))
        return falhou(QStringLiteral("a janela principal não ficou ativa"));
    // The window that lost the activation does what it does then first.
    if (!EsperaOcioso())
        return falhou(QStringLiteral("o laço de eventos não assentou antes de ") + texto);
    QAction* comando = ComandoDoTexto(janela_, texto);
    // A disabled command is treated as missing, since the user could not choose it.
    if (!comando || !comando->isEnabled())
        return falhou(QStringLiteral("sem o comando ") + texto);
    comando->trigger();
    if (!EsperaOcioso())
        return falhou(QStringLiteral("o laço de eventos não assentou depois de ") + texto);
    return true;
}

bool ProgramaDigitado::AbreContribuinte()
{
    if ((!janela_ || !janela_->isVisible()) && !inicia())
        return false;
    // Selecionar runs only when this taxpayer is not already open; the check below covers both
    // paths.
    if (CpfAberto() != cpf_ && !comanda(QStringLiteral("Selecionar...")))
        return false;
    if (CpfAberto() != cpf_ || !FoAbGanho() || !FoAbGanho()->isVisible())
        return falhou(QStringLiteral("o contribuinte não abriu"));
    return true;
}

QWidget* ProgramaDigitado::NovoItem(int tipo)
{
    TFoAbGanho* lista = FoAbGanho();
    const QString pagina = QString::fromUtf8(kPaginasLista[tipo]);
    const Aba aba = lista ? AbaDoTexto(lista, pagina) : Aba();
    if (!aba.barra) {
        falhou(QStringLiteral("sem a página ") + pagina);
        return nullptr;
    }
    // Clicking the tab's centre switches the page as a user would, which makes the page's Novo
    // button visible; BotaoDoTexto only takes visible buttons.
    QTest::mouseClick(aba.barra, Qt::LeftButton, {}, aba.barra->tabRect(aba.indice).center());
    QWidget* folha = PaginaSobAba(lista, pagina);
    QAbstractButton* novo = folha ? BotaoDoTexto(folha, QStringLiteral("Novo")) : nullptr;
    if (!novo) {
        falhou(QStringLiteral("sem o botão Novo em ") + pagina);
        return nullptr;
    }
    Clica(novo);
    QWidget* editor = lista->EditorAberto();
    if (!editor || !Ativa(editor) || !EsperaOcioso()) {
        falhou(QStringLiteral("o editor de ") + pagina + QStringLiteral(" não ficou ativo"));
        return nullptr;
    }
    return editor;
}

bool ProgramaDigitado::FechaItem(QWidget* editor, Saida saida)
{
    // The QPointer becomes null once the editor is deleted, and that is how the check after the
    // deferred deletions tells that it closed.
    const QPointer<QWidget> alvo = editor;
    // The user closes an editor he was typing in, also from the main
    // window, whose activation the editor then loses.
    if (!Ativa(editor))
        return falhou(QStringLiteral("o editor não ficou ativo antes de fechar"));
    // Clearing the refused dialogs makes only those refused during this closing count below.
    respostas_.recusadas.clear();
    if (saida == Saida::Sair) {
        QAbstractButton* sair = BotaoDoTexto(editor, QStringLiteral("Sair"));
        if (!sair)
            return falhou(QStringLiteral("sem o botão Sair"));
        Clica(sair);
    } else if (saida == Saida::CaixaDeFechar) {
        // What the window system's close box sends.
        editor->close();
    } else if (!comanda(Comando(saida))) {
        return false;
    }
    // A window closed goes with the deletions the program's own event loop
    // carries out (the test's code runs outside it).
    if (!EsperaOcioso())
        return falhou(QStringLiteral("o laço de eventos não assentou ao fechar"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (alvo)
        return falhou(QStringLiteral("o editor ficou aberto"));

    // Closing from the editor or by Selecionar must leave this taxpayer open with the asset list
    // back; every other way must leave no taxpayer open.
    const bool aberto = PeloEditor(saida) || saida == Saida::Selecionar;
    if (CpfAberto() != (aberto ? cpf_ : QString()))
        return falhou(QStringLiteral("contribuinte aberto depois de fechar: \"%1\"").arg(CpfAberto()));
    if (aberto && !(FoAbGanho() && FoAbGanho()->isVisible()))
        return falhou(QStringLiteral("a lista de bens não voltou"));
    // The commands with a window of their own open it once the taxpayer is closed.
    const bool janelaPropria = !aberto && saida != Saida::Fechar && saida != Saida::SairDoPrograma;
    if (janelaPropria && respostas_.recusadas.isEmpty())
        return falhou(QStringLiteral("o comando não chegou à sua janela"));
    if (saida == Saida::SairDoPrograma && janela_ && janela_->isVisible())
        return falhou(QStringLiteral("o programa continuou"));
    respostas_.recusadas.clear();
    return true;
}

bool ProgramaDigitado::FechaContribuinte()
{
    if (!comanda(QStringLiteral("Fechar...")))
        return false;
    if (!CpfAberto().isEmpty())
        return falhou(QStringLiteral("o contribuinte continuou aberto"));
    return true;
}
