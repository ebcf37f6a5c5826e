#ifndef IMAGEHELPER_H
#define IMAGEHELPER_H

#include <QCursor>
#include <QObject>
#include <QString>

class QAbstractButton;
class QAction;
class QMenu;

// The program's tables from small index numbers to resource pictures, and the
// decoration of menu actions and title-bar buttons. Keeping them in one place
// means every user gets the same picture, text and action code for an index.
class ImageHelper : public QObject
{
    Q_OBJECT

public:
    static ImageHelper *instance();

    // Path tables: an index the table does not list gives an empty string.
    QString leftToolIconPath(int index) const;
    QString cursorIconPath(int index) const;
    QString propertyIconPath(int index) const;

    // The cursor of cursorIconPath(index), its hot spot in the middle of the
    // picture; the arrow cursor for an index without a picture.
    QCursor cursor(int index) const;

    void createLayerAlignMenus(QMenu *menu, int kind) const;
    void decorateArrangeAction(QAction *action, int index, bool checkable) const;
    void decorateContextAction(QAction *action, int index) const;
    void decorateLeftMenuAction(QAction *action, int index) const;
    void setTitleButtonStyle(QAbstractButton *button, int kind) const;

private:
    explicit ImageHelper(QObject *parent = nullptr);
};

#endif // IMAGEHELPER_H
