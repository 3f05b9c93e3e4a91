/*
 * Builds a modal dialog of framed, word-wrapped paragraphs with a single default Ok button, and
 * supplies the two paragraph sets that introduce the export and the backup. The helpers build the
 * dialog as a temporary and run exec, so each returns only after the user closes it. Their result
 * is ignored, so Ok, Escape and closing the window all simply let the caller go on.
 */
#include "records/janelas/TFoAbArquivo.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wide enough for the longer paragraphs to wrap into a few even lines.
constexpr int kLarguraTexto = 460;

}  // namespace

TFoAbArquivo::TFoAbArquivo(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                           QWidget* pai)
    : QDialog(pai)
{
    setObjectName(nomeObjeto);
    setWindowTitle(titulo);

    auto* quadro = new QFrame(this);
    quadro->setFrameShape(QFrame::StyledPanel);
    auto* textos = new QVBoxLayout(quadro);
    textos->setSpacing(12);
    for (qsizetype i = 0; i < paragrafos.size(); ++i) {
        auto* rotulo = new QLabel(paragrafos[i], quadro);
        // Labels are named from one, in list order: LaTexto1, LaTexto2 and so on.
        rotulo->setObjectName(QStringLiteral("LaTexto%1").arg(i + 1));
        rotulo->setWordWrap(true);
        // A fixed width gives word wrap a definite width, so the label heights, and with them the
        // dialog's size, are settled before it shows.
        rotulo->setFixedWidth(kLarguraTexto);
        textos->addWidget(rotulo);
    }

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* ok = botoes->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("BtOk");
    ok->setDefault(true);
    // Only accept is wired here; Escape and the title-bar close still reject through QDialog's own
    // handling.
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(quadro);
    layout->addWidget(botoes);
    // The dialog takes its size hint and cannot be resized, so it always fits its paragraphs
    // exactly.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QStringList TFoAbArquivo::TextosExportacao()
{
    return {QStringLiteral("A função EXPORTAR PARA TALU2011 é usada para gravar um arquivo, no disco rígido, "
                           "disquete ou unidade removível (ex: pen drive), com os dados constantes dos "
                           "demonstrativos."),
            QStringLiteral("Este arquivo deverá ser mantido em poder do contribuinte e transferido oportunamente "
                           "para a Declaração de Ajuste Anual TALU2011. Não deve ser entregue separadamente à "
                           "Secretaria da Tolvane do Brasil.")};
}

QStringList TFoAbArquivo::TextosCopia()
{
    return {QStringLiteral("A função cópia de segurança é usada para gravar um arquivo (backup) dos dados dos "
                           "demonstrativos. Poderá ser usada para transportar esses dados para outro "
                           "microcomputador."),
            QStringLiteral("Para transferir os dados do demonstrativo para a Declaração de Ajuste Anual TALU do "
                           "exercício de 2011, use o arquivo gerado na opção \"EXPORTAR PARA TALU2011\".")};
}

void MostraAbExport(QWidget* pai)
{
    // The temporary lives until the end of this statement, which exec blocks until the dialog
    // closes.
    TFoAbArquivo(QStringLiteral("FoAbExport"), QStringLiteral("Exportação para TALU2011"),
                 TFoAbArquivo::TextosExportacao(), pai)
        .exec();
}

void MostraAbCopia(QWidget* pai)
{
    TFoAbArquivo(QStringLiteral("FoAbCopia"), QStringLiteral("Cópia de segurança"), TFoAbArquivo::TextosCopia(), pai)
        .exec();
}
