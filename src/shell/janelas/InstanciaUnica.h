#pragma once
// Keeps one copy of the program per user. The first copy holds a lock file
// in the user's runtime folder and listens on a local socket; a later copy
// that finds the lock taken asks the first one, through the socket, to
// bring its main window to the front. The socket is the system's own (no
// network library is loaded at start-up for it): on Linux it lives in the
// abstract namespace, named by NomeServidor.
#include <QLockFile>
#include <QObject>

class QSocketNotifier;

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    enum class Resultado {
        Primeira,      // this copy runs
        OutraAtendeu,  // another copy runs and came to the front
        OutraMuda,     // the lock is held but nobody answers
    };

    explicit InstanciaUnica(QObject* pai = nullptr);
    ~InstanciaUnica() override;

    // Takes the lock, or asks the copy holding it to come to the front
    // (only when `pedeAtivacao`; otherwise the answer is OutraMuda).
    Resultado adquire(bool pedeAtivacao = true);

    static QString CaminhoTrava();
    static QString NomeServidor();

    // The user whose copies may call this one forward: the abstract name has
    // no file permissions, so each caller's user is asked of the socket and
    // compared with this. Tests put another function here.
    static inline unsigned (*UsuarioDono)() = nullptr;

signals:
    // Another copy asked this one to show itself.
    void ativacaoPedida();

private:
    void escuta();
    void atendeConexao();

    QLockFile trava_;
    int servidor_ = -1;
    QSocketNotifier* avisoServidor_ = nullptr;
};

inline constexpr const char* kTextoSegundaCopia = "Já existe uma seção aberta para o aplicativo.";
inline constexpr const char* kTituloSegundaCopia = " ZELT2010";
