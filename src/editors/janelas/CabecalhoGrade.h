#pragma once
// The title row of the program's grids: white bold titles on blue with a
// raised border, centred and word-wrapped, each laid out for its number of
// lines (the most lines of the row set its height).
#include <QHeaderView>
#include <QMap>

class CabecalhoGrade : public QHeaderView {
    Q_OBJECT
public:
    explicit CabecalhoGrade(QWidget* pai = nullptr);

    // Lines a title is laid out for; by default its own line breaks.
    void DefineLinhas(int secao, int linhas);
    void LimpaLinhas() { linhas_.clear(); }
    int LinhasDe(int secao) const;

protected:
    void paintSection(QPainter* tela, const QRect& retangulo, int secao) const override;
    QSize sectionSizeFromContents(int secao) const override;

private:
    QMap<int, int> linhas_;
};
