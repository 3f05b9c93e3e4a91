#include "records/janelas/FalhaAoAbrir.h"

#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"

#include <QDialog>
#include <QTimer>

bool FalhaAoAbrir(QDialog* janela, const std::function<void()>& carrega)
{
    try {
        carrega();
        return false;
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    } catch (const AbortoSilencioso&) { }
    QTimer::singleShot(0, janela, &QDialog::reject);
    return true;
}
