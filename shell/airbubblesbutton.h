#pragma once

#include <QString>
#include <QToolButton>

// A checkable choice button that shows its text inside a blue speech bubble
// while it is checked and as plain blue text while it is not. A left click
// checks it (already on the press), and a checked one stays checked.
class AirBubblesButton : public QToolButton
{
    Q_OBJECT

public:
    explicit AirBubblesButton(QWidget *parent = nullptr);

    // Stored only; the caller repaints when it wants the new text shown.
    void setBubbleText(const QString &text);
    QString bubbleText() const { return m_bubbleText; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override;

private:
    QString m_bubbleText;
    bool m_checkedOnPress = false;
};
