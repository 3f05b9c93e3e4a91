#pragma once
// Where the typist finds what it types into and clicks: an input by the
// field it is bound to, a grid by its class and the table it shows, a tab,
// a button or a command by the text the user reads on it. Never by object
// names: the windows' object names are not the user's and may change.
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/VinculoCampo.h"
#include "store/Tabela.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

// The input of `janela` (TDBEdit, TDBRadioGroup, TDBComboLista or
// TDBLookupCombo) bound to `campo`; null when there is none.
template <class Entrada> Entrada* EntradaDoCampo(const QWidget* janela, const QString& campo)
{
    for (Entrada* e : janela->findChildren<Entrada*>())
        if (e->Vinculo().NomeCampo().compare(campo, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

// The data grid of class `Grade` of `janela` over the table stored as
// `tabela` ("GC_QUOTA", "GC_REDUC"...).
template <class Grade> Grade* GradeDaTabela(const QWidget* janela, const QString& tabela)
{
    for (Grade* g : janela->findChildren<Grade*>())
        if (g->Tabela() && g->Tabela()->nomeBase().compare(tabela, Qt::CaseInsensitive) == 0)
            return g;
    return nullptr;
}

// The month grid of `janela` on screen (an editor may hold two, one hidden).
inline TGradeMeses* GradeMesesVisivel(const QWidget* janela)
{
    for (TGradeMeses* g : janela->findChildren<TGradeMeses*>())
        if (g->isVisible())
            return g;
    return nullptr;
}

// The column of a grid whose title is `titulo`; -1 when none is.
inline int ColunaDoTitulo(const QAbstractItemView* grade, const QString& titulo)
{
    const QAbstractItemModel* modelo = grade->model();
    for (int c = 0; c < modelo->columnCount(); ++c)
        if (modelo->headerData(c, Qt::Horizontal).toString().simplified() == titulo)
            return c;
    return -1;
}

// The tab bar of `janela` with a tab captioned `texto`, and that tab.
struct Aba {
    QTabBar* barra = nullptr;
    int indice = -1;
};
inline Aba AbaDoTexto(const QWidget* janela, const QString& texto)
{
    for (QTabBar* barra : janela->findChildren<QTabBar*>())
        for (int i = 0; i < barra->count(); ++i)
            if (TextoSemAtalho(barra->tabText(i)) == texto)
                return {barra, i};
    return {};
}

// The page of a tab widget of `janela` under the tab captioned `texto`.
inline QWidget* PaginaSobAba(const QWidget* janela, const QString& texto)
{
    for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (TextoSemAtalho(abas->tabText(i)) == texto)
                return abas->widget(i);
    return nullptr;
}

// The button of `janela` showing `texto` (its "&" aside) or with that
// accessible name, among those on screen.
inline QAbstractButton* BotaoDoTexto(const QWidget* janela, const QString& texto)
{
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
        if (b->isVisible() && (TextoSemAtalho(b->text()) == texto || b->accessibleName() == texto))
            return b;
    return nullptr;
}

// The menu entry or tool bar command of `janela` captioned `texto` (its
// "&" aside).
inline QAction* ComandoDoTexto(const QWidget* janela, const QString& texto)
{
    for (QAction* a : janela->findChildren<QAction*>())
        if (!a->isSeparator() && TextoSemAtalho(a->text()) == texto)
            return a;
    return nullptr;
}

// The plain line edit of `janela` with that accessible name.
template <class Entrada> Entrada* EntradaDoNome(const QWidget* janela, const QString& nome)
{
    for (Entrada* e : janela->findChildren<Entrada*>())
        if (e->accessibleName() == nome)
            return e;
    return nullptr;
}
