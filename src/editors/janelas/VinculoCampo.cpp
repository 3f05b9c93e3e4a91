/*
 * Binds one input widget to one field of a TTabela. The field's text is read through TextoExibicao
 * and written through Escreve or Escolhe, which start and cancel the table's edit themselves. Each
 * signal of the table about the field, its row, its state or its destruction becomes campoMudou.
 * An event filter on the input writes pending text before Tab, Backtab or Enter leave the input,
 * and when the input loses focus; a refused write gives the focus back to the input.
 */
#include "editors/janelas/VinculoCampo.h"

#include "shell/Configuracao.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

QString TextoSemAtalho(const QString& texto)
{
    QString t;
    // Each "&" is skipped and the character after it is kept as it is, so "&&" yields one "&" and
    // "&Nome" yields "Nome"; a trailing "&" has no next character and is kept.
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'&' && i + 1 < texto.size())
            ++i;
        t += texto[i];
    }
    return t.trimmed();
}

// The binding is a child of the input, so it is destroyed together with the input.
VinculoCampo::VinculoCampo(QWidget* controle) : QObject(controle), controle_(controle)
{
    controle->installEventFilter(this);
    RegistraEntrada(controle, this);
}

void VinculoCampo::Vincula(TTabela* tabela, const QString& campo)
{
    // The old table is disconnected first, so its signals no longer reach this input after a
    // rebind.
    if (tabela_)
        disconnect(tabela_, nullptr, this, nullptr);
    tabela_ = tabela;
    campo_ = campo;
    conecta();
    // Emitted even when the table and field are unchanged, so the input always shows the value
    // again.
    Q_EMIT campoMudou();
}

void VinculoCampo::conecta()
{
    if (!tabela_)
        return;
    connect(tabela_, &TTabela::campoMudou, this, [this](const QString& nome) {
        // The field name is compared without case; changes to other fields are ignored.
        if (nome.compare(campo_, Qt::CaseInsensitive) == 0)
            Q_EMIT campoMudou();
    });
    connect(tabela_, &TTabela::registroMudou, this, &VinculoCampo::campoMudou);
    connect(tabela_, &TTabela::estadoMudou, this, &VinculoCampo::campoMudou);
    // Queued, so the input shows itself again after the table is gone and tabela_ already reads
    // null, which makes TextoExibicao empty.
    connect(tabela_, &QObject::destroyed, this, &VinculoCampo::campoMudou, Qt::QueuedConnection);
}

TCampo* VinculoCampo::Campo() const { return tabela_ ? tabela_->procuraCampo(campo_) : nullptr; }

QString VinculoCampo::TextoExibicao() const
{
    TCampo* c = Campo();
    // A closed table gives empty text, as does a display handler that throws.
    if (!c || !tabela_->aberta())
        return {};
    try {
        return c->textoExibicao();
    } catch (const std::exception&) {
        return {};
    }
}

bool VinculoCampo::Escreve(const std::function<void(TCampo&)>& escrita)
{
    TCampo* c = Campo();
    // Unbound, no such field, or a closed table counts as an accepted write: there is nothing to
    // write.
    if (!c || !tabela_->aberta())
        return true;
    // An edit is opened only when the table is browsing; an edit that is already open is left to
    // its owner and is not cancelled here on refusal.
    const bool comecou = tabela_->estado() == EstadoTabela::Navegando;
    escrevendo_ = true;
    const bool aceita = ExecutaNaJanela([&] {
        if (comecou)
            tabela_->edita();
        escrita(*c);
    });
    // tabela_ is checked again because the table may have been destroyed during the write.
    if (!aceita && comecou && tabela_)
        tabela_->cancela();
    escrevendo_ = false;
    return aceita;
}

bool VinculoCampo::Escolhe(const QString& valor)
{
    const bool aceito = Escreve([&valor](TCampo& campo) { campo.defineTextoEntrada(valor); });
    if (!aceito)
        DevolveFoco();
    return aceito;
}

bool VinculoCampo::EntradaPendente() const { return pendente && pendente(); }

bool VinculoCampo::ConfirmaEntrada()
{
    // Reentry guard: a confirm asked for while escritaPendente runs reports a refusal instead of
    // writing twice.
    if (confirmando_)
        return false;
    // With nothing pending or no writer, the input counts as confirmed.
    if (!EntradaPendente() || !escritaPendente)
        return true;
    confirmando_ = true;
    const bool aceita = escritaPendente();
    confirmando_ = false;
    if (!aceita)
        DevolveFoco();
    return aceita;
}

void VinculoCampo::DefineRotulo(QLabel* rotulo)
{
    if (!rotulo)
        return;
    rotulo->setBuddy(controle_);
    controle_->setAccessibleName(TextoSemAtalho(rotulo->text()));
}

void VinculoCampo::DevolveFoco()
{
    // Guarded pointer, so the deferred refocus does nothing once the input is destroyed.
    QPointer<QWidget> controle = controle_;
    controle_->setFocus(Qt::OtherFocusReason);
    // A warning box hands the focus back to the control it took it from.
    DefineControleAFocar(controle_);
    QTimer::singleShot(0, controle_, [controle] {
        if (controle && controle->isVisible() && controle->isEnabled())
            controle->setFocus(Qt::OtherFocusReason);
    });
}

bool VinculoCampo::eventFilter(QObject* alvo, QEvent* evento)
{
    // Only the bound input's own events are handled, and none of them is swallowed except a
    // refused leaving key.
    if (alvo != controle_)
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int k = tecla->key();
        const bool sai =
            k == Qt::Key_Tab || k == Qt::Key_Backtab || (enterSai && (k == Qt::Key_Return || k == Qt::Key_Enter));
        // A refused entry keeps the focus: the key that would leave is dropped.
        if (sai && EntradaPendente() && !ConfirmaEntrada())
            return true;
        return false;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // Another window, a menu or a drop-down list is no leaving of the input.
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason || razao == Qt::MenuBarFocusReason ||
            confirmando_)
            return false;
        // The result is not needed: a refusal has already called DevolveFoco, and the focus-out
        // itself is let through.
        ConfirmaEntrada();
        return false;
    }
    default: return false;
    }
}
