/*
 * Replaces the standard icons of the overflow buttons with an engine that asks the base style for
 * the real icon only when the icon is first painted or measured. Every other standard icon is
 * answered as the proxied style answers it. The engine holds the style through a QPointer and
 * caches the fetched icon, so each engine copy asks the base style at most once.
 */
#include "shell/janelas/comum/EstiloPrograma.h"

#include <QIconEngine>
#include <QPointer>

#include <optional>

namespace {

// An icon of the style that is asked of it only when it is drawn or
// measured; until then it is known not to be null.
class IconeAdiado : public QIconEngine {
public:
    IconeAdiado(QStyle* estilo, QStyle::StandardPixmap figura) : estilo_(estilo), figura_(figura) { }

    void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo, QIcon::State estado) override
    {
        icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
    }

    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().actualSize(tamanho, modo, estado);
    }

    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().pixmap(tamanho, modo, estado);
    }

    QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return icone().pixmap(tamanho, escala, modo, estado);
    }

    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icone().availableSizes(modo, estado);
    }

    // Reports non-null without fetching anything, so a QIcon holding this engine counts as having
    // an icon before anything is read.
    bool isNull() override { return false; }

    QString key() const override { return QStringLiteral("IconeAdiado"); }

    // The copy carries the cache as it stands, so a clone made after the first draw does not ask
    // the style again.
    QIconEngine* clone() const override { return new IconeAdiado(*this); }

private:
    // Fills the cache on first use. If the style has been destroyed by then, a null icon is cached
    // and every later call gets it.
    const QIcon& icone()
    {
        if (!icone_)
            icone_ = estilo_ ? estilo_->standardIcon(figura_) : QIcon();
        return *icone_;
    }

    QPointer<QStyle> estilo_;
    QStyle::StandardPixmap figura_;
    std::optional<QIcon> icone_;
};

}  // namespace

EstiloPrograma::EstiloPrograma() = default;

QIcon EstiloPrograma::standardIcon(StandardPixmap figura, const QStyleOption* opcao, const QWidget* widget) const
{
    if (figura == SP_ToolBarHorizontalExtensionButton || figura == SP_ToolBarVerticalExtensionButton)
        return QIcon(new IconeAdiado(baseStyle(), figura));
    return QProxyStyle::standardIcon(figura, opcao, widget);
}
