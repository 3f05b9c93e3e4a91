#pragma once
// What the tests of the statement editors share: the asset list of a
// taxpayer shown offscreen, its editors opened through its buttons, typing
// into the bound inputs as the user does, and the month grid.
#include "MensagensGravadas.h"
#include "RoteiroModais.h"

#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoEditorBem.h"
#include "editors/janelas/TFoGanbmove.h"
#include "editors/janelas/TFoGanimove.h"
#include "editors/janelas/TFoGanparti.h"
#include "editors/janelas/TGCGrid.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "editors/janelas/VinculoCampo.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

inline const QString kCpfEditores = QStringLiteral("11144477735");

// The taxpayer's asset list, shown.
inline TFoAbGanho* AbreLista()
{
    auto* lista = new TFoAbGanho(kCpfEditores);
    lista->AbreTabelas();
    lista->resize(800, 500);
    lista->show();
    return lista;
}

// The editor that the list's button `botao` opened on the page of kind
// `tipo` ("BtNovoImovel", "SbAbrirMov"...), made the active window; null
// when none opened, and null with the test failed when it did not become
// active.
inline QWidget* AbreEditorPeloBotao(TFoAbGanho* lista, TFoAbGanho::Tipo tipo, const char* botao)
{
    lista->SelecionaAba(tipo);
    lista->Botao(botao)->click();
    QWidget* editor = nullptr;
    if (tipo == TFoAbGanho::Imovel)
        editor = lista->findChild<TFoGanimove*>();
    else
        editor = lista->findChild<TFoEditorBem*>();
    if (editor) {
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor)) {
            QTest::qFail("o editor não ficou ativo", __FILE__, __LINE__);
            return nullptr;
        }
    }
    return editor;
}

// The bound input of `campo` in an editor of any kind.
inline TDBEdit* EditDoEditor(QWidget* editor, const QString& campo)
{
    if (auto* imovel = qobject_cast<TFoGanimove*>(editor))
        return imovel->Edit(campo);
    return static_cast<TFoEditorBem*>(editor)->Edit(campo);
}

// Types `texto` into the field's input and leaves it; false when refused.
inline bool Digita(TFoEditorBem* editor, const QString& campo, const QString& texto)
{
    TDBEdit* e = editor->Edit(campo);
    if (!e)
        qFatal("sem campo %s", qPrintable(campo));
    e->setFocus();
    e->setText(texto);
    return e->Vinculo().ConfirmaEntrada();
}

// Types into a cell of the month grid.
inline void DigitaMes(TGradeMeses* grade, int linha, int coluna, const QString& texto)
{
    QVERIFY(grade->Seleciona(linha, coluna));
    QTest::keyClick(grade, texto.at(0).toLatin1());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, texto.mid(1));
}

// Types a cost row of the participation's grid: kind, quantity, unit cost,
// each moved on with Enter; the offer of the average-cost spreadsheet on
// reaching the unit cost is answered "Não".
inline void DigitaCusto(MensagensGravadas& mensagens, TGCGrid* grade, const QStringList& celulas)
{
    for (int i = 0; i < celulas.size(); ++i) {
        const QString& texto = celulas[i];
        QTest::keyClick(grade, texto.at(0).toLatin1());
        QTest::keyClicks(QApplication::focusWidget(), texto.mid(1));
        if (i == 1)
            mensagens.responde(BotaoNao);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
}

// The identification page of a car sold to JOSE DE SOUZA, bought on
// 10/05/2005 and sold on `alienacao` for `valor` (left empty when empty).
inline void IdentificaMovel(TFoGanbmove* editor, const QString& valor, const QString& alienacao = "15/03/2010")
{
    QVERIFY(Digita(editor, "NM_ADQUIR", "JOSE DE SOUZA"));
    QVERIFY(Digita(editor, "NR_ADQUIR", "529.982.247-25"));
    QVERIFY(Digita(editor, "TX_BEM", "Carro"));
    QVERIFY(editor->Natureza()->Vinculo().Escolhe("Venda"));
    QVERIFY(Digita(editor, "DT_AQUIS", "10/05/2005"));
    QVERIFY(Digita(editor, "DT_ALIEN", alienacao));
    if (!valor.isEmpty())
        QVERIFY(Digita(editor, "VR_ALIEN", valor));
}

// The identification page of a participation of kind `especie` ("A", "F"
// or "Q") in a company of São Paulo, sold to JOSE DE SOUZA on 15/03/2010
// for `valor`, in instalments when `prazo`.
inline void IdentificaParticipacao(TFoGanparti* editor, const QString& especie, const QString& valor,
                                   bool prazo = false)
{
    QVERIFY(Digita(editor, "NM_ADQUIR", "JOSE DE SOUZA"));
    QVERIFY(Digita(editor, "NR_ADQUIR", "52998224725"));
    QVERIFY(Digita(editor, "NM_SOC", "INDUSTRIAS REUNIDAS SA"));
    QVERIFY(Digita(editor, "NR_SOC", "11.222.333/0001-81"));
    QVERIFY(Digita(editor, "NM_CIDADE", "SAO PAULO"));
    QVERIFY(editor->Uf()->Vinculo().Escolhe("SP"));
    QVERIFY(Digita(editor, "DT_ALIEN", "15/03/2010"));
    QVERIFY(Digita(editor, "VR_ALIEN", valor));
    editor->Prazo()->Botao(prazo ? 0 : 1)->click();
    editor->Especie()->Botao(QString("AFQ").indexOf(especie))->click();
    QCOMPARE(editor->Especie()->Valor(), especie);
}

inline QString TextoRotulo(TFoEditorBem* editor, const QString& nome) { return editor->Rotulo(nome)->text(); }

// The answer `indice` of the question dialog up now, then its OK.
inline std::function<void(QDialog*)> RespondeDialogo(int indice)
{
    return [indice](QDialog* d) {
        d->findChild<TDBRadioGroup*>()->Botao(indice)->click();
        d->findChild<QPushButton*>("OKBtn")->click();
    };
}
