/*
 * Runs the single calculator window, whose numbers live in EstadoCalculadora. Each key button, key
 * press or dropped text calls the state and then atualiza, which repaints the display, the
 * indicators, the new lines of the tape and the decimals choice from that state. The file-level
 * instancia is set by AbreCalculadora and cleared by the destructor, and the destructor also
 * reports the closing through AvisosCalculadora. An event filter on every child routes keys to
 * trataTecla and drives the transport of the displayed value. Pressing on the display drags the
 * value and releasing drops it; after "&Transportar" the display grabs the mouse and the next
 * press drops it.
 */
#include "editors/janelas/TFoCalcula.h"

#include "editors/janelas/TransporteValor.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>

namespace {

// This is null whenever no calculator window exists; CalculadoraAberta and FechaCalculadora rely
// on that.
TFoCalcula* instancia = nullptr;

const QColor kPrata(192, 192, 192);
// The widest text the display shows.
const QString kVisorMaisLargo = QStringLiteral("-1.234.567.890,1");

// Each entry is one label above the display; a null operacao marks the memory label, and every
// other label shows while its operation is pending.
struct DefinicaoIndicador {
    const char* nome;
    const char* texto;
    QChar operacao;  // null: the memory
};

// The order of the entries is the left-to-right order of the labels.
const DefinicaoIndicador kIndicadores[] = {
    {"LbMemoria", "M", QChar()},       {"LbSom", "+", QLatin1Char('+')}, {"LbSub", "--", QLatin1Char('-')},
    {"LbMult", "x", QLatin1Char('x')}, {"LbDiv", "/", QLatin1Char('/')},
};

}  // namespace

AvisoCalculadora& AvisosCalculadora()
{
    // A function-local static is built on first use and outlives every window, so listeners stay
    // connected across openings.
    static AvisoCalculadora aviso;
    return aviso;
}

TFoCalcula* TFoCalcula::Instancia() { return instancia; }

TFoCalcula::TFoCalcula(QWidget* dono)
    : QWidget(dono,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowCloseButtonHint),
      dono_(dono)
{
    // Closing the window deletes it, and the destructor then clears instancia, so the next
    // AbreCalculadora builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FoCalcula"));
    setWindowTitle(QStringLiteral("Calculadora"));
    DefineContextoAjuda(this, AjudaJanelaCalculadora);

    fita_ = new QTextEdit(this);
    fita_->setObjectName(QStringLiteral("MeFita"));
    fita_->setReadOnly(true);
    fita_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fita_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fita_->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    fita_->setFont(mono);
    fita_->setFixedHeight(Escala(this, 60));
    fita_->setAccessibleName(QStringLiteral("Fita"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Escala(this, 6), Escala(this, 6), Escala(this, 6), Escala(this, 6));
    layout->setSpacing(Escala(this, 4));
    layout->addWidget(fita_);
    layout->addWidget(criaPainelDisplay());

    auto* transporte = new QHBoxLayout;
    auto* transportar = new QPushButton(QStringLiteral("&Transportar"), this);
    transportar->setObjectName(QStringLiteral("BtTransportar"));
    transportar->setToolTip(QStringLiteral("Após acionar este botão, clique no campo para onde o valor do visor "
                                           "deve ser transportado."));
    // The buttons never take focus, so keyboard focus stays on the tape (the focus proxy), where
    // the filter catches the keys.
    transportar->setFocusPolicy(Qt::NoFocus);
    // A horizontal Ignored policy lets the layout share the width without regard to the caption
    // lengths.
    transportar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    connect(transportar, &QPushButton::clicked, this, [this] { IniciaTransporte(false); });
    transporte->addWidget(transportar);

    auto* decimais = new QGroupBox(this);
    decimais->setObjectName(QStringLiteral("PaDecimais"));
    auto* radios = new QVBoxLayout(decimais);
    radios->setContentsMargins(Escala(this, 6), Escala(this, 2), Escala(this, 6), Escala(this, 2));
    radios->setSpacing(0);
    auto* grupo = new QButtonGroup(this);
    const auto radio = [&](const char* nome, const QString& texto, DecimaisCalculadora modo) {
        auto* rb = new QRadioButton(texto, decimais);
        rb->setObjectName(QLatin1String(nome));
        rb->setFocusPolicy(Qt::NoFocus);
        radios->addWidget(rb);
        grupo->addButton(rb);
        // The toggled signal also fires when a button is unchecked, so only the button being
        // checked acts. The comparison stops the setChecked in atualiza from setting the decimals
        // again and recursing.
        connect(rb, &QRadioButton::toggled, this, [this, modo](bool marcado) {
            if (marcado && Calculadora().Decimais() != modo) {
                Calculadora().DefineDecimais(modo);
                atualiza();
            }
        });
        return rb;
    };
    fixa2_ = radio("RbFixa2", QStringLiteral("0,00"), DecimaisCalculadora::Fixa2);
    fixa4_ = radio("RbFixa4", QStringLiteral("0,0000"), DecimaisCalculadora::Fixa4);
    livre_ = radio("RbLivre", QStringLiteral("&Livre"), DecimaisCalculadora::Livre);
    transporte->addWidget(decimais);
    layout->addLayout(transporte);
    layout->addWidget(criaTeclado());

    setFocusProxy(fita_);
    // The filter is installed only on the children that exist at this point, which is every widget
    // built above.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    atualiza();
    // The window is fixed at the layout's minimum, but never smaller than 222 by 320 scaled units.
    setFixedSize(layout->minimumSize().expandedTo(QSize(Escala(this, 222), Escala(this, 320))));
}

TFoCalcula::~TFoCalcula()
{
    // A transport that is still running releases the mouse grab and the override cursor before the
    // window goes.
    CancelaTransporte();
    instancia = nullptr;
    // The signal is emitted after instancia is cleared, so listeners that ask CalculadoraAberta
    // get false.
    Q_EMIT AvisosCalculadora().abertaMudou(false);
}

QWidget* TFoCalcula::criaPainelDisplay()
{
    painel_ = new QWidget(this);
    painel_->setObjectName(QStringLiteral("PaDisplay"));
    painel_->setToolTip(QStringLiteral("Clique e arraste com mouse o valor do visor para o campo onde se deseja "
                                       "transportar o valor."));
    painel_->setAutoFillBackground(true);
    QPalette paleta = painel_->palette();
    paleta.setColor(QPalette::Window, kPrata);
    paleta.setColor(QPalette::Base, kPrata);
    painel_->setPalette(paleta);
    painel_->setCursor(Qt::OpenHandCursor);

    auto* layout = new QVBoxLayout(painel_);
    layout->setContentsMargins(Escala(this, 4), Escala(this, 2), Escala(this, 4), Escala(this, 2));
    layout->setSpacing(0);
    auto* indicadores = new QHBoxLayout;
    indicadores->setSpacing(Escala(this, 8));
    for (const DefinicaoIndicador& d : kIndicadores) {
        auto* rotulo = new QLabel(QLatin1String(d.texto), painel_);
        rotulo->setObjectName(QLatin1String(d.nome));
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        fonte.setPointSize(7);
        rotulo->setFont(fonte);
        QSizePolicy politica = rotulo->sizePolicy();
        // Hidden labels keep their space, so showing or hiding an indicator never shifts the
        // others.
        politica.setRetainSizeWhenHidden(true);
        rotulo->setSizePolicy(politica);
        rotulo->hide();
        indicadores->addWidget(rotulo);
    }
    indicadores->addStretch();
    layout->addLayout(indicadores);

    display_ = new QLineEdit(painel_);
    display_->setObjectName(QStringLiteral("LlDisplay"));
    display_->setReadOnly(true);
    display_->setFocusPolicy(Qt::NoFocus);
    display_->setFrame(false);
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The limit of 16 equals the length of kVisorMaisLargo.
    display_->setMaxLength(16);
    // The display accepts text dropped from other line edits; eventFilter decides which drops are
    // taken.
    display_->setAcceptDrops(true);
    display_->setContextMenuPolicy(Qt::NoContextMenu);
    display_->setAccessibleName(QStringLiteral("Visor"));
    display_->setCursor(Qt::OpenHandCursor);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSize(24);
    display_->setFont(fonte);
    layout->addWidget(display_);
    return painel_;
}

QAbstractButton* TFoCalcula::botao(const QString& nome, const QString& texto, void (EstadoCalculadora::*acao)())
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    // The keys share the window's width, whatever their captions ask.
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    b->setMinimumSize(Escala(this, 34), Escala(this, 24));
    // Digits and operations pass a null action and connect their own handlers instead.
    if (acao)
        connect(b, &QPushButton::clicked, this, [this, acao] { executa(acao); });
    return b;
}

QWidget* TFoCalcula::criaTeclado()
{
    auto* teclado = new QWidget(this);
    auto* grade = new QGridLayout(teclado);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(Escala(this, 3));

    const auto operacao = [this](const char* nome, const QString& texto, QChar sinal) {
        QAbstractButton* b = botao(QLatin1String(nome), texto, nullptr);
        connect(b, &QAbstractButton::clicked, this, [this, sinal] {
            Calculadora().Operacao(sinal);
            atualiza();
        });
        return b;
    };
    const auto digito = [this](int valor) {
        QAbstractButton* b = botao(QStringLiteral("Bt%1").arg(valor), QString::number(valor), nullptr);
        b->setProperty("tag", valor);
        connect(b, &QAbstractButton::clicked, this, [this, valor] {
            Calculadora().Digito(valor);
            atualiza();
        });
        return b;
    };

    grade->addWidget(botao("BtMC", "MC", &EstadoCalculadora::LimpaMemoria), 0, 0);
    grade->addWidget(botao("BtMR", "MR", &EstadoCalculadora::RecuperaMemoria), 0, 1);
    grade->addWidget(botao("BtMSub", "M--", &EstadoCalculadora::SubtraiMemoria), 0, 2);
    grade->addWidget(botao("BtMSom", "M+", &EstadoCalculadora::SomaMemoria), 0, 3);
    grade->addWidget(botao("BtAC", "AC", &EstadoCalculadora::LimpaTudo), 0, 4);
    // Digits 1 to 9 fill rows 3 to 1 like a keypad: i = 0 puts 1 at row 3, column 0, and i = 8
    // puts 9 at row 1, column 2.
    for (int i = 0; i < 9; ++i)
        grade->addWidget(digito(i + 1), 3 - i / 3, i % 3);
    grade->addWidget(operacao("BtDiv", "/", QLatin1Char('/')), 1, 3);
    grade->addWidget(botao("BtCE", "CE", &EstadoCalculadora::LimpaEntrada), 1, 4);
    grade->addWidget(operacao("BtMul", "x", QLatin1Char('x')), 2, 3);
    grade->addWidget(botao("BtSinal", "+/--", &EstadoCalculadora::TrocaSinal), 2, 4);
    grade->addWidget(operacao("BtSub", "--", QLatin1Char('-')), 3, 3);
    // The "=" key spans rows 3 and 4 of the last column.
    grade->addWidget(botao("BtRes", "=", &EstadoCalculadora::Resultado), 3, 4, 2, 1);
    // The 0 key spans columns 0 and 1 of the bottom row.
    grade->addWidget(digito(0), 4, 0, 1, 2);
    grade->addWidget(botao("BtVirgula", ",", &EstadoCalculadora::Virgula), 4, 2);
    grade->addWidget(operacao("BtSom", "+", QLatin1Char('+')), 4, 3);
    return teclado;
}

QAbstractButton* TFoCalcula::Botao(const QString& nome) const { return findChild<QAbstractButton*>(nome); }

QLabel* TFoCalcula::Indicador(const QString& nome) const { return findChild<QLabel*>(nome); }

void TFoCalcula::executa(void (EstadoCalculadora::*acao)())
{
    (Calculadora().*acao)();
    atualiza();
}

void TFoCalcula::atualiza()
{
    const EstadoCalculadora& estado = Calculadora();
    display_->setText(estado.Visor());
    // Putting the cursor at the end keeps the right end of a long value in view.
    display_->setCursorPosition(display_->text().size());
    QPalette paleta = display_->palette();
    paleta.setColor(QPalette::Base, kPrata);
    paleta.setColor(QPalette::Text, estado.VisorNegativo() ? Qt::red : Qt::black);
    display_->setPalette(paleta);

    for (const DefinicaoIndicador& d : kIndicadores) {
        QLabel* rotulo = Indicador(QLatin1String(d.nome));
        rotulo->setVisible(d.operacao.isNull() ? estado.MemoriaIndicada() : estado.Indicador() == d.operacao);
    }

    const QStringList& linhas = estado.Fita();
    for (; linhasNaFita_ < linhas.size(); ++linhasNaFita_)
        fita_->append(linhas.at(linhasNaFita_));
    // The tape is scrolled to the bottom so that the newest line is visible.
    fita_->verticalScrollBar()->setValue(fita_->verticalScrollBar()->maximum());

    // The radio button follows the state, because keys can change the decimals too.
    QRadioButton* marcado = estado.Decimais() == DecimaisCalculadora::Fixa2 ? fixa2_
        : estado.Decimais() == DecimaisCalculadora::Fixa4                   ? fixa4_
                                                                            : livre_;
    marcado->setChecked(true);
}

void TFoCalcula::ajustaFonteDisplay()
{
    QFont fonte = display_->font();
    fonte.setPointSize(24);
    const int largura = display_->width() - Escala(this, 8);
    // The font shrinks 1 pt at a time from 24 until the widest possible text fits the display
    // width less 8 scaled units, and never below 10 pt. A display that fits the text at 18 pt ends
    // at 18.
    while (fonte.pointSize() > 10 && QFontMetrics(fonte).horizontalAdvance(kVisorMaisLargo) > largura)
        fonte.setPointSize(fonte.pointSize() - 1);
    display_->setFont(fonte);
}

void TFoCalcula::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The window is placed only on its first show; later shows keep the place the user moved it
    // to.
    if (posicionada_)
        return;
    posicionada_ = true;
    // Just below the main window, centred across the screen, and kept on it.
    QScreen* tela = screen();
    const QRect area = tela ? tela->availableGeometry() : QRect();
    const QWidget* dono = parentWidget();
    int y = dono ? dono->frameGeometry().bottom() + 1 : area.top();
    // The top is clamped so that the whole frame stays inside the available area, and it is never
    // above that area.
    y = qMax(area.top(), qMin(y, area.bottom() - frameGeometry().height()));
    // The window is centred horizontally on the screen's available area.
    move(area.left() + (area.width() - frameGeometry().width()) / 2, y);
}

void TFoCalcula::IniciaTransporte(bool arrastando)
{
    // A transport that is already running is ended first, because override cursors stack and each
    // transport pushes exactly one.
    CancelaTransporte();
    // The value is copied now, so changes to the display afterwards do not alter what is dropped.
    Calculadora().ValorTransportado = Calculadora().Valor();
    transportando_ = true;
    arrastando_ = arrastando;
    QApplication::setOverrideCursor(Qt::DragCopyCursor);
    if (!arrastando) {
        display_->setMouseTracking(true);
        // The grab sends the next click, even over another window's field, to the display's filter
        // instead of to that field.
        display_->grabMouse();
    }
}

bool TFoCalcula::TerminaTransporte(const QPoint& global)
{
    if (!transportando_)
        return false;
    // The grab and the cursor are released before the value is placed.
    CancelaTransporte();
    return SoltaEm(global, EstadoCalculadora::TextoSimples(Calculadora().ValorTransportado), this);
}

void TFoCalcula::CancelaTransporte()
{
    if (!transportando_)
        return;
    transportando_ = false;
    // Only the click mode grabbed the mouse, so only that mode releases it.
    if (!arrastando_) {
        display_->releaseMouse();
        display_->setMouseTracking(false);
    }
    QApplication::restoreOverrideCursor();
}

void TFoCalcula::keyPressEvent(QKeyEvent* evento)
{
    // The help key is tried first, then the calculator keys; whatever both decline goes to
    // QWidget.
    if (!TrataTeclaAjuda(this, evento) && !trataTecla(evento))
        QWidget::keyPressEvent(evento);
}

bool TFoCalcula::trataTecla(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && transportando_) {
        CancelaTransporte();
        return true;
    }
    // Key combinations with Ctrl or Alt, such as the Alt mnemonic of "&Transportar", are left to
    // the rest of the program.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    QChar tecla;
    switch (evento->key()) {
    case Qt::Key_Return:
    // Return and Enter both become '\r' and Backspace becomes '\b'. Other keys count only when
    // they type exactly one character, so keys without text give a null character and are
    // declined.
    case Qt::Key_Enter: tecla = QLatin1Char('\r'); break;
    case Qt::Key_Backspace: tecla = QLatin1Char('\b'); break;
    default:
        if (evento->text().size() == 1)
            tecla = evento->text().at(0);
        break;
    }
    // The event is consumed only when the state took the key.
    if (tecla.isNull() || !Calculadora().Tecla(tecla))
        return false;
    atualiza();
    return true;
}

bool TFoCalcula::eventFilter(QObject* objeto, QEvent* evento)
{
    // The display area is the panel, the display and the indicator labels inside the panel.
    const bool noVisor =
        objeto == painel_ || objeto == display_ || (objeto->parent() == painel_ && qobject_cast<QLabel*>(objeto));
    switch (evento->type()) {
    case QEvent::Resize:
        if (objeto == display_)
            ajustaFonteDisplay();
        break;
    // The display consumes every key press, even the ones the calculator declines.
    case QEvent::KeyPress: return trataTecla(static_cast<QKeyEvent*>(evento)) || objeto == display_;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        // In click mode, the next press that reaches the filter ends the transport at the pointer,
        // wherever it is.
        if (transportando_ && !arrastando_) {
            TerminaTransporte(mouse->globalPosition().toPoint());
            return true;
        }
        // A left press anywhere on the display area starts a drag transport.
        if (noVisor && mouse->button() == Qt::LeftButton) {
            IniciaTransporte(true);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (transportando_) {
            const QPoint global = static_cast<QMouseEvent*>(evento)->globalPosition().toPoint();
            // The cursor shows whether the field under the pointer would take the value.
            QApplication::changeOverrideCursor(AceitaEm(global, this) ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // A drag transport ends at the point where the button is released.
        if (transportando_ && arrastando_) {
            TerminaTransporte(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (objeto == display_) {
            auto* arrasto = static_cast<QDropEvent*>(evento);
            // Only text dragged from another line edit is taken; a drag that starts on the display
            // itself is refused.
            if (arrasto->mimeData()->hasText() && qobject_cast<QLineEdit*>(arrasto->source()) &&
                arrasto->source() != display_)
                arrasto->acceptProposedAction();
            else
                arrasto->ignore();
            return true;
        }
        break;
    case QEvent::Drop:
        if (objeto == display_) {
            auto* soltura = static_cast<QDropEvent*>(evento);
            // The dropped text is handed to the state, and the display then shows whatever the
            // state made of it.
            Calculadora().RecebeTexto(soltura->mimeData()->text());
            atualiza();
            soltura->acceptProposedAction();
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFoCalcula::AcompanhaDialogo(QWidget* modal)
{
    auto* dialogo = qobject_cast<QDialog*>(modal);
    // Only a QDialog is followed; if the window already floats over this dialog, nothing is done,
    // which avoids a second finished connection.
    if (!dialogo || parentWidget() == dialogo)
        return;
    const QRect onde = geometry();
    // Reparenting keeps the window flags, and the geometry saved before it is put back.
    setParent(dialogo, windowFlags());
    setGeometry(onde);
    connect(dialogo, &QDialog::finished, this, [this, dialogo] {
        // If the window has since moved on to another dialog, this dialog's end changes nothing.
        if (parentWidget() != dialogo)
            return;
        const QRect aqui = geometry();
        // dono_ is a QPointer, so if the owner is gone the window becomes a top-level window.
        setParent(dono_, windowFlags());
        setGeometry(aqui);
        // show() is needed because changing the parent hides the widget.
        show();
    });
}

void AbreCalculadora(QWidget* dono)
{
    // Only creation announces the opening, so reopening an open calculator emits nothing.
    if (!instancia) {
        instancia = new TFoCalcula(dono);
        Q_EMIT AvisosCalculadora().abertaMudou(true);
    }
    // An active modal dialog would block input to the calculator unless it floats over that
    // dialog.
    if (QWidget* modal = QApplication::activeModalWidget())
        instancia->AcompanhaDialogo(modal);
    instancia->show();
    instancia->raise();
    instancia->activateWindow();
}

bool CalculadoraAberta() { return instancia != nullptr; }

void FechaCalculadora()
{
    // close() deletes the window, because the window deletes itself on close, and its destructor
    // clears instancia.
    if (instancia)
        instancia->close();
}
