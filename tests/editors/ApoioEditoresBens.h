#pragma once
// What the tests of the statement editors share: the asset list of a
// taxpayer shown offscreen, its editors opened through its buttons, typing
// into the bound inputs as the user does, and the month grid.
#include "MensagensGravadas.h"
#include "RoteiroModais.h"

#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoEditorBem.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "editors/janelas/VinculoCampo.h"

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

inline QString TextoRotulo(TFoEditorBem* editor, const QString& nome)
{
    return editor->Rotulo(nome)->text();
}

// The answer `indice` of the question dialog up now, then its OK.
inline std::function<void(QDialog*)> RespondeDialogo(int indice)
{
    return [indice](QDialog* d) {
        d->findChild<TDBRadioGroup*>()->Botao(indice)->click();
        d->findChild<QPushButton*>("OKBtn")->click();
    };
}
