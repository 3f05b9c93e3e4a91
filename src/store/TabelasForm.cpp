/*
 * Finds a window's TTabela children by object name and acts on them together: writing pending
 * edits, closing them all, and opening the fixed set of tables for an editor kind. ProcuraTabela
 * first tries Qt's exact findChild and falls back to a case-insensitive depth-first walk.
 * AbreTabelasEditor looks up each name from tabelasDoEditor; on a database error it shows a
 * message, closes the tables it has already passed and returns false. A failed write in
 * GravaTabelasForm is reported for that table and the loop goes on to the rest.
 */
#include "store/TabelasForm.h"

#include "shell/Configuracao.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "store/ErroBanco.h"
#include "store/Tabela.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace {

QStringList tabelasDoEditor(int tipo)
{
    switch (tipo) {
    case 1: return {"TbGc_alien", "TbGc_apura", "TbGc_reduc", "TbGc_imove", "TbGc_reforma"};
    case 2: return {"TbGc_alien", "TbGc_apura", "TbGc_bmove"};
    case 3: return {"TbGc_alien", "TbGc_quota", "TbGc_parti"};
    // An unknown kind gives an empty list, so AbreTabelasEditor opens nothing and returns true.
    default: return {};
    }
}

void mostraFalhaAbertura(const TTabela& tabela, const ErroBanco& erro)
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Erro;
    const QString texto = erro.texto();
    // An error text mentioning busy or Share gets the SHARE text with OK and Help buttons; any
    // other error gets the not-opened message with the table name.
    if (texto.contains(QStringLiteral("busy")) || texto.contains(QStringLiteral("Share"))) {
        p.texto = QString::fromUtf8(kTextoShare);
        p.botoes = BotaoOk | BotaoAjuda;
        p.contextoAjuda = AjudaShare;
    } else
        p.texto = MontaMensagem(MsgArquivoNaoAberto, QStringLiteral(": ") + tabela.nomeTabela());
    ServicoMensagens::atual().mostra(p);
}

// The first table under `dono` named `nome` regardless of case, in the
// order findChildren would list them, without listing them all.
TTabela* procuraSemCaixa(const QObject* dono, const QString& nome)
{
    // Pre-order, depth first: each child is tested before its descendants, and the first match
    // ends the search.
    for (QObject* filho : dono->children()) {
        if (auto* t = qobject_cast<TTabela*>(filho); t && t->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return t;
        if (TTabela* t = procuraSemCaixa(filho, nome))
            return t;
    }
    return nullptr;
}

}  // namespace

TTabela* ProcuraTabela(QObject* form, const QString& nomeObjeto)
{
    if (!form)
        return nullptr;
    // findChild is recursive but matches case exactly; only when it finds nothing does the
    // case-insensitive walk run.
    if (auto* t = form->findChild<TTabela*>(nomeObjeto))
        return t;
    return procuraSemCaixa(form, nomeObjeto);
}

void GravaTabelasForm(QObject* form)
{
    if (!form)
        return;
    for (auto* t : form->findChildren<TTabela*>()) {
        const EstadoTabela e = t->estado();
        if (e != EstadoTabela::Editando && e != EstadoTabela::Inserindo)
            continue;
        try {
            t->grava();
        } catch (const ErroBanco&) {
            MostraMensagem(form, MsgArquivoNaoAberto, QStringLiteral(": ") + t->nomeTabela());
        }
    }
}

void FechaTabelasForm(QObject* form)
{
    if (!form)
        return;
    for (auto* t : form->findChildren<TTabela*>())
        t->fecha();
}

bool AbreTabelasEditor(QObject* form, int tipo)
{
    bool resultado = true;
    QList<TTabela*> anteriores;
    for (const QString& nome : tabelasDoEditor(tipo)) {
        TTabela* t = ProcuraTabela(form, nome);
        // A missing table makes the result false but the remaining tables are still opened.
        if (!t) {
            resultado = false;
            continue;
        }
        try {
            if (!t->aberta()) {
                t->defineDiretorio(DiretorioDados());
                t->abre();
            }
        } catch (const ErroBanco& e) {
            mostraFalhaAbertura(*t, e);
            // The editor will not open: leave none of its tables behind.
            for (TTabela* anterior : anteriores)
                anterior->fecha();
            return false;
        }
        // Tables that were already open before this call are recorded too, so a later failure
        // closes them as well.
        anteriores << t;
    }
    return resultado;
}
