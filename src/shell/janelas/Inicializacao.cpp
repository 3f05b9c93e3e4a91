/*
 * Runs the desktop program's start-up in a fixed order. Style, icon, translation and the message
 * service come first, so later errors can be shown. Then come the configuration, the one-copy
 * check and the permanent windows. The run ends in either the window-less export or the event
 * loop, with the main window shown from the loop's first pass unless an argument asked for it at
 * once.
 */
#include "shell/janelas/Inicializacao.h"

#include "records/ModoSave.h"
#include "shell/Configuracao.h"
#include "shell/Utilitarios.h"
#include "shell/janelas/IconePrograma.h"
#include "shell/janelas/InstanciaUnica.h"
#include "shell/janelas/TFoPrincipal.h"
#include "shell/janelas/comum/EstiloPrograma.h"
#include "shell/janelas/comum/ServicoMensagensJanela.h"
#include "shell/janelas/comum/TraducaoQt.h"
#include "verify/janelas/TFoPendenc.h"

#include <QApplication>
#include <QTimer>

namespace {

bool semTela()
{
    const QString plataforma = QGuiApplication::platformName();
    return plataforma == "offscreen" || plataforma == "minimal";
}

}  // namespace

Inicializacao::Inicializacao(QStringList argumentos) : argumentos_(std::move(argumentos)) { }

Inicializacao::~Inicializacao()
{
    // The main window is destroyed while the message service is still installed; the service is
    // then uninstalled before mensagens_ frees it, so no pointer to a freed service stays
    // installed.
    principal_.reset();
    if (mensagens_)
        ServicoMensagens::instala(nullptr);
}

void Inicializacao::PreparaPlataforma(int argc, char** argv)
{
    // argv[1] is the first argument after the program name, compared upper-cased, so "save" and
    // "Save" also count.
    const bool save = argc > 1 && QByteArray(argv[1]).toUpper() == "SAVE";
    if (save && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool Inicializacao::primeiroArgumentoE(const char* valor) const
{
    return !argumentos_.isEmpty() && argumentos_.first().toUpper() == QLatin1String(valor);
}

// Without a screen nobody can answer a box: the default service writes the
// messages to standard error instead.
void Inicializacao::instalaServicoMensagens()
{
    if (semTela())
        return;
    mensagens_ = std::make_unique<ServicoMensagensJanela>();
    ServicoMensagens::instala(mensagens_.get());
}

void Inicializacao::criaJanelasPermanentes()
{
    principal_ = std::make_unique<TFoPrincipal>();
    // The interactive export verifies each taxpayer in this window.
    InstalaJanelaPendencias(principal_.get());
}

void Inicializacao::exibePrincipal()
{
    TFoPrincipal* principal = principal_.get();
    ExibeComIconeDoPrograma(principal, [principal] { principal->Exibe(); });
}

int Inicializacao::executa()
{
    QApplication::setApplicationName(QStringLiteral("ZELT2010"));
    QApplication::setStyle(new EstiloPrograma);
    // The menu entry zelt2010.desktop names the windows' icon and groups them.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelt2010"));
    // Without a screen no window shows an icon, so the emblem images are not loaded at all.
    if (!semTela())
        QApplication::setWindowIcon(IconePrograma());
    InstalaTraducaoQt();
    instalaServicoMensagens();

    QString erro;
    if (!InicializaConfiguracao(&erro)) {
        MostraErro(erro);
        return kSaidaConfiguracao;
    }

    const bool save = primeiroArgumentoE("SAVE");
    InstanciaUnica instancia;
    // A SAVE run has no window to bring forward: it only learns that it
    // cannot run.
    switch (instancia.adquire(!save)) {
    case InstanciaUnica::Resultado::Primeira: break;
    // The running copy came to the front: this one ends with status 0 before creating any window.
    case InstanciaUnica::Resultado::OutraAtendeu: return 0;
    case InstanciaUnica::Resultado::OutraMuda:
        MostraInformacao(QString::fromUtf8(kTextoSegundaCopia), QString::fromUtf8(kTituloSegundaCopia));
        return kSaidaOutraCopia;
    }

    criaJanelasPermanentes();
    QObject::connect(&instancia, &InstanciaUnica::ativacaoPedida, principal_.get(), &TFoPrincipal::TrazParaFrente);

    // OPEN and PENDENCIA show the main window now, before FixaConvencoes runs; otherwise it is
    // shown from the event loop's first pass below.
    const bool abreJa = primeiroArgumentoE("OPEN") || primeiroArgumentoE("PENDENCIA");
    if (abreJa)
        exibePrincipal();

    FixaConvencoes();

    // The export runs instead of the event loop; value(1) gives a null QString when no second
    // argument was given.
    if (save)
        return ExportaSemJanelas(argumentos_.value(1));

    if (!abreJa)
        QTimer::singleShot(0, principal_.get(), [this] { exibePrincipal(); });
    return QApplication::exec();
}
