/*
 * Drives one editor window the way a typist does. Each Digitacao action first makes the window
 * active, finds the control bound to a field, and sends real mouse and key events through QtTest.
 * It then waits for the event loop to settle and checks the stored field or the control's state. A
 * mismatch is recorded in `falhas`, prefixed with the item's name. An action returns early after a
 * failure that leaves nothing to check, but the test carries on. Free helpers cover activation,
 * clicks on a radio button's clickable area, typing of non-ASCII characters, mapping an answer
 * letter to a button, and turning rows of values into grid cells.
 */
#include "Digitacao.h"

#include "ApoioJanelas.h"
#include "ItensCaso.h"
#include "ProcuraControles.h"

#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "shell/Textos.h"
#include "shell/Valores.h"
#include "store/Campo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>

namespace {

// Whether the field holds what was typed into an input of `formato`.
bool Guardado(const TCampo& campo, TDBEdit::Formato formato, const QString& digitado)
{
    // Compares the stored field with the typed text according to the input's format. A Valor is
    // parsed and compared within 1e-6. A Data is read as ddMMyyyy digits, so "20082010" means 20
    // August 2010. CPF/CNPJ and CEP ignore punctuation. A Texto falls through to a plain text
    // comparison.
    switch (formato) {
    case TDBEdit::Formato::Valor: return std::abs(campo.comoNumero() - ValorTexto(digitado)) < 1e-6;
    case TDBEdit::Formato::Data: return campo.comoData() == QDate::fromString(digitado, QStringLiteral("ddMMyyyy"));
    case TDBEdit::Formato::CpfCnpj:
    case TDBEdit::Formato::Cep: return SemPontuacao(campo.comoTexto()) == SemPontuacao(digitado);
    case TDBEdit::Formato::Texto: break;
    }
    return campo.comoTexto() == digitado;
}

}  // namespace

bool Ativa(QWidget* janela)
{
    // Returns true at once when the window is already active. Otherwise it asks for activation and
    // waits in the event loop until EsperaNoLaco reports success or gives up.
    if (janela->isActiveWindow())
        return true;
    janela->activateWindow();
    return EsperaNoLaco([janela] { return janela->isActiveWindow(); });
}

void Clica(QAbstractButton* botao)
{
    // A null button is ignored, so callers can pass an unchecked lookup.
    if (!botao)
        return;
    QPoint ponto = botao->rect().center();
    if (qobject_cast<QRadioButton*>(botao)) {
        QStyleOptionButton opcao;
        opcao.initFrom(botao);
        opcao.text = botao->text();
        // For a radio button, the style option is built from the button's state and caption so the
        // style computes its real click rectangle. The click goes to that rectangle's centre
        // instead of the widget's centre.
        ponto = botao->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opcao, botao).center();
    }
    QTest::mouseClick(botao, Qt::LeftButton, {}, ponto);
}

void TeclaTexto(QWidget* alvo, const QString& texto)
{
    for (QChar c : texto) {
        // ASCII characters go as ordinary key clicks. Anything else, such as the "á" in "Acácias",
        // is sent as text on Key_unknown.
        if (c.unicode() < 0x80)
            QTest::keyClick(alvo, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

int BotaoDoValor(const QString& campo, int botoes, const QString& valor)
{
    // The answer letters in button order. For example, "N" gives 1 in a two-button group, "P"
    // gives 1 in a three-button group, and "Q" gives 2 for IN_ESPECIE. A value that is not a
    // single character, or a letter not in the list, gives -1.
    const QString valores = campo == QLatin1String("IN_ESPECIE") ? QStringLiteral("AFQ")
        : botoes == 3                                            ? QStringLiteral("SPN")
                                                                 : QStringLiteral("SN");
    return valor.size() == 1 ? int(valores.indexOf(valor)) : -1;
}

QList<QStringList> CelulasDasLinhas(const TDBGrade* grade, const QList<QVariantMap>& linhas)
{
    QList<QStringList> celulas;
    for (const QVariantMap& linha : linhas) {
        QStringList valores;
        // Keeps a column only when it takes input and the row has a value for it. The value is
        // converted with ValorDigitado, in the grid's column order.
        for (const ColunaGrade& coluna : grade->Modelo().Colunas())
            if (!coluna.somenteLeitura && linha.contains(coluna.campo))
                valores << ValorDigitado(linha.value(coluna.campo));
        celulas << valores;
    }
    return celulas;
}

void Digitacao::falha(const QString& texto) { falhas << item_ + QStringLiteral(": ") + texto; }

bool Digitacao::ativa()
{
    // Every action checks this first. A window that never became active is recorded once, and the
    // action is skipped.
    if (Ativa(janela_))
        return true;
    falha(QStringLiteral("a janela não ficou ativa"));
    return false;
}

void Digitacao::digita(const QString& campo, const QString& texto)
{
    if (!ativa())
        return;
    TDBEdit* e = EntradaDoCampo<TDBEdit>(janela_, campo);
    // A hidden or disabled input counts as missing, since a user could not type into it.
    if (!e || !e->isVisible() || !e->isEnabled()) {
        falha(campo + QStringLiteral(" sem entrada na tela"));
        return;
    }
    QTest::mouseClick(e, Qt::LeftButton);
    // Home and then Shift+End select the whole content, so the typed text replaces what was there.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    TeclaTexto(e, texto);
    // Tab leaves the input, which is when the window takes the typed value.
    QTest::keyClick(e, Qt::Key_Tab);
    // An event loop that did not settle is recorded but does not stop the check.
    if (!EsperaOcioso())
        falha(campo + QStringLiteral(": o laço de eventos não assentou"));
    // An input still holding a pending entry refused the text. Its shown text is reported, and the
    // stored field is not checked.
    if (e->Vinculo().EntradaPendente()) {
        falha(QStringLiteral("%1 recusou \"%2\" (mostra \"%3\")").arg(campo, texto, e->text()));
        return;
    }
    const TCampo* c = e->Vinculo().Campo();
    if (!c || !Guardado(*c, e->ObtemFormato(), texto))
        falha(QStringLiteral("%1: digitado \"%2\", guardado \"%3\"").arg(campo, texto, c ? c->comoTexto() : QString()));
}

void Digitacao::escolhe(const QString& campo, const QString& valor)
{
    if (!ativa())
        return;
    TDBComboLista* lista = EntradaDoCampo<TDBComboLista>(janela_, campo);
    if (!lista || !lista->isVisible() || !lista->isEnabled()) {
        falha(campo + QStringLiteral(" sem lista na tela"));
        return;
    }
    // The entry is looked up before the list is opened, so a missing choice fails without touching
    // the control.
    const int linha = lista->findText(valor);
    if (linha < 0) {
        falha(QStringLiteral("%1 não oferece \"%2\"").arg(campo, valor));
        return;
    }
    // F4 opens the drop-down. A popup that did not become visible is recorded, and the action
    // stops.
    QTest::keyClick(lista, Qt::Key_F4);
    QAbstractItemView* vista = lista->view();
    if (!vista->isVisible()) {
        falha(campo + QStringLiteral(": a lista não abriu"));
        return;
    }
    // The index uses the combo's model column and the view's root, matching the row findText
    // returned.
    const QModelIndex indice = vista->model()->index(linha, lista->modelColumn(), vista->rootIndex());
    vista->scrollTo(indice);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(indice).center());
    if (!EsperaOcioso())
        falha(campo + QStringLiteral(": o laço de eventos não assentou"));
    const TCampo* c = lista->Vinculo().Campo();
    // The popup must have closed and the stored text must equal the choice. Either failing is
    // recorded.
    if (vista->isVisible() || !c || c->comoTexto() != valor)
        falha(
            QStringLiteral("%1: escolhido \"%2\", guardado \"%3\"").arg(campo, valor, c ? c->comoTexto() : QString()));
}

void Digitacao::responde(const QString& campo, const QString& valor)
{
    if (!ativa())
        return;
    TDBRadioGroup* grupo = EntradaDoCampo<TDBRadioGroup>(janela_, campo);
    if (!grupo || !grupo->isVisible()) {
        falha(campo + QStringLiteral(" sem pergunta na tela"));
        return;
    }
    // An answer the window fixed (an earlier year's sale is in instalments)
    // is not clicked; it must be the stored one.
    if (grupo->isEnabled()) {
        // Counts the buttons by asking for indices until Botao returns null.
        int botoes = 0;
        while (grupo->Botao(botoes))
            ++botoes;
        const int indice = BotaoDoValor(campo, botoes, valor);
        if (indice < 0) {
            falha(QStringLiteral("%1: nenhuma resposta \"%2\"").arg(campo, valor));
            return;
        }
        Clica(grupo->Botao(indice));
        if (!EsperaOcioso())
            falha(campo + QStringLiteral(": o laço de eventos não assentou"));
    }
    // Checked for both enabled and disabled groups: the marked value must equal the requested one.
    if (grupo->Valor() != valor)
        falha(QStringLiteral("%1: respondido \"%2\", marcado \"%3\"").arg(campo, valor, grupo->Valor()));
}

bool Digitacao::mudaAba(const QString& aba, bool peloMenu)
{
    if (!ativa())
        return false;
    // A null `barra` means no tab carries that caption.
    const Aba alvo = AbaDoTexto(janela_, aba);
    if (!alvo.barra) {
        falha(QStringLiteral("sem a aba \"%1\"").arg(aba));
        return false;
    }
    if (peloMenu) {
        QAction* entrada = nullptr;
        // Looks for menus titled "Fichas" with the shortcut marker removed. If several actions
        // match, the last one found is triggered.
        for (QMenu* menu : janela_->findChildren<QMenu*>())
            if (TextoSemAtalho(menu->title()) == QLatin1String("Fichas"))
                for (QAction* a : menu->actions())
                    if (TextoSemAtalho(a->text()) == aba)
                        entrada = a;
        if (!entrada) {
            falha(QStringLiteral("sem \"%1\" no menu Fichas").arg(aba));
            return false;
        }
        entrada->trigger();
    } else {
        // Otherwise clicks the centre of that tab's rectangle on its tab bar.
        QTest::mouseClick(alvo.barra, Qt::LeftButton, {}, alvo.barra->tabRect(alvo.indice).center());
    }
    if (!EsperaOcioso())
        falha(aba + QStringLiteral(": o laço de eventos não assentou"));
    // Success means the tab bar's current index is now the target.
    if (alvo.barra->currentIndex() != alvo.indice) {
        falha(QStringLiteral("a aba \"%1\" não abriu").arg(aba));
        return false;
    }
    return true;
}

void Digitacao::digitaMes(int mes, const QString& titulo, const QString& texto)
{
    if (!ativa())
        return;
    TGradeMeses* grade = GradeMesesVisivel(janela_);
    const int coluna = grade ? ColunaDoTitulo(grade, titulo) : -1;
    if (coluna < 0) {
        falha(QStringLiteral("sem a coluna \"%1\" dos meses na tela").arg(titulo));
        return;
    }
    // Months map to rows starting at 0, so month 5 is row 4.
    const QModelIndex celula = grade->model()->index(mes - 1, coluna);
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(celula).center());
    // If the click did not make the cell current, typing would go elsewhere, so the action stops.
    if (grade->currentIndex() != celula) {
        falha(QStringLiteral("mês %1, \"%2\": a célula não foi selecionada").arg(mes).arg(titulo));
        return;
    }
    // The first key opens the cell for typing and goes into it.
    TeclaTexto(grade, texto.left(1));
    QWidget* editor = grade->indexWidget(celula);
    if (!editor) {
        falha(QStringLiteral("mês %1, \"%2\": a célula não abriu para digitação").arg(mes).arg(titulo));
        return;
    }
    // The rest of the text goes into the cell's editor, and Return commits it.
    TeclaTexto(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    if (!EsperaOcioso())
        falha(QStringLiteral("mês %1: o laço de eventos não assentou").arg(mes));
    const QString mostrado = celula.data().toString();
    // A pending entry in the grid, or a shown value that differs numerically from the typed one,
    // is recorded.
    if (grade->EntradaPendente() || std::abs(ValorTexto(mostrado) - ValorTexto(texto)) > 1e-6)
        falha(QStringLiteral("mês %1, \"%2\": digitado \"%3\", mostrado \"%4\"").arg(mes).arg(titulo, texto, mostrado));
}

void Digitacao::digitaLinhas(TDBGrade* grade, const QList<QStringList>& linhas)
{
    if (!ativa())
        return;
    if (!grade || !grade->isVisible()) {
        falha(QStringLiteral("sem a grade na tela"));
        return;
    }
    // The click gives the grid the focus: an empty grid offers its first row.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    for (const QStringList& celulas : linhas) {
        for (const QString& texto : celulas) {
            // Each cell is typed into the grid's current index. This relies on the grid moving its
            // current cell after each Return.
            TeclaTexto(grade, texto.left(1));
            QWidget* editor = grade->indexWidget(grade->currentIndex());
            if (!editor) {
                falha(QStringLiteral("a célula de \"%1\" não abriu para digitação").arg(texto));
                return;
            }
            TeclaTexto(editor, texto.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            if (!EsperaOcioso())
                falha(texto + QStringLiteral(": o laço de eventos não assentou"));
            // A refused cell stops the remaining rows, since later cells would land in the wrong
            // place.
            if (grade->EntradaPendente()) {
                falha(QStringLiteral("a grade recusou \"%1\"").arg(texto));
                return;
            }
        }
    }
}
