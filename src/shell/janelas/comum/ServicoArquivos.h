#pragma once
// Every folder and file chooser of the program goes through this service,
// as every message box goes through ServicoMensagens: the windows ask it,
// the user answers in the platform's dialogs, and tests install a service
// that answers from a script so nothing waits for a hand on the mouse.
#include <QString>
#include <QStringList>

class QWidget;

class ServicoArquivos {
public:
    virtual ~ServicoArquivos() = default;

    // A folder, starting at `inicial`; empty when the user gave up.
    virtual QString escolhePasta(const QString& titulo, const QString& inicial, QWidget* pai) = 0;
    // Existing files in `inicial`, limited to the name patterns ("*.DBK");
    // empty when the user gave up.
    virtual QStringList escolheArquivos(const QString& titulo, const QString& inicial, const QStringList& padroes,
                                        QWidget* pai) = 0;

    // The service in force: the installed one, else the platform's dialogs.
    static ServicoArquivos& atual();
    // Installs a service (not owned); null puts the dialogs back.
    static void instala(ServicoArquivos* servico);
};
