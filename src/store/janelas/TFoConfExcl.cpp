/*
 * Builds the per-taxpayer delete question: a question icon, the name and CPF, and one button per
 * answer. kRespostas is the single list of answers. The constructor makes a named button for each
 * entry that ends the dialog with that answer, and Botao finds a button again by that name.
 * Pergunta runs the dialog and maps the exec result back to a Resposta.
 */
#include "store/janelas/TFoConfExcl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

struct DefinicaoResposta {
    TFoConfExcl::Resposta resposta;
    const char* nome;
    const char* texto;
};

// The order of the entries is the order of the buttons. The object names are what Botao searches
// for.
const DefinicaoResposta kRespostas[] = {
    {TFoConfExcl::Sim, "BtSim", "&Sim"},
    {TFoConfExcl::Todos, "BtTodos", "&Todos"},
    {TFoConfExcl::Nao, "BtNao", "&Não"},
    {TFoConfExcl::Cancelar, "BtCancelar", "&Cancelar"},
};

QLabel* rotulo(const QString& texto, const char* nome, QWidget* pai)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

TFoConfExcl::TFoConfExcl(const QString& nome, const QString& cpf, bool varios, QWidget* pai) : QDialog(pai)
{
    setObjectName("FoConfExcl");
    setWindowTitle(QStringLiteral("Confirmação de exclusão"));

    auto* icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(lado, lado));

    auto* dados = new QGridLayout;
    dados->addWidget(rotulo(QStringLiteral("Deseja excluir este contribuinte?"), "LaPergunta", this), 0, 0, 1, 2);
    dados->addWidget(new QLabel(QStringLiteral("Nome: "), this), 1, 0);
    dados->addWidget(rotulo(nome, "LaNome", this), 1, 1);
    dados->addWidget(new QLabel(QStringLiteral("CPF: "), this), 2, 0);
    dados->addWidget(rotulo(cpf, "LaCpf", this), 2, 1);
    dados->setColumnStretch(1, 1);
    // The question row gets two text lines of height so it stands apart from the name and CPF
    // rows.
    dados->setRowMinimumHeight(0, QFontMetrics(font()).height() * 2);

    auto* topo = new QHBoxLayout;
    topo->addWidget(icone, 0, Qt::AlignTop);
    topo->addSpacing(12);
    topo->addLayout(dados, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (const DefinicaoResposta& d : kRespostas) {
        auto* b = new QPushButton(QString::fromUtf8(d.texto), this);
        b->setObjectName(d.nome);
        const Resposta r = d.resposta;
        // done(r) makes the enum value the exec result that Pergunta reads back.
        connect(b, &QPushButton::clicked, this, [this, r] { done(r); });
        botoes->addWidget(b);
    }
    Botao(Sim)->setDefault(true);
    Botao(Todos)->setEnabled(varios);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addSpacing(8);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TFoConfExcl::Botao(Resposta resposta) const
{
    // The button is looked up by object name. A Resposta without an entry gives nullptr.
    for (const DefinicaoResposta& d : kRespostas)
        if (d.resposta == resposta)
            return findChild<QPushButton*>(d.nome);
    return nullptr;
}

// Esc and the close box end the dialog as Cancelar rather than with QDialog's Rejected, which is
// 0.
void TFoConfExcl::reject() { done(Cancelar); }

TFoConfExcl::Resposta TFoConfExcl::Pergunta(const QString& nome, const QString& cpf, bool varios, QWidget* pai)
{
    TFoConfExcl dialogo(nome, cpf, varios, pai);
    const int r = dialogo.exec();
    // Any result outside 1 to 4 is treated as Cancelar.
    return r >= Sim && r <= Cancelar ? Resposta(r) : Cancelar;
}
