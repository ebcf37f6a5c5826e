#ifndef HELPER_H
#define HELPER_H

#include <QObject>
#include <QString>

class QWidget;

// Builders of the style sheets that single widgets carry beside the
// application style sheet, so every bar, menu and panel with one of these
// looks gets the same text. Each builder replaces the target's whole style
// sheet.
class Helper : public QObject
{
    Q_OBJECT

public:
    static Helper *instance();

    void setTitleGradientStyle(QWidget *widget, const QString &colour1, const QString &colour2,
                               const QString &colour3) const;
    void setScrollBarStyle(QWidget *widget) const;
    void setSideButtonStyle(QWidget *widget, const QString &textColour, const QString &backgroundColour,
                            const QString &borderColour) const;
    void setMenuStyle(QWidget *widget, int itemHeight, int paddingLeft, int paddingRight) const;
    void setCompactMenuStyle(QWidget *widget, const QString &verticalPadding, const QString &horizontalPadding) const;
    void setListEditButtonStyle(QWidget *widget) const;
    // Variant 0 is the greyed look, 1 the normal look; so an "enabled" flag
    // can be passed as it is.
    void setSpinBoxStyle(QWidget *widget, int variant) const;
    void setButtonPairStyle(QWidget *widget, const QString &colour, const QString &secondColour, int variant) const;
    void setBlueButtonPairStyle(QWidget *widget, int variant) const;
    void setBorderImage(QWidget *widget, int arrow) const;
    void setRoundButtonStyle(QWidget *widget, const QString &background, const QString &textColour, int radius) const;
    void setEmptyStateStyle(QWidget *widget, const QString &background, const QString &imagePath) const;

private:
    explicit Helper(QObject *parent = nullptr);
};

#endif // HELPER_H
