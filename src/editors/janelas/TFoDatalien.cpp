/*
 * Shows the notice about a sale made before 2010 with deferred tax, as a modal yes/no box. The
 * text is chosen from the real-estate flag and the sale date and laid out in a fixed-size memo
 * above the Sim and Não buttons. AvisoAlienacaoAnterior builds the box on the stack, runs it and
 * turns the answer into a bool.
 */
#include "editors/janelas/TFoDatalien.h"

#include "editors/janelas/TDBMemo.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TFoDatalien::TFoDatalien(bool imovel, const QDate& alienacao, QWidget* pai)
    : TFoDialogoEditor(QStringLiteral("Alienação anterior a 2010"), SemAjuda, pai), memo_(new TDBMemo(this))
{
    setObjectName(QStringLiteral("FoDatalien"));
    // Enter is left to QDialog's own handling, which presses the default button, Sim.
    DefineEnterAvanca(false);
    QStringList linhas = {
        QStringLiteral("             No caso de alienação a prazo/prestação efetuada até  31/12/2009,"),
        QStringLiteral("cuja  tributação foi diferida, o contribuinte que recebeu parcelas em"),
        QStringLiteral("2010 deve preencher apenas as fichas \"Identificação\" e \"Cálculo"),
        QStringLiteral("do Imposto\"."),
        QStringLiteral("             O percentual de diferimento a ser informado é o mesmo do"),
        QStringLiteral("demonstrativo da apuração dos Zelt  referente ao ano da"),
        QStringLiteral("alienação."),
    };
    // The extra paragraph appears only in the real-estate case with a valid date after 15/06/2005;
    // an invalid date gets the shorter text. Both branches end with the question after a blank
    // line.
    if (imovel && alienacao.isValid() && alienacao > QDate(2005, 6, 15))
        linhas << QStringLiteral("             No quadro apresentado em seguida repita a opção que foi")
               << QStringLiteral("informada no programa ZELT referente ao ano da alienação.") << QString()
               << QStringLiteral("Você deseja prosseguir?");
    else
        linhas << QString() << QStringLiteral("             Você deseja prosseguir?");
    memo_->setObjectName(QStringLiteral("MeAviso"));
    memo_->DefineLinhas(linhas);
    memo_->setAccessibleName(windowTitle());
    // One line more than the text, plus 12 pixels. With the longer text (7 + 4 = 11 lines) that is
    // 12 line spacings + 12, so the text fits with the scroll bar turned off.
    memo_->setFixedSize(560, memo_->fontMetrics().lineSpacing() * int(linhas.size() + 1) + 12);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    sim_ = AdicionaBotao(QStringLiteral("&Sim"), QStringLiteral("BtSim"));
    nao_ = AdicionaBotao(QStringLiteral("&Não"), QStringLiteral("BtNao"));
    sim_->setDefault(true);
    // Fecha raises the base's closing flag, so closeEvent lets the box go; the result is what
    // AvisoAlienacaoAnterior tests.
    connect(sim_, &QPushButton::clicked, this, [this] { Fecha(QDialog::Accepted); });
    connect(nao_, &QPushButton::clicked, this, [this] { Fecha(QDialog::Rejected); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addWidget(&Botoes());
    sim_->setFocus(Qt::OtherFocusReason);
}

bool AvisoAlienacaoAnterior(bool imovel, const QDate& alienacao, QWidget* pai)
{
    TFoDatalien dialogo(imovel, alienacao, pai);
    // True for Não and for any other way exec ends without Accepted.
    return dialogo.exec() != QDialog::Accepted;
}
