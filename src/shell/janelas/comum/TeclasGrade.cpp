/*
 * Installs a key filter, owned by the view, that makes a list or table act on rows. In a table,
 * Home and End go to the first and last row, and Enter on a current row runs the caller's confirm
 * action. Tab leaves the view instead of moving between cells.
 */
#include "shell/janelas/comum/TeclasGrade.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTableView>

namespace {

class TeclasGrade : public QObject {
public:
    TeclasGrade(QAbstractItemView* grade, std::function<void()> aoConfirmar)
        : QObject(grade), grade_(grade), aoConfirmar_(std::move(aoConfirmar))
    { }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != grade_ || evento->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Keypad keys still count as unmodified, so the keypad's Enter confirms just as Return
        // does.
        const bool semModificador = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!semModificador)
            return false;
        switch (tecla->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
            // A table's Home and End walk the columns; with Ctrl they go to
            // the first and the last row, which is what a row list means.
            if (qobject_cast<QTableView*>(grade_)) {
                // The rewritten key is sent to the view itself and passes through this filter
                // again. The filter lets it through because it carries Ctrl and only unmodified
                // keys are handled, so there is no loop.
                QKeyEvent linha(QEvent::KeyPress, tecla->key(), Qt::ControlModifier);
                QCoreApplication::sendEvent(grade_, &linha);
                return true;
            }
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without an action or a current row, Enter goes on to the view's normal handling.
            if (!aoConfirmar_ || !grade_->currentIndex().isValid())
                return false;
            aoConfirmar_();
            return true;
        default: return false;
        }
    }

private:
    QAbstractItemView* grade_;
    std::function<void()> aoConfirmar_;
};

}  // namespace

void NavegaPorLinhas(QAbstractItemView* grade, std::function<void()> aoConfirmar)
{
    grade->setTabKeyNavigation(false);
    grade->installEventFilter(new TeclasGrade(grade, std::move(aoConfirmar)));
}
