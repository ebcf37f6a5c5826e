#pragma once

#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>

// The look of the program's pop-up menus: the menu frame is the stretched
// shadow picture "box-shadow.png", and menu items are painted flat in the
// menu colours of items/constants.h.
class CCustomStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // base may be null: the application's style is then used underneath.
    explicit CCustomStyle(QStyle *base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    void drawMenuItem(const QStyleOptionMenuItem *item, QPainter *painter, const QWidget *widget) const;

    QPixmap m_shadow;
};

// The program's frameless pop-up menu with a fixed width.
class CCustomMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CCustomMenu(QWidget *parent = nullptr);
    CCustomMenu(const QString &title, QWidget *parent = nullptr);
    ~CCustomMenu() override;

    QAction *addSubMenu(QMenu *menu);
    // Menus never get narrower than 180 or wider than 310 pixels.
    void setMenuWidth(int width);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setUp();

    CCustomStyle *m_style = nullptr;
};
