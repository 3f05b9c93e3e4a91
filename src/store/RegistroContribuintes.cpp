/*
 * Holds the one open taxpayer in file-level state and runs the registry dialogs. AbreContribuinte
 * validates, marks the CPF open and opens the asset list, and closes again when that fails.
 * FechaContribuinte undoes those steps and returns at once while already running.
 * RestauraContribuinte re-marks a CPF and recreates the engine's collections without checks.
 */
#include "store/RegistroContribuintes.h"

#include "editors/TFoAbGanho.h"
#include "engine/Bens.h"
#include "shell/CentraNaTela.h"
#include "shell/Mensagens.h"
#include "shell/TFoPrincipal.h"
#include "shell/Utilitarios.h"
#include "store/Contribuintes.h"
#include "store/ErroBanco.h"
#include "store/TFoDialExcl.h"
#include "store/TFoDialNew.h"
#include "store/TFoDialOpen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Set by marcaAberto, cleared by FechaContribuinte; empty means none open.
QString cpfAberto;
// True only while a Fechando guard lives inside FechaContribuinte.
bool fechando = false;

QWidget* paiOuPrincipal(QWidget* pai)
{
    return pai ? pai : FoPrincipal();
}

void marcaAberto(const QString& cpf)
{
    cpfAberto = cpf;
    AtualizaTitulo(cpf, NomeContribuinte(cpf));
    if (TFoPrincipal* p = FoPrincipal())
        p->MostraContribuinteAberto(true);
}

// The small notice shown while a taxpayer is being closed.
void avisaFechamento()
{
    QWidget aviso(FoPrincipal(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    aviso.setObjectName("FoAguarde");
    aviso.setWindowTitle(QStringLiteral("Aguarde."));
    auto* texto = new QLabel(QStringLiteral("Fechando o demonstrativo..."), &aviso);
    auto* layout = new QVBoxLayout(&aviso);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(texto);
    aviso.show();
    // repaint paints at once instead of waiting for the event loop.
    aviso.repaint();
}

// Clears the flag on every way out of FechaContribuinte.
class Fechando {
public:
    Fechando() { fechando = true; }
    ~Fechando() { fechando = false; }
    Fechando(const Fechando&) = delete;
    Fechando& operator=(const Fechando&) = delete;
};

} // namespace

QString CpfAberto()
{
    return cpfAberto;
}

bool FechandoContribuinte()
{
    return fechando;
}

QString NovoContribuinte(QWidget* pai)
{
    TFoDialNew dialogo(paiOuPrincipal(pai));
    dialogo.AbreContribu();
    CentraNaTela(&dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.CpfGravado() : QString();
}

QString SelecionaContribuinte(QWidget* pai)
{
    TFoDialOpen dialogo(paiOuPrincipal(pai));
    dialogo.CarregaContribuintes();
    CentraNaTela(&dialogo);
    return dialogo.exec() == QDialog::Accepted ? dialogo.CpfSelecionado() : QString();
}

void ExcluiContribuintes(QWidget* pai)
{
    TFoDialExcl dialogo(paiOuPrincipal(pai));
    dialogo.CarregaContribuintes();
    CentraNaTela(&dialogo);
    dialogo.exec();
}

void AbreContribuinte(const QString& cpf)
{
    // An invalid CPF fails before the database is asked; the two exception types let callers tell
    // the cases apart.
    if (!ValidaCpf(cpf))
        throw ErroZelt(MontaMensagem(MsgCpfInvalido));
    if (!ContribuinteCadastrado(cpf))
        throw ErroBanco(MontaMensagem(MsgCpfNaoCadastrado));
    // Marked open before the list opens, so the catch can close through the normal path, which
    // clears cpfAberto and restores the main window.
    marcaAberto(cpf);
    try {
        AbreListaBens(cpf);
    } catch (...) {
        FechaContribuinte();
        throw;
    }
}

void FechaContribuinte()
{
    // A nested call returns at once and leaves the outer call to finish.
    if (fechando)
        return;
    Fechando guarda;
    // Only the notice depends on an open taxpayer; the rest runs either way, so a close with none
    // open still restores the main window.
    if (!cpfAberto.isEmpty())
        avisaFechamento();
    AtualizaTitulo({}, {});
    FechaListaBens();
    cpfAberto.clear();
    if (TFoPrincipal* p = FoPrincipal())
        p->MostraContribuinteAberto(false);
    LiberaBens();
}

void RestauraContribuinte(const QString& cpf)
{
    // Frees whatever a half-done close left, so CriaBens starts from none.
    LiberaBens();
    marcaAberto(cpf);
    CriaBens(cpf);
}
