/*
 * Specializes the shared taxpayer-writing window for backup copies: it passes the backup texts,
 * help context and folder use, lists each taxpayer with a formatted CPF, and writes each chosen
 * taxpayer's copy into the selected folder under a wait cursor.
 */
#include "records/janelas/TFoBackup.h"

#include "records/CopiaSeguranca.h"
#include "records/janelas/SeletorPasta.h"
#include "records/janelas/TFoAbArquivo.h"
#include "shell/Textos.h"
#include "store/Contribuintes.h"

#include <QApplication>
#include <QScopeGuard>

TFoBackup::TFoBackup(QWidget* pai)
    : TFoGravacaoContribuintes({QStringLiteral("FoBackup"), QStringLiteral("Gravação de cópia de segurança"),
                                QStringLiteral("Selecione os contribuintes cujos dados deseja gravar."),
                                QStringLiteral("Selecione unidade e pasta onde será feita a cópia."),
                                QStringLiteral("Cópia realizada com sucesso"), QStringLiteral("Cópia cancelada"),
                                AjudaCopiaSeguranca, UsoPasta::CopiaSeguranca},
                               pai)
{ }

QString TFoBackup::TextoDaLinha(const Contribuinte& contribuinte) const
{
    return FormataCpfCnpj(contribuinte.cpf) + QStringLiteral("  ") + contribuinte.nome;
}

ResultadoGravacao TFoBackup::Gravar(const QString& cpf)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out of the write, including an exception.
    const auto cursorNormal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return GravaCopiaSeguranca(cpf, DirLbBackup()->Pasta());
}

void CopiaSeguranca(QWidget* pai)
{
    // The introduction comes first; the backup window opens only after it is closed, and Executa
    // skips the window entirely when the taxpayer table cannot be read.
    MostraAbCopia(pai);
    TFoBackup janela(pai);
    janela.Executa();
}
