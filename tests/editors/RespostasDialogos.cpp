/*
 * Installs an application-wide event filter that reacts to the Show of every top-level QDialog
 * except TFoDialGc, and posts a zero-delay call that answers the dialog once its own event loop is
 * running. responde chooses the answer by the dialog's class. Questions and cost breakdowns are
 * answered only while an item is set through DefineItem. The earlier-year notice and the taxpayer
 * selection are always answered. Any other dialog is rejected and its class is added to recusadas.
 * A dialog still visible after its answer is logged in falhas and forced shut, so the modal loop
 * that showed it returns.
 */
#include "RespostasDialogos.h"

#include "Digitacao.h"
#include "ItensCaso.h"
#include "ProcuraControles.h"

#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDesdobramento.h"
#include "editors/janelas/TFoPergunta.h"
#include "shell/Textos.h"
#include "shell/janelas/TFoDialGc.h"
#include "store/janelas/TFoDialOpen.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Caption that EntradaDoNome looks up in a question window to find the amount field of a partial
// reinvestment.
const QString kValorAplicado = QStringLiteral("Valor aplicado na aquisição de imóvel residencial");

// The amount of a partial reinvestment: every receipt of an instalment sale
// holds it, a cash sale keeps it with the sale.
QString ValorAplicado(const ItemCaso& item)
{
    // The first receipt with a non-null VR_APLICA gives the amount. If no receipt has one, it
    // comes from the item's apura map.
    for (const QVariantMap& r : item.recebimentos)
        if (!r.value("VR_APLICA").isNull())
            return ValorDigitado(r.value("VR_APLICA"));
    return ValorDigitado(item.apura.value("VR_APLICA"));
}

}  // namespace

// The filter sits on qApp so it sees Show events of every object, and it is removed in the
// destructor so no dialog is answered after this object goes.
RespostasDialogos::RespostasDialogos(const QString& cpf) : cpf_(cpf) { qApp->installEventFilter(this); }

RespostasDialogos::~RespostasDialogos() { qApp->removeEventFilter(this); }

bool RespostasDialogos::eventFilter(QObject* objeto, QEvent* evento)
{
    // Returns false on every path, so the Show event always reaches the dialog unchanged.
    if (evento->type() != QEvent::Show)
        return false;
    auto* dialogo = qobject_cast<QDialog*>(objeto);
    // The main window's introduction is answered by whoever shows the window.
    if (!dialogo || !dialogo->isWindow() || qobject_cast<TFoDialGc*>(dialogo))
        return false;
    // Answered from the dialog's own event loop, once it runs.
    const QPointer<QDialog> alvo = dialogo;
    // The dialog is the timer's context, so the call is dropped if the dialog is destroyed first.
    // The QPointer and isVisible check skip a dialog that went away or was hidden before the call
    // ran.
    QTimer::singleShot(0, dialogo, [this, alvo] {
        if (alvo && alvo->isVisible())
            responde(alvo);
    });
    return false;
}

void RespostasDialogos::falha(const QString& texto)
{
    falhas << (nome_.isEmpty() ? texto : nome_ + QStringLiteral(": ") + texto);
}

void RespostasDialogos::responde(QDialog* dialogo)
{
    // Without an item, a TFoPergunta or TFoDesdobramento falls to the last branch: it is rejected
    // and recorded in recusadas.
    if (auto* pergunta = qobject_cast<TFoPergunta*>(dialogo); pergunta && item_) {
        respondePergunta(pergunta);
    } else if (auto* aviso = qobject_cast<TFoDatalien*>(dialogo)) {
        Clica(BotaoDoTexto(aviso, QStringLiteral("Sim")));
    } else if (auto* desdobramento = qobject_cast<TFoDesdobramento*>(dialogo); desdobramento && item_) {
        digitaDesdobramento(desdobramento);
    } else if (auto* selecao = qobject_cast<TFoDialOpen*>(dialogo)) {
        selecionaContribuinte(selecao);
    } else {
        recusadas << QString::fromLatin1(dialogo->metaObject()->className());
        dialogo->reject();
    }
    // A window that kept itself open would hold the typist forever.
    if (dialogo->isVisible()) {
        falha(QString::fromLatin1(dialogo->metaObject()->className()) + QStringLiteral(" não fechou com a resposta"));
        dialogo->done(QDialog::Rejected);
    }
}

void RespostasDialogos::respondePergunta(TFoPergunta* pergunta)
{
    // The reductions' dialog asks its second question in the same window.
    for (int vez = 0; vez < 2 && pergunta->isVisible(); ++vez) {
        TDBRadioGroup* grupo = pergunta->findChild<TDBRadioGroup*>();
        const QString campo = grupo ? grupo->Vinculo().NomeCampo() : QString();
        // The answer is the item's text for the field bound to the radio group. With no group, the
        // field name is empty.
        const QString valor = item_->texto(campo);
        int botoes = 0;
        // Buttons are counted by probing Botao with rising indices until it returns null.
        while (grupo && grupo->Botao(botoes))
            ++botoes;
        const int indice = BotaoDoValor(campo, botoes, valor);
        // A negative index means no button matches the stored value, and nothing is clicked.
        if (indice < 0) {
            falha(QStringLiteral("a pergunta de %1 não tem a resposta \"%2\"").arg(campo, valor));
            return;
        }
        Clica(grupo->Botao(indice));
        // The amount is typed only when the chosen answer leaves its field visible.
        if (auto* aplicado = EntradaDoNome<QLineEdit>(pergunta, kValorAplicado); aplicado && aplicado->isVisible()) {
            QTest::mouseClick(aplicado, Qt::LeftButton);
            TeclaTexto(aplicado, ValorAplicado(*item_));
        }
        Clica(BotaoDoTexto(pergunta, QStringLiteral("OK")));
    }
}

void RespostasDialogos::digitaDesdobramento(TFoDesdobramento* dialogo)
{
    Digitacao digitacao(dialogo, nome_);
    if (TDBGrade* grade = GradeDaTabela<TDBGrade>(dialogo, QStringLiteral("GC_REFORMA")))
        digitacao.digitaLinhas(grade, CelulasDasLinhas(grade, item_->reformas));
    else if (TDBGrade* anual = GradeDaTabela<TDBGrade>(dialogo, QStringLiteral("GC_REDUC")))
        digitacao.digitaLinhas(anual, CelulasDasLinhas(anual, item_->reducoes));
    else
        falha(QStringLiteral("desdobramento sem grade"));
    // Digitacao keeps its own failures, which are appended here after the grid is typed.
    falhas << digitacao.falhas;
    Clica(BotaoDoTexto(dialogo, QStringLiteral("OK")));
    // An OK that leaves the dialog open is recorded, and Cancel is clicked to close it.
    if (dialogo->isVisible()) {
        falha(QStringLiteral("o desdobramento recusou o OK"));
        Clica(BotaoDoTexto(dialogo, QStringLiteral("Cancelar")));
    }
}

void RespostasDialogos::selecionaContribuinte(TFoDialOpen* dialogo)
{
    auto* lista = dialogo->findChild<QTableWidget*>();
    // Rows are compared with punctuation removed. The first match is clicked at its cell's centre
    // to select it, then OK is pressed.
    for (int linha = 0; lista && linha < lista->rowCount(); ++linha) {
        if (SemPontuacao(lista->item(linha, 0)->text()) != cpf_)
            continue;
        const QRect celula = lista->visualItemRect(lista->item(linha, 0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celula.center());
        Clica(BotaoDoTexto(dialogo, QStringLiteral("OK")));
        return;
    }
    // Reached when no row matched or no table was found.
    falha(QStringLiteral("o contribuinte não está na seleção"));
    dialogo->reject();
}
