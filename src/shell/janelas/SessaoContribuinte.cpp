/*
 * Keeps the open taxpayer's state in file-level variables: the CPF, a flag set while a close runs,
 * and a guarded pointer to the asset list window. Opening marks the CPF first and then shows the
 * list. Closing first lets the list's editors close, then clears the title, list, CPF and the main
 * window's taxpayer state, and frees the engine's collections. The list's signals feed back here:
 * its Fechar button goes through the main window's command, and a close by the user queues that
 * same command.
 */
#include "shell/janelas/SessaoContribuinte.h"

#include "editors/AberturaContribuinte.h"
#include "editors/janelas/TFoAbGanho.h"
#include "engine/Bens.h"
#include "shell/janelas/TFoPrincipal.h"
#include "shell/janelas/comum/Escala.h"
#include "store/Contribuintes.h"

#include <QLabel>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

QString cpfAberto;
bool fechando = false;
// QPointer turns null by itself when the list is deleted, so FoAbGanho never hands out a dangling
// pointer.
QPointer<TFoAbGanho> listaAberta;

void marcaAberto(const QString& cpf)
{
    cpfAberto = cpf;
    AtualizaTitulo(cpf, NomeContribuinte(cpf));
    if (TFoPrincipal* p = FoPrincipal())
        p->MostraContribuinteAberto(true);
}

// The small notice shown while a taxpayer is being closed: on screen from
// its creation until the close that made it is over, however it ends.
class AvisoFechamento {
public:
    AvisoFechamento() : aviso_(FoPrincipal(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    {
        aviso_.setObjectName("FoAguarde");
        aviso_.setWindowTitle(QStringLiteral("Aguarde."));
        auto* texto = new QLabel(QStringLiteral("Fechando o demonstrativo..."), &aviso_);
        auto* layout = new QVBoxLayout(&aviso_);
        layout->setContentsMargins(24, 16, 24, 16);
        layout->addWidget(texto);
        aviso_.show();
        // repaint paints now instead of on a later event pass, so the notice is visible during the
        // close that follows in the same call.
        aviso_.repaint();
    }
    AvisoFechamento(const AvisoFechamento&) = delete;
    AvisoFechamento& operator=(const AvisoFechamento&) = delete;

private:
    QWidget aviso_;
};

// The asset list's "Fechar" button closes the taxpayer as the main window's
// command does.
void fechaPelaLista()
{
    if (TFoPrincipal* principal = FoPrincipal())
        principal->FecharDeclaracaoClick();
    else
        FechaContribuinte();
}

// The user closed the asset list: the taxpayer goes with it, once the list
// is done closing.
void listaFechada(TFoAbGanho* lista, bool peloUsuario)
{
    if (listaAberta == lista)
        listaAberta = nullptr;
    // Queued so the main window's command runs after the list has finished closing; skipped when
    // the list closed as part of FechaContribuinte itself.
    if (peloUsuario && !FechandoContribuinte() && FoPrincipal())
        QMetaObject::invokeMethod(FoPrincipal(), &TFoPrincipal::FecharDeclaracaoClick, Qt::QueuedConnection);
}

}  // namespace

QString CpfAberto() { return cpfAberto; }

bool FechandoContribuinte() { return fechando; }

void AbreContribuinte(const QString& cpf)
{
    PreparaAberturaContribuinte(cpf);
    marcaAberto(cpf);
    try {
        AbreListaBens(cpf);
    } catch (...) {
        // Undoes what marcaAberto did before rethrowing, so a failed open leaves no taxpayer open.
        FechaContribuinte();
        throw;
    }
}

bool FechaContribuinte()
{
    if (fechando)
        return false;
    // Puts fechando back to false on every return or exception, so a refused close does not block
    // later closes.
    const QScopedValueRollback<bool> guarda(fechando, true);
    if (TFoAbGanho* lista = FoAbGanho(); lista && !lista->FechaEditores())
        return false;
    // Made only when a taxpayer was open, and destroyed on return, so the notice stays up through
    // every step below.
    std::optional<AvisoFechamento> aviso;
    if (!cpfAberto.isEmpty())
        aviso.emplace();
    AtualizaTitulo({}, {});
    FechaListaBens();
    cpfAberto.clear();
    if (TFoPrincipal* p = FoPrincipal())
        p->MostraContribuinteAberto(false);
    LiberaBens();
    return true;
}

void RestauraContribuinte(const QString& cpf)
{
    // Frees whatever collections the failed close left before making them again for the CPF.
    LiberaBens();
    marcaAberto(cpf);
    CriaBens(cpf);
}

TFoAbGanho* FoAbGanho() { return listaAberta.data(); }

void AbreListaBens(const QString& cpf)
{
    // The collections are made for the CPF even when the list already exists, in which case the
    // list is only brought forward.
    CriaBens(cpf);
    if (TFoAbGanho* lista = FoAbGanho()) {
        lista->show();
        lista->raise();
        return;
    }
    TFoPrincipal* principal = FoPrincipal();
    auto* lista = new TFoAbGanho(cpf, principal);
    // A list whose tables fail to open is deleted before it is recorded in listaAberta, so
    // FoAbGanho stays null.
    try {
        lista->AbreTabelas();
    } catch (...) {
        delete lista;
        throw;
    }
    lista->resize(lista->minimumSize());
    if (const QScreen* tela = principal ? principal->screen() : lista->screen()) {
        const QRect area = tela->availableGeometry();
        // The list sits 2 pixels below the main window's frame and is centred across the screen.
        // Its height cap keeps 30 scaled pixels free above the area's bottom. For example, an area
        // bottom of 1040 and a top of 200 allow 840 minus the scaled 30, but never less than the
        // minimum height.
        const int topo = principal ? principal->frameGeometry().bottom() + 2 : area.top();
        lista->setMaximumHeight(std::max(lista->minimumHeight(), area.bottom() - topo - Escala(lista, 30)));
        lista->move(area.left() + (area.width() - lista->width()) / 2, topo);
    }
    lista->SelecionaAba(TFoAbGanho::Imovel);
    if (principal)
        QObject::connect(principal, &TFoPrincipal::estadoJanelaMudou, lista, &TFoAbGanho::AcompanhaEstado);
    QObject::connect(lista, &TFoAbGanho::fechamentoPedido, lista, &fechaPelaLista);
    QObject::connect(lista, &TFoAbGanho::fechada, lista,
                     [lista](bool peloUsuario) { listaFechada(lista, peloUsuario); });
    listaAberta = lista;
    lista->show();
}

void FechaListaBens()
{
    if (TFoAbGanho* lista = FoAbGanho()) {
        // Cleared before the close so listaFechada finds no match and FoAbGanho returns null while
        // the list closes.
        listaAberta = nullptr;
        lista->FechaSemFecharContribuinte();
    }
}

void SelecionaAbaLista(int tipo)
{
    if (TFoAbGanho* lista = FoAbGanho()) {
        lista->SelecionaAba(tipo);
        lista->show();
        lista->raise();
        lista->activateWindow();
    }
}
