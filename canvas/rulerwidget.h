#pragma once
// The millimetre rulers along the top and left edges of a document view. They
// number the label from its edge, follow the view's scrolling, the zoom and
// the paper's quarter turn, and shade the extent of the selection. They keep
// nothing: every paint reads the current document anew, and lying over the
// view's viewport they are repainted whenever it is.

#include <QWidget>

class HorRulerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HorRulerWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class VerRulerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VerRulerWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
